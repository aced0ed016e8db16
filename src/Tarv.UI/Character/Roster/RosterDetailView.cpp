/*
 * Puts one roster entry on screen and turns clicks into callbacks for the owner. Awake binds the
 * buttons and skill cells once; after that, Show stores the entry, writes the texts and fill, and
 * hands over to ShowSkills and ReloadVisual, while a null entry goes to Clear. The click handlers
 * and ShowSkills meet in cellSkills_, which maps a cell index to the skill drawn there, so both
 * must keep using the same index.
 */
#include "Tarv.UI/Character/Roster/RosterDetailView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Core/Ui/TextHelpers.h"
#include "Tarv.UI/Character/Roster/RosterTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = RosterTexts;

const Engine::Vector3 kVisualOffset(0.0f, -140.0f, 0.0f);

// These helpers skip an unassigned widget, so a layout may leave some of them out.
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void ShowButton(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->GetGameObject()->SetActive(shown);
}

void Interactable(const Engine::Ref<Engine::Button>& button, bool value) {
  if (button) button->SetInteractable(value);
}

}  // namespace

RosterDetailView::RosterDetailView() : visualTask_(Engine::FromResult(false)) {}

void RosterDetailView::Awake() {
  // Holds addresses of the button fields, so unassigned ones can be skipped in the loop below.
  const std::pair<Engine::Ref<Engine::Button>*, void (RosterDetailView::*)()> buttons[] = {
      {&activateButton_, &RosterDetailView::RaiseActivate},
      {&deactivateButton_, &RosterDetailView::RaiseDeactivate},
      {&deleteButton_, &RosterDetailView::RaiseDelete},
      {&renameButton_, &RosterDetailView::RaiseRename}};
  for (const auto& [button, raise] : buttons) {
    if (*button) (*button)->OnClick().AddListener(Engine::Delegate<>::Bind(this, raise));
  }
  cellSkills_.assign(skillCells_.size(), nullptr);
  // The handler captures the cell index, not a skill: the skill is looked up at click time, so
  // handlers set once here serve whichever entry is shown later.
  Engine::Ref<RosterDetailView> self(this);
  for (std::size_t i = 0; i < skillCells_.size(); ++i) {
    if (!skillCells_[i]) continue;
    skillCells_[i]->Clicked = [self, i](const Engine::Ref<EntryAsset>&) {
      // A cleared cell has a null slot and raises nothing. Learned and level-locked skills do fill
      // their slot, so this check does not hold them back.
      if (!self || i >= self->cellSkills_.size() || !self->cellSkills_[i]) return;
      if (self->OnSkillClicked) self->OnSkillClicked(*self->cellSkills_[i]);
    };
  }
}

// The four Raise methods read their callback at click time, so the owner may assign it after
// Awake.
void RosterDetailView::RaiseActivate() {
  if (OnActivate) OnActivate();
}
void RosterDetailView::RaiseDeactivate() {
  if (OnDeactivate) OnDeactivate();
}
void RosterDetailView::RaiseDelete() {
  if (OnDelete) OnDelete();
}
void RosterDetailView::RaiseRename() {
  if (OnRename) OnRename();
}

// Only the visual goes; entry_ and the texts stay. Enabling the view again does not bring the
// visual back, that takes Show or ReloadVisual.
void RosterDetailView::OnDisable() { ClearVisual(); }

void RosterDetailView::ClearVisual() {
  if (visual_) visual_->Clear();
}

// For example, 30 of 120 gives 0.25 and 150 of 120 is clamped to 1. The check for a maximum below
// 1 also keeps zero out of the division.
float RosterDetailView::FillOf(std::int64_t progress, const std::optional<std::int64_t>& maximum) {
  if (!maximum) return 1.0f;
  if (*maximum < 1) return 0.0f;
  return std::clamp(static_cast<float>(progress) / static_cast<float>(*maximum), 0.0f, 1.0f);
}

// Shows exactly one of activate and deactivate. Clear passes false for both arguments, which
// leaves a disabled activate button.
void RosterDetailView::SetButtons(bool active, bool interactable) {
  ShowButton(activateButton_, !active);
  ShowButton(deactivateButton_, active);
  Interactable(activateButton_, interactable);
  Interactable(deactivateButton_, interactable);
  Interactable(deleteButton_, interactable);
  Interactable(renameButton_, interactable);
}

// Also serves as the refresh after an entry has changed: RosterScreen passes the same entry again,
// which rewrites the widgets and starts a new visual load.
void RosterDetailView::Show(std::shared_ptr<RosterUnitEntry> entry) {
  entry_ = std::move(entry);
  if (!entry_) {
    Clear();
    return;
  }
  const RosterUnitEntry& e = *entry_;
  SetText(nameText_, e.DisplayName());
  SetText(levelText_, std::to_string(e.Level));
  if (valueAText_) {
    Core::TextHelpers::SetScaledIconText(valueAText_,
                                         Engine::Format(Texts::kScaledValueFormat, e.ValueA, e.ValueA));
  }
  if (valueBText_) {
    Core::TextHelpers::SetScaledIconText(valueBText_,
                                         Engine::Format(Texts::kScaledValueFormat, e.ValueB, e.ValueB));
  }
  SetText(progressText_, e.ProgressMax ? std::to_string(e.Progress) +
                                             std::string(Texts::kProgressSeparator) +
                                             std::to_string(*e.ProgressMax)
                                       : std::to_string(e.Progress));
  if (progressFill_) progressFill_->SetFillAmount(FillOf(e.Progress, e.ProgressMax));
  SetText(valueCText_, std::to_string(e.ValueC));
  SetText(valueC2Text_, Engine::Format(Texts::kSecondValueFormat, e.ValueC2));
  SetText(valueDText_, std::to_string(e.ValueD));
  SetText(valueD2Text_, Engine::Format(Texts::kSecondValueFormat, e.ValueD2));
  SetButtons(e.Active, true);
  ShowSkills(entry_);
  // Kept so that RosterScreen can await the load through VisualTask after calling Show.
  visualTask_ = ReloadVisual(entry_);
}

Engine::Task<bool> RosterDetailView::ReloadVisual(const std::shared_ptr<RosterUnitEntry>& entry) {
  // Without an entry or a host the answer is an already finished false, so awaiting it is still
  // valid.
  if (!entry || !visualHost_) return Engine::FromResult(false);
  visual_ = SpawnedVisualView::Require(visualHost_->GetTransform(), std::string(Texts::kVisualLayer),
                                       kVisualOrder);
  return visual_->LoadAsync(entry->Key(), kVisualScale, kVisualOffset, entry->Variant);
}

void RosterDetailView::Clear() {
  entry_ = nullptr;
  const std::string placeholder(Texts::kPlaceholder);
  for (const Engine::Ref<Engine::Text>* text :
       {&nameText_, &levelText_, &valueAText_, &valueBText_, &progressText_, &valueCText_,
        &valueC2Text_, &valueDText_, &valueD2Text_}) {
    SetText(*text, placeholder);
  }
  if (progressFill_) progressFill_->SetFillAmount(0.0f);
  SetButtons(false, false);
  ShowSkills(nullptr);
  ClearVisual();
}

void RosterDetailView::ShowSkills(const std::shared_ptr<RosterUnitEntry>& entry) {
  if (skillCells_.empty()) {
    Engine::Debug::LogWarning(Texts::kNoSkillCellsLog, this);
    return;
  }
  // Emptied before the loop, so cells that are cleared or skipped below keep no pointer from the
  // previous entry.
  cellSkills_.assign(skillCells_.size(), nullptr);
  const std::vector<RosterSkill>* skills =
      entry && entry->Definition ? &entry->Definition->Skills : nullptr;
  for (std::size_t i = 0; i < skillCells_.size(); ++i) {
    const Engine::Ref<CountedItemCell>& cell = skillCells_[i];
    if (!cell) continue;
    // Skills and cells pair up by index; skills beyond the last cell are not shown.
    const RosterSkill* skill = skills && i < skills->size() ? &(*skills)[i] : nullptr;
    // A skill without its cell asset has nothing to show: the cell stays empty.
    if (!skill || !skill->Cell) {
      cell->Clear();
      continue;
    }
    cellSkills_[i] = skill;
    const bool learned = entry->HasSkill(skill->Key());
    // Learned wins over level. With a required level of 10, an unlearned skill is shown as locked
    // at level 9 and selectable at level 10, while a learned one is shown as learned at either.
    if (learned || entry->Level < skill->RequiredLevel) {
      cell->Show(skill->Cell, learned);
    } else {
      cell->ShowSelectable(skill->Cell);
    }
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RosterDetailView)
