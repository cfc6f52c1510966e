/*
 * Writes a text into a label at once or cluster by cluster; a reveal is a routine that sets the
 * whole markup again at each step.
 */
#include "foundation/ui/widgets/typewriter.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/text/breaks.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/unicode.h"

namespace modara {

void Typewriter::ShowText(const std::string& text, std::function<void()> endAction,
                          bool animation) {
  // An older reveal would otherwise keep writing over the new text.
  StopRoutines();
  if (animation) {
    StartRoutine(Reveal(DecodeUtf8(text), std::move(endAction)));
    return;
  }
  Show(RichText::Escaped(text));
  if (endAction) endAction();
}

Routine Typewriter::Reveal(std::u32string text, std::function<void()> endAction) {
  ClearText();
  co_await Seconds(INTERVAL);
  const std::vector<size_t> steps = ClusterBoundaries(text);
  for (size_t step = 1; step < steps.size(); ++step) {
    const size_t shown = steps[step];
    // For "abc" the first step shows "a" and lays out "bc" with zero alpha. Each part is escaped
    // by itself, so the text cannot close the colour tag.
    Show(RichText::Escaped(EncodeUtf8(text.substr(0, shown))) + "<color=#7E7E7E00>" +
         RichText::Escaped(EncodeUtf8(text.substr(shown))) + "</color>");
    co_await Seconds(INTERVAL);
  }
  if (endAction) endAction();
}

void Typewriter::Show(std::string markup) { Object().Get<Text>()->SetText(std::move(markup)); }

}  // namespace modara
