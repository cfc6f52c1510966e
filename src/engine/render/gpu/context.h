#pragma once

namespace modara {

/// Makes sure that an OpenGL ES 3 context is current: the window's if it has made one current
/// before the first call, else one with no surface. Throws when there can be none.
void EnsureGraphics();

/// Whether the context draws on the CPU. Implies `EnsureGraphics`.
bool IsSoftwareRenderer();

/// Has a software renderer's other threads fill the pixels of what has been asked for so far, while
/// this one goes on to the next vertices. Waits while too many such batches are still unfilled.
void StartFilling();

/// Waits until a software renderer has filled the frame that was drawn last, the first time it is
/// called after each `EndFrame`. Such a renderer keeps the memory of every batch of triangles that
/// it ever had to hold at once, so a loop that begins a frame while the last one is being filled,
/// as one that draws only now and then does, would leave ever more of it held.
void AwaitLastFrame();
/// Marks where the frame's drawing ends.
void EndFrame();

/// Waits until everything asked for so far has been drawn.
void FinishDrawing();

}  // namespace modara
