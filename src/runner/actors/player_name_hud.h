#pragma once

#include "runner/actors/hud_follower.h"
#include "runner/pools/pool_prefab_base.h"

namespace modara {

class Text;
class UiImage;

/// The name of a girl's player slot, over her head until the run starts. Only the player's own
/// girl, slot 1, wears the marker.
class PlayerNameHud final : public ActivatablePoolPrefabBase, public IHud {
 public:
  static constexpr int kAssetId = 13002;

  void Describe(Fields& fields) override;
  void OnInit(PrefabPoolManager& ppm) override;

  void SetPlayerInfo(int playerIdx);

  void SetTarget(Ref<SceneObject> unit, Ref<UiRect> parent) override {
    follower.SetTarget(*this, unit, parent);
  }
  void SetOffset(Vec3 offset) override { follower.offset = offset; }
  void RefreshPos() override { follower.RefreshPos(); }
  void PlayAni() override {}

 private:
  void OnLateFrame() override { RefreshPos(); }

  Ref<UiImage> PlayerTag;
  Ref<Text> PlayerName;
  HudFollower follower;
};

}  // namespace modara
