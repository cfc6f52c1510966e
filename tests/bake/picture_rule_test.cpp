/*
 * Bakes a small content folder with pictures in it and looks at the pixels that come out, then
 * changes the content to see what is baked again. Put writes sources, Run bakes them, and Bars
 * reads two pixels of a result. Since the scratch folder keeps its state between runs of one test,
 * a second Run only has to do what the changes call for. The framing test stands apart and checks
 * the camera placement by projecting points back to the screen.
 */
#include "bake/pictures/picture_rule.h"

#include "bake/driver/baker.h"
#include "bake/plain/plain_rules.h"
#include "bake/sprites/sprite_rules.h"
#include "engine/base/files.h"
#include "engine/base/geometry.h"
#include "engine/render/image.h"
#include "engine/render/view.h"
#include "preview/framing.h"
#include "support/matchers.h"
#include "support/scratch_folder.h"

namespace modara::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The template "Bars" has a bar at the top and, switched off, one at the bottom.
class PictureRuleTest : public testing::Test {
 protected:
  PictureRuleTest() {
    Put("Paint.mat.json", R"({"shading": "unlit", "color": "#f00"})");
    Put("Bars.prefab.json", R"({"components": {"SomeGameComponent": {}}, "children": [
      {"name": "top", "components": {"LineVisual": {
        "points": [[-1, 0.5, 0], [1, 0.5, 0]], "width": 0.5, "material": "Paint"}}},
      {"name": "bottom", "active": false, "components": {"LineVisual": {
        "points": [[-1, -0.5, 0], [1, -0.5, 0]], "width": 0.5, "material": "Paint"}}}]})");
  }

  void Put(const std::string& source, std::string_view text) {
    WriteFile(scratch / ("content/" + source), text);
  }
  // Can be called repeatedly: the assets and the state folder stay, which is what makes later runs
  // incremental.
  BakeReport Run() {
    return Bake({scratch / "", scratch / "content", scratch / "assets", scratch / "state"},
                {JsonRule("prefab", "prefab"), JsonRule("mat", "mat"), PictureRule(), AtlasRule()},
                2);
  }
  /// The pixels in the middles of the two bars.
  std::vector<Color32> Bars(const std::string& file) {
    const Image picture = Image::Load(scratch / ("assets/" + file));
    // Image rows count from the top, so y = 10 is the upper bar and y = 30 the lower one in a
    // picture of 40 pixels.
    return {picture.At(20, 10), picture.At(20, 30)};
  }

  ScratchFolder scratch;
  const Color32 red{255, 0, 0, 255};
  const Color32 clear{0, 0, 0, 0};
};

TEST_F(PictureRuleTest, DrawsEachShotAndAgainWhenWhatItShowsChanges) {
  // "only" must both hide the top bar and show the bottom one, although the template has it
  // switched off. The blue background then appears where the top bar was.
  Put("Icons/All.picture.json",
      R"({"size": 40, "template": "Bars", "camera": {"pitch": 0}, "shots": [
    {"name": "First#7"}, {"name": "Second", "only": ["bot*"], "background": "#00f"}]})");
  // This picture is itself a source for an atlas, so one run has to draw it before the atlas is
  // packed.
  Put("Atlases/Things/bars.picture.json", R"({"size": 40, "template": "Bars"})");
  ASSERT_THAT(Run().errors, IsEmpty());
  EXPECT_THAT(Bars("Icons/First#7.png"), ElementsAre(red, clear));
  EXPECT_THAT(Bars("Icons/Second.png"), ElementsAre(Color32(0, 0, 255, 255), red));
  EXPECT_THAT(ReadFile(scratch / "assets/Atlases/Things.atlas"), HasSubstr(R"("bars")"));

  Put("Unrelated.mat.json", "{}");
  // Only the new material is baked; no picture depends on it.
  EXPECT_EQ(Run().baked, 1);
  Put("Paint.mat.json", R"({"shading": "unlit", "color": "#ffffff80", "blend": "alpha"})");
  Run();
  // The changed material reaches the picture through the template. Its alpha of 80 in hexadecimal
  // is 128, and the picture keeps it instead of blending it with a background.
  EXPECT_THAT(Bars("Icons/First#7.png"), ElementsAre(Color32(255, 255, 255, 128), clear));
}

TEST_F(PictureRuleTest, NamesAnObjectThatIsNotThere) {
  Put("Icon.picture.json", R"({"template": "Bars", "show": ["middle"]})");
  EXPECT_THAT(Run().errors,
              ElementsAre(AllOf(HasSubstr("Icon.picture.json"), HasSubstr("middle"))));
}

TEST(Framing, CentresThePointsAndFillsTheTighterSide) {
  const std::vector<Vec3> points = {{4, 0, 1}, {6, 0.5f, 0}, {5, 1, 3}};
  const Quat rotation = FromEuler({10, 160, 0});
  // The aspect 0.5 matches the view of 100 by 200, and the margin 0.1 leaves 10 pixels free at the
  // left and right.
  const View view({.fieldOfView = 30}, preview::FramingPosition(points, rotation, 30, 0.5f, 0.1f),
                  rotation, {100, 200});
  Bounds seen;
  for (const Vec3& point : points) seen.Add(view.WorldToScreen(point));
  EXPECT_NEAR(seen.min.x, 10, 0.01f);
  EXPECT_NEAR(seen.max.x, 90, 0.01f);
  // The width is the tighter side here and is met exactly; the height only has to be roughly
  // centred.
  EXPECT_NEAR(seen.Center().y, 100, 10);
}

}  // namespace
}  // namespace modara::bake
