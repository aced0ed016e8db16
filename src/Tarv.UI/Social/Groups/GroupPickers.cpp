/*
 * Fills and runs the group screens' pickers and outcome panels from data their callers pass in,
 * and answers through events. The two list panels map a page counted from 1 onto a fixed set of
 * reused cells: page and cell position give a record index, and cells past the end of the list are
 * hidden. Cells report clicks to their panel, which holds the selection as references to cells, so
 * a page change empties it before the cells take other records. The filling calls set page,
 * selection and texts before they activate the object.
 */
#include "Tarv.UI/Social/Groups/GroupPickers.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {
namespace {

// Labels are optional: an unset reference is skipped, so a document may leave a text out.
void PickerText(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

std::string PickerDecimal(std::int64_t value) { return std::to_string(value); }

// ceil(count / size) in double precision, as the pager is given it.
std::int32_t PickerPageCount(std::size_t count, std::int32_t size) {
  // Both operands become double first, as integer division would lose the part page: 5 records at
  // 2 a page give ceil(2.5) = 3, and an empty list gives 0. The size must not be 0.
  return static_cast<std::int32_t>(std::ceil(static_cast<double>(count) / static_cast<double>(size)));
}

}  // namespace

// ---- DualSelectCell -------------------------------------------------------------------------

void DualSelectCell::Start() {
  if (!button_) return;
  // Listeners are removed before Toggle is added, because Toggle bound twice would flip the mark
  // and flip it back on the same click.
  button_->OnClick().RemoveAllListeners();
  button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &DualSelectCell::Toggle));
}

void DualSelectCell::Setup(const BattleCandidate& record) {
  record_ = record;
  PickerText(nameLabel_, record.Name);
  const std::int64_t values[] = {record.Value1, record.Value2, record.Value3};
  // Bounded on both sides: two labels show Value1 and Value2, and a fourth label is left as it is.
  for (std::size_t i = 0; i < valueLabels_.size() && i < 3; ++i) {
    PickerText(valueLabels_[i], PickerDecimal(values[i]));
  }
}

// Raises no Toggled event. The panel relies on this when it drops the oldest cell: an event there
// would re-enter OnCellToggled and erase that cell early, and the panel's own erase would then
// remove the next one.
void DualSelectCell::SetMark(bool selected) {
  isSelected_ = selected;
  if (mark_) mark_->SetActive(selected);
}

void DualSelectCell::Toggle() {
  SetMark(!isSelected_);
  toggled_.Invoke(Engine::Ref<DualSelectCell>(this), isSelected_);
}

void DualSelectCell::Deselect() { SetMark(false); }

// ---- DualSelectPanel ------------------------------------------------------------------------

void DualSelectPanel::Start() {
  if (confirmButton_) {
    confirmButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &DualSelectPanel::Confirm));
  }
  if (closeButton_) {
    closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &DualSelectPanel::Close));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &DualSelectPanel::OnPageChanged));
  }
}

void DualSelectPanel::OnPageChanged(std::int32_t page) {
  page_ = page;
  ShowPage();
}

void DualSelectPanel::Open(std::vector<BattleCandidate> records) {
  records_ = std::move(records);
  confirmed_.Clear();
  selected_.clear();
  UpdateCount();
  // The records are stored before the pager is set, so a page change raised from inside SetPage
  // would already draw the new list. The ShowPage below covers a missing pager.
  if (pager_) pager_->SetPage(1, PickerPageCount(records_.size(), pageSize_));
  page_ = 1;
  ShowPage();
  GetGameObject()->SetActive(true);
}

void DualSelectPanel::Close() { GetGameObject()->SetActive(false); }

void DualSelectPanel::ShowPage() {
  // The selection refers to reused cells: once a cell takes another record, a kept reference would
  // stand for a candidate nobody chose. So each redraw starts with no selection.
  selected_.clear();
  UpdateCount();
  for (const Engine::Ref<DualSelectCell>& cell : cells_) {
    if (!cell) continue;
    // Without this clear, a cell shown on three pages would call OnCellToggled three times per
    // click. It also removes listeners that other code added to Toggled.
    cell->Toggled().Clear();
    cell->SetMark(false);
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<DualSelectCell>& cell = cells_[i];
    if (!cell) continue;
    // Page 2 with size 2 gives cell 0 index 2 and cell 1 index 3; with three records cell 1 is
    // past the end and is hidden. Page 0 would give -2 and -1, which the range test rejects.
    const std::int64_t index =
        static_cast<std::int64_t>(i) + static_cast<std::int64_t>(page_ - 1) * pageSize_;
    if (index >= 0 && index < static_cast<std::int64_t>(records_.size())) {
      cell->GetGameObject()->SetActive(true);
      cell->Setup(records_[static_cast<std::size_t>(index)]);
      cell->Toggled().Add(
          Engine::Delegate<Engine::Ref<DualSelectCell>, bool>::Bind(this, &DualSelectPanel::OnCellToggled));
    } else {
      cell->GetGameObject()->SetActive(false);
    }
  }
}

// Keeps selected_ in order of selection. With [A, B] selected, a click on C unmarks A, drops it
// and leaves [B, C]. Unselecting erases the cell wherever it stands, so the remaining one becomes
// the oldest.
void DualSelectPanel::OnCellToggled(Engine::Ref<DualSelectCell> cell, bool selected) {
  if (selected) {
    if (selected_.size() >= 2) {
      // The oldest selection gives way; it is told directly, without its event.
      if (selected_.front()) selected_.front()->SetMark(false);
      selected_.erase(selected_.begin());
    }
    if (std::find(selected_.begin(), selected_.end(), cell) == selected_.end()) {
      selected_.push_back(cell);
    }
  } else {
    std::erase(selected_, cell);
  }
  UpdateCount();
}

void DualSelectPanel::Confirm() {
  // The records are copied out of the cells, so a listener that redraws the panel does not change
  // the list being delivered. The list is a local: a listener that needs it later must copy it.
  std::vector<BattleCandidate> picked;
  picked.reserve(selected_.size());
  for (const Engine::Ref<DualSelectCell>& cell : selected_) {
    if (cell) picked.push_back(cell->Record());
  }
  confirmed_.Invoke(picked);
}

void DualSelectPanel::UpdateCount() {
  if (!countLabel_) return;
  countLabel_->SetText(
      Engine::Format(GroupTexts::Pickers::kDualSelectCountFormat, static_cast<std::int32_t>(selected_.size())));
}

// ---- IdSearchPickerCell ---------------------------------------------------------------------

void IdSearchPickerCell::Setup(const GroupListEntry& entry) {
  record_ = entry;
  PickerText(idLabel_, PickerDecimal(entry.Id));
  PickerText(nameLabel_, entry.Name);
  PickerText(textLabel_, entry.Text);
  PickerText(ratioLabel_,
          PickerDecimal(entry.Value2) + std::string(GroupTexts::Pickers::kRatioSeparator) + PickerDecimal(entry.Value3));
  PickerText(valueLabel_, PickerDecimal(entry.Value1));
}

// The event comes first: the panel's handler unmarks the former cell and marks this one. The
// Select after it repeats the mark, so the cell is highlighted even when nothing listens.
void IdSearchPickerCell::OnClick() {
  clicked_.Invoke(Engine::Ref<IdSearchPickerCell>(this));
  Select();
}

// Changes just the alpha of the image on the cell's own object, so its colour stays. Without an
// image the cell shows no mark.
void IdSearchPickerCell::SetAlpha(float alpha) {
  Engine::Ref<Engine::Image> image = GetGameObject()->GetComponent<Engine::Image>();
  if (!image) return;
  Engine::Color colour = image->Color();
  colour.a = alpha;
  image->SetColor(colour);
}

void IdSearchPickerCell::Select() { SetAlpha(kSelectedAlpha); }

void IdSearchPickerCell::Deselect() { SetAlpha(kNormalAlpha); }

// ---- IdSearchPickerPanel --------------------------------------------------------------------

void IdSearchPickerPanel::Start() {
  if (searchButton_) {
    searchButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &IdSearchPickerPanel::Search));
  }
  if (closeButton_) {
    closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &IdSearchPickerPanel::Close));
  }
  if (pickIdButton_) {
    pickIdButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &IdSearchPickerPanel::PickId));
  }
  if (pickRecordButton_) {
    pickRecordButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &IdSearchPickerPanel::PickRecord));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &IdSearchPickerPanel::OnPageChanged));
  }
}

void IdSearchPickerPanel::OnPageChanged(std::int32_t page) {
  page_ = page;
  // selected_ names a cell, not an entry, and the cells are about to take other entries. If it
  // were kept, PickId would hand out whatever entry now sits in that cell.
  selected_ = {};
  ShowPage();
}

void IdSearchPickerPanel::Setup(std::vector<GroupListEntry> entries, std::string_view modeKey) {
  allRecords_ = std::move(entries);
  // allRecords_ stays whole for later searches; shownRecords_ is what the cells draw from, and a
  // search replaces it.
  shownRecords_ = allRecords_;
  selected_ = {};
  if (searchField_) searchField_->SetText("");
  idPicked_.Clear();
  recordPicked_.Clear();
  // Both buttons go off first, since the panel may have been used in the other mode before. A key
  // that matches neither mode also leaves the title as it was.
  if (pickIdButton_) pickIdButton_->GetGameObject()->SetActive(false);
  if (pickRecordButton_) pickRecordButton_->GetGameObject()->SetActive(false);
  if (modeKey == GroupTexts::Pickers::kIdMode) {
    PickerText(titleLabel_, std::string(GroupTexts::Pickers::kIdModeTitle));
    if (pickIdButton_) pickIdButton_->GetGameObject()->SetActive(true);
  } else if (modeKey == GroupTexts::Pickers::kRecordMode) {
    PickerText(titleLabel_, std::string(GroupTexts::Pickers::kRecordModeTitle));
    if (pickRecordButton_) pickRecordButton_->GetGameObject()->SetActive(true);
  }
  if (pager_) pager_->SetPage(1, PickerPageCount(allRecords_.size(), pageSize_));
  page_ = 1;
  selected_ = {};
  ShowPage();
  GetGameObject()->SetActive(true);
}

void IdSearchPickerPanel::ShowPage() {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<IdSearchPickerCell>& cell = cells_[i];
    if (!cell) continue;
    const std::int64_t index =
        static_cast<std::int64_t>(i) + static_cast<std::int64_t>(page_ - 1) * pageSize_;
    if (index >= 0 && index < static_cast<std::int64_t>(shownRecords_.size())) {
      const GroupListEntry& entry = shownRecords_[static_cast<std::size_t>(index)];
      cell->GetGameObject()->SetActive(true);
      cell->Setup(entry);
      // One listener however often the page is shown.
      const auto listener = Engine::Delegate<Engine::Ref<IdSearchPickerCell>>::Bind(
          this, &IdSearchPickerPanel::OnCellClicked);
      cell->Clicked().Remove(listener);
      cell->Clicked().Add(listener);
      // Setup, Search and OnPageChanged empty selected_ before they come here, so they draw the
      // cells unmarked. A direct call with page and list unchanged finds the same id in the same
      // cell and keeps the highlight. The other branch must reset the alpha, because a reused cell
      // still carries the one from its former entry.
      if (selected_ && selected_->Record().Id == entry.Id) {
        cell->Select();
      } else {
        cell->Deselect();
      }
    } else {
      cell->GetGameObject()->SetActive(false);
      cell->Deselect();
    }
  }
}

void IdSearchPickerPanel::OnCellClicked(Engine::Ref<IdSearchPickerCell> cell) {
  // The former cell is unmarked before the reference is replaced, or its highlight would stay
  // behind. A second click on the same cell unmarks and marks it again, so it stays selected.
  if (selected_) selected_->Deselect();
  selected_ = cell;
  if (selected_) selected_->Select();
}

// Looks for an exact id in the full list, not in the last result, so one search does not narrow
// the next. Text that is not a number, or an id without a match, returns before list, page or
// selection change. Empty text brings the whole list back.
void IdSearchPickerPanel::Search() {
  const std::string text = searchField_ ? searchField_->Text() : std::string();
  if (text.empty()) {
    shownRecords_ = allRecords_;
  } else {
    const std::optional<std::int64_t> id = Engine::NumberFormat::TryParseInt64(text);
    if (!id) return;
    std::vector<GroupListEntry> found;
    for (const GroupListEntry& entry : allRecords_) {
      if (entry.Id == *id) found.push_back(entry);
    }
    if (found.empty()) {
      Notice(GroupTexts::Pickers::kNotFound);
      return;
    }
    shownRecords_ = std::move(found);
  }
  // The pager keeps the page count of the whole list.
  page_ = 1;
  selected_ = {};
  ShowPage();
}

void IdSearchPickerPanel::PickId() {
  if (!selected_) {
    Notice(GroupTexts::Pickers::kNothingSelected);
    return;
  }
  idPicked_.Invoke(selected_->Record().Id);
}

void IdSearchPickerPanel::PickRecord() {
  if (!selected_) {
    Notice(GroupTexts::Pickers::kNothingSelected);
    return;
  }
  // Listeners receive a reference, so it points to this copy: a listener that redraws the panel
  // would refill the cell's own record while it is still being read.
  const GroupListEntry entry = selected_->Record();
  recordPicked_.Invoke(entry);
}

void IdSearchPickerPanel::Close() {
  GetGameObject()->SetActive(false);
  if (searchField_) searchField_->SetText("");
}

void IdSearchPickerPanel::Notice(std::string_view text) {
  if (infoDialog_) infoDialog_->Show(std::string(GroupTexts::Pickers::kNoticeTitle), std::string(text));
}

// ---- ChoiceConfirmPanel ---------------------------------------------------------------------

void ChoiceConfirmPanel::Start() {
  if (firstButton_) {
    firstButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ChoiceConfirmPanel::RaiseFirst));
  }
  if (secondButton_) {
    secondButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &ChoiceConfirmPanel::RaiseSecond));
  }
  if (closeButton_) {
    closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ChoiceConfirmPanel::Close));
  }
}

void ChoiceConfirmPanel::Show(const GroupListEntry& record, const std::vector<std::string>* texts) {
  firstAction_.Clear();
  Fill(record, texts);
  GetGameObject()->SetActive(true);
}

void ChoiceConfirmPanel::Fill(const GroupListEntry& record, const std::vector<std::string>* texts) {
  PickerText(titleLabel_, record.Name);
  const std::size_t count = texts ? texts->size() : 0;
  PickerText(line1Label_, count >= 1 ? (*texts)[0] : std::string());
  PickerText(line2Label_, count >= 2 ? (*texts)[1] : std::string());
}

void ChoiceConfirmPanel::RaiseFirst() { firstAction_.Invoke(); }

void ChoiceConfirmPanel::RaiseSecond() { secondAction_.Invoke(); }

void ChoiceConfirmPanel::Close() { GetGameObject()->SetActive(false); }

// ---- ResultPanel ----------------------------------------------------------------------------

void ResultPanel::Show(const Dto::MenuActionsRecord582& result) {
  // This panel has no Start, so the button is wired on each Show. Removing first keeps it at one
  // Close per click, where three shows would otherwise raise Closed three times.
  if (closeButton_) closeButton_->OnClick().RemoveAllListeners();
  PickerText(value1Label_, PickerDecimal(result.ownValue));
  // A missing name blanks the label, so the name from the last result does not remain.
  PickerText(name1Label_, result.ownName.value_or(std::string()));
  PickerText(value2Label_, PickerDecimal(result.otherValue));
  PickerText(name2Label_, result.otherName.value_or(std::string()));
  PickerText(value3Label_, PickerDecimal(result.extraValue));
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ResultPanel::Close));
  GetGameObject()->SetActive(true);
  GetTransform()->SetAsLastSibling();
}

void ResultPanel::Close() {
  // Hidden before the event goes out, so a listener that shows the panel again is not undone by
  // this call.
  GetGameObject()->SetActive(false);
  closed_.Invoke();
}

}  // namespace Tarv::UI

// One line for each class that lists ENGINE_FIELDS in the header, written outside the namespace
// and so with full names.
ENGINE_DEFINE_FIELDS(Tarv::UI::DualSelectCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::DualSelectPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::IdSearchPickerCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::IdSearchPickerPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::ChoiceConfirmPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::ResultPanel)
