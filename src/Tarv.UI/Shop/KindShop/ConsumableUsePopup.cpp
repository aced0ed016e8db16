#include "Tarv.UI/Shop/KindShop/ConsumableUsePopup.h"

#include <stdexcept>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/OverlayViewApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/KindShop/OverlayMessages.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace Texts = OverlayPanelTexts;

bool ConsumableUsePopup::IsOneOf(std::string_view id, const std::optional<std::string>& a,
                                 const std::optional<std::string>& b,
                                 const std::optional<std::string>& c) {
  if (id.empty()) return false;
  for (const std::optional<std::string>* each : {&a, &b, &c})
    if (*each && **each == id) return true;
  return false;
}

void ConsumableUsePopup::Awake() {
  OverlayPopupBase::Awake();
  Engine::Ref<ConsumableUsePopup> self(this);
  for (const Engine::Ref<PartOptionView>& option : options_) {
    if (!option) continue;
    Engine::Ref<PartOptionView> view = option;
    std::function<void()> earlier = std::move(option->clicked);
    // Added to what the option already runs on a click.
    option->clicked = [self, view, earlier] {
      if (earlier) earlier();
      if (self && view) self->ConfirmUse(view->PartId());
    };
  }
}

void ConsumableUsePopup::Show() { Refresh(); }

void ConsumableUsePopup::Refresh() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  const std::int64_t count = state && state->Inventory
                                 ? state->Inventory->GetAmount(std::string(Texts::kConsumableKey))
                                 : 0;
  if (countLabel_) countLabel_->SetValue(count);
  std::optional<std::string> a, b, c;
  if (state && state->Profile) {
    a = state->Profile->SelectedA;
    b = state->Profile->SelectedB;
    c = state->Profile->SelectedC;
  }
  for (const Engine::Ref<PartOptionView>& option : options_) {
    if (!option) continue;
    if (count > 0 && IsOneOf(option->PartId(), a, b, c)) {
      option->SetUsable();
    } else {
      option->SetLocked();
    }
  }
  RaiseAboveReference();
  if (showHide_) showHide_->Show();
}

void ConsumableUsePopup::ConfirmUse(const std::string& partId) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<NoticePopup> notice = registry ? registry->Get<NoticePopup>() : nullptr;
  if (!notice) {
    Engine::Debug::LogWarning(Texts::kUseNoNotice, this);
    return;
  }
  notice->SetReference(GetTransform());
  notice->UseSortingLayerA();
  Engine::Ref<ConsumableUsePopup> self(this);
  // The use happens only when the player confirms.
  notice->ShowWithCallback(std::string(Texts::kUseConfirm), [self, partId] {
    if (self) self->UseAsync(partId);
  });
}

void ConsumableUsePopup::UseAsync(const std::string& partId) {
  if (partId.empty()) return;
  Engine::Ref<ConsumableUsePopup> self(this);
  ScreenAction::Run(
      self,
      ScreenActionOptions().Id(std::string(Texts::kUseActionId)).Busy(using_).FailWithHandle(),
      [partId] { return Http::OverlayViewApi::Post359(partId); },
      [self]() -> Engine::Task<void> {
        if (!self) return Engine::CompletedTask();
        return SettleAsync(self);
      })
      .Forget();
}

Engine::Task<void> ConsumableUsePopup::SettleAsync(Engine::Ref<ConsumableUsePopup> self) {
  using Getters = Services::ContentGetters;
  const std::string key(Texts::kConsumableKey);
  Engine::Task<Getters::Item> load =
      Getters::GetItemAsync(std::string(Texts::kBoosterCategory), key);
  Getters::Item definition = co_await std::move(load);
  if (!definition) throw std::runtime_error(std::string(Texts::kUseNoDefinition) + key);
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state || !state->Inventory) throw std::runtime_error(std::string(Texts::kUseNoInventory));
  state->Inventory->Add(Engine::Ref<Data::DataDefinition>(definition.get()), -1);
  Core::TypeEventBus::Publish(InventoryDelta{key, -1});
  if (!self) co_return;
  if (self->showHide_) self->showHide_->Hide();
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : nullptr;
  if (info) {
    info->SetReference(self->GetTransform());
    info->UseSortingLayerB();
    info->Show(std::string(Texts::kSuccessTitle), std::string(Texts::kUsedMessage));
  }
  // The overlay stays up through the pause.
  co_await Engine::Delay(0.4);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ConsumableUsePopup)
