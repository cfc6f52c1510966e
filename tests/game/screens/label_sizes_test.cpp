// Labels that stand side by side are drawn at about one size in every language. A label that
// would not fit its box on one line takes two, or has a box wide enough, rather than shrinking
// far below its neighbours.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "foundation/data/localization/localization_extension.h"
#include "framework/localization/language.h"
#include "game/screens/screens_test.h"
#include "playtest/sight.h"

namespace modara {
namespace {

/// The least share of its neighbours' size at which a label may be drawn.
constexpr float kLeastShare = 0.8f;
constexpr int kLevelWithEveryEntry = 12;

struct DrawnLabel {
  std::string text;
  float size = 0;
};

/// The shown labels below `root`, each with the size of its largest glyph as drawn.
std::vector<DrawnLabel> DrawnLabels(const SceneObject& root) {
  std::vector<DrawnLabel> labels;
  for (const Ref<Text>& text : root.GetAllInChildren<Text>()) {
    float size = 0;
    for (const PlacedGlyph& glyph : text->Block().glyphs) size = std::max(size, glyph.size);
    if (size > 0) labels.push_back({text->VisibleText(), size});
  }
  return labels;
}

/// The labels below `root` drawn at less than the least share of the largest among them.
std::vector<std::string> Shrunken(const Ref<SceneObject>& root) {
  if (!root) return {"<no such group>"};
  const std::vector<DrawnLabel> labels = DrawnLabels(*root);
  float largest = 0;
  for (const DrawnLabel& label : labels) largest = std::max(largest, label.size);
  std::vector<std::string> shrunken;
  for (const DrawnLabel& label : labels) {
    if (label.size < kLeastShare * largest)
      shrunken.push_back(
          fmt::format("\"{}\" at {:.1f} beside {:.1f}", label.text, label.size, largest));
  }
  return shrunken;
}

class LabelSizesTest : public GameTest, public testing::WithParamInterface<Language> {};

TEST_P(LabelSizesTest, NoEntryOrSettingsLabelIsDrawnFarSmallerThanItsNeighbours) {
  options.game.host.language = std::string(NameOf(GetParam()));
  EnterAtLevel(kLevelWithEveryEntry);
  const Ref<SceneObject> main = UIExtension::GetUIForm(UIFormType::UIMainForm)->Object();
  EXPECT_THAT(Shrunken(FindObject(*main, "rewardEntries")), testing::IsEmpty());

  Tap(UIFormType::UIMainForm, "btnSetting");
  Until([] { return playtest::IsOpen(UIFormType::SettingUI); }, 2, "the settings");
  Do("wait 0.5");
  const Ref<SceneObject> settings = UIExtension::GetUIForm(UIFormType::SettingUI)->Object();
  for (const char* group : {"rows", "links"})
    EXPECT_THAT(Shrunken(FindObject(*settings, group)), testing::IsEmpty()) << group;
}

INSTANTIATE_TEST_SUITE_P(GameLanguages, LabelSizesTest, testing::ValuesIn(kSupportedLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                           return std::string(NameOf(info.param));
                         });

}  // namespace
}  // namespace modara
