#pragma once
// Engine::Texture: the base of every texture asset: its size, pixel format, mip count and
// how shaders sample it (filter and wrap modes).
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// everyone else holds Ref<Texture>. Thread: main thread only.

#include <cstdint>

#include "engine/render/GraphicsFormat.h"
#include "engine/render/raster/TexelView.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

// How a sample between texel centres is made. Samplers always read level 0.
enum class FilterMode : std::int32_t {
  Point = 0,     // the texel the coordinate falls in
  Bilinear = 1,  // the four nearest texel centres, weighted by distance
};

// What a coordinate outside 0..1 reads.
enum class TextureWrapMode : std::int32_t {
  Repeat = 0,  // the texture tiles
  Clamp = 1,   // the edge texels continue
};

class Texture : public Object {
 public:
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  Engine::GraphicsFormat GraphicsFormat() const { return format_; }
  // At least 1 for a texture with pixels.
  std::int32_t MipmapCount() const { return mipmapCount_; }
  // Bilinear by default.
  Engine::FilterMode FilterMode() const { return filterMode_; }
  void SetFilterMode(Engine::FilterMode mode) {
    SceneChanges::Mark();
    filterMode_ = mode;
  }
  // Clamp by default, so that a sprite or image never bleeds in from the opposite edge.
  TextureWrapMode WrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) {
    SceneChanges::Mark();
    wrapMode_ = mode;
  }
  std::string TypeName() const override { return "Texture"; }

  // ---- For the renderer ----
  // Level 0 as samplers read it, valid for one draw. A render texture that was released
  // is created again (cleared) by this call.
  virtual Raster::TexelView SamplingView() const = 0;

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
  Engine::FilterMode filterMode_ = Engine::FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
};

}  // namespace Engine
