#pragma once
// SpriteGroupTrail: fading afterimages behind a moving character. At a fixed interval (while
// Emitting) the glow builder on its own object draws the group (no blur, output hidden), the
// texture is copied into one of eight snapshot textures, and each snapshot is shown on a quad
// where the group stood, in one colour whose alpha falls to 0 over the trail's lifetime.
// It follows scaled game time (Time::ScaledTime), or, after UseExternalClock, only Tick.
// Owned by: its GameObject; the snapshot textures, their objects, the material and the quad
// mesh are its own (hidden, not saved) and are freed when it is destroyed. Thread: main thread.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core {

class SpriteMeshBuilder;

struct TrailSnapshot {
  std::shared_ptr<Engine::RenderTexture> texture;
  Engine::Vector3 position;  // the builder's bounds centre at capture (world)
  float scale = 0.0f;        // the side of the square the texture covers
  float captureTime = 0.0f;
  bool live = false;
  Engine::Ref<Engine::GameObject> gameObject;
  Engine::Ref<Engine::MeshRenderer> renderer;
};

class SpriteGroupTrail final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGroupTrail, Engine::Behaviour)
  ENGINE_FIELDS(emitting, trailColour, trailLength, captureInterval, fadeExponent)

 public:
  static constexpr std::size_t kSlots = 8;
  static constexpr float kCaptureTolerance = 0.001f;
  static constexpr float kLifetimeFloor = 0.01f;

  SpriteGroupTrail() = default;

  bool emitting = false;
  // Every snapshot's colour; its alpha is the starting alpha.
  Engine::Color trailColour{0.1f, 0.05f, 0.15f, 0.7f};
  // Capture intervals a snapshot stays visible.
  std::int32_t trailLength = 5;
  float captureInterval = 0.05f;
  float fadeExponent = 1.5f;

  // max(0.01, trailLength × captureInterval) seconds.
  float Lifetime() const;

  // Starts following a group (hiding the old snapshots, keeping the ring and its textures).
  // A missing sequence is an ArgumentNullError.
  void Begin(const Engine::Ref<Engine::Transform>& root,
             const std::vector<Engine::Ref<Engine::SpriteRenderer>>* renderers);
  void Begin(const Engine::Ref<Engine::Transform>& root,
             const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers) {
    Begin(root, &renderers);
  }
  // One step at time t, when begun (whatever the clock).
  void Tick(float t);
  void UseExternalClock() { externalClock_ = true; }

  void Configure();
  void ComputeSorting(const Engine::Ref<Engine::Transform>& root,
                      const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers);
  void Capture(float t);
  void UpdateSnapshots(float t);
  TrailSnapshot& GetOrCreateSnapshot(std::size_t index);
  void EnsureSnapshotObject(TrailSnapshot& snapshot);
  void HideAll();
  void ReleaseAll();
  void Stop();

  // Copies on the device where the platform can, else as a blit (the active target kept).
  static void CopyTexture(const Engine::Ref<Engine::RenderTexture>& source,
                          const Engine::Ref<Engine::RenderTexture>& destination);
  static std::shared_ptr<Engine::Mesh> CreateQuadMesh();

  const std::vector<TrailSnapshot>& Snapshots() const { return snapshots_; }
  std::size_t NextSlot() const { return nextSlot_; }
  std::int32_t SortingLayerID() const { return sortingLayer_; }
  std::int32_t SortingOrder() const { return sortingOrder_; }
  bool IsBegun() const { return active_; }
  Engine::Ref<Engine::Material> SnapshotMaterial() const { return material_; }

 protected:
  void Awake() override { Configure(); }
  void Update() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { ReleaseAll(); }

 private:
  void Step(float t);

  static constexpr float kNever = -std::numeric_limits<float>::infinity();

  Engine::Ref<SpriteMeshBuilder> builder_;
  std::vector<TrailSnapshot> snapshots_;
  std::unique_ptr<Engine::MaterialPropertyBlock> block_;
  std::shared_ptr<Engine::Material> material_;
  std::shared_ptr<Engine::Mesh> quadMesh_;
  Engine::Ref<Engine::Transform> container_;
  std::int32_t sortingLayer_ = 0;
  std::int32_t sortingOrder_ = 0;
  std::size_t nextSlot_ = 0;
  float lastCaptureTime_ = kNever;
  float lastTime_ = kNever;
  bool active_ = false;
  bool externalClock_ = false;
};

}  // namespace Tarv::Core
