#include <cmath>

#include "bake/figures/cutting.h"
#include "bake/figures/shapes/kinds.h"

namespace modara::bake {
namespace {

constexpr std::array kSkirtRows = {kWaist, 1.045f, 0.98f, 0.91f, 0.83f, 0.74f, 0.6f, 0.42f, 0.24f};
/// An outer skirt starts up here, under its belt, to pass over the waistband of any bottom.
constexpr float kOuterTop = 1.113f;
constexpr float kLayerGap = 0.011f;
/// How far a tier starts above the lifted edge of the one before it.
constexpr float kTierOverlap = 0.05f;
/// Here a lining closes the skirt, since the legs end just above.
constexpr float kLining = 0.8f;

/// Every bottom stays within this offset from the hips and every dress outside it, so that any
/// dress can be worn over any bottom.
float LayerBorder(float y) { return 0.011f + 0.17f * std::pow(std::max(0.f, kWaist - y), 1.1f); }

/// The one surface that all tiers and trimmings of a skirt are cut from.
class SkirtCut {
 public:
  explicit SkirtCut(Shape& shape)
      : body(shape.body),
        isOuter(shape.slot == Slot::Clothes),
        hem(shape["hem"].As<float>()),
        opening(shape["opening"], 0),
        ease(shape["ease"].Or(0.008f)),
        flare(shape["flare"].Or(0.f)),
        curve(shape["curve"].Or(1.f)),
        depth(shape["depth"].Or(0.f)),
        scallop(shape["scallop"].Or(0.f)),
        rag(shape["rag"].Or(0.f)),
        folds(shape["folds"].Or(0)),
        pleated(shape["pleated"].Or(false)) {}

  int Columns() const { return folds == 0 ? 24 : folds * (pleated ? 3 : folds > 7 ? 4 : 5); }
  float Top() const { return isOuter ? kOuterTop : kWaist; }

  /// The height of a lower edge that would be at `y` if it were level.
  float Edge(float u, float y) const { return y - scallop * Crest(u) + rag * Tatter(u, Columns()); }

  Vertex At(float u, float y, float lift = 0) const {
    const float angle = Angle(u, y);
    if (y > kWaist) return body.OnTorso(y, angle, 0.016f);
    const float fallen = InverseLerp(kWaist, hem, y);
    const float foldDepth = depth * std::pow(fallen, 0.8f);
    const float wanted = ease + flare * std::pow(fallen, curve);
    const float valley = isOuter ? std::max(wanted, LayerBorder(y) + kLayerGap)
                                 : std::min(wanted, LayerBorder(y) - foldDepth);
    Vertex vertex = OnHips(y, angle, valley + foldDepth * (Crest(u) + 1) / 2 + lift);
    if (folds > 0) vertex.shade = Clamp01(fallen * 2.5f) * 0.6f * SmoothStep(0.3f, -1, Crest(u));
    return vertex;
  }

  /// Pleats keep the grain upright. Otherwise the cloth is a cone, so that dots stay round, with
  /// its seam at the side.
  Vec2 Weave(const Paint& paint, float u, float y) const {
    if (pleated) return paint.Weave(u, 1.05f, y);
    const float unrolled = Angle(u, y) * 0.45f;
    return Vec2(std::cos(unrolled), std::sin(unrolled)) * (1.34f - y) / paint.patternSize;
  }

  Vertex OnHips(float y, float angle, float offset) const {
    const RingTable::Ring waist = body.torso.At(kWaist);
    const RingTable::Ring hips = body.torso.At(body.Position(Joint::ThighR).y);
    const float swell = 1 - std::pow(InverseLerp(0.85f, kWaist, y), 2.2f);
    const float ahead = std::cos(angle);
    const float width = Lerp(waist.halfWidth, hips.halfWidth + 0.006f, swell);
    const float reach = ahead > 0 ? Lerp(waist.front, hips.front + 0.014f, swell)
                                  : Lerp(waist.back, hips.back + 0.012f, swell);
    return {.position = {(width + offset) * std::sin(angle), y, (reach + offset) * ahead},
            .weights = SkirtWeights(y, angle, offset)};
  }

  const Physique& body;
  const bool isOuter;
  const float hem;
  const Profile opening;

 private:
  /// 1 on the crest of a fold, -1 in its valley.
  float Crest(float u) const { return std::cos(u * kTau * folds); }

  float Angle(float u, float y) const {
    if (const float gap = Radians(opening.At(y)); gap > 0) return Lerp(gap, kTau - gap, u);
    const float unevenness = folds > 0 && !pleated ? 0.6f * std::sin(3 * u * kTau) / folds : 0;
    return kPi / 2 + u * kTau + unevenness;
  }

  float ease, flare, curve, depth, scallop, rag;
  int folds;
  bool pleated;
};

/// A band of the skirt, from the edge at `above` (or the waist) down to the edge at `low`.
struct Tier {
  std::optional<float> above = {};
  bool isOverlapped = false;
  float low = 0;
  /// How far its lower edge stands off the tier beneath.
  float lift = 0;
};

Surface CutTier(const SkirtCut& cut, const Tier& tier, const Paint& paint) {
  const float high = tier.above.value_or(cut.Top()) + (tier.isOverlapped ? kTierOverlap : 0);
  std::vector<float> rows = Rows(tier.low, high, {}, kSkirtRows);
  // A row just inside a wavy edge would fold over it.
  std::erase_if(rows, [&](float y) {
    return y > tier.low && y < high && (y < tier.low + 0.05f || (tier.above && y > high - 0.06f));
  });
  return Wrapped(cut.Columns(), rows, [&](float u, float height) {
    const bool isEdge = height == tier.low || (tier.above && height == high);
    const float y = isEdge ? cut.Edge(u, height) : height;
    const float down = InverseLerp(high, tier.low, height);
    Vertex vertex = cut.At(u, y, tier.lift * down);
    vertex.uv = cut.Weave(paint, u, y);
    if (tier.isOverlapped) vertex.shade = std::max(vertex.shade, 0.7f * SmoothStep(0.8f, 0, down));
    return vertex;
  });
}

Surface Lining(const SkirtCut& cut) {
  Surface lining = Grid(12, 1, [&](float u, float v) {
    Vertex vertex = cut.OnHips(kLining, u * kTau, 0);
    if (v > 0) vertex = {.position = kUp * kLining, .weights = HipWeights(kLining, 0.5f)};
    vertex.shade = 1;
    vertex.outline = 0;
    return vertex;
  });
  lining.FaceTowards(-kUp);
  return lining;
}

void AddTrim(Shape& shape, const SkirtCut& cut) {
  const float radius = shape["trimSize"].Or(0.006f);
  const auto hem = [&](float u) { return cut.At(u, cut.Edge(u, cut.hem)); };
  shape.Add(Cord(cut.Columns(), radius, hem), shape["trim"]);
  if (!shape["opening"]) return;
  for (const float u : {0.f, 1.f}) {
    const auto front = [&](float t) { return cut.At(u, Lerp(kWaist, cut.hem, t * t)); };
    shape.Add(Cord(9, radius, front), shape["trim"]);
  }
}

}  // namespace

void Skirt(Shape& shape) {
  const SkirtCut cut(shape);
  if (!shape["tiers"]) shape.Add(CutTier(cut, {.low = cut.hem}, shape.paint));
  Tier tier;
  for (const JsonView& entry : shape["tiers"].Elements()) {
    Shape band(entry, shape.body, shape.slot, shape.paint);
    tier.low = band["to"].Or(cut.hem);
    tier.lift = band["lift"].Or(0.f);
    band.RefuseUnreadKeys();
    band.paint.AddTo(shape.mesh, CutTier(cut, tier, band.paint));
    tier = {.above = tier.low, .isOverlapped = tier.lift > 0};
  }
  if (shape["trim"]) AddTrim(shape, cut);
  if (cut.hem < kLining && !shape["opening"]) shape.Add(Lining(cut));
}

}  // namespace modara::bake
