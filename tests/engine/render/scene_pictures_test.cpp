#include <array>

#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "render_test.h"

namespace modara {
namespace {

/// A square in the persistent scene that shows a picture read from a file, as pooled objects and
/// forms do through every scene.
class ScenePicturesTest : public RenderTest {
 protected:
  ScenePicturesTest() {
    WriteAsset("Red.png", Image(4, 4, kRedPixel).EncodePng());
    WriteAsset("Green.png", Image(4, 4, kGreenPixel).EncodePng());
    for (const char* scene : {"Hall.vantis", "Game.vantis", "Shop.vantis"}) WriteAsset(scene, "{}");
    Scenes::MakePersistent(square.Object());
    red = Texture::Load("Red");
    green = Texture::Load("Green");
  }

  Color32 Show(const Asset<Texture>& texture) {
    square.EditMaterial().texture = texture;
    return PixelAt(0, 0);
  }

  /// What a scene change does: the new scene comes, the old one goes, and so do its assets.
  static void ChangeTo(const std::string& scene) {
    const std::vector<std::string> old = Scenes::Loaded();
    Scenes::Load(scene, Scenes::Activate::Yes);
    for (const std::string& path : old) Scenes::Unload(path);
    Assets::UnloadUnused();
  }

  MeshVisual& square = AddMesh({0, 0, 0}, R"({"shading": "unlit"})");
  Asset<Texture> red;
  Asset<Texture> green;
};

TEST_F(ScenePicturesTest, AScenesPicturesAreReadAheadWhenItIsAskedForAgain) {
  Scenes::Load("Hall", Scenes::Activate::Yes);
  EXPECT_EQ(Show(red), kRedPixel);
  ChangeTo("Game");
  EXPECT_EQ(Show(green), kGreenPixel);
  ChangeTo("Game");
  ASSERT_EQ(Texture::HeldForDrawing().count, 1) << "red has given its pixels back";

  // A scene never shown, and one whose pictures are all held, read nothing.
  Scenes::LoadAsync("Shop");
  Scenes::LoadAsync("Game");
  EXPECT_FALSE(Texture::IsReadingAhead());
  Scenes::LoadAsync("Hall");
  EXPECT_TRUE(Texture::IsReadingAhead());
  RunFrames(1);
  ChangeTo("Hall");
  EXPECT_EQ(Show(red), kRedPixel);
  EXPECT_FALSE(Texture::IsReadingAhead());
}

TEST_F(ScenePicturesTest, AScenesPicturesThatAreStillHeldAreKeptForItsReturn) {
  Scenes::Load("Hall", Scenes::Activate::Yes);
  EXPECT_EQ(Show(red), kRedPixel);
  ChangeTo("Game");
  EXPECT_EQ(Show(green), kGreenPixel);
  // Red went undrawn through the game, but the hall comes back as it goes.
  ChangeTo("Hall");
  EXPECT_EQ(Texture::HeldForDrawing().count, 2);
  EXPECT_EQ(Show(red), kRedPixel);
  // While a scene goes on, what it drew before is let go as ever.
  ChangeTo("Hall");
  EXPECT_EQ(Texture::HeldForDrawing().count, 1) << "green is the game's, and undrawn";
  ChangeTo("Hall");
  EXPECT_EQ(Texture::HeldForDrawing().count, 0);
}

TEST_F(ScenePicturesTest, APictureHeldAndReadAheadForTheNextSceneIsKeptThroughItsChange) {
  Scenes::Load("Hall", Scenes::Activate::Yes);
  EXPECT_EQ(Show(red), kRedPixel);
  ChangeTo("Game");
  EXPECT_EQ(Show(green), kGreenPixel);
  // As a form that the shop opens first is prepared; the shop has never been shown.
  const std::array<const Texture*, 1> wanted = {red.get()};
  Texture::ReadAhead(wanted);
  ChangeTo("Shop");
  EXPECT_EQ(Texture::HeldForDrawing().count, 2);
  EXPECT_FALSE(Texture::IsReadingAhead()) << "red is drawn from the copy that the GPU has";
  // Undrawn through the shop, it goes at the next change.
  ChangeTo("Shop");
  EXPECT_EQ(Texture::HeldForDrawing().count, 0);
}

TEST_F(ScenePicturesTest, PicturesReadAheadReachTheGpuInFramesThatDrawNothing) {
  const std::array<const Texture*, 2> ahead = {red.get(), green.get()};
  // Read, and waiting to be sent.
  Texture::DecodeAhead(ahead);
  EXPECT_EQ(Texture::HeldForDrawing().count, 0);
  RunFrames(1);
  EXPECT_FALSE(Texture::IsReadingAhead());
  EXPECT_EQ(Texture::HeldForDrawing().count, 2);
}

TEST_F(ScenePicturesTest, AnUnloadedScenesOwnAssetsGoAtTheEndOfTheFrame) {
  Scenes::Load("Hall", Scenes::Activate::Yes);
  WriteAsset("Blue.png", Image(4, 4, kBluePixel).EncodePng());
  MeshVisual& hallsOwn = AddMesh({0, 0, 1}, R"({"shading": "unlit"})");
  hallsOwn.EditMaterial().texture = Assets::Load<Texture>("Blue");
  const std::weak_ptr<const Texture> blue = hallsOwn.Materials().front()->texture;
  RunFrames(1);
  // The hall's objects outlast the call, to the end of the frame, and their assets then go too.
  ChangeTo("Game");
  EXPECT_FALSE(blue.expired());
  RunFrames(1);
  EXPECT_TRUE(blue.expired());
}

}  // namespace
}  // namespace modara
