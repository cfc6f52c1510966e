/*
 * Builds particle emitters from JSON, lets time run and checks how many particles live and where
 * they are drawn. Counts test the schedule, while pixels test placement, motion, fading and
 * sorting.
 */
#include "engine/render/particles/particle_emitter.h"

#include "engine/base/time.h"
#include "render_test.h"

namespace modara {
namespace {

class ParticleEmitterTest : public RenderTest {
 protected:
  static ParticleEmitter& Emitter(const std::string& fields) {
    return *Build(R"({"components": {"ParticleEmitter": {)" + fields + "}}}")
                .Get<ParticleEmitter>();
  }
};

TEST_F(ParticleEmitterTest, EmitsAsItsScheduleSays) {
  // The long life of 9 keeps every particle alive to be counted. A looping burst comes at 0, 1 and
  // 2 seconds, so three bursts of 2 make 6. Without a loop the rate runs for one second only, and
  // 10.5 gives 10 whole particles. Warming up counts as time already passed: 2.02 * 10.2 = 20.6,
  // so 20.
  const struct {
    std::string fields;
    double seconds;
    size_t count;
  } cases[] = {
      {R"("burst": 7)", 0.5, 7},
      {R"("burst": 7)", 1.1, 0},
      {R"("burst": 7, "autoPlay": false)", 0.5, 0},
      {R"("burst": 7, "delay": 1)", 0.9, 0},
      {R"("burst": 7, "delay": 1)", 1.1, 7},
      {R"("burst": 2, "life": 9, "loop": true)", 2.5, 6},
      {R"("rate": 10.5, "life": 9)", 3, 10},
      {R"("rate": 10.2, "life": 9, "loop": true, "warmUp": 2)", 0.02, 20},
  };
  for (const auto& [fields, seconds, count] : cases) {
    const ParticleEmitter& emitter = Emitter(fields);
    RunSeconds(seconds);
    EXPECT_EQ(emitter.ParticleCount(), count) << fields << " after " << seconds;
  }
}

TEST_F(ParticleEmitterTest, APooledEffectStartsAfreshWhereItIsPlaced) {
  ParticleEmitter& emitter =
      Emitter(R"("burst": 3, "life": 5, "inWorld": true, "colors": ["#f00"])");
  RunFrames(2);
  // Switching off must drop the first burst, whose life of 5 has not run out; otherwise the count
  // would be 6 and the origin red.
  emitter.Object().SetActive(false);
  emitter.Object().SetActive(true);
  emitter.Object().SetPosition({3, 0, 0});
  emitter.Play();
  RunFrames(2);
  // Particles in the world do not follow their emitter, so the new burst stays at x = 3.
  emitter.Object().SetPosition({-3, 0, 0});
  EXPECT_EQ(emitter.ParticleCount(), 3u);
  EXPECT_EQ(PixelAt(0, 0), kBlackPixel);
  EXPECT_EQ(PixelAt(3, 0), kRedPixel);
}

TEST_F(ParticleEmitterTest, MovesAndFadesInTheUnitsOfItsObject) {
  ParticleEmitter& emitter = Emitter(R"("burst": 1, "life": 2, "speed": 300, "direction": [1, 0, 0],
      "gravity": [0, -400, 0], "size": 100, "colorOverLife": ["#fff", "#fff0"], "unscaled": true)");
  // The scale of 0.01 applies to speed, gravity and size alike. After one second x is 3, y is -4 /
  // 2 = -2, and the size is 1, so 3.7 lies just outside. Half of the life of 2 is over, hence half
  // alpha.
  emitter.Object().SetLocalScale(Vec3(0.01f));
  // With scaled time stopped, only an emitter that runs on unscaled time moves at all.
  Time::SetScale(0);
  RunFrames(1);
  RunSeconds(1);
  EXPECT_THAT(PixelAt(3, -2), IsAbout(Color32(128, 128, 128, 255)));
  EXPECT_EQ(PixelAt(3.7f, -2), kBlackPixel);
}

TEST_F(ParticleEmitterTest, SortsBetweenCanvases) {
  // The form's own camera is then the only one that draws.
  camera.Object().SetActive(false);
  SceneObject& form = Build(R"({"children": [
    {"name": "eye", "components": {"Camera": {"orthographic": true}}},
    {"components": {"Canvas": {"camera": "eye", "sortingOrder": 10}, "UiImage": {"color": "#00f"}},
     "children": [
      {"components": {"ParticleEmitter": {"burst": 1, "size": 60, "colors": ["#f00"]}}},
      {"components": {"Canvas": {"sortingOrder": 20}, "UiRect": {"size": 20}, "UiImage": {}}}]}]})");
  RunFrames(2);
  EXPECT_EQ(PixelAt(2, 0), kBluePixel);
  // Between orders 10 and 20 the particle covers the blue canvas but not the small white square.
  // The samples lie 0, 20 and 40 pixels from the centre, and a particle of size 60 reaches 30.
  form.GetInChildren<ParticleEmitter>()->SetSortingOrder(15);
  EXPECT_EQ(PixelAt(0, 0), kWhitePixel);
  EXPECT_EQ(PixelAt(2, 0), kRedPixel);
  EXPECT_EQ(PixelAt(4, 0), kBluePixel);
}

}  // namespace
}  // namespace modara
