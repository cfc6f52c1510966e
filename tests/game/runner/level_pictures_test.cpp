#include "runner/level/level_pictures.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_visual.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprites/sprite.h"
#include "game/support/game_test.h"
#include "runner/actors/face_hud.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"
#include "runner/pieces/flat_clothes.h"
#include "runner/pieces/t_unit.h"

namespace modara {
namespace {

using LevelPicturesTest = GameTest;

/// The pictures of what is switched on below `root`.
void AddShown(const SceneObject& root, std::set<const Texture*>& shown) {
  for (const Ref<MeshVisual>& visual : root.GetAllInChildren<MeshVisual>()) {
    for (const Asset<Material>& material : visual->Materials()) {
      if (material && material->texture) shown.insert(material->texture.get());
    }
  }
}

TEST_F(LevelPicturesTest, WhatALevelShowsAsItIsBuiltIsReadAhead) {
  // Four girls, two pairs of gates and a sliding pick-up.
  EnterAtLevel(2);
  Until([] { return GameManager::Instance && GameManager::Instance->FirstPlayer(); }, 10,
        "the level");
  const GameManager& manager = *GameManager::Instance;
  const std::vector<const Texture*> ahead = LevelPictures();

  std::set<const Texture*> pieces, faces;
  for (const Ref<TUnit>& unit : manager.AllElements()) {
    // Random clothes are picked as the level is built.
    if (unit && !unit.As<FlatClothes>()) AddShown(unit->Object(), pieces);
  }
  // Each girl shows one of the faces that her model holds.
  for (const Ref<modara::Player>& girl : manager.Players()) {
    for (const char* head : {"Player/Head1", "Player/Head2", "Player/Head3", "Player/Head4"}) {
      if (const Ref<SceneObject> face = girl->Object().Find(head)) AddShown(*face, faces);
    }
  }
  ASSERT_FALSE(pieces.empty());
  ASSERT_GE(faces.size(), 2);
  for (const Texture* shown : pieces) EXPECT_THAT(ahead, testing::Contains(shown));
  for (const Texture* shown : faces) EXPECT_THAT(ahead, testing::Contains(shown));
  // The faces that pop up over the girls, from the first pick-up on.
  for (const auto& popping : {FaceHud::goodFaces, FaceHud::normalFaces}) {
    for (const std::string_view face : popping) {
      const Sprite sprite = Sprite::Find("Main/" + std::string(face));
      EXPECT_THAT(ahead, testing::Contains(sprite.texture.get())) << face;
    }
  }
}

}  // namespace
}  // namespace modara
