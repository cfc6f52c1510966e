/*
 * Defines the parts of the Java library that the game's calls rely on. Boxes and collections keep
 * their contents in the state of an Instance, where other modules read them, and runnables given
 * to an executor go to the phone's executor worker.
 */
#include <strings.h>

#include <charconv>

#include "host/modules/modules.h"
#include "host/phone.h"

namespace modara::host {
namespace {

constexpr std::string_view kExecutorClass = "java.util.concurrent.ExecutorService";

template <class Number>
void AddNumberBox(Machine& machine, std::string_view name) {
  machine.Add(name).DefineConstructor({kString}, [name](const Call& call) {
    const std::string text = call.Text(0);
    Number number{};
    // The whole text has to be a number. For an int32_t, "12" gives 12, "12a" stops early at the
    // a, an empty text is invalid and "3000000000" is out of range; the last three throw.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
      throw JavaError("\"{}\" is not a {}", text, name);
    }
    return JavaValue(number);
  });
}

void AddBoxes(Machine& machine) {
  AddNumberBox<int32_t>(machine, "java.lang.Integer");
  AddNumberBox<int64_t>(machine, "java.lang.Long");
  AddNumberBox<float>(machine, "java.lang.Float");
  AddNumberBox<double>(machine, "java.lang.Double");
  machine.Add("java.lang.Boolean").DefineConstructor({kString}, [](const Call& call) {
    // Any text but "true", in whatever case, gives false and does not throw, as in Java.
    return JavaValue(strcasecmp(call.Text(0).c_str(), "true") == 0);
  });
}

void AddCollections(Machine& machine) {
  JavaClass& map = machine.Add(kMapClass);
  map.DefineConstructor({}, [](const Call&) { return Instance::Entries(); });
  map.Define("put", {kString, kObject}).Quiet().Returns(JavaType::Object, [](const Call& call) {
    Instance::Of(call.self).Put(call.Text(0), call.arguments[1]);
    // The result is null even when the key had a value before.
    return nullptr;
  });

  JavaClass& list = machine.Add(kListClass);
  list.DefineConstructor({}, [](const Call&) { return Instance::Elements(); });
  list.Define("add", {kObject}).Quiet().Returns(JavaType::Boolean, [](const Call& call) {
    std::get<Instance::Elements>(Instance::Of(call.self).state).push_back(call.arguments[0]);
    return true;
  });
}

}  // namespace

void AddJavaLibrary(Phone& phone) {
  Machine& machine = phone.machine;
  AddBoxes(machine);
  AddCollections(machine);
  machine.Add(kRunnableClass);
  machine.Add("java.util.concurrent.Executors")
      .DefineStatic("newSingleThreadExecutor")
      .Quiet()
      .Returns(Instance::Make(kExecutorClass));
  machine.Add(kExecutorClass)
      .Define("execute", {kRunnableClass})
      .Quiet()
      .Does([&phone](const Call& call) {
        // Every executor that the game creates ends up at this one worker, so tasks given to
        // different executors still run one at a time, in the order they were posted.
        phone.threads.executor.Post([runnable = call.Object(0)] { CallProxy(runnable, "run"); });
      });
}

}  // namespace modara::host
