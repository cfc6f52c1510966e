/*
 * Sets the blending, depth and culling state in full, so that nothing carries over from an earlier
 * draw.
 */
#include "engine/render/gpu/draw_state.h"

#include <GLES3/gl3.h>

namespace modara {
namespace {

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace

void DrawState::Apply() const {
  Switch(GL_BLEND, blend);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, depth != DepthUse::None);
  glDepthFunc(GL_LEQUAL);
  // While the mask is false, `glClear` leaves the depth buffer as it is too.
  glDepthMask(depth == DepthUse::TestAndWrite);
  Switch(GL_CULL_FACE, cull != Cull::None);
  glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
  // In a left-handed world, front faces appear clockwise.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

}  // namespace modara
