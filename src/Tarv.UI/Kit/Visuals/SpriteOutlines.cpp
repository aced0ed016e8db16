/*
 * Draws an outline by placing four shifted copies of a sprite behind it, all sharing one outline
 * material. Both components build the same way: get the shader, write the colour and three values
 * into a new material, then let DressCopy set up each copy. SpriteOutlineLive can be built
 * repeatedly, because it finds its earlier copies by name and reuses its material. SpriteOutline
 * makes new copies on every Build, keeps them in copies_ and lets SetStrength change the material
 * afterwards.
 */
#include "Tarv.UI/Kit/Visuals/SpriteOutlines.h"

#include <algorithm>
#include <limits>

#include "Tarv.Core/Rendering/KitShaders.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

namespace RenderTexts = Core::RenderTexts;

void WriteProperties(Engine::Material& material, Engine::Color colour, float a, float b, float c) {
  material.SetColor(colour);
  material.SetFloat(RenderTexts::kOutlineWidthProperty, a);
  material.SetFloat(RenderTexts::kOutlineAlphaProperty, b);
  material.SetFloat(RenderTexts::kOutlineGainProperty, c);
}

// One copy behind the source, one sorting step back, mirroring its flips.
void DressCopy(const Engine::Ref<Engine::GameObject>& copy, const Engine::SpriteRenderer& source,
               const std::shared_ptr<Engine::Material>& material, Engine::Vector2 offset,
               float scale) {
  Engine::Ref<Engine::Transform> transform = copy->GetTransform();
  transform->SetLocalPosition(Engine::Vector3(offset.x, offset.y, 0.0f));
  transform->SetLocalScale(Engine::Vector3(scale, scale, scale));
  Engine::Ref<Engine::SpriteRenderer> renderer = copy->GetComponent<Engine::SpriteRenderer>();
  // A child found by name may lack the renderer, while one from NewCopy already has it.
  if (!renderer) renderer = copy->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(source.Sprite());
  renderer->SetSortingLayerName(source.SortingLayerName());
  const std::int32_t order = source.SortingOrder();
  // Order 5 becomes 4. The smallest 32-bit value stays as it is, because subtracting from it would
  // overflow.
  renderer->SetSortingOrder(order == std::numeric_limits<std::int32_t>::min() ? order : order - 1);
  // The material is shared, so one change to it reaches all four copies.
  renderer->SetSharedMaterial(material);
  renderer->SetFlipX(source.FlipX());
  renderer->SetFlipY(source.FlipY());
}

Engine::Ref<Engine::GameObject> NewCopy(const Engine::Ref<Engine::Transform>& parent, int index) {
  Engine::Ref<Engine::GameObject> copy =
      Engine::GameObject::Create(SpriteOutlineCopies::CopyName(index));
  copy->GetTransform()->SetParent(parent, false);
  copy->AddComponent<Engine::SpriteRenderer>();
  return copy;
}

}  // namespace

// The name doubles as the key by which SpriteOutlineLive finds its copies again; changing the
// format would make it miss existing ones and create more.
std::string SpriteOutlineCopies::CopyName(int index) {
  return "Outline Copy " + std::to_string(index);
}

// ---- SpriteOutlineLive ----

void SpriteOutlineLive::Build() {
  if (GetGameObject()->GetScene().Name().empty()) return;
  source_ = GetComponent<Engine::SpriteRenderer>();
  // Without a sprite to copy, nothing is made, and copies from an earlier call stay as they were.
  if (!source_ || !source_->Sprite()) return;
  if (!material_) {
    // The sprite shaders are declared before the lookup by name that follows.
    Core::KitShaders::SpriteShadersDeclared();
    const Engine::Ref<Engine::Shader> shader =
        Engine::Shader::Find(RenderTexts::kSpriteOutlineShader);
    if (!shader) return;
    material_ = Engine::Material::Create(shader);
    // These flags keep the material out of saved scenes and exempt it from automatic unloading, so
    // OnDestroy has to destroy it.
    material_->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  }
  // Written on every call, so a reused material picks up changed values.
  WriteProperties(*material_, colour_, floatA_, floatB_, floatC_);
  for (int i = 1; i <= 4; ++i) {
    // Copy i takes direction i - 1: the four directions are numbered from 0.
    const Engine::Vector2 d = SpriteOutlineCopies::kDirections[static_cast<std::size_t>(i - 1)];
    // Looking for an existing child first keeps repeated builds at four copies instead of adding
    // four each time.
    Engine::Ref<Engine::Transform> existing =
        GetTransform()->Find(SpriteOutlineCopies::CopyName(i));
    Engine::Ref<Engine::GameObject> copy =
        existing ? existing->GetGameObject() : NewCopy(GetTransform(), i);
    if (!existing) copy->SetHideFlags(Engine::HideFlags::DontSaveInEditor);
    DressCopy(copy, *source_, material_, Engine::Vector2(d.x * shift_, d.y * shift_), 1.0f);
  }
}

void SpriteOutlineLive::OnDestroy() {
  if (!material_) return;
  const Engine::Ref<Engine::Object> material(material_);
  if (Engine::Application::IsPlaying()) {
    Engine::Object::Destroy(material);
  } else {
    Engine::Object::DestroyImmediate(material);
  }
  // With the pointer cleared, a later Build would create a fresh material rather than write to the
  // destroyed one.
  material_.reset();
}

// ---- SpriteOutline ----

void SpriteOutline::Build() {
  source_ = GetComponent<Engine::SpriteRenderer>();
  Core::KitShaders::SpriteShadersDeclared();
  const Engine::Ref<Engine::Shader> shader =
      Engine::Shader::Find(RenderTexts::kSpriteOutlineShader);
  // A missing shader is an exception here, whereas SpriteOutlineLive quietly builds nothing.
  if (!shader) {
    throw Engine::InvalidOperationError("SpriteOutline on '" + Name() +
                                        "': the sprite outline shader is not available");
  }
  material_ = Engine::Material::Create(shader);
  WriteProperties(*material_, colour_, floatA_, floatB_, floatC_);
  for (int i = 1; i <= 4; ++i) {
    const Engine::Vector2 d = SpriteOutlineCopies::kDirections[static_cast<std::size_t>(i - 1)];
    Engine::Ref<Engine::GameObject> copy = NewCopy(GetTransform(), i);
    DressCopy(copy, *source_, material_, Engine::Vector2(d.x * kShift, d.y * kShift), kCopyScale);
    copies_.push_back(copy);
  }
}

void SpriteOutline::SetStrength(float value) {
  // Values outside 0 to 1 are pulled to the nearest end, so 1.4 is stored as 1. The stored value
  // also serves a Build that comes later.
  floatA_ = std::clamp(value, 0.0f, 1.0f);
  // Before Build there is no material to write to; Build then passes floatA_ on through
  // WriteProperties.
  if (material_) material_->SetFloat(RenderTexts::kOutlineWidthProperty, floatA_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SpriteOutlineLive)
ENGINE_DEFINE_FIELDS(Tarv::UI::SpriteOutline)
