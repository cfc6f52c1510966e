#pragma once

#include <string>

#include "engine/scene/component.h"

namespace modara {

class Text;

/// Shows the frames per second of the real clock, sampled every half second.
class ShowFPS final : public Component {
 public:
  static constexpr float FrameInternal = 0.5f;

  void Describe(Fields& fields) override;

  float Fps() const { return fps; }

 protected:
  void OnStart() override;

 private:
  void OnFrame() override;

  Ref<Text> fpsText;
  Ref<Text> udpDelayLabel;
  float fps = 0;
  float mFramer = 0;
  double lastFrame = 0;
  bool isShowUDPDelay = false;
  std::string udpDelayText;
};

}  // namespace modara
