#pragma once

#include "engine/base/json.h"

namespace modara::playtest {

class Bot;
class Session;

/// Lets the bot play on for `seconds` with every frame drawn, and adds what that cost to the
/// answer.
void Bench(Session& session, Bot& bot, double seconds, Json& answer);

}  // namespace modara::playtest
