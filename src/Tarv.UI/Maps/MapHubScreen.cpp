/*
 * Drives the map hub from one loaded state object that the panels, countdowns and board read.
 * Start wires the child panels' callbacks and then runs the first Refresh, which stores the
 * response, publishes its progress count and state key, and then starts the countdowns. Marker
 * clicks and panel requests arrive over the event bus while the screen is enabled and end in the
 * Show methods, which pass parts of that state to a panel. Those that need the state throw until
 * it has been loaded. Work that waits on the server goes through ScreenAction::Run with a
 * reference to the screen that is tested again when the answer comes.
 */
#include "Tarv.UI/Maps/MapHubScreen.h"

#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/MapEndpoints.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Maps/MapScreenTexts.h"
#include "Tarv.UI/Maps/MapStage.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

namespace {

namespace Keys = Config::KeyTexts;
using Bus = Core::TypeEventBus;

// Turns a reference that must be wired into a plain one, or throws with the part's name, such as
// "MapHubScreen: no detail panel". Optional parts (board view, music, popup launcher, message
// view) are tested with an if instead.
template <class T>
T& Required(const Engine::Ref<T>& ref, const char* name) {
  if (!ref) throw Engine::NullReferenceError(std::string("MapHubScreen: no ") + name);
  return *ref;
}

}  // namespace

// The flag is static and outlives any one screen, so a value left set would open the board on a
// later load if the reset did not clear it.
ENGINE_STATIC_RESET("PendingBoardEntry", { PendingBoardEntry::Flag() = false; })

bool& PendingBoardEntry::Flag() {
  // A function-local static gives Set, Take and the reset the same variable, created on first use.
  static bool flag = false;
  return flag;
}

// Returns the old value and writes false in one step: after one or more Set calls the first Take
// gives true and the next gives false.
bool PendingBoardEntry::Take() { return std::exchange(Flag(), false); }

// ---- the state's parts

const Dto::MapHubInfo& MapHubScreen::Info() const {
  // Both levels are tested because Refresh also keeps a response that lacks some of its parts. The
  // returned reference belongs to the current state_, so fetch it again after a reload.
  if (!state_ || !state_->info)
    throw Engine::NullReferenceError(std::string(MapScreenTexts::kHubNotLoaded));
  return *state_->info;
}

// Hands out a writable reference although the method is const, since only the pointer is const
// here. The message handlers use it to change the loaded state in place, which is also what
// State() shows to callers.
Dto::MapHubProgress& MapHubScreen::Progress() const {
  if (!state_ || !state_->progress)
    throw Engine::NullReferenceError(std::string(MapScreenTexts::kHubNotLoaded));
  return *state_->progress;
}

const Dto::MapHubContent& MapHubScreen::Content() const {
  if (!state_ || !state_->content)
    throw Engine::NullReferenceError(std::string(MapScreenTexts::kHubNotLoaded));
  return *state_->content;
}

// ---- lifecycle

void MapHubScreen::Start() {
  // The callbacks hold this reference and test it on each call, because a panel may still call
  // back when the screen is gone.
  const Engine::Ref<MapHubScreen> self(this);
  auto finished = [self] {
    if (self) self->OnCountdownFinished();
  };
  // A missing required part throws here and ends Start, so neither the music nor the first load
  // begins on a half-wired screen.
  Required(stageCountdown_, "stage countdown").finished = finished;
  Required(infoCountdown_, "info countdown").finished = finished;
  Required(choicePanel_, "choice panel").choice = [self](std::int32_t choice) {
    if (self) self->OnChoice(choice);
  };
  // The board view is optional: without it OpenBoardAsync goes to the list-detail scene.
  if (boardView_) {
    boardView_->callback = [self] {
      if (self) self->OpenMessageView();
    };
    boardView_->references = boardRefs_;
  }
  Required(resultPanel_, "result panel").closed = [self] {
    if (self) self->OnResultClosed();
  };
  if (music_) {
    if (Engine::Ref<Core::AudioPlayer> audio = Core::AudioPlayer::Instance()) {
      audio->PlayMusic(music_, std::nullopt);
    }
  }
  // Shown by hand because Refresh runs with NoOverlay. Refresh's failure handler and the end of
  // its success path call HideLoadingOverlay.
  Core::LoadingOverlay::ShowShared();
  Refresh().Forget();
}

// Each subscription here needs its twin in OnDisable, bound to the same object and method. Add or
// remove them in pairs.
void MapHubScreen::OnEnable() {
  Bus::Subscribe<MapMarkerClicked>(
      Bus::Handler<MapMarkerClicked>::Bind(this, &MapHubScreen::OnMarkerClicked));
  Bus::Subscribe<HubPanelRequest>(
      Bus::Handler<HubPanelRequest>::Bind(this, &MapHubScreen::OnPanelRequest));
  Bus::Subscribe<HubProgressCountChanged>(
      Bus::Handler<HubProgressCountChanged>::Bind(this, &MapHubScreen::OnProgressCount));
  Bus::Subscribe<HubCounterChanged>(
      Bus::Handler<HubCounterChanged>::Bind(this, &MapHubScreen::OnCounterChanged));
}

void MapHubScreen::OnDisable() {
  Bus::Unsubscribe<MapMarkerClicked>(
      Bus::Handler<MapMarkerClicked>::Bind(this, &MapHubScreen::OnMarkerClicked));
  Bus::Unsubscribe<HubPanelRequest>(
      Bus::Handler<HubPanelRequest>::Bind(this, &MapHubScreen::OnPanelRequest));
  Bus::Unsubscribe<HubProgressCountChanged>(
      Bus::Handler<HubProgressCountChanged>::Bind(this, &MapHubScreen::OnProgressCount));
  Bus::Unsubscribe<HubCounterChanged>(
      Bus::Handler<HubCounterChanged>::Bind(this, &MapHubScreen::OnCounterChanged));
}

void MapHubScreen::OnDestroy() {
  // Plain tests instead of Required: a child panel may already be gone at this point, and a throw
  // would skip the rest of the cleanup.
  if (stageCountdown_) stageCountdown_->finished = {};
  if (infoCountdown_) infoCountdown_->finished = {};
  if (choicePanel_) choicePanel_->choice = {};
  if (resultPanel_) resultPanel_->closed = {};
  if (boardView_) {
    boardView_->callback = {};
    boardView_->references.clear();
  }
}

// ---- loading

void MapHubScreen::OnCountdownFinished() {
  const float now = Engine::Time::UnscaledTime();
  // Both countdowns share this limit. After a reload at 12.0 s, a finish at 16.5 s is dropped (4.5
  // < 5) and one at 17.0 s reloads. The field starts at -5, so even a finish at time 0 passes.
  // Other callers of Refresh neither test nor move the limit.
  if (now - lastThrottledRefresh_ < kRefreshThrottleSeconds) return;
  lastThrottledRefresh_ = now;
  Engine::Debug::Log(MapScreenTexts::kHubThrottledRefresh, this);
  Refresh().Forget();
}

Engine::Task<void> MapHubScreen::Refresh() {
  const Engine::Ref<MapHubScreen> self(this);
  return ScreenAction::Run(
      self,
      ScreenActionOptions().Id("map hub state").NoOverlay().FailWith([](std::exception_ptr error) {
        Game::ApiErrorHandler::ReportAndShow(error);
        HideLoadingOverlay();
      }),
      [] { return Http::MapApi::GetHubState(); },
      [self](std::shared_ptr<Dto::MapHubState> state) {
        if (!self) return;
        // The response is kept even when incomplete, as the hub's panels read what came.
        if (state) self->state_ = state;
        // Info is not part of this test; StartInfoCountdown and the panels that need it check for
        // it themselves.
        const bool complete = state && state->progress && state->content;
        if (state && state->progress) {
          // Must follow the store into state_, because this screen's own OnProgressCount handles
          // the message and writes through Progress().
          Bus::Publish(HubProgressCountChanged{state->progress->progressCount});
        }
        // Sent for an incomplete response too, with no key when the content is missing.
        Bus::Publish(
            MapStateKeyChanged{state && state->content ? state->content->stateKey : std::nullopt});
        // The throw leaves the stage and the countdowns as they were, and a pending board request
        // stays set for the next complete load.
        if (!complete)
          throw Engine::NullReferenceError(std::string(MapScreenTexts::kHubIncomplete));
        if (state->progress->showIntro && self->contentPanel_) {
          self->contentPanel_->Show(*state->content);
        }
        self->SetCurrentStage(state->content->current);
        self->StartInfoCountdown();
        HideLoadingOverlay();
        // Taken last, so OpenBoardAsync already finds the new state and can use its cached board
        // without another request.
        if (PendingBoardEntry::Take()) self->OpenBoard();
      });
}

void MapHubScreen::StartInfoCountdown() {
  // Relies on Refresh having set state_ first. A missing, empty or unreadable end time only logs a
  // warning and leaves the countdown's target unchanged.
  const std::optional<std::string> endTime = state_->info ? state_->info->endTime : std::nullopt;
  if (!endTime || endTime->empty()) {
    Engine::Debug::LogWarning(MapScreenTexts::kHubNoEndTime, this);
    return;
  }
  const std::optional<Engine::DateTime> time =
      Engine::DateTime::TryParse(*endTime, Engine::DateTimeStyles::AdjustToUniversal);
  if (!time) {
    Engine::Debug::LogWarning(MapScreenTexts::kEndTimeUnreadable, this);
    return;
  }
  infoCountdown_->SetTarget(*time);
}

// Keeps the stage for ShowStage, which passes it on as it is; it may be null when the content has
// no current stage.
void MapHubScreen::SetCurrentStage(const std::shared_ptr<Dto::MapStageRecord>& stage) {
  currentStage_ = stage;
  ApplyStageCountdown(stageCountdown_, stage, this);
}

// ---- markers and messages

void MapHubScreen::OnMarkerClicked(const MapMarkerClicked& message) {
  Engine::Debug::Log(Engine::Format(MapScreenTexts::kHubMarkerClicked, message.markerId), this);
  const std::string& id = message.markerId;
  if (id == Keys::kMarkerLink) {
    LookupLink().Forget();
  } else if (id == Keys::kMarkerKeyA) {
    ShowKeyPanelA();
  } else if (id == Keys::kMarkerChoice) {
    ShowChoice();
  } else if (id == Keys::kMarkerProgress) {
    ShowProgress();
  } else if (id == Keys::kMarkerPayloadB) {
    ShowPayloadB();
  } else if (id == Keys::kMarkerStage) {
    ShowStage();
  } else if (id == Keys::kMarkerBoard) {
    OpenBoard();
  } else if (id == Keys::kMarkerExit) {
    ExitToHub();
  } else if (id == Keys::kMarkerPayloadC) {
    ShowPayloadC();
  } else if (id == Keys::kMarkerPlainB) {
    ShowPlainB();
  } else if (id == Keys::kMarkerPlainA) {
    ShowPlainA();
  } else {
    // Any id that matches none of the fixed ones, including an empty one, opens payload panel A.
    ShowPayloadA();
  }
}

void MapHubScreen::OnPanelRequest(const HubPanelRequest& message) {
  // Hidden before either branch, so the result panel does not stay open with the panel that was
  // asked for.
  Required(resultPanel_, "result panel").Hide();
  if (message.text == Keys::kHubDetailRequest) {
    Required(detailPanel_, "detail panel").OpenForInfo(Info());
  } else {
    Required(plainPanelC_, "plain panel C").Show();
  }
}

void MapHubScreen::OnProgressCount(const HubProgressCountChanged& message) {
  Progress().progressCount = message.value;
}

void MapHubScreen::OnCounterChanged(const HubCounterChanged& message) {
  // Written into the old state first, so panels opened before the reload answers already show the
  // new value. The reload then replaces the whole state.
  Progress().counterValue = message.value;
  Refresh().Forget();
}

// ---- show operations

void MapHubScreen::ShowPayloadA() {
  // The panel is looked up before the state is read, so an unwired panel is reported ahead of an
  // unloaded hub. The other Show methods that read the state work in the same order.
  Required(payloadPanelA_, "payload panel A").Show(Content().stateKey);
}
void MapHubScreen::ShowPayloadB() {
  Required(payloadPanelB_, "payload panel B").Show(Content().stateKey);
}
void MapHubScreen::ShowPayloadC() {
  Required(payloadPanelC_, "payload panel C").Show(Content().stateKey);
}
void MapHubScreen::ShowStage() {
  Required(stagePanel_, "stage panel").Show(Info(), Progress(), currentStage_);
}
void MapHubScreen::ShowKeyPanelA() { Required(keyPanelA_, "key panel A").Show(Info().key); }
void MapHubScreen::ShowKeyPanelB() { Required(keyPanelB_, "key panel B").Show(Info().key); }
void MapHubScreen::ShowKeyProgress() {
  Required(keyProgressPanel_, "key progress panel").Show(Info().key, Progress());
}
void MapHubScreen::ShowProgress() { Required(progressPanel_, "progress panel").Show(Progress()); }
void MapHubScreen::ShowChoice() { Required(choicePanel_, "choice panel").Show(); }
void MapHubScreen::ShowPlainA() { Required(plainPanelA_, "plain panel A").Show(); }
void MapHubScreen::ShowPlainB() { Required(plainPanelB_, "plain panel B").Show(); }

void MapHubScreen::OpenPopup() {
  if (popupLauncher_) popupLauncher_->OpenAsync().Forget();
}

void MapHubScreen::OpenMessageView() {
  if (!messageView_) {
    Engine::Debug::LogWarning(MapScreenTexts::kHubNoMessageView, this);
    return;
  }
  messageView_->OpenAsync().Forget();
}

void MapHubScreen::ExitToHub() {
  // The overlay goes up before the scene change starts.
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

// Handles the choice panel's answer: 1 opens key panel B, 2 the key progress panel, and other
// values do nothing.
void MapHubScreen::OnChoice(std::int32_t choice) {
  if (choice == 1) {
    ShowKeyPanelB();
  } else if (choice == 2) {
    ShowKeyProgress();
  }
}

void MapHubScreen::OnResultClosed() {
  Required(resultPanel_, "result panel").Hide();
  Required(plainPanelC_, "plain panel C").Show();
}

Engine::Task<void> MapHubScreen::LookupLink() {
  const Engine::Ref<MapHubScreen> self(this);
  return ScreenAction::Run(
      self, ScreenActionOptions().Id("map hub link").FailWithReport(),
      [] { return Http::MapApi::GetHubLink(); },
      [self](std::shared_ptr<Dto::LinkResult> result) {
        if (!self) return;
        // A null response counts as kind 0 and so ends in the error log. Kinds 1 to 3 can only
        // come from a real result, which is why the branches below use it without a test.
        const std::int32_t kind = result ? result->kind : 0;
        if (kind == 1 || kind == 2) {
          Required(self->resultPanel_, "result panel").ShowResult(*result);
        } else if (kind == 3) {
          Required(self->detailPanel_, "detail panel")
              .ShowDetail(result->detailText, result->first, result->second, result->payload);
        } else {
          Engine::Debug::LogError(Engine::Format(MapScreenTexts::kHubUnknownLinkKind, kind),
                                  self.Get());
        }
      });
}

void MapHubScreen::OpenBoard() { OpenBoardAsync().Forget(); }

Engine::Task<void> MapHubScreen::OpenBoardAsync() {
  if (!boardView_) {
    Core::ScreenNavigator::OpenListDetailScene();
    return Engine::CompletedTask();
  }
  // A board that came with the hub state decides at once, with no request. Only mode 3 is shown in
  // this screen; other modes open the list-detail scene.
  if (state_ && state_->info && state_->info->cachedBoard) {
    if (state_->info->cachedBoard->mode == 3) {
      boardView_->ShowBoard();
    } else {
      Core::ScreenNavigator::OpenListDetailScene();
    }
    return Engine::CompletedTask();
  }
  const Engine::Ref<MapHubScreen> self(this);
  return ScreenAction::Run(
      self, ScreenActionOptions().Id("map hub board").FailWithReport(),
      [] { return Http::MapApi::GetBoardState(); },
      [self](std::shared_ptr<Dto::NodeMapState> board) {
        // The same rule for the fetched board, where a null response also leads to the scene. The
        // answer is not stored in the state, so the next opening asks again unless a reload has
        // brought a cached board.
        if (board && board->mode == 3 && self && self->boardView_) {
          self->boardView_->ShowBoard();
        } else {
          Core::ScreenNavigator::OpenListDetailScene();
        }
      });
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MapHubScreen)
