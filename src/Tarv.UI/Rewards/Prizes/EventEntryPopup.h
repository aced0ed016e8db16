#pragma once
// The door to the time-limited event: reads the event and shows the running group (a countdown
// to its end and the two entry buttons) or the closed group; the event's entries are handed to
// its content scene either way. An entry button stores its mode key and opens the scene. The
// popup stays closed until a read succeeds; a failed read logs, shows the error notice and
// hides the overlay. An end time that does not parse starts no countdown.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Kit/Widgets/CountdownView.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

struct EventEntryState {
  std::string id;
  bool running = false;
  std::optional<Engine::DateTime> startTime;
  std::optional<Engine::DateTime> endTime;
  std::vector<std::string> entries;
};

class EventEntryPopup : public PopupScreen {
  ENGINE_COMPONENT(EventEntryPopup, PopupScreen)
  ENGINE_FIELDS(modeAButton_, modeBButton_, countdown_, closedGroup_, runningGroup_)
  ENGINE_INVOKABLE(OpenWithOverlay, EnterModeA, EnterModeB)

 public:
  EventEntryPopup() = default;

  // Shows the loading overlay, then reads and shows the event.
  void OpenWithOverlay();
  void Load();
  void EnterModeA();
  void EnterModeB();

  // A date-time text of the event record, read in the invariant culture and taken to UTC (an
  // empty or unparsable text gives none).
  static std::optional<Engine::DateTime> ParseTime(const std::optional<std::string>& text);

  // Runs after each successful show.
  std::function<void()> afterShow;
  std::optional<EventEntryState> state;

  const Engine::Ref<Engine::GameObject>& RunningGroup() const { return runningGroup_; }
  const Engine::Ref<Engine::GameObject>& ClosedGroup() const { return closedGroup_; }
  const Engine::Ref<CountdownView>& Countdown() const { return countdown_; }

 protected:
  void Awake() override;
  void OnClosed() override;

 private:
  Engine::Ref<Engine::Button> modeAButton_;
  Engine::Ref<Engine::Button> modeBButton_;
  Engine::Ref<CountdownView> countdown_;
  Engine::Ref<Engine::GameObject> closedGroup_;
  Engine::Ref<Engine::GameObject> runningGroup_;
};

}  // namespace Tarv::UI
