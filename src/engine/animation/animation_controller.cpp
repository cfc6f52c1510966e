/*
 * Reads a controller from JSON and turns its names into indices and clip pointers, so that playing
 * needs no look-ups by name. `Load` merges the file with its base, then reads the parameters, the
 * states and the transitions, in that order, since each step looks up names from the ones before.
 * Wrong names and shapes fail while loading. `Resolve` is the part used during play, and picks the
 * clips for the current integers.
 */
#include "engine/animation/animation_controller.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/scene/field_codec.h"

namespace modara {
namespace {

// A linear search, in which the first of two equal names wins. `nameOf` picks the name out of an
// item that isn't a plain string.
template <class Items, class Name = std::identity>
int IndexOf(const Items& items, std::string_view name, std::string_view kind,
            const std::string& file, Name nameOf = {}) {
  const auto found = std::ranges::find(items, name, nameOf);
  if (found == items.end()) throw ContentError("{}: there is no {} '{}'", file, kind, name);
  return static_cast<int>(found - items.begin());
}

// Takes a single name or an array of them. The pointers lead into the set, which the controller
// holds on to.
void ReadClips(const JsonView& json, const ClipSet& set, std::vector<const Clip*>& clips) {
  for (const JsonView& name : json.IsArray() ? json.Elements() : std::vector{json}) {
    LoadForField(name, [&](const std::string& clip) { clips.push_back(&set.Get(clip)); });
    // Paces must rise strictly: 1, 2.5, 4 is accepted, but 1, 2.5, 2.5 fails at the third name.
    if (clips.size() > 1 && clips.back()->pace <= clips[clips.size() - 2]->pace) {
      name.Fail("gaits must come in the order of their paces");
    }
  }
  if (clips.empty()) json.Fail("expected a clip");
}

// Calls itself for nested choices. {"by": "mood", "1": "calm", "2": "angry"} gives the values 1
// and 2 and the options calm, angry, calm. The last one serves all other values, and copies the
// first option when there is no "else".
ClipChoice ReadChoice(const JsonView& json, const AnimationController& controller) {
  ClipChoice choice;
  if (!json.IsObject()) {
    ReadClips(json, *controller.clips, choice.clips);
    return choice;
  }
  choice.parameter = controller.IntegerIndex(json["by"].As<std::string>());
  for (const auto& [key, option] : json.Members()) {
    if (key == "by" || key == "else") continue;
    const char* end = key.data() + key.size();
    // The number must fill the whole key: "2" and "-1" pass, but "2x" doesn't. The value is added
    // here and its option below, which keeps the two lists in step.
    if (std::from_chars(key.data(), end, choice.values.emplace_back()).ptr != end) {
      option.Fail("expected a whole number, \"by\" or \"else\"");
    }
    choice.options.push_back(ReadChoice(option, controller));
  }
  if (choice.options.empty()) json.Fail("there is nothing to choose from");
  choice.options.push_back(json["else"] ? ReadChoice(json["else"], controller)
                                        : ClipChoice(choice.options.front()));
  return choice;
}

// Needs the controller's parameters, states and fade to be read already. Without "from", the
// transition isn't tied to one state.
AnimationController::Transition ReadTransition(const JsonView& json,
                                               const AnimationController& controller) {
  json.AllowOnly({"from", "to", "when", "unless", "trigger", "atEnd", "fade"});
  AnimationController::Transition transition;
  if (json["from"]) transition.from = controller.StateIndex(json["from"].As<std::string>());
  transition.to = controller.StateIndex(json["to"].As<std::string>());
  // Both keys fill one list, and all its conditions must hold: "when" {"a": 1} with "unless" {"b":
  // 2} asks for a to be 1 and b not to be 2.
  for (const bool equal : {true, false}) {
    for (const auto& [name, value] : json[equal ? "when" : "unless"].Members()) {
      transition.conditions.push_back({controller.IntegerIndex(name), value.As<int>(), equal});
    }
  }
  if (json["trigger"])
    transition.trigger = controller.TriggerIndex(json["trigger"].As<std::string>());
  transition.atEnd = json["atEnd"].Or(false);
  transition.fade = json["fade"].Or(controller.fade);
  return transition;
}

/// The file's keys replace those of its base, except that states are replaced one by one.
JsonView ReadWithBase(const std::string& path) {
  const auto read = [](const std::string& asset) {
    return JsonView::Load(Assets::File(asset, ".controller"));
  };
  const JsonView own = read(path);
  if (!own["base"]) return own;
  // Only one level of base works: a "base" key in the base itself would stay in the merged data,
  // and `Load` doesn't list it as allowed.
  Json merged = read(own["base"].As<std::string>()).Raw();
  for (const auto& [key, value] : own.Members()) {
    // A list such as "transitions" is replaced whole, so a file that adds one must repeat those it
    // wants to keep.
    if (key != "base" && key != "states") merged[key] = value.Raw();
  }
  // A state is replaced with all its keys. If the base has it "locked" and the file gives only
  // "play", it is no longer locked.
  for (const auto& [name, state] : own["states"].Members()) merged["states"][name] = state.Raw();
  return {std::move(merged), own.File()};
}

}  // namespace

// Goes down until it reaches a choice without options, which holds the clips. `integers` needs a
// value for each of the controller's integers.
const ClipChoice& ClipChoice::Resolve(std::span<const int> integers) const {
  if (options.empty()) return *this;
  // A value that isn't found gives the index just past `values`, which is the last option. With
  // the values 1 and 2, the integer 2 picks option 1, and 7 picks option 2.
  return options[std::ranges::find(values, integers[parameter]) - values.begin()].Resolve(integers);
}

Asset<AnimationController> AnimationController::Load(const std::string& path) {
  const JsonView json = ReadWithBase(path);
  json.AllowOnly({"clips", "integers", "triggers", "fade", "states", "transitions"});
  auto controller = std::make_shared<AnimationController>();
  controller->path = json.File();
  LoadForField(json["clips"],
               [&](const std::string& clips) { controller->clips = Assets::Load<ClipSet>(clips); });
  controller->integers = json["integers"].Or(std::vector<std::string>());
  controller->triggers = json["triggers"].Or(std::vector<std::string>());
  controller->fade = json["fade"].Or(0.0f);
  // `ReadChoice` looks up clips and integers, so both are set by now.
  for (const auto& [name, state] : json["states"].Members()) {
    state.AllowOnly({"play", "locked", "scattered"});
    controller->states.push_back({name, ReadChoice(state["play"], *controller),
                                  state["locked"].Or(false), state["scattered"].Or(false)});
  }
  if (controller->states.empty()) json["states"].Fail("a controller needs a state");
  // Read after all the states, so a transition may name any of them, whatever their order in the
  // file.
  for (const JsonView& transition : json["transitions"].Elements()) {
    controller->transitions.push_back(ReadTransition(transition, *controller));
  }
  return controller;
}

int AnimationController::IntegerIndex(std::string_view name) const {
  return IndexOf(integers, name, "integer", path);
}

int AnimationController::TriggerIndex(std::string_view name) const {
  return IndexOf(triggers, name, "trigger", path);
}

// The index is the state's place in `states`, so it means nothing to another controller.
int AnimationController::StateIndex(std::string_view name) const {
  return IndexOf(states, name, "state", path, &State::name);
}

}  // namespace modara
