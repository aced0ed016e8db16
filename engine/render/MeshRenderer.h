#pragma once
// Engine::MeshRenderer: draws the mesh of the MeshFilter on its object with its material,
// placed by the object's transform, sorted like any renderer. The shadow and probe switches
// are kept for content and code that sets them; there is no lighting, so they change nothing.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/render/Renderer.h"

namespace Engine {

// Numbered as the usual facility numbers them.
enum class ShadowCastingMode : std::int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class LightProbeUsage : std::int32_t {
  Off = 0,
  BlendProbes = 1,
  UseProxyVolume = 2,
  CustomProvided = 4
};
enum class ReflectionProbeUsage : std::int32_t {
  Off = 0,
  BlendProbes = 1,
  BlendProbesAndSkybox = 2,
  Simple = 3
};

class MeshRenderer final : public Renderer {
  ENGINE_COMPONENT(MeshRenderer, Renderer)
  ENGINE_FIELDS(shadowCastingMode_, receiveShadows_, lightProbeUsage_, reflectionProbeUsage_)

 public:
  Engine::ShadowCastingMode ShadowCastingMode() const { return shadowCastingMode_; }
  void SetShadowCastingMode(Engine::ShadowCastingMode mode) { shadowCastingMode_ = mode; }
  bool ReceiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool value) { receiveShadows_ = value; }
  Engine::LightProbeUsage LightProbeUsage() const { return lightProbeUsage_; }
  void SetLightProbeUsage(Engine::LightProbeUsage usage) { lightProbeUsage_ = usage; }
  Engine::ReflectionProbeUsage ReflectionProbeUsage() const { return reflectionProbeUsage_; }
  void SetReflectionProbeUsage(Engine::ReflectionProbeUsage usage) {
    reflectionProbeUsage_ = usage;
  }

 protected:
  // The mesh's bounds (as the mesh keeps them); the empty box of Renderer without a mesh.
  Engine::Bounds DrawnLocalBounds() const override;
  // A MeshFilter on the object with a live mesh that has triangles.
  bool HasSomethingToDraw() const override;
  // The mesh's triangles in the object's space with its uvs and colours (missing ones: (0, 0)
  // and white). A mesh whose indices no longer lie within its vertices (vertices replaced
  // after SetTriangles) logs an error and draws nothing.
  void DrawScene(const SceneDrawContext& context) override;

 private:
  Engine::ShadowCastingMode shadowCastingMode_ = Engine::ShadowCastingMode::On;
  bool receiveShadows_ = true;
  Engine::LightProbeUsage lightProbeUsage_ = Engine::LightProbeUsage::BlendProbes;
  Engine::ReflectionProbeUsage reflectionProbeUsage_ = Engine::ReflectionProbeUsage::BlendProbes;
};

}  // namespace Engine
