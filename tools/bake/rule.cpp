/*
 * Makes the claims that sort sources into jobs by comparing path text alone. Each claim owns its
 * strings, so it can outlive the call that made it.
 */
#include "bake/rule.h"

namespace modara::bake {
namespace {

using Answer = std::optional<std::string>;

// The slash keeps "Art" from taking "Artists/a.png".
bool IsBelow(const std::string& source, const std::string& folder) {
  return folder.empty() || (source.starts_with(folder) && source[folder.size()] == '/');
}

}  // namespace

Claim EachFile(std::string suffix, std::string folder) {
  return [suffix = std::move(suffix), folder = std::move(folder)](const std::string& source) {
    return source.ends_with(suffix) && IsBelow(source, folder) ? Answer(source) : std::nullopt;
  };
}

Claim EachFolderIn(std::string folder) {
  return [folder = std::move(folder)](const std::string& source) -> Answer {
    if (!IsBelow(source, folder)) return std::nullopt;
    // For "Art", "Art/tree/a.png" answers "Art/tree", while "Art/a.png" lies in no sub-folder and
    // gets no answer.
    const size_t end = source.find('/', folder.size() + 1);
    return end == std::string::npos ? std::nullopt : Answer(source.substr(0, end));
  };
}

Claim WholeFolder(std::string folder) {
  return [folder = std::move(folder)](const std::string& source) {
    return IsBelow(source, folder) ? Answer(folder) : std::nullopt;
  };
}

}  // namespace modara::bake
