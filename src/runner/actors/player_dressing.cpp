/*
 * Every piece goes through Change, which shows one child per slot and notes it in activeClothes,
 * so that the next piece of that slot knows what to hide. ChangePart records the piece, then takes
 * the whole suit through ChangeSuit or a single row through ApplyPart, which also settles whether
 * pants go with a top. hasPants and defaultPantsId carry that decision from one piece to the next.
 * ChangeSkin works on what is already on, so it has to follow ChangeBody.
 */
#include "runner/actors/player.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_visual.h"
#include "engine/scene/scene_object.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/color_tool.h"

// How a girl is dressed: the rows of the BodyParts table switch the children of her model on and
// off.

namespace modara {
namespace {

const UserProxy& Tables() { return *ProxyManager::UserProxy(); }

}  // namespace

Ref<SceneObject> Player::Part(std::string_view path) const { return Object().Find(path); }

void Player::Change(const DRBodyParts& row) {
  const auto type = static_cast<ClothesType>(row.BodyPartType);
  if (type == ClothesType::Skin) return;
  if (type == ClothesType::EyebrowColor) {
    const Ref<SceneObject> eyebrow = Part("Player/eyebrow");
    if (!eyebrow) return;
    eyebrow->SetActive(true);
    if (const Ref<MeshVisual> visual = eyebrow->Get<MeshVisual>()) {
      // For this type ObjectName holds the number of a material asset, not a child's name;
      // std::stoi throws if it does not start with a number.
      visual->SetMaterial(UIExtension::LoadAssetSync<Material>(std::stoi(row.ObjectName)));
    }
    return;
  }
  // A row with HideWhenFinish leaves its slot as it was: nothing is hidden, shown or noted.
  if (!row.HideWhenFinish) {
    if (const auto shown = activeClothes.find(type);
        shown != activeClothes.end() && shown->second) {
      // Hiding comes before showing, so that putting on the piece already worn leaves it visible.
      shown->second->SetActive(false);
    }
    const Ref<SceneObject> child = Part("Player/" + row.ObjectName);
    if (!child) Log::Error("{} has no child Player/{}", Object().Name(), row.ObjectName);
    // A missing child is noted as null, which leaves the slot empty; readers of activeClothes
    // therefore test the child as well as the entry.
    activeClothes[type] = child;
    if (child) child->SetActive(true);
  }
  // Shoes also decide which of the two body meshes shows: with SelectBody2 set, Gbody2 is on and
  // Gbody1 off, otherwise the reverse.
  if (type == ClothesType::Shoes) {
    if (const Ref<SceneObject> body1 = Part("Player/Body/Gbody1"))
      body1->SetActive(!row.SelectBody2);
    if (const Ref<SceneObject> body2 = Part("Player/Body/Gbody2"))
      body2->SetActive(row.SelectBody2);
  }
}

void Player::ApplyRow(int bodyPartsId) {
  if (const DRBodyParts* row = Tables().BodyPartsTable.Find(bodyPartsId)) {
    Change(*row);
  } else {
    Log::Error("BodyParts has no row {}", bodyPartsId);
  }
}

void Player::ChangeSuit(int itemId) {
  if (itemId == currentSuitId) return;
  currentSuitId = itemId;
  for (const auto& [type, child] : activeClothes) {
    // The body and the eyebrow shape stay on through a change of suit; all other slots are
    // cleared, including those the new suit has no row for.
    if (type != ClothesType::Body && type != ClothesType::EyebrowShape && child) {
      child->SetActive(false);
    }
  }
  // The suit's own pants are on now, and only a pants piece picked up after it counts as hers,
  // so that a later top always finds something below it.
  hasPants = false;
  for (const DRBodyParts* row : Tables().BodyPartsTable.Where(
           [itemId](const DRBodyParts& r) { return r.BelongItem == itemId; })) {
    Change(*row);
    if (static_cast<ClothesType>(row->BodyPartType) == ClothesType::Pants) {
      // Remembered for ApplyPart, which puts these pants back under a later top. A suit without a
      // pants row leaves the earlier id in place.
      defaultPantsId = row->Id;
    }
  }
}

void Player::ChangePart(int itemId, ClothesType clothesType) {
  UseParts.push_back({itemId, static_cast<int>(clothesType)});
  if (clothesType == ClothesType::Suit) {
    ChangeSuit(itemId);
    return;
  }
  // The first row matching both item and slot is used; without one the piece stays recorded in
  // UseParts but nothing she wears changes.
  const DRBodyParts* row = Tables().BodyPartsTable.First([&](const DRBodyParts& r) {
    return r.BelongItem == itemId && r.BodyPartType == static_cast<int>(clothesType);
  });
  if (row) ApplyPart(*row);
}

void Player::ApplyPart(const DRBodyParts& row) {
  Change(row);
  switch (static_cast<ClothesType>(row.BodyPartType)) {
    case ClothesType::Pants: hasPants = true; break;
    case ClothesType::Clothes:
      // A top with NoPants, such as a dress, hides the pants and clears hasPants, so the next
      // ordinary top finds it false and brings back defaultPantsId. Pants picked up separately set
      // hasPants and stay on under an ordinary top.
      if (row.NoPants) {
        if (const auto pants = activeClothes.find(ClothesType::Pants);
            pants != activeClothes.end() && pants->second) {
          pants->second->SetActive(false);
        }
        hasPants = false;
      } else if (!hasPants) {
        ApplyRow(defaultPantsId);
        hasPants = true;
      }
      break;
    default: break;
  }
}

void Player::ChangeBody(int bodyPartsId) {
  // Change hides only the child noted for the slot, so this head is switched off by path, and
  // first, so that a row naming the same child can still show it.
  if (const Ref<SceneObject> head = Part("Player/Body/Ghead1")) head->SetActive(false);
  ApplyRow(bodyPartsId);
}

void Player::ChangeEyebrowShape(int bodyPartsId) {
  if (bodyPartsId == -1) return;
  if (const Ref<SceneObject> brow = Part("Player/Body/eyebrow")) brow->SetActive(false);
  ApplyRow(bodyPartsId);
}

void Player::ChangeSkin(int bodyPartsId) {
  if (bodyPartsId == -1) return;
  const DRBodyParts& row = Tables().BodyPartsTable.Get(bodyPartsId);
  const Color skin = ColorTool::HexToColor(row.ObjectName);
  const auto recolour = [&skin](const std::vector<Asset<Material>>& shared) {
    std::vector<Asset<Material>> copies;
    for (const Asset<Material>& material : shared) {
      // Materials are shared between visuals, so each is copied before it is coloured; null
      // entries are kept so that the others hold their places.
      copies.push_back(material ? std::make_shared<Material>(*material) : material);
    }
    if (!copies.empty() && copies.front()) {
      // Only the first material takes the skin colour. The cast writes to the copy made above,
      // never to the shared original.
      const_cast<Material&>(*copies.front()).color = skin;
    }
    return copies;
  };

  const Ref<SceneObject> body1 = Part("Player/Body/Gbody1");
  const Ref<MeshVisual> visual1 = body1 ? body1->Get<MeshVisual>() : nullptr;
  if (visual1) {
    const std::vector<Asset<Material>> copies = recolour(visual1->Materials());
    visual1->SetMaterials(copies);
    if (const Ref<SceneObject> body2 = Part("Player/Body/Gbody2")) {
      // Both body meshes get the same copies, so the skin matches whichever one the shoes select.
      if (const Ref<MeshVisual> visual2 = body2->Get<MeshVisual>()) visual2->SetMaterials(copies);
    }
  }
  const auto head = activeClothes.find(ClothesType::Body);
  if (head == activeClothes.end() || !head->second) {
    throw ContentError("{}: the skin {} comes before a body row", Object().Name(), bodyPartsId);
  }
  for (const Ref<MeshVisual>& visual :
       head->second->GetAllInChildren<MeshVisual>(Inactive::Include)) {
    visual->SetMaterials(recolour(visual->Materials()));
  }
}

}  // namespace modara
