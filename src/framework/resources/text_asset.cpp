/*
 * Finds a packaged file by trying the extensions in their listed order, so a .csv wins over a
 * .bytes at the same path.
 */
#include "framework/resources/text_asset.h"

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace modara {

Asset<TextAsset> TextAsset::Load(const std::string& path) {
  for (const std::string_view extension : kExtensions) {
    if (!Assets::Exists(path, extension)) continue;
    return std::make_shared<TextAsset>(TextAsset{ReadFile(Assets::File(path, extension))});
  }
  throw ContentError("{}: there is no such file", Assets::File(path, ".*"));
}

}  // namespace modara
