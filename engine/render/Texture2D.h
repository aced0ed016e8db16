#pragma once
// Engine::Texture2D: a 2D texture of 8-bit pixels in one of three formats (RGBA32, RGB24, R8),
// rows bottom-up as the renderer reads them, with an optional mip chain; made in code,
// decoded from PNG or JPEG, or read back from a render target. What is written is what the
// renderer samples at once (there is no upload step); Apply makes the mip levels.
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// sprites that show it hold it too. Thread: main thread only.

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Math/Rect.h"

namespace Engine {

// The pixel formats of Texture2D, with the engine's numbering.
enum class TextureFormat : std::int32_t {
  RGB24 = 3,   // r, g, b; alpha reads as 255
  RGBA32 = 4,  // r, g, b, a
  R8 = 63,     // r; green and blue read as 0, alpha as 255
};

class Texture2D final : public Texture {
 public:
  // A transparent black RGBA32 texture without mips. Width and height 1..16384, else
  // ArgumentOutOfRangeError.
  static std::shared_ptr<Texture2D> Create(std::int32_t width, std::int32_t height,
                                           std::string name = "Texture2D");
  // The same in a format, with a full mip chain (levels of max(1, size >> i) down to 1 x 1)
  // when asked.
  static std::shared_ptr<Texture2D> Create(std::int32_t width, std::int32_t height,
                                           TextureFormat format, bool mipChain,
                                           std::string name = "Texture2D");
  // Decodes a PNG or JPEG file (told apart by its signature) into RGBA32. FormatError naming
  // what was wrong for anything else, a damaged file or a size beyond the limits above.
  static std::shared_ptr<Texture2D> FromImage(std::span<const std::uint8_t> bytes,
                                              std::string name = "Texture2D");

  // ---- Queries ----
  TextureFormat Format() const { return format_; }
  // False after Apply(..., true): reading and writing pixels then raise InvalidOperationError
  // (the renderer still samples the texture).
  bool IsReadable() const { return readable_; }
  // The size of a mip level; ArgumentOutOfRangeError outside 0..MipmapCount() - 1.
  std::int32_t LevelWidth(std::int32_t mipLevel) const;
  std::int32_t LevelHeight(std::int32_t mipLevel) const;

  // ---- Pixels (level 0 unless told; row by row from the bottom row up) ----
  // Converted from the format (see TextureFormat for the channels a format lacks).
  std::vector<Color32> GetPixels32(std::int32_t mipLevel = 0) const;
  // Converted to the format. ArgumentError unless there are exactly as many pixels as the
  // level has.
  void SetPixels32(std::span<const Color32> pixels, std::int32_t mipLevel = 0);
  // IndexOutOfRangeError outside the texture.
  Color32 GetPixel(std::int32_t x, std::int32_t y) const;
  void SetPixel(std::int32_t x, std::int32_t y, Color32 color);
  // The level's bytes seen as T, without a copy: writes through the view change the texture.
  // ArgumentError when the level's size is not a whole number of T.
  template <class T>
  std::span<T> GetPixelData(std::int32_t mipLevel = 0) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::span<std::uint8_t> bytes = MutableLevel(mipLevel, "GetPixelData", sizeof(T));
    return {reinterpret_cast<T*>(bytes.data()), bytes.size() / sizeof(T)};
  }
  // Copies a level's bytes from data, starting at element sourceStart. ArgumentError when
  // the data holds fewer bytes than the level from there.
  template <class T>
  void SetPixelData(std::span<const T> data, std::int32_t mipLevel, std::int32_t sourceStart = 0) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (sourceStart < 0 || static_cast<std::size_t>(sourceStart) > data.size()) {
      ThrowSourceStart(sourceStart, data.size());
    }
    SetLevelBytes(reinterpret_cast<const std::uint8_t*>(data.data() + sourceStart),
                  (data.size() - static_cast<std::size_t>(sourceStart)) * sizeof(T), mipLevel);
  }
  // Copies the rectangle `source` (whole pixels, bottom-up) of the active render target
  // (RenderTexture::Active(), else the screen) into level 0 at (destX, destY), now. With
  // recalculateMipMaps the other levels are made again. ArgumentError when the rectangle is
  // not inside the target or does not fit in the texture there.
  void ReadPixels(const Rect& source, std::int32_t destX, std::int32_t destY,
                  bool recalculateMipMaps = true);
  // Makes the mip levels from level 0 (when asked and the texture has them), and marks the
  // texture no longer readable when asked.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  // Decodes a PNG or JPEG into this texture: it takes the image's size, keeps its format and
  // whether it has a mip chain (made again for the new size). False, with the texture left
  // as it was, when the bytes are not an image this decoder reads.
  bool LoadImage(std::span<const std::uint8_t> bytes, bool markNonReadable = false);

  // ---- For codecs, copies and the renderer ----
  // A level's bytes as stored, whatever the readability.
  std::span<const std::uint8_t> LevelData(std::int32_t mipLevel) const;
  std::span<std::uint8_t> LevelDataForCopy(std::int32_t mipLevel);
  Raster::TexelView SamplingView() const override;
  std::string TypeName() const override { return "Texture2D"; }

  Texture2D() = default;  // use Create or FromImage; public only for make_shared
  ~Texture2D() override;  // recorded draws that sample it are drawn first

 private:
  void Reshape(std::int32_t width, std::int32_t height, TextureFormat format, bool mipChain);
  void CheckReadable(const char* what) const;
  void CheckLevel(std::int32_t mipLevel, const char* what) const;
  std::span<std::uint8_t> MutableLevel(std::int32_t mipLevel, const char* what,
                                       std::size_t elementSize);
  void SetLevelBytes(const std::uint8_t* bytes, std::size_t size, std::int32_t mipLevel);
  [[noreturn]] static void ThrowSourceStart(std::int32_t start, std::size_t size);
  void MakeMipLevels();

  TextureFormat format_ = TextureFormat::RGBA32;
  bool readable_ = true;
  std::vector<std::uint8_t> data_;
  // Byte offsets of each level in data_, and the end.
  std::vector<std::size_t> levelStarts_;
};

}  // namespace Engine
