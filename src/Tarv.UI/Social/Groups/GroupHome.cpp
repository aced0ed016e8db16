/*
 * Loads the player's group state into Game::ModeSessionState and shows either the main views or
 * the no-group view. GroupHomeScreen runs that load and settles two things at its end through
 * FinishLoad: the loading overlay and the SceneLoader request that may have opened the scene.
 * GroupJoinPanel serves a player without a group; creating one leads back into the home's
 * LoadAsync, while joining sends a request and leaves the home as it is. GroupTabsPanel shows one
 * content at a time and is opened by the home once its view is active.
 */
#include "Tarv.UI/Social/Groups/GroupHome.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord573.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord576.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Groups/GroupPanelTargets.h"
#include "Tarv.UI/Social/Groups/GroupTabContent.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = GroupTexts;

// Adds a listener and removes none, so it belongs in code that runs once per object, such as
// Start. Unset buttons are skipped.
void Bind(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
  if (button) button->OnClick().AddListener(Engine::Delegate<>(std::move(action)));
}

// A failure without a body or code gives an empty string, so callers can compare the result
// without testing for its presence first.
std::string CodeOf(std::exception_ptr failure) {
  const Game::ApiErrorHandler::ExtractedError found = Game::ApiErrorHandler::ExtractError(failure);
  return found.body && found.body->Code ? *found.body->Code : std::string();
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ==== GroupTabsPanel

void GroupTabsPanel::Open() {
  firstOpen_ = true;
  // Opening leads back to tab 1. If that tab is still the current one, SelectTab returns early and
  // its content stays as it was.
  SelectTab(1);
  Engine::Ref<GroupTabsPanel> self(this);
  for (std::size_t k = 0; k < tabButtons_.size(); ++k) {
    if (!tabButtons_[k]) continue;
    // Tabs count from 1 and the vectors from 0: the button at index 2 selects tab 3. The number is
    // captured by value, so each handler keeps its own.
    const auto tab = static_cast<std::int32_t>(k + 1);
    tabButtons_[k]->SetClicked([self, tab] {
      if (self) self->SelectTab(tab);
    });
  }
  // The fifth tab's button is for owners. The check runs on every Open, so a change of ownership
  // shows the next time the tabs are opened.
  if (tabButtons_.size() >= 5 && tabButtons_[4]) {
    tabButtons_[4]->GetGameObject()->SetActive(GroupUtil::IsOwner());
  }
}

void GroupTabsPanel::HideContents() {
  for (const Engine::Ref<Engine::GameObject>& content : contents_) SetActive(content, false);
}

void GroupTabsPanel::DeselectAll() {
  for (const Engine::Ref<GroupTabButton>& button : tabButtons_) {
    if (button) button->Deselect();
  }
}

// Numbers outside 1 to the size of kGroupTabs are ignored. The key table sets the range, while the
// buttons and contents may be fewer: a missing one is skipped and the rest of the switch still
// happens.
void GroupTabsPanel::SelectTab(std::int32_t tab) {
  if (tab < 1 || tab > static_cast<std::int32_t>(Keys::kGroupTabs.size())) return;
  const auto index = static_cast<std::size_t>(tab - 1);
  const std::string_view key = Keys::kGroupTabs[index];
  // A click on the current tab ends here, so OnTabSelected doesn't run again and the content isn't
  // hidden and shown for nothing.
  if (currentTab_ == key) return;
  currentTab_ = std::string(key);
  DeselectAll();
  HideContents();
  const Engine::Ref<GroupTabButton> button =
      index < tabButtons_.size() ? tabButtons_[index] : Engine::Ref<GroupTabButton>();
  const Engine::Ref<Engine::GameObject> content =
      index < contents_.size() ? contents_[index] : Engine::Ref<Engine::GameObject>();
  // Tab 1 is left out because its highlight may have to wait; it is handled at the end of the
  // method.
  if (tab != 1 && button) button->Select();
  // The tab's panel is the slot's copy under the content object, found by its base type. The
  // slot places it when it first wakes, so the content is shown before the panel is looked for.
  if (content) {
    content->SetActive(true);
    if (const Engine::Ref<GroupTabContent> panel =
            content->GetComponentInChildren<GroupTabContent>(true)) {
      panel->OnTabSelected();
    }
  }
  if (tab != 1) return;
  if (firstOpen_) {
    // The first time, the highlight follows once the view has been laid out.
    firstOpen_ = false;
    // Captures the button and not the panel, as the highlight needs nothing else, and tests it
    // because it may be gone after the delay.
    Core::CoroutineHost::RunAfter(
        [button] {
          if (button) button->Select();
        },
        kFirstHighlightDelay);
  } else if (button) {
    button->Select();
  }
}

// ==== GroupJoinPanel

void GroupJoinPanel::Start() {
  Engine::Ref<GroupJoinPanel> self(this);
  Bind(leaveButton_, [] { Leave(); });
  Bind(createButton_, [self] {
    if (self) self->CreateAsync();
  });
  Bind(browseButton_, [self] {
    if (self) self->BrowseAsync();
  });
}

void GroupJoinPanel::Leave() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

// Looked up at each use and returned as a raw pointer, null when no panel is found. Callers test
// it and don't keep it.
IdSearchPickerPanel* GroupJoinPanel::ListView() const {
  return FindPlacedPanel<IdSearchPickerPanel>(listView_);
}

// Prefers the dialog set on the panel and falls back to the shared popup. The result is empty when
// neither exists, and ShowMessage then logs the text instead.
Engine::Ref<MessageDialog> GroupJoinPanel::Dialog() const {
  if (messageDialog_) return messageDialog_;
  const Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  return registry ? registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)
                  : Engine::Ref<MessageDialog>();
}

void GroupJoinPanel::ShowMessage(std::string_view title, std::string_view message) const {
  if (const Engine::Ref<MessageDialog> dialog = Dialog()) {
    dialog->Show(std::string(title), std::string(message));
  } else {
    Engine::Debug::LogError("GroupJoinPanel: no message dialog for: " + std::string(message));
  }
}

// Checks funds first, then the name's length, and stops at the first failure with its message and
// no request. The backend can still refuse, and its codes are turned into messages below.
void GroupJoinPanel::CreateAsync() {
  const Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  // A missing account counts as too little, and a balance equal to the cost is enough.
  if (!account || account->Balance < Texts::kCreationCost) {
    ShowMessage(Texts::kCreateGroupTitle, Texts::kCreateFundsText);
    return;
  }
  // The length as typed, in the characters a text field counts.
  const std::string typed = nameField_ ? nameField_->Text() : std::string();
  // Counts UTF-16 units, not bytes: "é" as one code point takes two bytes in UTF-8 but counts 1,
  // and an emoji of four bytes counts 2.
  const std::size_t length = Engine::Utf8::Utf16Length(typed);
  if (length < Texts::kNameMinLength) {
    ShowMessage(Texts::kCreateGroupTitle, Texts::kCreateShortText);
    return;
  }
  if (length > Texts::kNameMaxLength) {
    ShowMessage(Texts::kCreateGroupTitle, Texts::kCreateLongText);
    return;
  }
  const Engine::Ref<GroupJoinPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kCreateActionId))
          .HideInline()
          .FailWith(
              [self](std::exception_ptr failure) {
                const std::string code = CodeOf(failure);
                // The two known codes get their own message only while the panel lives. Another
                // code, or a panel that is gone, goes to the shared handler, so the failure isn't
                // dropped.
                if (self && code == Keys::kGroupCreateCode1) {
                  self->ShowMessage(Texts::kCreateGroupTitle, Texts::kCreateFundsText);
                } else if (self && code == Keys::kGroupCreateCode2) {
                  self->ShowMessage(Texts::kCreateGroupTitle, Texts::kCreateRefusedText);
                } else {
                  Game::ApiErrorHandler::Handle(failure);
                }
              })
          .FailWithOnly(400),
      [name = Engine::Utf8::Trim(typed)] { return Http::MenuActionsApi::Post575(name); },
      [self]() {
        // Fetched again because the answer comes later than the check. The cost leaves the local
        // balance only after the backend has accepted the group, so a refusal needs no refund
        // here.
        if (const Engine::Ref<Managers::AccountManager> account =
                Managers::AccountManager::TryGetInstance()) {
          account->AddBalance(-Texts::kCreationCost);
        }
        // The overlay stays up: the home's load hides it when the new group is shown.
        if (self && self->homeScreen_) self->homeScreen_->LoadAsync();
      })
      .Forget();
}

void GroupJoinPanel::BrowseAsync() {
  const Engine::Ref<GroupJoinPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kBrowseActionId)).FailWithHandle(),
      [] { return Http::MenuActionsApi::Get576(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::MenuActionsRecord576>>> answer) {
        // The panel may be gone by the time the answer arrives; that case and a missing list both
        // end in the log entry.
        IdSearchPickerPanel* list = self ? self->ListView() : nullptr;
        if (list == nullptr) {
          Engine::Debug::LogError("GroupJoinPanel: no group list to show");
          return;
        }
        std::vector<GroupListEntry> entries;
        // A missing answer gives an empty list, and null rows are left out.
        if (answer) {
          for (const std::shared_ptr<Dto::MenuActionsRecord576>& row : *answer) {
            if (!row) continue;
            GroupListEntry entry;
            entry.Id = row->id;
            entry.Name = row->name.value_or(std::string());
            entry.Text = row->text.value_or(std::string());
            entry.Value1 = row->valueA;
            entry.Value2 = row->valueB;
            entry.Value3 = row->valueC;
            entries.push_back(std::move(entry));
          }
        }
        // Setup clears the pick event, so one join handler is left however often the list loads.
        list->Setup(std::move(entries), GroupTexts::Pickers::kIdMode);
        // In id mode a pick hands over the id alone, which is all that joining needs.
        list->IdPicked().Add([self](std::int64_t id) {
          if (self) self->JoinAsync(id);
        });
      })
      .Forget();
}

// One refusal code has its own message here; other failures, or a panel that is gone, go to the
// shared handler.
void GroupJoinPanel::JoinAsync(std::int64_t groupId) {
  const Engine::Ref<GroupJoinPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kJoinActionId))
          .FailWith(
              [self](std::exception_ptr failure) {
                if (self && CodeOf(failure) == Keys::kGroupJoinCode1) {
                  self->ShowMessage(Texts::kJoinGroupTitle, Texts::kJoinRefusedText);
                } else {
                  Game::ApiErrorHandler::Handle(failure);
                }
              })
          .FailWithOnly(400),
      [groupId] { return Http::MenuActionsApi::Post577(groupId); },
      [self]() {
        // Joining is a request: the home stays as it is.
        if (self) self->ShowMessage(Texts::kJoinGroupTitle, Texts::kJoinDoneText);
      })
      .Forget();
}

// ==== GroupHomeScreen

void GroupHomeScreen::Start() {
  // Asks the loader whether it is waiting for this scene. If so, the id is kept, since the later
  // ready or failure report has to name the same request.
  if (const Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    const Core::LoaderRequest request = loader->IsCurrentRequest(Texts::kHomeSceneName);
    requestPending_ = request.isCurrent;
    requestId_ = request.requestId;
  }
  // Has to come before LoadAsync, which tells its action that the caller has already raised the
  // overlay when no request is pending.
  if (!requestPending_) Core::LoadingOverlay::ShowShared();
  LoadAsync();
  Engine::Ref<GroupHomeScreen> self(this);
  Bind(leaveButton_, [] { Leave(); });
  Bind(tabsButton_, [self] {
    if (self) self->OpenTabs();
  });
  Bind(contentSceneButton_, [] { OpenContentScene(); });
  Bind(backButton_, [self] {
    if (self) self->ShowMainView();
  });
  Bind(valueButton_, [self] {
    if (self) self->OpenValuePopup();
  });
  PresenceHelper::SetTexts(/*details=*/Texts::kPresenceDetails,
                                 /*state=*/Texts::kPresenceState);
}

void GroupHomeScreen::Leave() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

void GroupHomeScreen::LoadAsync() {
  const Engine::Ref<GroupHomeScreen> self(this);
  // Numbers the load so its end can be judged. Say this is load 2 and load 1 was the last one
  // settled: reaching a view sets settledGeneration_ to 2 and AfterExit does nothing; if it still
  // reads 1, the load failed and AfterExit calls FinishLoad(false).
  const std::uint64_t generation = ++loadGeneration_;
  ScreenActionOptions options;
  options.Id(std::string(Texts::kLoadActionId)).HideIfOwnerLives();
  // The loader's transition covers a screen it opened; otherwise Start raised the overlay.
  if (requestPending_) {
    options.NoOverlay();
  } else {
    options.OverlayShownByCaller();
  }
  options
      .FailWith(
          [self](std::exception_ptr failure) {
            if (self) self->OnLoadRefused(failure);
          })
      .FailWithOnly(400)
      .AfterExit([self, generation] {
        // Neither the group nor the no-group view: the load failed (the fallback handled it).
        if (self && self->settledGeneration_ != generation) self->FinishLoad(false);
      });
  ScreenAction::Run(
      this, std::move(options), [] { return Http::MenuActionsApi::Get573(); },
      [self, generation](std::shared_ptr<Dto::MenuActionsRecord573> answer) -> Engine::Task<void> {
        if (!self) co_return;
        // An empty answer is a failure, not a player without a group; that case arrives as a
        // refusal code in OnLoadRefused.
        if (!answer) throw Engine::NullReferenceError("GroupHomeScreen: no group state");
        // The session is filled before the views are shown and refreshed, and the popups below
        // read their flags and text from it.
        Game::ModeSessionState::LoadFrom(*answer);
        Game::ModeSessionState::SetLinkedObjects(answer->linkedA, answer->linkedB);
        Game::ModeSessionState::SetCost(answer->costKind.value_or(std::string()),
                                        answer->costAmount);
        if (answer->entry) Game::ModeSessionState::SetCurrentEntry(*answer->entry);
        SetActive(self->noGroupView_, false);
        SetActive(self->tabsView_, false);
        SetActive(self->mainViewA_, true);
        SetActive(self->mainViewB_, true);
        // The screen can be destroyed while this waits, so self is tested again before its members
        // are used.
        if (self->overview_) co_await self->overview_->RefreshAsync();
        if (!self) co_return;
        if (self->facilities_) self->facilities_->Refresh();
        if (self->status_) self->status_->Refresh();
        const std::shared_ptr<Game::ModeCapacityRecord>& member =
            Game::ModeSessionState::Capacity();
        const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
        // The two flags are independent, so the notice and the popup host can both open after one
        // load.
        if (member && member->FlagA && self->noticePopup_) {
          self->noticePopup_->Show(group ? group->Text3.value_or(std::string()) : std::string());
        }
        if (member && member->FlagB && self->popupHost_) self->popupHost_->Open();
        // Set only after the refreshes. If one of them throws, AfterExit finds the load unsettled
        // and ends it as failed.
        self->settledGeneration_ = generation;
        self->FinishLoad(true);
      })
      .Forget();
}

// Two codes mean that the no-group view is to be shown, which is a normal end of the load; the
// rest go to the shared handler and leave the load unsettled.
void GroupHomeScreen::OnLoadRefused(std::exception_ptr failure) {
  const std::string code = CodeOf(failure);
  if (code == Keys::kGroupHomeCode1 || code == Keys::kGroupHomeCode2) {
    // Without this, AfterExit would follow the successful end with FinishLoad(false), and a
    // request still pending would be reported as failed.
    settledGeneration_ = loadGeneration_;
    ShowNoGroupView();
    return;
  }
  Game::ApiErrorHandler::Handle(failure);
}

// Ends in FinishLoad, so it is a way to end a load, not a plain view switch like ShowMainView.
void GroupHomeScreen::ShowNoGroupView() {
  SetActive(noGroupView_, true);
  SetActive(mainViewA_, false);
  SetActive(tabsView_, false);
  SetActive(mainViewB_, false);
  FinishLoad(true);
}

// Switches views without a request: the main views return with the data they last had.
void GroupHomeScreen::ShowMainView() {
  SetActive(noGroupView_, false);
  SetActive(tabsView_, false);
  SetActive(mainViewA_, true);
  SetActive(mainViewB_, true);
}

void GroupHomeScreen::OpenTabs() {
  // The view first, so the tabs' slots are awake when the first tab is chosen; the main views
  // go while the full-screen tabs cover them (ShowMainView brings them back).
  SetActive(tabsView_, true);
  SetActive(noGroupView_, false);
  SetActive(mainViewA_, false);
  SetActive(mainViewB_, false);
  if (tabsPanel_) tabsPanel_->Open();
}

void GroupHomeScreen::OpenContentScene() { Core::ScreenNavigator::OpenSessionTabScene2(); }

void GroupHomeScreen::OpenPopupHost() {
  if (secondPopupHost_) secondPopupHost_->Open();
}

void GroupHomeScreen::OpenValuePopup() {
  if (valuePopup_) valuePopup_->Open();
}

// Hides the overlay on success and failure alike, then answers the loader if it is still waiting.
// A failure is reported at once; a success goes through FinishRoutine.
void GroupHomeScreen::FinishLoad(bool success) {
  if (const Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
  if (!requestPending_) return;
  if (!success) {
    if (const Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
      loader->ReportFailure(Texts::kHomeSceneName, requestId_);
    }
    requestPending_ = false;
    return;
  }
  // Keeps a second successful load from starting another routine while the first still waits.
  if (!finishStarted_) {
    finishStarted_ = true;
    StartCoroutine(FinishRoutine());
  }
}

// Yields twice before reporting, which gives the views just switched on time to run before the
// loader treats the scene as ready.
Engine::Coroutine GroupHomeScreen::FinishRoutine() {
  co_yield nullptr;
  co_yield nullptr;
  // Tested again after the wait: a load that failed meanwhile has already reported the request and
  // cleared the flag, and a ready report must not follow it.
  if (requestPending_) {
    if (const Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
      loader->ReportReady(Texts::kHomeSceneName, requestId_);
    }
    requestPending_ = false;
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GroupTabsPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupJoinPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupHomeScreen)
