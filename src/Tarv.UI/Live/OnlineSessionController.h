#pragma once
// The root component of every online battle screen: on start it connects and joins with the
// stored ticket (flow mode), takes over a session joined before the screen opened, or leaves;
// it follows the client's connection events (the reconnect notice while the client retries,
// a leave when the connection is lost for good), feeds the diagnostics panel its latency and
// connection lines every 2.0 s of real time, and hands the session events that only a concrete
// screen can handle to virtual hooks. Leave runs once per screen.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/ProgressResetPayload.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.Models/Wire/SessionNoticePayload.h"
#include "Tarv.UI/Live/SessionNoticeScreen.h"
#include "Tarv.UI/Live/ShowHidePanel.h"
#include "Tarv.UI/Live/TeamLoadBoard.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class OnlineSessionController : public Engine::Behaviour {
  ENGINE_COMPONENT(OnlineSessionController, Engine::Behaviour)
  ENGINE_FIELDS(stagePlaceholder_, stageRoot_, stateView_, loadBoard_, reconnectNotice_)

 public:
  static constexpr float kLatencyRefreshSeconds = 2.0f;

  // The three screens a session screen leaves for.
  enum class Destination { Hub, Queue, SessionAgain };
  using Opener = std::function<void(Destination)>;
  // Tests watch where the screen goes; the default opens the scene through the navigator.
  static void SetOpener(Opener opener);
  static void Open(Destination destination);

  OnlineSessionController() = default;

  void SetParts(Engine::Ref<Engine::GameObject> stagePlaceholder,
                Engine::Ref<Engine::GameObject> stageRoot, Engine::Ref<TeamLoadBoard> loadBoard,
                Engine::Ref<ShowHidePanel> reconnectNotice);

  bool Reconnecting() const { return reconnecting_; }
  bool Joined() const { return joined_; }
  bool Leaving() const { return leaving_; }
  const Engine::Ref<ShowHidePanel>& ReconnectNotice() const { return reconnectNotice_; }
  const Engine::Ref<TeamLoadBoard>& LoadBoard() const { return loadBoard_; }
  // The state view the concrete screens show messages and outcomes in.
  const Engine::Ref<SessionNoticeScreen>& StateView() const { return stateView_; }
  void SetStateView(Engine::Ref<SessionNoticeScreen> view) { stateView_ = std::move(view); }

  // The stored session record; none when there is no session.
  static std::shared_ptr<Models::SessionJoinedPayload> StoredRecord();

  void SubscribeEvents();
  void Connect();
  void OnHandshake();
  void OnSessionReady(std::shared_ptr<Models::SessionJoinedPayload> record);
  void OnSocketClosed(std::uint16_t code, const std::string& reason);
  void OnSocketOpened();
  void OnConnectionChanged(bool connected);
  static void ForwardToBoard(std::shared_ptr<Models::SessionNoticePayload> record);
  void Leave();
  void StartReports();
  void RefreshLatency();
  void PlayDefaultMusic();
  void StopMusic();
  // The session's stage key: the stored record's, or the mode's default while it is active.
  static std::string StageKey();
  // Prepares the stage's content (nothing for an empty key); fails with the preparation.
  Engine::Task<void> PrepareContentAsync();
  // Puts the stage prefab under the stage root at its origin and hides the placeholder;
  // nothing without a key, a root or a prefab.
  Engine::Task<void> LoadStageAsync();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The session hooks: empty here, filled by the concrete screens.
  virtual void OnSessionJoined() {}
  virtual void OnSessionError(std::shared_ptr<Models::ProgressResetPayload> record) {
    (void)record;
  }
  virtual void OnBattleStart() {}
  virtual void OnBoardState(std::shared_ptr<Models::BoardSnapshot> record) { (void)record; }
  virtual void OnActionResult(std::shared_ptr<Models::BoardSidesPayload> record) {
    (void)record;
  }
  virtual void OnBattleEnd(std::shared_ptr<Models::SessionEndedPayload> record) { (void)record; }

 private:
  bool ExitInProgress() const;
  void HideNotice();
  void RemoveHandlers();

  Engine::Ref<Engine::GameObject> stagePlaceholder_;
  Engine::Ref<Engine::GameObject> stageRoot_;
  Engine::Ref<SessionNoticeScreen> stateView_;
  Engine::Ref<TeamLoadBoard> loadBoard_;
  Engine::Ref<ShowHidePanel> reconnectNotice_;
  bool reconnecting_ = false;
  bool joined_ = false;
  bool leaving_ = false;

  struct Tokens {
    Engine::EventToken closed, opened, error, connection, start, board, result, end, notice,
        handshake, ready;
  } tokens_;
  bool subscribed_ = false;
  bool connectSubscribed_ = false;
};

}  // namespace Tarv::UI
