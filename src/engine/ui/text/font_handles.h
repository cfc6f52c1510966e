#pragma once

// What a `FontFace` holds of FreeType and HarfBuzz; for the text system's own sources only.

#include <freetype/freetype.h>
#include <hb.h>

#include <memory>

#include "engine/ui/text/font_face.h"

namespace modara {

template <auto Destroy>
struct Deleter {
  void operator()(auto* handle) const { Destroy(handle); }
};
template <class T, auto Destroy>
using Handle = std::unique_ptr<T, Deleter<Destroy>>;

struct FontFace::Handles {
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;  // owns `face`
  FT_Face face = nullptr;
  Handle<hb_font_t, hb_font_destroy> shaper;
  float emsPerUnit = 0;
  /// Of the strike that a colour face's pictures come from; 0 for a face of outlines.
  float pixelsPerEm = 0;
};

}  // namespace modara
