#pragma once

#include <functional>

#include "engine/base/enum_names.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/sprites/sprite.h"
#include "foundation/data/rows/reward_rows.h"

namespace modara {

class Text;
class UiImage;

/// The stages of the three-chest game, which each chest follows too.
enum class ChestBallStatus { None = 0, ShowReward = 1, Turn = 2, Moving = 3, Idle = 4, Opened = 5 };
constexpr auto NamesOf(ChestBallStatus) {
  return std::to_array<EnumName<ChestBallStatus>>({{ChestBallStatus::None, "None"},
                                                   {ChestBallStatus::ShowReward, "ShowReward"},
                                                   {ChestBallStatus::Turn, "Turn"},
                                                   {ChestBallStatus::Moving, "Moving"},
                                                   {ChestBallStatus::Idle, "Idle"},
                                                   {ChestBallStatus::Opened, "Opened"}});
}

/// One of the three chests: it shows a prize, closes over it, and opens again.
class ChestCell final : public Control {
 public:
  void Describe(Fields& fields) override;

  /// Shows the row's picture and count.
  void SetReward(const DRRewardRnd& row);
  const DRRewardRnd* Reward() const { return m_reward; }

  void ChangeState(ChestBallStatus status);
  ChestBallStatus Status() const { return status; }

  void OnPointerClick(const PointerEvent& event) override;

  /// Told of a tap while the chest is `Idle`.
  std::function<void(ChestCell&)> clickCallBack;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  /// Turns edge-on, takes the picture, and turns back while the content scales to `contentScale`.
  void Flip(const Sprite& picture, float contentScale);

  Ref<SceneObject> contentRoot;
  Sprite chest_back;
  Sprite chest_front;
  Ref<Text> cnt;
  Ref<UiImage> icon;
  Ref<SceneObject> ad;
  Ref<UiImage> bgImage;
  const DRRewardRnd* m_reward = nullptr;
  ChestBallStatus status = ChestBallStatus::None;
  Tween flip;
};

}  // namespace modara
