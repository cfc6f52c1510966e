#pragma once

#include "engine/base/json.h"

// The commands that only look. Each adds its members to the answer.

namespace modara {
class Host;
}

namespace modara::playtest {

void AnswerState(Json& answer);
void AnswerTexts(Json& answer);
void AnswerControls(Json& answer);
void AnswerJournal(Host& host, Json& answer);

}  // namespace modara::playtest
