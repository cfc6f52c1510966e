#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace modara {

/// Ids that a layout record may name in place of a template; the level's set-up replaces them.
struct LayoutPlaceholder {
  /// The level row's road.
  static constexpr int TEMPLATE_ROAD_ASSETSID = 23996;
  /// One of the trash pieces 26001 to 26003.
  static constexpr int RANDOM_TRASH_ASSETSID = 23997;
  /// One of the diamond group layouts 22001 to 22005, laid out from this record's position.
  static constexpr int RANDOM_DIAMOND_ASSETSID = 23998;
  /// A suit that the level has not yet used.
  static constexpr int RANDOM_CLOTHES_ASSETSID = 23999;
};

/// One piece of a layout: which template, and where. A copy shares nothing that it could change.
struct PoolTransform {
  virtual ~PoolTransform() = default;
  void Describe(Fields& fields);
  virtual std::unique_ptr<PoolTransform> Clone() const {
    return std::make_unique<PoolTransform>(*this);
  }
  Quat Rotation() const { return FromEuler(WorldRotation); }

  /// The template's asset id, which is also its pool's key; or a placeholder.
  int AssetId = 0;
  Vec3 WorldPos{0, 5.14f, 0};
  /// Euler angles in degrees.
  Vec3 WorldRotation{0};
  Vec3 WorldScale{1};
  /// Copied to the piece; a gate names its pick-ups by it.
  int Index = 0;
};

/// A diamond on the road.
struct DiamondData : PoolTransform {
  void Describe(Fields& fields);
  std::unique_ptr<PoolTransform> Clone() const override {
    return std::make_unique<DiamondData>(*this);
  }
  /// Copied to the piece; collecting one always counts 5.
  int diamond = 0;
};

/// A clothes pick-up that lies on the road.
struct FlatClothesData : PoolTransform {
  void Describe(Fields& fields);
  std::unique_ptr<PoolTransform> Clone() const override {
    return std::make_unique<FlatClothesData>(*this);
  }
  /// A `ClothesCleanType`: 0 good, 1 normal, 2 bad.
  int clothesCleanType = 0;
  /// It slides across the road.
  bool moveable = false;
};

/// A gate, and the clothes pick-ups that it holds.
struct GateData : PoolTransform {
  void Describe(Fields& fields);
  std::unique_ptr<PoolTransform> Clone() const override {
    return std::make_unique<GateData>(*this);
  }
  /// The `Index` of each clothes pick-up that the gate holds, in order.
  std::vector<int> indexsOfClothes;
  int clothesCleanType = 0;
  /// A dictionary key, or the text itself.
  std::string gateName;
};

/// A level's layout: the root component of a template under `Levels/`, loaded by asset id.
class LevelConfg final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The layout brings its own surroundings, so the level camera clears only depth.
  bool HasEnv = false;
  /// Won with at least one good pick-up; otherwise with more than one clean girl.
  bool NewLevel = false;
  std::vector<PoolTransform> allPoolConfig;
  std::vector<DiamondData> allDiamondConfig;
  std::vector<FlatClothesData> allFlatConfig;
  std::vector<GateData> allGateConfig;
};

/// The same two flags on a scene; nothing reads them.
class Level final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool HasEnv = false;
  bool NewLevel = false;
};

}  // namespace modara
