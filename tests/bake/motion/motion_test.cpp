/*
 * Checks the figures' motions first as plain postures, sampled in small time steps, and then as
 * the engine plays them after a bake to glTF. RepertoireOf reads the source motions for both
 * halves, and FaultOf judges a single posture. The played tests put the baked model and the real
 * controllers into the test's assets, then drive the animator by its parameters and run frames.
 * The last test compares the team pose table with the controller's choices.
 */
#include <fmt/core.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "bake/motion/motion_reader.h"
#include "bake/motion/repertoire.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/files.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara::bake {
namespace {

using enum Joint;
using testing::HasSubstr;

const std::string kContent = MODARA_CONTENT_DIR "/";
const std::vector<std::string> kFigures = {"Girl", "Man"};

Repertoire RepertoireOf(const std::string& figure) {
  // Repertoire gets the reader as well as the root document, so that paths it asks for are
  // resolved against the content folder.
  const auto read = [](const std::string& path) { return JsonView::Load(kContent + path); };
  return Repertoire::Read(read("Animations/" + figure + ".repertoire.json"), read);
}

/// A point that a joint carries, given by its offset from the joint at rest.
Vec3 PointOn(const Posture& posture, Joint joint, Vec3 offset) {
  // The offset turns with the joint, so a point on a hand follows the hand's own rotation.
  return posture.Position(joint) + posture.Rotation(joint) * offset;
}

/// An ellipsoid just inside the skin.
struct Bulk {
  Joint joint;
  // Centre and radii are in the joint's own frame, so the ellipsoid moves and turns with the
  // joint.
  Vec3 center;
  Vec3 radii;

  bool Holds(const Posture& posture, Vec3 point) const {
    // The point is brought into the joint's frame and then scaled so that the ellipsoid becomes a
    // unit sphere. For the head, whose x radius is 0.115, a point 0.05 to the side of the centre
    // gives 0.43 and is inside; one at 0.12 gives 1.04 and is outside.
    const Vec3 local = glm::inverse(posture.Rotation(joint)) * (point - posture.Position(joint));
    return glm::length((local - center) / radii) < 1;
  }
};

/// The first thing that is wrong with a posture; empty when nothing is.
std::string FaultOf(const Posture& posture) {
  static constexpr Bulk kBulks[] = {{Head, {0, 0.11f, 0}, {0.115f, 0.135f, 0.105f}},
                                    {Chest, {0, 0.04f, 0.018f}, {0.11f, 0.12f, 0.085f}},
                                    {Spine, {0, 0, 0}, {0.09f, 0.15f, 0.062f}},
                                    {Pelvis, {0, -0.04f, -0.008f}, {0.145f, 0.13f, 0.088f}}};
  for (const Side side : kBothSides) {
    const Joint forearm = JointOn(side, ForearmR);
    const Joint hand = JointOn(side, HandR);
    // Five samples along the arm: the forearm's joint, a point 0.1 down from it, the hand's joint
    // and two points further along the hand. The upper arm isn't sampled, since it starts at the
    // body.
    for (const Vec3 point :
         {posture.Position(forearm), PointOn(posture, forearm, kUp * -0.1f), posture.Position(hand),
          PointOn(posture, hand, kUp * -0.06f), PointOn(posture, hand, kUp * -0.11f)}) {
      // The floor is at y = 0; the small allowance lets a hand rest on it.
      if (point.y < -0.02f) return "an arm is in the floor";
      for (const Bulk& bulk : kBulks) {
        if (bulk.Holds(posture, point)) {
          return fmt::format("an arm is in the {}", GirlSkeleton()[Index(bulk.joint)].name);
        }
      }
    }
    if (AngleBetween(posture.Rotation(forearm) * kUp, posture.Rotation(hand) * kUp) > 100) {
      return "a wrist is broken";
    }
    // The sole lies 0.125 below the foot's joint. Testing heel and toe catches a foot that is
    // tilted into the floor at one end.
    for (const float z : {kHeelContact, kToeContact}) {
      if (PointOn(posture, JointOn(side, FootR), {0, -0.125f, z}).y < -0.01f)
        return "a foot is in the floor";
    }
  }
  for (const Joint joint : {ShinR, FootR}) {
    // Compares like with like, shin to shin and foot to foot, by the distance between the joints.
    if (glm::distance(posture.Position(joint), posture.Position(Opposite(joint))) < 0.055f) {
      return "the legs cross through each other";
    }
  }
  return {};
}

TEST(MotionTest, NoLimbCutsThroughTheBodyOrTheFloorOrSnapsRound) {
  for (const std::string& figure : kFigures) {
    const Repertoire repertoire = RepertoireOf(figure);
    for (const Motion& motion : repertoire.motions) {
      auto before = motion.At(repertoire.skeleton, 0).LocalRotations();
      // Steps of 0.005 seconds, running slightly past the end so that the step over the end of the
      // motion is checked as well.
      for (float time = 0; time < motion.seconds + 0.01f; time += 0.005f) {
        const Posture posture = motion.At(repertoire.skeleton, time);
        std::string fault = FaultOf(posture);
        const auto turns = posture.LocalRotations();
        for (int joint = 0; joint < kJointCount; ++joint) {
          // The dot product of two unit quaternions is the cosine of half the angle between them,
          // so this finds a joint that turns more than 25 degrees in one step. The absolute value
          // is needed because q and -q are the same rotation.
          if (std::abs(glm::dot(turns[joint], before[joint])) < std::cos(Radians(25) / 2)) {
            fault = fmt::format("{} snaps round", repertoire.skeleton[joint].name);
          }
        }
        before = turns;
        EXPECT_EQ(fault, "") << figure << "/" << motion.name << " at " << time;
        // One fault tends to last for many steps, so the motion is left at its first one and the
        // next motion goes on.
        if (!fault.empty()) break;
      }
    }
  }
}

TEST(MotionTest, BadFilesNameTheKey) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"motions": {"A": {"armL": "akimbo"}}})", "akimbo"},
      {R"({"motions": {"A": {"neck": [0, 0, 0]}}})", "neck"},
      {R"({"motions": {"A": {"seconds": 1, "keys": [{"time": 1}]}}})", "time"},
      {R"({"arms": {"a": {"fingers": [0, 1, 0], "palm": [0, 2, 0]}}})", "palm"},
      {R"({"gaits": {"crawl": {"pace": 0.1}}})", "crawl"}};
  for (const auto& [text, complaint] : kCases) {
    const auto read = [text = text] { MotionReader().Read(JsonView::Parse(text, "file")); };
    EXPECT_THAT(ErrorOf(read), HasSubstr(complaint));
  }
}

// Records the clip events that reach the object, in order, so that a test can compare them as one
// string.
struct SlipWatcher : Component {
  void Describe(Fields& fields) override {
    // Events find their handler by these names, which therefore have to match the names in the
    // clips.
    fields.Handler("SlipDown", &SlipWatcher::SlipDown);
    fields.Handler("Stand", &SlipWatcher::Stand);
  }
  void SlipDown() { seen += "down "; }
  void Stand() { seen += "up "; }
  std::string seen;
};

/// The real motions and controllers, baked and played by the engine on the bare skeleton.
class PlayedMotionTest : public EngineTest {
 protected:
  Animator& Figure(const std::string& figure) {
    // The controllers of both figures are written, but only the requested figure's model is baked.
    // This must happen before Build, which loads them by path.
    for (const std::string& each : kFigures) {
      const std::string path = "Animations/" + each;
      WriteAsset(path + ".controller", ReadFile(kContent + path + ".controller.json"));
    }
    WriteAsset("Animations/" + figure + ".glb", WriteGlb(RepertoireOf(figure).ToModel()));
    SceneObject& object = Build(fmt::format(
        R"({{"base": "Animations/{0}", "components": {{"Animator": {{"controller": "Animations/{0}"}}}}}})",
        figure));
    object.Add<SlipWatcher>();
    return *object.Get<Animator>();
  }

  std::string ClipAfter(Animator& animator, const char* parameter, int value) {
    // The parameter takes effect when the animator is updated, hence the frame before the clip's
    // name is read.
    animator.SetInteger(parameter, value);
    RunFrames(1);
    return std::string(animator.ClipName());
  }
};

TEST_F(PlayedMotionTest, GltfBringsAPoseThroughUnmirrored) {
  SceneObject& girl = Figure("Girl").Object();
  const Repertoire repertoire = RepertoireOf("Girl");
  const Motion& wave = *std::ranges::find(repertoire.motions, "Wave", &Motion::name);
  ShowClip(girl, "Animations/Girl/Wave", 0.4f);
  for (const Joint joint : {Head, HandL, HandR, FootL}) {
    // The scene's positions are compared with the source posture directly, so a mirror left over
    // from the glTF file would swap the sides and fail.
    EXPECT_THAT(girl.FindDescendant(GirlSkeleton()[Index(joint)].name)->Position(),
                IsNear(wave.At(GirlSkeleton(), 0.4f).Position(joint), 2e-3f));
  }
}

TEST_F(PlayedMotionTest, AFootThatIsFlatOnTheFloorStaysWhereItIs) {
  constexpr float kFrame = 0.005f;
  for (const std::string& figure : kFigures) {
    Animator& animator = Figure(figure);
    SceneObject& object = animator.Object();
    const SceneObject& foot = *object.FindDescendant("FootR");
    // Pairs of the MotionType and the forward speed at which that gait is meant to cover the
    // ground.
    for (const auto& [motion, speed] : {std::pair(1, 5.0f), {1, 1.2f}, {10, 5.0f}}) {
      animator.SetInteger("MotionType", motion);
      int planted = 0;
      float slid = 0;
      for (int frame = 0; frame < 600; ++frame) {
        const Vec3 before = foot.Position();
        // The object is carried forward as the game would do it, so a planted foot stays in place
        // only if the clip moves it back at the same speed.
        object.SetPosition(object.Position() + kForward * speed * kFrame);
        engine->RunFrame(kFrame);
        // The first 200 frames, one second, let the transition into the gait finish. After that a
        // frame counts only if the foot is at floor height both before and after it and, by the
        // next check, level.
        if (frame < 200 || std::max(before.y, foot.Position().y) > 0.1265f) continue;
        if (std::abs(foot.Forward().y) > 0.01f) continue;
        ++planted;
        slid += glm::distance(before, foot.Position());
      }
      // Keeps the ratio below from resting on a handful of frames, or on none.
      EXPECT_GT(planted, 25) << figure << motion;
      // Slip as a share of the way the figure went in those frames: 100 planted frames at speed 5
      // cover 100 * 0.005 * 5 = 2.5, so the foot may slide less than 0.1 in all.
      EXPECT_LT(slid / (static_cast<float>(planted) * kFrame * speed), 0.04) << figure << motion;
    }
  }
}

TEST_F(PlayedMotionTest, GirlFollowsALevelFromItsStartThroughASlipToThePoses) {
  Animator& girl = Figure("Girl");
  girl.SetTrigger("TriggerInitState");
  EXPECT_EQ(ClipAfter(girl, "MotionType", 0), "Start");
  ClipAfter(girl, "MotionType", 1);
  EXPECT_EQ(girl.StateName(), "StartWalk");
  girl.SetTrigger("ExitInitWalk");
  RunFrames(1);
  EXPECT_EQ(girl.StateName(), "Walk");

  // The column would stand for ever if new clothes cut the slip short of its last event.
  girl.SetTrigger("Slip");
  EXPECT_EQ(ClipAfter(girl, "MotionType", 10), "Slip");
  // Asks to leave while the slip is still playing. Both events must still arrive, and only then
  // may the sad walk follow.
  girl.SetTrigger("ExitInitWalk");
  RunSeconds(2);
  EXPECT_EQ(girl.Object().Get<SlipWatcher>()->seen, "down up ");
  EXPECT_EQ(girl.StateName(), "SadWalk");

  std::set<std::string> clips;
  girl.SetInteger("MotionType", 3);
  // A set drops duplicates, so 18 names mean that no two poses share a clip.
  for (int pose = 0; pose < 18; ++pose) clips.insert(ClipAfter(girl, "GoodClothesType", pose));
  EXPECT_EQ(clips.size(), 18);
}

TEST_F(PlayedMotionTest, BothFiguresHaveTwelvePlotMotionsAndTheBossNeedsOnlyThePlotType) {
  for (const std::string& figure : kFigures) {
    Animator& animator = Figure(figure);
    // Only the girl has to enter the plot motions through MotionType; the other figure gets
    // nothing but PlotType.
    if (figure == "Girl") animator.SetInteger("MotionType", 11);
    std::set<std::string> clips;
    for (int plot = 0; plot < 12; ++plot) clips.insert(ClipAfter(animator, "PlotType", plot));
    EXPECT_EQ(clips.size(), 12) << figure;
  }
}

TEST(TeamPoseTest, EveryRowOfTheTableHasAClipForEachOfItsPlaces) {
  const JsonView poses =
      JsonView::Load(kContent + "Animations/Girl.controller.json")["states"]["TeamPose"]["play"];
  std::istringstream table(ReadFile(kContent + "DataTables/TeamPose.txt"));
  size_t rows = 0;
  for (std::string line; std::getline(table, line);) {
    int id = 0, places = 0;
    // Skips lines that don't begin with two numeric cells, and they don't count as rows.
    if (std::sscanf(line.c_str(), "|%d|%d|", &id, &places) != 2) continue;
    ++rows;
    // Each choice also has its "by".
    EXPECT_EQ(poses[std::to_string(id)].Size(), places + 1) << id;
  }
  // The outer choice has its own extra entry too. Together with the check of each row, this also
  // catches a pose in the controller that has no row in the table.
  EXPECT_EQ(poses.Size(), rows + 1);
}

}  // namespace
}  // namespace modara::bake
