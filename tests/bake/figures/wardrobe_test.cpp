/*
 * Builds the worn pieces of the outfits in the content folder on one body and checks them as
 * geometry and against the shipped tables. The fixture parses and builds the whole wardrobe anew
 * for each of its tests, and the tests then read that shared list. Coverage and layering are
 * measured with level rays: Reach gives how far out a piece lies from a point inside the body, and
 * 0 stands for a hole. The last test needs no outfits and checks how the skirt joints follow a
 * stride.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <filesystem>
#include <glm/gtx/intersect.hpp>

#include "bake/figures/body.h"
#include "bake/figures/outfit.h"
#include "bake/figures/shape.h"
#include "engine/base/files.h"
#include "support/matchers.h"

namespace modara::bake {
namespace {

using testing::HasSubstr;

const std::string kContent = MODARA_CONTENT_DIR;

/// How far from `origin` a level ray last leaves the mesh; 0 when it meets nothing.
float Reach(const ModelMesh& mesh, Vec3 origin, float degrees) {
  // Turning about the up axis keeps the ray level, which is what the height check in the loop
  // relies on.
  const Vec3 direction = AngleAxis(degrees, kUp) * kForward;
  float reach = 0;
  for (const auto& [material, surface] : mesh.primitives) {
    const Vertex* vertices = surface.vertices.data();
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
      const Vec3& a = vertices[surface.indices[i]].position;
      const Vec3& b = vertices[surface.indices[i + 1]].position;
      const Vec3& c = vertices[surface.indices[i + 2]].position;
      // A level ray can only cross a triangle with corners on both sides of its height, so the
      // others skip the costlier test. A corner exactly at `origin.y` counts as not below it.
      if ((a.y < origin.y) == (b.y < origin.y) && (a.y < origin.y) == (c.y < origin.y)) continue;
      Vec2 within;
      float distance = 0;
      if (glm::intersectRayTriangle(origin, direction, a, b, c, within, distance)) {
        // The farthest hit wins, so inner layers don't matter. Since `reach` starts at 0, a
        // negative distance, behind the origin, could not raise it.
        reach = std::max(reach, distance);
      }
    }
  }
  return reach;
}

class Wardrobe : public testing::Test {
 protected:
  struct Built {
    Outfit outfit;
    Pieces pieces;
  };

  Wardrobe() {
    // Each file in the folder is parsed as an outfit, in no particular order, so a new outfit is
    // covered as soon as its file is there.
    for (const auto& file : std::filesystem::directory_iterator(kContent + "/Models/Outfits")) {
      const Outfit outfit = ParseOutfit(JsonView::Load(file.path()), file.path());
      all.push_back({outfit, BuildPieces(outfit.source, body, Use::Worn)});
    }
  }

  // Must be a member with its own initializer: it is ready before the constructor's body runs,
  // which builds the pieces on it.
  const Physique body{JsonView::Load(kContent + "/Models/Figures/Girl.figure.json")};
  std::vector<Built> all;
};

TEST_F(Wardrobe, TheHeaviestMixKeepsToItsTriangles) {
  constexpr size_t kBudget = 9000;
  constexpr size_t kEyebrows = 48;
  size_t triangles = BuildSkin(body, "#fff", true).TriangleCount() +
                     BuildHead(body, "#fff", "Bright").TriangleCount() + kEyebrows;
  // Takes the heaviest piece of each slot from whichever outfit has it, because a player's mix
  // need not come from one outfit. With tops of 1500 and 2000 triangles and shoes of 600 and 400,
  // it adds 2000 and 600.
  for (const Slot slot : kWornSlots) {
    size_t most = 0;
    for (Built& built : all) most = std::max(most, built.pieces[slot].TriangleCount());
    triangles += most;
  }
  EXPECT_LE(triangles, kBudget);
}

TEST_F(Wardrobe, EveryTopAndBottomCoversWhereTheBodyHasNoSkin) {
  for (auto& [outfit, pieces] : all) {
    // Twelve directions, from 7 to 337 degrees.
    for (float angle = 7; angle < 360; angle += 30) {
      for (const float y : {1.181f, 1.229f}) {
        EXPECT_GT(Reach(pieces[Slot::Clothes], kUp * y, angle), 0) << outfit.name << " " << angle;
      }
      for (const float y : {0.791f, 0.951f, 1.095f}) {
        const Vec3 hip(0.05f, y, 0);
        // A bottom has to close these heights for dresses too; for a dress the top is then held to
        // the same heights.
        EXPECT_GT(Reach(pieces[Slot::Pants], hip, angle), 0) << outfit.name << " " << angle;
        if (!outfit.IsDress()) continue;
        EXPECT_GT(Reach(pieces[Slot::Clothes], hip, angle), 0) << outfit.name << " " << angle;
      }
    }
  }
}

TEST_F(Wardrobe, NoBottomShowsThroughADress) {
  for (const float y : {0.351f, 0.701f, 0.851f, 1.001f, 1.088f}) {
    for (float angle = 1; angle < 360; angle += 23) {
      float widest = 0;
      // The widest bottom of the whole wardrobe is found first, so that each dress is compared
      // with bottoms from other outfits as well as its own.
      for (Built& built : all) {
        widest = std::max(widest, Reach(built.pieces[Slot::Pants], kUp * y, angle));
      }
      for (auto& [outfit, pieces] : all) {
        const float dress = outfit.IsDress() ? Reach(pieces[Slot::Clothes], kUp * y, angle) : 0;
        // A reach of 0 means that the outfit is no dress or that the dress has no cloth at this
        // height, and then a bottom may show. Otherwise the dress must lie strictly outside: equal
        // reach fails.
        EXPECT_TRUE(dress == 0 || dress > widest) << outfit.name << " at " << y << ", " << angle;
      }
    }
  }
}

TEST_F(Wardrobe, TheTablesDescribeEveryOutfitAsItIs) {
  const std::string parts = ReadFile(kContent + "/DataTables/BodyParts.txt");
  const std::string suits = ReadFile(kContent + "/DataTables/Suit.txt");
  for (const auto& [outfit, pieces] : all) {
    const auto shoes = outfit.source["shoes"]["shapes"].Elements();
    // One shape with a "top" is enough for the shoes to count as showing the feet.
    const bool showsFeet = std::ranges::any_of(shoes, [](const JsonView& s) { return !!s["top"]; });
    for (const Slot slot : kWornSlots) {
      // The piece's name fills two neighbouring cells, hence the repeated {2}. The two flags are
      // "True" only for the top of a dress and for shoes that hide the feet. Cells before or after
      // this run aren't compared.
      EXPECT_THAT(parts, HasSubstr(fmt::format(
                             "|{0}|{1}|{2}|{2}|{3}|{4}|{5}|", outfit.PieceId(slot),
                             static_cast<int>(slot), outfit.PieceName(slot),
                             slot == Slot::Clothes && outfit.IsDress() ? "True" : "False",
                             slot == Slot::Shoes && !showsFeet ? "True" : "False", outfit.item)));
    }
    EXPECT_THAT(suits, HasSubstr(fmt::format("|{}|", outfit.item)));
  }
}

TEST_F(Wardrobe, AMistakeInAPieceNamesItsFileAndKey) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"kind": "cape"})", "kind"},
      {R"({"kind": "skirt", "hem": 0.6, "flair": 0.1})", "flair"},
      {R"({"kind": "sleeves"})", "to"},
      {R"({"kind": "sleeves", "to": 1, "ease": [[1.2, 0], [1.1, 0]]})", "ease"},
      {R"({"kind": "ball", "joint": "Tail"})", "joint"},
  };
  for (const auto& [shape, key] : cases) {
    // Doubled braces come out of fmt as single ones, so the first case becomes {"shapes":
    // [{"kind": "cape"}]}.
    const JsonView piece = JsonView::Parse(fmt::format(R"({{"shapes": [{}]}})", shape), "Odd.json");
    EXPECT_THAT(ErrorOf([&] { BuildPiece(piece, body, Slot::Clothes, Use::Worn); }),
                testing::AllOf(HasSubstr("Odd.json"), HasSubstr(key)));
  }
}

TEST(Skeleton, ASkirtStaysAheadOfOneLegAndBehindTheOther) {
  std::array<Quat, kJointCount> turns;
  turns.fill(kNoRotation);
  turns[Index(Joint::ThighL)] = AngleAxis(-30, kRight);
  turns[Index(Joint::ThighR)] = AngleAxis(20, kRight);
  turns[Index(Joint::ShinR)] = AngleAxis(40, kRight);
  DrapeSkirt(turns);
  // Brings the Euler angle into the range around 0, so that 330 degrees compares as -30.
  const auto pitch = [&](Joint joint) { return DeltaAngle(0, ToEuler(turns[Index(joint)]).x); };
  EXPECT_NEAR(pitch(Joint::SkirtFront), -30, 0.1);
  EXPECT_NEAR(pitch(Joint::HemFront), -30, 0.1);
  EXPECT_NEAR(pitch(Joint::SkirtBack), 20, 0.1);
  EXPECT_NEAR(pitch(Joint::HemBack), 40, 1);
}

}  // namespace
}  // namespace modara::bake
