#pragma once
// TextStylePreview: a 256 x 256 picture of a text style on a transparent background, the
// icon of text-style items. A hidden camera renders a sample text in the style twice, over
// white and over black, within one call; the two renders give colour and coverage. Previews
// are kept by style name for the rest of the run.
// Owned by: static state (the previews, which own their sprites). Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Tarv.Core/Rendering/OffscreenCapture.h"
#include "Tarv.Core/Rendering/TextStyleSet.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core {

class TextStylePreview {
 public:
  TextStylePreview() = delete;

  static constexpr std::int32_t kSize = 256;
  static constexpr float kFontSize = 150.0f;
  // Far from anything a scene holds, so the hidden camera sees only the sample.
  static constexpr Engine::Vector3 kOrigin = Engine::Vector3(0.0f, -20000.0f, 0.0f);
  static constexpr float kOrthographicSize = OffscreenCapture::kOrthographicSize;
  static constexpr float kNearPlane = OffscreenCapture::kNearPlane;
  static constexpr float kFarPlane = OffscreenCapture::kFarPlane;
  static constexpr float kCameraZ = OffscreenCapture::kCameraZ;

  // The cached or a new preview; none for an absent or destroyed set or an empty name. The
  // cache key is the name alone: sets with a style of one name share its preview.
  static std::shared_ptr<Engine::Sprite> GetPreview(const Engine::Ref<TextStyleSet>& styleSet,
                                                    const std::string& styleName);
  // Always a new preview. Whatever it built is destroyed before it returns, also when a
  // step fails (the failure then reaches the caller).
  static std::shared_ptr<Engine::Sprite> Create(const Engine::Ref<TextStyleSet>& styleSet,
                                                const std::string& styleName);

  // ---- Steps ----
  static Engine::Ref<Engine::Camera> CreateCamera(const Engine::Ref<Engine::Transform>& parent,
                                                  const Engine::Ref<Engine::RenderTexture>& target);
  static void BuildTextCanvas(const Engine::Ref<Engine::Transform>& parent,
                              const Engine::Ref<Engine::Camera>& camera,
                              const Engine::Ref<TextStyleSet>& styleSet,
                              const std::string& styleName);
  static std::shared_ptr<Engine::Sprite> CaptureTransparentSprite(
      const Engine::Ref<Engine::Camera>& camera, const Engine::Ref<Engine::RenderTexture>& target,
      const std::string& styleName);
  // A readable RGBA32 copy of what the camera renders over the background.
  static std::shared_ptr<Engine::Texture2D> RenderToTexture2D(
      const Engine::Ref<Engine::Camera>& camera, const Engine::Ref<Engine::RenderTexture>& target,
      Engine::Color background);
  // One pixel from its renders over white and over black (the engine's difference matting).
  static Engine::Color32 MattePixel(Engine::Color32 overWhite, Engine::Color32 overBlack);
  // Deferred while playing, immediate otherwise.
  static void DestroyAsset(const Engine::Ref<Engine::Object>& object);

  // Previews made so far.
  static std::size_t CachedCount();
  static void ResetStatics();
};

}  // namespace Tarv::Core
