/*
 * Both toggles hold a selected_ flag and show it through the object's scale plus a sprite or an
 * outline, and pointer enter and exit change that look only while the flag is false. Toggle
 * updates flag and look before it raises the event, so a listener already sees the new state.
 * KeyedToggleButton takes its sprites from its own fields at once, whereas SpriteToggleCard waits
 * for a load that fills picture_, sets the image and makes the outline. ToggleObject only switches
 * its target and passes number pairs to a callback.
 */
#include "Tarv.UI/Kit/Controls/ToggleCards.h"

#include <exception>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Kit/Controls/CardTexts.h"
#include "Tarv.UI/Kit/Controls/EntryPreviewSource.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {
namespace {

Engine::Vector3 Uniform(float scale) { return Engine::Vector3(scale, scale, scale); }

}  // namespace

// ---- KeyedToggleButton

Engine::Ref<Engine::Sprite>* KeyedToggleButton::Pair(int variant, bool highlighted) {
  // The pointers lead into this object's own fields, so SetVariantSprites can write through them
  // and SetKey can read. The variant is not checked here; callers keep it within 0..4.
  Engine::Ref<Engine::Sprite>* pairs[5][2] = {{&normal1_, &highlighted1_},
                                              {&normal2_, &highlighted2_},
                                              {&normal3_, &highlighted3_},
                                              {&normal4_, &highlighted4_},
                                              {&normal5_, &highlighted5_}};
  return pairs[variant][highlighted ? 1 : 0];
}

void KeyedToggleButton::SetVariantSprites(int variant, Engine::Ref<Engine::Sprite> normal,
                                          Engine::Ref<Engine::Sprite> highlighted) {
  if (variant < 0 || variant >= 5) return;
  *Pair(variant, false) = std::move(normal);
  *Pair(variant, true) = std::move(highlighted);
}

void KeyedToggleButton::SetKey(std::string key) {
  key_ = std::move(key);
  for (int i = 0; i < 5; ++i) {
    if (key_ != Config::KeyTexts::kVariants[static_cast<std::size_t>(i)]) continue;
    // The references are copied out of the pair, so sprites given later to SetVariantSprites come
    // into use only at the next SetKey.
    normalSprite_ = *Pair(i, false);
    hoverSprite_ = *Pair(i, true);
    // Hover and selection share the highlighted sprite; the scale alone tells them apart, 1.12
    // against 0.9.
    selectedSprite_ = *Pair(i, true);
    break;
  }
  GetComponent<Engine::Image>()->SetSprite(normalSprite_);
}

void KeyedToggleButton::Look(const Engine::Ref<Engine::Sprite>& sprite, float scale) {
  GetComponent<Engine::Image>()->SetSprite(sprite);
  GetTransform()->SetLocalScale(Uniform(scale));
}

void KeyedToggleButton::Toggle() {
  Engine::Ref<KeyedToggleButton> self(this);
  if (selected_) {
    selected_ = false;
    Look(normalSprite_, 1.0f);
    onDeselected_.Invoke(self);
  } else {
    selected_ = true;
    Look(selectedSprite_, kToggleSelectedScale);
    onSelected_.Invoke(self);
  }
}

void KeyedToggleButton::Deselect() {
  selected_ = false;
  Look(normalSprite_, 1.0f);
}

void KeyedToggleButton::OnPointerClick(Engine::PointerEventData&) { Toggle(); }

void KeyedToggleButton::OnPointerEnter(Engine::PointerEventData&) {
  // A selected button keeps its look while the pointer passes over it. After a click that
  // deselects, the pointer is still on the button, and the hover look returns only at the next
  // enter.
  if (selected_) return;
  Look(hoverSprite_, kToggleHoverScale);
}

void KeyedToggleButton::OnPointerExit(Engine::PointerEventData&) {
  if (selected_) return;
  Look(normalSprite_, 1.0f);
}

// ---- SpriteToggleCard

void SpriteToggleCard::SetKey(std::string key) {
  key_ = std::move(key);
  LoadPicture(key_).Forget();
}

void SpriteToggleCard::ShowOutline(bool shown) {
  // Until a picture load has run to its end there is no outline, so hover and selection show by
  // scale alone.
  if (outline_) outline_->SetActive(shown);
}

void SpriteToggleCard::Scale(float scale) { GetTransform()->SetLocalScale(Uniform(scale)); }

void SpriteToggleCard::Toggle() {
  selected_ = !selected_;
  ShowOutline(selected_);
  Scale(selected_ ? kToggleSelectedScale : 1.0f);
  (selected_ ? onSelected_ : onDeselected_).Invoke(Engine::Ref<SpriteToggleCard>(this));
}

void SpriteToggleCard::Deselect() {
  selected_ = false;
  ShowOutline(false);
  Scale(1.0f);
  // SetPicture does not touch the image itself, so a picture stored that way appears here at the
  // latest.
  GetComponent<Engine::Image>()->SetSprite(picture_);
}

void SpriteToggleCard::OnPointerClick(Engine::PointerEventData&) { Toggle(); }

void SpriteToggleCard::OnPointerEnter(Engine::PointerEventData&) {
  if (selected_) return;
  ShowOutline(true);
  Scale(kToggleHoverScale);
}

void SpriteToggleCard::OnPointerExit(Engine::PointerEventData&) {
  if (selected_) return;
  ShowOutline(false);
  Scale(1.0f);
}

// The key is taken by value, so the coroutine keeps its own copy when SetKey changes key_ during
// the wait.
Engine::Task<void> SpriteToggleCard::LoadPicture(std::string key) {
  Engine::Ref<SpriteToggleCard> self(this);
  // The entry pictures come from the same folder getter the entry previews use.
  const Standins::EntryPreviewSource::Loader loader = Standins::EntryPreviewSource::Current();
  Engine::Ref<Engine::Sprite> sprite;
  if (loader) sprite = co_await loader(key);
  // The card can be destroyed during a wait, so self is tested after each load before any member
  // is used. Without a loader the sprite stays empty, both loads are skipped and picture_ is kept.
  if (!self) co_return;
  if (sprite) {
    self->picture_ = sprite;
  } else {
    if (loader) sprite = co_await loader(std::string(Config::KeyTexts::kFallbackPictureKey));
    if (!self) co_return;
    if (sprite) self->picture_ = sprite;
  }
  Engine::Ref<Engine::Image> image = self->GetComponent<Engine::Image>();
  image->SetSprite(self->picture_);
  self->EnsureOutline(image);
  self->ShowOutline(false);
}

void SpriteToggleCard::EnsureOutline(const Engine::Ref<Engine::Image>& source) {
  if (outline_) return;
  outline_ = Engine::GameObject::Create(std::string(CardTexts::kOutlineName));
  Engine::Ref<Engine::RectTransform> rect = outline_->AddComponent<Engine::RectTransform>();
  rect->SetParent(GetTransform(), false);
  rect->SetAsFirstSibling();
  outlineImage_ = outline_->AddComponent<Engine::Image>();
  outlineImage_->SetSprite(source->Sprite());
  outlineImage_->SetColor(Engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
  // The outline reaches past the card's edge; as a raycast target it would widen the area that
  // reacts to the pointer.
  outlineImage_->SetRaycastTarget(false);
  outlineImage_->SetPreserveAspect(true);
  // Anchors on the parent's corners make the outline follow the card's size, and the offsets add 6
  // units on each side: a card of 100 by 140 gets an outline of 112 by 152.
  rect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
  rect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
  rect->SetOffsetMin(Engine::Vector2(-6.0f, -6.0f));
  rect->SetOffsetMax(Engine::Vector2(6.0f, 6.0f));
}

// ---- ToggleObject

void ToggleObject::SetShown(bool shown) {
  // The flag is stored before the target is used, so it holds the new value even when a missing
  // target raises.
  shown_ = shown;
  target_->SetActive(shown);
}

void ToggleObject::Raise(std::int32_t first, std::int32_t second) {
  if (callback) callback(first, second);
}

void ToggleObject::Forward(std::int32_t first, std::int32_t second) {
  if (callback) callback(first, second);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedToggleButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::SpriteToggleCard)
ENGINE_DEFINE_FIELDS(Tarv::UI::ToggleObject)
