#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "playtest/bot/bot.h"
#include "playtest/session.h"

namespace modara::playtest {

class Words;

/// Carries out the commands of docs/playtest.md on one game.
class Driver {
 public:
  explicit Driver(const SessionOptions& options) : session(options), bot(session) {}

  /// False for a blank line or a comment, which get no answer.
  static bool IsCommand(std::string_view line);

  /// The answer, an object whose "ok" says whether the command succeeded.
  JsonView Run(std::string_view line);

  Session& GetSession() { return session; }

 private:
  void Dispatch(Words& words, Json& answer);

  void Until(Words& words);
  void Tap(Words& words);
  void Play(Words& words);
  void Set(Words& words);
  void Send(Words& words);
  Vec2 Point(Words& words);

  Session session;
  Bot bot;
};

}  // namespace modara::playtest
