#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/render/image.h"

namespace modara {

/// How a texture is read. Filtering is always linear.
struct Sampling {
  bool repeat = false;
  /// Reads the nearest mip level; the levels are made when first needed.
  bool mipmaps = false;
};

/// A picture that can be drawn with. Everything but `Bind` works with no graphics context: pixels
/// reach the GPU, and a file is decoded, only when the texture is first bound. Shaders read colours
/// premultiplied by alpha, and (0, 0) is the top left corner.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Format { Rgba, Red };

  /// A texture of zeroes, to be filled by `Update`.
  Texture(int width, int height, Format format = Format::Rgba);
  explicit Texture(const Image& image);
  /// Reads only the size of a PNG file; throws when the file is missing or is no PNG.
  explicit Texture(std::string pngFile);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// For `Assets::Load`.
  static constexpr const char* kExtension = ".png";
  static Asset<Texture> Load(const std::string& path);

  int Width() const { return width; }
  int Height() const { return height; }

  /// Replaces the pixels of `area` (from the top left; it must lie inside) with tightly packed
  /// rows: one byte a pixel for `Red`, four with straight alpha for `Rgba`.
  void Update(PixelRect area, std::span<const uint8_t> bytes);
  /// The same for an `Rgba` texture, with the picture's top left corner at (left, top).
  void Update(const Image& image, int left = 0, int top = 0);

  void Bind(int unit, Sampling sampling) const;

  /// Says that a drawing with mip levels reads none finer than `level`. A picture read from a file
  /// sends the GPU only the levels from the finest that it has been told of, or all of them if it
  /// has been told of none. Told of a finer one, it reads its file ahead again, as `ReadAhead`
  /// does, and is drawn as it was until `UploadReadAhead` sends the new copy.
  void DrawnAtLevel(int level) const;
  /// The level to draw from where each pixel of the screen spans `texelsPerPixel` of the first
  /// level's pixels: the coarsest that the drawing enlarges by a quarter at most.
  static int LevelFor(float texelsPerPixel);

  /// Lets the textures read from files that have not been bound since the last call give their
  /// pixels back; each reads its file again when it is next bound. What `Update` changed in one
  /// is kept, as are textures made in memory and those in `keep`.
  static void ReleaseIdle(std::span<const Texture* const> keep = {});
  /// How many textures hold pixels for drawing, and how many bytes those take.
  struct Held {
    int count = 0;
    size_t bytes = 0;
  };
  static Held HeldForDrawing();
  /// The shared textures read from files that have been bound since the last `ReleaseIdle`.
  static std::vector<std::weak_ptr<const Texture>> BoundSinceRelease();

  /// Starts reading, each on a thread of its own, the files of those of `textures` that have yet
  /// to be bound, so that their first drawing finds the pixels ready. `Bind` waits for a file that
  /// is still being read. Those that the GPU has count as bound for `ReleaseIdle`.
  static void ReadAhead(std::span<const Texture* const> textures);
  /// Sends to the GPU the textures whose files have been read ahead, oldest first, with their mip
  /// levels: at least one a frame if any is read, and no more than about two megabytes of pixels,
  /// which keeps the frames short and the next screen quick to show.
  static void UploadReadAhead();
  /// Whether some file read ahead has yet to reach the GPU.
  static bool IsReadingAhead();
  /// The same as `ReadAhead`, and waits until those that the GPU has no copy of are read: a first
  /// drawing of many new pictures then waits for the largest of them rather than for all.
  static void DecodeAhead(std::span<const Texture* const> textures);

 private:
  struct Patch {
    PixelRect area;
    std::vector<uint8_t> bytes;
    bool premultiplied = false;
  };

  void Create(bool mipmaps) const;
  /// The first mip level that a copy with mip levels would send the GPU now.
  int FirstLevelToSend() const;
  void Upload(Patch& patch) const;
  void Release() const;
  size_t Bytes() const;
  int GpuWidth() const { return std::max(width >> firstLevel, 1); }
  int GpuHeight() const { return std::max(height >> firstLevel, 1); }

  int width = 0;
  int height = 0;
  Format format = Format::Rgba;
  std::string file;
  struct Reading;
  /// The file's pixels, while they are read ahead of the first `Bind`.
  mutable std::unique_ptr<Reading> reading;
  mutable std::vector<Patch> pending;
  mutable unsigned id = 0;
  mutable bool hasMipmaps = false;
  /// Whether the GPU's copy has room for all mip levels from the start.
  mutable bool levelsAllocated = false;
  /// The finest mip level that drawings read, as `DrawnAtLevel` was told; none at first.
  mutable int finestDrawn = std::numeric_limits<int>::max();
  /// The level of the file's picture that is the GPU's first.
  mutable int firstLevel = 0;
  /// Whether the file alone gives all of the pixels, so that they may be let go.
  bool rereadable = true;
  /// The round of `ReleaseIdle` in which it was last bound.
  mutable uint64_t boundInRound = 0;
};

}  // namespace modara
