/*
 * Fills the tab from the group record in Game::ModeSessionState and turns its buttons into
 * actions. Refresh writes the whole view when the tab is chosen, while the bus handlers bound in
 * OnEnable rewrite single labels between refreshes; both read the record anew through Group(). The
 * picture has its own path: FillTexts asks for it, a delayed call checks that the panel is still
 * showing, and a coroutine loads it. Leave and dissolve share one dialog and end in static
 * requests, whose answer clears the session records and opens Home.
 */
#include "Tarv.UI/Social/Groups/GroupInfoPanel.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Rendering/RemoteImage.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Libs/LibsTexts.h"
#include "Tarv.Libs/TextUtil.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Groups/DepositPanels.h"
#include "Tarv.UI/Social/Groups/GroupRequestList.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/PercentEncoding.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {
namespace {

namespace Texts = GroupTexts;

constexpr std::string_view kLeaveId = "group-leave";
constexpr std::string_view kDissolveId = "group-dissolve";

// Hands out a reference to the session's own pointer, which may be null, so each reader tests it
// before use.
const std::shared_ptr<Game::ModeStatusRecord>& Group() { return Game::ModeSessionState::Status(); }

// A label the prefab leaves unbound is skipped, so callers need no check of their own.
void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetButtonActive(const Engine::Ref<Engine::Button>& button, bool active) {
  if (button) button->GetGameObject()->SetActive(active);
}

// After leaving or dissolving: the group is gone from the session, Home shows the notice once.
void GoHubWithNotice(std::string_view title, std::string_view text) {
  // The store is filled before Home opens, so the notice is already there when that scene starts.
  // The texts are copied into strings because the store outlives this call.
  Game::ModeSessionState::ClearRecords();
  Managers::ScreenStateStore::JumpPending = true;
  Managers::ScreenStateStore::JumpTextA = std::string(title);
  Managers::ScreenStateStore::JumpTextB = std::string(text);
  Core::ScreenNavigator::OpenHomeScene();
}

}  // namespace

void GroupInfoPanel::Start() {
  // Each row pairs a button with the member its click runs; an unbound button is skipped below.
  const std::pair<const Engine::Ref<Engine::Button>*, void (GroupInfoPanel::*)()> wiring[] = {
      {&depositBButton_, &GroupInfoPanel::OpenDepositB},
      {&depositAButton_, &GroupInfoPanel::OpenDepositA},
      {&requestListButton_, &GroupInfoPanel::OpenRequestList},
      {&leaveButton_, &GroupInfoPanel::ConfirmLeave},
      {&dissolveButton_, &GroupInfoPanel::ConfirmDissolve},
  };
  for (const auto& [button, member] : wiring) {
    if (*button) (*button)->OnClick().AddListener(Engine::Delegate<>::Bind(this, member));
  }
  // OpenWebPage is static, so it doesn't fit the table of member pointers and gets a lambda.
  if (webPageButton_) webPageButton_->OnClick().AddListener(Engine::Delegate<>([] { OpenWebPage(); }));
}

// Counter events reach the panel only between OnEnable and OnDisable. Changes made while it is
// disabled are picked up by the next Refresh, which reads every counter again.
void GroupInfoPanel::OnEnable() {
  Core::TypeEventBus::Subscribe<Game::ModeCounter4Changed>(
      Core::TypeEventBus::Handler<Game::ModeCounter4Changed>::Bind(this, &GroupInfoPanel::OnSlotA));
  Core::TypeEventBus::Subscribe<Game::ModeCounter5Changed>(
      Core::TypeEventBus::Handler<Game::ModeCounter5Changed>::Bind(this, &GroupInfoPanel::OnSlotB));
  Core::TypeEventBus::Subscribe<Game::ModeCounters23Changed>(
      Core::TypeEventBus::Handler<Game::ModeCounters23Changed>::Bind(this,
                                                                     &GroupInfoPanel::OnMembers));
}

// Must mirror OnEnable, with the same event types and the same object and member pairs. A
// subscription added there without its partner here would stay on the bus after the panel is
// disabled.
void GroupInfoPanel::OnDisable() {
  Core::TypeEventBus::Unsubscribe<Game::ModeCounter4Changed>(
      Core::TypeEventBus::Handler<Game::ModeCounter4Changed>::Bind(this, &GroupInfoPanel::OnSlotA));
  Core::TypeEventBus::Unsubscribe<Game::ModeCounter5Changed>(
      Core::TypeEventBus::Handler<Game::ModeCounter5Changed>::Bind(this, &GroupInfoPanel::OnSlotB));
  Core::TypeEventBus::Unsubscribe<Game::ModeCounters23Changed>(
      Core::TypeEventBus::Handler<Game::ModeCounters23Changed>::Bind(this,
                                                                     &GroupInfoPanel::OnMembers));
}

// Safe to repeat: each step overwrites what it shows. Without a group the first two steps leave
// the old texts, and the buttons are still set.
void GroupInfoPanel::Refresh() {
  FillTexts();
  FillFacilities();
  ShowButtons();
}

void GroupInfoPanel::FillTexts() {
  const std::shared_ptr<Game::ModeStatusRecord>& group = Group();
  if (!group) return;
  SetText(nameLabel_, group->Text1.value_or(""));
  SetText(idLabel_, std::to_string(group->Value1));
  SetText(ownerLabel_, group->Text2.value_or(""));
  SetText(slotELabel_, std::to_string(group->Counter1));
  SetText(slotBLabel_, std::to_string(group->Counter5));
  SetText(slotALabel_, std::to_string(group->Counter4));
  // The flag goes up before the delayed call, so several refreshes within the 0.8 seconds queue
  // one fetch. ShowPicture lowers it again if the panel is hidden by then.
  if (!pictureRequested_) {
    pictureRequested_ = true;
    if (group->PictureAddress && !group->PictureAddress->empty()) RequestPicture();
  }
  RefreshMembers();
}

void GroupInfoPanel::RequestPicture() {
  // The delay runs on CoroutineHost, not on the panel, so it can end after the panel is gone. The
  // lambda therefore holds a Ref and tests it instead of using a bare this.
  Engine::Ref<GroupInfoPanel> self(this);
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->ShowPicture();
      },
      kPictureDelaySeconds);
}

void GroupInfoPanel::ShowPicture() {
  if (!GetGameObject()->ActiveInHierarchy()) {
    // The tab was left before the picture was due (or the tabs with it, which leaves the
    // panel's own flag on but no coroutine can run on it): the next refresh asks again.
    pictureRequested_ = false;
    return;
  }
  const std::shared_ptr<Game::ModeStatusRecord>& group = Group();
  // The record is read again here because the session may have dropped or changed it during the
  // delay.
  if (!group || !group->PictureAddress || !picture_) return;
  StartCoroutine(Core::RemoteImage::LoadInto(*group->PictureAddress, picture_));
}

void GroupInfoPanel::FillFacilities() {
  const std::shared_ptr<Game::ModeStatusRecord>& group = Group();
  if (!group) return;
  for (std::size_t row = 0; row < kRowKeys.size(); ++row) {
    // Keys count from 1 and the array from 0. Row index 2 has key 4, so it shows KeyedValues[3];
    // row index 3 has key 3 and shows KeyedValues[2]. The tier text uses the same index, so
    // kTierKeys has to keep the order of KeyedValues.
    const std::size_t key = static_cast<std::size_t>(kRowKeys[row] - 1);
    const std::int64_t level = group->KeyedValues[key];
    // The three lists come from the prefab and may differ in length, so each is checked on its own
    // and a short one just leaves its rows out.
    if (row < levelLabels_.size()) {
      SetText(levelLabels_[row], std::string(Texts::kLevelPrefix) + std::to_string(level));
    }
    if (row < tierLabels_.size()) {
      SetText(tierLabels_[row], Libs::TextUtil::TierText(Libs::LibsTexts::kTierKeys[key], level));
    }
    if (row < stepViews_.size() && stepViews_[row]) stepViews_[row]->ShowLevel(level);
  }
}

// Hides all four buttons first, so none stays from an earlier state if ownership has changed since
// the last refresh. The deposit buttons don't depend on ownership and are left alone.
void GroupInfoPanel::ShowButtons() {
  SetButtonActive(dissolveButton_, false);
  SetButtonActive(leaveButton_, false);
  SetButtonActive(requestListButton_, false);
  SetButtonActive(webPageButton_, false);
  if (GroupUtil::IsOwner()) {
    SetButtonActive(requestListButton_, true);
    SetButtonActive(dissolveButton_, true);
    SetButtonActive(webPageButton_, true);
  } else {
    SetButtonActive(leaveButton_, true);
  }
}

// The event's content isn't used; the number comes from the session record. The record must
// therefore be updated before the event is published, or the label shows the old count.
// RefreshSlotB and RefreshMembers rely on the same order.
void GroupInfoPanel::RefreshSlotA() {
  if (const std::shared_ptr<Game::ModeStatusRecord>& group = Group()) {
    SetText(slotALabel_, std::to_string(group->Counter4));
  }
}

void GroupInfoPanel::RefreshSlotB() {
  if (const std::shared_ptr<Game::ModeStatusRecord>& group = Group()) {
    SetText(slotBLabel_, std::to_string(group->Counter5));
  }
}

void GroupInfoPanel::RefreshMembers() {
  if (const std::shared_ptr<Game::ModeStatusRecord>& group = Group()) {
    // Counter2 of 12 and Counter3 of 30 give 12, the separator, then 30. Both share one label, so
    // a change in either rewrites the whole text.
    SetText(membersLabel_, std::to_string(group->Counter2) + std::string(Texts::kMembersSeparator) +
                               std::to_string(group->Counter3));
  }
}

// The template can be defined here because it is private and its uses are in this file.
template <class T>
Engine::Ref<T> GroupInfoPanel::Placed(const Engine::Ref<BuiltinPrefabSlot>& slot) {
  if (!slot || !slot->Placed()) return {};
  return slot->Placed()->GetComponentInChildren<T>(true);
}

void GroupInfoPanel::OpenDeposit(std::string_view mode) {
  // Does nothing when the slot has placed no copy or the copy holds no DepositPanel.
  if (Engine::Ref<DepositPanel> panel = Placed<DepositPanel>(depositSlot_)) panel->Open(mode);
}

void GroupInfoPanel::OpenDepositA() { OpenDeposit(Texts::Deposit::kModeAKey); }
void GroupInfoPanel::OpenDepositB() { OpenDeposit(Texts::Deposit::kModeBKey); }

void GroupInfoPanel::OpenRequestList() {
  // Its reload drops the earlier pick and loads under the overlay.
  if (Engine::Ref<RecordActionListPanel> list = Placed<RecordActionListPanel>(requestListSlot_)) {
    list->Reload();
  }
}

void GroupInfoPanel::ConfirmThen(std::string_view title, std::string_view question,
                                 void (*action)()) {
  if (!confirmDialog_) return;
  // Leave and dissolve use the same dialog, so the listener of the previous question is removed
  // first. Otherwise an answer to one question would also run the other's action.
  confirmDialog_->OnResult().RemoveAllListeners();
  confirmDialog_->Show(std::string(title), std::string(question));
  confirmDialog_->OnResult().AddListener(Engine::Delegate<bool>([action](bool) { action(); }));
}

void GroupInfoPanel::ConfirmLeave() {
  ConfirmThen(Texts::kInfoLeaveTitle, Texts::kInfoLeaveQuestion, &GroupInfoPanel::LeaveAsync);
}

void GroupInfoPanel::ConfirmDissolve() {
  ConfirmThen(Texts::kDissolveTitle, Texts::kDissolveQuestion, &GroupInfoPanel::DissolveAsync);
}

void GroupInfoPanel::LeaveAsync() {
  // Takes no panel state: the answer sends the player to the hub whatever became of the tab.
  ScreenAction::Run(
      nullptr, ScreenActionOptions().Id(std::string(kLeaveId)).HideInline().FailWithHandle(),
      [] { return Http::MenuActionsApi::Post594(); },
      [](ScreenActionScope& scope) {
        // The overlay is hidden before the scene changes, while the scope that showed it is still
        // at hand.
        scope.HideOverlay();
        GoHubWithNotice(Texts::kInfoLeaveTitle, Texts::kInfoLeftText);
      })
      .Forget();
}

// Static like LeaveAsync, so it fits ConfirmThen's plain function pointer and the request doesn't
// depend on the panel staying alive.
void GroupInfoPanel::DissolveAsync() {
  ScreenAction::Run(
      nullptr, ScreenActionOptions().Id(std::string(kDissolveId)).HideInline().FailWithHandle(),
      [] { return Http::MenuActionsApi::Post595(); },
      [](ScreenActionScope& scope) {
        scope.HideOverlay();
        GoHubWithNotice(Texts::kDissolveTitle, Texts::kDissolvedText);
      })
      .Forget();
}

std::string GroupInfoPanel::WebPageAddress(std::string_view token) {
  // Encoding keeps reserved characters in the token, such as &, from being read as part of the
  // address itself. An empty token gives the bare address.
  return std::string(Texts::kWebPageAddress) + Engine::PercentEncoding::Encode(token);
}

void GroupInfoPanel::OpenWebPage() {
  const std::optional<std::string>& token = Config::SessionTokens::Token();
  Engine::Application::OpenURL(WebPageAddress(token ? std::string_view(*token) : std::string_view()));
}

}  // namespace Tarv::UI

// Counterpart of the header's ENGINE_FIELDS list. pictureRequested_ isn't in that list; it is
// run-time state and starts false.
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupInfoPanel)
