/*
 * Carries messages from any thread to the main loop through one list guarded by a mutex.
 */
#include "engine/java/java_messages.h"

#include <mutex>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace modara {
namespace {

struct Message {
  std::string objectName;
  std::string method;
  std::string argument;
};

std::mutex mutex;
std::vector<Message> waiting;

}  // namespace

void PostJavaMessage(std::string objectName, std::string method, std::string argument) {
  const std::lock_guard lock(mutex);
  waiting.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void DeliverJavaMessages() {
  std::vector<Message> messages;
  {
    const std::lock_guard lock(mutex);
    // Taking the whole list lets the handlers run without the lock. A handler may then post a
    // message itself without a deadlock; it waits for the next delivery.
    messages.swap(waiting);
  }
  for (const Message& message : messages) {
    Guarded([&message] {
      if (Scenes::SendMessage(message.objectName, message.method, message.argument)) return;
      Log::Warning("Nothing received the message {}.{}", message.objectName, message.method);
    });
  }
}

}  // namespace modara
