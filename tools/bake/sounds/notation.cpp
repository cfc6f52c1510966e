/*
 * Turns note text into timed notes. ReadPhrase splits lines into words and AddStep gives each word
 * one step, so position in the text is the only clock, and it runs on across lines.
 */
#include "bake/sounds/notation.h"

#include <optional>
#include <sstream>

#include "engine/base/error.h"

namespace modara::bake {
namespace {

constexpr float kSoftHit = 0.5f;

// A letter's index in kOctave is its semitone above C, hence the spaces. "F#4" gives 12 * 5 + 5 +
// 1 = 66.
std::optional<int> KeyOf(std::string_view name) {
  constexpr std::string_view kOctave = "C D EF G A B";
  if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8')
    return std::nullopt;
  const size_t degree = kOctave.find(name.front());
  const char sign = name.size() == 3 ? name[1] : ' ';
  if (degree == std::string_view::npos || (sign != ' ' && sign != '#' && sign != 'b'))
    return std::nullopt;
  return 12 * (name.back() - '0' + 1) + static_cast<int>(degree) + (sign == '#') - (sign == 'b');
}

void AddStep(Phrase& phrase, const std::string& word, const JsonView& place) {
  const int step = phrase.steps++;
  if (word == "-") {
    // Lengthens the notes that end exactly at this step, so a whole chord is held together and a
    // hold after a rest does nothing.
    for (Note& note : phrase.notes) note.length += note.start + note.length == step;
  } else if (word == "x" || word == "o") {
    // Hits keep the default key of 60.
    phrase.notes.push_back({.start = step, .strength = word == "x" ? 1 : kSoftHit});
  } else if (word != ".") {
    std::istringstream chord(word);
    for (std::string name; std::getline(chord, name, '+');) {
      const std::optional<int> key = KeyOf(name);
      if (!key) place.Fail(fmt::format("'{}' is not a note", word));
      phrase.notes.push_back({.start = step, .key = *key});
    }
  }
}

}  // namespace

Phrase ReadPhrase(const JsonView& notes) {
  Phrase phrase;
  for (const JsonView& line : notes.IsArray() ? notes.Elements() : std::vector{notes}) {
    std::istringstream words(line.As<std::string>());
    for (std::string word; words >> word;) {
      if (word != "|") AddStep(phrase, word, line);
    }
  }
  // Text with nothing but bar lines gets here too. PlayTrack divides by the number of steps.
  if (phrase.steps == 0) notes.Fail("there are no notes");
  return phrase;
}

}  // namespace modara::bake
