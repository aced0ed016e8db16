#include "engine/render/Texture2D.h"

#include "engine/render/ImageConversion.h"
#include "engine/runtime/Errors.h"

namespace Engine {

std::shared_ptr<Texture2D> Texture2D::Create(std::int32_t width, std::int32_t height,
                                             std::string name) {
  if (width < 1 || height < 1 || width > ImageConversion::kMaxSide ||
      height > ImageConversion::kMaxSide) {
    throw ArgumentOutOfRangeError("Texture2D::Create: size " + std::to_string(width) + "x" +
                                  std::to_string(height) + " is outside 1.." +
                                  std::to_string(ImageConversion::kMaxSide));
  }
  auto texture = std::make_shared<Texture2D>();
  texture->SetName(std::move(name));
  texture->SetShape(width, height, Engine::GraphicsFormat::R8G8B8A8_UNorm, 1);
  texture->pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                          Color32(0, 0, 0, 0));
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(std::span<const std::uint8_t> bytes,
                                                std::string name) {
  DecodedImage image = ImageConversion::Decode(bytes);
  auto texture = std::make_shared<Texture2D>();
  texture->SetName(std::move(name));
  texture->SetShape(image.width, image.height, Engine::GraphicsFormat::R8G8B8A8_UNorm, 1);
  texture->pixels_ = std::move(image.pixels);
  return texture;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
  const std::size_t expected =
      static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
  if (pixels.size() != expected) {
    throw ArgumentError("Texture2D::SetPixels32: " + std::to_string(pixels.size()) +
                        " pixels given, the texture has " + std::to_string(expected));
  }
  pixels_ = std::move(pixels);
}

Color32 Texture2D::GetPixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    throw IndexOutOfRangeError("Texture2D::GetPixel: (" + std::to_string(x) + ", " +
                               std::to_string(y) + ") is outside the texture");
  }
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) +
                 static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(std::int32_t x, std::int32_t y, Color32 color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    throw IndexOutOfRangeError("Texture2D::SetPixel: (" + std::to_string(x) + ", " +
                               std::to_string(y) + ") is outside the texture");
  }
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) +
          static_cast<std::size_t>(x)] = color;
}

}  // namespace Engine
