#pragma once

namespace modara {

/// The end of the success road: the level sequence moves on to the next level, and from the fourth
/// level on the rate-us dialog is offered.
void MoveToNextLevel();

}  // namespace modara
