#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <fstream>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <utility>

#include "engine/base/error.h"
#include "engine/render/gpu/context.h"

namespace modara {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngWidthAt = 16;
constexpr size_t kPngHeightAt = 20;
constexpr size_t kPngHeaderSize = 24;
constexpr int kNotDrawn = std::numeric_limits<int>::max();
/// What a frame sends of the pictures read ahead: two of a model's, or one large atlas. A scene
/// change reads a dozen or more, and has a few frames to send them before its first drawing.
constexpr size_t kBytesSentEachFrame = 2 << 20;

int BigEndianAt(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
  return static_cast<int>(value);
}

size_t BytesPerPixel(Texture::Format format) { return format == Texture::Format::Red ? 1 : 4; }

std::span<const uint8_t> BytesOf(const Image& image) {
  return {reinterpret_cast<const uint8_t*>(image.Pixels().data()),
          image.Pixels().size() * sizeof(Color32)};
}

bool Covers(PixelRect outer, PixelRect inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

void Premultiply(std::span<uint8_t> rgba) {
  for (size_t at = 0; at < rgba.size(); at += 4) {
    const int alpha = rgba[at + 3];
    if (alpha == 255) continue;
    for (size_t i = at; i < at + 3; ++i) rgba[i] = (rgba[i] * alpha + 127) / 255;
  }
}

/// A file's pixels as the GPU takes them. This is most of the work of a texture's first drawing,
/// and needs no graphics context, so it can be done on any thread.
std::vector<uint8_t> ReadForUpload(const std::string& file) {
  const Image image = Image::Load(file);
  std::vector<uint8_t> bytes(BytesOf(image).begin(), BytesOf(image).end());
  Premultiply(bytes);
  return bytes;
}

/// Averages each two by two pixels of `rgba`, and leaves the smaller picture at its beginning.
void Halve(std::span<uint8_t> rgba, int& width, int& height) {
  const int halfWidth = std::max(width / 2, 1);
  const int halfHeight = std::max(height / 2, 1);
  const size_t right = width > 1 ? 4 : 0;
  const size_t below = height > 1 ? 4 * width : 0;
  uint8_t* to = rgba.data();
  for (int y = 0; y < halfHeight; ++y) {
    const uint8_t* row = &rgba[static_cast<size_t>(y * height / halfHeight) * width * 4];
    for (int x = 0; x < halfWidth; ++x) {
      const uint8_t* from = row + x * width / halfWidth * 4;
      for (const uint8_t* end = from + 4; from < end; ++from) {
        *to++ = (from[0] + from[right] + from[below] + from[below + right] + 2) / 4;
      }
    }
  }
  width = halfWidth;
  height = halfHeight;
}

/// Leaves `rgba`, a picture of `width` x `height` at mip level `from`, at level `to`, holding no
/// more memory than that takes.
void Coarsen(std::vector<uint8_t>& rgba, int& width, int& height, int from, int to) {
  if (from >= to) return;
  for (int level = from; level < to; ++level) Halve(rgba, width, height);
  rgba.resize(size_t{4} * width * height);
  rgba.shrink_to_fit();
}

int LevelCount(int width, int height) {
  int levels = 1;
  while ((std::max(width, height) >> levels) > 0) ++levels;
  return levels;
}

/// A software renderer makes mip levels by drawing them, which first costs it a tenth of a second
/// of compiling. This uses up `rgba`. `allocated` says whether the texture has room for them.
void UploadMipLevels(std::span<uint8_t> rgba, int width, int height, bool allocated) {
  for (int level = 1; width > 1 || height > 1; ++level) {
    Halve(rgba, width, height);
    if (allocated) {
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                      rgba.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   rgba.data());
    }
  }
}

/// The textures that hold pixels for drawing. Never destroyed, since textures kept in statics end
/// after it.
std::unordered_set<const Texture*>& Holding() {
  static auto& textures = *new std::unordered_set<const Texture*>;
  return textures;
}

uint64_t releaseRound = 0;

GLuint SamplerFor(Sampling sampling) {
  static std::array<GLuint, 4> samplers = {};
  GLuint& sampler = samplers[sampling.repeat * 2 + sampling.mipmaps];
  if (sampler == 0) {
    glGenSamplers(1, &sampler);
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  return sampler;
}

}  // namespace

/// A file being read on a thread of its own.
struct Texture::Reading {
  /// Keeps the pixels of the texture's mip level `level`, made as `Create` makes them.
  Reading(const Texture& texture, int level)
      : level(level),
        thread([this, file = texture.file, width = texture.width, height = texture.height] {
          // A file that can't be read is left for `Bind`, which says so in the usual way.
          try {
            std::vector<uint8_t> read = ReadForUpload(file);
            int levelWidth = width;
            int levelHeight = height;
            Coarsen(read, levelWidth, levelHeight, 0, this->level);
            bytes = std::move(read);
          } catch (const Error&) {
            bytes.reset();
          }
          done = true;
        }) {}
  ~Reading() { Finish(); }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  // A thread that is joined, not a future: it is wholly gone before its texture, so none is still
  // winding down when the process ends.
  void Finish() {
    if (thread.joinable()) thread.join();
  }

  const int level;
  std::optional<std::vector<uint8_t>> bytes;
  std::atomic<bool> done = false;
  std::thread thread;
};

namespace {

/// The textures whose files are being read ahead, oldest first. Never destroyed, like `Holding`.
std::vector<const Texture*>& ReadingAhead() {
  static auto& textures = *new std::vector<const Texture*>;
  return textures;
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : width(width), height(height), format(format) {
  if (width <= 0 || height <= 0) throw Error("a texture cannot be {} x {} pixels", width, height);
}

Texture::Texture(const Image& image) : Texture(image.Width(), image.Height()) { Update(image); }

Texture::Texture(std::string pngFile) : file(std::move(pngFile)) {
  std::string header(kPngHeaderSize, '\0');
  if (!std::ifstream(file, std::ios::binary).read(header.data(), kPngHeaderSize) ||
      !header.starts_with(kPngSignature)) {
    throw ContentError("{}: not a readable PNG file", file);
  }
  width = BigEndianAt(header, kPngWidthAt);
  height = BigEndianAt(header, kPngHeightAt);
}

Texture::~Texture() {
  if (reading) std::erase(ReadingAhead(), this);
  reading.reset();
  Release();
}

void Texture::Release() const {
  if (id == 0) return;
  glDeleteTextures(1, &id);
  id = 0;
  hasMipmaps = false;
  Holding().erase(this);
}

size_t Texture::Bytes() const {
  const size_t level = BytesPerPixel(format) * GpuWidth() * GpuHeight();
  // The smaller levels add a third.
  return hasMipmaps ? level + level / 3 : level;
}

void Texture::ReleaseIdle(std::span<const Texture* const> keep) {
  std::vector<const Texture*> idle;
  for (const Texture* texture : Holding()) {
    if (texture->rereadable && !texture->file.empty() && texture->boundInRound != releaseRound &&
        std::ranges::find(keep, texture) == keep.end()) {
      idle.push_back(texture);
    }
  }
  for (const Texture* texture : idle) texture->Release();
  ++releaseRound;
}

Texture::Held Texture::HeldForDrawing() {
  Held held;
  for (const Texture* texture : Holding()) {
    ++held.count;
    held.bytes += texture->Bytes();
  }
  return held;
}

std::vector<std::weak_ptr<const Texture>> Texture::BoundSinceRelease() {
  std::vector<std::weak_ptr<const Texture>> bound;
  for (const Texture* texture : Holding()) {
    if (!texture->file.empty() && texture->boundInRound == releaseRound) {
      if (std::weak_ptr<const Texture> shared = texture->weak_from_this(); !shared.expired()) {
        bound.push_back(std::move(shared));
      }
    }
  }
  return bound;
}

Asset<Texture> Texture::Load(const std::string& path) {
  return std::make_shared<Texture>(Assets::File(path, kExtension));
}

void Texture::Update(PixelRect area, std::span<const uint8_t> bytes) {
  if (area.width < 0 || area.height < 0 || !Covers({0, 0, width, height}, area) ||
      bytes.size() != BytesPerPixel(format) * area.width * area.height) {
    throw Error("{} bytes for {} x {} pixels at ({}, {}) do not fit a texture of {} x {}",
                bytes.size(), area.width, area.height, area.x, area.y, width, height);
  }
  rereadable = false;
  // The patch is in the file's pixels, which a copy from a coarser level no longer has.
  if (firstLevel > 0) Release();
  // Updates would pile up in a run that seldom draws.
  std::erase_if(pending, [area](const Patch& patch) { return Covers(area, patch.area); });
  pending.push_back({area, {bytes.begin(), bytes.end()}});
}

void Texture::Update(const Image& image, int left, int top) {
  Update({left, top, image.Width(), image.Height()}, BytesOf(image));
}

void Texture::Create(bool mipmaps) const {
  firstLevel = mipmaps ? FirstLevelToSend() : 0;
  Patch whole{{0, 0, width, height}, {}};
  if (file.empty()) {
    whole.bytes.resize(BytesPerPixel(format) * width * height);
  } else {
    std::optional<std::vector<uint8_t>> read;
    int readLevel = 0;
    if (reading) {
      reading->Finish();
      read = std::move(reading->bytes);
      readLevel = reading->level;
      reading.reset();
      std::erase(ReadingAhead(), this);
    }
    // Read ahead at a coarser level than is now wanted, it is read again.
    if (!read || readLevel > firstLevel) {
      read = ReadForUpload(file);
      readLevel = 0;
    }
    whole.bytes = std::move(*read);
    whole.premultiplied = true;
    int levelWidth = std::max(width >> readLevel, 1);
    int levelHeight = std::max(height >> readLevel, 1);
    Coarsen(whole.bytes, levelWidth, levelHeight, readLevel, firstLevel);
    whole.area = {0, 0, levelWidth, levelHeight};
  }
  pending.insert(pending.begin(), std::move(whole));
  const bool red = format == Format::Red;
  glGenTextures(1, &id);
  Holding().insert(this);
  glBindTexture(GL_TEXTURE_2D, id);
  levelsAllocated = mipmaps;
  if (mipmaps) {
    // All levels at once: given level 0 alone, a software renderer makes room for the others in a
    // second copy of the picture when they come, and keeps the first until the texture is drawn.
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(GpuWidth(), GpuHeight()), red ? GL_R8 : GL_RGBA8,
                   GpuWidth(), GpuHeight());
    return;
  }
  // Otherwise the driver sets memory aside for mip levels that may never be wanted.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, red ? GL_R8 : GL_RGBA8, width, height, 0, red ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
}

void Texture::Upload(Patch& patch) const {
  if (format == Format::Rgba && !patch.premultiplied) Premultiply(patch.bytes);
  glTexSubImage2D(GL_TEXTURE_2D, 0, patch.area.x, patch.area.y, patch.area.width, patch.area.height,
                  format == Format::Red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, patch.bytes.data());
  hasMipmaps = false;
}

void Texture::ReadAhead(std::span<const Texture* const> textures) {
  for (const Texture* texture : textures) {
    // To be drawn soon, one on the GPU is kept through the next release of idle pictures.
    if (texture && texture->id != 0) texture->boundInRound = releaseRound;
    if (texture && texture->id == 0 && !texture->file.empty() && !texture->reading) {
      texture->reading = std::make_unique<Reading>(*texture, texture->FirstLevelToSend());
      ReadingAhead().push_back(texture);
    }
  }
}

bool Texture::IsReadingAhead() { return !ReadingAhead().empty(); }

void Texture::UploadReadAhead() {
  for (size_t sent = 0; sent < kBytesSentEachFrame;) {
    const auto read = std::ranges::find_if(
        ReadingAhead(), [](const Texture* texture) -> bool { return texture->reading->done; });
    if (read == ReadingAhead().end()) return;
    const Texture& texture = **read;
    // A copy from a coarser level makes way for the one read again.
    if (texture.id != 0) texture.Release();
    sent += BytesPerPixel(texture.format) * texture.GpuWidth() * texture.GpuHeight();
    // With mip levels, as the UI and the world draw their pictures: they are made from the file's
    // pixels now, which costs far less than having the driver make them at a later drawing.
    texture.Bind(0, {.mipmaps = true});
  }
}

void Texture::DecodeAhead(std::span<const Texture* const> textures) {
  ReadAhead(textures);
  for (const Texture* texture : textures) {
    if (texture && texture->id == 0 && texture->reading) texture->reading->Finish();
  }
}

void Texture::Bind(int unit, Sampling sampling) const {
  EnsureGraphics();
  glActiveTexture(GL_TEXTURE0 + unit);
  if (id == 0) Create(sampling.mipmaps);
  boundInRound = releaseRound;
  glBindTexture(GL_TEXTURE_2D, id);
  for (Patch& patch : pending) Upload(patch);
  if (sampling.mipmaps && format == Format::Rgba && !pending.empty() &&
      Covers(pending.back().area, {0, 0, GpuWidth(), GpuHeight()})) {
    UploadMipLevels(pending.back().bytes, GpuWidth(), GpuHeight(), levelsAllocated);
    hasMipmaps = true;
  }
  pending.clear();
  if (sampling.mipmaps && !hasMipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    hasMipmaps = true;
  }
  glBindSampler(unit, SamplerFor(sampling));
}

int Texture::FirstLevelToSend() const {
  // Only the file's pixels can be had again; a picture filled by `Update` keeps every level.
  const bool coarser = rereadable && !file.empty() && finestDrawn != kNotDrawn;
  return coarser ? std::min(finestDrawn, LevelCount(width, height) - 1) : 0;
}

void Texture::DrawnAtLevel(int level) const {
  finestDrawn = std::min(finestDrawn, std::max(level, 0));
  // The coarser copy is drawn until the file has been read again, rather than waiting for it.
  if (id != 0 && firstLevel > finestDrawn && !reading) {
    reading = std::make_unique<Reading>(*this, FirstLevelToSend());
    ReadingAhead().push_back(this);
  }
}

int Texture::LevelFor(float texelsPerPixel) {
  // The coarsest level that a drawing shows enlarged by no more than a quarter: what a screen of
  // twice the pixels shows of a sprite drawn a quarter larger than its size. The GL's nearest
  // level may enlarge by up to 1.41, a blur that shows; a software renderer rounds the level of
  // detail down instead, and only draws a little sharper than this.
  constexpr float kEnlargedBy = 1 / 3.f;  // in levels, 2 to that power (1.26) times
  constexpr float kCoarsest = 30;
  const float lod = texelsPerPixel > 0 ? std::min(std::log2(texelsPerPixel), kCoarsest) : 0;
  return static_cast<int>(std::floor(std::max(lod + kEnlargedBy, 0.f)));
}

}  // namespace modara
