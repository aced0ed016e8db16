/*
 * Runs a battle mode's lobby: the view's events become popups, scene changes or backend calls, and
 * the view is redrawn from the state those calls leave. Awake creates the service only when both
 * settings and view exist, so a null service marks a lobby that never came up. OnEnable and
 * OnDisable pair the subscriptions, and Start asks for the first state. Refresh, claim and refill
 * each hand the action runner a request and a follow-up step; the follow-up updates the shared
 * state_ and draws it again. Work that may finish after the controller is destroyed holds a
 * reference to it and tests that before touching members.
 */
#include "Tarv.UI/Battle/Modes/ModeLobbyController.h"

#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

std::int64_t AccountBalance() { return Managers::AccountManager::Instance()->Balance; }

ScreenActionOptions LobbyAction(std::string_view id) {
  return ScreenActionOptions().Id(std::string(id)).FailWithReport();
}

// Gives back an empty reference, after a warning naming the wanted popup, when there is no
// registry. Callers have to test the result before asking it for a popup; they then simply show
// nothing.
Engine::Ref<PopupRegistry> Registry(std::string_view wanted, const Engine::Object* context) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  if (!registry) {
    Engine::Debug::LogWarning(Engine::Format(ModeLobbyTexts::kNoRegistryLog, std::string(wanted)),
                              context);
  }
  return registry;
}

}  // namespace

// ---- GraphicMaterialSwitch

void GraphicMaterialSwitch::Awake() { graphic_ = GetComponent<Engine::Graphic>(); }

void GraphicMaterialSwitch::SetOn(bool on) {
  // Looked up here as well as in Awake, because the lobby calls SetOn from its own Awake, which
  // may run before this component's.
  if (!graphic_) graphic_ = GetComponent<Engine::Graphic>();
  if (!graphic_) {
    Engine::Debug::LogWarning(ModeLobbyTexts::kNoGraphicLog, this);
    return;
  }
  // Off hands over an empty material reference; whatever material the graphic carried earlier is
  // not remembered or put back.
  graphic_->SetMaterial(on ? material_ : Engine::Ref<Engine::Material>());
}

// ---- ModeLobbyController: messages

void ModeLobbyController::Awake() {
  view_ = GetComponent<ModeLobbyView>();
  if (!settings_ || !view_) {
    // Without either the lobby has nothing to answer with: it stays off rather than
    // failing at the first click.
    Engine::Debug::LogError(
        !settings_ ? ModeLobbyTexts::kNoSettingsLog : ModeLobbyTexts::kNoViewLog, this);
    // service_ is still null at this point, which is what OnEnable and Start test before doing
    // anything.
    SetEnabled(false);
    return;
  }
  // Shared ownership lets a running request keep the service alive even if the controller goes
  // away first.
  service_ = std::make_shared<ModeLobbyService>(settings_);
  // The material switch and the optional behaviour are not essential: a missing one is logged and
  // the lobby carries on, unlike missing settings or a missing view.
  if (materialSwitch_) {
    materialSwitch_->SetOn(settings_->MaterialOn());
  } else {
    Engine::Debug::LogError(ModeLobbyTexts::kNoMaterialSwitchLog, this);
  }
  if (optionalBehaviour_) {
    optionalBehaviour_->SetEnabled(settings_->BehaviourEnabled());
  } else {
    Engine::Debug::LogError(ModeLobbyTexts::kNoOptionalBehaviourLog, this);
  }
}

void ModeLobbyController::OnEnable() {
  if (!view_ || !service_) return;
  const Engine::Ref<ModeLobbyController> self(this);
  // Wraps a member handler in a callback that does nothing once the controller has been destroyed.
  auto on = [self](void (ModeLobbyController::*handler)()) {
    return [self, handler] {
      if (self) ((*self).*handler)();
    };
  };
  // The order here must match the events array in OnDisable, which removes tokens by index. A new
  // event has to be added at the same position in both lists, or a token would be removed from the
  // wrong event.
  viewTokens_ = {
      view_->PlayRequested.Add(on(&ModeLobbyController::OnPlay)),
      view_->SidePanelRequested.Add(on(&ModeLobbyController::OnOpenSidePanel)),
      view_->SecondSceneRequested.Add(on(&ModeLobbyController::OnOpenSecondScene)),
      view_->ExitRequested.Add(on(&ModeLobbyController::OnExit)),
      view_->LinkRequested.Add(on(&ModeLobbyController::OnOpenLinkPopup)),
      view_->RefillRequested.Add(on(&ModeLobbyController::OnOfferRefill)),
  };
  entryToken_ = view_->EntryClicked.Add([self](std::shared_ptr<TrackEntry> entry) {
    if (self) self->ClaimAsync(std::move(entry)).Forget();
  });
  auto preview = [self](std::shared_ptr<GrantEntry> record) {
    if (self) self->OnPreview(std::move(record));
  };
  rewardToken_ = view_->RewardClicked.Add([self](RewardCellButton::Payload definition) {
    if (self) self->OnPreviewDefinition(std::move(definition));
  });
  if (sidePanel_) {
    panelItemToken_ = sidePanel_->ItemClicked.Add(preview);
    panelChangedToken_ = sidePanel_->Changed.Add([self] {
      if (self) self->UpdateBalance();
    });
  }
}

void ModeLobbyController::OnDisable() {
  if (view_) {
    Engine::Event<>* events[] = {&view_->PlayRequested,        &view_->SidePanelRequested,
                                 &view_->SecondSceneRequested, &view_->ExitRequested,
                                 &view_->LinkRequested,        &view_->RefillRequested};
    // Bounded by both lengths: after an OnEnable that returned early viewTokens_ is empty and no
    // event is touched.
    for (std::size_t i = 0; i < viewTokens_.size() && i < std::size(events); ++i) {
      events[i]->Remove(viewTokens_[i]);
    }
    view_->EntryClicked.Remove(entryToken_);
    view_->RewardClicked.Remove(rewardToken_);
  }
  viewTokens_.clear();
  if (sidePanel_) {
    sidePanel_->ItemClicked.Remove(panelItemToken_);
    sidePanel_->Changed.Remove(panelChangedToken_);
  }
  // Cleared so that no token of this subscription round is left over when the component is enabled
  // again.
  entryToken_ = rewardToken_ = panelItemToken_ = panelChangedToken_ = {};
}

void ModeLobbyController::Start() {
  if (!service_) return;
  if (settings_->Music()) Core::AudioPlayer::Instance()->PlayMusic(settings_->Music());
  // The balance comes from the local account, so it can be drawn before the backend's state
  // arrives.
  UpdateBalance();
  RefreshAsync().Forget();
}

void ModeLobbyController::UpdateBalance() {
  if (view_) view_->SetBalance(AccountBalance());
}

// ---- The view's events

void ModeLobbyController::OnPlay() {
  // state_ is empty until the first load has come back, so Play pressed before then gets the
  // closed notice too. With an open state, 0 entries lead to the refill offer and 1 is enough to
  // go in.
  if (state_ && state_->open) {
    if (state_->entries < 1) {
      OnOfferRefill();
      return;
    }
    // The overlay stays up across the scene change.
    Core::LoadingOverlay::ShowShared();
    // The handoff key is stored before the scene is opened, so it is already in place when the
    // next scene starts.
    SelectionState::SetModeEntry(settings_->HandoffKey());
    Core::ScreenNavigator::OpenModeBattleScene1();
    return;
  }
  ShowInfo(ModeLobbyTexts::kClosedTitle, ModeLobbyTexts::kClosedMessage);
}

void ModeLobbyController::OnOfferRefill() {
  // A state not yet loaded is answered like a full one. This test comes before the price, so a
  // player with nothing to refill is never sent to the link popup.
  if (!state_ || state_->entries >= state_->maxEntries) {
    ShowInfo(ModeLobbyTexts::kFullTitle, ModeLobbyTexts::kFullMessage);
    return;
  }
  const std::int32_t cost = settings_->RefillCost();
  // With a cost of 50, a balance of 49 opens the link popup, while exactly 50 still gets the
  // offer.
  if (AccountBalance() < cost) {
    OnOpenLinkPopup();
    return;
  }
  Engine::Ref<PopupRegistry> registry = Registry(NoticePopup::StaticTypeName(), this);
  Engine::Ref<NoticePopup> notice = registry ? registry->Get<NoticePopup>() : nullptr;
  if (!notice) return;
  const Engine::Ref<ModeLobbyController> self(this);
  // Nothing is requested yet; the refill starts only from the popup's callback.
  notice->ShowWithCallback(
      Engine::Format(ModeLobbyTexts::kRefillOffer, settings_->RefillAmount(), cost), [self] {
        if (self) self->RefillAsync().Forget();
      });
}

void ModeLobbyController::OnOpenSidePanel() {
  // The panel works on the lobby's own service instance instead of creating another.
  if (sidePanel_) sidePanel_->OpenAsync(service_).Forget();
}

void ModeLobbyController::OnOpenSecondScene() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenModeScene1();
}

void ModeLobbyController::OnExit() { Core::ScreenNavigator::OpenHomeScene(); }

void ModeLobbyController::OnOpenLinkPopup() {
  Engine::Ref<PopupRegistry> registry = Registry(PopupNames::kLinkPopup, this);
  Engine::Ref<LinkPopup> link =
      registry ? registry->GetByName<LinkPopup>(PopupNames::kLinkPopup) : nullptr;
  if (link) link->Show();
}

void ModeLobbyController::OnPreviewDefinition(RewardCellButton::Payload definition) {
  if (previewPopup_) previewPopup_->Show(std::move(definition));
}

void ModeLobbyController::OnPreview(std::shared_ptr<GrantEntry> record) {
  // The record must be checked here, since the coroutine reads its kind and id without testing it.
  if (!previewPopup_ || !record) return;
  PreviewRecordAsync(Engine::Ref<ModeLobbyController>(this), std::move(record)).Forget();
}

// The record names its item by kind and id, resolved as the reward cells resolve it (an owned
// entry by its definition, any other kind as an item); the popup previews the definition. A
// record whose item the content lacks shows nothing.
Engine::Task<void> ModeLobbyController::PreviewRecordAsync(Engine::Ref<ModeLobbyController> self,
                                                           std::shared_ptr<GrantEntry> record) {
  using Getters = Services::ContentGetters;
  Engine::Ref<Data::DataDefinition> definition;
  // Stays empty for an owned entry, and so later decides which form of the popup's Show is used.
  Getters::Item item;
  if (record->Kind == Config::KeyTexts::kGrantOwned) {
    Engine::Ref<Getters::OtherDefinition> loaded =
        co_await Getters::GetSkillDefinitionAsync(record->Id);
    definition = loaded.As<Data::DataDefinition>();
  } else {
    item = co_await Getters::GetItemAsync(record->Kind, record->Id);
    definition = Engine::Ref<Data::DataDefinition>(item.get());
  }
  // The lookup was awaited, so both the controller and its popup may have gone in the meantime.
  if (!self || !self->previewPopup_) co_return;
  if (!definition) {
    Engine::Debug::LogWarning(std::string(kNoPreviewItem) + record->Kind + " " + record->Id,
                              self.Get());
    co_return;
  }
  if (item) {
    self->previewPopup_->Show(std::move(item));
  } else {
    self->previewPopup_->Show(definition);
  }
}

void ModeLobbyController::ShowInfo(std::string_view title, std::string_view message) {
  Engine::Ref<PopupRegistry> registry = Registry(InfoPopup::StaticTypeName(), this);
  Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : nullptr;
  if (info) info->Show(std::string(title), std::string(message));
}

// ---- The backend actions

Engine::Task<void> ModeLobbyController::RefreshAsync() {
  const Engine::Ref<ModeLobbyController> self(this);
  std::shared_ptr<ModeLobbyService> service = service_;
  return ScreenAction::Run(
      self, LobbyAction(ModeLobbyTexts::kRefreshAction),
      [service] { return service->LoadStateAsync(); },
      [self](std::shared_ptr<ModeLobbyState> state) { AfterLoad(self, std::move(state)); });
}

void ModeLobbyController::AfterLoad(Engine::Ref<ModeLobbyController> self,
                                    std::shared_ptr<ModeLobbyState> state) {
  if (!self) return;  // destroyed meanwhile: nothing is drawn
  self->state_ = std::move(state);
  // A closed state is drawn as well; the notice then appears over the refreshed view.
  self->view_->Refresh(*self->state_);
  if (!self->state_->open) {
    self->ShowInfo(ModeLobbyTexts::kClosedTitle, ModeLobbyTexts::kClosedMessage);
  }
}

Engine::Task<void> ModeLobbyController::ClaimAsync(std::shared_ptr<TrackEntry> entry) {
  if (!entry) {
    Engine::Debug::LogWarning(ModeLobbyTexts::kNoEntryLog, this);
    return Engine::CompletedTask();
  }
  const Engine::Ref<ModeLobbyController> self(this);
  std::shared_ptr<ModeLobbyService> service = service_;
  // Only the threshold goes into the request; the entry itself is kept for the follow-up, which
  // marks it claimed.
  const std::int32_t threshold = entry->threshold;
  return ScreenAction::Run(
      self, LobbyAction(ModeLobbyTexts::kClaimAction),
      [service, threshold] { return service->ClaimAsync(threshold); },
      [self, entry] { return AfterClaim(self, entry); });
}

Engine::Task<void> ModeLobbyController::AfterClaim(Engine::Ref<ModeLobbyController> self,
                                                   std::shared_ptr<TrackEntry> entry) {
  // Destroyed while the claim was out: the backend granted it, but nothing is applied here.
  if (!self) co_return;
  // Set before the await, so the entry already reads as claimed while its reward is being applied.
  entry->claimed = true;
  if (entry->reward) co_await RewardCellButton::ApplyGrantAsync(*entry->reward);
  // Applying the reward may suspend, so the controller has to be tested a second time.
  if (!self) co_return;
  // Read after the grant, so that a reward which changes the balance shows up in the figure.
  self->UpdateBalance();
  if (self->state_) self->view_->Refresh(*self->state_);
  self->ShowInfo(ModeLobbyTexts::kClaimedTitle, ModeLobbyTexts::kClaimedMessage);
}

Engine::Task<void> ModeLobbyController::RefillAsync() {
  const Engine::Ref<ModeLobbyController> self(this);
  std::shared_ptr<ModeLobbyService> service = service_;
  return ScreenAction::Run(
      self, LobbyAction(ModeLobbyTexts::kRefillAction),
      [service] { return service->RefillAsync(); }, [self] { AfterRefill(self); });
}

void ModeLobbyController::AfterRefill(Engine::Ref<ModeLobbyController> self) {
  if (!self) return;
  // The refill is mirrored locally without loading the state again: with a cost of 50, a balance
  // of 120 becomes 70, and 1 entry of 5 becomes 5. The cost is widened to 64 bits before it is
  // negated. The charge is booked even when no state is loaded; only the entry count and the
  // redraw depend on one.
  Managers::AccountManager::Instance()->AddBalance(
      -static_cast<std::int64_t>(self->settings_->RefillCost()));
  self->UpdateBalance();
  if (!self->state_) return;
  self->state_->entries = self->state_->maxEntries;
  self->view_->Refresh(*self->state_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GraphicMaterialSwitch)
ENGINE_DEFINE_FIELDS(Tarv::UI::ModeLobbyController)
