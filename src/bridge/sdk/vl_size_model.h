#pragma once

namespace modara {

/// The size of an ad, in screen pixels.
struct VLSizeModel {
  float width = 0;
  float height = 0;
};

}  // namespace modara
