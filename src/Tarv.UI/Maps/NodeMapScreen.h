#pragma once
// NodeMapScreen: a map of clickable nodes (MapNodeView) in one of three modes. It loads the
// board state, lays its records out on the node views, frames the camera over them once,
// runs two countdowns and the ten-minute counter, routes node clicks by mode to the mode's
// panel, and offers a paid refill of the counter. In mode 2 only, while active and enabled,
// it polls the node counts every 1.5 s of real time (at most one poll in flight); every
// reset of polling (new state, disable, destroy, the stop code, StopPolling,
// RestartPolling) moves the generation on, and an answer of an older generation changes
// nothing, not even the in-flight flag the reset cleared.
// Owned by: its GameObject (the node views and panels live in the same scene).
// Thread: main thread only.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.Http/Endpoints/MapRecords.h"
#include "Tarv.UI/Kit/Controls/Countdowns.h"
#include "Tarv.UI/Kit/Controls/TenMinuteCounter.h"
#include "Tarv.UI/Maps/MapNodeViews.h"
#include "Tarv.UI/Maps/MapStandins.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::UI {

class NodeMapScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(NodeMapScreen, Engine::Behaviour)
  ENGINE_FIELDS(nodes_, targetPanel_, detailPanel_, selectPanel_, eventCountdown_, stageCountdown_,
                counter_, popupLauncher_, music_)
  ENGINE_INVOKABLE(OpenContent, OpenPopup, ConfirmRefill)

 public:
  static constexpr float kPollSeconds = 1.5f;
  static constexpr float kRefreshThrottleSeconds = 5.0f;
  static constexpr std::int64_t kRefillPrice = 100;
  static constexpr std::int32_t kRefilledCounter = 10;
  static constexpr float kFocusMargin = 1.25f;

  NodeMapScreen() = default;

  Engine::Task<void> Refresh();
  void RefreshThrottled();
  void RestartPolling();
  void StopPolling();
  void SetPaused(bool paused);
  void ShowTargetPanel(std::int32_t index);
  void ShowSelectPanel(std::int32_t index, const std::string& nodeId);
  void ShowNodeDetail(std::int32_t index);
  void UpdateNode(std::int32_t index, const std::shared_ptr<Dto::NodeCount>& entry);
  void SetCount(std::int32_t index, std::int64_t count);
  void ConfirmRefill();
  void BuyRefillIfAffordable();
  void OpenContent();
  void OpenPopup();
  // What a current poll answer does: entries with a count above 0 update their node once
  // per new count (a new text alone only reaches the detail panel).
  void ApplyCounts(const Dto::NodeCountList& list);
  // The first live, active node view of that index; none otherwise.
  Engine::Ref<MapNodeView> FindNode(std::int32_t index) const;

  // ---- read-backs
  std::int32_t Mode() const { return mode_; }
  std::int32_t Generation() const { return generation_; }
  bool PollInFlight() const { return pollInFlight_; }
  bool Polling() const { return pollLoop_.IsRunning(); }
  bool CameraFocused() const { return cameraFocused_; }
  const std::unordered_map<std::int32_t, std::int64_t>& Counts() const { return counts_; }

  std::vector<Engine::Ref<MapNodeView>> nodes_;
  Engine::Ref<NodeTargetPanel> targetPanel_;
  Engine::Ref<NodeDetailPanel> detailPanel_;
  Engine::Ref<NodeSelectPanel> selectPanel_;
  Engine::Ref<NamedCountdown> eventCountdown_;
  Engine::Ref<LabeledCountdown> stageCountdown_;
  Engine::Ref<TenMinuteCounter> counter_;
  Engine::Ref<HubPopupLauncher> popupLauncher_;
  Engine::Ref<Engine::AudioClip> music_;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyState(const Dto::NodeMapState& state);
  void FocusCamera();
  void SetCurrentStage(const std::shared_ptr<Dto::MapStageRecord>& stage);
  void ResetPolling(bool restart);
  void StartPollLoop();
  Engine::Coroutine PollLoop(std::int32_t generation);
  void PollIfAllowed(std::int32_t generation);
  Engine::Task<void> Poll(std::int32_t generation);
  void HandlePollFailure(std::exception_ptr error);
  void OnNodeClicked(const MapNodeClicked& message);
  bool CanAffordRefill();
  void RebuildLookup() const;
  void BuyRefill();

  std::int32_t mode_ = 0;
  std::shared_ptr<Dto::MapStageRecord> currentStage_;
  float lastThrottledRefresh_ = -5.0f;
  bool cameraFocused_ = false;
  std::unordered_map<std::int32_t, std::int64_t> counts_;
  std::unordered_map<std::int32_t, std::string> texts_;
  Engine::CoroutineHandle pollLoop_;
  std::int32_t generation_ = 0;
  bool pollInFlight_ = false;
  bool pollPaused_ = false;
  // FindNode's table: index -> positions in nodes_, in list order.
  mutable std::unordered_map<std::int32_t, std::vector<std::size_t>> nodeLookup_;
  mutable std::size_t lookupSize_ = static_cast<std::size_t>(-1);
};

}  // namespace Tarv::UI
