#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "foundation/data/game_types.h"

namespace modara {

class LevelConfg;
class SceneObject;

/// What the level rows make of a layout, which some of the rules depend on.
struct LayoutUse {
  /// A partner level plays it.
  bool partner = false;
  /// The first entry of the level sequence plays it, which can't be lost.
  bool first = false;
  /// The road that replaces the road placeholder.
  int roadAssetId = 0;
};

/// The templates of the baked content, by the asset id in their names.
class TemplateIndex {
 public:
  /// Reads the names of every baked template.
  TemplateIndex();
  /// Null when no template has that id.
  Ref<SceneObject> Find(int assetId) const;
  /// Empty when no template has that id.
  std::string PathOf(int assetId) const;

 private:
  std::map<int, std::string> paths;
};

/// The template of an asset id, or null.
using TemplateLookup = std::function<Ref<SceneObject>(int assetId)>;
/// Whether the suit table has a row for a pick-up of that slot and template.
using SuitRowLookup = std::function<bool(ClothesType slot, int assetId)>;

/// Holds a layout to the rules that the runner's arithmetic relies on: the column turns only by
/// path turns; the finish, suits, glass and narrowed road lie on stretches that head +z, and
/// sliding pick-ups where the road runs along x = 0; a suit is 2 from the next piece; there is
/// floor across the steering range from behind the start to past the finish; every gate has a
/// partner and every gate index a pick-up, every pick-up a suit row; every layout but the first can
/// be lost; a partner level has gates only. The first rule broken is a `ContentError` that names
/// `file` and the key.
void CheckLayout(const LevelConfg& layout, std::string_view file, const LayoutUse& use,
                 const TemplateLookup& templates, const SuitRowLookup& suits);
/// The baked Suit table's answer.
SuitRowLookup ShippedSuitRows();

/// Checks the layout of every row of the baked Level table, as its rows and the level sequence
/// use it, and the effects; tells `report` of each fault and answers how many there were.
int CheckShippedLevels(const std::function<void(const std::string&)>& report);

/// The effects that end by themselves carry an `AutoDestroy`, and those that their owners give
/// back carry none.
void CheckEffects(const TemplateLookup& templates);

}  // namespace modara
