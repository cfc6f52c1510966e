/*
 * Builds road pieces from a baked prefab and checks that a stretched one repeats its texture to
 * match its scale, on a material of its own.
 */
#include <gmock/gmock.h>

#include "app/components.h"
#include "engine/render/material.h"
#include "engine/render/mesh_visual.h"
#include "runner/pieces/piece_parts.h"
#include "support/engine_test.h"

namespace modara {
namespace {

class PiecePartsTest : public EngineTest {
 protected:
  PiecePartsTest() : EngineTest(Content::Baked) { AddAllComponents(); }
};

// Tiling follows the x and z scale, so [4, 1, 10] gives (4, 10), while the unstretched road keeps
// (1, 1).
TEST_F(PiecePartsTest, AStretchedPieceTilesItsTextureAndLeavesTheSharedMaterialAlone) {
  SceneObject& road = Build(R"({"base": "Prefabs/Pieces/Beach/Road#24101", "scale": [4, 1, 10],
                                "components": {"AutoTileMaterialByScale": {}}})");
  SceneObject& other = Build(R"({"base": "Prefabs/Pieces/Beach/Road#24101"})");
  EXPECT_EQ(road.Get<MeshVisual>()->Materials().front()->tiling, Vec2(4, 10));
  EXPECT_EQ(other.Get<MeshVisual>()->Materials().front()->tiling, Vec2(1, 1));

  AutoTileMaterialByScale& tiles = *road.Get<AutoTileMaterialByScale>();
  // A custom x replaces the scale's: with scale {1, 1, 3} the tiling becomes (2, 3), not (1, 3).
  tiles.m_CusomizeX = 2;
  road.SetLocalScale({1, 1, 3});
  tiles.SetupMaterialTiles();
  EXPECT_EQ(road.Get<MeshVisual>()->Materials().front()->tiling, Vec2(2, 3));
}

}  // namespace
}  // namespace modara
