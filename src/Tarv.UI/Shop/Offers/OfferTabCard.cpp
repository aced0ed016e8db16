/*
 * Shows one offer as a small card, with two pieces of work that run over frames. A coroutine moves
 * the fill bar, and Update retries the picture crop until the parent area has a size. SetImage
 * picks the crop for the key and arms that retry; FitImage carries it out.
 */
#include "Tarv.UI/Shop/Offers/OfferTabCard.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Utf8.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

const SpriteFit& OfferTabCard::DefaultFit() {
  // Static because callers receive a reference that must outlive the call.
  static const SpriteFit fit;
  return fit;
}

void OfferTabCard::SetTitle(const std::optional<std::string>& text) {
  if (!text) {
    titleText_->SetText(std::string());
    return;
  }
  titleText_->SetText(keepTitleCase_ ? *text : Engine::Utf8::ToUpperInvariant(*text));
}

void OfferTabCard::SetSubtitle(const std::string& text) {
  if (subtitleText_) subtitleText_->SetText(text);
}

void OfferTabCard::SetImage(const Engine::Ref<Engine::Sprite>& sprite, const std::string& key) {
  if (!picture_) return;
  picture_->SetSprite(sprite);
  // A null sprite hides the image and also cancels a pending crop.
  picture_->SetEnabled(static_cast<bool>(sprite));
  currentFit_ = FindFit(key);
  fitPending_ = static_cast<bool>(sprite);
}

const SpriteFit& OfferTabCard::FindFit(const std::string& key) const {
  // With duplicate keys the first entry wins.
  for (const SpriteFit& fit : fits_) {
    if (fit.Key == key) return fit;
  }
  return DefaultFit();
}

void OfferTabCard::SetClickHandler(std::function<void()> action) {
  // Dropping the old handler first keeps one action per card; the delegate is stored because
  // removal needs it again.
  RemoveClickHandler();
  if (!action) return;
  clickAction_ = Engine::Delegate<>(std::move(action));
  button_->OnClick().AddListener(clickAction_);
}

void OfferTabCard::RemoveClickHandler() {
  if (clickAction_.IsEmpty()) return;
  if (button_) button_->OnClick().RemoveListener(clickAction_);
  clickAction_ = Engine::Delegate<>();
}

void OfferTabCard::OnDestroy() { RemoveClickHandler(); }

void OfferTabCard::StartFill(float target, float duration) {
  // Two running fills would both write the bar's amount each frame.
  if (fillRoutine_.IsRunning()) StopCoroutine(fillRoutine_);
  fillRoutine_ = StartCoroutine(Fill(target, duration));
}

void OfferTabCard::PlayFill(float seconds) {
  if (fillObject_) fillObject_->SetActive(true);
  StartFill(1.0f, seconds);
}

void OfferTabCard::ResetFill(float seconds) {
  if (fillObject_) fillObject_->SetActive(false);
  StartFill(0.0f, seconds);
}

Engine::Coroutine OfferTabCard::Fill(float target, float duration) {
  // Starts from the present amount, so an interrupted bar doesn't jump: from 0.4 to 0 over 2
  // seconds, it stands at 0.2 after one.
  const float start = std::clamp(fillImage_->FillAmount(), 0.0f, 1.0f);
  const float end = std::clamp(target, 0.0f, 1.0f);
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += Engine::Time::DeltaTime();
    fillImage_->SetFillAmount(start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
    co_yield nullptr;
  }
}

void OfferTabCard::SetMarkerA(bool on) {
  if (markerA_) markerA_->SetActive(on);
}

void OfferTabCard::SetMarkerB(bool on) {
  if (markerB_) markerB_->SetActive(on);
}

void OfferTabCard::SetFillActive(bool on) {
  if (fillObject_) fillObject_->SetActive(on);
}

void OfferTabCard::Clear() {
  fillImage_->SetFillAmount(0.0f);
  titleText_->SetText(std::string());
}

bool OfferTabCard::FitImage() {
  Engine::Ref<Engine::RectTransform> rect = picture_->RectTransform();
  Engine::Ref<Engine::RectTransform> parent = rect->Parent().As<Engine::RectTransform>();
  Engine::Ref<Engine::Sprite> sprite = picture_->Sprite();
  // Nothing to fit counts as done, which ends the retries.
  if (!parent || !sprite) return true;
  const Engine::Rect area = parent->Rect();
  // The layout has not sized the parent yet: try again on a later frame.
  if (area.Width() <= 0.0f || area.Height() <= 0.0f) return false;
  const Engine::Rect spriteRect = sprite->Rect();
  // For an area 100 high, Scale 0.5 and a 300 by 400 sprite, h is 200 and w is 150. Focus (0.5,
  // 0.3) gives x 0 and y 40: the point lies 40 above the picture's centre, so the picture moves
  // down by 40.
  const float h = area.Height() / currentFit_.Scale;
  const float w = spriteRect.Width() / spriteRect.Height() * h;
  float x = (currentFit_.Focus.x - 0.5f) * w;
  // A negative x scale mirrors the picture, which puts the focus on the other side.
  if (rect->LocalScale().x < 0.0f) x = -x;
  const float y = (0.5f - currentFit_.Focus.y) * h;
  const Engine::Vector2 centre(0.5f, 0.5f);
  rect->SetAnchorMin(centre);
  rect->SetAnchorMax(centre);
  rect->SetPivot(centre);
  rect->SetSizeDelta(Engine::Vector2(w, h));
  rect->SetAnchoredPosition(Engine::Vector2(-x, -y));
  return true;
}

void OfferTabCard::Update() {
  if (fitPending_) fitPending_ = !FitImage();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OfferTabCard)
