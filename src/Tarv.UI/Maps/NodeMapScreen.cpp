/*
 * Loads a board, lays its records out on the node views and, in mode 2, keeps them current by
 * polling. Start wires the callbacks and calls Refresh, whose answer goes to ApplyState; that sets
 * the mode, rebuilds the index table, clears the shown counts and resets polling, in that order.
 * Poll answers pass through ApplyCounts, which paints nodes found by FindNode and tells the detail
 * panel. Clicks arrive over the event bus and branch on the same mode. generation_ ties the loop,
 * the polls and the resets together: an answer counts while its number is still the current one.
 */
#include "Tarv.UI/Maps/NodeMapScreen.h"

#include <optional>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/MapEndpoints.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Maps/MapScreenTexts.h"
#include "Tarv.UI/Maps/MapStage.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Guid.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

namespace {

using Handler = Core::TypeEventBus::Handler<MapNodeClicked>;

// An exception_ptr can be read only by rethrowing it. Anything not derived from std::exception
// gives an empty text. The pointer must not be null.
std::string ErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return {};
  }
}

}  // namespace

// ---- lifecycle

void NodeMapScreen::Start() {
  // The callbacks hold a Ref and test it before use, because the controls and panels that store
  // them may call after this screen is gone.
  const Engine::Ref<NodeMapScreen> self(this);
  auto throttled = [self] {
    if (self) self->RefreshThrottled();
  };
  if (eventCountdown_) eventCountdown_->finished = throttled;
  if (stageCountdown_) stageCountdown_->finished = throttled;
  // The counter goes through the confirmation popup, while the panels' refill callback below buys
  // directly once the balance suffices.
  if (counter_)
    counter_->clicked = [self] {
      if (self) self->ConfirmRefill();
    };
  auto refill = [self] {
    if (self) self->BuyRefillIfAffordable();
  };
  if (targetPanel_) targetPanel_->refill = refill;
  if (selectPanel_) selectPanel_->refill = refill;
  if (detailPanel_) {
    detailPanel_->refill = refill;
    detailPanel_->nodeUpdated = [self](std::int32_t index,
                                       const std::shared_ptr<Dto::NodeCount>& entry) {
      if (self) self->UpdateNode(index, entry);
    };
    detailPanel_->countSet = [self](std::int32_t index, std::int64_t count) {
      if (self) self->SetCount(index, count);
    };
  }
  if (music_) {
    if (Engine::Ref<Core::AudioPlayer> audio = Core::AudioPlayer::Instance()) {
      audio->PlayMusic(music_, std::nullopt);
    }
  }
  // Must come before Refresh, which runs with its own overlay turned off and hides this one when
  // the load ends.
  Core::LoadingOverlay::ShowShared();
  Refresh().Forget();
}

void NodeMapScreen::OnEnable() {
  Core::TypeEventBus::Subscribe<MapNodeClicked>(Handler::Bind(this, &NodeMapScreen::OnNodeClicked));
}

void NodeMapScreen::OnDisable() {
  // The handler is built again from the same object and method as in OnEnable; a different pair
  // would not match the subscription.
  Core::TypeEventBus::Unsubscribe<MapNodeClicked>(
      Handler::Bind(this, &NodeMapScreen::OnNodeClicked));
  ResetPolling(false);
}

// Moves the generation on so that a late poll answer is dropped, then empties the callbacks Start
// stored in other objects.
void NodeMapScreen::OnDestroy() {
  ResetPolling(false);
  if (eventCountdown_) eventCountdown_->finished = {};
  if (stageCountdown_) stageCountdown_->finished = {};
  if (counter_) counter_->clicked = {};
  if (targetPanel_) targetPanel_->refill = {};
  if (selectPanel_) selectPanel_->refill = {};
  if (detailPanel_) {
    detailPanel_->refill = {};
    detailPanel_->nodeUpdated = {};
    detailPanel_->countSet = {};
  }
}

// ---- loading

void NodeMapScreen::RefreshThrottled() {
  const float now = Engine::Time::UnscaledTime();
  // The start value of -5 lets the first call through even at time 0, since 0 - (-5) is 5 and not
  // below the limit. After a pass at 12 s, calls before 17 s are dropped, so two countdowns ending
  // together cause one reload.
  if (now - lastThrottledRefresh_ < kRefreshThrottleSeconds) return;
  lastThrottledRefresh_ = now;
  Engine::Debug::Log(MapScreenTexts::kNodeMapThrottledRefresh, this);
  Refresh().Forget();
}

Engine::Task<void> NodeMapScreen::Refresh() {
  const Engine::Ref<NodeMapScreen> self(this);
  // Start shows the overlay; the load only hides it, on every path.
  return ScreenAction::Run(
      self,
      ScreenActionOptions().Id("node map state").NoOverlay().FailWith([](std::exception_ptr error) {
        Game::ApiErrorHandler::ReportAndShow(error);
        HideLoadingOverlay();
      }),
      [] { return Http::MapApi::GetBoardState(); },
      [self](std::shared_ptr<Dto::NodeMapState> state) {
        if (!state) throw Engine::NullReferenceError("NodeMapScreen: the board state is empty");
        // The screen may be gone when the answer arrives, but the shared overlay must still be
        // hidden.
        if (self) self->ApplyState(*state);
        HideLoadingOverlay();
      });
}

// Records are matched to views by list position, not by their index. With 5 views and 3 records,
// views 0 to 2 are active and 3 and 4 are hidden; an answer without a list hides every view.
void NodeMapScreen::ApplyState(const Dto::NodeMapState& state) {
  mode_ = state.mode;
  const std::size_t recordCount = state.nodes ? state.nodes->size() : 0;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Engine::Ref<MapNodeView>& node = nodes_[i];
    if (!node) continue;
    const std::shared_ptr<Dto::NodeRecord> record =
        i < recordCount ? (*state.nodes)[i] : std::shared_ptr<Dto::NodeRecord>();
    const bool active = i < recordCount;
    node->GetGameObject()->SetActive(active);
    if (!active) continue;
    if (!record) {
      // An absent record leaves the view as it was, so a damaged answer shows stale data
      // rather than a node that reads as index 0.
      Engine::Debug::LogWarning(Engine::Format(MapScreenTexts::kNodeMapAbsentRecord, i), this);
      continue;
    }
    node->SetId(record->id.value_or(std::string()));
    node->index_ = record->index;
    node->SetStateKey(record->stateKey);
    node->SetReward(record->rewardKind.value_or(std::string()),
                    record->rewardId.value_or(std::string()), record->rewardAmount);
    // Progress belongs to mode 2; other modes hide it so that nothing stays from an earlier mode 2
    // board.
    if (mode_ == 2) {
      node->SetProgress(record->a, record->b, record->c, record->d);
    } else {
      node->HideProgress();
    }
  }
  // The views may have new indexes while the list keeps its size, which FindNode's size check
  // cannot notice, so the table is rebuilt here. FocusCamera follows the activation above because
  // it measures active nodes only.
  RebuildLookup();
  FocusCamera();

  // Forgetting the shown counts makes the next poll paint its nodes again, even when the numbers
  // equal those of the previous board. This comes before the reset, which may start the new loop.
  counts_.clear();
  texts_.clear();
  ResetPolling(mode_ == 2);

  if (!state.endTime || state.endTime->empty()) {
    Engine::Debug::LogWarning(MapScreenTexts::kNodeMapNoEndTime, this);
  } else if (const std::optional<Engine::DateTime> end = Engine::DateTime::TryParse(
                 *state.endTime, Engine::DateTimeStyles::AdjustToUniversal);
             !end) {
    // The parsed value stays in scope for the next branch. A missing or unreadable end time leaves
    // the countdown's earlier target alone.
    Engine::Debug::LogWarning(MapScreenTexts::kEndTimeUnreadable, this);
  } else if (eventCountdown_) {
    eventCountdown_->SetTarget(*end, state.eventName.value_or(std::string()));
  }
  SetCurrentStage(state.current);
  if (state.counterValue && counter_) counter_->SetValue(*state.counterValue);
  if (mode_ == 2 && detailPanel_ && state.detailValue) {
    detailPanel_->SetDetailValue(*state.detailValue);
  }
}

// Frames the union of the active nodes' boxes. The flag is set only after a camera took the box,
// so a board without measurable nodes or a missing controller leaves the next state to try again.
void NodeMapScreen::FocusCamera() {
  if (cameraFocused_) return;
  bool found = false;
  Engine::Bounds box;
  for (const Engine::Ref<MapNodeView>& node : nodes_) {
    if (!node || !node->GetGameObject()->ActiveSelf()) continue;
    Engine::Bounds bounds;
    if (!node->TryGetWorldBounds(bounds)) continue;
    if (!found) {
      // The union starts from the first real box, so the default-built one never stretches it.
      box = bounds;
      found = true;
    } else {
      box.Encapsulate(bounds);
    }
  }
  if (!found) return;
  const MapCameraFocus::Focus& focus = MapCameraFocus::Current();
  if (!focus || !focus(box, kFocusMargin)) {
    Engine::Debug::LogWarning(MapScreenTexts::kNoCameraController, this);
    return;
  }
  cameraFocused_ = true;
}

void NodeMapScreen::SetCurrentStage(const std::shared_ptr<Dto::MapStageRecord>& stage) {
  currentStage_ = stage;
  ApplyStageCountdown(stageCountdown_, stage, this);
}

// ---- polling

void NodeMapScreen::ResetPolling(bool restart) {
  // Raised before anything else, so a poll still waiting for its answer no longer matches and
  // cannot clear the flag of a newer poll.
  ++generation_;
  pollInFlight_ = false;
  if (pollLoop_.IsRunning()) StopCoroutine(pollLoop_);
  pollLoop_ = {};
  // A disabled or inactive screen gets no loop, even when a restart is asked for.
  if (restart && IsActiveAndEnabled()) StartPollLoop();
}

void NodeMapScreen::StartPollLoop() { pollLoop_ = StartCoroutine(PollLoop(generation_)); }

void NodeMapScreen::RestartPolling() { ResetPolling(true); }

void NodeMapScreen::StopPolling() { ResetPolling(false); }

void NodeMapScreen::SetPaused(bool paused) {
  pollPaused_ = paused;
  // Resuming polls at once instead of waiting up to 1.5 s for the loop's next turn. Pausing leaves
  // the loop running; its turns then do nothing.
  if (!paused && pollLoop_.IsRunning()) PollIfAllowed(generation_);
}

// Polls first and waits afterwards. The generation is fixed when the loop starts, so its polls
// stay tied to the reset that started it.
Engine::Coroutine NodeMapScreen::PollLoop(std::int32_t generation) {
  Engine::WaitForSecondsRealtime wait(kPollSeconds);
  for (;;) {
    PollIfAllowed(generation);
    co_yield wait;
  }
}

void NodeMapScreen::PollIfAllowed(std::int32_t generation) {
  // A turn that meets a poll in flight is skipped, not queued: if an answer takes 2 s, the turn at
  // 1.5 s does nothing and the next poll goes out at about 3 s.
  if (pollPaused_ || pollInFlight_ || mode_ != 2) return;
  Poll(generation).Forget();
}

Engine::Task<void> NodeMapScreen::Poll(std::int32_t generation) {
  const Engine::Ref<NodeMapScreen> self(this);
  pollInFlight_ = true;
  std::exception_ptr failure;
  std::shared_ptr<Dto::NodeCountList> list;
  try {
    list = co_await Http::MapApi::GetNodeCounts();
  } catch (...) {
    // The error is kept rather than handled here, so that the generation check below also drops
    // failures of an old poll.
    failure = std::current_exception();
  }
  // Only an answer of the current generation may touch the screen: a reset meanwhile
  // already cleared the in-flight flag for the polls that followed it.
  if (!self || generation_ != generation) co_return;
  try {
    if (failure) {
      HandlePollFailure(failure);
    } else if (list) {
      ApplyCounts(*list);
    }
  } catch (const std::exception& error) {
    Engine::Debug::LogException(error, this);
  }
  // Checked again because handling the stop code resets polling, after which the flag belongs to
  // the new generation.
  if (self && generation_ == generation) pollInFlight_ = false;
}

void NodeMapScreen::ApplyCounts(const Dto::NodeCountList& list) {
  if (!list.entries) return;
  for (const std::shared_ptr<Dto::NodeCount>& entry : *list.entries) {
    // Counts of 0 or less are ignored, so they neither paint a node nor replace a known count.
    if (!entry || entry->count <= 0) continue;
    const std::int32_t key = entry->index;
    // A static empty string gives the reference something lasting to bind to without copying; a
    // missing text thus compares as empty.
    static const std::string kNoText;
    const std::string& text = entry->text ? *entry->text : kNoText;
    const auto known = counts_.find(key);
    // If count 5 with text "a" is known, the same pair is skipped, count 5 with "b" reaches only
    // the detail panel, and count 6 also repaints the node.
    if (known != counts_.end() && known->second == entry->count) {
      const auto shownText = texts_.find(key);
      if (shownText != texts_.end() && shownText->second == text) continue;
      texts_[key] = text;
    } else {
      const Engine::Ref<MapNodeView> node = FindNode(key);
      // Leaves before the count is stored, so a later answer can still paint the node once it is
      // found.
      if (!node) continue;
      counts_[key] = entry->count;
      texts_[key] = text;
      node->SetStateKey(entry->stateKey);
      node->SetProgress(entry->a, entry->b, entry->c, entry->d);
    }
    if (detailPanel_) detailPanel_->OnNodeCount(key, *entry);
  }
}

void NodeMapScreen::HandlePollFailure(std::exception_ptr error) {
  std::optional<std::string> code;
  try {
    std::rethrow_exception(error);
  } catch (const Http::ApiException& api) {
    if (api.ErrorBody()) code = api.ErrorBody()->Code;
  } catch (...) {
  }
  // The stop code ends polling before the reload is requested; ApplyState starts a new loop if a
  // mode 2 board arrives. Other failures are logged and the loop goes on.
  if (code && *code == Config::KeyTexts::kNodePollStopCode) {
    ResetPolling(false);
    RefreshThrottled();
    return;
  }
  Engine::Debug::LogWarning(std::string(MapScreenTexts::kPollFailed1) +
                                code.value_or(std::string()) +
                                std::string(MapScreenTexts::kPollFailed2) + ErrorText(error),
                            this);
}

// ---- clicks

void NodeMapScreen::OnNodeClicked(const MapNodeClicked& message) {
  Engine::Debug::Log(Engine::Format(MapScreenTexts::kNodeMapClick, message.nodeId, message.index,
                                    message.stateKey.value_or(std::string())),
                     this);
  // mode_ is 0 until the first state is applied, so earlier clicks are only logged.
  switch (mode_) {
    case 1:
      ShowTargetPanel(message.index);
      break;
    case 2:
      ShowNodeDetail(message.index);
      break;
    case 3:
      ShowSelectPanel(message.index, message.nodeId);
      break;
    default:
      Engine::Debug::Log(Engine::Format(MapScreenTexts::kNodeMapOtherMode, mode_), this);
      break;
  }
}

void NodeMapScreen::ShowTargetPanel(std::int32_t index) {
  if (!targetPanel_) {
    Engine::Debug::LogWarning(MapScreenTexts::kNoTargetPanel, this);
    return;
  }
  targetPanel_->Show(index);
}

void NodeMapScreen::ShowNodeDetail(std::int32_t index) {
  if (!detailPanel_) {
    Engine::Debug::LogWarning(MapScreenTexts::kNoDetailPanel, this);
    return;
  }
  const Engine::Ref<MapNodeView> node = FindNode(index);
  // The panel opens even without a matching active view, then with an empty sprite.
  detailPanel_->ShowNode(index, node ? node->GetSprite() : Engine::Ref<Engine::Sprite>());
}

void NodeMapScreen::ShowSelectPanel(std::int32_t index, const std::string& nodeId) {
  if (!selectPanel_) {
    Engine::Debug::LogWarning(MapScreenTexts::kNoSelectPanel, this);
    return;
  }
  selectPanel_->Show(index, nodeId);
}

Engine::Ref<MapNodeView> NodeMapScreen::FindNode(std::int32_t index) const {
  // A poll answer looks up every changed node: by index through a table of list positions
  // (rebuilt when the list changes or a layout set the indexes), still in list order.
  if (lookupSize_ != nodes_.size()) RebuildLookup();
  const auto found = nodeLookup_.find(index);
  if (found == nodeLookup_.end()) return {};
  for (const std::size_t at : found->second) {
    const Engine::Ref<MapNodeView>& node = nodes_[at];
    // The table may be older than the views, so index and activity are checked again. If positions
    // 2 and 6 share an index and 2 is inactive, the view at 6 is returned.
    if (node && node->index_ == index && node->GetGameObject()->ActiveSelf()) return node;
  }
  return {};
}

// Const because FindNode calls it; it changes only the mutable table and its size. Empty
// references are left out, and duplicate indexes keep their list order.
void NodeMapScreen::RebuildLookup() const {
  nodeLookup_.clear();
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i]) nodeLookup_[nodes_[i]->index_].push_back(i);
  }
  lookupSize_ = nodes_.size();
}

void NodeMapScreen::UpdateNode(std::int32_t index, const std::shared_ptr<Dto::NodeCount>& entry) {
  const Engine::Ref<MapNodeView> node = FindNode(index);
  if (!node || !entry) return;
  node->SetStateKey(entry->stateKey);
  node->SetProgress(entry->a, entry->b, entry->c, entry->d);
}

// Records a count without painting, so a poll answer with the same number does not repaint the
// node. Values below 1 are ignored, as in ApplyCounts.
void NodeMapScreen::SetCount(std::int32_t index, std::int64_t count) {
  if (count >= 1) counts_[index] = count;
}

void NodeMapScreen::OpenContent() { Core::ScreenNavigator::OpenPooledListScene(); }

void NodeMapScreen::OpenPopup() {
  if (popupLauncher_) popupLauncher_->OpenAsync().Forget();
}

// ---- refill

bool NodeMapScreen::CanAffordRefill() {
  if (Managers::AccountManager::Instance()->Balance >= kRefillPrice) return true;
  if (Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance()) {
    if (auto link = registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Show();
  }
  return false;
}

void NodeMapScreen::ConfirmRefill() {
  if (!CanAffordRefill()) return;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<RefillConfirmPopup> popup =
      registry ? registry->GetByName<RefillConfirmPopup>(PopupNames::kRefillConfirmPopup)
               : Engine::Ref<RefillConfirmPopup>();
  if (!popup) {
    Engine::Debug::LogWarning(MapScreenTexts::kNoRefillPopup, this);
    return;
  }
  const Engine::Ref<NodeMapScreen> self(this);
  popup->Show(Engine::Format(MapScreenTexts::kRefillConfirmFormat, kRefillPrice), [self] {
    if (self) self->BuyRefill();
  });
}

void NodeMapScreen::BuyRefillIfAffordable() {
  if (CanAffordRefill()) BuyRefill();
}

// Does not check the balance itself; both ways here call CanAffordRefill beforehand.
void NodeMapScreen::BuyRefill() {
  const Engine::Ref<NodeMapScreen> self(this);
  const Engine::Ref<Engine::Transform> near = GetTransform();
  // Made once per purchase and captured by value, so the request carries the same id however often
  // the lambda runs.
  std::optional<std::string> requestId = Engine::Guid::NewGuid().ToString();
  ScreenAction::Run(
      self, ScreenActionOptions().Id("node map refill").FailWith([near](std::exception_ptr error) {
        LinkErrorPresenter::Show(near, error);
      }),
      [requestId] { return Http::MapApi::PostRefill(requestId); },
      [] {
        // Runs in the success callback, so a failed request leaves the balance as it was. The
        // balance changes before the event goes out, and listeners that read it see the reduced
        // amount.
        Managers::AccountManager::Instance()->AddBalance(-kRefillPrice);
        Core::TypeEventBus::Publish(HubCounterChanged{kRefilledCounter});
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::NodeMapScreen)
