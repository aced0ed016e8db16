/*
 * Keeps a CPU-side texture as one byte block with its mip levels packed one after another, level 0
 * first. Creation and loading go through Reshape, which lays out and zeroes the block; the pixel
 * methods then convert between Color32 and the stored format. Writers report the change so the
 * screen is redrawn, and recorded draws are settled before texels they may sample are replaced.
 * Changing level 0 leaves the smaller levels stale until MakeMipLevels runs, through Apply,
 * LoadImage or ReadPixels. The readable flag guards the pixel methods but not sampling.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureVersions.h"
#include "engine/render/raster/Recording.h"
#include "engine/render/raster/Screen.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {
namespace {

// This must agree with GraphicsFormatOf, Encode and Decode for each format, since buffer sizes and
// texel offsets come from the layout's byte count. A value outside the enum would be treated as
// RGBA32, which is why Create runs CheckFormat first.
Raster::TexelLayout LayoutOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::RGB24:
      return Raster::TexelLayout::Rgb8;
    case TextureFormat::R8:
      return Raster::TexelLayout::R8;
    case TextureFormat::RGBA32:
      break;
  }
  return Raster::TexelLayout::Rgba8;
}

Engine::GraphicsFormat GraphicsFormatOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::RGB24:
      return Engine::GraphicsFormat::R8G8B8_UNorm;
    case TextureFormat::R8:
      return Engine::GraphicsFormat::R8_UNorm;
    case TextureFormat::RGBA32:
      break;
  }
  return Engine::GraphicsFormat::R8G8B8A8_UNorm;
}

std::size_t TexelBytes(TextureFormat format) {
  return static_cast<std::size_t>(Raster::BytesPerTexel(LayoutOf(format)));
}

// An enum can hold any integer cast to it, so the value is checked before it reaches the switches,
// where Encode would write nothing and LayoutOf would fall back to four bytes.
void CheckFormat(TextureFormat format) {
  if (format != TextureFormat::RGBA32 && format != TextureFormat::RGB24 &&
      format != TextureFormat::R8) {
    throw ArgumentError("Texture2D: format " + std::to_string(static_cast<std::int32_t>(format)) +
                        " is not one of RGBA32, RGB24 and R8");
  }
}

// Keeps both sides at 1 or more, so that no level is empty, and caps them at what the image
// decoder's limit allows. The caller's name goes into the message.
void CheckSize(std::int32_t width, std::int32_t height, const char* where) {
  if (width < 1 || height < 1 || width > ImageConversion::kMaxSide ||
      height > ImageConversion::kMaxSide) {
    throw ArgumentOutOfRangeError(std::string(where) + ": size " + std::to_string(width) + "x" +
                                  std::to_string(height) + " is outside 1.." +
                                  std::to_string(ImageConversion::kMaxSide));
  }
}

// Counts halvings of the longer side down to 1, so an 8x2 texture has 4 levels: 8x2, 4x1, 2x1 and
// 1x1. The shorter side stays at 1 once it gets there.
std::int32_t FullChainLength(std::int32_t width, std::int32_t height) {
  std::int32_t levels = 1;
  for (std::int32_t side = std::max(width, height); side > 1; side >>= 1) ++levels;
  return levels;
}

// Writes exactly TexelBytes(format) bytes. Channels the format has no room for are dropped: RGB24
// loses alpha, R8 keeps red alone.
void Encode(Color32 colour, TextureFormat format, std::uint8_t* out) {
  switch (format) {
    case TextureFormat::RGBA32:
      out[0] = colour.r;
      out[1] = colour.g;
      out[2] = colour.b;
      out[3] = colour.a;
      return;
    case TextureFormat::RGB24:
      out[0] = colour.r;
      out[1] = colour.g;
      out[2] = colour.b;
      return;
    case TextureFormat::R8:
      out[0] = colour.r;
      return;
  }
}

// Channels the format does not store come back as 0 for colour and 255 for alpha, so a pixel
// written to R8 as (10, 20, 30, 40) reads back as (10, 0, 0, 255).
Color32 Decode(const std::uint8_t* in, TextureFormat format) {
  switch (format) {
    case TextureFormat::RGBA32:
      return {in[0], in[1], in[2], in[3]};
    case TextureFormat::RGB24:
      return {in[0], in[1], in[2], 255};
    case TextureFormat::R8:
      return {in[0], 0, 0, 255};
  }
  return {};
}

// Rounds sum / count to the nearest integer, ties to even: the mean of a box of texels.
std::uint8_t RoundedMean(std::uint64_t sum, std::uint64_t count) {
  // Works on integers, comparing twice the remainder with the count. With a count of 4, a sum of
  // 10 gives 2 remainder 2, a tie that stays at the even 2; a sum of 14 gives 3 remainder 2, a tie
  // that goes up to 4. The mean of bytes never exceeds 255, so the cast loses nothing.
  std::uint64_t quotient = sum / count;
  const std::uint64_t twice = (sum % count) * 2;
  if (twice > count || (twice == count && (quotient & 1) != 0)) ++quotient;
  return static_cast<std::uint8_t>(quotient);
}

// What a draw of the texture would sample changed: the screen's redraw compares numbers.
void TexelsChanged(const Texture2D& texture) {
  TextureVersions::Touch(texture);
  SceneChanges::Mark();
}

}  // namespace

// ---- Construction ----------------------------------------------------------------------------

std::shared_ptr<Texture2D> Texture2D::Create(std::int32_t width, std::int32_t height,
                                             std::string name) {
  return Create(width, height, TextureFormat::RGBA32, false, std::move(name));
}

std::shared_ptr<Texture2D> Texture2D::Create(std::int32_t width, std::int32_t height,
                                             TextureFormat format, bool mipChain,
                                             std::string name) {
  // Both checks run before anything is allocated, because Reshape does not check its arguments.
  CheckSize(width, height, "Texture2D::Create");
  CheckFormat(format);
  auto texture = std::make_shared<Texture2D>();
  texture->SetName(std::move(name));
  texture->Reshape(width, height, format, mipChain);
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(std::span<const std::uint8_t> bytes,
                                                std::string name) {
  // A decoding error passes to the caller here, whereas LoadImage turns a FormatError into false.
  // The result is RGBA32 with a single level.
  DecodedImage image = ImageConversion::Decode(bytes);
  auto texture = std::make_shared<Texture2D>();
  texture->SetName(std::move(name));
  texture->Reshape(image.width, image.height, TextureFormat::RGBA32, false);
  texture->SetPixels32(image.pixels);
  return texture;
}

Texture2D::~Texture2D() {
  TextureVersions::Forget(*this);
  // Draws already recorded may still sample data_, so they must finish before the members are
  // destroyed. An exception leaving a destructor would end the program, so it is logged instead.
  try {
    Raster::SettleRecordings();
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

// Discards the old texels and leaves every level zeroed, so callers fill in the pixels afterwards.
// Spans and views taken earlier must not be used after this, as the block may have moved.
void Texture2D::Reshape(std::int32_t width, std::int32_t height, TextureFormat format,
                        bool mipChain) {
  TexelsChanged(*this);
  Raster::SettleRecordings();  // recorded draws may sample the texels about to go
  const std::int32_t levels = mipChain ? FullChainLength(width, height) : 1;
  format_ = format;
  SetShape(width, height, GraphicsFormatOf(format), levels);
  // Holds one entry more than there are levels, the last being the total size, so any level's
  // length is the difference of two neighbours. A 4x2 RGBA32 chain has levels of 32, 8 and 4
  // bytes, giving starts 0, 32, 40 and 44.
  levelStarts_.assign(1, 0);
  std::size_t size = 0;
  for (std::int32_t level = 0; level < levels; ++level) {
    size += static_cast<std::size_t>(std::max(1, width >> level)) *
            static_cast<std::size_t>(std::max(1, height >> level)) * TexelBytes(format);
    levelStarts_.push_back(size);
  }
  data_.assign(size, 0);
}

// ---- Queries -----------------------------------------------------------------------------------

void Texture2D::CheckLevel(std::int32_t mipLevel, const char* what) const {
  if (mipLevel < 0 || mipLevel >= MipmapCount()) {
    throw ArgumentOutOfRangeError("Texture2D '" + Name() + "': " + what + ": mip level " +
                                  std::to_string(mipLevel) + " is outside 0.." +
                                  std::to_string(MipmapCount() - 1));
  }
}

void Texture2D::CheckReadable(const char* what) const {
  if (!readable_) {
    throw InvalidOperationError("Texture2D '" + Name() + "': " + what +
                                ": the texture is no longer readable");
  }
}

std::int32_t Texture2D::LevelWidth(std::int32_t mipLevel) const {
  CheckLevel(mipLevel, "LevelWidth");
  return std::max(1, Width() >> mipLevel);
}

std::int32_t Texture2D::LevelHeight(std::int32_t mipLevel) const {
  CheckLevel(mipLevel, "LevelHeight");
  return std::max(1, Height() >> mipLevel);
}

// Does not ask whether the texture is readable, so it still works after Apply has taken that away;
// GetPixels32 makes that check itself.
std::span<const std::uint8_t> Texture2D::LevelData(std::int32_t mipLevel) const {
  CheckLevel(mipLevel, "LevelData");
  const auto level = static_cast<std::size_t>(mipLevel);
  return {data_.data() + levelStarts_[level], levelStarts_[level + 1] - levelStarts_[level]};
}

// The change is reported when the span is handed out, not when it is written. Write through it at
// once: a later write would go unreported and could alter texels that draws recorded in between
// are to sample. The readable flag is left to the caller to check.
std::span<std::uint8_t> Texture2D::LevelDataForCopy(std::int32_t mipLevel) {
  TexelsChanged(*this);
  Raster::SettleRecordings();  // recorded draws sample what is there now
  CheckLevel(mipLevel, "LevelDataForCopy");
  const auto level = static_cast<std::size_t>(mipLevel);
  return {data_.data() + levelStarts_[level], levelStarts_[level + 1] - levelStarts_[level]};
}

Raster::TexelView Texture2D::SamplingView() const {
  // The start of the block is level 0, the one level samplers read. The view points into data_
  // without owning it, so it does not outlive a Reshape.
  return {data_.data(), Width(), Height(), LayoutOf(format_)};
}

// ---- Pixels
// --------------------------------------------------------------------------------------

std::vector<Color32> Texture2D::GetPixels32(std::int32_t mipLevel) const {
  CheckReadable("GetPixels32");
  const std::span<const std::uint8_t> bytes = LevelData(mipLevel);
  const std::size_t texel = TexelBytes(format_);
  std::vector<Color32> pixels(bytes.size() / texel);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = Decode(bytes.data() + i * texel, format_);
  return pixels;
}

// The count must match the level exactly, unlike SetLevelBytes, which accepts a longer source.
// Only the given level changes; smaller levels are not rebuilt.
void Texture2D::SetPixels32(std::span<const Color32> pixels, std::int32_t mipLevel) {
  TexelsChanged(*this);
  CheckReadable("SetPixels32");
  const std::span<std::uint8_t> bytes = LevelDataForCopy(mipLevel);
  const std::size_t texel = TexelBytes(format_);
  const std::size_t expected = bytes.size() / texel;
  if (pixels.size() != expected) {
    throw ArgumentError("Texture2D::SetPixels32: " + std::to_string(pixels.size()) +
                        " pixels given, level " + std::to_string(mipLevel) + " of '" + Name() +
                        "' has " + std::to_string(expected));
  }
  for (std::size_t i = 0; i < expected; ++i) Encode(pixels[i], format_, bytes.data() + i * texel);
}

Color32 Texture2D::GetPixel(std::int32_t x, std::int32_t y) const {
  CheckReadable("GetPixel");
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    throw IndexOutOfRangeError("Texture2D::GetPixel: (" + std::to_string(x) + ", " +
                               std::to_string(y) + ") is outside the texture");
  }
  // Rows are packed without padding, level 0 starting at byte 0. In a texture 4 wide, (1, 2) is
  // texel 9, which in RGB24 begins at byte 27.
  const std::size_t index =
      static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x);
  return Decode(data_.data() + index * TexelBytes(format_), format_);
}

void Texture2D::SetPixel(std::int32_t x, std::int32_t y, Color32 color) {
  TexelsChanged(*this);
  CheckReadable("SetPixel");
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    throw IndexOutOfRangeError("Texture2D::SetPixel: (" + std::to_string(x) + ", " +
                               std::to_string(y) + ") is outside the texture");
  }
  const std::size_t index =
      static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) + static_cast<std::size_t>(x);
  // Settling waits until the arguments have passed, but must come before the write, or draws
  // recorded earlier would show the new colour.
  Raster::SettleRecordings();  // recorded draws sample what is there now
  Encode(color, format_, data_.data() + index * TexelBytes(format_));
}

// Gives a level for writing as elements of a caller's type, refusing one that does not divide
// evenly: a 3x1 R8 level holds 3 bytes and cannot be viewed as 2-byte elements.
std::span<std::uint8_t> Texture2D::MutableLevel(std::int32_t mipLevel, const char* what,
                                                std::size_t elementSize) {
  TexelsChanged(*this);
  CheckReadable(what);
  const std::span<std::uint8_t> bytes = LevelDataForCopy(mipLevel);
  if (bytes.size() % elementSize != 0) {
    throw ArgumentError("Texture2D '" + Name() + "': " + what + ": level " +
                        std::to_string(mipLevel) + " holds " + std::to_string(bytes.size()) +
                        " bytes, not a whole number of " + std::to_string(elementSize) +
                        "-byte elements");
  }
  return bytes;
}

void Texture2D::SetLevelBytes(const std::uint8_t* bytes, std::size_t size, std::int32_t mipLevel) {
  TexelsChanged(*this);
  const std::span<std::uint8_t> level = MutableLevel(mipLevel, "SetPixelData", 1);
  // Too few bytes is an error; bytes beyond the level's size are ignored, since the copy takes its
  // length from the level.
  if (size < level.size()) {
    throw ArgumentError("Texture2D '" + Name() + "': SetPixelData: " + std::to_string(size) +
                        " bytes given, level " + std::to_string(mipLevel) + " needs " +
                        std::to_string(level.size()));
  }
  std::memcpy(level.data(), bytes, level.size());
}

void Texture2D::ThrowSourceStart(std::int32_t start, std::size_t size) {
  throw ArgumentError("Texture2D::SetPixelData: start " + std::to_string(start) +
                      " is outside the " + std::to_string(size) + " elements given");
}

void Texture2D::ReadPixels(const Rect& source, std::int32_t destX, std::int32_t destY,
                           bool recalculateMipMaps) {
  TexelsChanged(*this);
  CheckReadable("ReadPixels");
  // Reads from the active render texture, or from the screen when none is active.
  Ref<RenderTexture> active = RenderTexture::Active();
  Raster::Target& target = active ? active->Surface() : Raster::ScreenTarget();
  const std::int32_t x = Mathf::RoundToInt(source.X());
  const std::int32_t y = Mathf::RoundToInt(source.Y());
  const std::int32_t width = Mathf::RoundToInt(source.Width());
  const std::int32_t height = Mathf::RoundToInt(source.Height());
  // The parameters are 64-bit so that start + length cannot overflow for large 32-bit values. A
  // length of 0 passes and copies nothing; start 3 with length 2 against a limit of 4 is outside,
  // as 5 > 4.
  const auto outside = [](std::int64_t start, std::int64_t length, std::int64_t limit) {
    return start < 0 || length < 0 || start + length > limit;
  };
  if (outside(x, width, target.Width()) || outside(y, height, target.Height())) {
    throw ArgumentError(
        "Texture2D::ReadPixels: the rectangle (" + std::to_string(x) + ", " + std::to_string(y) +
        ", " + std::to_string(width) + ", " + std::to_string(height) + ") is not inside the " +
        std::to_string(target.Width()) + "x" + std::to_string(target.Height()) + " target");
  }
  if (outside(destX, width, Width()) || outside(destY, height, Height())) {
    throw ArgumentError("Texture2D::ReadPixels: " + std::to_string(width) + "x" +
                        std::to_string(height) + " pixels at (" + std::to_string(destX) + ", " +
                        std::to_string(destY) + ") do not fit in the " + std::to_string(Width()) +
                        "x" + std::to_string(Height()) + " texture '" + Name() + "'");
  }
  const std::size_t texel = TexelBytes(format_);
  for (std::int32_t row = 0; row < height; ++row) {
    // Rows go across in the same order on both sides, without a vertical flip. Only level 0 is
    // written, so the smaller levels stay as they were unless a rebuild is asked for.
    const Color32* from = target.Row(y + row) + x;
    std::uint8_t* to =
        data_.data() + (static_cast<std::size_t>(destY + row) * static_cast<std::size_t>(Width()) +
                        static_cast<std::size_t>(destX)) *
                           texel;
    for (std::int32_t i = 0; i < width; ++i)
      Encode(from[i], format_, to + static_cast<std::size_t>(i) * texel);
  }
  if (recalculateMipMaps) MakeMipLevels();
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
  TexelsChanged(*this);
  if (updateMipmaps) MakeMipLevels();
  // Only the flag changes: the texels stay in memory, because sampling still needs them. LoadImage
  // can make the texture readable again.
  if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable) {
  TexelsChanged(*this);
  DecodedImage image;
  try {
    image = ImageConversion::Decode(bytes);
  } catch (const FormatError&) {
    return false;  // not an image this decoder reads: the texture stays as it was
  }
  // The texture takes the image's size but keeps its own format, and gets a full mip chain only if
  // it had more than one level before.
  Reshape(image.width, image.height, format_, MipmapCount() > 1);
  // SetPixels32 refuses an unreadable texture, so the flag is raised for the upload and gets its
  // final value after the mips are built.
  readable_ = true;
  SetPixels32(image.pixels);
  MakeMipLevels();
  readable_ = !markNonReadable;
  return true;
}

// Level i's texel (x, y) is the mean of the level-0 texels in columns [x * 2^i, (x + 1) * 2^i)
// and rows likewise, the last texel of a level reaching to the edge, so that every texel of
// level 0 counts once at every level.
void Texture2D::MakeMipLevels() {
  const std::int32_t levels = MipmapCount();
  if (levels <= 1) return;
  const std::size_t texel = TexelBytes(format_);
  // Every level is averaged from level 0 rather than from the level above it, so rounding errors
  // do not add up down the chain.
  const std::uint8_t* base = data_.data();
  const auto width = static_cast<std::size_t>(Width());
  for (std::int32_t level = 1; level < levels; ++level) {
    const std::int32_t levelWidth = std::max(1, Width() >> level);
    const std::int32_t levelHeight = std::max(1, Height() >> level);
    const std::int32_t box = 1 << level;
    std::uint8_t* out = data_.data() + levelStarts_[static_cast<std::size_t>(level)];
    for (std::int32_t y = 0; y < levelHeight; ++y) {
      const std::int32_t y0 = y * box;
      // The last row or column takes in what halving left over. For a width of 5, level 1 has 2
      // texels: the first covers columns 0 and 1, the second columns 2 to 4.
      const std::int32_t y1 = y + 1 == levelHeight ? Height() : std::min(Height(), y0 + box);
      for (std::int32_t x = 0; x < levelWidth; ++x) {
        const std::int32_t x0 = x * box;
        const std::int32_t x1 = x + 1 == levelWidth ? Width() : std::min(Width(), x0 + box);
        std::uint64_t sums[4] = {0, 0, 0, 0};
        for (std::int32_t sy = y0; sy < y1; ++sy) {
          const std::uint8_t* row = base + static_cast<std::size_t>(sy) * width * texel;
          for (std::int32_t sx = x0; sx < x1; ++sx) {
            const std::uint8_t* p = row + static_cast<std::size_t>(sx) * texel;
            // Sums raw bytes per channel, whatever the format, so alpha is averaged separately and
            // colours are not weighted by it.
            for (std::size_t c = 0; c < texel; ++c) sums[c] += p[c];
          }
        }
        const auto count =
            static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
        for (std::size_t c = 0; c < texel; ++c) out[c] = RoundedMean(sums[c], count);
        // Moving on by one texel is enough even at a row's end, as rows within a level are
        // contiguous.
        out += texel;
      }
    }
  }
}

}  // namespace Engine
