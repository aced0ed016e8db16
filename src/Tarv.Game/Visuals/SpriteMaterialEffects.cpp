#include "Tarv.Game/Visuals/SpriteMaterialEffects.h"

#include <cstdint>
#include <limits>
#include <string>

#include "Tarv.Game/Visuals/VisualsTexts.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game {

namespace {

namespace Texts = VisualsTexts;

std::int32_t OneBehind(std::int32_t order) {
  return order == std::numeric_limits<std::int32_t>::min() ? order : order - 1;
}

}  // namespace

// ---- SpriteShaderMaterial ----

void SpriteShaderMaterial::Awake() {
  Engine::Ref<Engine::SpriteRenderer> renderer = GetComponent<Engine::SpriteRenderer>();
  Engine::Ref<Engine::Shader> shader = Engine::Shader::Find(Texts::kShaderMaterialShader);
  if (!shader) {
    Engine::Debug::LogError(
        std::string(Texts::kShaderNotFound) + std::string(Texts::kShaderMaterialShader), this);
    return;
  }
  material_ = Engine::Material::Create(shader);
  if (renderer) renderer->SetSharedMaterial(Engine::Ref<Engine::Material>(material_));
  Apply();
}

void SpriteShaderMaterial::Start() { Apply(); }

void SpriteShaderMaterial::OnValidate() { Apply(); }

void SpriteShaderMaterial::Apply() {
  Engine::Ref<Engine::Material> material(material_);
  if (!material) return;
  material->SetColor(Texts::kTintProperty, color_);
  material->SetFloat(Texts::kStrengthProperty, first_);
  material->SetFloat(Texts::kContrastProperty, second_);
  material->SetFloat(Texts::kSaturationProperty, third_);
  material->SetFloat(Texts::kScaleProperty, fourth_);
}

void SpriteShaderMaterial::OnDestroy() {
  if (Engine::Ref<Engine::Material> material{material_}) Engine::Object::Destroy(material);
  material_.reset();
}

// ---- SpriteSilhouetteFlash ----

void SpriteSilhouetteFlash::Setup() {
  Engine::Ref<Engine::SpriteRenderer> source = GetComponent<Engine::SpriteRenderer>();
  if (!source) throw Engine::NullReferenceError(std::string(Texts::kSilhouetteNoRenderer));

  Engine::Ref<Engine::GameObject> copyObject =
      Engine::GameObject::Create(std::string(Texts::kOutlineCopyName));
  Engine::Ref<Engine::Transform> copyTransform = copyObject->GetTransform();
  copyTransform->SetParent(GetTransform(), true);
  copyTransform->SetLocalPosition(Engine::Vector3::Zero());
  copyTransform->SetRotation(Engine::Quaternion::Identity());

  copy_ = copyObject->AddComponent<Engine::SpriteRenderer>();
  copy_->SetSprite(source->Sprite());
  copy_->SetSortingOrder(OneBehind(source->SortingOrder()));

  const Engine::Vector3 size = source->Bounds().Size();
  // A box with no height has no ratio; 1 keeps the edge as wide across as up and down.
  const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;

  material_ = Engine::Material::Create(Engine::Shader::Find(Texts::kSilhouetteShader));
  material_->SetColor(Texts::kSilhouetteColorProperty, color_);
  material_->SetFloat(Texts::kSilhouetteEdgeProperty, edgeWidth_);
  material_->SetFloat(Texts::kSilhouetteAspectProperty, aspect);
  copy_->SetSharedMaterial(Engine::Ref<Engine::Material>(material_));
}

void SpriteSilhouetteFlash::SetAlpha(float alpha) {
  Engine::Ref<Engine::Material> material(material_);
  if (!material) throw Engine::NullReferenceError(std::string(Texts::kSilhouetteNoMaterial));
  material->SetColor(Texts::kSilhouetteColorProperty,
                     Engine::Color(color_.r, color_.g, color_.b, alpha));
}

void SpriteSilhouetteFlash::Start() {
  Setup();
  StartCoroutine(FlashRoutine());
}

Engine::Coroutine SpriteSilhouetteFlash::FlashRoutine() {
  if (!material_ || !copy_)
    throw Engine::NullReferenceError(std::string(Texts::kSilhouetteNoMaterial));
  if (fadeInTime_ > 0.0f) {
    float elapsed = 0.0f;
    while (elapsed < fadeInTime_) {
      SetAlpha(elapsed / fadeInTime_);
      co_yield nullptr;
      elapsed += Engine::Time::DeltaTime();
    }
  }
  co_yield Engine::WaitForSeconds(holdTime_);
  float remaining = fadeOutTime_;
  while (remaining > 0.0f) {
    SetAlpha(remaining / fadeOutTime_);
    co_yield nullptr;
    remaining -= Engine::Time::DeltaTime();
  }
  if (copy_) Engine::Object::Destroy(copy_->GetGameObject());
  if (Engine::Ref<Engine::Material> material{material_}) Engine::Object::Destroy(material);
  material_.reset();
}

void SpriteSilhouetteFlash::OnDestroy() {
  // The copy stays a child of the sprite; only the material goes with the component.
  if (Engine::Ref<Engine::Material> material{material_}) Engine::Object::Destroy(material);
  material_.reset();
}

}  // namespace Tarv::Game

ENGINE_DEFINE_FIELDS(Tarv::Game::SpriteShaderMaterial)
ENGINE_DEFINE_FIELDS(Tarv::Game::SpriteSilhouetteFlash)
