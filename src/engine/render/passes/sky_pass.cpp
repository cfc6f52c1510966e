/*
 * Paints the sky as one quad at depth 1, tested against what was drawn before. Each corner carries
 * a world-space ray from the eye, and the pixels blend the two colours by how steeply their ray
 * climbs. RenderView passes the fog colour as the horizon, so ground lost in fog meets the sky
 * without a seam.
 */
#include "engine/render/passes/sky_pass.h"

#include <array>

#include "engine/render/gpu/draw_state.h"
#include "engine/render/gpu/geometry_buffer.h"
#include "engine/render/gpu/program.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace modara {
namespace {

// The sine of the elevation at which the gradient ends: 0.2 is about 11.5 degrees.
constexpr float kDefaultHeight = 0.2f;

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec3 cornerRay;
out vec3 ray;

void main() {
  gl_Position = vec4(corner, 1.0, 1.0);
  ray = cornerRay;
}
)";

// Interpolation changes the rays' length, so each pixel normalises its own. With a height of 0.2,
// a y of 0.1 mixes both colours evenly, and a y below 0 gives plain horizon.
constexpr const char* kFragment = R"(
uniform vec3 horizon;
uniform vec3 zenith;
uniform float height;
in vec3 ray;
out vec4 result;

void main() { result = vec4(mix(horizon, zenith, smoothstep(0.0, height, normalize(ray).y)), 1.0); }
)";

struct Corner {
  Vec2 clip;
  Vec3 ray;
};

}  // namespace

void DrawSky(const View& view, const Material& sky, Color horizon) {
  using enum VertexAttribute::Type;
  static Program program(kVertex, kFragment);
  static GeometryBuffer quad(
      sizeof(Corner), {{2, Float, offsetof(Corner, clip)}, {3, Float, offsetof(Corner, ray)}});

  std::array<Corner, 4> corners = {{{{-1, -1}}, {{-1, 1}}, {{1, 1}}, {{1, -1}}}};
  for (Corner& corner : corners) {
    const Vec2 pixel = (corner.clip + 1.0f) / 2.0f * view.pixelSize;
    corner.ray = view.ScreenToWorld({pixel, 1}) - view.position;
  }
  quad.SetVertices(corners.data(), corners.size());
  constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  quad.SetIndices(kIndices);

  DrawState{.depth = DepthUse::Test}.Apply();
  program.Use();
  program.Set("horizon", horizon.Rgb());
  program.Set("zenith", sky.color.Rgb());
  program.Set("height", sky.Float("height", kDefaultHeight));
  quad.Draw(0, std::size(kIndices));
}

}  // namespace modara
