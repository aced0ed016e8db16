#pragma once
// MapHubScreen: the screen behind a map of clickable markers. It loads the hub state from
// one endpoint, shows two countdowns, and opens one of its seventeen child panels for a
// clicked marker (by the fixed marker ids of KeyTexts), for a button, or for a message
// another screen posts on the TypeEventBus. A finished countdown reloads the state at most
// once per 5 s of unscaled time; HubCounterChanged stores the value and reloads,
// HubProgressCountChanged only stores it.
// Owned by: its GameObject (the child panels live in the same prefab). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Http/Endpoints/MapRecords.h"
#include "Tarv.UI/Kit/Controls/Countdowns.h"
#include "Tarv.UI/Kit/Controls/MapParts.h"
#include "Tarv.UI/Kit/Controls/TenMinuteCounter.h"
#include "Tarv.UI/Maps/MapHubStandins.h"
#include "Tarv.UI/Maps/MapNodeViews.h"
#include "Tarv.UI/Maps/MapStandins.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::UI {

// A hub panel asks the hub to open another panel (the detail request text opens the detail).
struct HubPanelRequest {
  std::string text;
};

// The hub's progress count changed (published by the hub's refresh and by hub panels).
struct HubProgressCountChanged {
  std::int32_t value = 0;
};

class MapHubScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(MapHubScreen, Engine::Behaviour)
  ENGINE_FIELDS(contentPanel_, resultPanel_, detailPanel_, plainPanelC_, progressPanel_,
                keyProgressPanel_, keyPanelA_, payloadPanelA_, payloadPanelB_, stagePanel_,
                payloadPanelC_, stageCountdown_, infoCountdown_, keyPanelB_, plainPanelA_,
                plainPanelB_, choicePanel_, boardView_, boardRefs_, messageView_, popupLauncher_,
                music_)
  ENGINE_INVOKABLE(ShowPayloadC, ShowStage, OpenBoard, ShowPayloadB, OpenMessageView, ShowChoice,
                   ShowKeyPanelB, ShowPlainA, ShowPayloadA, ShowKeyPanelA, ShowKeyProgress,
                   ShowProgress, ShowPlainB, OpenPopup, ExitToHub)

 public:
  static constexpr float kRefreshThrottleSeconds = 5.0f;

  MapHubScreen() = default;

  // ---- button targets (they read the last loaded state: NullReferenceError before it)
  void ShowPayloadA();
  void ShowPayloadB();
  void ShowPayloadC();
  void ShowStage();
  void ShowKeyPanelA();
  void ShowKeyPanelB();
  void ShowKeyProgress();
  void ShowProgress();
  void ShowChoice();
  void ShowPlainA();
  void ShowPlainB();
  void OpenBoard();
  void OpenMessageView();
  void OpenPopup();
  void ExitToHub();

  Engine::Task<void> Refresh();
  Engine::Task<void> LookupLink();
  void OnCountdownFinished();
  void OnChoice(std::int32_t choice);
  void OnResultClosed();

  const std::shared_ptr<Dto::MapHubState>& State() const { return state_; }

  Engine::Ref<HubContentPanel> contentPanel_;
  Engine::Ref<HubResultPanel> resultPanel_;
  Engine::Ref<HubDetailPanel> detailPanel_;
  Engine::Ref<HubPlainPanelC> plainPanelC_;
  Engine::Ref<HubProgressPanel> progressPanel_;
  Engine::Ref<HubKeyProgressPanel> keyProgressPanel_;
  Engine::Ref<HubKeyPanelA> keyPanelA_;
  Engine::Ref<HubPayloadPanelA> payloadPanelA_;
  Engine::Ref<HubPayloadPanelB> payloadPanelB_;
  Engine::Ref<HubStagePanel> stagePanel_;
  Engine::Ref<HubPayloadPanelC> payloadPanelC_;
  Engine::Ref<LabeledCountdown> stageCountdown_;
  Engine::Ref<SimpleCountdown> infoCountdown_;
  Engine::Ref<HubKeyPanelB> keyPanelB_;
  Engine::Ref<HubPlainPanelA> plainPanelA_;
  Engine::Ref<HubPlainPanelB> plainPanelB_;
  Engine::Ref<HubChoicePanel> choicePanel_;
  Engine::Ref<HubBoardView> boardView_;
  std::vector<Engine::Ref<Engine::Object>> boardRefs_;
  Engine::Ref<HubMessageView> messageView_;
  Engine::Ref<HubPopupLauncher> popupLauncher_;
  Engine::Ref<Engine::AudioClip> music_;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> OpenBoardAsync();
  void StartInfoCountdown();
  void SetCurrentStage(const std::shared_ptr<Dto::MapStageRecord>& stage);
  void OnMarkerClicked(const MapMarkerClicked& message);
  void OnPanelRequest(const HubPanelRequest& message);
  void OnProgressCount(const HubProgressCountChanged& message);
  void OnCounterChanged(const HubCounterChanged& message);
  const Dto::MapHubInfo& Info() const;
  Dto::MapHubProgress& Progress() const;
  const Dto::MapHubContent& Content() const;

  std::shared_ptr<Dto::MapHubState> state_;
  std::shared_ptr<Dto::MapStageRecord> currentStage_;
  float lastThrottledRefresh_ = -5.0f;
};

}  // namespace Tarv::UI
