#pragma once

#include <vector>

#include "engine/base/json.h"

namespace modara::bake {

/// A note, timed in the steps of its track.
struct Note {
  int start = 0;
  int length = 1;
  /// Middle C is 60.
  int key = 60;
  float strength = 1;
};

/// Notes on a grid of equal steps, and the number of steps that the phrase lasts.
struct Phrase {
  std::vector<Note> notes;
  int steps = 0;
};

/// Reads a text, or a list of texts, with one word for each step: a note ("F#4", "Bb3"), a chord
/// ("C4+E4"), a hard or soft hit ("x", "o"), a hold ("-") or a rest ("."). Bar lines ("|") take no
/// time.
Phrase ReadPhrase(const JsonView& notes);

}  // namespace modara::bake
