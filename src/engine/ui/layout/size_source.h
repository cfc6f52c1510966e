#pragma once

namespace modara {

/// A component that knows how much room its content needs.
class SizeSource {
 public:
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;

 protected:
  ~SizeSource() = default;
};

}  // namespace modara
