#pragma once
// The UI style: four groups of settings (shadow, glow, outline, colour) written into private
// materials of the style shader. UiStyleScope gives every UI graphic and sprite renderer on its
// object and below a material of its own and puts the replaced ones back when disabled;
// UiStyleEffect does the same for the one graphic or renderer on its object and enlarges the
// graphic's mesh outward so the shader has room to draw past its rectangle. Objects carrying
// UiStyleExclusion are left alone by a scope. Settings changed at run time reach the
// materials on the next frame (a fingerprint of the settings).
// Owned by: their GameObjects; the created materials are the component's. Thread: main
// thread.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Graphic.h"

namespace Tarv::Core {

struct UiStyleLayer1 {
  ENGINE_STRUCT_FIELDS(enabled, sizeX, sizeY, linkXY, level)
  bool enabled = false;
  float sizeX = 4.0f;
  float sizeY = 4.0f;
  bool linkXY = true;
  std::int32_t level = 0;
};

struct UiStyleLayer2 {
  ENGINE_STRUCT_FIELDS(enabled, sizeX, sizeY, linkXY, percentage, colour, flagA, flagB, level)
  bool enabled = false;
  float sizeX = 4.0f;
  float sizeY = 4.0f;
  bool linkXY = true;
  std::int32_t percentage = 100;
  Engine::Color colour{1.0f, 0.0f, 0.0f, 1.0f};
  bool flagA = false;
  bool flagB = false;
  std::int32_t level = 0;
};

struct UiStyleLayer3 {
  ENGINE_STRUCT_FIELDS(enabled, sizeX, sizeY, linkXY, firstValue, secondValue, percentage, colour,
                       flagA, flagB, flagC, level)
  bool enabled = false;
  float sizeX = 4.0f;
  float sizeY = 4.0f;
  bool linkXY = true;
  float firstValue = 4.0f;
  float secondValue = 45.0f;
  std::int32_t percentage = 100;
  Engine::Color colour{0.0f, 0.0f, 0.0f, 1.0f};
  bool flagA = false;
  bool flagB = false;
  bool flagC = false;
  std::int32_t level = 0;
};

struct UiStyleLayer4 {
  ENGINE_STRUCT_FIELDS(enabled, firstPercentage, level, secondPercentage, thirdPercentage)
  bool enabled = false;
  std::int32_t firstPercentage = 0;
  std::int32_t level = 0;
  std::int32_t secondPercentage = 0;
  std::int32_t thirdPercentage = 0;
};

// The four groups one component holds.
struct UiStyleLayers {
  UiStyleLayer1 layer1;
  UiStyleLayer2 layer2;
  UiStyleLayer3 layer3;
  UiStyleLayer4 layer4;
};

class UiStyleWriter {
 public:
  UiStyleWriter() = delete;

  // The 28 values in layer and field order; nothing for an absent material.
  static void Apply(const Engine::Ref<Engine::Material>& material, const UiStyleLayers& layers);
  // A hash over every field: only to notice that a setting changed since the last write.
  static std::uint32_t Fingerprint(const UiStyleLayers& layers);
  // The material of the fallback shader (the plain sprite look) that renderers without a
  // material of their own get back, or none without that shader. One for the process: it
  // outlives every component that hands it out and nothing writes to it.
  static Engine::Ref<Engine::Material> FallbackMaterial();
};

class UiStyleExclusion final : public Engine::Behaviour {
  ENGINE_COMPONENT(UiStyleExclusion, Engine::Behaviour)
 public:
  UiStyleExclusion() = default;
};

class UiStyleScope final : public Engine::Behaviour {
  ENGINE_COMPONENT(UiStyleScope, Engine::Behaviour)
  ENGINE_FIELDS(layer1, layer2, layer3, layer4, includeOwnObject)

 public:
  UiStyleScope() = default;

  UiStyleLayer1 layer1;
  UiStyleLayer2 layer2;
  UiStyleLayer3 layer3;
  UiStyleLayer4 layer4;
  bool includeOwnObject = true;

  // Restores everything, collects again (newcomers and new exclusions) and writes.
  void Refresh();
  UiStyleLayers Layers() const { return {layer1, layer2, layer3, layer4}; }
  std::size_t InstanceCount() const { return instances_.size(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { RestoreAll(); }
  void OnDestroy() override { RestoreAll(); }
  void Update() override;

 private:
  void Collect();
  void ApplyAll();
  void RestoreAll();
  void Restore(const Engine::Ref<Engine::Component>& component);
  void Take(const Engine::Ref<Engine::Component>& component, Engine::Ref<Engine::Material> current);

  Engine::Ref<Engine::Shader> shader_;
  // By component identity, in the order taken: the created material and the one replaced.
  struct Entry {
    Engine::Ref<Engine::Component> component;
    std::shared_ptr<Engine::Material> created;
    Engine::Ref<Engine::Material> saved;
  };
  std::map<const void*, Entry> instances_;
  std::uint32_t fingerprint_ = 0;
};

class UiStyleEffect final : public Engine::BaseMeshEffect {
  ENGINE_COMPONENT(UiStyleEffect, Engine::BaseMeshEffect)
  ENGINE_FIELDS(layer1, layer2, layer3, layer4, inflate)

 public:
  UiStyleEffect() = default;

  UiStyleLayer1 layer1;
  UiStyleLayer2 layer2;
  UiStyleLayer3 layer3;
  UiStyleLayer4 layer4;
  // Outward growth of the graphic's mesh, in its local units; 0 leaves the mesh alone.
  float inflate = 0.0f;

  void ModifyMesh(Engine::VertexHelper& vh) override;
  UiStyleLayers Layers() const { return {layer1, layer2, layer3, layer4}; }
  const std::shared_ptr<Engine::Material>& CreatedMaterial() const { return material_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnValidate() override;
  void Update() override;

 private:
  void Restore();
  void DestroyMaterial();

  std::shared_ptr<Engine::Material> material_;
  Engine::Ref<Engine::Material> saved_;
  Engine::Ref<Engine::Graphic> graphic_;
  Engine::Ref<Engine::SpriteRenderer> renderer_;
  std::uint32_t fingerprint_ = 0;
  float lastInflate_ = 0.0f;
};

}  // namespace Tarv::Core
