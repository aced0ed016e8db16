/*
 * Holds the whole fetched list in memory and shows one page of it through a fixed set of reused
 * row views. Turning a page only maps the rows to other entries and asks the backend for nothing.
 * Admit, decline and clear each send a request and, once it succeeds, fetch the list again, which
 * replaces the entries and returns to page 1. Answers arrive later, so the callbacks hold a Ref to
 * the panel and check it before touching its state.
 */
#include "Tarv.UI/Social/Groups/GroupRequestList.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "Tarv.Dto/Endpoints/MenuActionsRecord590.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

namespace RequestTexts = GroupTexts::Requests;

// The names cross over here: the row's value is the request's id, which Act later sends, while the
// entry's own value goes into count. Absent texts become empty strings.
StatSummaryRecord RequestRow(const Dto::MenuActionsRecord590& entry) {
  StatSummaryRecord row;
  row.value = entry.id;
  row.label = entry.name.value_or(std::string());
  row.count = entry.value;
  row.flag = entry.flag;
  row.excludedKeyA = entry.tagA.value_or(std::string());
  row.excludedKeyB = entry.tagB.value_or(std::string());
  row.excludedKeyC = entry.tagC.value_or(std::string());
  return row;
}

}  // namespace

std::int32_t RecordActionListPanel::PageCount(std::size_t count) {
  // The factor is one eighth and has to change together with kPageSize. 8 entries give 1 page, 9
  // give 1.125 and so 2, and an empty list gives 0.
  return static_cast<std::int32_t>(std::ceil(static_cast<double>(count) * 0.125));
}

void RecordActionListPanel::Start() {
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RecordActionListPanel::Close));
  if (admitButton_) admitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RecordActionListPanel::Admit));
  if (declineButton_) {
    declineButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RecordActionListPanel::Decline));
  }
  if (clearButton_) {
    clearButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RecordActionListPanel::ClearAll));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &RecordActionListPanel::OnPageChanged));
  }
}

// Only hides the panel: the entries, the page and the selection stay as they are until the next
// load or action.
void RecordActionListPanel::Close() { GetGameObject()->SetActive(false); }

void RecordActionListPanel::Reload() {
  // Dropped before the request goes out, so an Admit or Decline pressed before a new pick sends
  // nothing.
  selected_ = {};
  LoadAsync(true);
}

void RecordActionListPanel::LoadAsync(bool showPanel) {
  Engine::Ref<RecordActionListPanel> self(this);
  ScreenActionOptions options;
  options.Id(std::string(RequestTexts::kLoadActionId)).FailWithHandle();
  // Without the panel shown this is an action's reload: the action showed the overlay and this
  // load takes it down.
  if (!showPanel) options.OverlayShownByCaller();
  ScreenAction::Run(
      this, std::move(options), [] { return Http::MenuActionsApi::Get590(); },
      [self, showPanel](std::optional<std::vector<std::shared_ptr<Dto::MenuActionsRecord590>>> answer) {
        if (!self) return;
        // The old entries stay until an answer is here. An answer without a list counts as an
        // empty one, and null elements are left out, so every stored entry can be shown.
        self->entries_.clear();
        if (answer) {
          for (const std::shared_ptr<Dto::MenuActionsRecord590>& entry : *answer) {
            if (entry) self->entries_.push_back(std::make_shared<StatSummaryRecord>(RequestRow(*entry)));
          }
        }
        if (self->pager_) self->pager_->SetPage(1, PageCount(self->entries_.size()));
        // Has to be set before ShowPage, which reads it: staying on page 3 of a list that shrank
        // to 5 entries would start at index 16 and show no row. The selection is cleared again
        // because a row may have been clicked while the load ran.
        self->page_ = 1;
        self->selected_ = {};
        self->ShowPage();
        // Comes last, so the panel opens with its rows already filled.
        if (showPanel) self->GetGameObject()->SetActive(true);
      })
      .Forget();
}

void RecordActionListPanel::OnPageChanged(std::int32_t page) {
  page_ = page;
  // The selected row shows another request on the new page: nothing stays selected.
  selected_ = {};
  ShowPage();
}

void RecordActionListPanel::ShowPage() {
  for (const Engine::Ref<StatSummaryView>& view : views_) {
    if (view) view->GetGameObject()->SetActive(false);
  }
  for (std::size_t i = 0; i < views_.size(); ++i) {
    const Engine::Ref<StatSummaryView>& view = views_[i];
    if (!view) continue;
    StatSummaryView::DimImage(Engine::Ref<Engine::Component>(view));
    // Rows are reused, so without this each repaint would add the handler to a row once more. It
    // comes before the range check, so a row left empty keeps no handler either.
    view->clicked.Clear();
    // Pages count from 1: row 3 on page 2 shows entry 3 + 1 * 8 = 11. The sum is signed, so a page
    // of 0 gives a negative index that the check below catches. It assumes eight rows: a ninth
    // would repeat the next page's first entry.
    const std::int64_t index = static_cast<std::int64_t>(i) + static_cast<std::int64_t>(page_ - 1) * kPageSize;
    if (index < 0 || index >= static_cast<std::int64_t>(entries_.size())) continue;
    view->GetGameObject()->SetActive(true);
    view->Show(entries_[static_cast<std::size_t>(index)]);
    view->clicked.Add(
        Engine::Delegate<Engine::Ref<StatSummaryView>>::Bind(this, &RecordActionListPanel::OnEntryClicked));
  }
}

void RecordActionListPanel::OnEntryClicked(Engine::Ref<StatSummaryView> view) {
  if (selected_) StatSummaryView::DimImage(Engine::Ref<Engine::Component>(selected_));
  // Keeps the row view, not its record. Act reads the record through it at the press, so whatever
  // gives the rows new entries must also clear the selection.
  selected_ = std::move(view);
}

void RecordActionListPanel::Notice(std::string_view title, std::string_view text) {
  // Without a dialog the message is dropped and the action itself is unaffected.
  if (infoDialog_) infoDialog_->Show(std::string(title), std::string(text));
}

void RecordActionListPanel::Admit() { Act(RequestAction::Admit); }

void RecordActionListPanel::Decline() { Act(RequestAction::Decline); }

void RecordActionListPanel::Act(RequestAction action) {
  const bool admit = action == RequestAction::Admit;
  const std::string_view title = admit ? RequestTexts::kAdmitTitle : RequestTexts::kDeclineTitle;
  if (!selected_ || !selected_->Record()) {
    Notice(title, admit ? RequestTexts::kNothingSelectedA : RequestTexts::kNothingSelectedB);
    return;
  }
  // The request picked now, whatever the row shows by the time the answer comes.
  const std::int64_t id = selected_->Record()->value;
  Engine::Ref<RecordActionListPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(admit ? RequestTexts::kAdmitActionId : RequestTexts::kDeclineActionId))
          .HideInline()
          .FailWith([self](std::exception_ptr error) {
            // The error is reported even if the panel is gone; only clearing the selection needs
            // it alive.
            Game::ApiErrorHandler::Handle(error);
            if (self) self->selected_ = {};
          }),
      [admit, id] { return admit ? Http::MenuActionsApi::Post591(id) : Http::MenuActionsApi::Post592(id); },
      [self, admit, title] {
        if (!self) return;
        // Passing false never activates the panel, so one closed in the meantime stays closed.
        self->LoadAsync(false);
        if (admit) {
          // The reload brings only requests, so the member count is moved on here, from 12 to 13
          // for example. Declining leaves it alone, and without a group record there is nothing to
          // count.
          if (const auto& group = Game::ModeSessionState::Status()) group->SetCounter2(group->Counter2 + 1);
        }
        self->Notice(title, admit ? RequestTexts::kAdmitted : RequestTexts::kDeclined);
        self->selected_ = {};
      })
      .Forget();
}

// Needs no selection and sends no id; the request goes out on the press, with no question first.
// The member count is not touched.
void RecordActionListPanel::ClearAll() {
  Engine::Ref<RecordActionListPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(RequestTexts::kClearActionId))
          .HideInline()
          .FailWith([self](std::exception_ptr error) {
            Game::ApiErrorHandler::Handle(error);
            if (self) self->selected_ = {};
          }),
      [] { return Http::MenuActionsApi::Post593(); },
      [self] {
        if (!self) return;
        self->LoadAsync(false);
        self->Notice(RequestTexts::kClearTitle, RequestTexts::kCleared);
        self->selected_ = {};
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RecordActionListPanel)
