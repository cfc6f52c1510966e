/*
 * Checks the way from prefab and scene text to live objects. The fixture registers two component
 * types and writes two prefabs; the tests then instantiate them, build further templates on them,
 * break them one key at a time, or load them as part of a scene. The components' Describe methods
 * connect JSON keys to fields and handlers, and sizeAtCreation records what a component could
 * already see when its OnCreate ran.
 */
#include "engine/scene/templates.h"

#include "engine/scene/component_types.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Knob : Component {
  void Describe(Fields& fields) override {
    fields.Optional("size", size);
    fields.Optional("onTurn", onTurn);
  }
  float size = 1;
  Action onTurn;
};

struct Radio : Component {
  struct Preset {
    // Preset is no component; its own Describe is what lets each entry of the list be read as an
    // object with these keys.
    void Describe(Fields& fields) {
      fields.Required("knob", knob);
      fields.Optional("color", color);
    }
    Ref<Knob> knob;
    Color color;
  };

  void Describe(Fields& fields) override {
    fields.Required("volume", volume);
    fields.Optional("presets", presets);
    fields.Optional("spare", spare);
    fields.Handler("OnTune", &Radio::OnTune);
  }
  // Follows the reference at once, so volume must be resolved, and the knob's own fields read,
  // before any OnCreate runs.
  void OnCreate() override { sizeAtCreation = volume->size; }
  void OnTune(int value) { station = value; }

  Ref<Knob> volume;
  std::vector<Preset> presets;
  Ref<SceneObject> spare;
  float sizeAtCreation = 0;
  int station = 0;
};

class TemplatesTest : public EngineTest {
 protected:
  TemplatesTest() {
    // The types must be known before a prefab that names them is loaded; a name without a type
    // ends in "unknown component".
    ComponentTypes::Add<Knob, Radio>();
    WriteAsset("Knob.prefab", R"({"components": {"Knob": {"size": 2}}})");
    // The required "volume" is not given here. It is filled by the object of that name below,
    // which the first test checks as front/volume. "tuner" is likewise found by its bare name
    // although it lies two levels down, while "@Knob" means the prefab file and not an object.
    WriteAsset("Radio#7.prefab", R"x({
      "components": {"Radio": {"presets": [{"knob": "tuner", "color": "#f00"}], "spare": "@Knob"}},
      "children": [{"name": "front", "children": [
        {"name": "volume", "base": "Knob"},
        {"name": "tuner", "base": "Knob", "components": {"Knob": {"onTurn": "OnTune(3)"}}}]}]})x");
  }
};

TEST_F(TemplatesTest, ACopysReferencesPointIntoTheCopy) {
  // Loads the template itself, whose components get no OnCreate: its sizeAtCreation stays 0 while
  // the copy's becomes 2.
  const Radio& original = *Templates::Load("Radio#7").Get<Radio>();
  Radio& radio = Instantiate(original);

  // The name comes from the file's name up to the '#'.
  EXPECT_EQ(radio.Object().Name(), "Radio");
  EXPECT_EQ(radio.volume, radio.Object().Find("front/volume")->Get<Knob>());
  // A reference to a template is not copied along with the object. Comparing addresses also
  // requires that a second Load returns the same template.
  EXPECT_EQ(radio.spare.Get(), &Templates::Load("Knob"));
  EXPECT_EQ(radio.presets.at(0).color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(radio.sizeAtCreation, 2);
  EXPECT_EQ(original.sizeAtCreation, 0);

  // The text "OnTune(3)" on the tuner's knob must reach the copy's Radio, two levels up, and leave
  // the template's station alone.
  radio.presets.at(0).knob->onTurn.Invoke();
  EXPECT_EQ(radio.station, 3);
  EXPECT_EQ(original.station, 0);
}

TEST_F(TemplatesTest, ATemplateChangesWhatItBuildsOn) {
  // Null empties the inherited list, whose one entry refers to the tuner that is removed here. A
  // child named by a path changes an object of the base, and "before" places a new one among its
  // siblings. The size 5 must be in place before OnCreate, as sizeAtCreation shows.
  SceneObject& radio = Build(R"({"base": "Radio#7", "components": {"Radio": {"presets": null}},
    "children": [{"name": "front/volume", "components": {"Knob": {"size": 5}}},
                 {"name": "front/tuner", "remove": true},
                 {"name": "aerial", "before": "front", "active": false}]})");
  EXPECT_EQ(radio.Get<Radio>()->sizeAtCreation, 5);
  EXPECT_TRUE(radio.Get<Radio>()->presets.empty());
  EXPECT_FALSE(radio.Find("front/tuner"));
  EXPECT_EQ(radio.Child(0).Name(), "aerial");
  EXPECT_FALSE(radio.Child(0).IsActive());
}

TEST_F(TemplatesTest, ErrorsNameTheFileAndTheKey) {
  // Each pair holds the prefab's text and a part of the message it must cause.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"components": {"Lamp": {}}})", "Bad.Lamp: unknown component"},
      {R"({"components": {"Knob": {"sise": 1}}})", "Knob.sise: unknown field"},
      {R"({"components": {"Knob": {"size": "big"}}})", "Knob.size: expected a number"},
      {R"({"components": {"Knob": {"onTurn": "OnTwist"}}})", "handler 'OnTwist'"},
      {R"({"components": {"Radio": {}}})", "Radio.volume: this required field is missing"},
      {R"({"components": {"Radio": {"volume": "gone"}}})", "volume: there is no object 'gone'"},
      {R"({"components": {"Radio": {"volume": "."}}})", "has no Knob"},
      {R"({"components": {"Radio": {"volume": "@Bad"}}})", "refers to itself"},
      {R"({"base": "Bad"})", "builds on itself"},
      {R"({"base": "Nowhere"})", "Nowhere.prefab"},
      {R"({"children": [{"name": "a/b"}]})", "the base has no object 'a/b'"},
      {R"({"children": [{"postion": 1}]})", "children[0].postion: unknown key"},
      {R"({"name": )", "parse error"},
  };
  for (const auto& [json, problem] : cases) {
    // Every round overwrites the same file, so a failed load must not be remembered under its
    // name, or later rounds would report an earlier problem.
    WriteAsset("Bad.prefab", json);
    // Both parts are required: for the base "Nowhere" the message must name the absent file and
    // also Bad.prefab, which asked for it.
    EXPECT_THAT(ErrorOf([] { Templates::Load("Bad"); }),
                AllOf(HasSubstr("Bad.prefab"), HasSubstr(problem)));
  }
}

TEST_F(TemplatesTest, ScenesLoadBesideEachOtherAndTakeTheirObjectsWithThem) {
  WriteAsset("Kitchen.vantis", R"({"children": [{"base": "Radio#7"}, {"name": "cat"}]})");
  const auto load = Scenes::LoadAsync("Kitchen");
  // No such scene was written. Its failure is told through the handle and must not hold up the
  // scene loading beside it.
  const auto failed = Scenes::LoadAsync("Attic");
  EXPECT_FALSE(load->done);
  RunFrames(1);
  EXPECT_THAT(failed->error, HasSubstr("Attic.vantis"));
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Kitchen"));

  const Ref<Radio> radio = Scenes::Find("Radio")->Get<Radio>();
  // The argument travels as text and is turned into the handler's int. The result is false for the
  // cat, which has no component with that handler.
  EXPECT_TRUE(Scenes::SendMessage("Radio", "OnTune", "8"));
  EXPECT_FALSE(Scenes::SendMessage("cat", "OnTune", "9"));
  EXPECT_EQ(radio->station, 8);

  const Ref<SceneObject> cat = Scenes::Find("cat");
  // Takes the cat out of the scene's fate. The crumb goes the other way: it is created after
  // Kitchen became the active scene, so it belongs to Kitchen and disappears with it.
  Scenes::MakePersistent(*cat);
  Scenes::SetActive("Kitchen");
  const Ref<SceneObject> crumb = SceneObject::Create("crumb");
  EXPECT_TRUE(Scenes::Unload("Kitchen"));
  // Unloading switches the objects off at once but destroys them later, so the reference can still
  // be followed here and is empty only after the next frame.
  EXPECT_FALSE(radio->Object().IsActive());
  RunFrames(1);
  EXPECT_FALSE(radio);
  EXPECT_FALSE(crumb);
  EXPECT_TRUE(cat);
}

}  // namespace
}  // namespace modara
