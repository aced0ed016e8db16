/*
 * Fills two list screens by cloning a prefab once per entry. For the timed rows, both record types
 * are first flattened to TimedRowValues, so a fetched answer (Open) and rows handed in by the
 * caller (Show) end in the same Populate and AddRow. For the styled entries, the record's mode
 * picks the cell type and one template does the cloning. Each screen finds its view and its
 * show/hide part on its own object, fills the view first and shows it afterwards. Closing the
 * styled list travels from button to view event to the owner's callback.
 */
#include "Tarv.UI/Rewards/Events/MessageListScreens.h"

#include <utility>

#include "Tarv.Config/TimeFormat.h"
#include "Tarv.Core/Ui/UiTime.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Lists/ListViews.h"
#include "Tarv.UI/Kit/Widgets/PooledRows.h"
#include "Tarv.UI/Rewards/Events/EventTexts.h"
#include "engine/records/Record.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace {
namespace Texts = EventTexts;
using ListSteps::SetTextOf;
}  // namespace

// A record without a list gives no rows, null rows are dropped and missing texts become empty
// strings, so the views never meet an absent value.
std::vector<TimedRowValues> TimedRowsOf(const Dto::PooledListRecord1201& record) {
  std::vector<TimedRowValues> rows;
  if (!record.Rows) return rows;
  for (const std::shared_ptr<Dto::TimedRow1201>& row : *record.Rows) {
    if (!row) continue;
    rows.push_back(TimedRowValues{row->Name.value_or(std::string()), row->StyleKey.value_or(std::string()),
                                  row->Value, row->Extra, row->Second.value_or(std::string()), row->Marker});
  }
  return rows;
}

// The names cross over here: the entry's number Second becomes the row's Value, its number First
// becomes Extra, and its Text becomes the row's Second. The initializer is positional and both
// numbers go into int32 fields, so swapping them would still compile.
std::vector<TimedRowValues> TimedRowsOf(const Dto::MessageLinkRecord883& record) {
  std::vector<TimedRowValues> rows;
  if (!record.Entries) return rows;
  for (const std::shared_ptr<Dto::ResultEntry883>& entry : *record.Entries) {
    if (!entry) continue;
    // A timed row of the hub's record: extra number, value, name, style key, second text, marker.
    rows.push_back(TimedRowValues{entry->Name.value_or(std::string()), entry->StyleKey.value_or(std::string()),
                                  entry->Second, entry->First, entry->Text.value_or(std::string()), entry->Marked});
  }
  return rows;
}

// The result's Second is the entry's Text, not its number of the same name; neither of the entry's
// numbers First and Second is carried over. Null stats are skipped, so the result can hold fewer
// stats than the record.
ResultEntry ResultEntryOf(const Dto::ResultEntry883& entry) {
  ResultEntry result;
  result.Title = entry.Name.value_or(std::string());
  result.IconKey = entry.IconKey.value_or(std::string());
  result.Second = entry.Text.value_or(std::string());
  if (entry.Stats) {
    for (const std::shared_ptr<Dto::EntryStat883>& stat : *entry.Stats) {
      if (stat) result.Stats.push_back(StatEntry{stat->Extra, stat->Value, stat->Name.value_or(std::string())});
    }
  }
  result.FirstCurrent = entry.FirstCurrent;
  result.FirstMaximum = entry.FirstMaximum;
  result.SecondCurrent = entry.SecondCurrent;
  result.SecondMaximum = entry.SecondMaximum;
  return result;
}

// ---- timed row list

void TimedRowListView::Update() {
  // The missing-text test comes first, so without a text the throttle is not even asked. Binding
  // does not touch the throttle's state, so a new end time appears with the next pass it lets
  // through, not at once.
  if (remainingText_ && Core::UiTime::Throttle(nextRemainingRefresh_, 1.0f)) {
    remainingText_->SetText(Config::TimeFormat::FormatRemaining(endTime_));
  }
}

void TimedRowListView::SetHeader(std::int32_t first, std::int32_t second) {
  SetTextOf(firstHeaderText_, std::to_string(first));
  SetTextOf(secondHeaderText_, std::to_string(second));
}

void TimedRowListView::Bind(const Dto::PooledListRecord1201& response, std::optional<std::string> endTime) {
  Engine::Debug::Log(std::string(Texts::kTimedRowsBindLog) + Engine::ToJson(response), this);
  // A response without a summary shows 0 in both header numbers.
  SetHeader(response.Summary ? response.Summary->First : 0, response.Summary ? response.Summary->Second : 0);
  endTime_ = std::move(endTime);
  Populate(TimedRowsOf(response));
}

void TimedRowListView::BindEntries(const std::vector<TimedRowValues>& rows, std::int32_t first,
                                   std::int32_t second, std::optional<std::string> endTime) {
  SetHeader(first, second);
  endTime_ = std::move(endTime);
  Populate(rows);
}

void TimedRowListView::Populate(const std::vector<TimedRowValues>& rows) {
  // Old rows leave only at the end of the frame, so new ones are added behind them: with 3 old and
  // 2 new rows the container has 5 children until then. Code that counts children right after a
  // bind sees both sets.
  ClearRows();
  for (const TimedRowValues& row : rows) AddRow(row);
}

void TimedRowListView::ClearRows() {
  if (!rowsContainer_) return;
  Engine::Ref<Engine::Transform> container = rowsContainer_->GetTransform();
  // Counting upwards works because destruction is deferred and the child indexes stay put during
  // the loop. If children left at once, each removal would shift the rest down and every second
  // one would be skipped.
  for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
    Engine::Object::Destroy(container->GetChild(i)->GetGameObject());
  }
}

// A row prefab without a StatRowView leaves its copy in the container, logged once per row.
void TimedRowListView::AddRow(const TimedRowValues& row) {
  if (!rowsContainer_ || !rowPrefab_) return;
  Engine::Ref<Engine::GameObject> made =
      Engine::Object::Instantiate(rowPrefab_, rowsContainer_->GetTransform(), false);
  if (!made) return;
  // Makes the row visible even when the prefab is stored inactive.
  made->SetActive(true);
  Engine::Ref<StatRowView> view = made->GetComponent<StatRowView>();
  if (!view) {
    Engine::Debug::LogError(Texts::kTimedRowNoViewLog, this);
    return;
  }
  // The order differs from the struct's: Second goes between Value and Extra.
  view->SetWithSecond(row.Name, row.Value, row.Second, row.Extra);
  view->ApplyStyle(row.StyleKey);
  view->SetMarker(row.Marker);
}

// Looks up only what is still unset, so each public entry can call it, including one that arrives
// before Awake.
void TimedRowListScreen::EnsureComponents() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) view_ = GetComponent<TimedRowListView>();
}

// The old content stays until the answer arrives. A null response is bound as an empty record,
// which gives a 0 and 0 header and no rows, and the screen still opens. The end time is moved into
// the callback because it has to outlive this call.
void TimedRowListScreen::Open(std::optional<std::string> eventEndTime) {
  EnsureComponents();
  Engine::Ref<TimedRowListScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kTimedRowsAction)).FailWithReport().HideInline(),
      [] { return Http::PooledListApi::Get1201(); },
      [self, endTime = std::move(eventEndTime)](std::shared_ptr<Dto::PooledListRecord1201> response,
                                                ScreenActionScope& scope) {
        // The screen can be destroyed while the request is running.
        if (!self) return;
        if (self->view_) self->view_->Bind(response ? *response : Dto::PooledListRecord1201{}, endTime);
        if (self->showHide_) self->showHide_->Show();
        scope.HideOverlay();
      })
      .Forget();
}

void TimedRowListScreen::Show(const std::vector<TimedRowValues>& rows, std::int32_t first,
                              std::int32_t second, std::optional<std::string> endTime) {
  EnsureComponents();
  if (view_) view_->BindEntries(rows, first, second, std::move(endTime));
  if (showHide_) showHide_->Show();
}

void TimedRowListScreen::Hide() {
  EnsureComponents();
  if (showHide_) showHide_->Hide();
}

// ---- styled entry list

void StyledEntryListView::OnEnable() {
  // Added on enable and removed on disable with an equal delegate. Without the removal, a view
  // enabled twice would raise Closed twice for one click.
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &StyledEntryListView::RaiseClosed));
}

void StyledEntryListView::OnDisable() {
  if (closeButton_) closeButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &StyledEntryListView::RaiseClosed));
}

void StyledEntryListView::ClearAll() {
  if (!entriesContainer_) return;
  Engine::Ref<Engine::Transform> container = entriesContainer_->GetTransform();
  for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
    Engine::Object::Destroy(container->GetChild(i)->GetGameObject());
  }
}

void StyledEntryListView::Show(const Dto::MessageLinkRecord883& record) {
  // Cleared before the mode is looked at, so a record with an unknown mode leaves the list empty
  // instead of showing the previous record's cells.
  ClearAll();
  std::vector<ResultEntry> entries;
  if (record.Entries) {
    for (const std::shared_ptr<Dto::ResultEntry883>& entry : *record.Entries) {
      if (entry) entries.push_back(ResultEntryOf(*entry));
    }
  }
  if (record.Mode == 1) {
    FillFirst(entries);
  } else if (record.Mode == 2) {
    FillSecond(entries);
  } else {
    Engine::Debug::LogErrorFormat(Texts::kStyledModeLog, static_cast<std::int64_t>(record.Mode));
  }
}

namespace {

// Cell is the component expected on the prefab's root. The prefab is tested before the container,
// so a missing prefab is logged even when there is nothing to draw, while a missing container is
// passed over silently. A copy without the component stays in the container, unfilled. Set
// receives a pointer into the caller's vector; when called through Show, that vector is a local
// that ends with Show.
template <class Cell>
void FillWith(const Engine::Ref<Engine::GameObject>& container, const Engine::Ref<Engine::GameObject>& prefab,
              const std::vector<ResultEntry>& entries, std::string_view missingLog) {
  if (!prefab) {
    Engine::Debug::LogError(missingLog);
    return;
  }
  if (!container) return;
  for (const ResultEntry& entry : entries) {
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(prefab, container->GetTransform(), false);
    if (!made) continue;
    made->SetActive(true);
    if (Engine::Ref<Cell> cell = made->GetComponent<Cell>()) cell->Set(&entry);
  }
}

}  // namespace

void StyledEntryListView::FillFirst(const std::vector<ResultEntry>& entries) {
  FillWith<StatListView>(entriesContainer_, firstPrefab_, entries, Texts::kStyledNoFirstPrefabLog);
}

void StyledEntryListView::FillSecond(const std::vector<ResultEntry>& entries) {
  FillWith<ProgressCard>(entriesContainer_, secondPrefab_, entries, Texts::kStyledNoSecondPrefabLog);
}

void StyledEntryListScreen::EnsureComponents() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) view_ = GetComponent<StyledEntryListView>();
}

void StyledEntryListScreen::OnEnable() {
  // The view has to be known before its event can be subscribed to, so the lookup is repeated here
  // and does not rely on Awake alone.
  EnsureComponents();
  if (view_) view_->Closed.Add(Engine::Delegate<>::Bind(this, &StyledEntryListScreen::OnViewClosed));
}

void StyledEntryListScreen::OnDisable() {
  if (view_) view_->Closed.Remove(Engine::Delegate<>::Bind(this, &StyledEntryListScreen::OnViewClosed));
}

void StyledEntryListScreen::OnViewClosed() {
  // Calling an empty std::function throws, so a screen whose owner set no callback ignores the
  // close button.
  if (closed) closed();
}

void StyledEntryListScreen::Show(const Dto::MessageLinkRecord883& record) {
  EnsureComponents();
  if (view_) view_->Show(record);
  if (showHide_) showHide_->Show();
}

void StyledEntryListScreen::Hide() {
  EnsureComponents();
  if (showHide_) showHide_->Hide();
}

}  // namespace Tarv::UI

// The two screens are not listed: they declare no serialized fields and find their parts with
// GetComponent.
ENGINE_DEFINE_FIELDS(Tarv::UI::TimedRowListView)
ENGINE_DEFINE_FIELDS(Tarv::UI::StyledEntryListView)
