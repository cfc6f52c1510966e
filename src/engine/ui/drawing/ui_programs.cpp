/*
 * Builds the shader program for a pair of shading and mask on its first request, and hands out the
 * same one afterwards. The variants share both sources; macros put in front of the fragment shader
 * choose its steps, which multiply the vertex colour.
 */
#include "engine/ui/drawing/ui_programs.h"

#include <fmt/core.h>

#include <map>

#include "engine/render/gpu/program.h"
#include "engine/ui/text/distance_field.h"

namespace modara {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec3 inShapeUvAndEdge;
uniform mat4 canvasToClip;
out vec2 uv;
out vec4 color;
out vec2 shapeUv;
flat out float edge;
void main() {
  uv = inUv;
  color = inColor;
  shapeUv = inShapeUvAndEdge.xy;
  edge = inShapeUvAndEdge.z;
  gl_Position = canvasToClip * vec4(inPosition, 0.0, 1.0);
}
)";

// For glyphs, 0.7071 evens out the two derivatives: at one texel a pixel their joint length is
// 1.414, which gives 1 texel. The upper limit on `fade` leaves a field level of 0 fully clear:
// with an edge of 0.3 it is 0.6, and (0 - 0.3) / 0.6 + 0.5 is 0. The lower limit keeps the
// division off zero.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D shape;
in vec2 uv;
in vec4 color;
in vec2 shapeUv;
flat in float edge;
out vec4 pixel;

// Leans towards the larger mip level, so that a sprite is hardly ever magnified from a smaller one.
const float kSharpen = -0.4;

void main() {
  pixel = color;
#ifdef PICTURE
  pixel *= texture(picture, uv, kSharpen);
#endif
#ifdef GRAY
  vec4 texel = texture(picture, uv, kSharpen);
  pixel *= vec4(vec3(sqrt(dot(texel.rgb, vec3(0.299, 0.587, 0.114)) * texel.a)), texel.a);
#endif
#ifdef GLYPHS
  // The edge fades over one pixel, or over what the field has recorded if the text is tiny.
  vec2 texels = vec2(textureSize(picture, 0));
  float levelsPerPixel = length(vec4(dFdx(uv) * texels, dFdy(uv) * texels)) *
                         (0.7071 * LEVELS_PER_TEXEL);
  float fade = clamp(levelsPerPixel, 0.001, 2.0 * min(edge, 1.0 - edge));
  pixel *= clamp((texture(picture, uv).r - edge) / fade + 0.5, 0.0, 1.0);
#endif
#ifdef SHAPED
  pixel *= texture(shape, shapeUv).a;
#endif
}
)";

/// By `UiShading`.
constexpr const char* kShadingMacros[] = {"SOLID", "PICTURE", "GRAY", "GLYPHS"};

}  // namespace

Program& UiProgram(UiShading shading, bool shaped) {
  // A map's elements stay where they are as it grows, so references returned earlier remain valid.
  static std::map<std::pair<UiShading, bool>, Program> programs;
  const std::pair key(shading, shaped);
  if (const auto known = programs.find(key); known != programs.end()) return known->second;
  // The names are indexed by the enum's value, so their order must follow `UiShading`. The fixed
  // format keeps a decimal point, which makes the last macro a float literal in the shader.
  const std::string macros =
      fmt::format("#define {}\n#define {}\n#define LEVELS_PER_TEXEL {:.5f}\n",
                  kShadingMacros[static_cast<int>(shading)], shaped ? "SHAPED" : "UNSHAPED",
                  1 / (DistanceField::kReach + DistanceField::kDepth));
  return programs.try_emplace(key, kVertexShader, macros + kFragmentShader).first->second;
}

}  // namespace modara
