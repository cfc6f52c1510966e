/*
 * Plays clips written as text on a small box and checks where its parts stand after a known time.
 * ClipPlayer is driven directly with Play and Queue; Animator picks its clips through a
 * controller's states, parameters and triggers. The box has a Lamp, which notes the events that
 * clips call, and a lid with a glow under it, which the tracks move, turn and switch. Frames of a
 * tenth of a second make the expected values easy to work out by hand.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/component_types.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::HasSubstr;

struct Lamp : Component {
  void Describe(Fields& fields) override {
    fields.Optional("tint", tint);
    fields.Handler("Note", &Lamp::Note);
  }
  // The shown tint changes only here, so a test that reads it also proves that a track's new value
  // is announced to the component.
  void OnFieldsSet() override { shownTint = tint; }
  void Note(const std::string& what) {
    notes += what;
    // Runs inside the clip's event, which lets a test change or destroy the player while it is
    // playing.
    if (onNote) onNote();
  }

  Color tint = kBlack;
  Color shownTint;
  std::string notes;
  std::function<void()> onNote;
};

// A track names a child's property after a colon or a component's field after a dot, and holds
// pairs of time and value. The pace is the speed at which the foot goes back: slow covers 1 unit
// in 1 second, fast 2.5 units in half a second, which makes 5. Low and high have one key each, so
// they state their length.
constexpr const char* kClips = R"json({
  "open": {"tracks": {"lid:rotation": [[0, 0], [0.45, [0, 450, 0], "linear"]],
                      "lid/glow:active": [[0, false], [0.25, true]],
                      "Lamp.tint": [[0, "#000"], [0.4, "#f00"]]},
           "events": [{"time": 0, "call": "Note(<)"}, {"time": 0.45, "call": "Note(>)"}]},
  "bob": {"loop": true, "tracks": {"lid:position": [[0, 0], [0.4, [4, 0, 0], "linear"]]},
          "events": [{"time": 0.15, "call": "Note(.)"}]},
  "low": {"loop": true, "seconds": 1, "tracks": {"lid:position": [[0, [0, 1, 0]]]}},
  "high": {"loop": true, "seconds": 1, "tracks": {"lid:position": [[0, [0, 3, 0]]]}},
  "slow": {"loop": true, "pace": 1, "tracks": {"lid:position": [[0, 0], [1, [0, 0, -1], "linear"]]}},
  "fast": {"loop": true, "pace": 5, "tracks": {"lid:position": [[0, 0], [0.5, [0, 0, -2.5], "linear"]]}}
})json";

// A transition without "from" applies in any state but a locked one, which is left only by those
// that name it. Open therefore ignores Mode until its clip ends or Go is set.
constexpr const char* kController = R"({
  "clips": "Clips", "integers": ["Mode", "Height"], "triggers": ["Open", "Go"], "fade": 0.2,
  "states": {
    "Rest": {"play": {"by": "Height", "0": "low", "1": "high", "else": "bob"}},
    "Open": {"play": "open", "locked": true},
    "Walk": {"play": ["slow", "fast"]}
  },
  "transitions": [
    {"to": "Open", "trigger": "Open"},
    {"from": "Open", "to": "Rest", "atEnd": true},
    {"from": "Open", "to": "Walk", "trigger": "Go"},
    {"to": "Walk", "when": {"Mode": 1}},
    {"to": "Rest", "unless": {"Mode": 1}}
  ]
})";

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    // The type and both files have to be in place before a test builds a box.
    ComponentTypes::Add<Lamp>();
    WriteAsset("Clips.anim", kClips);
    WriteAsset("Box.controller", kController);
  }

  template <class T>
  T& BuildBox(const std::string& component) {
    SceneObject& box = Build(R"({"components": {"Lamp": {}, )" + component + R"(}, "children": [
      {"name": "lid", "position": [0, 0, 7], "children": [{"name": "glow", "active": false}]}]})");
    // Both point into the box built last.
    lamp = box.Get<Lamp>();
    lid = box.Find("lid");
    return *box.Get<T>();
  }
  ClipPlayer& BuildPlayer() { return BuildBox<ClipPlayer>(R"("ClipPlayer": {"clips": "Clips"})"); }
  Animator& BuildAnimator() { return BuildBox<Animator>(R"("Animator": {"controller": "Box"})"); }

  void RunTenths(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(0.1);
  }

  Ref<Lamp> lamp;
  Ref<SceneObject> lid;
};

TEST_F(AnimationTest, PlayerShowsEveryKindOfTrackHoldsTheEndAndResets) {
  ClipPlayer& player = BuildPlayer();
  player.Play("open");
  // After 0.2 of 0.45 seconds the lid has turned 450 * 0.2 / 0.45 = 200 degrees. The tint is
  // halfway to its key at 0.4, and the glow waits for 0.25. At the end 450 degrees read as 90.
  RunTenths(2);
  EXPECT_NEAR(lid->Euler().y, 200, 1e-2);
  EXPECT_NEAR(lamp->shownTint.r, 0.5, 1e-4);
  EXPECT_FALSE(lid->Child(0).IsActive());
  RunTenths(8);
  EXPECT_NEAR(lid->Euler().y, 90, 1e-2);
  EXPECT_TRUE(lid->Child(0).IsActive());
  EXPECT_EQ(lamp->notes, "<>");
  EXPECT_EQ(player.Playing(), "");

  player.Reset();
  EXPECT_THAT(lid->Forward(), IsNear(kForward));
  EXPECT_FALSE(lid->Child(0).IsActive());
  EXPECT_EQ(lamp->shownTint, kBlack);
}

TEST_F(AnimationTest, QueuedClipsFollowAndALoopFinishesItsRoundFirst) {
  ClipPlayer& player = BuildPlayer();
  player.Play("open");
  player.Queue("bob", Playback::Loop);
  // Open ends at 0.45, so bob starts with the frame at 0.5 and has run 1.0 second: two rounds of
  // 0.4 and 0.2 more, which puts the lid at 4 * 0.2 / 0.4 = 2. Its note falls at 0.15, 0.55 and
  // 0.95, hence three dots.
  RunTenths(5 + 10);
  EXPECT_EQ(lamp->notes, "<>...");
  EXPECT_NEAR(lid->Position().x, 2, 1e-3);
  EXPECT_FALSE(lid->Child(0).IsActive());

  // Bob's third round has 0.2 seconds left, so it still plays after one tenth and has given way
  // after four.
  player.Queue("high");
  RunTenths(1);
  EXPECT_EQ(player.Playing(), "bob");
  RunTenths(3);
  EXPECT_THAT(lid->Position(), IsNear(Vec3(0, 3, 0)));
}

TEST_F(AnimationTest, EventMayPlaySomethingElseOrDestroyTheObject) {
  const Ref<ClipPlayer> player = BuildPlayer();
  // The first note starts bob from within open's own event; the next, which is bob's at 0.15,
  // destroys the object in the middle of an update. The Ref then turns false instead of dangling.
  lamp->onNote = [&] { lamp->notes == "<" ? player->Play("bob") : player->Object().Destroy(); };
  player->Play("open");
  RunTenths(2);
  EXPECT_EQ(player->Playing(), "bob");
  RunTenths(2);
  EXPECT_FALSE(player);
}

TEST_F(AnimationTest, AnimatorCrossFadesWithoutAJumpExceptWhenItComesBack) {
  Animator& animator = BuildAnimator();
  RunTenths(1);
  EXPECT_FLOAT_EQ(lid->Position().y, 1);
  animator.SetInteger("Height", 1);
  RunTenths(1);
  EXPECT_NEAR(lid->Position().y, 2, 1e-4);
  // Turned back halfway through the fade of 0.2 seconds, where the lid stands between 1 and 3. The
  // new fade must start from the 2 that is shown, not from either clip.
  animator.SetInteger("Height", 0);
  engine->RunFrame(0.001);
  EXPECT_NEAR(lid->Position().y, 2, 0.03);
  RunTenths(2);
  EXPECT_FLOAT_EQ(lid->Position().y, 1);

  // After being inactive the box shows the new clip at once; a fade would still be at 2 after this
  // tenth.
  animator.Object().SetActive(false);
  animator.SetInteger("Height", 1);
  animator.Object().SetActive(true);
  RunTenths(1);
  EXPECT_FLOAT_EQ(lid->Position().y, 3);
}

TEST_F(AnimationTest, LockedStatePlaysOutAndUnusedTriggersLapse) {
  Animator& animator = BuildAnimator();
  // No transition out of Rest uses Go, so it must lapse within the frame. If it were kept, it
  // would take the box out of Open at once and the closing note would not be heard.
  animator.SetTrigger("Go");
  RunTenths(1);
  animator.SetTrigger("Open");
  animator.SetInteger("Mode", 1);
  RunTenths(5);
  EXPECT_EQ(animator.StateName(), "Open");
  EXPECT_EQ(lamp->notes, "<>");
  RunTenths(1);
  EXPECT_EQ(animator.StateName(), "Walk");

  // Mode is still 1, which leads to Walk, yet a state asked for by name has to stay.
  animator.CrossFade("Rest", 0.1f);
  RunTenths(3);
  EXPECT_EQ(animator.ClipName(), "low");
}

TEST_F(AnimationTest, GaitsKeepAPlantedFootStillAtAnySpeed) {
  Animator& animator = BuildAnimator();
  animator.SetInteger("Mode", 1);
  for (const float speed : {1.0f, 2.5f, 5.0f, 7.0f}) {
    std::vector<float> slides;
    for (int frame = 0; frame < 90; ++frame) {
      const float before = lid->Position().z;
      // No speed is set anywhere: the animator has to derive it from how far the object moves. At
      // 2.5 a frame covers 2.5 / 45, about 0.056 units, and the lid must go back by as much within
      // the box to stand still, so slow has to play at 2.5 times its rate.
      animator.Object().SetPosition(animator.Object().Position() + kForward * (speed / 45));
      RunFrames(1);
      slides.push_back(std::abs(lid->Position().z - before));
    }
    // The median leaves out the frames in which the foot is put forward again.
    std::ranges::sort(slides);
    EXPECT_LT(slides[slides.size() / 2], 1e-3) << speed;
    EXPECT_EQ(animator.ClipName(), speed < 3 ? "slow" : "fast");
  }
}

TEST_F(AnimationTest, BadContentIsNamed) {
  // Each entry has one mistake: a missing child, an unknown field, an unknown property, two keys
  // at the same time, and an event after the clip's end. The complaint has to name it.
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"a": {"tracks": {"door:scale": [[0, 1]]}}})", "door"},
      {R"({"a": {"tracks": {"Lamp.watts": [[0, 1]]}}})", "Lamp.watts"},
      {R"({"a": {"tracks": {"lid:size": [[0, 1]]}}})", "lid:size"},
      {R"({"a": {"tracks": {"scale": [[1, 1], [1, 2]]}}})", "rise"},
      {R"({"a": {"seconds": 1, "events": [{"time": 2, "call": "Note"}]}})", "outside"}};
  int serial = 0;
  for (const auto& [clips, complaint] : kCases) {
    const std::string name = "Bad" + std::to_string(serial++);
    WriteAsset(name + ".anim", clips);
    const auto build = [&] { BuildBox<ClipPlayer>(R"("ClipPlayer": {"clips": ")" + name + "\"}"); };
    EXPECT_THAT(ErrorOf(build), HasSubstr(complaint));
  }
  // Takes the rest from Box and changes one state to a clip that the clip file does not have.
  WriteAsset("Bad.controller", R"({"base": "Box", "states": {"Open": {"play": "shut"}}})");
  EXPECT_THAT(ErrorOf([] { Assets::Load<AnimationController>("Bad"); }), HasSubstr("shut"));
  EXPECT_THAT(ErrorOf([&] { BuildAnimator().SetTrigger("Close"); }), HasSubstr("Close"));
}

}  // namespace
}  // namespace modara
