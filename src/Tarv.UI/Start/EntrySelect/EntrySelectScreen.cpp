#include "Tarv.UI/Start/EntrySelect/EntrySelectScreen.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/AccountRecord387.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/StateBootstrapApi.h"
#include "Tarv.Http/Endpoints/StateBootstrapApiB.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Start/EntrySelect/AnimatedLinkPanel.h"
#include "Tarv.UI/Start/EntrySelect/EntrySelectTexts.h"
#include "Tarv.UI/Start/EntrySelect/SessionCatalogCopies.h"
#include "Tarv.UI/Kit/Scenes/SessionShortcuts.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Settings/SettingsScreen.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = EntrySelectTexts;
namespace Paths = Services::ServicesTexts;
using Config::SessionTokens;

constexpr std::int32_t kUnauthorized = 401;

void HideOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

bool IsUnauthorized(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const Http::ApiException& api) {
    return api.StatusCode() == kUnauthorized;
  } catch (...) {
    return false;
  }
}

std::string FullText(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return {};
  }
}

Engine::Task<void> ReloadStateAsync(Engine::Ref<Managers::PlayerStateManager> manager,
                                    std::shared_ptr<Dto::StateRecord> state) {
  manager->LoadFromState(state.get());
  co_return;
}

}  // namespace

bool EntrySelectScreen::ReturnRequested = false;

ENGINE_STATIC_RESET("Tarv::UI::EntrySelectScreen", { EntrySelectScreen::ReturnRequested = false; })

std::vector<std::string> EntrySelectScreen::EquipmentKeys(const Managers::UnitLoadout& loadout) {
  const std::pair<std::string_view, const Managers::UnitLoadout::Text*> slots[] = {
      {Paths::kEquipmentAPrefix, &loadout.CategoryAId},
      {Paths::kEquipmentBPrefix, &loadout.CategoryBId},
      {Paths::kEquipmentDPrefix, &loadout.CategoryDId},
      {Paths::kEquipmentCPrefix, &loadout.CategoryCId},
  };
  std::vector<std::string> keys;
  for (const auto& [prefix, id] : slots) {
    if (Engine::Utf8::IsNullOrWhiteSpace(*id)) continue;
    keys.push_back(std::string(prefix) + **id + std::string(Texts::kContentKeySeparator) + **id);
  }
  return keys;
}

// ---- engine messages ---------------------------------------------------------------------------

void EntrySelectScreen::Start() {
  if (actionGroup_) actionGroup_->SetActive(false);
  RefreshAsync(true, true);
  PresenceHelper::SetTexts(Texts::kPresenceDetails, Texts::kPresenceState);
}

void EntrySelectScreen::OnEnable() {
  EntrySlotView::Selected().Add(
      Engine::Delegate<Engine::Ref<EntrySlotView>>::Bind(this, &EntrySelectScreen::OnSlotSelected));
}

void EntrySelectScreen::OnDisable() {
  EntrySlotView::Selected().Remove(
      Engine::Delegate<Engine::Ref<EntrySlotView>>::Bind(this, &EntrySelectScreen::OnSlotSelected));
}

// ---- selection and buttons ---------------------------------------------------------------------

void EntrySelectScreen::OnSlotSelected(Engine::Ref<EntrySlotView> slot) {
  if (selectedSlot_ && selectedSlot_ != slot) selectedSlot_->Deselect();
  selectedSlot_ = std::move(slot);
  if (selectionMade_) return;
  selectionMade_ = true;
  if (actionGroup_) actionGroup_->SetActive(true);
}

void EntrySelectScreen::OnDeleteClicked() {
  if (!HasLiveSelection()) return;
  if (deleteDialog_) deleteDialog_->Open();
}

void EntrySelectScreen::OnNewEntryClicked() {
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  if ((account && account->HasStatusA()) || entryCount_ < 1) {
    Core::ScreenNavigator::OpenAccountCheckScene();
    return;
  }
  if (!objectB_) return;
  if (Engine::Ref<AnimatedLinkPanel> notice = objectB_->GetComponent<AnimatedLinkPanel>()) {
    notice->Show();
  }
}

void EntrySelectScreen::OnSignOutClicked() {
  if (signingOut_) return;
  signingOut_ = true;
  Core::LoadingOverlay::ShowShared();
  DataScreens::SettingsScreen::SignOut();
}

// ---- the list ----------------------------------------------------------------------------------

void EntrySelectScreen::RefreshAsync(bool redirectWhenEmpty, bool retryWithAccountToken) {
  Engine::Ref<EntrySelectScreen> self(this);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kListAction))
          .NoOverlay()
          .FailWith([self, redirectWhenEmpty, retryWithAccountToken](std::exception_ptr error) {
            if (retryWithAccountToken && IsUnauthorized(error) && TryRestoreAccountToken()) {
              if (self) self->RefreshAsync(redirectWhenEmpty, false);
              return;
            }
            HandleLoggedFailure(error);
          }),
      [] { return Http::AccountApi::Get388(); },
      [self, redirectWhenEmpty](std::optional<EntryList> list) {
        const bool returning = ReturnRequested;
        ReturnRequested = false;
        if (!self) return;
        const EntryList entries = list ? std::move(*list) : EntryList();
        self->entryCount_ = static_cast<std::int32_t>(entries.size());
        if (!redirectWhenEmpty || self->entryCount_ != 0 || returning) {
          self->FillSlots(entries);
          if (redirectWhenEmpty) self->UpdateStatusLabel();
          HideOverlay();
        } else {
          // A first visit without entries: straight to creation, the overlay left up for it.
          Core::ScreenNavigator::OpenAccountCheckScene();
        }
      })
      .Forget();
}

void EntrySelectScreen::FillSlots(const EntryList& entries) {
  for (const Engine::Ref<EntrySlotView>& slot : slots_) {
    if (slot) slot->Clear();
  }
  // Entries beyond the slots are not shown.
  const std::size_t shown = std::min(entries.size(), slots_.size());
  for (std::size_t i = 0; i < shown; ++i) {
    if (slots_[i]) slots_[i]->Set(entries[i]);
  }
}

void EntrySelectScreen::UpdateStatusLabel() {
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  if (!account) return;
  if (statusLabel_) statusLabel_->SetText(account->GetStatusLabel());
  if (account->HasStatusA()) {
    if (objectA_) objectA_->SetActive(false);
    if (objectB_) objectB_->SetActive(false);
    return;
  }
  if (objectA_) objectA_->SetActive(BuildConfig::LinksEnabled());
}

// ---- delete ------------------------------------------------------------------------------------

void EntrySelectScreen::DeleteSelectedAsync() {
  if (!HasLiveSelection()) return;
  if (deleteDialog_) deleteDialog_->Close();
  const std::uint64_t id = selectedSlot_->GetId();
  Engine::Ref<EntrySelectScreen> self(this);
  // The overlay stays up on success: the reload that follows hides it.
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kDeleteAction))
          .HideInline()
          .FailWith(&EntrySelectScreen::HandleLoggedFailure),
      [id] { return Http::AccountApi::Delete389(id); },
      [self](bool) {
        if (!self) return;
        if (self->selectedSlot_) self->selectedSlot_->Clear();
        self->selectedSlot_ = {};
        self->RefreshAsync(false, true);
      })
      .Forget();
}

// ---- sign-in and the enter flow ----------------------------------------------------------------

void EntrySelectScreen::SignInSelectedAsync() {
  if (!HasLiveSelection()) return;
  const std::uint64_t id = selectedSlot_->GetId();
  Engine::Ref<EntrySelectScreen> self(this);
  // The overlay stays up on success, through the enter flow, until the scene changes.
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kSignInAction))
          .HideInline()
          .FailWith(&EntrySelectScreen::HandleLoggedFailure),
      [id] { return Http::AccountApi::PostSignIn(id); },
      [self](std::shared_ptr<Dto::AccountRecord387> answer) {
        // An answer without a token would leave the session signed in as nobody.
        if (!answer || !answer->Token || answer->Token->empty()) {
          throw Engine::InvalidOperationError(std::string(Texts::kNoTokenAnswer));
        }
        const std::string token = *answer->Token;
        StoreSessionToken(token);
        Http::ApiClient::SetAuthToken(token);
        SessionTokens::SetToken(token);
        if (self) self->EnterGameAsync();
      })
      .Forget();
}

void EntrySelectScreen::EnterGameAsync() {
  Engine::Ref<EntrySelectScreen> self(this);
  // A failed state request is a failure of the sign-in; anything after the state arrived is
  // the flow's own, and the player stays on this screen.
  auto stateArrived = std::make_shared<bool>(false);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kEnterAction))
          .NoOverlay()
          .FailWith([stateArrived](std::exception_ptr error) {
            if (!*stateArrived) {
              HandleLoggedFailure(error);
              return;
            }
            HideOverlay();
            Game::ApiErrorHandler::Handle(error);
          }),
      [] { return Http::AccountApi::GetState(); },
      [self, stateArrived](std::shared_ptr<Dto::StateRecord> state) {
        *stateArrived = true;
        return ContinueEnterAsync(self, std::move(state));
      })
      .Forget();
}

Engine::Task<void> EntrySelectScreen::ContinueEnterAsync(Engine::Ref<EntrySelectScreen> self,
                                                         std::shared_ptr<Dto::StateRecord> state) {
  Engine::Ref<Managers::PlayerStateManager> manager = Managers::PlayerStateManager::Instance();
  manager->LoadFromState(state.get());

  if (std::shared_ptr<Managers::UnitLoadout> loadout = manager->Loadout()) {
    std::vector<std::string> keys = EquipmentKeys(*loadout);
    if (!keys.empty()) {
      // Whether anything was downloaded does not matter here.
      Engine::CancellationToken noCancellation;
      (void)co_await Core::ContentPreparer::PrepareAsync(std::move(keys), noCancellation,
                                                         std::string(Texts::kContentLabel), false);
    }
    std::vector<Engine::Task<void>> refreshes;
    refreshes.push_back(loadout->RefreshCategoryAAsync());
    refreshes.push_back(loadout->RefreshCategoryBAsync());
    co_await Engine::WhenAll(std::move(refreshes));
  }

  // The state is loaded a second time beside the two bootstrap lists.
  Engine::Task<void> reload = ReloadStateAsync(manager, state);
  auto entriesTask = Http::StateBootstrapApiB::Get1146();
  auto currentTask = Http::StateBootstrapApi::Get984();
  co_await std::move(reload);
  auto entries = co_await std::move(entriesTask);
  auto current = co_await std::move(currentTask);

  if (!self) co_return;
  Game::SessionCatalog::SetEntriesB(SessionCatalogCopies::EntriesOf(entries));
  Game::SessionCatalog::SetEntriesC(SessionCatalogCopies::CurrentOf(current));
  if (state->flags && state->flags->flag) {
    ScreenShortcuts::ResetStateAndOpen();
  } else {
    Core::ScreenNavigator::OpenHomeScene();
  }
}

// ---- failures and tokens -----------------------------------------------------------------------

void EntrySelectScreen::HandleFailure(std::exception_ptr exception) {
  Engine::Debug::LogError(std::string(Texts::kFailureLogPrefix) + FullText(exception));
  HandleLoggedFailure(std::move(exception));
}

void EntrySelectScreen::HandleLoggedFailure(std::exception_ptr exception) {
  HideOverlay();
  if (IsUnauthorized(exception)) {
    DataScreens::SettingsScreen::SignOut();
    return;
  }
  Game::ApiErrorHandler::Handle(std::move(exception));
}

bool EntrySelectScreen::TryRestoreAccountToken() {
  const std::optional<std::string> account = SessionTokens::SignInToken();
  if (!account || account->empty() || SessionTokens::Token() == account) return false;
  Http::ApiClient::SetAuthToken(*account);
  SessionTokens::SetToken(*account);
  StoreSessionToken(*account);
  return true;
}

void EntrySelectScreen::StoreSessionToken(const std::string& token) {
  const std::optional<std::string>& key = SessionTokens::PrefsKeyB();
  if (!key) return;
  Engine::ProtectedPrefs::SetString(*key, token);
  Engine::ProtectedPrefs::Save();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EntrySelectScreen)
