#include "Tarv.Game/Visuals/SpriteOutlineCopy.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Tarv.Core/Rendering/KitShaders.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Game/Visuals/VisualsTexts.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game {
namespace {

namespace Texts = VisualsTexts;
namespace RenderTexts = Tarv::Core::RenderTexts;

// What the renderer draws in its own space, before the object's transform: the sprite's box,
// or the size a sliced or tiled sprite is drawn at.
Engine::Vector2 DrawnSize(const Engine::SpriteRenderer& renderer) {
  if (renderer.DrawMode() != Engine::SpriteDrawMode::Simple) return renderer.Size();
  if (!renderer.Sprite()) return Engine::Vector2(0.0f, 0.0f);
  const Engine::Vector3 size = renderer.Sprite()->Bounds().Size();
  return Engine::Vector2(size.x, size.y);
}

bool Usable(float extent) { return std::isfinite(extent) && extent > 0.0f; }

}  // namespace

void SpriteOutlineCopy::Start() { Setup(); }

void SpriteOutlineCopy::Setup() {
  Engine::Ref<Engine::SpriteRenderer> source = GetComponent<Engine::SpriteRenderer>();
  if (!source || !source->Sprite()) {
    Engine::Debug::LogWarning("SpriteOutlineCopy on '" + Name() + "': the object has no " +
                                  (source ? "sprite" : "sprite renderer") +
                                  " to outline; no outline copy is made",
                              this);
    return;
  }
  source_ = source;

  // A copy made before (by an earlier set-up, or placed in the prefab) is taken over as it is.
  if (Engine::Ref<Engine::Transform> existing =
          GetTransform()->Find(std::string(Texts::kOutlineCopyName))) {
    if (Engine::Ref<Engine::SpriteRenderer> renderer =
            existing->GetGameObject()->GetComponent<Engine::SpriteRenderer>()) {
      copy_ = renderer;
      material_ = renderer->Material();
      ApplyProperties();
      return;
    }
  }

  Engine::Ref<Engine::GameObject> copyObject =
      Engine::GameObject::Create(std::string(Texts::kOutlineCopyName));
  Engine::Ref<Engine::Transform> copyTransform = copyObject->GetTransform();
  copyTransform->SetParent(GetTransform(), true);
  copyTransform->SetLocalPosition(Engine::Vector3::Zero());
  copyTransform->SetLocalRotation(Engine::Quaternion::Identity());

  Engine::Ref<Engine::SpriteRenderer> copy = copyObject->AddComponent<Engine::SpriteRenderer>();
  copy->SetSprite(source->Sprite());
  // One below the source within the source's own layer, or it would not be directly behind.
  copy->SetSortingLayerName(source->SortingLayerName());
  const std::int32_t order = source->SortingOrder();
  copy->SetSortingOrder(order == std::numeric_limits<std::int32_t>::min() ? order : order - 1);
  copy_ = copy;
  FitScale();

  Tarv::Core::KitShaders::SpriteShadersDeclared();
  auto material = Engine::Material::Create(Engine::Shader::Find(RenderTexts::kSpriteOutlineShader));
  createdMaterial_ = material;
  material_ = Engine::Ref<Engine::Material>(material);
  ApplyProperties();
  copy->SetSharedMaterial(material_);
}

void SpriteOutlineCopy::FitScale() {
  if (!source_ || !copy_) throw Engine::NullReferenceError(std::string(Texts::kOutlineNoMaterial));
  const Engine::Vector3 size = source_->Bounds().Size();
  Engine::Vector3 scale = Engine::Vector3::One();
  // A box flattened to nothing along an axis (a zero scale) has no size to grow from; that
  // axis keeps scale 1 rather than becoming infinite.
  if (Usable(size.x)) scale.x = (size.x + margin_) / size.x;
  if (Usable(size.y)) scale.y = (size.y + margin_) / size.y;
  if (!Usable(size.x) || !Usable(size.y)) {
    Engine::Debug::LogWarning("SpriteOutlineCopy on '" + Name() +
                                  "': the sprite's box has no width or no height; that axis of "
                                  "the outline copy keeps scale 1",
                              this);
  }
  copy_->GetTransform()->SetLocalScale(scale);
}

void SpriteOutlineCopy::ApplyProperties() {
  if (!source_ || !material_) {
    throw Engine::NullReferenceError(std::string(Texts::kOutlineNoMaterial));
  }
  material_->SetColor(color_);
  material_->SetFloat(RenderTexts::kOutlineWidthProperty, width_);
  material_->SetFloat(Texts::kOutlineSecondProperty, second_);
  material_->SetFloat(Texts::kOutlineThirdProperty, third_);
  const Engine::Vector2 drawn = DrawnSize(*source_);
  float aspect = 1.0f;
  if (Usable(drawn.y) && std::isfinite(drawn.x)) {
    aspect = drawn.x / drawn.y;
  } else {
    // Nothing drawn upright has no ratio; 1 leaves the width as it is.
    Engine::Debug::LogWarning(
        "SpriteOutlineCopy on '" + Name() +
            "': the sprite is drawn with no height; the outline uses an aspect of 1",
        this);
  }
  material_->SetFloat(RenderTexts::kOutlineAspectProperty, aspect);
}

void SpriteOutlineCopy::Refresh() {
  if (!material_) return;
  material_->SetColor(color_);
  material_->SetFloat(RenderTexts::kOutlineWidthProperty, width_);
  material_->SetFloat(Texts::kOutlineSecondProperty, second_);
  material_->SetFloat(Texts::kOutlineThirdProperty, third_);
  if (source_ && copy_) FitScale();
}

void SpriteOutlineCopy::OnValidate() { Refresh(); }

void SpriteOutlineCopy::OnDestroy() {
  if (material_) {
    if (Engine::Application::IsPlaying()) {
      Engine::Object::Destroy(Engine::Ref<Engine::Object>(material_));
    } else {
      Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(material_));
    }
  }
  material_ = nullptr;
  createdMaterial_.reset();
}

}  // namespace Tarv::Game

ENGINE_DEFINE_FIELDS(Tarv::Game::SpriteOutlineCopy)
