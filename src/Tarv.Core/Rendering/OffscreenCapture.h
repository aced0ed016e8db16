#pragma once
// The pieces of an off-screen picture that the preview pictures share: hidden objects built
// far from the scene, an orthographic camera that renders only when asked into a render
// texture, the read-back of that texture, and destroying what was built whether or not the
// player runs.
// Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core::OffscreenCapture {

// One world unit high: a canvas scaled to one unit fills the picture.
inline constexpr float kOrthographicSize = 0.5f;
inline constexpr float kNearPlane = 0.01f;
inline constexpr float kFarPlane = 20.0f;
inline constexpr float kCameraZ = -10.0f;

// Hidden and never saved. A rect transform, when asked, is added before the object is
// parented: it replaces the plain transform, which would take the parenting with it.
Engine::Ref<Engine::GameObject> HiddenObject(std::string_view name,
                                             const Engine::Ref<Engine::Transform>& parent,
                                             bool rectTransform = false);
// A disabled orthographic camera under parent, kCameraZ before it, clearing to a solid colour
// into target.
Engine::Ref<Engine::Camera> CreateCamera(std::string_view name,
                                         const Engine::Ref<Engine::Transform>& parent,
                                         const Engine::Ref<Engine::RenderTexture>& target);
// A readable RGBA32 copy of target's size x size pixels; the active render texture is put
// back, also when the read fails.
std::shared_ptr<Engine::Texture2D> ReadBack(const Engine::Ref<Engine::RenderTexture>& target,
                                            std::int32_t size);
// Deferred while playing, immediate otherwise.
void DestroyAsset(const Engine::Ref<Engine::Object>& object);

}  // namespace Tarv::Core::OffscreenCapture
