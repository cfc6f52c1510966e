/*
 * Plays the dressing room through touches: furniture is bought with coins or for an ad, the room
 * is left halfway, and the camera is dragged. The tests start at a pair level and go in through
 * the HUD's entry button. Offers are read from the form's buttons, purchases from the shop proxy,
 * and what stands in the room from DressRoomManager. The used count of the prefab pools, taken
 * before and after, shows whether borrowed objects were given back.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "flow/level_manager.h"
#include "flow/main_controller.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/shop_proxy.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/app_rows.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "game/support/game_test.h"
#include "modes/dressroom/dress_room_manager.h"
#include "modes/dressroom/dressing_room_ui.h"
#include "modes/dressroom/furniture.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

using playtest::FindTouchable;
using playtest::ReadProgress;
using testing::ElementsAre;

constexpr int kRoom = UIFormType::DressingRoomUI;
constexpr int kPairLevel = 4;
// Consecutive ids in the order of offer. Three unowned objects are offered at a time, so owning
// 1001 moves the offer from 1001-1003 to 1002-1004.
constexpr int kRug = 1001, kRoseWardrobe = 1002, kShoeRack = 1003, kStarLamp = 1004;
constexpr int kRugPrice = 150;

// Keeps the order and any duplicates of the unlock list, so ElementsAre also catches an object
// that was granted twice.
std::vector<int> Owned() {
  std::vector<int> ids;
  for (const auto* row : ProxyManager::ShopProxy()->unlockDrsObjectList) ids.push_back(row->Id);
  return ids;
}

// Needs the room's form to be open, since the buttons are read from it.
std::vector<int> Offered() {
  std::vector<int> ids;
  const Ref<DressingRoomUI> room = UIExtension::GetUIForm<DressingRoomUI>(kRoom);
  for (const Ref<DressingUnlockButton>& button : room->Buttons()) ids.push_back(button->Row()->Id);
  return ids;
}

class DressingRoomTest : public GameTest {
 protected:
  void EnterRoom() {
    Tap(UIFormType::OtherGameUI, "dressingEntry");
    Do("until open 10019 5\n wait 0.5");
    ASSERT_TRUE(DressRoomManager::Instance);
  }

  /// Taps the buy button of that object, which must be on show.
  void Buy(int objectId) {
    // The place in the offer serves as the place on the screen: with 1001, 1002 and 1003 on offer,
    // 1002 gives index 1, the second button from the left.
    const std::vector<int> offered = Offered();
    const auto at = std::ranges::find(offered, objectId);
    ASSERT_NE(at, offered.end()) << objectId << " is not offered";
    Player().Tap(ButtonAt(static_cast<size_t>(at - offered.begin())));
  }

  /// The buttons stand in a row, in the order in which they are offered.
  static Vec2 ButtonAt(size_t index) {
    std::vector<Vec2> centres;
    for (const playtest::Touchable& control : playtest::Touchables()) {
      if (control.Is(kRoom, "OnClickButton")) centres.push_back(control.area.Center());
    }
    // Sorting by x makes the index independent of the order in which the touchables are listed.
    // While the buttons are hidden the list is empty and at() throws.
    std::ranges::sort(centres, {}, [](Vec2 centre) { return centre.x; });
    return centres.at(index);
  }

  // The camera's move marks the show that follows a purchase; the buttons are hidden until it is
  // over, so a further Buy has to wait for this.
  void WaitForTheShow() {
    Until([] { return !DressRoomManager::Instance->IsMovingCamera(); }, 5, "the end of the show");
  }
};

TEST_F(DressingRoomTest, FurnitureBoughtWithCoinsAndWithAnAdIsThereAfterARestart) {
  // The purchases happen in a run of their own, so whatever the second half finds must come from
  // stored data.
  InEarlierRun([this] {
    // The coins are exactly the price of the rug: buying it leaves 0, and the next object can only
    // be had for an ad.
    EnterAtLevel(kPairLevel, kRugPrice);
    EnterRoom();
    EXPECT_THAT(Offered(), ElementsAre(kRug, kRoseWardrobe, kShoeRack));
    // Counted with the room already standing, so only what the purchase itself borrows can change
    // the figure.
    const int used = PrefabPoolManager::Instance->GetUsedCount();
    Buy(kRug);
    EXPECT_EQ(ReadProgress().coins, 0);
    WaitForTheShow();
    EXPECT_EQ(PrefabPoolManager::Instance->GetUsedCount(), used) << "the sparkles have gone back";
    // Short of coins, the next one is offered for an ad.
    EXPECT_THAT(Offered(), ElementsAre(kRoseWardrobe, kShoeRack, kStarLamp));
    EXPECT_FALSE(UIExtension::GetUIForm<DressingRoomUI>(kRoom)->Buttons()[0]->EnoughCoin());
    Buy(kRoseWardrobe);
    // The reward comes some time after the tap, so ownership is awaited here, whereas the coin
    // purchase above is checked at once.
    Until([] { return Owned().size() == 2; }, 10, "the ad's reward");
    WaitForTheShow();
    EXPECT_THAT(Owned(), ElementsAre(kRug, kRoseWardrobe));
  });

  EnterAtLevel(kPairLevel, 0);
  EXPECT_THAT(Owned(), ElementsAre(kRug, kRoseWardrobe));
  EnterRoom();
  EXPECT_EQ(DressRoomManager::Instance->ShownCount(), 2);
  // With 1001 and 1002 owned, the three on offer have moved up to 1003, 1004 and 1005.
  EXPECT_THAT(Offered(), ElementsAre(kShoeRack, kStarLamp, 1005));
}

TEST_F(DressingRoomTest, ATapBuysOneObjectOnceAndLeavingEndsTheShow) {
  // After the rug 850 coins are left, enough for a second one, so a lack of money cannot be what
  // stops the second tap.
  EnterAtLevel(kPairLevel, 1000);
  EnterRoom();
  // Kept from before the first tap, because the button is hidden afterwards and could not be
  // looked up again.
  const Vec2 first = ButtonAt(0);
  Player().Tap(first);
  Player().Tap(first);
  EXPECT_THAT(Owned(), ElementsAre(kRug));
  EXPECT_EQ(ReadProgress().coins, 1000 - kRugPrice);
  EXPECT_TRUE(DressRoomManager::Instance->IsMovingCamera());
  EXPECT_FALSE(FindTouchable(kRoom, "OnClickButton")) << "hidden while the camera looks";

  // Closes the room while the camera is still moving; the second visit must start without that
  // show and with its buttons back.
  Tap(kRoom, "OnClickClose");
  Do("until closed 10019 5\n wait 1");
  EXPECT_EQ(MainController::CurSceneType, SceneType::Pair);
  EnterRoom();
  EXPECT_FALSE(DressRoomManager::Instance->IsMovingCamera());
  EXPECT_THAT(Offered(), ElementsAre(kRoseWardrobe, kShoeRack, kStarLamp));
  EXPECT_TRUE(FindTouchable(kRoom, "OnClickButton"));
}

TEST_F(DressingRoomTest, AnAdThatEndsAfterTheRoomWasLeftStillGrantsTheObject) {
  // Without coins, the tap on the first button asks for an ad instead of paying.
  EnterAtLevel(kPairLevel, 0);
  EnterRoom();
  const Vec2 first = ButtonAt(0);
  Player().Tap(first);
  // The room goes while the ad is still on its way.
  LevelManager::Instance().BackToGameScene();
  Until([] { return Owned().size() == 1; }, 10, "the ad's reward");
  EXPECT_THAT(Owned(), ElementsAre(kRug));
  // Leaves time for a late effect of the reward, which must not pull the player back into the
  // room.
  Do("wait 1");
  EXPECT_EQ(MainController::CurSceneType, SceneType::Pair);
}

TEST_F(DressingRoomTest, TheLevelFillsTheOwnedSlotsAndThePiecesGoBackToTheirPools) {
  // Makes the wardrobe and the shoe rack owned from the start. The value of ItemProxy is itself
  // JSON text inside a JSON string, hence the escaped quotes.
  StoreSettings(
      R"({"ItemProxy": "{\"items\":[{\"itemId\":1002,\"count\":1},{\"itemId\":1003,\"count\":1}]}"})");
  EnterAtLevel(kPairLevel);
  // Taken before the room is entered, so that the difference covers everything the room borrows.
  const int usedBefore = PrefabPoolManager::Instance->GetUsedCount();
  EnterRoom();

  // Below level 4 come four garments, two of them long, and three pairs of shoes, in table order.
  const SceneObject& furniture = *DressRoomManager::Instance->ObjectsRoot();
  // Gives the name of the pooled piece in a slot; a slot that is absent and one that is empty both
  // give an empty string.
  const auto shown = [&](std::string_view slot) -> std::string {
    const Ref<SceneObject> place = furniture.Find(slot);
    const Ref<PoolPrefabBase> piece = place ? place->GetInChildren<PoolPrefabBase>() : nullptr;
    return piece ? piece->Object().Name() : "";
  };
  EXPECT_EQ(shown("RoseWardrobe/normal1"), "PlainClothes");
  EXPECT_EQ(shown("RoseWardrobe/long1"), "SeasideSuit");
  EXPECT_EQ(shown("RoseWardrobe/normal2"), "TropicalClothes");
  EXPECT_EQ(shown("RoseWardrobe/long2"), "ExecutiveSuit");
  // Long garments have slots of their own, so only two of the four use normal slots and the third
  // stays empty.
  EXPECT_EQ(shown("RoseWardrobe/normal3"), "");
  EXPECT_EQ(shown("ShoeRack/normal1"), "PlainShoes");
  EXPECT_EQ(shown("ShoeRack/normal3"), "TropicalShoes");
  EXPECT_EQ(shown("ShoeRack/long1"), "") << "no pair of boots below level 4";
  // Four garments and three pairs of shoes make seven.
  EXPECT_EQ(PrefabPoolManager::Instance->GetUsedCount(), usedBefore + 7);

  Tap(kRoom, "OnClickClose");
  Do("until closed 10019 5\n wait 1");
  EXPECT_EQ(PrefabPoolManager::Instance->GetUsedCount(), usedBefore);
}

TEST_F(DressingRoomTest, TheDraggedCameraGlidesBackInsideItsBounds) {
  EnterAtLevel(kPairLevel);
  EnterRoom();
  const SceneObject& camera = DressRoomManager::Instance->MainCamera()->Object();
  const float home = camera.LocalPosition().x;
  Player().Down({100, 600});
  // Eighteen steps of 50 pixels carry the finger from 100 to 1000.
  for (float x = 150; x <= 1000; x += 50) Player().Move({x, 600});
  // Read while the finger is still down, since the camera may pass its bounds only during the drag
  // and returns after the release.
  const float dragged = camera.LocalPosition().x;
  EXPECT_LT(dragged, home - 2.5f) << "a drag to the right looks to the left, past the bounds";
  Player().Up();
  Do("wait 2");
  // The camera comes to rest on the bound it had passed, not at its starting place.
  EXPECT_NEAR(camera.LocalPosition().x, -2.2f, 0.01f);
}

}  // namespace
}  // namespace modara
