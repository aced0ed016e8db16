#pragma once
// The flow-mode variant of the online session screen. It sits beside the screen's session
// controller and keeps it off until a session ticket is known, then lets it connect; from then
// on it applies the board set-ups the server pushes one at a time (holding back the screen's
// other handlers while one applies), handles a refused join, ends the session on a loss and
// fetches or polls its result. Its static operations are the one way a screen leaves or enters
// a flow-mode session; ShowError the one way the flow-mode screens show a session error (in
// the message screens' mode it fails with a pending message key instead of a dialog).
// Owned by: its GameObject; IsExiting is global. Thread: main thread.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord415.h"
#include "Tarv.Models/Wire/ParticipantListPayload.h"
#include "Tarv.UI/Live/LossAppearance.h"
#include "Tarv.UI/Live/MatchResultPanel.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Widgets/PrefabPreviewPanel.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class OnlineSessionFlow : public Engine::Behaviour {
  ENGINE_COMPONENT(OnlineSessionFlow, Engine::Behaviour)
  ENGINE_FIELDS(sessionController_, errorDialog_, previewPanel_, resultPanel_)

 public:
  // The result fetch: at most this many requests, this far apart.
  static constexpr int kResultAttempts = 5;
  static constexpr double kResultRetrySeconds = 1.0;
  static constexpr double kQuietEndSeconds = 1.0;
  static constexpr double kIntroHoldSeconds = 1.5;

  // How a set-up's units reach the board (the live presenter's rebuild by default).
  using ApplyUnits =
      std::function<Engine::Task<void>(const Models::RecordList<Models::ParticipantRecord>&)>;

  // The unit whose appearance the loss sequence plays out (the live presenter's own unit view
  // by default); none: the loss finishes at once.
  using LossUnitSource = std::function<ILossAppearance*()>;

  OnlineSessionFlow();

  static bool IsExiting() { return isExiting_; }
  static void SetIsExiting(bool value) { isExiting_ = value; }

  // Enters a flow-mode session for a content code; ArgumentError for a blank code.
  static void OpenForContent(const std::string& code);
  // Clears the stored session, ends the mode (raising its ended values), switches the live
  // flow's controller off and disconnects. The session code stays.
  static void ResetState();
  // Leaves the session screen once per session, whoever calls it.
  static void Exit();

  // True (the callback queued) while a set-up is being applied.
  bool Defer(std::function<void()> callback);
  Engine::Task<void> OnBoardSetup(std::shared_ptr<Models::ParticipantListPayload> record);
  Engine::Task<void> OnSessionError(std::string code);
  void EndWithLoss();
  void ShowError(const std::string& message, std::function<void()> onClose);
  void FailInModeStore(const std::string& code);
  Engine::Task<void> FinishSession(bool won);
  // Places the session code's stage: kind 2 under first (second switched off), any other kind
  // under second, whose backdrop image the stage then covers. InvalidOperationError for a
  // missing definition, prefab key, template or parent.
  Engine::Task<void> LoadStageAsync(Engine::Ref<Engine::GameObject> first,
                                    Engine::Ref<Engine::GameObject> second);
  // The matchup preview until the transition has played and 1.5 s more.
  Engine::Task<void> ShowIntroAsync(Engine::Ref<Engine::GameObject> background,
                                    Engine::Ref<Engine::GameObject> prefab, std::string title,
                                    std::string subtitle);
  Engine::Task<void> WaitForModeResult();
  // Whether a set-up record may be applied: 0 <= round < count, one to three units, each of
  // the unit kind with an id and a key, the ids distinct.
  static bool IsValidSetup(const Models::ParticipantListPayload* record);

  void SetParts(Engine::Ref<Engine::Behaviour> controller, Engine::Ref<MessageDialog> dialog,
                Engine::Ref<MatchResultPanel> resultPanel);
  void SetPreviewPanel(Engine::Ref<PrefabPreviewPanel> panel) { previewPanel_ = std::move(panel); }
  void SetApplyUnits(ApplyUnits apply) { applyUnits_ = std::move(apply); }
  void SetLossUnitSource(LossUnitSource source) { lossUnitSource_ = std::move(source); }
  bool LossStarted() const { return lossStarted_; }
  std::int32_t LastAppliedRound() const { return lastAppliedRound_; }
  bool Applying() const { return applying_; }
  bool ResultShown() const { return resultShown_; }
  bool Finishing() const { return finishing_; }
  bool JoinRetried() const { return joinRetried_; }
  const Engine::Ref<Engine::Behaviour>& SessionController() const { return sessionController_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> StartAsync();
  Engine::Task<void> EndQuietlyAsync(std::string code);
  void SubscribeSetups();
  static std::string DisplayCode();

  Engine::Ref<Engine::Behaviour> sessionController_;
  Engine::Ref<MessageDialog> errorDialog_;
  Engine::Ref<PrefabPreviewPanel> previewPanel_;
  Engine::Ref<MatchResultPanel> resultPanel_;
  std::string defaultSessionCode_;
  bool resultShown_ = false;
  bool finishing_ = false;
  bool lossStarted_ = false;
  bool applying_ = false;
  // "None applied": a first set-up numbered 0 must be applied and acknowledged.
  std::int32_t lastAppliedRound_ = -1;
  std::deque<std::function<void()>> deferred_;
  bool joinRetried_ = false;
  ApplyUnits applyUnits_;
  LossUnitSource lossUnitSource_;
  Engine::EventToken setupToken_;
  bool subscribed_ = false;
  Engine::CancellationTokenSource destroyed_;

  static inline bool isExiting_ = false;
};

}  // namespace Tarv::UI
