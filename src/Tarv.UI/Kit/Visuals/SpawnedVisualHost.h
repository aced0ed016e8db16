#pragma once
// SpawnedVisualHost: sits on a scroll view's viewport and clips the world renderers of item
// visuals spawned below it, which the interface's own masks cannot clip. An adopted object's
// renderers get a clip-capable material (a copy only where theirs is not one) and, through
// per-renderer property blocks, four clip planes of the viewport rectangle in the camera's
// viewport space; its maskable graphics are made maskable. Release gives everything back.
// Owned by: its GameObject; it owns the material copies it made. Thread: main thread only.

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

class SpawnedVisualHost final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpawnedVisualHost, Engine::Behaviour)
  ENGINE_FIELDS(camera_)

 public:
  SpawnedVisualHost() = default;

  // ---- Adoption ----
  // Takes over the object's renderers and graphics (an object adopted before starts again).
  // False, with a warning and nothing changed, without a camera or when a renderer has no
  // material or one that neither clips nor has a known clip shader.
  bool Adopt(const Engine::Ref<Engine::GameObject>& object);
  void Release(const Engine::Ref<Engine::GameObject>& object);
  void ReleaseAll();
  // Recomputes the planes; writes them only when one moved or the validity changed.
  void Apply();
  void Initialise();
  // The clip shader for a material's shader, by its name; none for any other shader.
  Engine::Ref<Engine::Shader> GetClipShader(const Engine::Ref<Engine::Shader>& shader);

  // ---- Queries (tests) ----
  const Engine::Ref<Engine::Camera>& Camera() const { return camera_; }
  void SetCamera(Engine::Ref<Engine::Camera> camera) { camera_ = std::move(camera); }
  std::size_t HostedRendererCount() const { return renderers_.size(); }
  std::size_t HostedGraphicCount() const { return graphics_.size(); }
  const std::array<Engine::Vector4, 4>& Planes() const { return planes_; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;

 private:
  struct HostedRenderer {
    Engine::Ref<Engine::GameObject> owner;
    Engine::Ref<Engine::Renderer> renderer;
    Engine::Ref<Engine::Material> former;
    std::shared_ptr<Engine::Material> created;
    Engine::MaterialPropertyBlock block;
  };
  struct HostedGraphic {
    Engine::Ref<Engine::GameObject> owner;
    Engine::Ref<Engine::MaskableGraphic> graphic;
    bool formerMaskable = false;
  };

  void ReleaseRenderer(HostedRenderer& record);
  static void RestoreGraphic(HostedGraphic& record);

  Engine::Ref<Engine::Camera> camera_;
  Engine::Ref<Engine::Shader> clipShaderOne_;
  Engine::Ref<Engine::Shader> clipShaderTwo_;
  Engine::Ref<Engine::Shader> clipShaderThree_;
  std::vector<HostedRenderer> renderers_;
  std::vector<HostedGraphic> graphics_;
  std::array<Engine::Vector3, 4> corners_{};
  std::array<Engine::Vector4, 4> planes_{};
  std::array<Engine::Vector4, 4> previousPlanes_{};
  Engine::Ref<Engine::RectTransform> viewport_;
  Engine::Ref<Engine::RectMask2D> mask_;
  bool dirty_ = true;
  bool lastState_ = false;
};

}  // namespace Tarv::UI
