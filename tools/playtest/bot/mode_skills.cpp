#include "playtest/bot/mode_skills.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_visual.h"
#include "engine/scene/scene_object.h"
#include "foundation/ui/ui_form_type.h"
#include "modes/connect/connect_clothes.h"
#include "modes/connect/connect_manager.h"
#include "modes/pair/pair_clothes.h"
#include "modes/pair/pair_manager.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace modara::playtest {
namespace {

/// Between two presses, as EasyInput wants, and a little more.
constexpr double kPauseSeconds = 0.45;
constexpr double kDragSeconds = 0.4;
/// The tray's walls are glass to the eye.
const LayerMask kSeen = LayerMask::All().Without(Layer::Named("Tray"));

Vec2 OnScreen(const Camera& camera, Vec3 world) { return Vec2(camera.WorldToScreen(world)); }

/// How finely the bot looks over a garment's outline for a spot where it lies on top.
constexpr int kGripSteps = 7;

/// Where a touch would take the garment, if anywhere: the player sees which one lies on top, and
/// takes it by any part that shows, nearest its middle first. A garment may show only a sleeve, or
/// have nothing at all at its middle, as a ring does.
std::optional<Vec2> GripOn(const PairManager& pair, const PairClothes& copy) {
  const Camera& camera = *pair.MainCamera();
  const SceneObject& clothes = copy.ClothesObject();
  const Ref<MeshVisual> visual = clothes.Get<MeshVisual>();
  if (!visual || !visual->SharedMesh()) return std::nullopt;
  const Bounds& local = visual->SharedMesh()->LocalBounds();
  Bounds outline;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point((corner & 1) ? local.max.x : local.min.x,
                     (corner & 2) ? local.max.y : local.min.y,
                     (corner & 4) ? local.max.z : local.min.z);
    outline.Add(Vec3(OnScreen(camera, clothes.LocalToWorld(point)), 0));
  }
  std::vector<Vec2> spots;
  for (int i = 0; i < kGripSteps; ++i) {
    for (int j = 0; j < kGripSteps; ++j) {
      const Vec2 along = (Vec2(i, j) + 0.5f) / static_cast<float>(kGripSteps);
      spots.push_back(glm::mix(Vec2(outline.min), Vec2(outline.max), along));
    }
  }
  const Vec2 middle = OnScreen(camera, clothes.Position());
  std::ranges::sort(spots, {}, [middle](Vec2 spot) { return glm::distance(spot, middle); });
  spots.insert(spots.begin(), middle);
  for (const Vec2 spot : spots) {
    const std::optional<RayHit> hit = CastRay(camera.ScreenPointToRay(spot), kSeen);
    if (hit && hit->collider->Object().GetInParents<PairClothes>().Get() == &copy) return spot;
  }
  return std::nullopt;
}

/// A player takes about this long to take in a new board.
constexpr double kGlanceSeconds = 0.5;

}  // namespace

bool BoardSkill::MayMove(const void* board) {
  if (board != seen) {
    seen = board;
    seenAt = Time::Real();
  }
  if (Time::Real() < std::max(seenAt + kGlanceSeconds, nextMove)) return false;
  if (const int level = ReadProgress().level; level != levelSeen) {
    levelSeen = level;
    wrongTried = false;
  }
  return true;
}

void BoardSkill::Moved() { nextMove = Time::Real() + kPauseSeconds; }

bool PairSkill::IsAtStart() const {
  const Ref<PairManager> pair = PairManager::Instance;
  return pair && pair->CorrectCount() == 0 && !pair->LeftSlot() &&
         !IsOpen(UIFormType::SuccessDialog);
}

bool PairSkill::TryMove(Session& session, Taste) {
  const Ref<PairManager> pair = PairManager::Instance;
  if (!pair || !MayMove(pair.Get()) || !pair->IsReady()) return false;
  if (pair->CorrectCount() >= pair->PairCount() || IsOpen(UIFormType::SuccessDialog)) return false;

  // With a garment on the box, its twin goes next, unless the level's one wrong drop is still to
  // come. A twin that lies wholly under others is out of reach; then any other garment goes on the
  // box, and the wrong pair flies back into the heap, which shuffles it.
  const Ref<PairClothes> waiting = pair->LeftSlot();
  std::optional<Vec2> grip;
  for (const bool wantMatch : {wrongTried, !wrongTried}) {
    for (const Ref<PairClothes>& copy : pair->Pairs()) {
      if (!copy->IsFree()) continue;
      if (waiting && (copy->pairId() == waiting->pairId()) != wantMatch) continue;
      grip = GripOn(*pair, *copy);
      if (grip) break;
    }
    if (grip || !waiting) break;
  }
  if (!grip) return false;
  if (waiting) wrongTried = true;
  session.Drag(*grip, OnScreen(*pair->MainCamera(), pair->BoxTop()), kDragSeconds);
  Moved();
  return true;
}

bool ConnectSkill::IsAtStart() const {
  const Ref<ConnectManager> connect = ConnectManager::Instance;
  return connect && connect->CorrectCount() == 0 && !IsOpen(UIFormType::SuccessDialog);
}

bool ConnectSkill::TryMove(Session& session, Taste) {
  const Ref<ConnectManager> connect = ConnectManager::Instance;
  if (!connect || !MayMove(connect.Get()) || IsOpen(UIFormType::SuccessDialog)) return false;
  const std::vector<Ref<ConnectClothes>>& pictures = connect->Pictures();
  if (connect->CorrectCount() * 2 >= static_cast<int>(pictures.size())) return false;

  const Camera& camera = *connect->MainCamera();
  for (const Ref<ConnectClothes>& from : pictures) {
    if (from->isChecked) continue;
    for (const Ref<ConnectClothes>& to : pictures) {
      if (to == from || to->isChecked || from->CheckConnect(*to) == !wrongTried) continue;
      wrongTried = true;
      session.Drag(OnScreen(camera, from->Object().Position()),
                   OnScreen(camera, to->Object().Position()), kDragSeconds);
      Moved();
      return true;
    }
  }
  return false;
}

}  // namespace modara::playtest
