/*
 * Builds a small binary glTF model in memory, writes it as Doll.glb and checks what the engine
 * makes of it: objects, skinned and rigid meshes, materials, shared assets and errors. The
 * constructor fills the binary data and its accessors, a test may alter the JSON, and WriteModel
 * must run before the model is first asked for. Positions are expected with x negated, since the
 * engine's world mirrors that of glTF.
 */
#include "engine/render/model/model.h"

#include <nlohmann/json.hpp>

#include "engine/render/gpu/geometry_buffer.h"
#include "render_test.h"

namespace modara {
namespace {

using testing::HasSubstr;

template <class T>
std::string Bytes(std::initializer_list<T> values) {
  // The length is passed because the bytes contain zeros. They are in the machine's own order,
  // which has to be little-endian for glTF.
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// A glTF file with one triangle that faces -z, at x from 1 to 3. "Skin" shows it, moved by the
/// joint "Arm" at x = 1; "Spare" is a rigid copy that starts switched off.
class ModelTest : public RenderTest {
 protected:
  // The order of the calls fixes the accessor numbers that the JSON below refers to: 0 positions,
  // 1 indices, 2 joints, 3 weights, 4 inverse bind matrices. Every vertex gives its full weight to
  // joint 1, "Arm". That joint's matrix moves x by -1, which cancels the joint's own place at x =
  // 1, so the skin at rest stays where its vertices say.
  ModelTest() {
    AddAccessor("VEC3", 3, Bytes<float>({1, 0, 0, 1, 2, 0, 3, 0, 0}));
    AddAccessor("SCALAR", 3, Bytes<uint32_t>({0, 1, 2}), 5125);
    AddAccessor("VEC4", 3, Bytes<uint8_t>({0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}), 5121);
    AddAccessor("VEC4", 3, Bytes<float>({0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}));
    AddAccessor("MAT4", 2, Bytes<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,  0, 0, 1,  //
                                         1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1}));
  }

  // Gives each accessor a buffer view of its own. The view's number and byte offset are the sizes
  // before anything is added, so they must be read before the appends. The lengths used here, 36,
  // 12, 12, 48 and 128, are multiples of four, which keeps the data aligned without padding.
  void AddAccessor(const char* type, int count, const std::string& bytes, int numbers = 5126) {
    gltf["accessors"].push_back({{"bufferView", gltf["bufferViews"].size()},
                                 {"componentType", numbers},
                                 {"count", count},
                                 {"type", type}});
    gltf["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", bytes.size()}});
    binary += bytes;
    gltf["buffers"] = Json::array({{{"byteLength", binary.size()}}});
  }

  void WriteModel(const Json& document) {
    std::string text = document.dump();
    // A JSON chunk must fill whole groups of four bytes and is padded with spaces: 401 bytes
    // become 404.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const auto size = [](size_t bytes) { return Bytes({static_cast<uint32_t>(bytes)}); };
    // A chunk is its length, its type and its data. "BIN\0" needs its length stated, or the string
    // would end before the zero.
    const std::string chunks =
        size(text.size()) + "JSON" + text + size(binary.size()) + std::string("BIN\0", 4) + binary;
    // The header's length counts the whole file, with the 12 bytes of the header itself.
    WriteAsset("Doll.glb", "glTF" + size(2) + size(chunks.size() + 12) + chunks);
  }

  std::string binary;
  Json gltf = Json::parse(R"({
    "asset": {"version": "2.0"},
    "nodes": [{"name": "Hips", "children": [1]}, {"name": "Arm", "translation": [1, 0, 0]},
              {"name": "Skin", "mesh": 0, "skin": 0},
              {"name": "Spare", "mesh": 0, "rotation": [0, 0, -0.7071068, 0.7071068],
               "extras": {"active": false}}],
    "skins": [{"joints": [0, 1], "inverseBindMatrices": 4}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3},
                                "indices": 1, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]},
                   "extras": {"shading": "unlit", "cull": "back"}}]})");
};

TEST_F(ModelTest, NodesBecomeObjectsInTheMirroredWorld) {
  WriteModel(gltf);
  SceneObject& doll = Build(R"({"base": "Doll"})");
  EXPECT_THAT(doll.Find("Hips/Arm")->Position(), IsNear(Vec3(-1, 0, 0)));
  // Mirroring also reverses the winding, so with back faces culled the red shows that the triangle
  // still faces the camera.
  EXPECT_EQ(PixelAt(-1.5f, 0.5f), kRedPixel);
  EXPECT_EQ(PixelAt(1.5f, 0.5f), kBlackPixel);
  EXPECT_EQ(PixelAt(-0.5f, -1.5f), kBlackPixel);
  doll.Find("Spare")->SetActive(true);
  // Spare's turn of -90 degrees and the mirroring put its corners at (0, -1), (-2, -1) and (0,
  // -3).
  EXPECT_EQ(PixelAt(-0.5f, -1.5f), kRedPixel);
}

TEST_F(ModelTest, ASkinFollowsTheJointsOfItsOwnCopyIntoView) {
  WriteModel(gltf);
  SceneObject& doll =
      Build(R"({"position": [50, 0, 0], "base": "Doll", "children": [{"name": "Skin",
      "components": {"MeshVisual": {"materials": [{"shading": "unlit", "color": "#0f0"}]}}}]})");
  const Ref<SceneObject> arm = doll.Find("Hips/Arm");
  // Skin's own object stays at x = 50, far out of view, so the mesh must be placed and found
  // visible by its joint. The half turn puts the corners at (2, 2), (2, 0) and (4, 2); without it
  // the point (1.5, 2.5) would be covered instead.
  arm->SetPosition({2, 2, 0});
  arm->SetEuler({0, 0, 180});
  EXPECT_EQ(PixelAt(2.5f, 1.5f), kGreenPixel);
  EXPECT_EQ(PixelAt(1.5f, 2.5f), kBlackPixel);

  // No vertex has weight on another joint, so the skin has nothing left to follow and is no longer
  // drawn.
  arm->Destroy();
  RunFrames(1);
  EXPECT_EQ(PixelAt(2.5f, 1.5f), kBlackPixel);
}

TEST_F(ModelTest, SkinsShownInTurnHoldTheGpuMemoryOfOneAtATime) {
  WriteModel(gltf);
  // As a girl's model holds every garment, and shows a few of them at a time.
  std::vector<Ref<SceneObject>> skins;
  for (int i = 0; i < 5; ++i) {
    skins.push_back(Build(R"({"base": "Doll"})").Find("Skin"));
    skins.back()->SetActive(false);
  }
  int held = 0;
  for (const Ref<SceneObject>& skin : skins) {
    skin->SetActive(true);
    EXPECT_EQ(PixelAt(-1.5f, 0.5f), kRedPixel);
    // Taken once, after the first skin is drawn. Later skins match it only if the one switched off
    // before has given its memory back.
    if (held == 0) held = GeometryBuffer::HeldOnGpu();
    EXPECT_EQ(GeometryBuffer::HeldOnGpu(), held);
    skin->SetActive(false);
  }
  EXPECT_EQ(PixelAt(-1.5f, 0.5f), kBlackPixel);
}

TEST_F(ModelTest, AFieldNamesOneMeshOfAModelThatStaysShared) {
  WriteModel(gltf);
  const auto meshOf = [](const std::string& name) {
    return Build(R"({"components": {"MeshVisual": {"mesh": ")" + name + R"("}}})")
        .Get<MeshVisual>()
        ->SharedMesh()
        .get();
  };
  // The bare model name stands for Skin's mesh. Spare uses the same glTF mesh without a skin, so
  // it becomes a separate, rigid one.
  const Mesh* first = meshOf("Doll");
  EXPECT_TRUE(first->IsSkinned());
  EXPECT_FALSE(meshOf("Doll:Spare")->IsSkinned());
  Assets::UnloadUnused();
  EXPECT_EQ(meshOf("Doll:Skin"), first);
  EXPECT_THAT(ErrorOf([&] { meshOf("Doll:Arm"); }), HasSubstr("no mesh 'Arm'"));
}

TEST_F(ModelTest, AModelReadAheadIsTheOneThatItsFirstUseWaitsFor) {
  WriteModel(gltf);
  Assets::ReadAhead<Model>("Doll");
  // Used at once, most likely while the thread still reads it.
  SceneObject& doll = Build(R"({"base": "Doll"})");
  EXPECT_EQ(PixelAt(-1.5f, 0.5f), kRedPixel);
  EXPECT_TRUE(doll.Find("Skin")->Get<MeshVisual>()->SharedMesh()->IsSkinned());
  const Asset<Model> model = Assets::Load<Model>("Doll");
  Assets::ReadAhead<Model>("Doll");
  EXPECT_EQ(Assets::Load<Model>("Doll"), model);
  // A reading that nobody waits for ends with the engine.
  WriteAsset("Spare.glb", "no model");
  Assets::ReadAhead<Model>("Spare");
}

TEST_F(ModelTest, BrokenFilesAreRefusedByName) {
  // Each fault goes into a fresh copy: more elements than the view holds, indices read from the
  // bytes of floats, a circle of parents, a mesh that does not exist, too few joints for the
  // vertices, and an unknown material key.
  const std::pair<std::string, Json> faults[] = {
      {"/accessors/0/count", 900},
      {"/accessors/1/bufferView", 0},
      {"/nodes/1/children", Json::array({0})},
      {"/nodes/2/mesh", 7},
      {"/skins/0/joints", Json::array({0})},
      {"/materials/0/extras/shiny", true},
  };
  for (const auto& [place, value] : faults) {
    Json broken = gltf;
    broken[Json::json_pointer(place)] = value;
    WriteModel(broken);
    EXPECT_THAT(ErrorOf([] { Model::Load("Doll"); }), HasSubstr("Doll.glb: ")) << place;
    // The same from a thread, whichever part of the reading fails.
    Assets::ReadAhead<Model>("Doll");
    EXPECT_THAT(ErrorOf([] { Assets::Load<Model>("Doll"); }), HasSubstr("Doll.glb: ")) << place;
  }
  WriteAsset("Doll.glb", "no model");
  EXPECT_THAT(ErrorOf([] { Model::Load("Doll"); }), HasSubstr("Doll.glb: "));
}

}  // namespace
}  // namespace modara
