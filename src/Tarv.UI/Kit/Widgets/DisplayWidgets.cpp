#include "Tarv.UI/Kit/Widgets/DisplayWidgets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

// ---- OptionalLabel

void OptionalLabel::Start() {
  if (hideAtStart_) GetGameObject()->SetActive(false);
}

void OptionalLabel::SetText(const std::optional<std::string>& text) {
  if (!text || text->empty()) {
    GetGameObject()->SetActive(false);
    return;
  }
  text_->SetRichText(false);
  text_->SetText(*text);
  // The text's object is made active, not inactive: with the text on a child object an
  // inactive one would leave the shown label blank.
  text_->GetGameObject()->SetActive(true);
  for (const Engine::Ref<Engine::GameObject>& alternative : alternatives_) {
    if (alternative) alternative->SetActive(false);
  }
  GetGameObject()->SetActive(true);
}

// ---- DigitSpriteImage

void DigitSpriteImage::SetKey(const std::optional<std::string>& key) {
  if (!key || key->size() != 1 || (*key)[0] < '1' || (*key)[0] > '9') return;
  const std::array<const Engine::Ref<Engine::Sprite>*, 9> sprites = {
      &sprite1_, &sprite2_, &sprite3_, &sprite4_, &sprite5_,
      &sprite6_, &sprite7_, &sprite8_, &sprite9_};
  image_->SetSprite(*sprites[static_cast<std::size_t>((*key)[0] - '1')]);
}

// ---- SpriteGroupAlpha

void SpriteGroupAlpha::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
  Apply();
}

void SpriteGroupAlpha::Collect() {
  renderers_ = GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(includeInactive_);
}

void SpriteGroupAlpha::Apply() {
  for (const Engine::Ref<Engine::SpriteRenderer>& renderer : renderers_) {
    if (!renderer) continue;
    Engine::Color colour = renderer->Color();
    colour.a = alpha_;
    renderer->SetColor(colour);
  }
}

// ---- Spinner

void Spinner::Update() {
  GetTransform()->Rotate(Engine::Vector3(0.0f, 0.0f, -360.0f * Engine::Time::DeltaTime()),
                         Engine::Space::Self);
}

// ---- BobbingMotion

void BobbingMotion::OnEnable() {
  if (!target_) target_ = GetComponent<Engine::RectTransform>();
  if (!target_) return;
  basePosition_ = target_->AnchoredPosition();
  phase_ = 0.0f;
}

void BobbingMotion::Update() {
  if (!target_ || !(period_ > 0.0f)) return;
  phase_ += Engine::Time::UnscaledDeltaTime();
  phase_ -= std::floor(phase_ / period_) * period_;
  phase_ = std::clamp(phase_, 0.0f, period_);
  const float wave = std::sin(2.0f * std::numbers::pi_v<float> * phase_ / period_) * amplitude_;
  target_->SetAnchoredPosition(Engine::Vector2(basePosition_.x, basePosition_.y + wave));
}

void BobbingMotion::OnDisable() {
  if (target_) target_->SetAnchoredPosition(basePosition_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OptionalLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::DigitSpriteImage)
ENGINE_DEFINE_FIELDS(Tarv::UI::SpriteGroupAlpha)
ENGINE_DEFINE_FIELDS(Tarv::UI::BobbingMotion)
