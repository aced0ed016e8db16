#pragma once
// The panel of a clicked spot of the spot map: it loads the spot and the player's own id
// together, shows them through SpotDetailView, follows the map's pushed updates, counts down
// to the spot's end time for its owner, and runs the spot's actions: the owner raises either
// gauge through the boost dialog (special items held) or is sent to the special item purchase
// popup (none held); any other player visits the spot through the attempts gate and sees the
// result. Every action sends a fresh request id, applies the answered change and counts, and
// routes refusals by code (no attempts: the recovery prompt; spot gone or changed: a silent
// reload after the message; no special items: the count set to 0).
// Every asynchronous step checks the panel's generation, so a late answer for a closed or
// reopened panel is dropped.
// Owned by: the spot map's scene. Thread: main thread.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MessageLinkRecord885.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord890.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord891.h"
#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Maps/AttemptsGate.h"
#include "Tarv.UI/Maps/BoostDialog.h"
#include "Tarv.UI/Maps/ResultDetailPopup.h"
#include "Tarv.UI/Shop/Lists/SpecialItemPurchasePopup.h"
#include "Tarv.UI/Maps/SpotDetailView.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

// An entry of the spot map's pushed spot list.
struct SpotUpdate {
  std::int32_t SpotId = 0;
  std::int32_t FirstValue = 0;
  std::int32_t FirstMaximum = 0;
  std::int32_t SecondValue = 0;
  std::int32_t SecondMaximum = 0;
  std::string OwnerId;
  std::string OwnerName;
  std::int64_t Version = 0;
  std::string EndTime;
};

// What the result popup shows after a visit: the popup's own record.
using SpotVisitResult = ResultDetailRecord;

class SpotDetailPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpotDetailPanel, Engine::Behaviour)
  ENGINE_FIELDS(attemptsRecord_, boostDialog_, purchasePopup_)

 public:
  using Record = Dto::MessageLinkRecord885;
  using RecoveryCallback = std::function<void()>;
  using SpotChangedCallback = std::function<void(std::int32_t, const std::shared_ptr<Record>&)>;
  using VersionCallback = std::function<void(std::int32_t, std::int64_t)>;
  // Shows the visit's result (the spot map sets the registry's result popup); unset: a warning.
  using ResultOpener = std::function<void(const SpotVisitResult&)>;

  // ---- called by the spot map
  void Show(std::int32_t spotId, const Engine::Ref<Engine::Sprite>& picture);
  void OnSpotUpdated(std::int32_t spotId, const std::optional<SpotUpdate>& update);
  void SetCount(std::int32_t count);
  void Hide();
  void HideImmediate();
  void SetCallbacks(RecoveryCallback recovery, SpotChangedCallback spotChanged, VersionCallback version);
  void SetResultOpener(ResultOpener opener) { resultOpener_ = std::move(opener); }

  // ---- the actions (the view's buttons)
  void OnActionClicked(std::int32_t second);
  void OnBuyClicked();
  void OnVisitorActionClicked();
  Engine::Task<BoostOutcome> RunActionAsync(std::int32_t second);
  Engine::Task<bool> PurchaseAsync(std::int32_t amount);
  void ApplyCounts(const std::shared_ptr<Dto::PlayerCounts890>& counts);
  void ApplyActionResult(const std::shared_ptr<Dto::MessageLinkRecord891>& result);
  void HandleActionError(std::exception_ptr failure, Engine::Ref<Engine::Transform> opener);

  bool IsCurrent(std::int64_t generation) const { return generation_.IsCurrent(generation); }
  bool IsOwnSpot() const;
  Engine::Task<std::string> EnsureOwnIdAsync();
  void Refresh();
  void RefreshEndTime();
  void TickCountdown();
  Engine::Task<void> ReloadAsync();

  // The countdown's text for whole seconds left (rounded up from the ticks left).
  static std::int64_t SecondsLeft(std::int64_t remainingTicks);
  static std::string CountdownText(std::int64_t seconds);

  const std::shared_ptr<Record>& Shown() const { return record_; }
  std::int32_t Count() const { return count_; }
  std::int32_t SpotId() const { return spotId_; }
  const std::string& OwnId() const { return ownId_; }
  bool VisitorRunning() const { return visitorRunning_; }
  bool GaugeRunning() const { return gaugeRunning_; }
  bool CountingDown() const { return endTime_.has_value(); }
  const Engine::Ref<SpotDetailView>& View() const { return view_; }
  void SetAttemptsRecord(Engine::Ref<AttemptsRecord> record) { attemptsRecord_ = std::move(record); }
  // The kit popups, from the registry by name unless the scene set them.
  Engine::Ref<BoostDialog> Dialog();
  Engine::Ref<SpecialItemPurchasePopup> PurchasePopup();

 protected:
  void Awake() override { EnsureInit(); }
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EnsureInit();
  void LoadAndShow(std::int32_t spotId, std::int64_t generation);
  void StartVisit();
  void ReopenAfterVisit(std::int32_t spotId);
  void ShowVisitorResult(const std::shared_ptr<Dto::MessageLinkRecord891>& result, std::int32_t keptSecond,
                         const std::string& title, const std::string& ownerId, const std::string& ownerName);

  Engine::Ref<AttemptsRecord> attemptsRecord_;
  Engine::Ref<BoostDialog> boostDialog_;
  Engine::Ref<SpecialItemPurchasePopup> purchasePopup_;
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<SpotDetailView> view_;
  std::shared_ptr<Record> record_;
  std::string ownId_;
  std::string ownName_;
  std::int32_t spotId_ = 0;
  std::int32_t count_ = 0;
  GenerationCounter generation_;
  bool visitorRunning_ = false;
  bool gaugeRunning_ = false;
  std::optional<Engine::DateTime> endTime_;
  std::int64_t lastShownSeconds_ = -1;
  RecoveryCallback recovery_;
  SpotChangedCallback spotChanged_;
  VersionCallback version_;
  ResultOpener resultOpener_;
};

}  // namespace Tarv::UI
