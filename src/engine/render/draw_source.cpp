/*
 * Keeps the shown sources in a doubly linked list threaded through the sources themselves, so that
 * showing and hiding need neither a search nor an allocation.
 */
#include "engine/render/draw_source.h"

namespace modara {
namespace {

DrawSource* first = nullptr;
DrawSource* last = nullptr;

}  // namespace

void DrawSource::SubmitAll(DrawQueue& queue) {
  for (DrawSource* source = first; source != nullptr; source = source->next) source->Submit(queue);
}

void DrawSource::SetShown(bool value) {
  // Linking a source twice would break the chain, so a repeated call does nothing.
  if (shown == value) return;
  shown = value;
  if (shown) {
    previous = last;
    next = nullptr;
    (last != nullptr ? last->next : first) = this;
    last = this;
  } else {
    (previous != nullptr ? previous->next : first) = next;
    (next != nullptr ? next->previous : last) = previous;
  }
}

}  // namespace modara
