#pragma once
// Engine::Texture2D: a 2D texture of RGBA8 pixels (rows bottom-up, as the renderer reads
// them), made in code or decoded from PNG or JPEG.
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// sprites that show it hold it too. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Math/Color32.h"

namespace Engine {

class Texture2D final : public Texture {
 public:
  // A transparent black texture. Width and height 1..16384, else ArgumentOutOfRangeError.
  static std::shared_ptr<Texture2D> Create(std::int32_t width, std::int32_t height,
                                           std::string name = "Texture2D");
  // Decodes a PNG or JPEG file (told apart by its signature). FormatError naming what was
  // wrong for anything else, a damaged file or a size beyond the limits above.
  static std::shared_ptr<Texture2D> FromImage(std::span<const std::uint8_t> bytes,
                                              std::string name = "Texture2D");

  // ---- Pixels ----
  // Width() * Height() pixels, row by row from the bottom row up.
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // ArgumentError unless there are exactly Width() * Height() pixels.
  void SetPixels32(std::vector<Color32> pixels);
  // IndexOutOfRangeError outside the texture.
  Color32 GetPixel(std::int32_t x, std::int32_t y) const;
  void SetPixel(std::int32_t x, std::int32_t y, Color32 color);
  std::string TypeName() const override { return "Texture2D"; }

  Texture2D() = default;  // use Create or FromImage; public only for make_shared

 private:
  std::vector<Color32> pixels_;
};

}  // namespace Engine
