/*
 * Runs a row of keyed tabs. On a click the tab selects itself, then its Clicked event reaches the
 * strip, which lowers the previous tab, raises its own event and records the key. Selection from
 * code goes the other way: the strip finds the tab by key and calls Select on it, and neither
 * event is raised.
 */
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

namespace {

void SetY(const Engine::Ref<Engine::RectTransform>& rect, float y) {
  if (!rect) return;
  const Engine::Vector2 at = rect->AnchoredPosition();
  rect->SetAnchoredPosition(Engine::Vector2(at.x, y));
}

}  // namespace

// ---- KeyedTab

void KeyedTab::Init() {
  selected_ = false;
  // Read at Awake so that Deselect has a colour to go back to once Select has tinted the image.
  if (image_) normalColor_ = image_->Color();
  if (image_ && normalSprite_) image_->SetSprite(normalSprite_);
}

// A fixed layout leaves tab and icon where they are, so only sprite and colour tell the states
// apart. Otherwise selecting takes the tab from y -16.7 to 0 and its icon from size 70 to 80; with
// no icon object just the tab moves.
void KeyedTab::MoveTo(float y, float iconY, float iconSize) {
  if (fixedLayout_) return;
  SetY(GetComponent<Engine::RectTransform>(), y);
  if (!iconObject_) return;
  const Engine::Ref<Engine::RectTransform> icon =
      iconObject_->GetComponent<Engine::RectTransform>();
  SetY(icon, iconY);
  if (icon) icon->SetSizeDelta(Engine::Vector2(iconSize, iconSize));
}

void KeyedTab::Select() {
  selected_ = true;
  if (image_) image_->SetSprite(selectedSprite_);
  if (image_ && selectedColor_) image_->SetColor(*selectedColor_);
  MoveTo(kSelectedY, kSelectedIconY, kSelectedIconSize);
}

void KeyedTab::Deselect() {
  selected_ = false;
  if (image_) image_->SetSprite(normalSprite_);
  if (image_ && selectedColor_) image_->SetColor(normalColor_);
  ApplyUnselectedLayout();
}

void KeyedTab::ApplyUnselectedLayout() {
  MoveTo(kUnselectedY, kUnselectedIconY, kUnselectedIconSize);
}

void KeyedTab::SetSprites(Engine::Ref<Engine::Sprite> normal, Engine::Ref<Engine::Sprite> accent) {
  normalSprite_ = std::move(normal);
  hoverSprite_ = accent;
  selectedSprite_ = std::move(accent);
  if (image_) image_->SetSprite(normalSprite_);
}

void KeyedTab::SetIconSprite(Engine::Ref<Engine::Sprite> sprite) {
  iconObject_->GetComponent<Engine::Image>()->SetSprite(std::move(sprite));
}

void KeyedTab::OnPointerClick(Engine::PointerEventData&) {
  // A click on the tab already selected raises nothing. Select runs before the event, so listeners
  // find Selected() true.
  if (selected_) return;
  Select();
  clicked_.Invoke(key_);
}

void KeyedTab::OnPointerEnter(Engine::PointerEventData&) {
  if (!selected_ && image_) image_->SetSprite(hoverSprite_);
}

void KeyedTab::OnPointerExit(Engine::PointerEventData&) {
  if (!selected_ && image_) image_->SetSprite(normalSprite_);
}

// ---- KeyedTabStrip

void KeyedTabStrip::Awake() {
  const Engine::Ref<Engine::Transform> own = GetTransform();
  for (std::int32_t i = 0; i < own->ChildCount(); ++i) {
    const Engine::Ref<KeyedTab> tab = own->GetChild(i)->GetComponent<KeyedTab>();
    if (!tab) continue;
    // A child already listed in data stays once: twice, it would report each click twice.
    if (std::find(tabs_.begin(), tabs_.end(), tab) != tabs_.end()) continue;
    tabs_.push_back(tab);
  }
  // Every listed tab reports to the strip, the serialized ones too.
  for (const Engine::Ref<KeyedTab>& tab : tabs_) {
    // Empty serialized entries stay in the list; here and in Find they are skipped.
    if (!tab) continue;
    tab->Clicked().Add([self = Engine::Ref<KeyedTabStrip>(this)](const std::string& key) {
      if (self) self->OnTabClicked(key);
    });
  }
}

Engine::Ref<KeyedTab> KeyedTabStrip::Find(const std::string& key) const {
  for (const Engine::Ref<KeyedTab>& tab : tabs_) {
    if (tab && tab->Key() == key) return tab;
  }
  return {};
}

// Leaves currentKey_ as it was, so after ClearSelection CurrentKey() still names the lowered tab.
void KeyedTabStrip::DeselectCurrent() {
  if (!currentKey_) return;
  if (const Engine::Ref<KeyedTab> tab = Find(*currentKey_)) tab->Deselect();
}

void KeyedTabStrip::SelectByKey(const std::string& key) {
  // Lowering comes before raising because both may be the same tab: selecting the current key
  // again must end with it raised.
  DeselectCurrent();
  const Engine::Ref<KeyedTab> tab = Find(key);
  if (!tab) return;
  tab->Select();
  currentKey_ = key;
}

void KeyedTabStrip::OnTabClicked(const std::string& key) {
  // After ClearSelection the current key still names the tab just clicked: lowering it here
  // would leave the clicked tab unselected while the event reports it.
  if (currentKey_ != key) DeselectCurrent();
  // Listeners get the new key as the argument; CurrentKey() still gives the previous one until
  // they return.
  onSelected_.Invoke(key);
  currentKey_ = key;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedTab)
ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedTabStrip)
