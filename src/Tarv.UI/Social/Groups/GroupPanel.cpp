/*
 * Runs the group screen: it reads the player's group record, shows the texts and buttons that fit
 * it, fills the search and pending lists, and sends the group actions. RefreshAsync is the centre,
 * since it sets hasGroup_, isLeader_ and isFull_, and the list rows are bound with these flags;
 * the lists are therefore loaded after the record has arrived. Actions go through RunAction, which
 * sends failures to HandleError, and most of them end in a message and a fresh read. Callbacks
 * hold the panel through a Ref and test it first, because an answer can outlive the panel. Tabs
 * and pages share one index, and currentTab_ names the pair in view.
 */
#include "Tarv.UI/Social/Groups/GroupPanel.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/InputDialog.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {
namespace {

namespace Texts = GroupTexts;

void SetActive(const Engine::Ref<Engine::Button>& button, bool active) {
  if (button) button->GetGameObject()->SetActive(active);
}
void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// An exception_ptr can only be looked into by throwing it again, so the text is fetched in a catch
// block. Something thrown that is not a std::exception gets a fixed text.
std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

void HideOverlay() {
  // Does nothing when there is no overlay instance, so both ends of a refresh may call it freely.
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

// The player's profile values the panel compares with.
std::int64_t PlayerNumber() {
  auto state = Managers::PlayerStateManager::Instance();
  // Without a player state or profile the number is 0; PlayerName gives an empty text in the same
  // case.
  return state && state->Profile ? state->Profile->ValueH : 0;
}
std::string PlayerName() {
  auto state = Managers::PlayerStateManager::Instance();
  return state && state->Profile ? state->Profile->TextA.value_or(std::string()) : std::string();
}

// The members' names other than the player's, in list order.
std::string OtherMembers(const std::vector<Dto::GroupMemberRecord>& members,
                         const std::string& playerName) {
  std::string joined;
  for (const Dto::GroupMemberRecord& member : members) {
    const std::string name = member.name.value_or(std::string());
    // The player is recognised by name, so a member with the same name is left out too. For Ann,
    // Bo and Cy with Bo as the player, the result is Ann and Cy with one separator between them; a
    // player alone gets the fixed text instead.
    if (name == playerName) continue;
    if (!joined.empty()) joined += Texts::kOtherMembersSeparator;
    joined += name;
  }
  return joined.empty() ? std::string(Texts::kNoOtherMembers) : joined;
}

// Space and the codes from tab to carriage return, which takes in line feed, vertical tab and form
// feed. It does not depend on the locale.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The rows a fill made are marked with this name; the rows of an earlier fill keep theirs
// until their destroy at the frame's end.
constexpr std::string_view kReplacedRow = "(replaced)";

}  // namespace

GroupPanel::GroupPanel() : activityKey_(Texts::kActivityKey), capacity_(Texts::kDefaultCapacity) {}

// Turns typed text into a signed 64-bit number, or nothing when any part of it does not fit. " -42
// " is trimmed, loses its sign and gives -42; "4 2", "+" and an empty text give nothing.
std::optional<std::int64_t> GroupPanel::ParsePlayerNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  // One sign at most is taken: "+-5" leaves "-5", which the digit check below refuses.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // The magnitude as unsigned, so the negative limit parses too.
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Fails for magnitudes above the unsigned 64-bit range, such as a text of 30 digits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (!negative && magnitude > kMax) return std::nullopt;
  // The negative side reaches one further than the positive: -9223372036854775808 is accepted and
  // -9223372036854775809 is not.
  if (negative && magnitude > kMax + 1) return std::nullopt;
  // The subtraction is done unsigned, where wrapping is defined, and the cast then reads the
  // result as negative: 5 becomes 2^64 - 5, which is -5. Negating a signed value would overflow
  // for the lowest number.
  if (negative) return static_cast<std::int64_t>(0 - magnitude);
  return static_cast<std::int64_t>(magnitude);
}

std::optional<std::string_view> GroupPanel::ErrorMessage(std::string_view code) {
  // Built each time a failure is handled, as the panel does nothing else with it.
  std::map<std::string_view, std::string_view> table;
  // emplace keeps the first entry, so if a code were listed twice the earlier message would win.
  for (const auto& [known, message] : Texts::kErrorMessages) table.emplace(known, message);
  auto it = table.find(code);
  if (it == table.end()) return std::nullopt;
  // The view points at the constant text and not into the local map, so it outlives this call.
  return it->second;
}

// ---- life cycle

void GroupPanel::Setup() {
  // A second call would add every listener again, and one click would then act twice.
  if (setUp_) return;
  setUp_ = true;
  if (closeButton_)
    closeButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GroupPanel::OnCloseClicked));
  if (backButton_)
    backButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &GroupPanel::OnBackClicked));
  if (exitButton_)
    exitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &GroupPanel::OnExitClicked));
  if (createButton_)
    createButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GroupPanel::OnCreateClicked));
  if (playerIdButton_) {
    playerIdButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GroupPanel::OnPlayerIdClicked));
  }
  if (leaveButton_)
    leaveButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GroupPanel::OnLeaveClicked));
  if (leaderActionButton_) {
    leaderActionButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GroupPanel::OnLeaderActionClicked));
  }
  if (searchField_) {
    searchField_->OnValueChanged().AddListener(
        Engine::Delegate<std::string>::Bind(this, &GroupPanel::OnSearchTextChanged));
  }
  // Up until the first refresh ends.
  Core::LoadingOverlay::ShowShared();
}

void GroupPanel::Open() {
  // The tab work below does not wait for this read; it needs nothing from the record.
  RefreshAsync(true);
  ResetTabs();
  RegisterTabs();
  LayoutPages();
}

void GroupPanel::HideActionButtons() {
  SetActive(createButton_, false);
  SetActive(playerIdButton_, false);
  SetActive(leaderActionButton_, false);
  SetActive(leaveButton_, false);
}

// ---- reads

void GroupPanel::RefreshAsync(bool reloadLists) {
  // Hidden before the request, so no button acts on a state that is being replaced. The answer
  // shows the ones that apply; after a failed read they all stay hidden.
  HideActionButtons();
  Engine::Ref<GroupPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kErrorTitle))
          .NoOverlay()
          .FailWith([](std::exception_ptr error) {
            Engine::Debug::LogError(std::string(Texts::kErrorTitle) + ": " + MessageOf(error));
            Game::ApiErrorHandler::ReportAndShow(error);
            // The read runs without an overlay of its own, so the shared one raised by Setup has
            // to be taken down here as well as at the end of the success path. The handler needs
            // no panel for this.
            HideOverlay();
          }),
      [key = activityKey_] { return Http::PlayerDataApi::Get758(key); },
      [self, reloadLists](std::shared_ptr<GroupRecord> record) {
        if (!self) return;
        // Kept for OnLeaveClicked, which chooses its question by the member count.
        self->record_ = record;
        if (self->groupInfo_) self->groupInfo_->SetActive(record != nullptr);
        if (self->noGroupNotice_) self->noGroupNotice_->SetActive(record == nullptr);
        if (record) {
          self->hasGroup_ = true;
          SetText(self->leaderNameText_, record->leaderName.value_or(std::string()));
          // The leader is told by number, not by name. The leader then sees the name from the own
          // profile in place of the one in the record.
          self->isLeader_ = PlayerNumber() == record->leaderNumber;
          if (self->isLeader_) {
            SetText(self->leaderNameText_, PlayerName());
            SetActive(self->playerIdButton_, true);
            SetActive(self->leaderActionButton_, true);
          }
          SetActive(self->leaveButton_, true);
          // The count, the full flag and the list of other members all need this list, so a record
          // without one is an error and is not taken for an empty group.
          if (!record->members) {
            throw Engine::NullReferenceError("GroupPanel: the group record has no member list");
          }
          const auto count = static_cast<std::int64_t>(record->members->size());
          // Equality, as the backend counts: a group over its capacity is not "full".
          self->isFull_ = self->capacity_ == count;
          SetText(self->groupNameText_, record->name.value_or(std::string()));
          SetText(self->memberCountText_, std::to_string(count));
          SetText(self->numberText_, std::to_string(record->number));
          SetText(self->otherMembersText_, OtherMembers(*record->members, PlayerName()));
        } else {
          // The panel lives on after the player leaves a group, so the flags of the earlier record
          // must be reset before rows are bound again.
          self->hasGroup_ = false;
          self->isLeader_ = false;
          for (const auto& text : {self->groupNameText_, self->leaderNameText_,
                                   self->memberCountText_, self->numberText_}) {
            SetText(text, std::string());
          }
          SetActive(self->createButton_, true);
        }
        // Stands after both branches because the rows take the flags when they are bound. Started
        // earlier, the lists could be drawn for the previous state.
        if (reloadLists) {
          // The reload searches with an empty text, whatever the search field holds.
          self->SearchAsync(std::string());
          self->LoadPendingListA();
          self->LoadPendingListB();
        }
        HideOverlay();
      })
      .Forget();
}

void GroupPanel::OnSearchTextChanged(std::string text) { SearchAsync(std::move(text)); }

void GroupPanel::SearchAsync(std::string text) {
  Engine::Ref<GroupPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id("group search").NoOverlay().FailWith([](std::exception_ptr error) {
        // A failed search is only logged. The rows are cleared in the success path, so the
        // previous results stay on screen.
        Engine::Debug::LogError(std::string(Texts::kListFailurePrefix) + MessageOf(error));
      }),
      [key = activityKey_, text = std::move(text)] {
        return Http::PlayerDataApi::Get759(key, text);
      },
      [self](std::optional<std::vector<std::shared_ptr<GroupSearchEntry>>> found) {
        if (!self || !found) return;  // an absent list leaves the old rows
        self->ClearChildren(self->searchResults_);
        std::int32_t index = 0;
        for (const auto& group : *found) {
          // Counted before the null check, so the number shown is the place in the answer: with a
          // null second entry, the third group still gets 3.
          ++index;
          Engine::Ref<GroupEntryRow> row = self->AddRow(self->searchResults_);
          if (!row || !group) continue;
          // A group without a member list is shown with 0 members.
          row->SetSearchResult(
              index, group->groupId, group->name.value_or(std::string()),
              group->members ? static_cast<std::int64_t>(group->members->size()) : 0,
              self->hasGroup_);
          // The row hands its group id back, so the callback needs no link to the answer, which is
          // gone by then.
          row->joinCallback = [self](std::int64_t id) {
            if (self) self->JoinAsync(id);
          };
        }
      })
      .Forget();
}

void GroupPanel::LoadPendingListA() {
  Engine::Ref<GroupPanel> self(this);
  // Calling the endpoint here already starts the request; FillListAsync receives the running task
  // and the binder for this list.
  FillListAsync(Http::PlayerDataApi::Get761(activityKey_), pendingListA_,
                [self](std::int32_t i, Engine::Ref<GroupEntryRow> row,
                       std::shared_ptr<const PendingGroupEntry> entry) {
                  if (self) self->BindRowA(i, std::move(row), std::move(entry));
                });
}

void GroupPanel::LoadPendingListB() {
  Engine::Ref<GroupPanel> self(this);
  FillListAsync(Http::PlayerDataApi::Get760(activityKey_), pendingListB_,
                [self](std::int32_t i, Engine::Ref<GroupEntryRow> row,
                       std::shared_ptr<const PendingGroupEntry> entry) {
                  if (self) self->BindRowB(i, std::move(row), std::move(entry));
                });
}

// Shared by both pending lists, which differ in their request, container and binder. The binder is
// called with a one-based index and never with an empty row or a null entry.
void GroupPanel::FillListAsync(Engine::Task<PendingList> task,
                               Engine::Ref<Engine::GameObject> container, RowBinder binder) {
  Engine::Ref<GroupPanel> self(this);
  // The request started with the task; the runner awaits it without an overlay.
  auto shared = std::make_shared<Engine::Task<PendingList>>(std::move(task));
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id("group list").NoOverlay().FailWith([](std::exception_ptr error) {
        Engine::Debug::LogError(std::string(Texts::kListFailurePrefix) + MessageOf(error));
      }),
      [shared]() -> Engine::Task<PendingList> { co_return co_await std::move(*shared); },
      [self, container, binder](PendingList entries) {
        // An absent list leaves the old rows in place, as does a failure; a list that is present
        // but empty clears them.
        if (!self || !entries) return;
        self->ClearChildren(container);
        std::int32_t index = 0;
        for (const auto& entry : *entries) {
          ++index;
          Engine::Ref<GroupEntryRow> row = self->AddRow(container);
          if (row && entry) binder(index, row, entry);
        }
      })
      .Forget();
}

void GroupPanel::BindRowA(std::int32_t index, Engine::Ref<GroupEntryRow> row,
                          std::shared_ptr<const PendingGroupEntry> entry) {
  // The last argument is fixed to false for this list, while BindRowB derives it from the leader
  // and full flags.
  row->SetPending(index, std::move(entry), hasGroup_, false);
  Engine::Ref<GroupPanel> self(this);
  row->acceptCallback = [self](std::shared_ptr<const PendingGroupEntry> e) {
    if (self) self->AcceptAsync(std::move(e));
  };
  row->declineCallback = [self](std::shared_ptr<const PendingGroupEntry> e) {
    if (self) self->DeclineAsync(std::move(e));
  };
}

void GroupPanel::BindRowB(std::int32_t index, Engine::Ref<GroupEntryRow> row,
                          std::shared_ptr<const PendingGroupEntry> entry) {
  // True just for the leader of a group that is not full. With a capacity of 4, a leader of 3
  // members gets true and a leader of 4 gets false. The value is fixed when the row is bound, so a
  // later change shows after the list has been loaded again.
  row->SetPending(index, std::move(entry), hasGroup_, isLeader_ && !isFull_);
  Engine::Ref<GroupPanel> self(this);
  row->acceptCallback = [self](std::shared_ptr<const PendingGroupEntry> e) {
    if (self) self->AcceptAsync(std::move(e));
  };
  row->declineCallback = [self](std::shared_ptr<const PendingGroupEntry> e) {
    if (self) self->DeclineAsync(std::move(e));
  };
}

void GroupPanel::ClearChildren(const Engine::Ref<Engine::GameObject>& container) {
  if (!container) return;
  Engine::Ref<Engine::Transform> transform = container->GetTransform();
  // Because the destroy is deferred, the child count does not change in this loop and every index
  // is visited. The new rows are added beside the old ones in the same frame, which is why the old
  // ones are renamed.
  for (std::int32_t i = 0; i < transform->ChildCount(); ++i) {
    Engine::Ref<Engine::GameObject> child = transform->GetChild(i)->GetGameObject();
    child->SetName(std::string(kReplacedRow));
    Engine::Object::Destroy(child);  // deferred: gone at the frame's end
  }
}

Engine::Ref<GroupEntryRow> GroupPanel::AddRow(const Engine::Ref<Engine::GameObject>& container) {
  // The result is empty without a container or a row prefab, so callers test it before binding.
  if (!container || !rowPrefab_) return {};
  Engine::Ref<Engine::GameObject> made =
      Engine::Object::Instantiate(rowPrefab_, container->GetTransform(), false);
  return made->GetComponent<GroupEntryRow>();
}

std::vector<Engine::Ref<GroupEntryRow>> GroupPanel::RowsOf(
    const Engine::Ref<Engine::GameObject>& container) {
  std::vector<Engine::Ref<GroupEntryRow>> rows;
  if (!container) return rows;
  Engine::Ref<Engine::Transform> transform = container->GetTransform();
  for (std::int32_t i = 0; i < transform->ChildCount(); ++i) {
    Engine::Ref<Engine::GameObject> child = transform->GetChild(i)->GetGameObject();
    // Without this check a call in the frame of a refill would count both sets: 3 old rows and 5
    // new ones would give 8 instead of 5.
    if (child->Name() == kReplacedRow) continue;
    if (auto row = child->GetComponent<GroupEntryRow>()) rows.push_back(row);
  }
  return rows;
}

// ---- dialogs

void GroupPanel::ShowMessage(std::string_view title, std::string_view text,
                             std::function<void()> confirm) {
  auto dialog = PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  // When the registry has no such dialog nothing is shown, and the confirm callback does not run.
  // Plain notices pass nullptr as the callback.
  if (dialog) dialog->ShowWithConfirm(std::string(title), std::string(text), std::move(confirm));
}

void GroupPanel::ShowInput(std::string_view title, std::string_view message, std::string_view label,
                           std::function<void(std::string)> submit) {
  auto dialog = PopupRegistry::Instance()->GetByName<InputDialog>(PopupNames::kInputDialog);
  if (dialog) {
    dialog->Show(std::string(title), std::string(message), std::string(label), std::string(),
                 std::move(submit));
  }
}

// ---- actions

template <class Call, class Success>
void GroupPanel::RunAction(const char* id, Call call, Success success) {
  // Common path of the actions that change something: the call goes to the runner and the success
  // handler is the caller's, while failures are treated alike here. The success handler has to
  // test its own Ref to the panel.
  Engine::Ref<GroupPanel> self(this);
  ScreenAction::Run(this, ScreenActionOptions().Id(id).FailWith([self](std::exception_ptr error) {
    if (self) {
      self->HandleError(error);
    } else {
      // With the panel gone its own error texts cannot be shown, so the error goes to the general
      // handler and is not lost.
      Game::ApiErrorHandler::Handle(error);
    }
  }),
                    std::move(call), std::move(success))
      .Forget();
}

void GroupPanel::OnCloseClicked() {
  // An action set from outside replaces the default navigation entirely. The back button follows
  // the same rule with BackAction.
  if (CloseAction) {
    CloseAction();
    return;
  }
  Core::ScreenNavigator::OpenHubSectionScene5();
}

void GroupPanel::OnBackClicked() {
  if (BackAction) {
    BackAction();
    return;
  }
  Core::ScreenNavigator::OpenHomeScene();
}

void GroupPanel::OnExitClicked() {
  // With no exit scene configured the button leads to the home scene.
  if (exitScene_.empty()) {
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  // An unknown scene is the scene manager's error line; the panel stays.
  (void)Engine::SceneManager::LoadSceneAsync(exitScene_, Engine::LoadSceneMode::Single);
}

void GroupPanel::OnCreateClicked() {
  Engine::Ref<GroupPanel> self(this);
  ShowInput(Texts::kCreateTitle, Texts::kCreateMessage, Texts::kCreateLabel,
            [self](std::string name) {
              if (self) self->CreateAsync(std::move(name));
            });
}

void GroupPanel::CreateAsync(std::string name) {
  // An empty name ends the action quietly, with no request and no message.
  if (name.empty()) return;
  Engine::Ref<GroupPanel> self(this);
  RunAction(
      "group create",
      [key = activityKey_, name = std::move(name)] {
        return Http::PlayerDataApi::Post762(key, std::optional<std::string>(name));
      },
      [self](std::shared_ptr<GroupRecord>) {
        if (!self) return;
        self->ShowMessage(Texts::kCreateDoneTitle, Texts::kCreateDoneText, nullptr);
        // The create changes the player's own group, so the record is read again; the search and
        // pending lists are not requested anew.
        self->RefreshAsync(false);
      });
}

void GroupPanel::OnPlayerIdClicked() {
  Engine::Ref<GroupPanel> self(this);
  ShowInput(Texts::kPlayerIdTitle, Texts::kPlayerIdMessage, Texts::kPlayerIdLabel,
            [self](std::string text) {
              if (self) self->PlayerIdActionAsync(std::move(text));
            });
}

void GroupPanel::PlayerIdActionAsync(std::string text) {
  const std::optional<std::int64_t> number = ParsePlayerNumber(text);
  // A text that is no number, or the player's own number, is dropped without a message or a
  // request.
  if (!number || *number == PlayerNumber()) return;
  Engine::Ref<GroupPanel> self(this);
  RunAction(
      "group player number",
      [key = activityKey_, value = *number] { return Http::PlayerDataApi::Post765(key, value); },
      [self](std::optional<std::string>) {
        if (self) self->ShowMessage(Texts::kPlayerIdDoneTitle, Texts::kPlayerIdDoneText, nullptr);
      });
}

void GroupPanel::OnLeaderActionClicked() {
  Engine::Ref<GroupPanel> self(this);
  ShowMessage(Texts::kLeaderActionTitle, Texts::kLeaderActionText, [self] {
    if (self) self->LeaderActionAsync();
  });
}

void GroupPanel::LeaderActionAsync() {
  Engine::Ref<GroupPanel> self(this);
  RunAction(
      "group leader action", [key = activityKey_] { return Http::PlayerDataApi::Call764(key); },
      [self](std::optional<std::string>) {
        if (!self) return;
        self->ShowMessage(Texts::kLeaderActionDoneTitle, Texts::kLeaderActionDoneText, nullptr);
        self->RefreshAsync(false);
      });
}

void GroupPanel::OnLeaveClicked() {
  // Judged by the record of the last refresh: a single member can only be the player, who then
  // gets the question for the last member. Without a record or a member list the ordinary question
  // is used.
  const bool last = record_ && record_->members && record_->members->size() == 1;
  Engine::Ref<GroupPanel> self(this);
  ShowMessage(Texts::kLeaveTitle, last ? Texts::kLeaveTextLast : Texts::kLeaveText, [self] {
    if (self) self->LeaveAsync();
  });
}

void GroupPanel::LeaveAsync() {
  Engine::Ref<GroupPanel> self(this);
  RunAction(
      "group leave", [key = activityKey_] { return Http::PlayerDataApi::Post763(key); },
      [self](std::optional<std::string>) {
        if (!self) return;
        self->ShowMessage(Texts::kLeaveDoneTitle, Texts::kLeaveDoneText, nullptr);
        self->RefreshAsync(false);
      });
}

void GroupPanel::JoinAsync(std::int64_t groupId) {
  Engine::Ref<GroupPanel> self(this);
  RunAction(
      "group join",
      [key = activityKey_, groupId] { return Http::PlayerDataApi::Post766(key, groupId); },
      [self](std::optional<std::string>) {
        // There is no refresh here, as opposed to creating or leaving: the message reports that
        // the request was sent, and the panel's group state is left alone.
        if (self) self->ShowMessage(Texts::kJoinSentTitle, Texts::kJoinSentText, nullptr);
      });
}

void GroupPanel::AcceptAsync(std::shared_ptr<const PendingGroupEntry> entry) {
  if (!entry) return;
  Engine::Ref<GroupPanel> self(this);
  // Worked out before the call, so the answer handler needs just this flag and not the entry. An
  // entry without a kind does not compare equal and gets the O texts.
  const bool kindK = entry->kind == Texts::kEntryKindK;
  RunAction(
      "group accept",
      [key = activityKey_, entry] {
        // Accepting and declining use the same endpoint and differ in the action word sent as the
        // last argument.
        return Http::PlayerDataApi::Post767(key, entry->kind.value_or(std::string()), entry->id,
                                            std::optional<std::string>(Texts::kAcceptAction));
      },
      [self, kindK](std::optional<std::string>) {
        if (!self) return;
        self->ShowMessage(kindK ? Texts::kAcceptTitleK : Texts::kAcceptTitleO,
                          kindK ? Texts::kAcceptTextK : Texts::kAcceptTextO, nullptr);
        // Accepting can change the group itself, so the record and all lists are read again. A
        // decline reloads a single list.
        self->RefreshAsync(true);
      });
}

void GroupPanel::DeclineAsync(std::shared_ptr<const PendingGroupEntry> entry) {
  if (!entry) return;
  Engine::Ref<GroupPanel> self(this);
  const bool kindK = entry->kind == Texts::kEntryKindK;
  RunAction(
      "group decline",
      [key = activityKey_, entry] {
        return Http::PlayerDataApi::Post767(key, entry->kind.value_or(std::string()), entry->id,
                                            std::optional<std::string>(Texts::kDeclineAction));
      },
      [self, kindK](std::optional<std::string>) {
        if (!self) return;
        self->ShowMessage(kindK ? Texts::kDeclineTitleK : Texts::kDeclineTitleO,
                          kindK ? Texts::kDeclineTextK : Texts::kDeclineTextO, nullptr);
        // An entry of kind K is reloaded through list B and any other kind through list A; the
        // rest of the panel is untouched.
        if (kindK) {
          self->LoadPendingListB();
        } else {
          self->LoadPendingListA();
        }
      });
}

void GroupPanel::HandleError(std::exception_ptr error) {
  const Game::ApiErrorHandler::ExtractedError found = Game::ApiErrorHandler::ExtractError(error);
  // The panel words an error itself when three things hold: status 400, a body with a code, and a
  // code found in its table. A 400 with an unknown code, or another status with a known code, goes
  // to the general handler.
  if (found.status == 400 && found.body && found.body->Code) {
    if (std::optional<std::string_view> message = ErrorMessage(*found.body->Code)) {
      ShowMessage(Texts::kErrorTitle, *message, nullptr);
      return;
    }
  }
  Game::ApiErrorHandler::Handle(error);
}

// ---- tabs and pages

void GroupPanel::ResetTabs() {
  if (tabs_.empty()) return;
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    // Sets the markers directly so that only the first tab's marker shows. A tab without a marker
    // is passed over.
    if (tabs_[i] && tabs_[i]->marker_) tabs_[i]->marker_->GetGameObject()->SetActive(i == 0);
  }
  currentTab_ = 0;
}

void GroupPanel::RegisterTabs() {
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    // The index given to a tab is its place in tabs_, the numbering that SelectTab and pages_ use
    // as well.
    if (tabs_[i]) tabs_[i]->SetOwner(Engine::Ref<GroupPanel>(this), static_cast<std::int32_t>(i));
  }
}

void GroupPanel::LayoutPages() {
  // Pages and tabs are paired by index, so with unequal counts the layout stays as the scene has
  // it.
  if (pages_.size() != tabs_.size()) return;
  for (std::size_t j = 0; j < pages_.size(); ++j) {
    if (!pages_[j]) continue;
    auto rect = pages_[j]->GetComponent<Engine::RectTransform>();
    if (!rect) continue;
    Engine::Vector2 position = rect->AnchoredPosition();
    // The first page is in view and the others wait one width to the right: with a width of 800,
    // three pages stand at 0, 800 and 800. The height is kept.
    position.x = j == 0 ? 0.0f : pageWidth_;
    rect->SetAnchoredPosition(position);
  }
}

void GroupPanel::SelectTab(std::int32_t index) {
  const auto count = static_cast<std::int32_t>(tabs_.size());
  // Refuses indices outside the tabs and the tab already in view. It also covers an empty tab
  // list, so the accesses with currentTab_ below stay in range.
  if (index < 0 || index >= count || index == currentTab_) return;
  if (tabs_[static_cast<std::size_t>(currentTab_)])
    tabs_[static_cast<std::size_t>(currentTab_)]->SetSelected(false);
  if (tabs_[static_cast<std::size_t>(index)])
    tabs_[static_cast<std::size_t>(index)]->SetSelected(true);
  const auto page = [this](std::int32_t i) {
    // There may be fewer pages than tabs. A missing page becomes an empty Ref, for which SlideTo
    // ends at once.
    return static_cast<std::size_t>(i) < pages_.size() ? pages_[static_cast<std::size_t>(i)]
                                                       : Engine::Ref<Engine::GameObject>();
  };
  StartCoroutine(SlideTo(page(currentTab_), -pageWidth_));
  if (Engine::Ref<Engine::GameObject> next = page(index)) {
    if (auto rect = next->GetComponent<Engine::RectTransform>()) {
      Engine::Vector2 position = rect->AnchoredPosition();
      // The incoming page is first put one width to the left, wherever it was parked, and slides
      // in from there.
      position.x = -pageWidth_;
      rect->SetAnchoredPosition(position);
      StartCoroutine(SlideTo(next, 0.0f));
    }
  }
  // Changed last, because the lines above still need the old index to deselect its tab and move
  // its page out.
  currentTab_ = index;
}

Engine::Coroutine GroupPanel::SlideTo(Engine::Ref<Engine::GameObject> page, float targetX) {
  Engine::Ref<Engine::RectTransform> rect =
      page ? page->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
  if (!rect) co_return;
  const Engine::Vector2 start = rect->AnchoredPosition();
  // The target takes the page's own y, so the slide is purely horizontal.
  const Engine::Vector2 target(targetX, start.y);
  float elapsed = 0.0f;
  // With a duration of 0 or less the loop is skipped, which also avoids the division by it, and
  // the page jumps straight to the target.
  while (elapsed < slideDuration_) {
    elapsed += Engine::Time::DeltaTime();
    // Clamped because the last frame usually overshoots. Sliding from -800 to 0 in 0.5 seconds, an
    // elapsed time of 0.125 gives t = 0.25 and x = -600; an elapsed time of 0.52 gives t = 1.
    const float t = std::clamp(elapsed / slideDuration_, 0.0f, 1.0f);
    rect->SetAnchoredPosition(
        Engine::Vector2(start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t));
    co_yield nullptr;
  }
  // Sets the exact end position, free of rounding from the interpolation.
  rect->SetAnchoredPosition(target);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GroupPanel)
