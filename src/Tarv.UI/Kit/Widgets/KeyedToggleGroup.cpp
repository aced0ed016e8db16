/*
 * A click runs from the engine button through ToggleButtonVisual's single listener to
 * KeyedToggleButton::OnVisualClicked, whose clicked_ event calls the handler the group added in
 * Register and so ends in KeyedToggleGroup::Select. Select repaints the old and the new item, then
 * passes the key to onSelected_ and SelectionChanged. Each entry in items_ pairs a raw toggle
 * pointer with an owner reference, which is tested before the toggle is called. Start fills items_
 * before it applies the default key, because SelectByKey searches only that list.
 */
#include "Tarv.UI/Kit/Widgets/KeyedToggleGroup.h"

#include <algorithm>

#include "engine/runtime/Errors.h"

namespace Tarv::UI::KeyedToggles {

// ---- ToggleButtonVisual ----

void ToggleButtonVisual::SetClickAction(std::function<void()> action) {
  Engine::Button& button = *button_;
  button.OnClick().RemoveAllListeners();
  button.OnClick().AddListener(Engine::Delegate<>([action = std::move(action)] {
    if (action) action();
  }));
}

void ToggleButtonVisual::SetIcon(const Engine::Ref<Engine::Sprite>& sprite) {
  if (icon_->Sprite() == sprite) return;
  icon_->SetSprite(sprite);
}

// ---- KeyedToggleButton ----

void KeyedToggleButton::Awake() {
  visual_->SetClickAction([self = Engine::Ref<KeyedToggleButton>(this)] {
    if (self) self->OnVisualClicked();
  });
}

void KeyedToggleButton::OnVisualClicked() {
  // The group's handler runs first, so onClick_ listeners already find the selection changed.
  clicked_.Invoke();
  onClick_.Invoke();
}

void KeyedToggleButton::Select() {
  visual_->SetColour(selectedColour_);
  visual_->SetIcon(selectedSprite_);
}

void KeyedToggleButton::Deselect() {
  visual_->SetColour(normalColour_);
  visual_->SetIcon(normalSprite_);
}

// ---- KeyedToggleGroup ----

namespace {

Engine::Ref<Engine::Object> OwnerOf(IKeyedToggle* toggle) {
  // IKeyedToggle is not an engine object, so this casts across to the component. An implementation
  // that is no Engine::Object gets a null owner and is then skipped like a destroyed one.
  return Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(toggle));
}

}  // namespace

void KeyedToggleGroup::SelectByKey(const std::string& key) {
  for (const Item& item : items_) {
    // With duplicate keys the first registered item wins; an unknown key leaves the selection
    // alone and raises no event.
    if (item.owner && item.toggle->Key() == key) {
      Select(item.toggle);
      return;
    }
  }
}

void KeyedToggleGroup::SelectDefault() {
  if (!defaultKey_.empty()) SelectByKey(defaultKey_);
}

void KeyedToggleGroup::Select(IKeyedToggle* item) {
  if (item == nullptr) throw Engine::ArgumentNullError("KeyedToggleGroup::Select: no item");
  // A selected item destroyed meanwhile has nothing left to deselect.
  if (selected_ != nullptr && OwnerOf(selected_)) selected_->Deselect();
  selected_ = item;
  item->Select();
  // A copy, because Key() returns a reference and an onSelected_ handler may change the key before
  // the second event.
  const std::string key = item->Key();
  onSelected_.Invoke(key);
  SelectionChanged.Invoke(key);
}

std::optional<std::string> KeyedToggleGroup::SelectedKey() const {
  if (selected_ == nullptr || !OwnerOf(selected_)) return std::nullopt;
  return selected_->Key();
}

void KeyedToggleGroup::Register(IKeyedToggle* item) {
  if (item == nullptr) return;
  const bool listed =
      std::any_of(items_.begin(), items_.end(), [item](const Item& i) { return i.toggle == item; });
  // A second entry would add a second click handler, and one click would then select twice.
  if (listed) return;
  Engine::Ref<KeyedToggleGroup> self(this);
  const Engine::EventToken token = item->AddClicked([self, item] {
    if (self) self->Select(item);
  });
  items_.push_back(Item{item, OwnerOf(item), token});
}

void KeyedToggleGroup::Detach(Item& item) {
  if (item.owner) item.toggle->RemoveClicked(item.token);
}

bool KeyedToggleGroup::Unregister(IKeyedToggle* item) {
  auto found = std::find_if(items_.begin(), items_.end(),
                            [item](const Item& i) { return i.toggle == item; });
  if (found == items_.end()) return false;
  Detach(*found);
  items_.erase(found);
  return true;
}

void KeyedToggleGroup::Rebuild() {
  // Handlers must go before the list does: the tokens live in it, and Register would otherwise add
  // a second handler to the same toggle.
  for (Item& item : items_) Detach(item);
  items_.clear();
  for (const Engine::Ref<Engine::Component>& component :
       GetComponentsInChildren<Engine::Component>(false)) {
    if (auto* toggle = dynamic_cast<IKeyedToggle*>(component.Get())) Register(toggle);
  }
}

void KeyedToggleGroup::Start() {
  Rebuild();
  SelectDefault();
}

void KeyedToggleGroup::OnDestroy() {
  for (Item& item : items_) Detach(item);
  items_.clear();
}

}  // namespace Tarv::UI::KeyedToggles

ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedToggles::ToggleButtonVisual)
ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedToggles::KeyedToggleButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedToggles::KeyedToggleGroup)
