#pragma once

#include <string>
#include <string_view>

namespace modara {

/// The bytes of a file. Throws a `ContentError` that names the file and the reason.
std::string ReadFile(const std::string& path);

/// Writes a file, making its folders. Throws an `Error` that names the file and the reason.
/// A crash may leave it half written, so player state goes through the store instead.
void WriteFile(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);

/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace modara
