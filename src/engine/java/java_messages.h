#pragma once

#include <string>

namespace modara {

/// Sends a message from the Java side to the handler `method` of the scene object with that name.
/// Callable from any thread; it arrives on the main loop, in order.
void PostJavaMessage(std::string objectName, std::string method, std::string argument = {});

/// Delivers the waiting messages. The Java runtime's owner calls it at the start of each frame.
void DeliverJavaMessages();

}  // namespace modara
