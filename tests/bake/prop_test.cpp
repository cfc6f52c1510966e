/*
 * Builds props from short JSON texts and checks the resulting geometry, nodes and error messages.
 * Build wraps the given shapes in a document with its own values and parts and supplies one
 * library file from memory; SurfaceOf takes the single surface out of a simple result. Expected
 * volumes, extents and positions are worked out by hand from the shapes' numbers.
 */
#include "bake/props/prop.h"

#include "support/matchers.h"

namespace modara::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kLibrary = R"({
  "values": {"paint": "#ff0000", "size": 1},
  "parts": {"cube": [{"box": "$size", "color": "$paint"}]}
})";

Model Build(const std::string& shapes) {
  const auto read = [](const std::string& path) {
    // Any other path gives an empty view, which is how a test gets a file that can't be found.
    return path == "Kit/Cubes" ? JsonView::Parse(kLibrary, "Cubes.model.json") : JsonView();
  };
  // The part "loop" refers to itself. It does no harm until a shape uses it.
  const std::string text = R"({"values": {"size": 9}, "parts": {"loop": [{"prop": "loop"}]},
                               "shapes": [)" +
                           shapes + "]}";
  return BuildProp(JsonView::Parse(text, "Test.model.json"), read);
}

Surface SurfaceOf(const std::string& shapes) {
  // Takes the first primitive of the first mesh only, so it suits shapes with one material and no
  // named nodes; `at` throws when there is none.
  return Build(shapes).meshes.at(0).primitives.at(0).surface;
}

TEST(PropTest, ClosedFormsEncloseTheirVolumeAndFaceOutwards) {
  // The volumes follow from the forms: the ring of the lathe is (4 - 1) * 1 * pi, the hoop is 2 *
  // pi * pi * 2 * 0.25, and the L-shaped outline has area 4 and depth 2. The cylinder holds 2 *
  // pi, which its mirrored copy doubles.
  const std::pair<const char*, float> kCases[] = {
      {R"({"box": [1, 2, 3]})", 6},
      {R"({"box": 2, "round": 1, "segments": 8})", 4 * kPi / 3},
      {R"({"cylinder": [1, 2], "sides": 64, "at": [5, 0, 0], "mirror": "x"})", 4 * kPi},
      {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "sides": 64})", 3 * kPi},
      {R"({"hoop": 2, "radius": 0.5, "segments": 64, "sides": 48})", kPi * kPi},
      {R"({"extrude": "M0 0 V2 H1 V1 H3 V0Z", "depth": 2})", 8},
      {R"({"extrude": [[0, 0], [3, 0], [3, 3], [0, 3]], "depth": 1, "round": 0.01})", 9},
  };
  for (const auto& [shape, expected] : kCases) {
    SCOPED_TRACE(shape);
    const Surface surface = SurfaceOf(shape);
    float volume = 0;
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
      const auto at = [&](size_t corner) { return surface.vertices[surface.indices[i + corner]]; };
      const Vec3 outside =
          glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
      // Sums the signed tetrahedra between the origin and each triangle. For a closed form this
      // gives the volume wherever it stands; a face turned inwards or left out would change the
      // sum.
      volume += glm::dot(at(0).position, outside) / 6;
      // The winding and the stored normal must agree; the tolerance lets slivers without area
      // pass.
      ASSERT_GE(glm::dot(outside, at(0).normal), -1e-6f);
    }
    EXPECT_NEAR(volume, expected, expected * 0.01f);
  }
}

TEST(PropTest, CopiesMultiplyAndBendFollowsAnArc) {
  const Surface grid = SurfaceOf(R"({"box": 1, "at": [1, 0, 0], "stand": true, "mirror": "x",
      "repeat": [{"count": 2, "move": [2, 0, 0]}, {"count": 3, "move": [0, 0, 2]}]})");
  // Two mirrored halves times 2 times 3 copies make 12 boxes of 12 triangles. The centres reach x
  // = 3 and z = 4, and "stand" puts the base at y = 0.
  EXPECT_EQ(grid.TriangleCount(), 12u * 12);
  EXPECT_THAT(grid.Extent().min, IsNear(Vec3(-3.5f, 0, -0.5f)));
  EXPECT_THAT(grid.Extent().max, IsNear(Vec3(3.5f, 1, 4.5f)));

  const Surface corner = SurfaceOf(
      R"({"group": [{"floor": [2, 6.283185], "segments": 8, "at": [0, 0, 3.141593]}], "bend": -4})");
  // The strip is 2 * pi long and bends with radius 4, which is a quarter turn around (-4, 0, 0).
  // Its outer edge, at x = 1, has radius 5 and so ends at z = 5.
  EXPECT_THAT(corner.Extent().min, IsNear(Vec3(-4, 0, 0)));
  EXPECT_THAT(corner.Extent().max, IsNear(Vec3(1, 0, 5)));
}

TEST(PropTest, AnotherFileSeesOnlyItsOwnValuesAndThoseItIsGiven) {
  const Surface cubes = SurfaceOf(R"({"prop": "Kit/Cubes:cube", "repeat": {"count": 2},
                                      "each": {"paint": ["#00ff00", "#0000ff"]}})");
  EXPECT_THAT(cubes.Extent().max, IsNear(Vec3(0.5f)));
  // Each copy takes its own entry from "each", and the copies' vertices follow in order: green
  // first, blue last.
  EXPECT_EQ(cubes.vertices.front().color, (Color{0, 1, 0}));
  EXPECT_EQ(cubes.vertices.back().color, (Color{0, 0, 1}));
}

TEST(PropTest, NamedShapesStayApartWithTheirPivots) {
  const Model model = Build(R"({"box": 1}, {"at": [0, 0, 5], "group": [
      {"node": "Door", "at": [1, 0, 0], "turn": [0, 30, 0], "mirror": "x",
       "group": [{"box": 1}, {"node": "Knob", "at": [1, 0, 0], "active": false}]}]})");
  ASSERT_EQ(model.nodes.size(), 5u);
  EXPECT_EQ(model.nodes[3].name, "Door2");
  EXPECT_FALSE(model.nodes[4].active);
  // The door stands at (1, 0, 5). Turned by 30 degrees, the knob's offset of 1 becomes (0.866, 0,
  // -0.5), which gives x = 1.866 and z = 4.5; the mirrored knob differs only in the sign of x.
  EXPECT_THAT(Vec3(model.Placement(2)[3]), IsNear(Vec3(1.866025f, 0, 4.5f)));
  EXPECT_THAT(Vec3(model.Placement(4)[3]), IsNear(Vec3(-1.866025f, 0, 4.5f)));
}

TEST(PropTest, BadContentNamesItsFileAndItsFault) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"box": 1, "colour": "#fff"})", "colour"},
      {R"({"box": "$width"})", "$width has no value"},
      {R"({"box": 1, "blob": 1})", "only one form"},
      {R"({"prop": "Kit/Missing"})", "Kit/Missing.model.json"},
      {R"({"prop": "Kit/Cubes:cube", "with": {"pain": "#fff"}})", "no such value"},
      {R"({"prop": "loop"})", "contains itself"},
      {R"({"extrude": "M0 0 L1"})", "a number is missing"},
      {R"({"lathe": [[1, 0], [1, 1]], "sides": 0})", "at least 3"},
  };
  for (const auto& [shape, fault] : kCases) {
    EXPECT_THAT(ErrorOf([&, shape = shape] { Build(shape); }),
                AllOf(HasSubstr("Test.model"), HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace modara::bake
