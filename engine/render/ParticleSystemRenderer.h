#pragma once
// Engine::ParticleSystemRenderer: draws the live particles of the ParticleSystem on its own
// object as billboards (squares facing the camera) with its material, sorted like any
// renderer (sorting layer, then order). DrawnParticles() is what a draw reads: each particle
// in world space, in emission order, so that the draw is a plain loop over quads, all of them
// one mesh in one draw (later particles over earlier ones).
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

class ParticleSystem;

// Numbered as the usual facility numbers them; only billboards are drawn.
enum class ParticleSystemRenderMode : std::int32_t { Billboard = 0 };

class ParticleSystemRenderer final : public Renderer {
  ENGINE_COMPONENT(ParticleSystemRenderer, Renderer)
  ENGINE_FIELDS(renderMode_)

 public:
  // One particle as it is drawn: a square of side `size` (world units) centred on
  // `position` (world space), facing the camera, unturned, tinted by `color` (straight
  // alpha). The texture is the material's.
  struct DrawnParticle {
    Vector3 position;
    float size = 0.0f;
    Engine::Color color;
  };

  ParticleSystemRenderMode RenderMode() const { return renderMode_; }
  void SetRenderMode(ParticleSystemRenderMode mode) {
    SceneChanges::Mark();
    renderMode_ = mode;
  }

  // The live particles of the first ParticleSystem on this object, in its order; empty
  // without one. Particles simulated in the object's space go through the object's
  // local-to-world matrix (their size times the length of its x axis); world-space ones
  // are as they are.
  std::vector<DrawnParticle> DrawnParticles() const;

 protected:
  // The box in the object's space around every drawn square (empty at the origin without
  // particles).
  Engine::Bounds DrawnLocalBounds() const override;
  // A ParticleSystem on the object with live particles.
  bool HasSomethingToDraw() const override;
  // Every drawn particle as a square in the plane of the camera's right and up axes (the
  // world's xy plane in the screen's overlay pass), uvs 0..1 over it, vertex colour the
  // particle's colour, in one draw of the material (`_MainTex` is the material's).
  void DrawScene(const SceneDrawContext& context) override;
  // "Particles/Alpha Blended".
  std::string_view DefaultShaderName() const override;

 private:
  ParticleSystemRenderMode renderMode_ = ParticleSystemRenderMode::Billboard;
};

}  // namespace Engine
