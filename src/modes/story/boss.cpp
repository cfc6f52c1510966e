/*
 * Passes story motions on to the animator found among the object's children, either as an integer
 * parameter or as a named cross-fade.
 */
#include "modes/story/boss.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace modara {

void Boss::Describe(Fields& fields) { fields.Required("Sunscreen", Sunscreen); }

void Boss::OnCreate() { m_animator = Object().GetInChildren<Animator>(Inactive::Include); }

void Boss::ChangeStateToPlot(PlotMotion plotMotion) {
  // The enum's numeric values are what the animator sees, so renumbering PlotMotion can change
  // which motion plays.
  m_animator->SetInteger(kPlotType, static_cast<int>(plotMotion));
}

void Boss::CrossFade(std::string_view aniName, float normalTranslation) {
  if (aniName.empty()) return;
  m_animator->CrossFade(aniName, normalTranslation);
}

}  // namespace modara
