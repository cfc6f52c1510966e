/*
 * Runs the dressing room: it shows owned furniture, fills the furniture's slots with pooled
 * clothes and shoes, and moves the camera. UnlockDressingRoomObject collects the slots that
 * InitClothes later fills, so furniture has to come before clothes. Dragging shifts the camera
 * freely and OnFrame eases it back after the release. During an unlock show movingCamera switches
 * both off, so that only the tween moves the camera.
 */
#include "modes/dressroom/dress_room_manager.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/shop_proxy.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/app_rows.h"
#include "foundation/ui/transform_utility.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/c_utility.h"
#include "modes/dressroom/dressing_room_ui.h"
#include "modes/dressroom/furniture.h"
#include "runner/input/easy_input.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr float kCameraSeconds = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kLookSeconds = 1;
/// Canvas units of a drag for each unit that the camera moves.
constexpr float kDragScale = 100;
/// How fast the camera glides back inside its bounds, as a share a second.
constexpr float kGlideRate = 5;

// Compared with the Type of a clothes row; a row with another value is not displayed.
enum DisplayType { kClothes = 0, kShoes = 1 };

/// Fills the slots of one kind, long ones and ordinary ones, with the pieces that the level allows.
template <class Piece>
class SlotFiller {
 public:
  // Keeps references, so the slot lists and the shown lists must outlive the filler. Counting
  // starts at zero, which means that the slots have to be empty at that point.
  SlotFiller(const std::vector<Ref<SceneObject>>& longSlots,
             const std::vector<Ref<SceneObject>>& normalSlots, std::vector<Ref<Piece>>& longShown,
             std::vector<Ref<Piece>>& normalShown)
      : longSlots(longSlots),
        normalSlots(normalSlots),
        longShown(longShown),
        normalShown(normalShown) {}

  // A long piece needs a long slot; an ordinary one takes a normal slot first and spills into a
  // long one. With one long and two normal slots, three ordinary pieces fill all of them and a
  // long piece offered after them finds no room.
  void Offer(PrefabPoolManager& pools, const DRDressRoomClothes& row) {
    if (usedLong + usedNormal >= longSlots.size() + normalSlots.size()) return;
    const bool toLong = row.Long || usedNormal >= normalSlots.size();
    // A long piece is dropped here even if normal slots are still free.
    if (toLong && usedLong >= longSlots.size()) return;
    // Spawned only after the checks, so no piece leaves its pool without a slot to go to.
    Piece& piece = pools.Spawn<Piece>(row.Id);
    const Ref<SceneObject> slot = toLong ? longSlots[usedLong++] : normalSlots[usedNormal++];
    (toLong ? longShown : normalShown).push_back(piece);
    piece.Object().SetParent(slot, Keep::LocalPose);
    // Sets the piece squarely into the slot, whatever local pose it brought from the pool.
    piece.Object().SetLocalPose({});
  }

 private:
  const std::vector<Ref<SceneObject>>& longSlots;
  const std::vector<Ref<SceneObject>>& normalSlots;
  std::vector<Ref<Piece>>& longShown;
  std::vector<Ref<Piece>>& normalShown;
  size_t usedLong = 0, usedNormal = 0;
};

template <class Piece>
void GiveBack(PrefabPoolManager& pools, std::vector<Ref<Piece>>& pieces) {
  for (const Ref<Piece>& piece : pieces) {
    if (!piece) continue;
    // Taken off the slot first, so that a pooled piece doesn't remain a child of the furniture.
    piece->Object().SetParent(pools.Object(), Keep::LocalPose);
    pools.Despawn(piece);
  }
  pieces.clear();
}

}  // namespace

void DressRoomManager::Describe(Fields& fields) {
  fields.Required("mainCamera", mainCamera);
  fields.Required("DressingObectsRoot", DressingObectsRoot);
  fields.Required("maxVision", maxVision);
  fields.Required("minVision", minVision);
}

void DressRoomManager::OnCreate() {
  Instance = this;
  TransformUtility::ScenceCamera = mainCamera;
  poolManager = PrefabPoolManager::Instance;
  EasyInput::Instance().Register(this);
  // The furniture shows only once it is owned.
  for (const DRDressingRoomObjects* row : ProxyManager::ShopProxy()->dressingTable.All()) {
    if (const Ref<SceneObject> piece = DressingObectsRoot->Find(row->Item)) piece->SetActive(false);
  }
  // InitObjects must run before InitClothes: it gathers the slots, and without them no piece would
  // be placed.
  InitObjects();
  InitClothes();
}

void DressRoomManager::OnDestroy() {
  Clear();
  if (Instance == this) Instance = nullptr;
}

void DressRoomManager::Clear() {
  if (EasyInput::HasInstance()) EasyInput::Instance().UnRegister(this);
  ClearClothes();
}

void DressRoomManager::InitObjects() {
  for (const DRDressingRoomObjects* row : ProxyManager::ShopProxy()->unlockDrsObjectList)
    UnlockDressingRoomObject(*row, false);
}

// Each call appends the slots of the piece again, so call it once for a piece. New slots stay
// empty until InitClothes runs. A piece that isn't found under the root is passed over.
void DressRoomManager::UnlockDressingRoomObject(const DRDressingRoomObjects& row, bool anim) {
  const Ref<SceneObject> piece = DressingObectsRoot->Find(row.Item);
  if (!piece) return;
  piece->SetActive(true);
  if (const Ref<Wardrobe> wardrobe = piece->Get<Wardrobe>()) {
    std::ranges::copy(wardrobe->longClothesPositions, std::back_inserter(longClothesPositions));
    std::ranges::copy(wardrobe->normalClothesPositions, std::back_inserter(normalClothesPositions));
  }
  if (const Ref<ShoeBox> shoeBox = piece->Get<ShoeBox>()) {
    std::ranges::copy(shoeBox->longShoesPositions, std::back_inserter(longShoesPositions));
    std::ranges::copy(shoeBox->normalShoesPositions, std::back_inserter(normalShoesPositions));
  }
  const Ref<DressingObject> show = piece->Get<DressingObject>();
  // Without a DressingObject there is no camera pose to fly to, so the piece simply appears.
  if (!anim || !show) return;

  // The piece is active already; at scale 0 it stays unseen until the camera has arrived.
  piece->SetLocalScale(Vec3(0));
  movingCamera = true;
  ShowButtons(false);
  SceneObject& camera = mainCamera->Object();
  const Vec3 homePosition = camera.LocalPosition(), homeAngles = camera.LocalEuler();
  unlockShow.Complete();
  // The show takes 0.5 seconds to fly in, 0.5 to grow, 1 to look and 0.5 to fly back, 2.5 in all.
  // The effect starts as the camera arrives, together with the growing.
  unlockShow = Sequence(*this)
                   .Then(TweenLocalMove(camera, show->cameraPosition, kCameraSeconds))
                   .With(TweenLocalRotate(camera, show->cameraEular, kCameraSeconds))
                   .Call([this, piece] { ShowUnlockEffect(piece->Position()); })
                   .Then(TweenScale(*piece, 1, kGrowSeconds).Ease(Ease::OutBack))
                   .Wait(kLookSeconds)
                   .Then(TweenLocalMove(camera, homePosition, kCameraSeconds))
                   .With(TweenLocalRotate(camera, homeAngles, kCameraSeconds))
                   .OnComplete([this] {
                     movingCamera = false;
                     ShowButtons(true);
                   });
}

void DressRoomManager::ShowUnlockEffect(Vec3 at) const {
  // The effect is pooled and goes back by itself; a copy of its template ends by itself too.
  Ref<SceneObject> effect;
  // The pool is tried first, then the template; if neither gives an object, the unlock goes on
  // without an effect.
  if (const Ref<PoolPrefabBase> pooled =
          poolManager ? poolManager->Spawn(unlockEffectId) : nullptr) {
    effect = pooled->Object();
  } else if (const Ref<SceneObject> original =
                 UIExtension::LoadAssetSync<SceneObject>(unlockEffectId)) {
    effect = CUtility::Mono::Instantiate(original, Object());
  }
  if (effect) effect->SetPosition(at);
}

void DressRoomManager::ShowButtons(bool show) const {
  // The form opens separately, so the room may have no UI yet.
  if (dressingRoomUI) dressingRoomUI->ShowButtons(show);
}

// Can be run again to refresh the display: everything goes back to the pools first, then the slots
// are filled from the start. Rows are offered in list order, so when slots run short the earlier
// rows win.
void DressRoomManager::InitClothes() {
  ClearClothes();
  if (!poolManager) return;
  SlotFiller<DressClothes> clothes(longClothesPositions, normalClothesPositions, longFlatClothes,
                                   normalFlatClothes);
  SlotFiller<DressShoes> shoes(longShoesPositions, normalShoesPositions, longDressShoes,
                               normalDressShoes);
  const int level = ProxyManager::UserProxy()->Level();
  for (const DRDressRoomClothes* row : ProxyManager::ShopProxy()->dressClothesList) {
    // The comparison is strict: at level 5 the rows up to UnlockLevel 4 are shown, and one with 5
    // waits for level 6.
    if (row->UnlockLevel >= level) continue;
    if (row->Type == kClothes) clothes.Offer(*poolManager, *row);
    if (row->Type == kShoes) shoes.Offer(*poolManager, *row);
  }
}

void DressRoomManager::ClearClothes() {
  // Pieces come only from the pool manager, so without one there is nothing to give back.
  if (!poolManager) return;
  GiveBack(*poolManager, longFlatClothes);
  GiveBack(*poolManager, normalFlatClothes);
  GiveBack(*poolManager, longDressShoes);
  GiveBack(*poolManager, normalDressShoes);
}

int DressRoomManager::ShownCount() const {
  int count = 0;
  for (const DRDressingRoomObjects* row : ProxyManager::ShopProxy()->dressingTable.All()) {
    const Ref<SceneObject> piece = DressingObectsRoot->Find(row->Item);
    // The condition adds 1 or 0. It looks at the piece's own active flag, not at that of its
    // parents.
    count += piece && piece->IsActiveSelf();
  }
  return count;
}

void DressRoomManager::OnMouseMove(Vec2 delta) {
  if (movingCamera) return;
  SceneObject& camera = mainCamera->Object();
  // Turned by the camera's rotation, so the drag follows the camera's own right and up axes. A
  // delta of 50 moves it by 0.5. The bounds are not applied here; OnFrame sees to them after the
  // release.
  const Vec3 step = camera.LocalRotation() * Vec3(delta.x / kDragScale, delta.y / kDragScale, 0);
  camera.SetLocalPosition(camera.LocalPosition() + step);
}

void DressRoomManager::OnFrame() {
  if (dragging || movingCamera) return;
  SceneObject& camera = mainCamera->Object();
  // A share of the remaining distance, so the glide slows down as it nears the bound: at 60 frames
  // a second t is about 0.083, and an excess of 1 shrinks to about 0.917 in one frame.
  const float t = kGlideRate * Time::Delta();
  const auto glide = [&](Vec3 towards) {
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), towards, t));
  };
  // Each test reads the position anew, so a camera beyond a corner is pulled back on both axes in
  // the same frame without undoing the step before. The z value is left alone.
  if (Vec3 p = camera.LocalPosition(); p.x > maxVision.x) glide({maxVision.x, p.y, p.z});
  if (Vec3 p = camera.LocalPosition(); p.y > maxVision.y) glide({p.x, maxVision.y, p.z});
  if (Vec3 p = camera.LocalPosition(); p.x < minVision.x) glide({minVision.x, p.y, p.z});
  if (Vec3 p = camera.LocalPosition(); p.y < minVision.y) glide({p.x, minVision.y, p.z});
}

}  // namespace modara
