#pragma once
// Two screens over the hub's message lists, both rebuilt from a prefab on every bind:
//   TimedRowListScreen     stat rows under a header of two numbers and the time left until the
//                          event's end; filled by its own fetch (Open) or from the hub's result
//                          record (Show), the same six values either way
//   StyledEntryListScreen  the result record's entries in one of two cell styles by its mode
//                          (1: StatListView cells, 2: ProgressCard cells); its close button only
//                          tells the owner, which hides it and opens the next screen
// Owned by: their prefabs. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MessageLinkRecord883.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1201.h"
#include "Tarv.UI/Kit/Lists/ListRecords.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// One row of the timed row list, whichever answer it came from.
struct TimedRowValues {
  std::string Name;
  std::string StyleKey;
  std::int32_t Value = 0;
  std::int32_t Extra = 0;
  std::string Second;
  bool Marker = false;
};

// The rows of the fetched list and of the hub's record (its extra number, value, name, style
// key, second text and marker flag), in their order.
std::vector<TimedRowValues> TimedRowsOf(const Dto::PooledListRecord1201& record);
std::vector<TimedRowValues> TimedRowsOf(const Dto::MessageLinkRecord883& record);
// A hub entry as the styled cells draw it (its name the title, its text the second line).
ResultEntry ResultEntryOf(const Dto::ResultEntry883& entry);

class TimedRowListView final : public Engine::Behaviour {
  ENGINE_COMPONENT(TimedRowListView, Engine::Behaviour)
  ENGINE_FIELDS(firstHeaderText_, secondHeaderText_, remainingText_, rowsContainer_, rowPrefab_)

 public:
  void Bind(const Dto::PooledListRecord1201& response, std::optional<std::string> endTime);
  void BindEntries(const std::vector<TimedRowValues>& rows, std::int32_t first, std::int32_t second,
                   std::optional<std::string> endTime);
  void Populate(const std::vector<TimedRowValues>& rows);
  // Every row goes at the end of the frame.
  void ClearRows();
  void AddRow(const TimedRowValues& row);
  const std::optional<std::string>& EndTime() const { return endTime_; }

 protected:
  void Update() override;

 private:
  void SetHeader(std::int32_t first, std::int32_t second);

  Engine::Ref<Engine::Text> firstHeaderText_;
  Engine::Ref<Engine::Text> secondHeaderText_;
  Engine::Ref<Engine::Text> remainingText_;
  Engine::Ref<Engine::GameObject> rowsContainer_;
  Engine::Ref<Engine::GameObject> rowPrefab_;
  std::optional<std::string> endTime_;
  float nextRemainingRefresh_ = 0.0f;
};

class TimedRowListScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(TimedRowListScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Hide)

 public:
  // Fetches the list and shows it with the event's end time; a failure keeps the old rows.
  void Open(std::optional<std::string> eventEndTime);
  void Show(const std::vector<TimedRowValues>& rows, std::int32_t first, std::int32_t second,
            std::optional<std::string> endTime);
  void Hide();
  const Engine::Ref<TimedRowListView>& View() const { return view_; }

 protected:
  void Awake() override { EnsureComponents(); }

 private:
  void EnsureComponents();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<TimedRowListView> view_;
};

class StyledEntryListView final : public Engine::Behaviour {
  ENGINE_COMPONENT(StyledEntryListView, Engine::Behaviour)
  ENGINE_FIELDS(entriesContainer_, firstPrefab_, secondPrefab_, closeButton_)

 public:
  void Show(const Dto::MessageLinkRecord883& record);
  void ClearAll();
  void FillFirst(const std::vector<ResultEntry>& entries);
  void FillSecond(const std::vector<ResultEntry>& entries);

  Engine::Event<> Closed;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RaiseClosed() { Closed.Invoke(); }

  Engine::Ref<Engine::GameObject> entriesContainer_;
  Engine::Ref<Engine::GameObject> firstPrefab_;
  Engine::Ref<Engine::GameObject> secondPrefab_;
  Engine::Ref<Engine::Button> closeButton_;
};

class StyledEntryListScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(StyledEntryListScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Hide)

 public:
  // Opens whatever the mode (another mode: an error line and no cells).
  void Show(const Dto::MessageLinkRecord883& record);
  void Hide();
  void OnViewClosed();
  const Engine::Ref<StyledEntryListView>& View() const { return view_; }

  // Set by the owner: what closing the screen does (the screen never hides itself).
  std::function<void()> closed;

 protected:
  void Awake() override { EnsureComponents(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureComponents();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<StyledEntryListView> view_;
};

}  // namespace Tarv::UI
