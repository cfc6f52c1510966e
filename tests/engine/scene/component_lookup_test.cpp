// Components are found by their own type, by a base and by an interface they implement; a type
// that nothing derives from is matched exactly.

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace modara {
namespace {

class Wheel {
 public:
  virtual ~Wheel() = default;
};

class Part : public Component {};
class Spoke final : public Part {};
class Rim final : public Part, public Wheel {};
class Hub : public Part {};
class Axle final : public Hub {};

using ComponentLookupTest = EngineTest;

TEST_F(ComponentLookupTest, EachTypeFindsItsOwnAndWhatDerivesFromIt) {
  SceneObject& bike = SceneObject::Create("bike");
  const Axle& axle = bike.Add<Axle>();
  const Rim& rim = bike.Add<Rim>();
  SceneObject& frame = SceneObject::Create("frame", bike);

  EXPECT_EQ(bike.Get<Rim>().Get(), &rim);
  EXPECT_EQ(bike.Get<Axle>().Get(), &axle);
  EXPECT_EQ(bike.Get<Hub>().Get(), &axle);
  EXPECT_EQ(bike.Get<Part>().Get(), &axle);
  EXPECT_EQ(bike.Get<Wheel>().Get(), &rim);
  EXPECT_FALSE(bike.Get<Spoke>());
  EXPECT_EQ(frame.GetInParents<Rim>().Get(), &rim);
  EXPECT_FALSE(frame.Get<Rim>());

  const Ref<Component> asComponent = bike.Get<Part>();
  EXPECT_FALSE(asComponent.As<Rim>());
  EXPECT_EQ(asComponent.As<Axle>().Get(), &axle);
  EXPECT_EQ(bike.GetAll<Part>().size(), 2u);
}

}  // namespace
}  // namespace modara
