/*
 * Checks that CheckLayout accepts a sound level and names the file and the key for each broken
 * rule. Parts holds a valid level as pieces of JSON; a test alters a piece, and Check builds the
 * level from the result and runs the rules on it. Templates come from the index, except for two
 * ids that the fixture answers itself. CheckEffects is tested in the same way, with a lookup that
 * spoils one effect.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "app/components.h"
#include "engine/base/error.h"
#include "runner/level/layout_check.h"
#include "runner/level/level_confg.h"
#include "support/engine_test.h"

namespace modara {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr int kBeachRoad = 24101;
// This id and the next exist only through Template, which makes them from shipped prefabs.
constexpr int kCorner = 99001;
constexpr int kUnlistedHat = 99002;

/// A short level that keeps every rule: road from behind the start, a suit alone, a pair of
/// gates, a right turn and a left one, and the finish heading +z again.
struct Parts {
  std::string flags = R"("NewLevel": true)";
  // The map's order becomes the order in the JSON array, so "a" is allPoolConfig[0] and "c" is
  // [2]. The road runs along +z to the right turn at z = 20, along +x through (4.5, 24.5) to the
  // left turn at x = 14.5, and along +z again from (19, 29) to the finish.
  std::map<std::string, std::string> pool = {
      {"a", R"({"AssetId": 23996, "WorldPos": [0, 0, -10]})"},
      {"b", R"({"AssetId": 23996, "WorldPos": [0, 0, 0]})"},
      {"c", R"({"AssetId": 23996, "WorldPos": [0, 0, 10]})"},
      {"d", R"({"AssetId": 24103, "WorldPos": [0, 0, 20]})"},
      {"e", R"({"AssetId": 23996, "WorldPos": [4.5, 0, 24.5], "WorldRotation": [0, 90, 0]})"},
      {"f", R"({"AssetId": 24102, "WorldPos": [14.5, 0, 24.5], "WorldRotation": [0, 90, 0]})"},
      {"g", R"({"AssetId": 23996, "WorldPos": [19, 0, 29]})"},
      {"h", R"({"AssetId": 24104, "WorldPos": [19, 0, 41.5]})"}};
  std::string diamonds = R"({"AssetId": 26010, "WorldPos": [0, 0, 3]})";
  // Sorted by name these are left, right, suit, so the suit is allFlatConfig[2]. "Index" is a
  // separate number, the one that gates refer to.
  std::map<std::string, std::string> flats = {
      {"suit", R"({"AssetId": 21219, "WorldPos": [0, 0, 6], "Index": 1})"},
      {"left", R"({"AssetId": 21212, "WorldPos": [-0.75, 0.35, 13.85], "Index": 2})"},
      {"right",
       R"({"AssetId": 21332, "WorldPos": [0.75, 0.35, 13.85], "Index": 3, "clothesCleanType": 2})"}};
  // Each gate names its pick-up by "Index": 2 is the left one and 3 the right one.
  std::map<std::string, std::string> gates = {
      {"left", R"({"AssetId": 26021, "WorldPos": [-0.75, 0, 14], "indexsOfClothes": [2]})"},
      {"right",
       R"({"AssetId": 26022, "WorldPos": [0.75, 0, 14], "indexsOfClothes": [3], "clothesCleanType": 2})"}};

  static std::string List(const std::map<std::string, std::string>& records) {
    std::string list;
    for (const auto& [name, record] : records) {
      // An empty record is left out altogether, and those after it move up by one in the array.
      if (record.empty()) continue;
      list += (list.empty() ? "" : ", ") + record;
    }
    return "[" + list + "]";
  }

  std::string Json() const {
    // Doubled braces are literal ones for fmt. The comma goes in only when there are flags, so
    // that empty flags still give valid JSON.
    return fmt::format(
        R"({{"components": {{"LevelConfg": {{{}{}"allPoolConfig": {}, "allDiamondConfig": [{}],
           "allFlatConfig": {}, "allGateConfig": {}}}}}}})",
        flags, flags.empty() ? "" : ", ", List(pool), diamonds, List(flats), List(gates));
  }
};

class LayoutCheckTest : public EngineTest {
 protected:
  LayoutCheckTest() : EngineTest(Content::Baked) { AddAllComponents(); }

  Ref<SceneObject> Template(int id) {
    if (id == kCorner)
      return Build(
          R"({"base": "Prefabs/Pieces/Beach/Road#24101", "components": {"Road": {"SwitchDirType": "Right"}}})");
    if (id == kUnlistedHat) return Build(R"({"base": "Prefabs/Clothes/Pickups/SeasideHat#21215"})");
    return index.Find(id);
  }

  void Check(const Parts& parts, LayoutUse use = {}) {
    // Set here for every check, so a case needs to give only what differs, such as `first` or
    // `partner`.
    use.roadAssetId = kBeachRoad;
    const LevelConfg& layout = *Build(parts.Json()).Get<LevelConfg>();
    CheckLayout(
        layout, "Levels/Test#1", use, [this](int id) { return Template(id); }, suits);
  }

  TemplateIndex index;
  SuitRowLookup suits = ShippedSuitRows();
};

TEST_F(LayoutCheckTest, AKeptLayoutPassesAndOnlyTheFirstMayBeUnlosable) {
  EXPECT_NO_THROW(Check(Parts{}));
  Parts unlosable;
  // Without "NewLevel" the level can't be lost, which only the first level may get away with; the
  // table below has the same change without `first`.
  unlosable.flags = "";
  EXPECT_NO_THROW(Check(unlosable, {.first = true}));
}

TEST_F(LayoutCheckTest, EachBrokenRuleNamesTheFileAndTheKey) {
  struct Case {
    const char* broken;
    std::function<void(Parts&)> change;
    LayoutUse use;
    // The key as the message must give it, without the colon that follows it there.
    const char* key;
  };
  // Each change is meant to break one rule and leave the others kept. The suit too close to a
  // diamond, for instance, has 7.2 - 6 = 1.2 between them along the road, where the sound level
  // has 3.
  const Case cases[] = {
      {"a road corner",
       [](Parts& p) { p.pool["c"] = R"({"AssetId": 99001, "WorldPos": [0, 0, 10]})"; },
       {},
       "allPoolConfig[2].AssetId"},
      {"the finish off +z",
       [](Parts& p) {
         // A straight piece takes the place of the left turn, and the finish follows 12.5 further
         // on, as before. The road stays whole, so its heading along +x is all that is wrong.
         p.pool["g"] =
             R"({"AssetId": 23996, "WorldPos": [14.5, 0, 24.5], "WorldRotation": [0, 90, 0]})";
         // With "f" left out the finish moves from index 7 to 6, which is the index expected
         // below.
         p.pool["f"] = "";
         p.pool["h"] =
             R"({"AssetId": 24104, "WorldPos": [27, 0, 24.5], "WorldRotation": [0, 90, 0]})";
       },
       {},
       "allPoolConfig[6].WorldPos"},
      {"a suit off +z",
       [](Parts& p) {
         // This spot is on the stretch between the two turns, where the road runs along +x.
         p.flats["suit"] = R"({"AssetId": 21219, "WorldPos": [9, 0, 24.5], "Index": 1})";
       },
       {},
       "allFlatConfig[2].WorldPos"},
      {"a slide away from x = 0",
       [](Parts& p) {
         // At z = 33 the road heads along +z again, so the heading is fine and only x = 19 is at
         // fault for a pick-up that slides.
         p.flats["suit"] =
             R"({"AssetId": 21215, "WorldPos": [19, 0, 33], "Index": 1, "moveable": true})";
       },
       {},
       "allFlatConfig[2].moveable"},
      {"a suit too close to the next piece",
       [](Parts& p) { p.diamonds = R"({"AssetId": 26010, "WorldPos": [0.5, 0, 7.2]})"; },
       {},
       "allFlatConfig[2].WorldPos"},
      {"a gap in the road", [](Parts& p) { p.pool["c"] = ""; }, {}, "allPoolConfig"},
      {"a gate alone", [](Parts& p) { p.gates["right"] = ""; }, {}, "allGateConfig[0]"},
      {"a gate index with no pick-up",
       [](Parts& p) {
         p.gates["left"] =
             R"({"AssetId": 26021, "WorldPos": [-0.75, 0, 14], "indexsOfClothes": [7]})";
       },
       {},
       "allGateConfig[0].indexsOfClothes"},
      {"a pick-up with no suit row",
       [](Parts& p) {
         // Template does know 99002, so the check gets past the template and fails on the missing
         // suit row.
         p.flats["left"] = R"({"AssetId": 99002, "WorldPos": [-0.75, 0.35, 13.85], "Index": 2})";
       },
       {},
       "allFlatConfig[0].AssetId"},
      {"a level that can't be lost", [](Parts& p) { p.flags = ""; }, {}, "NewLevel"},
      {"a free pick-up in a partner level", [](Parts&) {}, {.partner = true}, "allFlatConfig[2]"},
      {"a diamond that is a gate",
       [](Parts& p) { p.diamonds = R"({"AssetId": 26021, "WorldPos": [0, 0, 3]})"; },
       {},
       "allDiamondConfig[0].AssetId"},
      {"an id with no template",
       [](Parts& p) { p.pool["a"] = R"({"AssetId": 12345, "WorldPos": [0, 0, -10]})"; },
       {},
       "allPoolConfig[0].AssetId"},
  };
  for (const Case& test : cases) {
    // A fresh level for each case, so no change carries over to the next.
    Parts parts;
    test.change(parts);
    try {
      Check(parts, test.use);
      ADD_FAILURE() << test.broken << " was let through";
    } catch (const ContentError& error) {
      // The colon makes the match exact: "allGateConfig[0]:" isn't found in a message about
      // "allGateConfig[0].indexsOfClothes:".
      EXPECT_THAT(error.what(),
                  AllOf(HasSubstr("Levels/Test#1"), HasSubstr(std::string(test.key) + ":")))
          << test.broken;
    }
  }
}

TEST_F(LayoutCheckTest, EffectsEndByThemselvesOrAreGivenBack) {
  // The same as the index but for one effect, whose AutoDestroy is taken away by the null.
  const TemplateLookup without = [this](int id) -> Ref<SceneObject> {
    if (id == 12003)
      return Build(
          R"({"base": "Prefabs/Effects/DiamondSparkle#12003", "components": {"AutoDestroy": null}})");
    return index.Find(id);
  };
  EXPECT_NO_THROW(CheckEffects([this](int id) { return index.Find(id); }));
  try {
    CheckEffects(without);
    ADD_FAILURE() << "a sparkle that never ends was let through";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Effect 12003 (DiamondSparkle): AutoDestroy:"));
  }
}

}  // namespace
}  // namespace modara
