#pragma once

namespace modara {

class DrawQueue;

/// Something that cameras can draw. While it is shown, each camera asks it for its draws every time
/// that camera renders, which may be never or several times in a frame.
class DrawSource {
 public:
  DrawSource() = default;
  DrawSource(const DrawSource&) = delete;
  DrawSource& operator=(const DrawSource&) = delete;

  /// Adds what the queue's camera sees of it; the source checks `queue.View().Sees(layer)` itself.
  /// It must not change the scene.
  virtual void Submit(DrawQueue& queue) = 0;

  /// Lets every shown source submit, in the order in which they were shown.
  static void SubmitAll(DrawQueue& queue);

 protected:
  ~DrawSource() { SetShown(false); }

  /// A component calls this when it is enabled and disabled.
  void SetShown(bool shown);

 private:
  bool shown = false;
  DrawSource* previous = nullptr;
  DrawSource* next = nullptr;
};

}  // namespace modara
