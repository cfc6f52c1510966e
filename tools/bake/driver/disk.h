#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace modara::bake {

/// The files below `folder` (no final slash), relative to it and sorted. Hidden files and editors'
/// backups are left out; a missing folder has none.
std::vector<std::string> FilesBelow(const std::string& folder);

/// Replaces the file in one step, making its folders. A file with the same bytes is left alone.
void UpdateFile(const std::string& file, std::string_view bytes);

/// Removes the file, and the folders below `root` that this leaves empty.
void RemoveFile(const std::string& file, const std::string& root);

}  // namespace modara::bake
