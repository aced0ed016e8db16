#pragma once
// TimedEntryList: up to three rows, each showing one of the backend's timed entries for the
// player (name and level, a level icon, the time left and a bar shrinking as it runs out).
// Fetches the entries once per enable, without the loading overlay or an error notice (a
// failure is a warning and leaves the rows hidden), and counts down locally once a second
// of real time. Shows anything only while a live-session view is open or the battle
// controller's scene slot is held. Entries whose times cannot be read, or whose end lies
// before their start, are dropped with a warning when they arrive.
// Owned by: its GameObject. Thread: main thread; the fetch resumes there.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/WidgetDataRecord497.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class TimedEntryRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(TimedEntryRow, Engine::Behaviour)
  ENGINE_FIELDS(icon_, levelSprites_, bar_, labelText_, timeText_)

 public:
  TimedEntryRow() = default;

  // The narrowest bar drawn, so an entry about to end stays visible.
  static constexpr float kMinimumFraction = 0.12f;

  // An icon index outside the level sprites keeps the icon's sprite. The fraction is
  // clamped to [0.12, 1] and becomes the bar's maximum anchor x; the row is activated.
  void Set(std::int32_t iconIndex, const std::string& label, const std::string& timeText,
           float fraction);

 private:
  Engine::Ref<Engine::Image> icon_;
  std::vector<Engine::Ref<Engine::Sprite>> levelSprites_;
  Engine::Ref<Engine::RectTransform> bar_;
  Engine::Ref<Engine::Text> labelText_;
  Engine::Ref<Engine::Text> timeText_;
};

class TimedEntryList final : public Engine::Behaviour {
  ENGINE_COMPONENT(TimedEntryList, Engine::Behaviour)
  ENGINE_FIELDS(rows_)

 public:
  using Records = std::optional<std::vector<std::shared_ptr<Dto::WidgetDataRecord497>>>;
  using Fetcher = std::function<Engine::Task<Records>()>;

  // One entry as the list keeps it: the times already read.
  struct Entry {
    std::string key;
    std::int32_t level = 0;
    Engine::DateTime start;
    Engine::DateTime end;
    std::int64_t remainingSeconds = 0;
  };

  TimedEntryList() = default;

  // The backend call (replaceable in tests; reset with the statics).
  static Fetcher& Fetch();
  static void ResetStatics();

  static bool IsActiveContext();
  static std::string FormatRemaining(std::int64_t seconds);

  void Refresh();
  void HideRows();
  bool FetchStarted() const { return fetchStarted_; }
  const std::optional<std::vector<Entry>>& Entries() const { return entries_; }

 protected:
  void OnEnable() override;

 private:
  Engine::Coroutine RefreshLoop();
  Engine::Task<void> FetchEntries();
  void ShowEntry(const Entry& entry);

  std::vector<Engine::Ref<TimedEntryRow>> rows_;
  std::optional<std::vector<Entry>> entries_;
  double fetchTime_ = 0.0;
  bool fetchStarted_ = false;
  // Each enable starts a new fetch; an older one still in flight must not fill the list.
  std::uint64_t enableGeneration_ = 0;
};

}  // namespace Tarv::UI
