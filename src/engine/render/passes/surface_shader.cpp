/*
 * Builds and keeps one shader program for each combination of surface features. Both stages start
 * with the same defines and kShared, so LightTerms can run at each vertex or at each pixel, and
 * the varyings match on both sides. Where both kinds of lighting are asked for, the pixels win.
 * Colours stay premultiplied throughout, up to the result.
 */
#include "engine/render/passes/surface_shader.h"

#include <map>
#include <string>

namespace modara {
namespace {

// VARYING is `out` in the vertex shader and `in` in the fragment shader.
constexpr const char* kShared = R"(
VARYING vec4 baseColor;  // premultiplied
VARYING vec4 surface;    // uv, place in the fog, fade
#if LIT_PIXELS
VARYING vec4 normalAndShade;
VARYING vec4 eyeAndShine;
#elif LIT_VERTICES
VARYING vec3 vertexTerms;
#endif

uniform vec3 towardsLight;

float Ramp(float from, float to, float x) {
  float t = clamp((x - from) / (to - from), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// How lit a point is, how much it is tinted by rim light or hair shine, and its white highlight.
// `shine` is the gloss, or minus the hair shine.
vec3 LightTerms(vec3 n, vec3 eye, float shade, float shine) {
  float open = 1.0 - shade;
  float nl = dot(n, towardsLight);
  float nv = dot(n, eye);
  float lit = 0.7 * Ramp(0.0, 0.45, nl) + 0.3 * Ramp(0.3, 1.0, nl);
  float rim = 0.26 * Ramp(0.45, 0.1, nv) * Ramp(-0.4, 0.5, n.y - 0.8 * dot(n.xz, towardsLight.xz));
  float hair = 0.3 * Ramp(0.17, 0.03, abs(n.y - 0.3 - 0.6 * eye.y)) * Ramp(0.35, 0.85, nv);
  float nh = (nl + nv) * inversesqrt(2.001 + 2.0 * dot(eye, towardsLight));
  hair *= max(-shine, 0.0) * open;
  return vec3(lit * open, rim * open + hair,
              max(shine, 0.0) * 0.45 * Ramp(0.93, 0.985, nh) - 0.22 * hair);
}
)";

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 toon;
layout(location = 8) in vec4 row0;
layout(location = 9) in vec4 row1;
layout(location = 10) in vec4 row2;

uniform mat4 viewProjection;
uniform vec4 eyePoint;  // w is 0 for a direction
uniform vec4 materialColor;
uniform vec4 tilingAndOffset;
uniform vec2 fogScaleAndShift;

void main() {
  vec4 local = vec4(position, 1.0);
  vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
  gl_Position = viewProjection * vec4(world, 1.0);
  baseColor = vec4(color.rgb, 1.0) * materialColor;
  surface = vec4(uv * tilingAndOffset.xy + tilingAndOffset.zw,
                 gl_Position.w * fogScaleAndShift.x + fogScaleAndShift.y, color.a);
#if LIT_PIXELS || LIT_VERTICES
  // The cofactors keep normals upright under an uneven scale.
  vec3 x = cross(row1.xyz, row2.xyz), y = cross(row2.xyz, row0.xyz), z = cross(row0.xyz, row1.xyz);
  vec3 n = normalize(vec3(dot(x, normal), dot(y, normal), dot(z, normal))) * sign(dot(row0.xyz, x));
  vec3 eye = normalize(eyePoint.xyz - world * eyePoint.w);
  float shine = toon.w > 0.0 ? -toon.w : toon.y;
#endif
#if LIT_PIXELS
  normalAndShade = vec4(n, toon.x);
  eyeAndShine = vec4(eye, shine);
#elif LIT_VERTICES
  vertexTerms = LightTerms(n, eye, toon.x, shine);
#endif
}
)";

// Opaque surfaces get alpha 1 before shading, because highlights and fog are scaled by alpha. An
// unlit base of 0.5 darkens to about (0.35, 0.3, 0.35), a fully lit one rises to 0.52. Back faces
// turn the normal round when lit by pixel; vertex terms were worked out for the front, so there a
// fixed 0.2 of light replaces them. Coverage comes before the fog: at 0 the alpha is 0, so added
// light fades to nothing in fog instead of adding the fog's colour.
constexpr const char* kFragment = R"(
uniform sampler2D picture;
uniform vec3 fogColor;
uniform float coverage;  // 0 adds the colour instead of laying it over
out vec4 result;

const float kSharpening = -0.5;

vec3 Shaded(vec4 base, vec3 terms) {
  vec3 b = base.rgb;
  vec3 shadow = b * (0.6 + 0.4 * b) * vec3(0.87, 0.75, 0.87);
  return mix(shadow, b * 1.04, terms.x) + (0.45 * b + 0.55 * base.a) * terms.y + terms.z * base.a;
}

void main() {
  vec4 color = baseColor;
#if OVERLAY_TEXTURE
  vec4 texel = texture(picture, surface.xy, kSharpening);
  color = texel + color * (1.0 - texel.a);
#elif MULTIPLY_TEXTURE
  color *= texture(picture, surface.xy, kSharpening);
#endif
#if !BLENDED
  color.a = 1.0;
#endif

#if LIT_PIXELS
  vec3 n = normalize(normalAndShade.xyz) * (gl_FrontFacing ? 1.0 : -1.0);
  vec3 terms = LightTerms(n, eyeAndShine.xyz, normalAndShade.w, eyeAndShine.w);
  color.rgb = Shaded(color, terms * vec3(gl_FrontFacing ? 1.0 : 0.4, 1.0, 1.0));
#elif LIT_VERTICES
  color.rgb = Shaded(color, gl_FrontFacing ? vertexTerms : vec3(0.2, 0.0, 0.0));
#endif

#if BLENDED
  color *= surface.w;
  color.a *= coverage;
#endif
  result = vec4(mix(color.rgb, fogColor * color.a, Ramp(0.0, 1.0, surface.z)), color.a);
}
)";

// A feature that is off is still defined, as 0, because GLSL ES rejects an undefined name in #if.
// The line break ends the directive.
std::string Define(const char* name, bool on) {
  return std::string("#define ") + name + (on ? " 1\n" : " 0\n");
}

}  // namespace

// The first call for a combination compiles its program, so it needs a graphics context. The
// reference stays valid as more are added, since a std::map never moves its elements.
Program& SurfaceProgram(SurfaceFeatures features) {
  static std::map<SurfaceFeatures, Program> programs;
  // Looking first spares a known combination the joining of the sources, as this may be called
  // often.
  if (const auto known = programs.find(features); known != programs.end()) return known->second;
  const std::string head = Define("LIT_VERTICES", features.litVertices) +
                           Define("LIT_PIXELS", features.litPixels) +
                           Define("OVERLAY_TEXTURE", features.overlayTexture) +
                           Define("MULTIPLY_TEXTURE", features.multiplyTexture) +
                           Define("BLENDED", features.blended) + kShared;
  // VARYING has to be defined ahead of the head, whose shared part already uses it.
  return programs
      .try_emplace(features, "#define VARYING out\n" + head + kVertex,
                   "#define VARYING in\n" + head + kFragment)
      .first->second;
}

}  // namespace modara
