#pragma once
// Engine::RenderTexture: a texture the renderer draws into: RGBA8, linear, rows bottom-up,
// with the target's 8-bit mask. Its pixels exist between Create (explicit, or the first use as
// a target, a source or a read-back) and Release; a released texture used again is created
// again, cleared. Depth bits, anti-aliasing and the mip switches are kept and read back but
// change nothing: there is no depth buffer, no multisampling, and samplers read level 0.
// RenderTexture::Active() is the target that ReadPixels reads (empty: the screen).
// Owned by: whoever created it, through std::shared_ptr; cameras, materials and command
// buffers hold Refs. Destroying it frees its pixels. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/GraphicsFormat.h"
#include "engine/render/Texture.h"
#include "engine/render/raster/Target.h"

namespace Engine {

// The colour formats render textures are asked for, with the engine's numbering. Both draw
// into RGBA8.
enum class RenderTextureFormat : std::int32_t {
  ARGB32 = 0,
  Default = 7,
};

// Colour space of the pixels. The renderer is linear: sRGB is refused.
enum class RenderTextureReadWrite : std::int32_t {
  Default = 0,
  Linear = 1,
  sRGB = 2,
};

struct RenderTextureDescriptor {
  std::int32_t width = 0;
  std::int32_t height = 0;
  Engine::GraphicsFormat graphicsFormat = Engine::GraphicsFormat::R8G8B8A8_UNorm;
  std::int32_t depthBufferBits = 0;
  std::int32_t msaaSamples = 1;
  bool useMipMap = false;
  bool autoGenerateMips = true;

  RenderTextureDescriptor() = default;
  RenderTextureDescriptor(std::int32_t width, std::int32_t height,
                          RenderTextureFormat format = RenderTextureFormat::ARGB32,
                          std::int32_t depthBufferBits = 0);
  RenderTextureDescriptor(std::int32_t width, std::int32_t height, Engine::GraphicsFormat format,
                          std::int32_t depthBufferBits = 0);
};

class RenderTexture final : public Texture {
 public:
  // ---- Construction (the pixels come with Create or the first use) ----
  // Width and height 1..16384 (ArgumentOutOfRangeError); ArgumentError for an sRGB target, a
  // format other than RGBA8, negative depth bits or anti-aliasing other than 1, 2, 4 or 8.
  static std::shared_ptr<RenderTexture> Create(
      std::int32_t width, std::int32_t height, std::int32_t depthBufferBits = 0,
      RenderTextureFormat format = RenderTextureFormat::ARGB32,
      RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
  static std::shared_ptr<RenderTexture> Create(std::int32_t width, std::int32_t height,
                                               std::int32_t depthBufferBits,
                                               Engine::GraphicsFormat format);
  static std::shared_ptr<RenderTexture> Create(const RenderTextureDescriptor& descriptor);

  // ---- The active target ----
  // Empty: the screen.
  static Ref<RenderTexture> Active();
  static void SetActive(const Ref<RenderTexture>& target);

  // ---- Settings ----
  RenderTextureDescriptor Descriptor() const;
  // The size may change only while the pixels do not exist (InvalidOperationError otherwise).
  void SetWidth(std::int32_t width);
  void SetHeight(std::int32_t height);
  std::int32_t Depth() const { return depth_; }
  void SetDepth(std::int32_t depthBufferBits);
  std::int32_t AntiAliasing() const { return antiAliasing_; }
  void SetAntiAliasing(std::int32_t samples);
  bool UseMipMap() const { return useMipMap_; }
  void SetUseMipMap(bool value) { useMipMap_ = value; }
  bool AutoGenerateMips() const { return autoGenerateMips_; }
  void SetAutoGenerateMips(bool value) { autoGenerateMips_ = value; }

  // ---- The pixels ----
  // Makes the pixels (transparent black) if they do not exist; true.
  bool Create();
  bool IsCreated() const { return surface_ != nullptr; }
  // Frees the pixels; the texture keeps its settings.
  void Release();

  // ---- For the renderer ----
  // The pixels, created if they do not exist.
  Raster::Target& Surface();
  Raster::TexelView SamplingView() const override;
  std::string TypeName() const override { return "RenderTexture"; }

  RenderTexture() = default;  // use Create; public only for make_shared

 protected:
  void DestroyNow() override;

 private:
  void Configure(const RenderTextureDescriptor& descriptor);

  // mutable: sampling a released texture creates it again.
  mutable std::unique_ptr<Raster::Target> surface_;
  std::int32_t depth_ = 0;
  std::int32_t antiAliasing_ = 1;
  bool useMipMap_ = false;
  bool autoGenerateMips_ = true;
};

}  // namespace Engine
