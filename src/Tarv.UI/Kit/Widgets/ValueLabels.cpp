/*
 * Small labels that each write one number, or a count with its capacity, into a text. Those that
 * follow an event subscribe in OnEnable and unsubscribe in OnDisable through Follow. Some handlers
 * write the value the event carries, others ignore the event and read the state again through
 * Refresh. Except in WalletValueBLabel, a Refresh that finds its manager or data missing throws
 * NullReferenceError, so these must exist before the label starts.
 */
#include "Tarv.UI/Kit/Widgets/ValueLabels.h"

#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Widgets/KitWidgetTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

namespace {

namespace Texts = KitWidgetTexts;
using Bus = Core::TypeEventBus;

void Write(const Engine::Ref<Engine::Text>& text, std::int64_t value) {
  text->SetText(std::to_string(value));
}

// Looks the manager up on each call instead of caching it; who names the label in the error. The
// reference is for use within the current call, not for keeping.
Managers::PlayerStateManager& RequireManager(std::string_view who) {
  const Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  if (!manager) throw Engine::NullReferenceError(std::string(who) + ": no player-state manager");
  return *manager;
}

std::int64_t InventoryCount(std::string_view who, std::string_view itemId) {
  Managers::PlayerStateManager& manager = RequireManager(who);
  if (!manager.Inventory) throw Engine::NullReferenceError(std::string(who) + ": no inventory");
  const Managers::InventoryEntryPtr entry =
      manager.Inventory->FindEntry(std::string(itemId), Config::BattleKeys::StackableCategory);
  // No entry counts as 0 and is not an error, unlike a missing manager or inventory.
  return entry ? entry->Amount : 0;
}

// Both directions bind a fresh handler from the label and method, so unsubscribing depends on the
// bus matching handlers by these two. OnEnable and OnDisable must therefore pass the same method.
template <class Event, class Label>
void Follow(Label* label, void (Label::*handler)(const Event&), bool subscribe) {
  auto bound = Bus::Handler<Event>::Bind(label, handler);
  if (subscribe) {
    Bus::Subscribe<Event>(std::move(bound));
  } else {
    Bus::Unsubscribe<Event>(bound);
  }
}

}  // namespace

// ---- InventoryCountLabelA / B

void InventoryCountLabelA::Refresh() {
  Write(valueText_, InventoryCount("InventoryCountLabelA", Texts::kInventoryLabelItemA));
}
void InventoryCountLabelA::SetValue(std::int64_t value) { Write(valueText_, value); }
// Subscribes without reading the count: what changed while the label was disabled shows after the
// next event or Refresh.
void InventoryCountLabelA::OnEnable() { Follow(this, &InventoryCountLabelA::OnItemAdded, true); }
void InventoryCountLabelA::OnDisable() { Follow(this, &InventoryCountLabelA::OnItemAdded, false); }

void InventoryCountLabelB::Refresh() {
  Write(valueText_, InventoryCount("InventoryCountLabelB", Texts::kInventoryLabelItemB));
}
void InventoryCountLabelB::SetValue(std::int64_t value) { Write(valueText_, value); }
void InventoryCountLabelB::OnEnable() { Follow(this, &InventoryCountLabelB::OnItemAdded, true); }
void InventoryCountLabelB::OnDisable() { Follow(this, &InventoryCountLabelB::OnItemAdded, false); }

// ---- NumberLabel, CountMessageLabel

void NumberLabel::SetValue(std::int64_t value) { Write(valueText_, value); }

void CountMessageLabel::SetValue(std::int32_t value) { Write(valueText_, value); }
// The number comes only from the messages; there is no stored state from which a missed one could
// be read back.
void CountMessageLabel::OnEnable() { Follow(this, &CountMessageLabel::OnCount, true); }
void CountMessageLabel::OnDisable() { Follow(this, &CountMessageLabel::OnCount, false); }

// ---- WalletValueBLabel

void WalletValueBLabel::Awake() {
  if (!button_) return;
  button_->OnClick().AddListener(Engine::Delegate<>([] {
    // The hook is looked up at click time, so one installed after Awake is used too. Calling an
    // empty std::function would throw, hence the test.
    const std::function<void()>& open = ScreenLinkPopup::FocusOrOpen();
    if (open) open();
  }));
}

void WalletValueBLabel::OnEnable() {
  Follow(this, &WalletValueBLabel::OnChanged, true);
  Refresh();
}
void WalletValueBLabel::OnDisable() { Follow(this, &WalletValueBLabel::OnChanged, false); }

void WalletValueBLabel::Refresh() {
  const Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  // Without a profile the text stays as it is until an event or a later Refresh brings a value.
  if (!manager || !manager->Profile) return;
  Write(valueText_, manager->Profile->WalletB);
}
void WalletValueBLabel::SetValue(std::int64_t value) { Write(valueText_, value); }

// ---- WalletValueFLabel

void WalletValueFLabel::Refresh() {
  Managers::PlayerStateManager& manager = RequireManager("WalletValueFLabel");
  if (!manager.Profile) throw Engine::NullReferenceError("WalletValueFLabel: no profile");
  Write(valueText_, manager.Profile->ValueG);
}
void WalletValueFLabel::SetValue(std::int64_t value) { Write(valueText_, value); }
void WalletValueFLabel::OnEnable() { Follow(this, &WalletValueFLabel::OnChanged, true); }
void WalletValueFLabel::OnDisable() { Follow(this, &WalletValueFLabel::OnChanged, false); }

// ---- AccountBalanceLabel

void AccountBalanceLabel::Start() {
  // Refresh comes first: if it throws for lack of an account manager, the button is neither
  // activated nor given its listener.
  Refresh();
  if (!button_) return;
  button_->GetGameObject()->SetActive(true);
  // Added in Start, not in OnEnable, so enabling the label again does not add a second listener.
  button_->OnClick().AddListener(
      Engine::Delegate<>([] { Engine::Application::OpenURL(Texts::kBalanceShopAddress); }));
}

void AccountBalanceLabel::Refresh() {
  const Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  if (!account) throw Engine::NullReferenceError("AccountBalanceLabel: no account manager");
  Write(valueText_, account->Balance);
}
void AccountBalanceLabel::SetValue(std::int64_t value) { Write(valueText_, value); }
void AccountBalanceLabel::OnEnable() { Follow(this, &AccountBalanceLabel::OnChanged, true); }
void AccountBalanceLabel::OnDisable() { Follow(this, &AccountBalanceLabel::OnChanged, false); }

// ---- NumberListCountLabel

void NumberListCountLabel::Refresh() {
  Managers::PlayerStateManager& manager = RequireManager("NumberListCountLabel");
  if (!manager.PickList) throw Engine::NullReferenceError("NumberListCountLabel: no number list");
  // The count is taken from the list itself on each change: an empty list gives "0/2", one number
  // in it "1/2".
  const auto count = static_cast<std::int32_t>(manager.PickList->size());
  valueText_->SetText(
      Engine::Format(Texts::kNumberListCountFormat, count, Texts::kNumberListCapacity));
}
void NumberListCountLabel::OnEnable() { Follow(this, &NumberListCountLabel::OnChanged, true); }
void NumberListCountLabel::OnDisable() { Follow(this, &NumberListCountLabel::OnChanged, false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::InventoryCountLabelA)
ENGINE_DEFINE_FIELDS(Tarv::UI::InventoryCountLabelB)
ENGINE_DEFINE_FIELDS(Tarv::UI::NumberLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::CountMessageLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::WalletValueBLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::WalletValueFLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::AccountBalanceLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::NumberListCountLabel)
