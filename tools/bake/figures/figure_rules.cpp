/*
 * Connects the figure, outfit and wardrobe sources to the code that bakes them. Each rule claims
 * files by their ending and hands them to a bake function, which reads through the job, builds in
 * memory and writes the result under the source's stem or a path taken from the source. All three
 * read outfits through ParseOutfit, so they agree on names and ids.
 */
#include "bake/figures/figure_rules.h"

#include <fmt/core.h>

#include "bake/figures/figure.h"

namespace modara::bake {
namespace {

const std::vector<std::string> kCode = {"tools/bake/figures", "tools/bake/modelling"};

/// The figure that loose pieces take their shape from.
constexpr const char* kTailorsDummy = "Models/Figures/Girl.figure.json";

// The wardrobe is read even for a figure with fixed clothes, since its empty nodes are named after
// the outfits.
void BakeFigure(Job& job) {
  const Model model = BuildFigure(job.ReadJson(job.Source()), ReadWardrobe(job));
  job.Write(job.Stem() + ".glb", WriteGlb(model));
}

// Every outfit is cut to the dummy's body, so a change to that figure's shape changes all loose
// pieces.
void BakeOutfit(Job& job) {
  const Physique body(job.ReadJson(kTailorsDummy));
  const Outfit outfit = ParseOutfit(job.ReadJson(job.Source()), job.Source());
  job.Write(job.Stem() + ".glb", WriteGlb(BuildLoosePieces(outfit, body)));
}

std::string FilledIn(std::string text, const Outfit& outfit, Slot slot) {
  const std::pair<std::string, std::string> words[] = {
      {"$outfit", outfit.name},
      {"$slot", std::string(NameOf(slot))},
      {"$mesh", fmt::format("{}:{}", outfit.path, NameOf(slot))}};
  for (const auto& [word, meaning] : words) {
    // The search goes on behind the inserted text, so a meaning that contains its own word cannot
    // be replaced again without end.
    for (size_t at = text.find(word); at != std::string::npos;
         at = text.find(word, at + meaning.size())) {
      text.replace(at, word.size(), meaning);
    }
  }
  return text;
}

void BakeWardrobe(Job& job) {
  const JsonView source = job.ReadJson(job.Source());
  source.AllowOnly({"slots", "path", "idsFrom", "template", "picture"});
  for (const Outfit& outfit : ReadWardrobe(job)) {
    for (const Slot slot : source["slots"].As<std::vector<Slot>>()) {
      // The path has to tell the pieces apart by its words or by the id below, or one output would
      // land on another.
      std::string path = FilledIn(source["path"].As<std::string>(), outfit, slot);
      if (const JsonView ids = source["idsFrom"]) {
        // With "idsFrom" 1000, item 3 and a slot whose value is 2, the path ends in #1032.
        path += fmt::format("#{}", ids.As<int>() + outfit.PieceId(slot));
      }
      // A picture takes precedence over a template. Both are filled in as dumped text, so the
      // words work anywhere in the JSON.
      if (const JsonView picture = source["picture"]) {
        job.WriteSource(path + ".picture.json", FilledIn(picture.Dump(), outfit, slot));
      } else {
        job.Write(path + ".prefab", FilledIn(source["template"].Dump(), outfit, slot));
      }
    }
  }
}

}  // namespace

Rule FigureRule() {
  return {.name = "figures", .code = kCode, .claim = EachFile(".figure.json"), .bake = BakeFigure};
}

Rule OutfitRule() {
  return {.name = "outfits", .code = kCode, .claim = EachFile(".outfit.json"), .bake = BakeOutfit};
}

// One source yields an output for every outfit and listed slot.
Rule WardrobeRule() {
  return {
      .name = "wardrobe", .code = kCode, .claim = EachFile(".wardrobe.json"), .bake = BakeWardrobe};
}

}  // namespace modara::bake
