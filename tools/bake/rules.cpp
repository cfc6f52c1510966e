/*
 * Gathers the rules of each kind of content into one list, whose order settles which rule gets a
 * source that several would claim.
 */
#include "bake/figures/figure_rules.h"
#include "bake/motion/repertoire.h"
#include "bake/pictures/picture_rule.h"
#include "bake/plain/plain_rules.h"
#include "bake/props/prop.h"
#include "bake/rule.h"
#include "bake/sounds/sound_rules.h"
#include "bake/sprites/sprite_rules.h"
#include "bake/tables/table_rules.h"

namespace modara::bake {

// A rule for particular pictures or atlases has to stand above the last two, or they would claim
// its sources first. The braces copy each Rule into the vector, so Rule must stay copyable.
std::vector<Rule> AllRules() {
  return {
      JsonRule("prefab", "prefab"),
      JsonRule("scene", "vantis"),
      JsonRule("mat", "mat"),
      JsonRule("anim", "anim"),
      JsonRule("controller", "controller"),
      JsonRule("asset", "asset"),
      SoundRule(),
      InstrumentsRule(),
      FigureRule(),
      OutfitRule(),
      WardrobeRule(),
      RepertoireRule(),
      MotionFileRule(),
      PictureRule(),
      PropRule(),
      TableRule(),
      TableCheckRule(),
      ConfigRule(),
      DictionaryRule(),
      AssetTableRule(),
      SharedArtRule(),
      // These two take whatever is left of Atlases/ and of the SVG files, so they stay last.
      AtlasRule(),
      TextureRule(),
  };
}

}  // namespace modara::bake
