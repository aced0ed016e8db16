#pragma once
// RectSizeMaterial: takes part in a graphic's material modification and hands back a
// material whose vector property holds the graphic's size in screen pixels (rect size times
// the canvas's scale factor), so a shader can draw in pixel units at any size. By default it
// works on its own copy, so elements of different sizes sharing a material do not overwrite
// each other; the copy is destroyed when the component is disabled.
// Owned by: its GameObject; it owns its copy. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaterialModifier.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

class RectSizeMaterial final : public Engine::Behaviour, public Engine::MaterialModifier {
  ENGINE_COMPONENT(RectSizeMaterial, Engine::Behaviour)
  ENGINE_FIELDS(propertyName_, useCopy_, overrideMaterial_, forceOverride_)

 public:
  RectSizeMaterial();

  Engine::Ref<Engine::Material> GetModifiedMaterial(
      const Engine::Ref<Engine::Material>& offered) override;
  void EnsureReferences();
  void SetDirty();
  void DestroyCopy();

  const std::string& PropertyName() const { return propertyName_; }
  void SetPropertyName(std::string name) { propertyName_ = std::move(name); }
  bool UseCopy() const { return useCopy_; }
  void SetUseCopy(bool value) { useCopy_ = value; }
  void SetOverrideMaterial(Engine::Ref<Engine::Material> material) {
    overrideMaterial_ = std::move(material);
  }
  void SetForceOverride(bool value) { forceOverride_ = value; }
  Engine::Ref<Engine::Material> Copy() const { return copy_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnValidate() override;
  void OnRectTransformDimensionsChange() override;

 private:
  Engine::Ref<Engine::Material> ChooseSource(const Engine::Ref<Engine::Material>& offered) const;
  Engine::Ref<Engine::Material> GetOrCreateCopy(const Engine::Ref<Engine::Material>& source);
  void UpdateSize(const Engine::Ref<Engine::Material>& material);

  std::string propertyName_;
  bool useCopy_ = true;
  Engine::Ref<Engine::Material> overrideMaterial_;
  bool forceOverride_ = true;
  Engine::Ref<Engine::Canvas> canvas_;
  Engine::Ref<Engine::Graphic> graphic_;
  Engine::Ref<Engine::RectTransform> rect_;
  std::shared_ptr<Engine::Material> copy_;
  std::int32_t sourceId_ = 0;
  float lastWidth_ = 0.0f;
  float lastHeight_ = 0.0f;
};

}  // namespace Tarv::UI
