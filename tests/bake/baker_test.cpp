/*
 * Tests the baker on real files in a temporary project: Put writes sources, Run bakes them, and
 * the report and the written assets are checked. The cases cover what a change causes to be
 * redone, the errors of bad sources, and the way of a sheet and a picture into an atlas. Runs
 * within a test share one directory, so the order of its steps matters.
 */
#include "bake/driver/baker.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "bake/driver/disk.h"
#include "bake/plain/plain_rules.h"
#include "bake/sprites/sprite_rules.h"
#include "engine/base/files.h"
#include "engine/render/image.h"

namespace modara::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BakerTest : public testing::Test {
 protected:
  // Both the files and the ledger lie below root, so the next test starts from nothing.
  ~BakerTest() override { std::filesystem::remove_all(root); }

  void Put(const std::string& source, std::string_view text) {
    WriteFile(root + "/content/" + source, text);
  }
  void Delete(const std::string& file) { std::filesystem::remove(root + "/" + file); }
  std::string Baked(const std::string& file) { return ReadFile(root + "/assets/" + file); }
  BakeReport Run() {
    return Bake({root, root + "/content", root + "/assets", root + "/s"}, rules, 2);
  }

  /// A .list file names another source, which is copied.
  static void CopyListed(Job& job) {
    // The inner read gives the name held in the .list file, the outer one the text of that source,
    // so the output depends on both.
    job.Write(job.Stem() + ".out", job.ReadText(job.ReadText(job.Source())));
  }

  std::string root = testing::TempDir() + "baker-" + std::to_string(getpid());
  std::vector<Rule> rules = {
      {.name = "lists", .code = {"code"}, .claim = EachFile(".list"), .bake = CopyListed},
      {.name = "parts", .claim = EachFile(".part")}};
};

TEST_F(BakerTest, RedoesOnlyWhatAChangeReaches) {
  Put("a.list", "a.part");
  Put("b.list", "b.part");
  Put("a.part", "1");
  Put("b.part", "2");
  EXPECT_EQ(Run().baked, 2);
  // Writing the same text again changes nothing in content, and engine is not among the rule's
  // code directories, so no job is due.
  Put("b.part", "2");
  WriteFile(root + "/engine/x.cpp", "not the rule's code");
  EXPECT_EQ(Run().baked, 0);

  Put("a.part", "3");
  EXPECT_EQ(Run().baked, 1);
  EXPECT_EQ(Baked("a.out"), "3");
  Delete("assets/b.out");
  EXPECT_EQ(Run().baked, 1);
  WriteFile(root + "/code/x.cpp", "the rule's code");
  EXPECT_EQ(Run().baked, 2);
  // A ledger that cannot be read leaves no record to compare with, so both lists are baked again.
  WriteFile(root + "/s/ledger", "ledger-1 J \"cut");
  EXPECT_EQ(Run().baked, 2);

  Delete("content/a.list");
  EXPECT_EQ(Run().removed, 1);
  EXPECT_THAT(FilesBelow(root + "/assets"), ElementsAre("b.out"));
}

TEST_F(BakerTest, NamesEachFaultUntilItIsMended) {
  rules = {rules[0], JsonRule("mat", "mat"), JsonRule("anim", "anim"), AssetTableRule()};
  Put("a.list", "gone.part");
  Put("stray.bin", "");
  Put("broken.mat.json", "{\n,}");
  Put("A#7.mat.json", "{}");
  Put("B#7.anim.json", "{}");
  // The second run must report the same errors: a failed job may not be taken as done.
  for (int run = 0; run < 2; ++run) {
    EXPECT_THAT(Run().errors,
                ElementsAre("content/a.list: content/gone.part does not exist",
                            AllOf(HasSubstr("content/broken.mat.json"), HasSubstr("line 2")),
                            "asset table: A#7.mat and B#7.anim have the same id",
                            "content/stray.bin: no rule bakes such a file"));
  }
}

TEST_F(BakerTest, PacksSheetsAndPicturesIntoAnAtlasThatTheAssetTableLists) {
  const auto takePicture = [](Job& job) {
    job.WriteSource(job.Stem() + ".png", Image(9, 6).EncodePng());
  };
  rules = {{.name = "p", .stage = Stage::Pictures, .claim = EachFile(".shot"), .bake = takePicture},
           SharedArtRule(),
           AtlasRule(),
           AssetTableRule()};
  Put("Art/Palette.json", R"({"red": ["#f00", "#f00", "#f00", "#f00"],
                              "blue": ["#00f", "#00f", "#00f", "#00f"]})");
  Put("Art/Box.defs.svg", R"(<svg><rect id="box" width="8" height="4" opacity=".5"/></svg>)");
  Put("Atlases/A#5/photo.shot", "");
  Put("Atlases/A#5/sheet.svg", R"(<svg><?include Art/Box?>
    <g id="bar" data-ramps="all" data-box="0 0 8 4" data-padding="1" data-border="2 1 2 1">
      <use href="#box" fill="$face"/></g></svg>)");
  ASSERT_THAT(Run().errors, IsEmpty());

  const JsonView atlas = JsonView::Parse(Baked("Atlases/A#5.atlas"), "atlas");
  // The picture gives one sprite and the bar one for each of the two palette colours.
  EXPECT_EQ(atlas["sprites"].Size(), 3u);
  const JsonView blue = atlas["sprites"]["bar_blue"];
  EXPECT_EQ(blue["border"].As<Vec4>(), Vec4(2, 1, 2, 1));
  const auto rect = blue["rect"].As<std::vector<int>>();
  // The bar is 8 by 4 with a padding of 1 on each side, so 10 by 6, and comes out at three pixels
  // a unit: 30 by 18. Its place on the page is left open.
  EXPECT_THAT(rect, ElementsAre(testing::_, testing::_, 30, 18));
  const Image page = Image::Decode(
      Baked("Atlases/" + atlas["pages"].At(blue["page"].As<int>()).As<std::string>()));
  const auto pixel = [&](int x) {
    const Color32 at = page.At(rect[0] + x, rect[1] + 9);
    return std::vector<int>{at.r, at.g, at.b, at.a};
  };
  // The padding takes columns 0 to 2, so column 3 is the first inside the shape, at half opacity.
  // The padding keeps the blue colour with an alpha of 0.
  EXPECT_THAT(pixel(3), ElementsAre(0, 0, 255, 128));
  EXPECT_THAT(pixel(2), ElementsAre(0, 0, 255, 0));
  EXPECT_THAT(Baked("Configs/AssetTable.xml"),
              AllOf(HasSubstr(R"(AID="5" NWE="A#5")"),
                    HasSubstr(R"(RPA="Assets/GameMain/Resources/Atlases" EXT="atlas")")));
}

}  // namespace
}  // namespace modara::bake
