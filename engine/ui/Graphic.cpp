/*
 * Turns a graphic's settings and rect into a vertex list and a material for its canvas's draw
 * list. Setters and messages set dirty flags and register the graphic with CanvasUpdateRegistry;
 * in the Graphics stage Rebuild remakes the flagged parts, tells CanvasDrawList and then calls
 * OnRebuilt. Registration with a canvas runs beside this: enabling and a new parent look for the
 * canvas again, and disabling leaves it. Flags set while inactive queue no rebuild.
 */
#include "engine/ui/Graphic.h"

#include <utility>

#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MaterialModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {
namespace {

std::shared_ptr<Material>& DefaultMaterialSlot() {
  static std::shared_ptr<Material> material;
  return material;
}

ENGINE_STATIC_RESET("Engine::Graphic default material", { DefaultMaterialSlot().reset(); })

const std::shared_ptr<const std::vector<UIVertex>>& EmptyVertices() {
  static const auto empty = std::make_shared<const std::vector<UIVertex>>();
  return empty;
}

}  // namespace

// Vertices() dereferences this pointer, so it starts at the shared empty list and is never null,
// even before the first rebuild.
Graphic::Graphic() : vertices_(EmptyVertices()) {}

Graphic::~Graphic() = default;

// ---- Settings ----

void Graphic::SetColor(Engine::Color value) {
  if (value == color_) return;
  color_ = value;
  SetVerticesDirty();
}

void Graphic::SetMaterial(Ref<Engine::Material> material) {
  // Both Get() calls can give null while just one reference was assigned, so IsAssigned() is
  // compared too and that change still marks the material dirty.
  if (material.Get() == material_.Get() && material.IsAssigned() == material_.IsAssigned()) return;
  material_ = std::move(material);
  SetMaterialDirty();
}

// ---- Materials ----

Ref<Material> Graphic::DefaultGraphicMaterial() {
  std::shared_ptr<Engine::Material>& slot = DefaultMaterialSlot();
  // The second test catches a slot that still holds a pointer while a Ref made from it is empty; a
  // new material then replaces it.
  if (!slot || !Ref<Engine::Material>(slot)) {
    // Texture times vertex colour, alpha blended; clips and masks come with each draw.
    slot = Engine::Material::Create(Shader::Find(BuiltinShaders::kUiDefault));
    slot->SetName("Default UI Material");
  }
  return Ref<Engine::Material>(slot);
}

Ref<Material> Graphic::MaterialOrDefault() const {
  return material_ ? material_ : DefaultGraphicMaterial();
}

Ref<Material> Graphic::MaterialForRendering() const {
  return renderMaterial_ ? renderMaterial_ : BaseMaterialForRendering();
}

// ---- Where it is ----

Ref<Canvas> Graphic::Canvas() const {
  if (canvas_) return canvas_;
  return Canvas::FindCanvasOf(*GetGameObject());
}

Ref<CanvasRenderer> Graphic::CanvasRenderer() const {
  if (canvasRenderer_) return canvasRenderer_;
  return GetComponent<Engine::CanvasRenderer>();
}

Ref<RectTransform> Graphic::RectTransform() const {
  return GetTransform().As<Engine::RectTransform>();
}

// ---- Dirty marking ----

void Graphic::SetAllDirty() {
  SceneChanges::Mark();
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
  SceneChanges::Mark();
  verticesDirty_ = true;
  MarkForRebuild();
}

void Graphic::SetMaterialDirty() {
  SceneChanges::Mark();
  materialDirty_ = true;
  MarkForRebuild();
}

void Graphic::SetLayoutDirty() {
  SceneChanges::Mark();
  if (!IsActiveAndEnabled()) return;
  LayoutRebuilder::MarkLayoutForRebuild(RectTransform());
}

void Graphic::MarkForRebuild() {
  if (!IsActiveAndEnabled()) return;  // OnEnable marks everything again
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *this);
}

void Graphic::SetDrawListDirty() const {
  SceneChanges::Mark();
  if (canvas_) CanvasDrawList::MarkDirty(*canvas_);
}

// ---- Geometry ----

Rect Graphic::GetPixelAdjustedRect() const {
  const Ref<Engine::RectTransform> rect = RectTransform();
  return rect ? rect->Rect() : Engine::Rect();
}

bool Graphic::Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) const {
  (void)screenPoint;
  (void)eventCamera;
  return true;
}

// ---- Rebuilding ----

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Engine::Rect r = GetPixelAdjustedRect();
  const Color32 color = VertexHelper::ToColor32(color_);
  // For a rect from (-50, -20) to (50, 20), corners 0 to 3 are (-50, -20), (-50, 20), (50, 20) and
  // (50, -20). The two triangles share the diagonal between corners 0 and 2, so four vertices are
  // enough.
  vh.AddVert(Vector3{r.XMin(), r.YMin(), 0.0f}, color, Vector2{0.0f, 0.0f});
  vh.AddVert(Vector3{r.XMin(), r.YMax(), 0.0f}, color, Vector2{0.0f, 1.0f});
  vh.AddVert(Vector3{r.XMax(), r.YMax(), 0.0f}, color, Vector2{1.0f, 1.0f});
  vh.AddVert(Vector3{r.XMax(), r.YMin(), 0.0f}, color, Vector2{1.0f, 0.0f});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

void Graphic::Rebuild(CanvasUpdateStage stage) {
  if (stage != CanvasUpdateStage::Graphics || !IsActiveAndEnabled()) return;
  // Both flags are read first because the rebuild steps clear them, and the last test must know
  // whether anything was remade. With neither flag set the call does nothing, as when RebuildNow
  // already did the work.
  const bool mesh = verticesDirty_;
  const bool material = materialDirty_;
  if (mesh) RebuildMesh();
  if (material) RebuildMaterial();
  if (mesh || material) {
    CanvasDrawList::MarkGraphicChanged(*this);
    OnRebuilt();
  }
}

void Graphic::RebuildNow() {
  RebuildMesh();
  RebuildMaterial();
  CanvasDrawList::MarkGraphicChanged(*this);
  OnRebuilt();
}

void Graphic::RebuildMesh() {
  // Cleared before the mesh is built, so a mark set by OnPopulateMesh or an effect stays set
  // afterwards.
  verticesDirty_ = false;
  ++meshRebuilds_;
  VertexHelper vh;
  OnPopulateMesh(vh);
  // Effects in component order, each on the previous one's result.
  for (const Ref<BaseMeshEffect>& effect : GetComponents<BaseMeshEffect>()) {
    if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(vh);
  }
  vertices_ = std::make_shared<const std::vector<UIVertex>>(vh.GetUIVertexStream());
}

void Graphic::RebuildMaterial() {
  materialDirty_ = false;
  ++materialRebuilds_;
  Ref<Engine::Material> material = BaseMaterialForRendering();
  // Each modifier gets the result of the one before: with modifiers A and B the material is
  // B(A(base)). The enabled state is not tested here, so a disabled modifier is still asked and
  // must return a material to draw with.
  for (const Ref<Component>& component : GetGameObject()->AllComponents()) {
    auto* modifier = dynamic_cast<MaterialModifier*>(component.Get());
    if (modifier != nullptr) material = modifier->GetModifiedMaterial(material);
  }
  renderMaterial_ = std::move(material);
}

// ---- Registration ----

void Graphic::UpdateCanvasRegistration() {
  Ref<Engine::Canvas> next;
  if (IsActiveAndEnabled()) next = Canvas::FindCanvasOf(*GetGameObject());
  if (next && next.Get() == canvas_.Get()) {
    // Same canvas, but the place in its order may have changed.
    SetDrawListDirty();
    return;
  }
  LeaveCanvas();
  if (!next) return;
  canvas_ = next;
  canvasKey_ = next.Get();
  GraphicRegistry::Register(*canvas_, *this);
  SetDrawListDirty();
}

void Graphic::LeaveCanvas() {
  // The key, not canvas_, tells whether the graphic is registered, since canvas_ reads as empty
  // once its canvas is destroyed.
  if (canvasKey_ == nullptr) return;
  // A destroyed canvas is still unregistered by its address.
  GraphicRegistry::Unregister(canvasKey_, *this);
  // Must come before canvas_ is emptied, as it marks the draw list of the canvas being left.
  SetDrawListDirty();
  canvas_ = nullptr;
  canvasKey_ = nullptr;
  depth_ = -1;
}

// ---- Messages ----

void Graphic::Awake() {
  if (!GetTransform().As<Engine::RectTransform>())
    GetGameObject()->AddComponent<Engine::RectTransform>();
  canvasRenderer_ = GetComponent<Engine::CanvasRenderer>();
  if (!canvasRenderer_) canvasRenderer_ = GetGameObject()->AddComponent<Engine::CanvasRenderer>();
}

void Graphic::OnEnable() {
  UpdateCanvasRegistration();
  SetAllDirty();
}

// Calls LayoutRebuilder directly, because SetLayoutDirty marks no layout for a graphic that is not
// active and enabled.
void Graphic::OnDisable() {
  LeaveCanvas();
  CanvasUpdateRegistry::UnregisterForRebuild(*this);
  // The layout around loses this element.
  LayoutRebuilder::MarkLayoutForRebuild(RectTransform());
}

void Graphic::OnTransformParentChanged() {
  // An inactive graphic has no registration to move; OnEnable finds the canvas above its new
  // parent.
  if (!IsActiveAndEnabled()) return;
  UpdateCanvasRegistration();
  SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
  if (!IsActiveAndEnabled()) return;
  SetVerticesDirty();
  // A layout pass resizing the graphic must not mark the layout again.
  if (!LayoutRebuilder::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnDidApplyAnimationProperties() { SetAllDirty(); }

// Nothing here tells which field changed, so layout, mesh and material are all marked.
void Graphic::OnFieldsChanged() { SetAllDirty(); }

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Graphic)
