#pragma once
// The time skip panel spends booster items on a running timer. It shows the first of the
// player's timed entries with its remaining time, the boosters the player owns among three
// kinds (A: 30 minutes a unit, B: finishes the timer, always one unit, C: 240 minutes a unit),
// and, for the chosen kind and count, how much time that skips or that it finishes the timer.
// A skip is one request; then the boosters leave the inventory, an InventoryDelta of minus the
// count and a TimeSkipAppliedEvent are published, a message shows and the panel reloads in
// place. A skip that finishes the entry also ends the entry's local timer and frees the kind
// it kept busy, so the screens reading the inventory show it done at once.
//   TimeSkipView       the panel's texts, objects and use button
//   TimeSkipCountdown  the remaining time of the shown entry, refreshed every second
//   TimeSkipPanel      the logic; an opener fetches it from PopupRegistry, sets its reference
//                      and calls Open
// Owned by: their GameObjects (the panel a popup registered with PopupRegistry).
// Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRecord551.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Controls/Countdowns.h"
#include "Tarv.UI/Kit/Controls/StepperControls.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class TimeSkipView final : public Engine::Behaviour {
  ENGINE_COMPONENT(TimeSkipView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, timerText_, skipText_, singleUseMarker_, contentRoot_, emptyRoot_,
                useButton_)

 public:
  TimeSkipView() = default;

  void SetTitle(std::string_view text);
  void SetTimer(std::string_view text);
  void SetSkip(std::string_view text);
  // True replaces the skip text with the finish text; false leaves it.
  void ShowFinish(bool finishes);
  void ShowSingleUseMarker(bool shown);
  void ShowSkipText(bool shown);
  void SetUseAction(std::function<void()> action);
  void ShowContent(bool shown);
  void ShowEmpty(bool shown);
  void SetBusy(bool busy);

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> timerText_;
  Engine::Ref<Engine::Text> skipText_;
  Engine::Ref<Engine::GameObject> singleUseMarker_;
  Engine::Ref<Engine::GameObject> contentRoot_;
  Engine::Ref<Engine::GameObject> emptyRoot_;
  Engine::Ref<Engine::Button> useButton_;

 private:
  void InvokeUse();
  std::function<void()> useAction_;
};

class TimeSkipCountdown final : public CountdownTicker {
  ENGINE_COMPONENT(TimeSkipCountdown, CountdownTicker)

 public:
  TimeSkipCountdown() = default;
  // Counts down to the end text (a date-time); each tick writes the remaining time and runs
  // ticked; at the end the placeholder.
  void Start(std::string endText, Engine::Ref<TimeSkipView> view, std::function<void()> ticked);
  void Stop();

 protected:
  void WriteValue(std::string_view text) override;
  void OnEnded() override;

 private:
  std::string endText_;
  Engine::Ref<TimeSkipView> view_;
  std::function<void()> ticked_;
};

class TimeSkipPanel final : public OverlayPopupBase {
  ENGINE_COMPONENT(TimeSkipPanel, OverlayPopupBase)
  ENGINE_FIELDS(stepper_, targetCell_, boosterCells_, showHide_, view_, countdown_)

 public:
  using TimedEntry = Dto::TimedEntryRecord551;
  static constexpr std::int32_t kMinutesA = 30;
  static constexpr std::int32_t kMinutesC = 240;

  TimeSkipPanel();

  void Open();
  void ResetView();
  void OpenAsync(bool keepShown);
  void Select(Engine::Ref<RewardCellView> cell, Engine::Ref<Data::DataDefinition> definition);
  void SetCount(std::int32_t value);
  void UseAsync();
  double GetSelectedSeconds() const;
  static std::int32_t MinutesOf(std::string_view boosterKey);

  // ---- Observable state
  std::int32_t Count() const { return count_; }
  const Engine::Ref<Data::DataDefinition>& SelectedBooster() const { return selected_; }
  std::string SelectedKey() const;
  const std::vector<TimedEntry>& Entries() const { return entries_; }
  const std::vector<std::string>& BoosterKeys() const { return boosterKeys_; }
  const Engine::Ref<TimeSkipView>& View() const { return view_; }
  const std::vector<Engine::Ref<RewardCellView>>& BoosterCells() const { return boosterCells_; }
  bool Busy() const { return busy_; }
  bool Loading() const { return loading_; }

  Engine::Ref<QuantityStepper> stepper_;
  Engine::Ref<RewardCellView> targetCell_;
  std::vector<Engine::Ref<RewardCellView>> boosterCells_;
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<TimeSkipView> view_;
  Engine::Ref<TimeSkipCountdown> countdown_;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  struct Resolved {
    Engine::Ref<Data::DataDefinition> definition;
    std::shared_ptr<Data::DataDefinition> held;
    std::int64_t owned = 0;
  };
  static Engine::Task<void> ShowLoadedAsync(Engine::Ref<TimeSkipPanel> self,
                                            Dto::OverlayDetailRecord551 answer, bool keepShown,
                                            std::int64_t generation);
  static Engine::Task<void> ShowTargetAsync(Engine::Ref<TimeSkipPanel> self,
                                            std::int64_t generation);
  void ShowTimer(const TimedEntry* entry);
  void UpdateUseState();
  void RefreshSelection();
  void SetUseInteractable(bool interactable);
  std::int64_t OwnedOf(const std::string& key) const;

  Engine::Ref<Data::DataDefinition> target_;
  std::int32_t count_ = 1;
  Engine::Ref<Data::DataDefinition> selected_;
  std::int32_t targetIndex_ = 0;
  std::vector<std::string> boosterKeys_;
  std::vector<TimedEntry> entries_;
  std::vector<Resolved> resolved_;
  std::int64_t generation_ = 0;
  bool loading_ = false;
  bool busy_ = false;
};

}  // namespace Tarv::UI
