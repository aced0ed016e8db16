/*
 * Runs the connection side of an online battle screen, from opening the socket to leaving the
 * scene. In flow mode, Start connects, the welcome triggers the join request, and the ready answer
 * is stored and handed to the subclass through OnSessionJoined; otherwise a record stored earlier
 * is enough to subscribe. Client events reach the virtual handlers until RemoveHandlers takes the
 * subscriptions off. The flags joined_, reconnecting_ and leaving_ decide how a late or repeated
 * event is treated. Coroutines and timers hold an engine reference and test it after each wait,
 * because the screen may be gone by then.
 */
#include "Tarv.UI/Live/OnlineSessionController.h"

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Core/Content/LeaseScopeRestorer.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"

#include <string_view>
#include <utility>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Board/PerformanceMonitor.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Live/ModeStore.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Live/OnlineSessionFlow.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {

namespace {

using Managers::ScreenStateStore;

constexpr std::string_view kConnectLog = "OnlineSessionController: connecting to ";
constexpr std::string_view kConnectLogTail = " for the session";
constexpr std::string_view kJoinLog = "OnlineSessionController: joining the session with ticket ";
constexpr std::string_view kReadyLog = "OnlineSessionController: session ready, sides {0} and {1}";
constexpr std::string_view kResumeAnswerWarning =
    "OnlineSessionController: a ready answer to a resume request arrived while joined; ignored";
constexpr std::string_view kNormalCloseLog = "OnlineSessionController: the session closed normally";

// A function-local static is built on first use, so an opener can be set from any other static
// initialiser. While it is empty, Open uses the screen navigator.
OnlineSessionController::Opener& OpenerSlot() {
  static OnlineSessionController::Opener opener;
  return opener;
}

// The address without its query: scheme, authority and path.
std::string WithoutQuery(const std::string& url) {
  // Cuts at whichever of the two marks comes first: "a/b?c=1#d" gives "a/b", and text with neither
  // mark is returned whole. Connect logs this form so that query values stay out of the log.
  const auto cut = url.find_first_of("?#");
  return cut == std::string::npos ? url : url.substr(0, cut);
}

// May return an empty reference, so callers test it. It is fetched anew for each use rather than
// kept in a field.
Engine::Ref<Game::RealtimeClient> Client() { return Game::RealtimeClient::TryGetInstance(); }

void SetConnectionLine() {
  auto monitor = Game::Board::PerfMonitor::TryGetInstance();
  auto client = Client();
  // A missing client counts as not connected.
  if (monitor) monitor->SetConnected(client && client->IsConnected());
}

}  // namespace

void OnlineSessionController::SetOpener(Opener opener) { OpenerSlot() = std::move(opener); }

// An installed opener replaces the navigation completely; the switch below is then not reached.
void OnlineSessionController::Open(Destination destination) {
  if (OpenerSlot()) {
    OpenerSlot()(destination);
    return;
  }
  switch (destination) {
    case Destination::Hub:
      Core::ScreenNavigator::OpenHomeScene();
      break;
    case Destination::Queue:
      Core::ScreenNavigator::OpenSessionLeaveScene();
      break;
    case Destination::SessionAgain:
      Core::ScreenNavigator::OpenSessionExitScene();
      break;
  }
}

void OnlineSessionController::SetParts(Engine::Ref<Engine::GameObject> stagePlaceholder,
                                       Engine::Ref<Engine::GameObject> stageRoot,
                                       Engine::Ref<TeamLoadBoard> loadBoard,
                                       Engine::Ref<ShowHidePanel> reconnectNotice) {
  stagePlaceholder_ = std::move(stagePlaceholder);
  stageRoot_ = std::move(stageRoot);
  loadBoard_ = std::move(loadBoard);
  reconnectNotice_ = std::move(reconnectNotice);
}

std::shared_ptr<Models::SessionJoinedPayload> OnlineSessionController::StoredRecord() {
  // The cast has no runtime check, so whatever is stored in SessionRecord must really be a
  // SessionJoinedPayload. An empty slot gives null, which callers read as "no session".
  return std::static_pointer_cast<Models::SessionJoinedPayload>(
      ScreenStateStore::SessionRecord->Value);
}

void OnlineSessionController::Start() {
  if (ScreenStateStore::FlowMode) {
    Connect();
    return;
  }
  // Outside flow mode the session was joined before this screen opened, so only the running events
  // are needed. The welcome and ready handlers are not added on this path.
  if (StoredRecord()) {
    SubscribeEvents();
    return;
  }
  // With no stored record there is nothing to play: without a live connection the screen leaves
  // for good, with one it goes back to the queue.
  auto client = Client();
  if (!client || !client->IsConnected()) {
    Leave();
    return;
  }
  Open(Destination::Queue);
}

void OnlineSessionController::SubscribeEvents() {
  if (!reconnectNotice_) {
    // The search includes inactive objects, so a notice that is currently switched off is found as
    // well.
    reconnectNotice_ = Engine::Object::FindAnyObjectByType<ShowHidePanel>(
        Engine::FindObjectsInactive::Include);
  }
  auto client = Client();
  // The flag makes a repeated call harmless; without it each event would be handled twice. Most of
  // these lambdas capture the raw this pointer, so RemoveHandlers must run before the object dies.
  if (client && !subscribed_) {
    subscribed_ = true;
    tokens_.closed = client->Closed.Add(
        [this](std::uint16_t code, const std::string& reason) { OnSocketClosed(code, reason); });
    tokens_.opened = client->Opened.Add([this] { OnSocketOpened(); });
    tokens_.error = client->ProgressResetReceived.Add([this](auto record) { OnSessionError(record); });
    tokens_.connection = client->ReconnectFinished.Add([this](bool ok) { OnConnectionChanged(ok); });
    tokens_.start = client->SessionSignalReceived.Add([this] { OnBattleStart(); });
    tokens_.board = client->BoardSnapshotReceived.Add([this](auto record) { OnBoardState(record); });
    tokens_.result = client->BoardSidesReceived.Add([this](auto record) { OnActionResult(record); });
    tokens_.end = client->SessionEnded.Add([this](auto record) { OnBattleEnd(record); });
    tokens_.notice = client->SessionNoticeReceived.Add(
        [](auto record) { ForwardToBoard(std::move(record)); });
  }
  // The socket may already be open at this point, in which case no Opened event follows to set the
  // display.
  SetConnectionLine();
}

void OnlineSessionController::Connect() {
  // Subscribing comes before the connect call, so that an early close or error already finds its
  // handler.
  SubscribeEvents();
  auto client = Client();
  if (!client) return;
  if (!connectSubscribed_) {
    connectSubscribed_ = true;
    tokens_.handshake = client->WelcomeReceived.Add([this] { OnHandshake(); });
    tokens_.ready = client->SessionJoined.Add([this](auto record) { OnSessionReady(record); });
  }
  // An interrupted session whose record is still stored is taken up directly: the subclass is told
  // it has joined, and no new connection is started here.
  if (client->SessionInterrupted() && StoredRecord()) {
    joined_ = true;
    OnSessionJoined();
    return;
  }
  const std::string url =
      ModeStore::Active() ? Config::ConfigValues::GetSessionUrlAlt() : Config::ConfigValues::GetSessionUrl();
  Engine::Debug::Log(std::string(kConnectLog) + WithoutQuery(url) + std::string(kConnectLogTail));
  client->Connect(url);
}

void OnlineSessionController::OnHandshake() {
  // A welcome can come again after a reconnect; once joined, no second join request is sent.
  if (joined_) return;
  auto client = Client();
  if (!client) return;
  // The ticket names the session, not the account: it may be logged.
  Engine::Debug::Log(std::string(kJoinLog) + ScreenStateStore::SessionText);
  Engine::Ref<OnlineSessionController> self(this);
  // The answer may arrive after the screen is destroyed, hence the captured reference instead of
  // this. An absent error text reaches the flow as an empty string.
  client->SendJoinSession(ScreenStateStore::SessionText, [self](const Models::TextOrNil& error) {
    if (!self) return;
    if (auto flow = self->GetComponent<OnlineSessionFlow>()) {
      (void)flow->OnSessionError(error.value_or(std::string()));
    }
  });
}

void OnlineSessionController::OnSessionReady(std::shared_ptr<Models::SessionJoinedPayload> record) {
  // A missing record or side counts as 0, so three members in SideA and a null SideB are logged as
  // "sides 3 and 0".
  const std::size_t a = record && record->SideA ? record->SideA->size() : 0;
  const std::size_t b = record && record->SideB ? record->SideB->size() : 0;
  Engine::Debug::Log(Engine::Format(kReadyLog, a, b));
  auto client = Client();
  if (client && connectSubscribed_) client->WelcomeReceived.Remove(tokens_.handshake);
  if (!record) return;  // nothing to take over: keep what the screen has
  // While joined, a ready answer is accepted only if the client reports the session as
  // interrupted. Otherwise it would replace the stored record in the middle of a running battle.
  if (joined_ && client && !client->SessionInterrupted()) {
    Engine::Debug::LogWarning(kResumeAnswerWarning);
    return;
  }
  // Must be stored before the calls below, since StoredRecord reads this slot. A first answer
  // continues on this screen; one after an interruption opens the session scene again to rebuild
  // from the new record.
  ScreenStateStore::SessionRecord->Value = record;
  if (!joined_) {
    joined_ = true;
    OnSessionJoined();
  } else {
    Open(Destination::SessionAgain);
  }
}

bool OnlineSessionController::ExitInProgress() const {
  if (leaving_) return true;
  auto flow = GetComponent<OnlineSessionFlow>();
  // The exiting state is static, so it counts only when this object has a flow component of its
  // own.
  return flow && OnlineSessionFlow::IsExiting();
}

void OnlineSessionController::HideNotice() {
  if (reconnectNotice_) reconnectNotice_->Hide();
}

void OnlineSessionController::OnSocketClosed(std::uint16_t code, const std::string& reason) {
  // Closing the socket is part of leaving; without this test that close could start a reconnect.
  if (ExitInProgress()) return;
  SetConnectionLine();
  auto client = Client();
  const bool connected = client && client->IsConnected();
  // If the client is connected when the close is reported, the reconnect wait is over and the
  // notice goes away before the close itself is judged.
  if (connected && reconnecting_) {
    reconnecting_ = false;
    HideNotice();
  }
  // The order matters: a normal close is only logged and the screen stays, a close the client will
  // not retry leaves, and any other starts the reconnect loop.
  if (Game::RealtimeClient::IsNormalClose(code, reason)) {
    Engine::Debug::Log(kNormalCloseLog);
    return;
  }
  if (!client || !client->ShouldReconnect(code, reason)) {
    Leave();
    return;
  }
  // Repeated closes during one outage show the notice once, yet each still asks the client for its
  // reconnect loop.
  if (!reconnecting_) {
    reconnecting_ = true;
    if (reconnectNotice_) reconnectNotice_->Show();
  }
  client->StartReconnectLoop();
}

void OnlineSessionController::OnSocketOpened() {
  SetConnectionLine();
  auto client = Client();
  if (client && client->IsConnected() && reconnecting_) {
    reconnecting_ = false;
    HideNotice();
  }
}

void OnlineSessionController::OnConnectionChanged(bool connected) {
  if (ExitInProgress()) return;
  // Only failure is handled here; on success OnSocketOpened hides the notice.
  if (!connected) Leave();
}

void OnlineSessionController::ForwardToBoard(std::shared_ptr<Models::SessionNoticePayload> record) {
  if (!record || !record->Notice) return;
  Game::Board::BattleBoardPresenter::ShowPopupText(*record->Notice);
}

void OnlineSessionController::Leave() {
  if (leaving_) return;
  // Set before anything else, so that a close event raised by Disconnect below is ignored and a
  // second call does nothing.
  leaving_ = true;
  reconnecting_ = false;
  HideNotice();
  // Clearing the record keeps a later Start from taking the abandoned session for a joined one.
  ScreenStateStore::SessionRecord->Value.reset();
  if (ScreenStateStore::FlowMode) {
    OnlineSessionFlow::Exit();
    return;
  }
  if (auto client = Client()) client->Disconnect();
  Open(Destination::Hub);
}

// Call once per screen: RefreshLatency re-arms itself, so each call begins its own chain of
// timers.
void OnlineSessionController::StartReports() {
  auto monitor = Game::Board::PerfMonitor::TryGetInstance();
  auto client = Client();
  if (monitor) {
    monitor->SetCompact(ScreenStateStore::FlowMode);
    if (!ScreenStateStore::FlowMode && client && client->Session()) {
      monitor->SetStatusText(client->Session()->SessionId.value_or(std::string()));
    }
  }
  RefreshLatency();
}

void OnlineSessionController::RefreshLatency() {
  auto monitor = Game::Board::PerfMonitor::TryGetInstance();
  auto client = Client();
  // A missing monitor or client skips only this update; the timer is still armed, so the display
  // resumes once both exist.
  if (monitor && client) monitor->SetLatency(client->GetLatency());
  Engine::Ref<OnlineSessionController> self(this);
  // A timer cannot be cancelled: the next round checks that the screen still exists.
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->RefreshLatency();
      },
      kLatencyRefreshSeconds);
}

void OnlineSessionController::PlayDefaultMusic() {
  if (auto audio = Core::AudioPlayer::TryGetInstance()) audio->PlayDefaultMusic();
}

void OnlineSessionController::StopMusic() {
  if (auto audio = Core::AudioPlayer::TryGetInstance()) audio->StopMusic();
}

// The result can still be empty when the mode has no default, so both callers test for that.
std::string OnlineSessionController::StageKey() {
  const auto record = StoredRecord();
  return ModeStore::TextOrModeDefault(record ? record->Text7.value_or(std::string()) : std::string());
}

Engine::Task<void> OnlineSessionController::PrepareContentAsync() {
  Engine::Ref<OnlineSessionController> self(this);
  const Engine::CancellationToken token = DestroyCancellationToken();
  // What the session loads while preparing stays leased to this screen.
  const std::shared_ptr<Core::AssetLeaseScope> leases =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  // Stays in scope to the end of the coroutine, so the waits below run with this screen's lease
  // scope entered.
  const Core::LeaseScopeRestorer entered = leases->Enter();
  using Content = Game::BattlePrep::BattleContent;
  Engine::Task<Core::ContentKeySet> build = Content::BuildSessionKeysAsync(StoredRecord(), token);
  Core::ContentKeySet keys = co_await std::move(build);
  if (!self) co_return;
  if (ScreenStateStore::FlowMode && !ModeStore::Active()) {
    const std::string& code = ScreenStateStore::SessionCode;
    // A blank code such as "  " adds no stage keys; any other is used as it stands, without
    // trimming.
    if (code.find_first_not_of(" \t\r\n") != std::string::npos) {
      keys.Add(Content::DefinitionKey(Game::BattlePrep::KeyFamily::Stage, code));
      keys.Add(Content::PrefabKey(Game::BattlePrep::KeyFamily::Stage, code));
    }
  } else {
    const std::string key = StageKey();
    if (!key.empty()) {
      keys.Add(key);
      keys.Add(Content::PrefabKey(Game::BattlePrep::KeyFamily::Stage, key));
    }
  }
  if (keys.Keys().empty()) co_return;
  // The bool result is dropped on purpose of the flow below: visuals are preloaded even when
  // preparation reports false.
  Engine::Task<bool> preparation = keys.PrepareAsync(token);
  (void)co_await std::move(preparation);
  if (!self) co_return;
  Engine::Task<void> preload = Content::PreloadVisualsAsync(keys, token);
  co_await std::move(preload);
}

Engine::Task<void> OnlineSessionController::LoadStageAsync() {
  if (ScreenStateStore::FlowMode && !ModeStore::Active()) {
    // Without a flow component the code falls through to the key-based loading below.
    if (auto flow = GetComponent<OnlineSessionFlow>()) {
      co_await flow->LoadStageAsync(stagePlaceholder_, stageRoot_);
      co_return;
    }
  }
  const std::string key = StageKey();
  if (key.empty() || !stageRoot_) co_return;
  Engine::Ref<OnlineSessionController> self(this);
  Engine::Task<Engine::Ref<Engine::GameObject>> load =
      Services::ContentGetters::GetScopedPrefabAsync(key, GetGameObject());
  const Engine::Ref<Engine::GameObject> prefab = co_await std::move(load);
  // The root is tested again because it may have been destroyed during the load.
  if (!self || !prefab || !stageRoot_) co_return;
  Engine::Ref<Engine::GameObject> stage = Engine::Object::Instantiate(prefab, stageRoot_->GetTransform(), false);
  stage->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  // Hidden only once the new stage exists, so a failed load leaves the placeholder in view.
  if (stagePlaceholder_) stagePlaceholder_->SetActive(false);
}

void OnlineSessionController::RemoveHandlers() {
  auto client = Client();
  // With no client there is nothing to unsubscribe from; clearing the flags lets a later
  // subscription start afresh.
  if (!client) {
    subscribed_ = connectSubscribed_ = false;
    return;
  }
  if (subscribed_) {
    client->SessionNoticeReceived.Remove(tokens_.notice);
    client->SessionSignalReceived.Remove(tokens_.start);
    client->BoardSnapshotReceived.Remove(tokens_.board);
    client->BoardSidesReceived.Remove(tokens_.result);
    client->SessionEnded.Remove(tokens_.end);
    client->Closed.Remove(tokens_.closed);
    client->Opened.Remove(tokens_.opened);
    client->ProgressResetReceived.Remove(tokens_.error);
    client->ReconnectFinished.Remove(tokens_.connection);
  }
  if (connectSubscribed_) {
    client->WelcomeReceived.Remove(tokens_.handshake);
    client->SessionJoined.Remove(tokens_.ready);
  }
  // Both OnDisable and OnDestroy come through here; the cleared flags turn the second pass into a
  // no-op.
  subscribed_ = connectSubscribed_ = false;
}

void OnlineSessionController::OnDisable() {
  RemoveHandlers();
  if (auto monitor = Game::Board::PerfMonitor::TryGetInstance()) monitor->Hide();
}

void OnlineSessionController::OnDestroy() {
  RemoveHandlers();
  if (auto audio = Core::AudioPlayer::TryGetInstance()) audio->PlayPlaylist();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OnlineSessionController)
