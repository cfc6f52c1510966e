#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "foundation/support/foundation_test.h"
#include "host/host.h"

namespace modara {

/// The foundation with the game's data, and a host in lockstep.
class BridgeTest : public FoundationTest {
 protected:
  using Lines = std::vector<std::string>;

  BridgeTest();

  /// Changes a host setting to a JSON text.
  void SetHost(std::string_view key, std::string_view json);

  /// The calls of these methods since the journal was last taken, as `method[arguments]`.
  Lines TakeCalls(std::initializer_list<std::string_view> methods);

  /// The events recorded since the journal was last taken, as `name key=value key=value`.
  Lines TakeEvents();

  /// Touches the middle of the object of that name.
  void Tap(std::string_view name);

  /// Every log line so far.
  Lines logged;
  Ref<Host> host;
};

}  // namespace modara
