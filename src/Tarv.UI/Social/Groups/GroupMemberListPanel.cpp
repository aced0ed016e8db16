/*
 * Shows the group's members page by page and lets the owner act on one picked row. A load replaces
 * entries_, returns to page 1 and has ShowPage bind the entries of that page to the fixed set of
 * cells. The pick is a cell and not a member id, so whatever rebinds the cells must also clear
 * selected_. Removing and transferring read the picked entry, call the backend and then reload the
 * list. canManage_ must be set before a load, because ShowPage hooks up the row clicks according
 * to it.
 */
#include "Tarv.UI/Social/Groups/GroupMemberListPanel.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Tarv.Dto/Endpoints/MenuActionsRecord596.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::UI {
namespace {

namespace Texts = GroupTexts;

constexpr std::string_view kLoadId = "group-members";
constexpr std::string_view kRemoveId = "group-member-remove";
constexpr std::string_view kTransferId = "group-transfer";

// The owner id of the group the session holds; none without a group.
std::optional<std::int64_t> OwnerId() {
  // Read from the session at the time of the call, so the marker and the click rule follow a
  // transfer as soon as the session record has changed.
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  if (!group) return std::nullopt;
  return group->Value2;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ---- GroupMemberCell

void GroupMemberCell::Set(const GroupMemberEntry& entry) {
  SetActive(flagSetObject_, entry.Flag);
  SetActive(flagClearObject_, !entry.Flag);
  // The cell keeps its own copy, because the panel later asks the picked cell, not the list, which
  // member was chosen.
  entry_ = entry;
  if (nameLabel_) nameLabel_->SetText(entry.Name);
  if (valueLabel_) valueLabel_->SetText(std::to_string(entry.Value));
  const std::int64_t numbers[] = {entry.Number1, entry.Number2, entry.Number3, entry.Number4};
  // Bounded by both the labels wired in the document and the four numbers: with two labels only
  // Number1 and Number2 show, and a fifth label would be left as it is.
  for (std::size_t i = 0; i < numberLabels_.size() && i < 4; ++i) {
    if (numberLabels_[i]) numberLabels_[i]->SetText(std::to_string(numbers[i]));
  }
  const std::optional<std::int64_t> owner = OwnerId();
  // Without a group there is no owner id, and the marker is hidden on every row.
  SetActive(ownerMarker_, owner && *owner == entry.Id);
}

void GroupMemberCell::SetAlpha(float alpha) {
  if (!image_) return;
  // Only the alpha is replaced, so the row keeps the tint it has.
  Engine::Color colour = image_->Color();
  colour.a = alpha;
  image_->SetColor(colour);
}

void GroupMemberCell::Dim() { SetAlpha(kDimAlpha); }
void GroupMemberCell::Highlight() { SetAlpha(kHighlightAlpha); }

void GroupMemberCell::RaiseClicked() { clicked_.Invoke(Engine::Ref<GroupMemberCell>(this)); }

// ---- GroupMemberListPanel

std::int32_t GroupMemberListPanel::PageCount(std::size_t count) {
  // The 10.0 here must stay equal to kPageSize, which ShowPage uses for its indices. No members
  // give 0 pages, 10 give 1, and 11 give 1.1, rounded up to 2.
  return static_cast<std::int32_t>(std::ceil(static_cast<double>(count) / 10.0));
}

void GroupMemberListPanel::Start() {
  if (removeButton_) {
    removeButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GroupMemberListPanel::ConfirmRemove));
  }
  if (transferButton_) {
    transferButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GroupMemberListPanel::ConfirmTransfer));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &GroupMemberListPanel::OnPageChanged));
  }
}

void GroupMemberListPanel::SetButtonsActive(bool active) {
  if (removeButton_) removeButton_->GetGameObject()->SetActive(active);
  if (transferButton_) transferButton_->GetGameObject()->SetActive(active);
}

void GroupMemberListPanel::Open() {
  selected_ = nullptr;
  // Decided before the load starts, since the click handlers are attached when the answer is
  // shown.
  canManage_ = GroupUtil::IsOwner();
  SetButtonsActive(canManage_);
  LoadAsync(true);
}

// Applies the right found by the last Open or transfer again; it does not ask for the owner anew.
void GroupMemberListPanel::UpdateButtons() { SetButtonsActive(canManage_); }

void GroupMemberListPanel::LoadAsync(bool showOverlay) {
  ScreenActionOptions options;
  options.Id(std::string(kLoadId)).HideInline().FailWithHandle();
  // The actions that reload show the overlay themselves; the reload takes it down.
  if (!showOverlay) options.OverlayShownByCaller();
  Engine::Ref<GroupMemberListPanel> self(this);
  ScreenAction::Run(
      this, std::move(options), [] { return Http::MenuActionsApi::Get596(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::MenuActionsRecord596>>> list,
             ScreenActionScope& scope) {
        if (self) {
          self->entries_.clear();
          std::int32_t flagged = 0;
          if (list) {
            for (const std::shared_ptr<Dto::MenuActionsRecord596>& member : *list) {
              // A null member is left out of the list, so it counts neither towards the pages nor
              // towards the member count.
              if (!member) continue;
              GroupMemberEntry entry;
              entry.Id = member->id;
              entry.Name = member->name.value_or("");
              entry.Value = member->value;
              entry.Number1 = member->number1;
              entry.Number2 = member->number2;
              entry.Number3 = member->number3;
              entry.Number4 = member->number4;
              entry.Flag = member->flag;
              if (entry.Flag) ++flagged;
              self->entries_.push_back(std::move(entry));
            }
          }
          if (self->pager_) self->pager_->SetPage(1, PageCount(self->entries_.size()));
          // Set together with the pager's first page, so that ShowPage and the pager agree on
          // which slice is in view.
          self->page_ = 1;
          // A new list is new rows under the cells: an earlier pick would name another member.
          self->selected_ = nullptr;
          self->ShowPage();
          if (self->countLabel_) {
            self->countLabel_->SetText(std::string(Texts::kMemberCountPrefix) +
                                       std::to_string(self->entries_.size()));
          }
          if (self->flagCountLabel_) self->flagCountLabel_->SetText(std::to_string(flagged));
        }
        // Outside the panel check, so the overlay comes down even when the panel was destroyed
        // during the load.
        scope.HideOverlay();
      })
      .Forget();
}

void GroupMemberListPanel::ShowPage() {
  // All cells are hidden first and the filled ones shown again below, which leaves no stale rows
  // on a short last page.
  for (const Engine::Ref<GroupMemberCell>& cell : cells_) {
    if (cell) cell->GetGameObject()->SetActive(false);
  }
  Engine::Ref<GroupMemberListPanel> self(this);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<GroupMemberCell>& cell = cells_[i];
    if (!cell) continue;
    // Cells are reused between pages, so the highlight of an earlier pick has to be taken off
    // here.
    cell->Dim();
    // Handlers from the last binding must go first. With two of them one click would call
    // OnCellClicked twice, and the second call would undo the pick made by the first.
    cell->Clicked().Clear();
    // Page 3, cell 4 gives (3 - 1) * 10 + 4 = 24, the 25th member; with 24 members the cell stays
    // hidden. The cells must number exactly kPageSize, or pages would overlap or leave members
    // out.
    const std::int64_t index = static_cast<std::int64_t>(page_ - 1) * kPageSize +
                               static_cast<std::int64_t>(i);
    if (index < 0 || index >= static_cast<std::int64_t>(entries_.size())) continue;
    cell->GetGameObject()->SetActive(true);
    cell->Set(entries_[static_cast<std::size_t>(index)]);
    if (canManage_) {
      cell->Clicked().Add([self](Engine::Ref<GroupMemberCell> clicked) {
        if (self) self->OnCellClicked(clicked);
      });
    }
  }
}

void GroupMemberListPanel::OnPageChanged(std::int32_t page) {
  page_ = page;
  // The cells now show other members: a pick kept from the last page would act on whoever
  // took its row.
  selected_ = nullptr;
  ShowPage();
}

void GroupMemberListPanel::OnCellClicked(const Engine::Ref<GroupMemberCell>& cell) {
  if (!cell) return;
  const std::optional<std::int64_t> owner = OwnerId();
  // The owner's row cannot be picked. A pick made earlier on another row stays in force.
  if (owner && cell->Entry().Id == *owner) {
    cell->Dim();
    return;
  }
  if (selected_) selected_->Dim();
  // A click on the picked row takes the pick back; the line above has already dimmed it. With no
  // pick before, selected_ is empty and the click falls through to the highlight.
  if (selected_ == cell) {
    selected_ = nullptr;
    return;
  }
  selected_ = cell;
  cell->Highlight();
}

std::optional<GroupMemberEntry> GroupMemberListPanel::SelectedEntry() const {
  if (!selected_) return std::nullopt;
  return selected_->Entry();
}

void GroupMemberListPanel::ShowInfo(std::string_view title, std::string_view text) {
  if (infoDialog_) infoDialog_->Show(std::string(title), std::string(text));
}

void GroupMemberListPanel::ConfirmRemove() {
  if (!SelectedEntry()) return ShowInfo(Texts::kRemoveTitle, Texts::kRemoveSelectText);
  if (!confirmDialog_) return;
  // One dialog serves both questions, so the listeners of the question before must be dropped.
  // Otherwise an answer to this one could also run the transfer.
  confirmDialog_->OnResult().RemoveAllListeners();
  confirmDialog_->Show(std::string(Texts::kRemoveTitle), std::string(Texts::kRemoveQuestion));
  Engine::Ref<GroupMemberListPanel> self(this);
  confirmDialog_->OnResult().AddListener(Engine::Delegate<bool>([self](bool) {
    if (self) self->RemoveAsync();
  }));
}

void GroupMemberListPanel::ConfirmTransfer() {
  const std::optional<GroupMemberEntry> entry = SelectedEntry();
  if (!entry) return ShowInfo(Texts::kTransferTitle, Texts::kTransferSelectText);
  if (!confirmDialog_) return;
  confirmDialog_->OnResult().RemoveAllListeners();
  confirmDialog_->Show(std::string(Texts::kTransferTitle),
                       std::string(Texts::kTransferQuestionPrefix) + entry->Name +
                           std::string(Texts::kTransferQuestionSuffix));
  Engine::Ref<GroupMemberListPanel> self(this);
  confirmDialog_->OnResult().AddListener(Engine::Delegate<bool>([self](bool) {
    if (self) self->TransferAsync();
  }));
}

void GroupMemberListPanel::RemoveAsync() {
  const std::optional<GroupMemberEntry> entry = SelectedEntry();
  // The pick is read anew when the dialog reports back; if a reload or page change has dropped it
  // meanwhile, nothing is sent.
  if (!entry) return;
  Engine::Ref<GroupMemberListPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(kRemoveId)).HideInline().FailWithHandle(),
      [id = entry->Id] { return Http::MenuActionsApi::Post597(id); },
      [self](auto&&...) {
        if (!self) return;
        self->selected_ = nullptr;
        self->LoadAsync(false);
        self->ShowInfo(Texts::kRemoveTitle, Texts::kRemovedText);
      })
      .Forget();
}

void GroupMemberListPanel::TransferAsync() {
  const std::optional<GroupMemberEntry> entry = SelectedEntry();
  if (!entry) return;
  Engine::Ref<GroupMemberListPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(kTransferId)).HideInline().FailWithHandle(),
      [id = entry->Id] { return Http::MenuActionsApi::Post601(id); },
      [self, entry = *entry](auto&&...) {
        // The session record is updated before the panel check, because the new owner is a fact
        // for the other users of the session even when this panel is gone. It must also come
        // before IsOwner and the reload, which work out the rights and the owner marker.
        if (const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status()) {
          group->Value2 = entry.Id;
          group->Text2 = entry.Name;
        }
        if (!self) return;
        self->canManage_ = GroupUtil::IsOwner();
        self->selected_ = nullptr;
        self->LoadAsync(false);
        // The buttons follow the new right at once, without waiting for the reload.
        self->SetButtonsActive(self->canManage_);
        self->ShowInfo(Texts::kTransferTitle, Texts::kTransferredText);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GroupMemberCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupMemberListPanel)
