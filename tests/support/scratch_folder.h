#pragma once

#include <string>
#include <string_view>

namespace modara {

/// A new, empty temporary folder that is removed with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path; }
  std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }

 private:
  std::string path;
};

}  // namespace modara
