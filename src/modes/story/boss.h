#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "modes/story/plot_data.h"

namespace modara {

class Animator;

/// The man of the story scenes. He is only ever told a plot motion.
class Boss final : public Component {
 public:
  static constexpr std::string_view kPlotType = "PlotType";

  void Describe(Fields& fields) override;

  void ChangeStateToPlot(PlotMotion plotMotion);
  /// Nothing for an empty name.
  void CrossFade(std::string_view aniName, float normalTranslation);
  Ref<SceneObject> Sunscreen;

 protected:
  void OnCreate() override;

 private:
  Ref<Animator> m_animator;
};

}  // namespace modara
