/*
 * Manages the settings and the lazily made pixels of textures that can be drawn into, plus the one
 * process-wide active target. The static Create overloads all end in Configure, which validates a
 * descriptor and records the shape without allocating pixels. The pixels appear on the first call
 * to Create(), Surface() or SamplingView() and go with Release(). Whether they exist decides if
 * the size may change, so a resize has to follow a Release.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/ImageConversion.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {
namespace {

// The Ref is allocated once and deliberately never deleted, so no destructor runs for it at
// program exit. Callers get a reference to the slot itself, which is how SetActive and the static
// reset change it.
Ref<RenderTexture>& ActiveTarget() {
  static auto* active = new Ref<RenderTexture>;
  return *active;
}

// Both ends are inclusive: 1 and kMaxSide pass, 0 and negative sizes throw. `what` only names the
// side in the message.
void CheckSide(std::int32_t side, const char* what) {
  if (side < 1 || side > ImageConversion::kMaxSide) {
    throw ArgumentOutOfRangeError(std::string("RenderTexture: ") + what + " " +
                                  std::to_string(side) + " is outside 1.." +
                                  std::to_string(ImageConversion::kMaxSide));
  }
}

// Runs inside the descriptor's initializer list, so an unsupported format throws while the
// descriptor is being built, before any texture exists.
Engine::GraphicsFormat FormatOf(RenderTextureFormat format) {
  if (format != RenderTextureFormat::ARGB32 && format != RenderTextureFormat::Default) {
    throw ArgumentError("RenderTexture: format " +
                        std::to_string(static_cast<std::int32_t>(format)) +
                        " is not drawn; targets are RGBA8 (ARGB32)");
  }
  return Engine::GraphicsFormat::R8G8B8A8_UNorm;
}

}  // namespace

ENGINE_STATIC_RESET("RenderTexture::Active", { ActiveTarget().Reset(); })

RenderTextureDescriptor::RenderTextureDescriptor(std::int32_t width, std::int32_t height,
                                                 RenderTextureFormat format,
                                                 std::int32_t depthBufferBits)
    : width(width),
      height(height),
      graphicsFormat(FormatOf(format)),
      depthBufferBits(depthBufferBits) {}

// Takes the format as given; Configure is where an unsupported one is refused.
RenderTextureDescriptor::RenderTextureDescriptor(std::int32_t width, std::int32_t height,
                                                 Engine::GraphicsFormat format,
                                                 std::int32_t depthBufferBits)
    : width(width), height(height), graphicsFormat(format), depthBufferBits(depthBufferBits) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(std::int32_t width, std::int32_t height,
                                                     std::int32_t depthBufferBits,
                                                     RenderTextureFormat format,
                                                     RenderTextureReadWrite readWrite) {
  // Default and Linear continue identically, and the choice is not stored.
  if (readWrite == RenderTextureReadWrite::sRGB) {
    throw ArgumentError("RenderTexture: sRGB targets are not drawn; the renderer is linear");
  }
  return Create(RenderTextureDescriptor(width, height, format, depthBufferBits));
}

std::shared_ptr<RenderTexture> RenderTexture::Create(std::int32_t width, std::int32_t height,
                                                     std::int32_t depthBufferBits,
                                                     Engine::GraphicsFormat format) {
  return Create(RenderTextureDescriptor(width, height, format, depthBufferBits));
}

std::shared_ptr<RenderTexture> RenderTexture::Create(const RenderTextureDescriptor& descriptor) {
  auto texture = std::make_shared<RenderTexture>();
  texture->SetName("RenderTexture");
  // If this throws, the local shared_ptr frees the texture, so a half-configured one never reaches
  // the caller.
  texture->Configure(descriptor);
  return texture;
}

void RenderTexture::Configure(const RenderTextureDescriptor& descriptor) {
  CheckSide(descriptor.width, "width");
  CheckSide(descriptor.height, "height");
  if (descriptor.graphicsFormat != Engine::GraphicsFormat::R8G8B8A8_UNorm) {
    throw ArgumentError("RenderTexture: graphics format " +
                        std::to_string(static_cast<std::int32_t>(descriptor.graphicsFormat)) +
                        " is not drawn; targets are R8G8B8A8_UNorm");
  }
  SetDepth(descriptor.depthBufferBits);
  SetAntiAliasing(descriptor.msaaSamples);
  useMipMap_ = descriptor.useMipMap;
  autoGenerateMips_ = descriptor.autoGenerateMips;
  // Recorded last, after every check has passed. Surface() and SamplingView() later size the
  // pixels from it.
  SetShape(descriptor.width, descriptor.height, descriptor.graphicsFormat, 1);
}

Ref<RenderTexture> RenderTexture::Active() { return ActiveTarget(); }

void RenderTexture::SetActive(const Ref<RenderTexture>& target) { ActiveTarget() = target; }

// Passing the result to Create gives a texture with the same settings but its own pixels; the name
// is not carried over.
RenderTextureDescriptor RenderTexture::Descriptor() const {
  RenderTextureDescriptor descriptor(Width(), Height(), GraphicsFormat(), depth_);
  descriptor.msaaSamples = antiAliasing_;
  descriptor.useMipMap = useMipMap_;
  descriptor.autoGenerateMips = autoGenerateMips_;
  return descriptor;
}

void RenderTexture::SetWidth(std::int32_t width) {
  SceneChanges::Mark();
  // Existing pixels were allocated at the old size and would no longer match Width(). This test
  // comes before the range check, so a created texture reports this error even for a width of 0.
  if (IsCreated()) {
    throw InvalidOperationError("RenderTexture '" + Name() +
                                "': the size cannot change while its pixels exist (Release first)");
  }
  CheckSide(width, "width");
  SetShape(width, Height(), GraphicsFormat(), 1);
}

void RenderTexture::SetHeight(std::int32_t height) {
  SceneChanges::Mark();
  // Same rule as for the width: the surface's rows are fixed when it is allocated.
  if (IsCreated()) {
    throw InvalidOperationError("RenderTexture '" + Name() +
                                "': the size cannot change while its pixels exist (Release first)");
  }
  CheckSide(height, "height");
  SetShape(Width(), height, GraphicsFormat(), 1);
}

// Any non-negative number is stored unchanged, so 24 reads back as 24.
void RenderTexture::SetDepth(std::int32_t depthBufferBits) {
  if (depthBufferBits < 0) {
    throw ArgumentError("RenderTexture: depth bits " + std::to_string(depthBufferBits) +
                        " are negative");
  }
  depth_ = depthBufferBits;
}

void RenderTexture::SetAntiAliasing(std::int32_t samples) {
  // 1 stands for no multisampling; 0 is refused.
  if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
    throw ArgumentError("RenderTexture: anti-aliasing " + std::to_string(samples) +
                        " is not 1, 2, 4 or 8");
  }
  antiAliasing_ = samples;
}

// Calling it again keeps the existing pixels and their contents. A failed allocation surfaces as
// an exception, not as false.
bool RenderTexture::Create() {
  Surface();
  return true;
}

// Harmless when there are no pixels. References from Surface() and views from SamplingView()
// dangle afterwards, so fetch them again.
void RenderTexture::Release() { surface_.reset(); }

Raster::Target& RenderTexture::Surface() {
  // Uses the size at this moment, so a width set after Release takes effect here.
  if (!surface_) surface_ = std::make_unique<Raster::Target>(Width(), Height());
  return *surface_;
}

Raster::TexelView RenderTexture::SamplingView() const {
  // Repeats the creation step because Surface() is not const; the mutable member allows it here.
  if (!surface_) surface_ = std::make_unique<Raster::Target>(Width(), Height());
  // The view borrows the surface's memory as bytes, four per pixel, and copies nothing.
  return {reinterpret_cast<const std::uint8_t*>(surface_->Pixels().data()), surface_->Width(),
          surface_->Height(), Raster::TexelLayout::Rgba8};
}

void RenderTexture::DestroyNow() {
  // Frees the pixels at destruction, even if a shared_ptr elsewhere still keeps the object itself
  // alive.
  Release();
  Texture::DestroyNow();
}

}  // namespace Engine
