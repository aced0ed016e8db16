/*
 * Feeds a graphic's size in pixels to its shader through one vector property. The component's
 * events only mark the graphic's material dirty; the work happens in GetModifiedMaterial, which
 * picks a source material, takes or makes the copy of it and writes the size. The copy, the
 * instance ID of its source and the last written size belong together and are reset together when
 * the source changes.
 */
#include "Tarv.UI/Kit/Visuals/RectSizeMaterial.h"

#include "Tarv.UI/Kit/Visuals/VisualsTexts.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {

RectSizeMaterial::RectSizeMaterial() : propertyName_(VisualsTexts::kRectSizeProperty) {}

void RectSizeMaterial::EnsureReferences() {
  // Each reference is looked up only while it is empty, so repeated calls are cheap and a changed
  // parent needs canvas_ cleared first.
  if (!graphic_) graphic_ = GetComponent<Engine::Graphic>();
  if (!rect_) rect_ = GetTransform().As<Engine::RectTransform>();
  if (!canvas_) canvas_ = GetComponentInParent<Engine::Canvas>();
}

void RectSizeMaterial::SetDirty() {
  if (graphic_) graphic_->SetMaterialDirty();
}

void RectSizeMaterial::DestroyCopy() {
  if (copy_) {
    const Engine::Ref<Engine::Object> copy(copy_);
    if (Engine::Application::IsPlaying()) {
      Engine::Object::Destroy(copy);
    } else {
      Engine::Object::DestroyImmediate(copy);
    }
  }
  copy_.reset();
  sourceId_ = 0;
}

Engine::Ref<Engine::Material> RectSizeMaterial::ChooseSource(
    const Engine::Ref<Engine::Material>& offered) const {
  // A forced override wins over everything; an unforced one counts only while the graphic itself
  // uses it. Otherwise the graphic's own material is preferred, and the offered one is the
  // fallback when there is no graphic or it has no material.
  if (overrideMaterial_) {
    if (forceOverride_) return overrideMaterial_;
    if (graphic_ && graphic_->Material() == overrideMaterial_) return overrideMaterial_;
  }
  if (!graphic_ || !graphic_->Material()) return offered;
  return graphic_->Material();
}

Engine::Ref<Engine::Material> RectSizeMaterial::GetOrCreateCopy(
    const Engine::Ref<Engine::Material>& source) {
  const std::int32_t id = source->GetInstanceID();
  // The copy is reused as long as the source has the same instance ID; another source destroys it
  // and starts a new one.
  if (copy_ && id == sourceId_) return copy_;
  DestroyCopy();
  copy_ = Engine::Material::Create(source);
  copy_->SetName(source->Name() + std::string(VisualsTexts::kRectSizeCopySuffix));
  sourceId_ = id;
  // A new copy has not received a size yet. Without this reset, an unchanged size would look
  // already written and UpdateSize would skip it.
  lastWidth_ = 0.0f;
  lastHeight_ = 0.0f;
  return copy_;
}

void RectSizeMaterial::UpdateSize(const Engine::Ref<Engine::Material>& material) {
  if (!material || !rect_ || !material->HasProperty(propertyName_)) return;
  const float scale = canvas_ ? canvas_->ScaleFactor() : 1.0f;
  const Engine::Rect r = rect_->Rect();
  // A rect of 100 by 40 under a scale factor of 2 is written as (200, 80, 0, 0); without a canvas
  // the scale is 1.
  const float w = r.Width() * scale;
  const float h = r.Height() * scale;
  const float dw = w - lastWidth_;
  const float dh = h - lastHeight_;
  // The squared distance is compared, so a combined change of less than 0.00001 pixels writes
  // nothing.
  if (dw * dw + dh * dh < 1e-10f) return;
  lastWidth_ = w;
  lastHeight_ = h;
  material->SetVector(propertyName_, Engine::Vector4(w, h, 0.0f, 0.0f));
}

Engine::Ref<Engine::Material> RectSizeMaterial::GetModifiedMaterial(
    const Engine::Ref<Engine::Material>& offered) {
  EnsureReferences();
  const Engine::Ref<Engine::Material> source = ChooseSource(offered);
  if (!source) return offered;
  const Engine::Ref<Engine::Material> material = useCopy_ ? GetOrCreateCopy(source) : source;
  UpdateSize(material);
  return material;
}

void RectSizeMaterial::OnEnable() {
  EnsureReferences();
  SetDirty();
}
void RectSizeMaterial::OnTransformParentChanged() {
  // The old canvas may no longer be an ancestor, and EnsureReferences would keep it if it were not
  // cleared.
  canvas_ = {};
  EnsureReferences();
  SetDirty();
}
void RectSizeMaterial::OnValidate() {
  EnsureReferences();
  SetDirty();
}
void RectSizeMaterial::OnRectTransformDimensionsChange() { SetDirty(); }
void RectSizeMaterial::OnDisable() {
  // The copy goes first, then the graphic is marked dirty so that it asks for its material again.
  DestroyCopy();
  SetDirty();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RectSizeMaterial)
