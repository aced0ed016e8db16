/*
 * Fetches a set of timed entries once per enable and shows each in the row its key maps to,
 * redrawn once a second. RefreshLoop drives Refresh, which hides the rows, starts the fetch if
 * none was started, and passes the stored entries to ShowEntry. FetchEntries turns the answer into
 * entries_ and notes its arrival in fetchTime_, from which the countdown runs without asking
 * again. TimedEntryRow::Set writes the results and makes the row visible again.
 */
#include "Tarv.UI/Kit/Widgets/TimedEntryList.h"

#include <algorithm>
#include <exception>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Http/Endpoints/WidgetDataApi.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Widgets/CountdownText.h"
#include "Tarv.UI/Kit/Widgets/KitWidgetTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

namespace {

namespace Texts = KitWidgetTexts;

TimedEntryList::Fetcher DefaultFetcher() {
  return [] { return Http::WidgetDataApi::Get497(); };
}

// Position of the first match, or -1. The result of the search is held as a pointer, so the table
// must be one whose iterators are pointers, such as a plain array.
template <class Table, class Value>
std::int32_t IndexIn(const Table& table, const Value& value) {
  const auto* found = std::find(std::begin(table), std::end(table), value);
  return found == std::end(table) ? -1 : static_cast<std::int32_t>(found - std::begin(table));
}

// The list's entries from the answer; records whose times cannot be read go with one warning
// each. A span that ends before it starts is still shown (with a full bar, as any span that
// is not longer than 0).
std::vector<TimedEntryList::Entry> EntriesOf(const TimedEntryList::Records& records) {
  std::vector<TimedEntryList::Entry> entries;
  if (!records) return entries;
  for (const std::shared_ptr<Dto::WidgetDataRecord497>& record : *records) {
    if (!record) continue;
    const std::optional<Engine::DateTime> start =
        record->start ? Engine::DateTime::TryParse(*record->start) : std::nullopt;
    const std::optional<Engine::DateTime> end =
        record->end ? Engine::DateTime::TryParse(*record->end) : std::nullopt;
    if (!start || !end) {
      Engine::Debug::LogWarning(std::string(Texts::kTimedBadTimes) +
                                record->key.value_or(std::string()));
      continue;
    }
    // Both times go to UTC, so end - start holds even when the two were written with different
    // offsets.
    entries.push_back({record->key.value_or(std::string()), record->level, start->ToUniversalTime(),
                       end->ToUniversalTime(), record->remainingSeconds});
  }
  return entries;
}

}  // namespace

// The static is created on first use and returned by reference, so assigning to Fetch() replaces
// the call for every list.
TimedEntryList::Fetcher& TimedEntryList::Fetch() {
  static Fetcher fetcher = DefaultFetcher();
  return fetcher;
}

void TimedEntryList::ResetStatics() { Fetch() = DefaultFetcher(); }

bool TimedEntryList::IsActiveContext() {
  if (Managers::ScreenStateStore::SessionMode == 1) return true;
  return static_cast<bool>(Core::SceneReferenceRegistry::GetSlot0());
}

std::string TimedEntryList::FormatRemaining(std::int64_t seconds) {
  return CountdownText::Remaining(seconds);
}

void TimedEntryList::OnEnable() {
  entries_.reset();
  fetchStarted_ = false;
  ++enableGeneration_;
  HideRows();
  StartCoroutine(RefreshLoop());
}

Engine::Coroutine TimedEntryList::RefreshLoop() {
  const Engine::WaitForSecondsRealtime second(1.0f);
  for (;;) {
    Refresh();
    co_yield second;
  }
}

void TimedEntryList::HideRows() {
  for (const Engine::Ref<TimedEntryRow>& row : rows_) {
    if (row) row->GetGameObject()->SetActive(false);
  }
}

void TimedEntryList::Refresh() {
  HideRows();
  if (!IsActiveContext()) return;
  if (!fetchStarted_) {
    // Set before the call: a fetch that finishes without suspending calls Refresh from inside this
    // one, which would otherwise start a second fetch. It stays set after a failure, so the next
    // try comes with the next enable.
    fetchStarted_ = true;
    FetchEntries().Forget();
  }
  if (!entries_) return;
  for (const Entry& entry : *entries_) ShowEntry(entry);
}

Engine::Task<void> TimedEntryList::FetchEntries() {
  const Engine::Ref<TimedEntryList> self(this);
  const std::uint64_t generation = enableGeneration_;
  try {
    Records records = co_await Fetch()();
    // self is tested first, as enableGeneration_ must not be read if the list was destroyed during
    // the wait.
    if (!self || generation != enableGeneration_) co_return;
    entries_ = EntriesOf(records);
    // ShowEntry measures the elapsed time from here, so this is set before Refresh.
    fetchTime_ = Engine::Time::RealtimeSinceStartupAsDouble();
    Refresh();
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string(Texts::kTimedFetchFailed) + error.what());
  }
}

void TimedEntryList::ShowEntry(const Entry& entry) {
  // The key's place in the table picks the row, whatever the order of the answer. Unknown keys and
  // keys beyond the assigned rows are skipped.
  const std::int32_t index = IndexIn(Texts::kTimedEntryKeys, std::string_view(entry.key));
  if (index < 0 || index >= static_cast<std::int32_t>(rows_.size())) return;
  const Engine::Ref<TimedEntryRow>& row = rows_[static_cast<std::size_t>(index)];
  if (!row) return;
  const std::int64_t left = CountdownText::SecondsLeft(
      entry.remainingSeconds, Engine::Time::RealtimeSinceStartupAsDouble() - fetchTime_);
  if (left <= 0) return;
  const double duration = (entry.end - entry.start).TotalSeconds();
  // With 30 s left of a 120 s span the fraction is 0.25; with 6 s left it is 0.05, which Set
  // raises to 0.12.
  const float fraction =
      duration > 0.0 ? static_cast<float>(static_cast<double>(left) / duration) : 1.0f;
  const std::string label =
      Engine::Format(Texts::kTimedEntryLabelFormat, Texts::kTimedEntryNames[index], entry.level);
  row->Set(IndexIn(Texts::kTimedEntryLevels, entry.level), label, FormatRemaining(left), fraction);
}

// ---- TimedEntryRow

void TimedEntryRow::Set(std::int32_t iconIndex, const std::string& label,
                        const std::string& timeText, float fraction) {
  if (iconIndex >= 0 && iconIndex < static_cast<std::int32_t>(levelSprites_.size())) {
    icon_->SetSprite(levelSprites_[static_cast<std::size_t>(iconIndex)]);
  }
  labelText_->SetText(label);
  timeText_->SetText(timeText);
  const float clamped = std::clamp(fraction, kMinimumFraction, 1.0f);
  bar_->SetAnchorMax(Engine::Vector2(clamped, 1.0f));
  GetGameObject()->SetActive(true);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TimedEntryRow)
ENGINE_DEFINE_FIELDS(Tarv::UI::TimedEntryList)
