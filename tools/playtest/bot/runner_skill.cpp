#include "playtest/bot/runner_skill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/ui/ui_form_type.h"
#include "modes/story/dialog_manager.h"
#include "modes/story/special_plot_manager.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "runner/actors/player.h"
#include "runner/input/easy_input.h"
#include "runner/level/game_manager.h"
#include "runner/level/move_helper.h"
#include "runner/pieces/diamond.h"
#include "runner/pieces/flat_clothes.h"
#include "runner/pieces/gate.h"
#include "runner/pieces/hazards.h"
#include "runner/pieces/level_pieces.h"

namespace modara::playtest {
namespace {

/// How far ahead a player looks, in world units; a second and a half at the usual speed.
constexpr float kLookAhead = 8;
/// Where the finger goes down: the lower middle of the screen, clear of every control.
constexpr Vec2 kPress{0.5f, 0.22f};
/// The finger is lifted and put down again before it leaves this middle part of the screen.
constexpr float kFingerRoom = 0.4f;
/// Pixels of finger movement for each unit of shift in one frame.
constexpr float kPixelsPerUnit = 78;
/// The most the leader is asked to move in one frame.
constexpr float kFastest = 0.12f;
/// Moves of a finger that should have started the level, after which it presses again.
constexpr int kStartMoves = 6;
/// The steering range that the bot keeps to.
constexpr float kEdge = 1.15f;

/// A wish about where the leader should be when she reaches something.
struct Wish {
  float lateral;
  /// Along the road: from where to where the wish holds, relative to the mover.
  float from;
  float to;
  float radius;
  /// Positive draws her there, negative keeps her away.
  float weight;
  /// Only the lateral range `lateral` +- `radius` is allowed, such as a narrow lane.
  bool only = false;
};

float Worth(ClothesCleanType quality, Taste taste) {
  const float good = quality == ClothesCleanType::Good     ? 10.f
                     : quality == ClothesCleanType::Normal ? 6.f
                                                           : -10.f;
  return taste == Taste::Best ? good : -good;
}

/// Where a sliding pick-up will be when the leader reaches it.
float SlidTo(const FlatClothes& clothes, float seconds) {
  float x = clothes.Object().Position().x;
  float speed = clothes.speed.x;
  for (float left = seconds; left > 0; left -= 0.05f) {
    x += speed * std::min(left, 0.05f);
    if ((speed > 0 && x >= FlatClothes::RoadRange.y) ||
        (speed < 0 && x <= FlatClothes::RoadRange.x))
      speed = -speed;
  }
  return x;
}

std::vector<Wish> Wishes(const GameManager& manager, Taste taste) {
  const SceneObject& mover = manager.Helper().Object();
  const Quat back = glm::inverse(mover.Rotation());
  std::vector<Wish> wishes;
  for (const Ref<TUnit>& unit : manager.AllElements()) {
    if (!unit || !unit->Object().IsActive()) continue;
    const Vec3 local = back * (unit->Object().Position() - mover.Position());
    if (local.z < -5 || local.z > kLookAhead + 5) continue;
    const float z = local.z;
    if (const Ref<Gate> gate = unit.As<Gate>()) {
      if (gate->ColliderOn())
        wishes.push_back({local.x, z, z, 0.4f, Worth(gate->clothesCleanType, taste)});
    } else if (const Ref<FlatClothes> clothes = unit.As<FlatClothes>()) {
      if (!clothes->EnableCollider()) continue;
      const float lateral = clothes->Moveable ? SlidTo(*clothes, z / manager.SpeedRate) : local.x;
      const float worth = Worth(clothes->clothesCleanType, taste);
      // She reaches what is within her own half width and the pick-up's.
      wishes.push_back({lateral, z, z, worth > 0 ? 0.35f : 0.75f, worth});
    } else if (unit.As<Diamond>()) {
      wishes.push_back({local.x, z, z, 0.3f, taste == Taste::Best ? 1.f : 0.2f});
    } else if (unit.As<Trash>() || unit.As<Banana>()) {
      wishes.push_back({local.x, z, z, 0.65f, -30});
    } else if (unit.As<Wall>()) {
      wishes.push_back({local.x, z - 2.2f, z + 2.2f, 0.8f, -60});
    } else if (unit.As<Glass>()) {
      wishes.push_back({local.x, z - 4.5f, z + 4.5f, 0.35f, -60});
    } else if (const Ref<ClampSlipRoad> lane = unit.As<ClampSlipRoad>()) {
      const float half = unit->AssetId == 26040 ? 2.5f : 4.5f;
      wishes.push_back({local.x, z - half - 2.5f, z + half, lane->Width / 2 - 0.15f, -60, true});
    }
  }
  return wishes;
}

/// The best place across the road, looking ahead from the leader at `current`.
float ChooseLateral(const std::vector<Wish>& wishes, float current) {
  float best = current;
  float bestScore = -1e9f;
  for (float x = -kEdge; x <= kEdge + 1e-3f; x += 0.05f) {
    float score = -0.5f * std::abs(x - current);
    for (const Wish& wish : wishes) {
      const bool ahead = wish.to >= 0 && wish.from <= kLookAhead;
      if (!ahead) continue;
      const bool near = std::abs(x - wish.lateral) < wish.radius;
      // What is close matters more than what is far.
      const float urgency = 1 + (kLookAhead - std::clamp(wish.from, 0.f, kLookAhead)) / kLookAhead;
      if (wish.only) {
        if (!near) score += wish.weight * urgency;
      } else if (near) {
        score += wish.weight * urgency;
      }
    }
    if (score > bestScore) {
      bestScore = score;
      best = x;
    }
  }
  return best;
}

}  // namespace

bool RunnerSkill::IsAtStart() const {
  const Ref<GameManager> manager = GameManager::Instance;
  return manager && manager->FirstPlayer() && !manager->IsGameStarted() && !manager->IsGameEnd() &&
         !manager->IsGamePrepare() && IsOpen(UIFormType::UIMainForm) && OpenForms().size() <= 2 &&
         // Between two of a story's forms, none may be open.
         !DialogManager::IsOpen && !SpecialPlotManager::IsOpen;
}

bool RunnerSkill::TryMove(Session& session, Taste taste) {
  const Ref<GameManager> manager = GameManager::Instance;
  if (!manager || manager->IsGameEnd() || !manager->FirstPlayer()) return false;
  if (OpenForms().size() > 2) return false;
  const Vec2 screen(session.GetEngine().ScreenSize());
  if (!manager->IsGameStarted()) {
    // The first level starts when its dialogue ends; the others with a drag.
    if (!manager->IsRegister()) return false;
    if (!session.Finger()) {
      session.Down(kPress * screen);
      startMoves = 0;
    } else if (++startMoves > kStartMoves) {
      // A press too soon after the last one is not taken; press again.
      session.Up();
    } else {
      session.Move(*session.Finger() + Vec2{2, 0});
    }
    return true;
  }
  Steer(session, taste);
  return true;
}

void RunnerSkill::Steer(Session& session, Taste taste) {
  const Ref<GameManager> manager = GameManager::Instance;
  const Ref<Player> leader = manager->FirstPlayer();
  const Vec2 screen(session.GetEngine().ScreenSize());
  if (!session.Finger()) {
    session.Down(kPress * screen);
    lastPush = 0;
    movesUnheard = 0;
    return;
  }
  // A press too soon after a tap is not taken, and then no move is heard.
  if (!EasyInput::Instance().IsDragging() && ++movesUnheard > kStartMoves) {
    session.Up();
    return;
  }
  // A finger that moves while she can't steer only wanders off.
  if (!leader->CanMoveX() || !manager->CanMove()) {
    session.Step();
    return;
  }
  const float current = leader->Object().LocalPosition().x;
  const float target = ChooseLateral(Wishes(*manager, taste), current);
  const float shift = std::clamp(target - current, -kFastest, kFastest);
  int pixels = static_cast<int>(std::lround(shift * kPixelsPerUnit));
  // A finger held still keeps asking for the last shift, so it stops by a nudge the other way.
  if (pixels == 0) pixels = lastPush > 0 ? -1 : lastPush < 0 ? 1 : 0;
  lastPush = pixels;
  const Vec2 to = *session.Finger() + Vec2{static_cast<float>(pixels), 0};
  if (std::abs(to.x / screen.x - 0.5f) > kFingerRoom) {
    session.Up();
    return;
  }
  if (pixels == 0) {
    session.Step();
  } else {
    session.Move(to);
  }
}

}  // namespace modara::playtest
