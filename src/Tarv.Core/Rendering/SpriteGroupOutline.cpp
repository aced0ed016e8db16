/*
 * Outlines sprites with enlarged copies placed behind them. Setting targets clears the old copies
 * and material, then Rebuild makes one shared material and four copies for each target that has a
 * sprite. Fades only move visibility_; Tick turns it into the material's alpha, and also carries
 * changed settings, offsets and target sizes over to the copies. Clear undoes a build but keeps
 * the target list, which is what lets Reset build again from it.
 */
#include "Tarv.Core/Rendering/SpriteGroupOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Tarv.Core/Rendering/KitShaders.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "engine/anim/Tweens.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

namespace Texts = RenderTexts;

struct Ids {
  std::int32_t secondFloat = Engine::Shader::PropertyToID(Texts::kOutlineAlphaProperty);
  std::int32_t colour = Engine::Shader::PropertyToID(Texts::kOutlineColorProperty);
  std::int32_t firstFloat = Engine::Shader::PropertyToID(Texts::kOutlineWidthProperty);
  std::int32_t thirdFloat = Engine::Shader::PropertyToID(Texts::kOutlineGainProperty);
  std::int32_t aspect = Engine::Shader::PropertyToID(Texts::kOutlineAspectProperty);
};
// The static is built on the first call, so the names are looked up once and not during program
// start.
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

void DestroyByMode(const Engine::Ref<Engine::Object>& object) {
  if (!object) return;
  if (Engine::Application::IsPlaying()) {
    Engine::Object::Destroy(object);
  } else {
    Engine::Object::DestroyImmediate(object);
  }
}

}  // namespace

// ---- Targets and visibility ----

void SpriteGroupOutline::SetTargets(const RendererList& targets) {
  // Clear has to come before Rebuild, which appends to entries_ and replaces material_ without
  // removing what was there.
  Clear();
  targets_ = targets;
  visibility_ = startHidden ? 0.0f : 1.0f;
  Rebuild();
}

void SpriteGroupOutline::SetTargetsVisible(const RendererList& targets) {
  Clear();
  targets_ = targets;
  visibility_ = 1.0f;
  Rebuild();
}

void SpriteGroupOutline::ClearTargets() {
  Clear();
  targets_ = RendererList();
}

// Builds the copies afresh for the same targets, which picks up a sprite, sorting order or shader
// changed since the last build; Tick does not update those.
void SpriteGroupOutline::Reset() {
  visibility_ = startHidden ? 0.0f : 1.0f;
  Clear();
  if (!targets_.empty()) Rebuild();
}

void SpriteGroupOutline::KillTween() {
  if (tween_.IsActive()) tween_.Kill();
}

// The old tween is killed first so that two never write visibility_ at once. Only a negative
// duration falls back to fadeDuration: with the default, -1 fades over 0.4 seconds, while 0 is
// passed on as 0.
void SpriteGroupOutline::StartFade(float goal, float duration, Engine::Ease ease) {
  KillTween();
  const Engine::Ref<Engine::Object> self(this);
  tween_ = Engine::Tweens::To(Engine::TweenBinding<float>{self, [this] { return visibility_; },
                                                          [this](float v) { visibility_ = v; }},
                              goal, duration < 0.0f ? fadeDuration : duration);
  tween_.SetEase(ease);
  // Lets Tick pass its hidden check at visibility 0; otherwise the last step of a fade out would
  // never reach the material and a faint outline would remain.
  tweenStarted_ = true;
}

void SpriteGroupOutline::FadeIn(float duration) {
  StartFade(1.0f, duration, Engine::Ease::OutQuad);
}
void SpriteGroupOutline::FadeOut(float duration) {
  StartFade(0.0f, duration, Engine::Ease::InQuad);
}

void SpriteGroupOutline::ShowNow() {
  KillTween();
  visibility_ = 1.0f;
}

void SpriteGroupOutline::HideNow() {
  KillTween();
  visibility_ = 0.0f;
}

// ---- Building ----

void SpriteGroupOutline::EnsureMaterial() {
  (void)KitShaders::SpriteShadersDeclared();
  // A shader set on the component wins over the one found by name.
  Engine::Ref<Engine::Shader> shader =
      outlineShader ? outlineShader : Engine::Shader::Find(Texts::kSpriteOutlineShader);
  // After a Clear, material_ stays empty here, and Rebuild then stops before it makes any copies.
  if (!shader) {
    Engine::Debug::LogError(Texts::kOutlineShaderMissing, this);
    return;
  }
  material_ = Engine::Material::Create(shader);
  material_->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  material_->SetColor(Texts::kOutlineColorProperty, outlineColour);
  material_->SetFloat(Texts::kOutlineWidthProperty, firstFloat);
  material_->SetFloat(Texts::kOutlineAlphaProperty, baseAlpha);
  material_->SetFloat(Texts::kOutlineGainProperty, thirdFloat);
}

void SpriteGroupOutline::Rebuild() {
  if (targets_.empty()) return;
  EnsureMaterial();
  if (!material_) return;
  // Starts at the largest value so that any present target lowers it. Targets at orders 3, 5 and 4
  // give 3, and the copies go to 2. At the smallest integer the subtraction is left out, since it
  // would overflow.
  std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
  for (const auto& target : targets_) {
    if (target) lowest = std::min(lowest, target->SortingOrder());
  }
  // One below the lowest target: every copy sorts behind the whole group.
  const std::int32_t order =
      lowest == std::numeric_limits<std::int32_t>::min() ? lowest : lowest - 1;
  for (const auto& target : targets_) {
    if (target && target->Sprite()) AddCopies(target, order);
  }
}

std::array<Engine::Vector3, 4> SpriteGroupOutline::CopyPositions() const {
  return {Engine::Vector3(0.0f, offset, 0.0f), Engine::Vector3(0.0f, -offset, 0.0f),
          Engine::Vector3(-offset, 0.0f, 0.0f), Engine::Vector3(offset, 0.0f, 0.0f)};
}

void SpriteGroupOutline::AddCopies(const Engine::Ref<Engine::SpriteRenderer>& target,
                                   std::int32_t order) {
  const Engine::Rect rect = target->Sprite()->Rect();
  // A sprite rect of 64 by 32 gives 2; a height of zero gives 1 instead of a division by zero.
  const float aspect = rect.Height() != 0.0f ? rect.Width() / rect.Height() : 1.0f;
  static constexpr std::string_view kNames[4] = {Texts::kOutlineCopyUp, Texts::kOutlineCopyDown,
                                                 Texts::kOutlineCopyLeft, Texts::kOutlineCopyRight};
  const std::array<Engine::Vector3, 4> positions = CopyPositions();
  Entry entry{target, {}};
  for (std::size_t i = 0; i < 4; ++i) {
    entry.second[i] = CreateCopy(target, kNames[i], positions[i], order, aspect);
  }
  entries_.push_back(std::move(entry));
}

Engine::Ref<Engine::SpriteRenderer> SpriteGroupOutline::CreateCopy(
    const Engine::Ref<Engine::SpriteRenderer>& target, std::string_view name,
    Engine::Vector3 position, std::int32_t order, float aspect) {
  Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(std::string(name));
  object->SetHideFlags(Engine::HideFlags::DontSave);
  const Engine::Ref<Engine::Transform> transform = object->GetTransform();
  transform->SetParent(target->GetTransform(), true);
  // Position and rotation are set after parenting, so they count from the target and the copy
  // follows it.
  transform->SetLocalPosition(position);
  transform->SetLocalRotation(Engine::Quaternion::Identity());
  Engine::Ref<Engine::SpriteRenderer> copy = object->AddComponent<Engine::SpriteRenderer>();
  copy->SetSprite(target->Sprite());
  copy->SetSortingLayerName(target->SortingLayerName());
  copy->SetSortingOrder(order);
  copy->SetSharedMaterial(material_);
  Engine::MaterialPropertyBlock block;
  // The aspect differs from sprite to sprite while the material is shared, so it goes into the
  // copy's own property block.
  block.SetFloat(PropertyIds().aspect, aspect);
  copy->SetPropertyBlock(&block);
  const Engine::Vector3 size = target->Bounds().Size();
  // The same amount is added to width and height whatever the shape: with growth 0.15, a target
  // 1.0 wide and 0.5 high gets the scale 1.15 by 1.3. An empty size is skipped, as it would divide
  // by zero.
  if (size.x > 0.0f && size.y > 0.0f) {
    transform->SetLocalScale(
        Engine::Vector3((size.x + growth) / size.x, (size.y + growth) / size.y, 1.0f));
  }
  return copy;
}

// ---- Every frame ----

void SpriteGroupOutline::Tick() {
  if (!material_ || entries_.empty()) return;
  // A hidden outline that has never been faded needs no work.
  if (visibility_ <= 0.0f && !tweenStarted_) return;
  const Ids& ids = PropertyIds();
  material_->SetColor(ids.colour, outlineColour);
  material_->SetFloat(ids.firstFloat, firstFloat);
  material_->SetFloat(ids.thirdFloat, thirdFloat);
  // Offsets follow the setting at once.
  const std::array<Engine::Vector3, 4> positions = CopyPositions();
  for (const Entry& entry : entries_) {
    if (!entry.second[0]) continue;
    for (std::size_t i = 0; i < 4; ++i) {
      if (entry.second[i]) entry.second[i]->GetTransform()->SetLocalPosition(positions[i]);
    }
  }
  // Moves the sine from -1..1 to 0..1, so the pulse only ever adds to the size when pulseScale is
  // positive.
  const float p = pulse ? std::sin(Engine::Time::ScaledTime() * pulseSpeed) * 0.5f + 0.5f : 0.0f;
  const float extra = pulse ? p * pulseScale : 0.0f;
  for (const Entry& entry : entries_) {
    if (!entry.first) continue;
    const Engine::Vector3 size = entry.first->Bounds().Size();
    // Written as a negated test so that a size that is not a number is skipped as well.
    if (!(size.x > 0.0f && size.y > 0.0f)) continue;
    const Engine::Vector3 scale((size.x + growth) / size.x + extra,
                                (size.y + growth) / size.y + extra, 1.0f);
    for (const auto& copy : entry.second) {
      if (copy) copy->GetTransform()->SetLocalScale(scale);
    }
  }
  // With pulse on, the alpha swings evenly around baseAlpha: 0.3 with pulseAlpha 0.1 gives 0.2 at
  // p = 0, 0.3 at p = 0.5 and 0.4 at p = 1. Visibility 0.5 then halves these.
  float alpha = baseAlpha;
  if (pulse && Engine::Application::IsPlaying())
    alpha = baseAlpha - pulseAlpha + p * pulseAlpha * 2.0f;
  material_->SetFloat(ids.secondFloat, std::clamp(alpha * visibility_, 0.0f, 1.0f));
}

// Leaves targets_, visibility_ and a running tween alone; callers deal with those themselves.
void SpriteGroupOutline::Clear() {
  for (const Entry& entry : entries_) {
    for (const auto& copy : entry.second) {
      if (copy) DestroyByMode(copy->GetGameObject());
    }
  }
  entries_.clear();
  if (material_) DestroyByMode(Engine::Ref<Engine::Object>(material_.get()));
  material_.reset();
}

// The tween's callbacks write into this object, so it is ended before anything else goes.
void SpriteGroupOutline::Teardown() {
  KillTween();
  Clear();
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::SpriteGroupOutline)
