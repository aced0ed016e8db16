/*
 * Drives the roster screen: it loads the roster, shows either the paged list or the entry gate,
 * and carries out the actions raised by the detail view. Open and Reload start a numbered load;
 * loadGeneration_ tells a running load whether a newer one or a disable has overtaken it. Entries
 * live in RosterStore, and entries_ points at its list, so it must be set before the list methods
 * run. Actions go from the detail view through a confirmation or popup to a backend call, then
 * update the store, and only afterwards redraw.
 */
#include "Tarv.UI/Character/Roster/RosterScreen.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/BattleFlowApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Scenes/SessionShortcuts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Character/Roster/RosterRenamePopup.h"
#include "Tarv.UI/Character/Roster/RosterTexts.h"
#include "Tarv.UI/Character/Roster/SkillLearnPopup.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {
namespace {

namespace Texts = RosterTexts;

// The active entry is recorded both here and in RosterStore, so code that changes one must change
// the other. An empty optional means no entry is active.
void SetRosterKey(std::optional<std::string> key) {
  Managers::PlayerStateManager::Instance()->SetRosterKey(std::move(key));
}

}  // namespace

// ---- RosterCell

void RosterCell::Set(RosterStore::Entry entry, Click onClick) {
  entry_ = std::move(entry);
  onClick_ = std::move(onClick);
  // A null entry still replaces entry_ and the callback, so the cell stops answering clicks, but
  // its texts and marks stay as they were.
  if (!entry_) return;
  if (nameText_) nameText_->SetText(entry_->DisplayName());
  if (levelText_) levelText_->SetText(std::to_string(entry_->Level));
  if (activeMark_) activeMark_->SetActive(entry_->Active);
  // Cells are reused for other entries when the page changes, so the old marks are reset.
  // RefreshCells therefore has to call SetSelected after Set, not before.
  SetSelected(false);
  ShowHover(false);
}

void RosterCell::SetSelected(bool selected) {
  if (selectedMark_) selectedMark_->SetActive(selected);
}

void RosterCell::ShowHover(bool shown) {
  if (hoverMark_) hoverMark_->SetActive(shown);
}

void RosterCell::OnPointerClick(Engine::PointerEventData&) {
  ShowHover(false);
  if (onClick_ && entry_) onClick_(entry_);
}

void RosterCell::OnPointerEnter(Engine::PointerEventData&) { ShowHover(true); }
void RosterCell::OnPointerExit(Engine::PointerEventData&) { ShowHover(false); }

// ---- RequirementLine and RosterGatePanel

void RequirementLine::Set(const Engine::Ref<Engine::Sprite>& sprite, const std::string& text,
                          Engine::Color colour) const {
  if (Icon) Icon->SetSprite(sprite);
  if (Text) {
    Text->SetText(text);
    Text->SetColor(colour);
  }
}

void RosterGatePanel::Show() {
  GetGameObject()->SetActive(true);
  // Recomputed at each showing, since the player's level or flag may have changed while the panel
  // was hidden.
  Refresh();
}

void RosterGatePanel::Hide() { GetGameObject()->SetActive(false); }

// Both requirements are needed to enter. With the level met and the flag missing, the level line
// shows as met, the flag line as unmet, the button is disabled and the blocked object is shown.
void RosterGatePanel::Refresh() {
  const bool level = ScreenShortcuts::HasRequiredLevel();
  const bool flag = ScreenShortcuts::HasRequiredFlag();
  const std::string met(Texts::kGateMet);
  if (level) {
    levelLine_.Set(metSprite_, met, kMetColour);
  } else {
    levelLine_.Set(unmetSprite_,
                   Engine::Format(Texts::kGateLevelFormat, ScreenShortcuts::GetPlayerLevel(),
                                  ScreenShortcuts::kRequiredLevel),
                   kUnmetColour);
  }
  if (flag) {
    flagLine_.Set(metSprite_, met, kMetColour);
  } else {
    flagLine_.Set(unmetSprite_, std::string(Texts::kGateFlagText), kUnmetColour);
  }
  if (enterButton_) enterButton_->SetInteractable(level && flag);
  if (blockedObject_) blockedObject_->SetActive(!(level && flag));
}

void RosterGatePanel::OnEnable() {
  // Added on enable and removed on disable, so switching the panel off and on does not stack up
  // handlers and raise OnEnter several times per click.
  if (enterButton_) {
    enterButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RosterGatePanel::EnterClicked));
  }
}

void RosterGatePanel::OnDisable() {
  if (enterButton_) {
    enterButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &RosterGatePanel::EnterClicked));
  }
}

void RosterGatePanel::EnterClicked() {
  if (OnEnter) OnEnter();
}

// ---- RosterScreen

std::int32_t RosterScreen::PageCount(std::size_t n) {
  // Rounds up, with a minimum of one page. If the page size were 6, 13 entries would give (13 + 5)
  // / 6 = 3 pages, and an empty roster 0, raised to 1.
  const auto pages = static_cast<std::int32_t>((n + Texts::kPageSize - 1) / Texts::kPageSize);
  return std::max(pages, 1);
}

void RosterScreen::Awake() {
  // The callbacks hold a Ref and test it, so they do nothing once the screen is gone.
  Engine::Ref<RosterScreen> self(this);
  if (detail_) {
    detail_->OnActivate = [self] {
      if (self) self->Activate();
    };
    detail_->OnDeactivate = [self] {
      if (self) self->Deactivate();
    };
    detail_->OnDelete = [self] {
      if (self) self->Delete();
    };
    detail_->OnRename = [self] {
      if (self) self->Rename();
    };
    detail_->OnSkillClicked = [self](const RosterSkill& skill) {
      if (self) self->OpenSkill(skill);
    };
  }
  if (gate_) {
    gate_->OnEnter = [self] {
      if (self) self->EnterFromGate();
    };
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &RosterScreen::OnPageChanged));
  }
}

void RosterScreen::OnDisable() {
  // Overtakes a load still in progress. Such a load then returns without hiding the overlay, which
  // is why the overlay has to be hidden here.
  ++loadGeneration_;
  HideOwnOverlay();
}

void RosterScreen::HideOwnOverlay() {
  // The flag limits this to an overlay that this screen put up itself, and makes a second call
  // harmless.
  if (!overlayShown_) return;
  overlayShown_ = false;
  if (overlay_) overlay_->Hide();
}

void RosterScreen::Open() {
  // The flag stays set until the opening load ends or the screen is disabled, so opening again in
  // between is ignored.
  if (overlayShown_) return;
  // Must come before StartLoad: IsCurrent rejects the results of a load while the screen is
  // inactive.
  GetGameObject()->SetActive(true);
  overlayShown_ = true;
  overlay_ = Core::LoadingOverlay::Instance();
  if (overlay_) overlay_->Show();
  StartLoad();
}

// Loads without raising the overlay. If Open's overlay is still up, this newer load takes over
// hiding it.
void RosterScreen::Reload() { StartLoad(); }

void RosterScreen::Close() { GetGameObject()->SetActive(false); }

bool RosterScreen::IsCurrent(std::int64_t generation) const {
  return generation == loadGeneration_ && IsActiveAndEnabled();
}

void RosterScreen::StartLoad() {
  // If load 4 is still waiting when this makes 5, load 4 finds its number outdated when it resumes
  // and leaves the screen alone.
  const std::int64_t generation = ++loadGeneration_;
  selected_ = nullptr;
  if (detail_) detail_->Clear();
  RunLoad(Engine::Ref<RosterScreen>(this), generation).Forget();
}

// A coroutine: self is taken by value so that the Ref lives in its frame, and it is tested again
// after waiting because the screen may have gone meanwhile.
Engine::Task<void> RosterScreen::RunLoad(Engine::Ref<RosterScreen> self, std::int64_t generation) {
  std::exception_ptr failure;
  try {
    Engine::Task<void> load = RosterStore::Instance()->EnsureLoaded();
    co_await std::move(load);
    if (self && self->IsCurrent(generation)) {
      self->entries_ = &RosterStore::Instance()->Entries();
      self->ShowListOrGate();
      self->SelectDefault();
      // The overlay stays up until the selected entry's visual is ready.
      if (self->selected_ && self->detail_) co_await self->detail_->VisualTask();
    }
  } catch (...) {
    // Kept for later instead of handled here, so that success and failure both pass through the
    // generation check and the hiding of the overlay below.
    failure = std::current_exception();
  }
  // An overtaken load must not touch the overlay, which now belongs to the newer load or was
  // already hidden by OnDisable. Its error is dropped as well.
  if (!self || generation != self->loadGeneration_) co_return;
  self->HideOwnOverlay();
  if (failure && self->IsActiveAndEnabled()) Game::ApiErrorHandler::Handle(failure);
}

void RosterScreen::ShowListOrGate() {
  // The list objects and the gate are opposites: one entry is enough for the list, an empty roster
  // shows the gate.
  const bool any = !entries_->empty();
  for (const Engine::Ref<Engine::GameObject>& object : listObjects_) {
    if (object) object->SetActive(any);
  }
  if (!gate_) return;
  if (any) {
    gate_->Hide();
  } else {
    gate_->Show();
  }
}

void RosterScreen::SelectDefault() {
  const std::int32_t pages = PageCount(entries_->size());
  if (entries_->empty()) {
    page_ = 1;
    if (pager_) pager_->SetPage(1, pages);
    RefreshCells();
    return;
  }
  // Picks the first active entry, or the first of the list when none is active.
  auto active = std::find_if(entries_->begin(), entries_->end(),
                             [](const RosterStore::Entry& e) { return e->Active; });
  if (active == entries_->end()) active = entries_->begin();
  selected_ = *active;
  // Turns the zero-based index into a one-based page. If the page size were 6, index 7 would give
  // 7 / 6 + 1 = page 2.
  page_ = static_cast<std::int32_t>(active - entries_->begin()) / Texts::kPageSize + 1;
  if (pager_) pager_->SetPage(page_, pages);
  if (detail_) detail_->Show(selected_);
  RefreshCells();
}

void RosterScreen::RefreshCells() {
  Engine::Ref<RosterScreen> self(this);
  RosterCell::Click click = [self](const RosterStore::Entry& entry) {
    if (self) self->OnCellClicked(entry);
  };
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<RosterCell>& cell = cells_[i];
    if (!cell) continue;
    // The entry for cell i on the current page. If the page size were 6, cell 0 of page 2 would
    // show entry 6. Cells past the end of the list are hidden below.
    const std::size_t n = i + static_cast<std::size_t>(page_ - 1) * Texts::kPageSize;
    if (n >= entries_->size()) {
      cell->GetGameObject()->SetActive(false);
      continue;
    }
    cell->GetGameObject()->SetActive(true);
    const RosterStore::Entry& entry = (*entries_)[n];
    cell->Set(entry, click);
    cell->SetSelected(selected_ && entry->Key() == selected_->Key());
  }
}

void RosterScreen::OnPageChanged(std::int32_t page) {
  // Paging leaves the selection and the detail view alone, so the selected entry may be on a page
  // that is not showing.
  page_ = page;
  RefreshCells();
}

void RosterScreen::OnCellClicked(const RosterStore::Entry& entry) {
  // Copied before RefreshCells, because the reference may be to the clicked cell's own entry,
  // which RefreshCells sets anew.
  selected_ = entry;
  if (detail_) detail_->Show(selected_);
  RefreshCells();
}

// Used once the store has changed, to bring the cells and the detail view in line with it. It does
// not reload the roster, but it does restart the entry's visual load.
void RosterScreen::ShowSelectedAgain() {
  RefreshCells();
  if (detail_ && selected_) detail_->Show(selected_);
}

// The step runs only from the dialog's confirm callback; without a dialog nothing happens, so an
// action cannot go ahead unconfirmed.
void RosterScreen::Confirm(std::string_view title, std::string_view text,
                           void (RosterScreen::*step)()) {
  Engine::Ref<MessageDialog> dialog =
      PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  if (!dialog) return;
  Engine::Ref<RosterScreen> self(this);
  dialog->ShowWithConfirm(std::string(title), std::string(text), [self, step] {
    if (self) ((*self).*step)();
  });
}

void RosterScreen::Activate() {
  if (!selected_ || selected_->Active) return;
  Confirm(Texts::kActivateTitle, Texts::kActivateText, &RosterScreen::RunActivate);
}

void RosterScreen::Deactivate() {
  if (!selected_ || !selected_->Active) return;
  Confirm(Texts::kDeactivateTitle, Texts::kDeactivateText, &RosterScreen::RunDeactivate);
}

void RosterScreen::Delete() {
  if (!selected_) return;
  Confirm(Texts::kDeleteTitle, Texts::kDeleteText, &RosterScreen::RunDelete);
}

void RosterScreen::RunActivate() {
  // Tested again because the selection may have changed while the dialog was open; the step acts
  // on the entry selected now. Its key is copied so that later selection changes do not affect the
  // running call.
  if (!selected_) return;
  const std::string key = selected_->Key();
  Engine::Ref<RosterScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("roster activate").HideInline().FailWithHandle(),
      [key] { return Http::BattleFlowApi::Post1098(key); },
      [self, key](std::shared_ptr<Dto::BattleFlowRecord1098> answer, ScreenActionScope& scope) {
        Engine::Ref<RosterStore> store = RosterStore::Instance();
        // The returned record goes in before the active key is set, so the key has the last word.
        // The store and player state are updated even if the screen is gone; only the redraw needs
        // self.
        if (answer && answer->State) store->ReplaceFromRecord(*answer->State);
        store->SetActiveKey(key);
        SetRosterKey(key);
        if (self) self->ShowSelectedAgain();
        scope.HideOverlay();
      })
      .Forget();
}

void RosterScreen::RunDeactivate() {
  if (!selected_) return;
  const std::string key = selected_->Key();
  Engine::Ref<RosterScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("roster deactivate").HideInline().FailWithHandle(),
      [key] { return Http::BattleFlowApi::Post1099(key); },
      [self, key](ScreenActionScope& scope) {
        RosterStore::Instance()->ClearActive(key);
        SetRosterKey(std::nullopt);
        if (self) self->ShowSelectedAgain();
        scope.HideOverlay();
      })
      .Forget();
}

void RosterScreen::RunDelete() {
  if (!selected_) return;
  const std::string key = selected_->Key();
  // Read before the call, because the success handler first removes the entry and still has to
  // know whether the player's active key must be cleared.
  const bool wasActive = selected_->Active;
  Engine::Ref<RosterScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("roster delete").HideInline().FailWithHandle(),
      [key] { return Http::BattleFlowApi::Post1100(key); },
      [self, key, wasActive](ScreenActionScope& scope) {
        Engine::Ref<RosterStore> store = RosterStore::Instance();
        store->Remove(key);
        if (wasActive) SetRosterKey(std::nullopt);
        if (self) {
          // Set again before the calls below, which read the list through entries_. Nothing is
          // selected after a deletion, so the detail view stays empty until a cell is clicked.
          self->entries_ = &store->Entries();
          self->selected_ = nullptr;
          if (self->detail_) self->detail_->Clear();
          self->ShowListOrGate();
          const std::int32_t pages = PageCount(self->entries_->size());
          // Deleting the only entry of the last page removes that page: on page 3 with 2 pages
          // left, this moves back to page 2.
          self->page_ = std::min(self->page_, pages);
          if (self->pager_) self->pager_->SetPage(self->page_, pages);
          self->RefreshCells();
        }
        scope.HideOverlay();
      })
      .Forget();
}

void RosterScreen::Rename() {
  if (!selected_) return;
  Engine::Ref<RosterRenamePopup> popup =
      PopupRegistry::Instance()->GetByName<RosterRenamePopup>(PopupNames::kRosterRenamePopup);
  if (!popup) return;
  Engine::Ref<RosterScreen> self(this);
  // Assigned before Show at each opening, replacing the callback from an earlier one.
  popup->OnRenamed = [self](const std::string& name) {
    if (self) self->OnRenamed(name);
  };
  popup->Show(selected_->Key());
}

void RosterScreen::OpenSkill(const RosterSkill& skill) {
  if (!selected_) return;
  Engine::Ref<SkillLearnPopup> popup =
      PopupRegistry::Instance()->GetByName<SkillLearnPopup>(PopupNames::kSkillLearnPopup);
  if (!popup) return;
  Engine::Ref<RosterScreen> self(this);
  popup->OnLearned = [self](const std::string& key, const std::vector<std::string>& skills) {
    if (self) self->OnLearned(key, skills);
  };
  popup->Show(selected_->Key(), selected_->Definition, skill);
}

void RosterScreen::OnRenamed(const std::string& name) {
  if (!selected_) return;
  RosterStore::Instance()->Rename(selected_->Key(), name);
  ShowSelectedAgain();
}

void RosterScreen::OnLearned(const std::string& key, const std::vector<std::string>& skills) {
  if (!selected_) return;
  RosterStore::Instance()->SetSkills(key, skills);
  // Only the detail view is redrawn, since the cells show name, level and active mark but no
  // skills. A rename changes the cells too, so OnRenamed redraws both.
  if (detail_) detail_->Show(selected_);
}

void RosterScreen::EnterFromGate() {
  // The screen closes only when TryEnter succeeds; otherwise the gate stays up.
  if (ScreenShortcuts::TryEnter()) GetGameObject()->SetActive(false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RosterCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::RosterGatePanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::RosterScreen)
