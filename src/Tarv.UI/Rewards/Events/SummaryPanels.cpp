/*
 * Switches scene object groups by notice key and fills a summary panel from a fetched record. A
 * notice key is looked up in the table first; only a known one reaches the groups and the show
 * animation. Opening the summary fetches the record, binds it to the view and then shows the
 * panel, in that order. Binding stores the end time as text, and Update formats it again and
 * again, so the time left moves on without another fetch.
 */
#include "Tarv.UI/Rewards/Events/SummaryPanels.h"

#include <exception>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/TimeFormat.h"
#include "Tarv.Core/Ui/UiTime.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ListViews.h"
#include "Tarv.UI/Kit/Widgets/PooledRows.h"
#include "Tarv.UI/Rewards/Events/EventTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {
namespace Keys = Config::KeyTexts;
namespace Texts = EventTexts;
}  // namespace

// ---- notice kind groups and panel

void NoticeKindGroups::Apply(std::string_view key) {
  // The order here must match kGrantNoticeKeys, since index i pairs a group with its key. A key
  // equal to entry 2 turns groupC_ on and the other four off; a key matching none turns the five
  // off.
  const std::array<const std::vector<Engine::Ref<Engine::GameObject>>*, 5> groups = {
      &groupA_, &groupB_, &groupC_, &groupD_, &groupE_};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const bool shown = key == Keys::kGrantNoticeKeys[i];
    for (const Engine::Ref<Engine::GameObject>& object : *groups[i]) {
      if (object) object->SetActive(shown);
    }
  }
}

void NoticeKindPanel::EnsureParts() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!groups_) groups_ = GetComponent<NoticeKindGroups>();
}

bool NoticeKindPanel::Show(std::string_view key) {
  const std::optional<Core::GrantNoticeEntry> entry = Core::GrantNoticeTable::Find(key);
  if (!entry) {
    Engine::Debug::Log(std::string(Texts::kNoticeUnknownKeyLog) + std::string(key), this);
    return false;
  }
  EnsureParts();
  // The groups are set before the show starts, so the animation never plays over the previous
  // notice's look.
  if (groups_) groups_->Apply(*entry);
  if (showHide_) showHide_->Show();
  return true;
}

void NoticeKindPanel::Close() {
  EnsureParts();
  if (showHide_) showHide_->Hide();
}

// ---- timed summary

void TimedSummaryView::Update() {
  if (!remainingText_) return;
  if (Core::UiTime::Throttle(nextRefresh_, 1.0f)) {
    // Formatted afresh from the stored end time rather than counted down, so a late or skipped
    // frame adds no drift.
    remainingText_->SetText(Config::TimeFormat::FormatRemaining(endTime_));
  }
}

void TimedSummaryView::Bind(const Dto::MessageLinkRecord884& record) {
  endTime_ = record.EndTime.value_or(std::string());
  // Not awaited: the texts and rows below are filled at once and the picture follows when it has
  // loaded.
  LoadImage(record.ImageKey.value_or(std::string())).Forget();
  if (titleText_) titleText_->SetText(record.Title.value_or(std::string()));
  if (numberAText_) numberAText_->SetText(std::to_string(record.NumberA));
  if (numberBText_) numberBText_->SetText(std::to_string(record.NumberB));
  if (numberCText_) numberCText_->SetText(std::to_string(record.NumberC));
  // Null entries are dropped here because the row callback dereferences its entry unchecked; a
  // list of a, null, b gives two rows.
  std::vector<std::shared_ptr<Dto::MessageLinkRecord884Entry>> entries;
  if (record.Entries) {
    for (const auto& entry : *record.Entries) {
      if (entry) entries.push_back(entry);
    }
  }
  RebuildChildren<StatRowView>(
      entryContainer_, entryPrefab_, entries,
      [](StatRowView& row, const std::shared_ptr<Dto::MessageLinkRecord884Entry>& entry, std::size_t) {
        row.Set(entry->Name.value_or(std::string()), entry->Value, entry->Extra);
        row.SetMarker(entry->Marker);
      },
      std::string(Texts::kSummaryRowFormat));
}

// Without a generation: a later bind's picture may be overtaken by an earlier one's, as the
// panel is opened again only after it closed.
Engine::Task<void> TimedSummaryView::LoadImage(std::string key) {
  // An empty key leaves the current picture in place. The key is taken by value, so it outlives
  // the record while the load is suspended.
  if (!image_ || key.empty()) co_return;
  Engine::Ref<TimedSummaryView> self(this);
  try {
    Engine::Ref<Engine::Sprite> sprite = co_await Services::ContentGetters::GetSpriteSetGAsync(key);
    // The view or its image may have been destroyed during the wait.
    if (!self || !self->image_) co_return;
    if (!sprite) {
      Engine::Debug::LogError(std::string(Texts::kSummaryNoSpriteLog) + key, self.Get());
      co_return;
    }
    self->image_->SetSprite(sprite);
  } catch (const std::exception& error) {
    // Bind forgets this task, so the exception is logged here, where the key is still known.
    Engine::Debug::LogError(std::string(Texts::kSummaryImageFailedLog) + key +
                            std::string(Texts::kSummaryImageFailedMiddle) + error.what());
  }
}

void TimedSummaryPanel::EnsureParts() {
  if (!view_) view_ = GetComponent<TimedSummaryView>();
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
}

Engine::Task<void> TimedSummaryPanel::Open() {
  Engine::Ref<TimedSummaryPanel> self(this);
  return ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kSummaryLoadAction)).FailWithReport(),
      [] { return Http::MessageLinkApi::Get884(); },
      [self](std::shared_ptr<Dto::MessageLinkRecord884> record) {
        if (!self) return;
        self->EnsureParts();
        // A null record is replaced by a default one, so Bind needs no null case and the panel
        // still opens.
        if (self->view_) self->view_->Bind(record ? *record : Dto::MessageLinkRecord884());
        if (self->showHide_) self->showHide_->Show();
      });
}

void TimedSummaryPanel::Close() {
  EnsureParts();
  if (showHide_) showHide_->Hide();
}

}  // namespace Tarv::UI

// These two classes declare ENGINE_FIELDS; the two panels declare none, as they find their parts
// with GetComponent.
ENGINE_DEFINE_FIELDS(Tarv::UI::NoticeKindGroups)
ENGINE_DEFINE_FIELDS(Tarv::UI::TimedSummaryView)
