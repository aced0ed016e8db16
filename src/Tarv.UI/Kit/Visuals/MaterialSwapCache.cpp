/*
 * Switches graphics between their default material and a private copy of one base material. Apply
 * looks the copy up through CopyFor, makes one when none is alive, writes the texture and amount
 * into it and only then assigns it. The pairs stay in copies_ while the look is off, and OnDestroy
 * walks them to detach and destroy the copies.
 */
#include "Tarv.UI/Kit/Visuals/MaterialSwapCache.h"

#include <string>

#include "Tarv.UI/Kit/Visuals/VisualsTexts.h"
#include "engine/render/Shader.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

std::int32_t TextureId() {
  static const std::int32_t id = Engine::Shader::PropertyToID(VisualsTexts::kSwapTextureProperty);
  return id;
}
std::int32_t AmountId() {
  static const std::int32_t id = Engine::Shader::PropertyToID(VisualsTexts::kSwapAmountProperty);
  return id;
}

}  // namespace

Engine::Ref<Engine::Material> MaterialSwapCache::CopyFor(
    const Engine::Ref<Engine::Graphic>& graphic) const {
  for (const auto& [owner, copy] : copies_) {
    if (owner.Identity() == graphic.Identity() && owner.IsAssigned()) return copy;
  }
  return {};
}

void MaterialSwapCache::Apply(const Engine::Ref<Engine::Graphic>& graphic, bool on, float amount) {
  if (!graphic) {
    Engine::Debug::LogWarning(std::string(VisualsTexts::kSwapNoGraphic), this);
    return;
  }
  if (!on) {
    graphic->SetMaterial(nullptr);
    if (Engine::Ref<Engine::Material> copy = CopyFor(graphic)) {
      // The kept copy drops its texture while the look is off; switching on writes the current one
      // again.
      copy->SetTexture(TextureId(), nullptr);
    }
    return;
  }
  // Only switching on needs the base material, so the off branch above works without one.
  if (!baseMaterial_) {
    Engine::Debug::LogError(std::string(VisualsTexts::kSwapNoBaseMaterial), this);
    return;
  }
  Engine::Ref<Engine::Material> copy = CopyFor(graphic);
  if (!copy) {
    // A destroyed copy of this graphic is replaced in place.
    std::shared_ptr<Engine::Material> made = Engine::Material::Create(baseMaterial_);
    bool replaced = false;
    for (auto& entry : copies_) {
      if (entry.first.Identity() == graphic.Identity()) {
        entry.second = made;
        replaced = true;
      }
    }
    // A pair is added only when no entry has this identity, so a graphic keeps one entry however
    // often its copy is remade.
    if (!replaced) copies_.emplace_back(graphic, made);
    copy = made;
  }
  // Written for reused copies too, because the graphic's texture or the amount may have changed
  // since the last call.
  copy->SetTexture(TextureId(), graphic->MainTexture());
  copy->SetFloat(AmountId(), amount);
  graphic->SetMaterial(copy);
}

void MaterialSwapCache::OnDestroy() {
  for (auto& [graphic, copy] : copies_) {
    // Only a graphic that still shows this copy is reset; a material set by other code stays. This
    // comes before the destruction below, so that the graphic is not left holding a destroyed
    // material.
    if (graphic && copy && graphic->Material() == Engine::Ref<Engine::Material>(copy)) {
      graphic->SetMaterial(nullptr);
    }
    if (copy) {
      const Engine::Ref<Engine::Object> material(copy);
      if (Engine::Application::IsPlaying()) {
        Engine::Object::Destroy(material);
      } else {
        Engine::Object::DestroyImmediate(material);
      }
    }
  }
  copies_.clear();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MaterialSwapCache)
