#pragma once

namespace modara {

/// The end of the success road: the level sequence moves on to the next level.
void MoveToNextLevel();

}  // namespace modara
