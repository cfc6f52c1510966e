/*
 * Draws one map node by comparing its level number with the stored level. Refresh first hides the
 * four pictures and resets their scales. A lower number then shows just the passed picture, while
 * the rest show either their number or the picture of a dress scene. The node equal to the stored
 * level goes on to shrink that picture away, pop up the current marker and pulse.
 */
#include "screens/map/map_item_ui.h"

#include <charconv>

#include "engine/scene/fields.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/sprite_atlas_manager.h"

namespace modara {
namespace {

constexpr float kPopDelay = 0.5f;
constexpr float kPopSeconds = 1;
constexpr float kPopOvershoot = 2;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 1;

// The whole text has to be a number that fits an int: "12" counts, while "12a" and an empty text
// do not.
bool IsNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

void MapItemUI::Describe(Fields& fields) {
  fields.Required("levelBg", levelBg);
  fields.Required("passedImage", passedImage);
  fields.Required("currentImage", currentImage);
  fields.Required("specialSlotImage", specialSlotImage);
  fields.Required("levelText", levelText);
}

void MapItemUI::Refresh(int index) {
  for (const Ref<UiImage>& image : {levelBg, passedImage, currentImage, specialSlotImage}) {
    image->Object().SetActive(false);
    image->Object().SetLocalScale(Vec3(1));
  }
  scaleAni.Complete();
  // The pulse scales the node itself, so its size is put back after the tween has been ended, not
  // before.
  Object().SetLocalScale(Vec3(1));

  const UserProxy& user = *ProxyManager::UserProxy();
  const int storedLevel = user.Level();
  if (index < storedLevel) {
    passedImage->Object().SetActive(true);
    return;
  }

  bool special = false;
  const auto count = static_cast<int>(user.levelSequences.size());
  if (count > 0) {
    // Levels run on past the end of the sequence and start over. With 30 entries, level 30 leaves
    // 0 and takes the last entry, and level 31 leaves 1 and takes the first.
    const int k = index % count;
    const DRLevelSequence& entry = *user.levelSequences[(k != 0 ? k : count) - 1];
    if (UserProxy::GetLevelType(entry) == SceneType::Dress) {
      const DRLevel* row = user.DressLevelTable.Find(UserProxy::LevelId(entry));
      // A scene without a picture of its own keeps the number.
      const Sprite picture =
          row && !IsNumber(row->SpecialPlot)
              ? SpriteAtlasManager::Instance().GetSprite(AtlasID::Map, row->SpecialPlot)
              : Sprite();
      if (picture) {
        special = true;
        specialSlotImage->SetSprite(picture);
        specialSlotImage->Object().SetActive(true);
      }
    }
  }
  if (!special) {
    levelBg->Object().SetActive(true);
    levelText->SetText(std::to_string(index));
  }
  if (index != storedLevel) return;

  SceneObject& current = currentImage->Object();
  current.SetActive(true);
  current.SetLocalScale(Vec3(0));
  // Both possible backgrounds shrink, though only one of them is active, so the sequence needs no
  // case for special scenes.
  scaleAni = Sequence(*this)
                 .Wait(kPopDelay)
                 .Then(TweenScale(specialSlotImage->Object(), 0, kPopSeconds))
                 .With(TweenScale(levelBg->Object(), 0, kPopSeconds))
                 .With(TweenScale(current, 1, kPopSeconds).Ease(Ease::OutBack, kPopOvershoot))
                 .OnComplete([this] {
                   // The pulse takes over the same handle, so that the next Refresh ends it and
                   // not the finished pop.
                   scaleAni = TweenScale(Object(), kPulseScale, kPulseSeconds).Yoyo();
                 });
}

}  // namespace modara
