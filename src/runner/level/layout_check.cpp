/*
 * Checks a level layout without spawning it and throws a ContentError at the first broken rule.
 * Run places the records by matrix, sorts the templates' colliders into floors, turns and
 * finishes, and walks the column's path over them. The heading checks measure against that path,
 * so the walk must come before them. The gate and suit checks compare the placed pieces with one
 * another. The checker holds references to its arguments and lives only for the length of the
 * CheckLayout call.
 */
#include "runner/level/layout_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <typeinfo>
#include <vector>

#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "runner/level/level_confg.h"
#include "runner/level/player_camera_setting.h"
#include "runner/pieces/diamond.h"
#include "runner/pieces/flat_clothes.h"
#include "runner/pieces/gate.h"
#include "runner/pieces/hazards.h"
#include "runner/pieces/level_pieces.h"
#include "runner/pieces/piece_parts.h"
#include "runner/pieces/road.h"

namespace modara {
namespace {

// Records that ask for random trash are checked as this template.
constexpr int kSampleTrash = 26001;
/// How far the leader reaches to each side of the column's line.
constexpr float kSteeringRange = 1.3f;
// The length of one pace, and so the distance between two floor samples along the path.
constexpr float kStep = 0.1f;
/// The last girl of the longest column starts this far behind the mover.
constexpr float kBehindStart = 4;
// The walk goes on this far beyond the finish, so there must be floor there too.
constexpr float kPastFinish = 1;
// Ends the walk with an error when the turns lead in a circle or the finish is never met.
constexpr float kLongestPath = 2000;
constexpr float kSuitRoom = 2;
/// The two gates of a pair stand 1.5 apart.
constexpr float kPairReach = 2.5f;

/// A box collider of a piece, as it stands in the level.
struct Box {
  // Holds the whole inverse pose, scale included, so center and half stay in the collider's own
  // units. With a half of 1 and a scale of 3, a point 2.7 away becomes 0.9 and is inside. Points
  // on a face count as inside.
  Mat4 toLocal;
  Vec3 center;
  Vec3 half;

  bool Contains(Vec3 point) const {
    const Vec3 local = Vec3(toLocal * Vec4(point, 1)) - center;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y &&
           std::abs(local.z) <= half.z;
  }
};

struct Turn {
  Box trigger;
  std::vector<Vec3> points;
  bool left;
};

/// One record of any list, with what it was made from.
struct Placed {
  std::string key;
  // Points into the layout's own vectors, which must not change while the checker lives.
  const PoolTransform* record;
  // Null when the id resolves to 0, as it does for random diamonds and random clothes, whose
  // template is not known here.
  Ref<SceneObject> source;
  Mat4 pose;
  Vec3 position;
};

/// A point of the column's path, and the way it heads there.
struct PathPoint {
  Vec3 position;
  int yaw;
};

Mat4 PoseOf(const PoolTransform& record) {
  // Applied from right to left: scale, then rotation, then translation.
  return glm::translate(Mat4(1), record.WorldPos) * glm::mat4_cast(record.Rotation()) *
         glm::scale(Mat4(1), record.WorldScale);
}

/// The object's placement below its template's root.
Mat4 InTemplate(const SceneObject& object, const SceneObject& root) {
  // The root's own placement cancels out, so a template may stand anywhere. BoxOf then puts the
  // record's pose in its place.
  return glm::inverse(root.WorldMatrix()) * object.WorldMatrix();
}

Box BoxOf(const BoxCollider& collider, const SceneObject& root, const Mat4& pose) {
  const Mat4 world = pose * InTemplate(collider.Object(), root);
  return {glm::inverse(world), collider.Center(), collider.Size() / 2.f};
}

// Rounds to whole degrees and wraps into 0 to 359, so headings can be compared exactly: -90
// becomes 270, and 359.6 becomes 0.
int Yaw(float degrees) { return ((static_cast<int>(std::lround(degrees)) % 360) + 360) % 360; }

int YawOf(const PoolTransform& record) { return Yaw(record.WorldRotation.y); }

bool Turned(const PoolTransform& record) {
  return std::abs(record.WorldRotation.x) > 0.01f || std::abs(record.WorldRotation.z) > 0.01f;
}

class LayoutChecker {
 public:
  LayoutChecker(const LevelConfg& checked, std::string_view name, const LayoutUse& usedAs,
                const TemplateLookup& index, const SuitRowLookup& suitRows)
      : layout(checked), file(name), use(usedAs), templates(index), suits(suitRows) {}

  void Run() {
    if (!use.first && !layout.NewLevel)
      Fail("NewLevel", "must be set, so that the level can be lost");
    Place();
    CheckKinds();
    WalkPath();
    CheckHeadings();
    CheckGates();
    CheckSuits();
  }

 private:
  // It does not return, so code after a failed check may rely on the condition having held.
  [[noreturn]] void Fail(std::string_view key, std::string_view why) const {
    throw ContentError("{}: {}: {}", file, key, why);
  }

  Ref<SceneObject> TemplateOf(const std::string& key, int assetId) const {
    const Ref<SceneObject> found = templates(assetId);
    if (!found) Fail(key + ".AssetId", fmt::format("{} names no template", assetId));
    return found;
  }

  // The stand function turns a record into the template id to check, where 0 means no template.
  // There is one entry for each record, in the same order, and CheckGates relies on that when it
  // uses one index for both lists.
  template <class Record>
  void PlaceAll(const std::vector<Record>& records, std::string_view list,
                std::vector<Placed>& into, int (*stand)(const PoolTransform&, const LayoutUse&)) {
    for (size_t i = 0; i < records.size(); ++i) {
      const std::string key = fmt::format("{}[{}]", list, i);
      const int id = stand(records[i], use);
      const Ref<SceneObject> source = id ? TemplateOf(key, id) : nullptr;
      into.push_back({key, &records[i], source, PoseOf(records[i]), records[i].WorldPos});
    }
  }

  void Place() {
    PlaceAll(layout.allPoolConfig, "allPoolConfig", pool,
             [](const PoolTransform& r, const LayoutUse& u) {
               if (r.AssetId == LayoutPlaceholder::TEMPLATE_ROAD_ASSETSID) return u.roadAssetId;
               if (r.AssetId == LayoutPlaceholder::RANDOM_TRASH_ASSETSID) return kSampleTrash;
               return r.AssetId;
             });
    PlaceAll(layout.allDiamondConfig, "allDiamondConfig", diamonds,
             [](const PoolTransform& r, const LayoutUse&) {
               return r.AssetId == LayoutPlaceholder::RANDOM_DIAMOND_ASSETSID ? 0 : r.AssetId;
             });
    PlaceAll(layout.allFlatConfig, "allFlatConfig", flats,
             [](const PoolTransform& r, const LayoutUse&) {
               return r.AssetId == LayoutPlaceholder::RANDOM_CLOTHES_ASSETSID ? 0 : r.AssetId;
             });
    PlaceAll(layout.allGateConfig, "allGateConfig", gates,
             [](const PoolTransform& r, const LayoutUse&) { return r.AssetId; });
  }

  template <class Piece>
  void Expect(const std::vector<Placed>& placed, std::string_view kind) const {
    for (const Placed& piece : placed) {
      // Entries without a template are passed over, since their kind cannot be checked yet.
      if (piece.source && !piece.source->Get<Piece>())
        Fail(piece.key + ".AssetId", fmt::format("{} is not a {}", piece.record->AssetId, kind));
    }
  }

  void CheckKinds() {
    for (const Placed& piece : pool) {
      if (!piece.source->Get<TUnit>())
        Fail(piece.key + ".AssetId", fmt::format("{} is not a level piece", piece.record->AssetId));
      if (const Ref<Road> road = piece.source->Get<Road>();
          road && road->switchDirType != SwitchDirType::None)
        Fail(piece.key + ".AssetId",
             "is a road corner, which turns the leader but not the column: use a path turn");
      if (Turned(*piece.record)) Fail(piece.key + ".WorldRotation", "turns a piece off the level");
      // Each collider takes one role: a turning trigger becomes a turn, a trigger on the last
      // stage a finish, and any other solid box a floor. The remaining triggers are ignored.
      // Inactive children count as well.
      for (const Ref<BoxCollider>& box :
           piece.source->GetAllInChildren<BoxCollider>(Inactive::Include)) {
        const Box placed = BoxOf(*box, *piece.source, piece.pose);
        if (box->Object().Get<TurningTrigger>()) {
          const Ref<TurningTrigger> trigger = box->Object().Get<TurningTrigger>();
          Turn turn{placed, {}, trigger->left};
          for (const Ref<SceneObject>& point : trigger->points) {
            // Transforms the point's origin into the level, then drops the height, because the
            // path is walked at y = 0.
            Vec3 at = piece.pose * InTemplate(*point, *piece.source) * Vec4(0, 0, 0, 1);
            turn.points.push_back({at.x, 0, at.z});
          }
          turns.push_back(turn);
        } else if (box->Object().Get<LastStage>() && box->IsTrigger()) {
          finishes.push_back({placed, piece.key});
        } else if (!box->IsTrigger()) {
          floors.push_back(placed);
        }
      }
    }
    Expect<Diamond>(diamonds, "diamond");
    Expect<FlatClothes>(flats, "clothes pick-up");
    Expect<Gate>(gates, "gate");
  }

  bool HasFloor(Vec3 at) const {
    // Looks just under the surface, so a floor whose top lies at y = 0 is found despite rounding.
    const Vec3 below{at.x, -0.05f, at.z};
    return std::ranges::any_of(floors, [&](const Box& box) { return box.Contains(below); });
  }

  void CheckFloor(Vec3 at, Vec3 right) const {
    // Samples both limits and the middle. On a stretch that heads +z along x = 0 these are x =
    // -1.3, 0 and 1.3.
    for (const float side : {-kSteeringRange, 0.f, kSteeringRange}) {
      const Vec3 point = at + right * side;
      if (!HasFloor(point))
        Fail("allPoolConfig", fmt::format("no floor under the steering range at ({:.1f}, {:.1f})",
                                          point.x, point.z));
    }
  }

  void Walk(Vec3& at, Vec3 to, int yaw) {
    const Vec3 way = to - at;
    const float length = glm::length(way);
    // Two equal points would divide by zero below, and there is nothing to walk.
    if (length <= 0) return;
    // A quarter turn of the way, scaled to length 1: heading +z gives +x, and heading +x gives -z.
    const Vec3 right = Vec3{way.z, 0, -way.x} / length;
    // The end point is left out because the next stretch begins with it.
    for (float done = 0; done < length; done += kStep) {
      const Vec3 point = at + way * (done / length);
      CheckFloor(point, right);
      path.push_back({point, yaw});
    }
    at = to;
  }

  void WalkPath() {
    // Starts at the last girl's place, so the floor is also checked behind the mover.
    Vec3 at{0, 0, -kBehindStart};
    int yaw = 0;
    // Several paces fall inside one trigger, so each turn is remembered and taken once. Without
    // this the path would turn again at the next pace.
    std::set<size_t> taken;
    std::optional<float> finished;
    for (float walked = 0; walked < kLongestPath; walked += kStep) {
      const Vec3 forward = FromEuler({0, static_cast<float>(yaw), 0}) * kForward;
      Walk(at, at + forward * kStep, yaw);
      if (finished) {
        // After the finish is met, the walk only goes straight on and no longer looks for turns.
        if (walked - *finished > kPastFinish) return;
        continue;
      }
      const Vec3 probe{at.x, 0.5f, at.z};
      for (const auto& [box, key] : finishes) {
        if (box.Contains(probe)) {
          // The inverse of toLocal is the collider's world matrix, and its fourth column is the
          // origin. If the trigger is entered at 50 with that origin 2 ahead, finished is 52 and
          // the walk ends once walked exceeds 53.
          finished = walked + std::abs(glm::dot(Vec3(glm::inverse(box.toLocal)[3]) - at, forward));
          finishKey = key;
        }
      }
      for (size_t i = 0; i < turns.size(); ++i) {
        if (taken.contains(i) || !turns[i].trigger.Contains(probe)) continue;
        taken.insert(i);
        // The curve is walked through its points under the old heading, and the new one holds from
        // the last point on. A left turn from 0 gives 270, and a right turn from there gives 0
        // again. These stretches do not add to walked.
        for (const Vec3& point : turns[i].points) Walk(at, point, yaw);
        yaw = Yaw(static_cast<float>(yaw + (turns[i].left ? -90 : 90)));
      }
    }
    Fail("allPoolConfig", "the road leads to no finish");
  }

  const PathPoint& NearestOnPath(Vec3 point) const {
    const auto distance = [&](const PathPoint& p) {
      return glm::length(Vec2{p.position.x - point.x, p.position.z - point.z});
    };
    // Needs a filled path, since the result is used without a check. Height is ignored, and of
    // equally near points the earliest is taken.
    return *std::ranges::min_element(path, {}, distance);
  }

  void HeadsForward(const Placed& piece, std::string_view what) const {
    // Both must hold: the road heads +z there, and the piece itself is not turned.
    if (NearestOnPath(piece.position).yaw != 0 || YawOf(*piece.record) != 0)
      Fail(piece.key + ".WorldPos", fmt::format("{} must lie on a stretch that heads +z", what));
  }

  bool IsSuit(const Placed& flat) const {
    // A random pick-up may turn out to be a suit, so it has to meet the stricter rules.
    if (!flat.source) return true;
    const Ref<FlatClothes> clothes = flat.source->Get<FlatClothes>();
    return clothes->clothesType == ClothesType::Suit;
  }

  void CheckHeadings() const {
    for (const Placed& piece : pool) {
      if (piece.source->Get<LastStage>()) HeadsForward(piece, "the finish");
      if (piece.source->Get<Glass>()) HeadsForward(piece, "glass");
      if (piece.source->Get<ClampSlipRoad>()) HeadsForward(piece, "a narrowed road");
    }
    for (const Placed& flat : flats) {
      if (IsSuit(flat) && !HeldByGate(flat)) HeadsForward(flat, "a suit");
      // The cast holds because flats is filled from allFlatConfig alone.
      if (!static_cast<const FlatClothesData*>(flat.record)->moveable) continue;
      const PathPoint& near = NearestOnPath(flat.position);
      // A road may run either way along x = 0, so headings of 0 and 180 both pass.
      if (std::abs(near.position.x) > 0.01f || near.yaw % 180 != 0)
        Fail(flat.key + ".moveable", "a sliding pick-up needs a road that runs along x = 0");
    }
  }

  bool HeldByGate(const Placed& flat) const {
    const int index = flat.record->Index;
    return std::ranges::any_of(layout.allGateConfig, [&](const GateData& gate) {
      return std::ranges::find(gate.indexsOfClothes, index) != gate.indexsOfClothes.end();
    });
  }

  void CheckGates() const {
    for (size_t i = 0; i < gates.size(); ++i) {
      // Finds the nearest other gate, as GameManager::FindNearGate does during the run, and the
      // first one wins a tie.
      const auto partner = [&](size_t of) {
        std::optional<size_t> nearest;
        for (size_t j = 0; j < gates.size(); ++j) {
          if (j == of) continue;
          const float d = glm::length(gates[j].position - gates[of].position);
          if (!nearest || d < glm::length(gates[*nearest].position - gates[of].position))
            nearest = j;
        }
        return nearest;
      };
      const std::optional<size_t> other = partner(i);
      // The choice must be mutual and within reach. With gates at x = 0, 1.5 and 2.5, the first
      // picks the second, but the second picks the third, so the first fails.
      if (!other || partner(*other) != i ||
          glm::length(gates[*other].position - gates[i].position) > kPairReach)
        Fail(gates[i].key, "has no partner beside it");
      for (const int index : layout.allGateConfig[i].indexsOfClothes) {
        // The run looks clothes up by index and stops at the first match, so an earlier piece of
        // another kind with that index would hide them.
        if (FirstWithIndex(index) != "allFlatConfig")
          Fail(gates[i].key + ".indexsOfClothes",
               fmt::format("index {} names no clothes pick-up", index));
      }
    }
  }

  /// The list of the first piece that the level makes with that index.
  std::string FirstWithIndex(int index) const {
    for (const auto* list : {&pool, &diamonds, &flats}) {
      for (const Placed& piece : *list) {
        // Cuts the key before the bracket, so allFlatConfig[3] gives allFlatConfig. The order of
        // the lists decides which piece counts as first.
        if (piece.record->Index == index) return piece.key.substr(0, piece.key.find('['));
      }
    }
    return "";
  }

  void CheckSuits() const {
    for (const Placed& flat : flats) {
      // A random pick-up is held to this rule too, as it needs only the record's index.
      if (use.partner && !HeldByGate(flat)) Fail(flat.key, "a partner level takes gates only");
      if (flat.source) {
        const ClothesType slot = flat.source->Get<FlatClothes>()->clothesType;
        if (!suits(slot, flat.record->AssetId))
          Fail(flat.key + ".AssetId", fmt::format("{} has no Suit row", flat.record->AssetId));
      }
      // Clothes held by a gate need no room of their own, so only suits that lie free on the road
      // are measured.
      if (!IsSuit(flat) || HeldByGate(flat)) continue;
      for (const auto* list : {&pool, &diamonds, &flats, &gates}) {
        for (const Placed& other : *list) {
          if (&other == &flat || IsGround(other)) continue;
          const float d = glm::length(other.position - flat.position);
          // Measured from origin to origin, whatever the size of the pieces; exactly 2 is enough.
          if (d < kSuitRoom)
            Fail(flat.key + ".WorldPos",
                 fmt::format("a suit lies {:.2f} from {}; it needs {}", d, other.key, kSuitRoom));
        }
      }
    }
  }

  /// Road, scenery and the like: what a girl walks on or past.
  static bool IsGround(const Placed& piece) {
    // Without a template the piece is a random pick-up, which needs room like any other.
    if (!piece.source) return false;
    const SceneObject& source = *piece.source;
    // typeid compares the exact type, so pieces derived from TUnit are not taken for scenery.
    const TUnit* unit = source.Get<TUnit>().Get();
    // Scenery is a plain piece.
    return source.Get<Road>() || source.Get<LastStage>() || source.Get<Stairs>() ||
           source.Get<RotatingTable>() || (unit && typeid(*unit) == typeid(TUnit));
  }

  const LevelConfg& layout;
  std::string_view file;
  const LayoutUse& use;
  const TemplateLookup& templates;
  const SuitRowLookup& suits;

  std::vector<Placed> pool, diamonds, flats, gates;
  std::vector<Box> floors;
  std::vector<Turn> turns;
  std::vector<std::pair<Box, std::string>> finishes;
  std::vector<PathPoint> path;
  std::string finishKey;
};

}  // namespace

void CheckLayout(const LevelConfg& layout, std::string_view file, const LayoutUse& use,
                 const TemplateLookup& templates, const SuitRowLookup& suits) {
  LayoutChecker(layout, file, use, templates, suits).Run();
}

}  // namespace modara
