#pragma once

#include <array>
#include <string_view>

#include "engine/tween/tween.h"
#include "foundation/data/game_types.h"
#include "runner/actors/hud_follower.h"
#include "runner/pools/pool_prefab_base.h"

namespace modara {

class UiImage;

/// A face that pops up over a girl for a moment when the column is dressed: happy for good clothes,
/// so-so for normal ones, cross for bad ones. It goes back to its pool by itself.
class FaceHud final : public ActivatablePoolPrefabBase, public IHud {
 public:
  /// The pool's key; a form id that no form uses.
  static constexpr int kAssetId = 10901;
  static constexpr std::array<std::string_view, 3> goodFaces{"emoji1", "emoji2", "emoji5"};
  static constexpr std::array<std::string_view, 3> normalFaces{"emoji3", "emoji4", "emoji9"};
  static constexpr std::array<std::string_view, 5> badFaces{"emoji6", "emoji7", "emoji8", "emoji10",
                                                            "emoji11"};
  /// From `PlayAni` back to the pool.
  static constexpr float kLifeSeconds = 1.5f;

  void OnInit(PrefabPoolManager& ppm) override;

  /// 0 good, 1 normal, anything else bad.
  void SetImage(int type);
  void SetImage(ClothesCleanType type) { SetImage(static_cast<int>(type)); }

  void SetTarget(Ref<SceneObject> unit, Ref<UiRect> parent) override {
    follower.SetTarget(*this, unit, parent);
  }
  void SetOffset(Vec3 offset) override { follower.offset = offset; }
  void RefreshPos() override { follower.RefreshPos(); }
  void PlayAni() override;

 private:
  void OnLateFrame() override { RefreshPos(); }

  HudFollower follower;
  Tween sequenceAni;
  Ref<UiImage> image;
};

}  // namespace modara
