#pragma once

namespace modara::bench {

/// Fills the running engine with a frame like a runner level's: four swaying skinned figures of
/// 8,000 triangles, 100 props, a road, a sea, a sky, and 40 images over a quarter of the screen.
/// `outline` is the width of the figures' outline.
void BuildReferenceScene(float outline);

}  // namespace modara::bench
