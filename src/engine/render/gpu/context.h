#pragma once

namespace modara {

/// Makes sure that an OpenGL ES 3 context is current: the window's if it has made one current
/// before the first call, else one with no surface. Throws when there can be none.
void EnsureGraphics();

/// Whether the context draws on the CPU. Implies `EnsureGraphics`.
bool IsSoftwareRenderer();

/// Has a software renderer's other threads fill the pixels of what has been asked for so far, while
/// this one goes on to the next vertices.
void StartFilling();

/// Waits until everything asked for so far has been drawn.
void FinishDrawing();

}  // namespace modara
