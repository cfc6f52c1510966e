#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

// What a player sees. Forms are given by id; what belongs to no form has the id 0.

namespace modara::playtest {

/// A text on the screen that a player can read.
struct Label {
  int form = 0;
  std::string text;
};

/// A control that a touch would reach, named by its object and by the handler bound to it.
struct Touchable {
  int form = 0;
  std::string name;
  std::string handler;
  Rect area;

  bool Is(int inForm, std::string_view nameOrHandler) const {
    return form == inForm && (name == nameOrHandler || handler == nameOrHandler);
  }
};

std::vector<int> OpenForms();
bool IsOpen(int form);

std::vector<Label> Labels();
/// The controls that a touch would reach now.
std::vector<Touchable> Touchables();
/// The first of them in that form with that name or handler.
std::optional<Touchable> FindTouchable(int form, std::string_view name);

/// The player's progress; zeros until it has been loaded.
struct Progress {
  int level = 0;
  int coins = 0;
  double cash = 0;
  int scene = 0;
};

Progress ReadProgress();

}  // namespace modara::playtest
