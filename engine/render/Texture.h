#pragma once
// Engine::Texture: the base of every texture asset: its size, pixel format and mip count.
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// everyone else holds Ref<Texture>. Thread: main thread only.

#include <cstdint>

#include "engine/render/GraphicsFormat.h"
#include "engine/scene/Object.h"

namespace Engine {

class Texture : public Object {
 public:
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  Engine::GraphicsFormat GraphicsFormat() const { return format_; }
  // At least 1 for a texture with pixels.
  std::int32_t MipmapCount() const { return mipmapCount_; }
  std::string TypeName() const override { return "Texture"; }

 protected:
  Texture() = default;
  void SetShape(std::int32_t width, std::int32_t height, Engine::GraphicsFormat format,
                std::int32_t mipmapCount) {
    width_ = width;
    height_ = height;
    format_ = format;
    mipmapCount_ = mipmapCount;
  }

 private:
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  Engine::GraphicsFormat format_ = Engine::GraphicsFormat::None;
  std::int32_t mipmapCount_ = 1;
};

}  // namespace Engine
