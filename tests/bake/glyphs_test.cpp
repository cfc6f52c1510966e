// Every text that the game can show, in every language, has a glyph in one of its fonts.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "engine/base/files.h"
#include "engine/ui/text/fonts.h"

namespace modara {
namespace {

const std::filesystem::path kContent = MODARA_CONTENT_DIR;

/// The characters of each file under `folder` whose name ends in `suffix` that no font draws,
/// as "file: characters" lines.
std::string MissingIn(const std::filesystem::path& folder, std::string_view suffix) {
  std::string missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.path().string().ends_with(suffix)) continue;
    const std::string lost = MissingGlyphs(ReadFile(entry.path().string()));
    if (!lost.empty())
      missing +=
          entry.path().lexically_relative(kContent.parent_path()).string() + ": " + lost + "\n";
  }
  return missing;
}

TEST(GlyphTest, EveryDictionaryTableAndTextInTheCodeCanBeDrawn) {
  EXPECT_EQ(MissingIn(kContent / "Localization", ".texts.json"), "");
  EXPECT_EQ(MissingIn(kContent / "DataTables", ".txt"), "");
  // The game's own fixed texts, some of them Chinese, stand in its code.
  EXPECT_EQ(MissingIn(kContent.parent_path() / "src", ".cpp"), "");
  EXPECT_EQ(MissingIn(kContent.parent_path() / "src", ".h"), "");
}

}  // namespace
}  // namespace modara
