#pragma once

namespace modara::playtest {

class Session;

/// Random taps, drags, double taps, pauses, and changes of network and ads. It leaves the phone
/// online and with ads to show, and keeps off the controls that quit the game.
void Monkey(Session& session, double seconds);

}  // namespace modara::playtest
