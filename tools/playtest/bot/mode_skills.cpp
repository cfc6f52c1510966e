#include "playtest/bot/mode_skills.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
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

/// Where a touch would take the garment, if anywhere: the player sees which one lies on top.
std::optional<Vec2> GripOn(const PairManager& pair, const PairClothes& copy) {
  const Camera& camera = *pair.MainCamera();
  for (const Vec3 offset : {Vec3(0), Vec3(0.08f, 0, 0), Vec3(-0.08f, 0, 0), Vec3(0, 0, 0.08f)}) {
    const Vec2 point = OnScreen(camera, copy.ClothesObject().Position() + offset);
    const std::optional<RayHit> hit = CastRay(camera.ScreenPointToRay(point), kSeen);
    if (hit && hit->collider->Object().GetInParents<PairClothes>().Get() == &copy) return point;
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

  const Ref<PairClothes> waiting = pair->LeftSlot();
  std::optional<Vec2> grip;
  for (const Ref<PairClothes>& copy : pair->Pairs()) {
    if (!copy->IsFree()) continue;
    if (waiting) {
      const bool matches = copy->pairId() == waiting->pairId();
      if (matches == wrongTried) grip = GripOn(*pair, *copy);
    } else {
      grip = GripOn(*pair, *copy);
    }
    if (grip) break;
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
