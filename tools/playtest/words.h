#pragma once

#include <string>
#include <string_view>

namespace modara::playtest {

/// A command line, read from left to right. What is missing or malformed throws an `Error`.
/// A word that begins with "#" starts a comment.
class Words {
 public:
  explicit Words(std::string_view line);

  bool AtEnd() const { return rest.empty(); }
  /// `what` names the argument in errors.
  std::string Word(std::string_view what);
  double Number(std::string_view what);
  int Whole(std::string_view what);
  /// From 0 up.
  double Seconds();
  /// All that is left, as it stands.
  std::string Rest();
  /// Fails when something is left.
  void End() const;

 private:
  void SkipBlanks();

  std::string_view rest;
};

}  // namespace modara::playtest
