/*
 * Passes every hook of a component to one callback as a short name, so a test can log the order in
 * which hooks arrive or act from inside one.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace modara {

/// Tells of each of its hooks as "object.hook".
class Probe : public Component {
 public:
  using Listener = std::function<void(Probe&, const std::string& hook)>;

  explicit Probe(Listener onHook) : listener(std::move(onHook)) {}
  // Keeps a reference to the log, so the log must outlive the probe, including its "destroy"
  // entry. An object named "cat" logs "cat.create".
  explicit Probe(std::vector<std::string>& log)
      : listener([&log](Probe& probe, const std::string& hook) {
          log.push_back(probe.Object().Name() + "." + hook);
        }) {}

 protected:
  void OnCreate() override { listener(*this, "create"); }
  void OnEnable() override { listener(*this, "enable"); }
  void OnStart() override { listener(*this, "start"); }
  void OnPhysicsStep() override { listener(*this, "step"); }
  void OnFrame() override { listener(*this, "frame"); }
  void OnLateFrame() override { listener(*this, "late"); }
  void OnDisable() override { listener(*this, "disable"); }
  void OnAncestorDestroying() override { listener(*this, "orphaned"); }
  void OnDestroy() override { listener(*this, "destroy"); }
  // One hook yields two names, so that a log tells the two directions apart.
  void OnAppPause(bool paused) override { listener(*this, paused ? "pause" : "resume"); }
  void OnAppQuit() override { listener(*this, "quit"); }

 private:
  Listener listener;
};

}  // namespace modara
