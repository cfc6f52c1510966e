#pragma once

namespace modara {

/// The themes of the Dialog table that the game knows by number; any other is a level's story.
struct DialogTheme {
  static constexpr int kGuide = 101;
  static constexpr int kChat = 102;
  static constexpr int kFirstLevel = 103;
};

/// The `PlayerIdx` of the player's own rows, which is also her slot among the girls.
inline constexpr int kPlayerSpeaker = 1;

/// What stands between the pieces of a message.
inline constexpr char kPieceSeparator[] = "#";

}  // namespace modara
