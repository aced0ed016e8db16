/*
 * Keeps one page of candidates from the backend on a fixed set of cells and carries out what the
 * player presses on them. A page change, or CandidatesChangedEvent while the panel is enabled,
 * leads to Load, whose answer goes through Apply into records_ and topRecords_ and from there
 * through Redraw into the cells. A cell raises events that carry the cell itself, and Hook ties
 * them to the panel's actions. Those read the cell's record, send a request and, on success,
 * update the shared pick list or load the page again.
 */
#include "Tarv.UI/Character/Candidates/CandidateList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Rendering/RemoteImage.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/ActionPanelApi.h"
#include "Tarv.Managers/ManagerTexts.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Candidates/CandidateHubPanel.h"
#include "Tarv.UI/Character/Candidates/CandidateTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = CandidateTexts;

// Without an alert popup in the registry the message is dropped.
void ShowListAlert(std::string_view title, std::string_view message) {
  if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(title), std::string(message));
  }
}

// Hides the whole button instead of greying it out; a missing reference is skipped.
void SetButtonShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->GetGameObject()->SetActive(shown);
}

}  // namespace

// Missing wire parts become defaults here, so the cells need no wire checks. No picture at all
// leaves picture unset, while a picture without an address keeps its flag beside an empty address;
// Bind shows these two cases differently.
CandidateRecord::CandidateRecord(const Dto::ActionPanelRecord943& wire)
    : id(wire.id),
      requiredValue(wire.required),
      name(wire.name.value_or(std::string())),
      tier(wire.tier),
      selectGate(wire.selectGate),
      detailGate(wire.detailGate) {
  if (wire.picture) {
    picture = Picture{wire.picture->address.value_or(std::string()), wire.picture->flag};
  }
}

// ---- CandidateRowCell

void CandidateRowCell::Awake() {
  // Remembers the image's initial sprite before a download can replace it; Bind puts it back
  // whenever the cell changes candidate.
  if (picture_) defaultPicture_ = picture_->Sprite();
}

void CandidateRowCell::Start() {
  // Builds a click handler that raises one of this cell's events. The event is captured by
  // reference and lives inside the cell, so the Ref is tested first: once the cell is gone, that
  // reference must not be touched.
  auto raise = [this](Engine::Event<Engine::Ref<CandidateRowCell>>& event) {
    Engine::Ref<CandidateRowCell> self(this);
    return Engine::Delegate<>([self, &event] {
      if (self) event.Invoke(self);
    });
  };
  if (selectButton_) selectButton_->OnClick().AddListener(raise(selectRequested));
  if (dismissButton_) dismissButton_->OnClick().AddListener(raise(dismissRequested));
  if (detailButtonA_) detailButtonA_->OnClick().AddListener(raise(detailRequested));
  // The second detail needs nothing but the stored record, so the cell handles it itself and the
  // panel is not involved.
  if (detailButtonB_) {
    detailButtonB_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &CandidateRowCell::OpenDetailB));
  }
}

void CandidateRowCell::Bind(const CandidateRecord& record) {
  // Cells are reused, so a download still running for the previous candidate is stopped first;
  // otherwise its picture could arrive after this bind and stand beside the wrong name.
  if (download_) {
    StopCoroutine(*download_);
    download_.reset();
  }
  if (picture_) picture_->SetSprite(defaultPicture_);
  record_ = record;
  if (nameText_) nameText_->SetText(record.name);
  if (numberText_) numberText_->SetText(std::to_string(record.requiredValue));
  if (tierBadge_) tierBadge_->SetTier(record.tier);
  // A gate of 0 or below leaves the button enabled, 1 or more disables it.
  if (selectButton_) selectButton_->SetInteractable(record.selectGate <= 0);
  if (detailButtonA_) detailButtonA_->SetInteractable(record.detailGate <= 0);
  if (!record.picture) {
    if (pictureFlag_) pictureFlag_->SetActive(false);
    return;
  }
  if (pictureFlag_) pictureFlag_->SetActive(record.picture->flag);
  const std::string& address = record.picture->address;
  // An empty address also counts as blank, since all_of is true for an empty range. The cast is
  // needed because isspace is undefined for negative char values.
  const bool blank = std::all_of(address.begin(), address.end(),
                                 [](unsigned char c) { return std::isspace(c) != 0; });
  // The loader refuses addresses that are not web pictures and keeps the default on any
  // failure, so a hostile or broken address shows the default picture.
  if (!blank && picture_) download_ = StartCoroutine(Core::RemoteImage::LoadInto(address, picture_));
}

void CandidateRowCell::OpenDetailB() {
  // Stored first, so the id is in place before the scene is opened.
  Managers::ScreenStateStore::PendingIdB = record_.id;
  Core::ScreenNavigator::OpenPlayerDetailScene();
}

// ---- CandidateListPanel

void CandidateListPanel::Awake() {
  if (nextButton_) {
    nextButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &CandidateListPanel::NextPage));
  }
  if (previousButton_) {
    previousButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &CandidateListPanel::PrevPage));
  }
}

void CandidateListPanel::OnEnable() {
  Core::TypeEventBus::Subscribe<CandidatesChangedEvent>(
      Core::TypeEventBus::Handler<CandidatesChangedEvent>::Bind(
          this, &CandidateListPanel::OnCandidatesChanged));
}

void CandidateListPanel::OnDisable() {
  // The delegate is built anew, so it has to name the same object and method as the one in
  // OnEnable.
  Core::TypeEventBus::Unsubscribe<CandidatesChangedEvent>(
      Core::TypeEventBus::Handler<CandidatesChangedEvent>::Bind(
          this, &CandidateListPanel::OnCandidatesChanged));
}

void CandidateListPanel::Start() { Load(true).Forget(); }

void CandidateListPanel::NextPage() {
  // No upper limit is checked here; Apply hides the next button after a page that is not full. The
  // number changes before Load, which reads it for the request.
  ++page_;
  Load(false).Forget();
}

void CandidateListPanel::PrevPage() {
  // Page numbers start at 1, so a press on the first page sends no request.
  if (page_ <= 1) return;
  --page_;
  Load(false).Forget();
}

void CandidateListPanel::ResetToFirstPage() {
  // Loads even when page 1 is already shown, because its content may have changed.
  page_ = 1;
  Load(false).Forget();
}

Engine::Task<void> CandidateListPanel::Load(bool activate) {
  if (onLoadStarted) onLoadStarted();
  // Example: two quick presses on next start load 5 for page 2 and load 6 for page 3. If page 2
  // answers last, it finds loadGeneration_ at 6 and is dropped, without reaching Apply or
  // onLoadFinished.
  const std::int64_t generation = ++loadGeneration_;
  const std::int32_t page = page_;
  Engine::Ref<CandidateListPanel> self(this);
  // Made before the await: temporaries of an awaited full-expression are not safe here.
  Engine::Task<void> action = ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kPageAction)).NoOverlay().FailWithReport(),
      [page] { return Http::ActionPanelApi::Post943(page); },
      [self, generation, page, activate](
          std::optional<std::vector<std::shared_ptr<Dto::ActionPanelRecord943>>> answer) {
        // A newer load (another page, or the same page again) decides what is shown.
        if (!self || self->loadGeneration_ != generation || self->page_ != page) return;
        // A missing answer is treated like an empty page.
        self->Apply(answer.value_or(std::vector<std::shared_ptr<Dto::ActionPanelRecord943>>{}),
                    activate);
      });
  co_await std::move(action);
}

void CandidateListPanel::Apply(const std::vector<std::shared_ptr<Dto::ActionPanelRecord943>>& answer,
                               bool activate) {
  std::vector<CandidateRecord> page;
  for (const auto& wire : answer) {
    // Null entries are left out before counting, so the sizes below refer to records that can be
    // shown.
    if (wire) page.emplace_back(*wire);
  }
  // Bind what fits: a longer answer than the page's cells is cut at the page's capacity.
  const std::size_t capacity = static_cast<std::size_t>(PageCapacity(page_));
  if (page.size() > capacity) page.resize(capacity);
  const std::size_t count = page.size();

  records_.clear();
  if (emptyPlaceholder_) emptyPlaceholder_->SetActive(page_ == 1 && count == 0);
  SetButtonShown(nextButton_, count > 3);
  SetButtonShown(previousButton_, !(page_ == 1 && count < 5));
  if (count > 0) {
    // The first page is split: 8 records give 3 top records and 5 rows, while 2 records give 2 top
    // records and no rows. Later pages fill rows alone and leave topRecords_ as page 1 set them.
    if (page_ == 1) {
      topRecords_.clear();
      const std::size_t top = std::min(count, kTopCells);
      topRecords_.assign(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(top));
      records_.assign(page.begin() + static_cast<std::ptrdiff_t>(top), page.end());
    } else {
      records_ = std::move(page);
    }
    if (activate) GetGameObject()->SetActive(true);
    // A full page is the one sign that more may follow: 8 records on page 1, or 5 on a later page,
    // show the button, and 7 on page 1 hide it.
    SetButtonShown(nextButton_, count >= capacity);
    Redraw();
  } else {
    topRecords_.clear();
    Redraw();
    if (activate) GetGameObject()->SetActive(true);
  }
  if (onLoadFinished) onLoadFinished();
}

// Removes exactly the three delegates that Hook adds, so the two methods must be changed together.
void CandidateListPanel::Unhook(const Engine::Ref<CandidateRowCell>& cell) {
  cell->GetGameObject()->SetActive(false);
  cell->selectRequested.Remove(
      Engine::Delegate<Engine::Ref<CandidateRowCell>>(&CandidateListPanel::SelectCandidate));
  cell->dismissRequested.Remove(Engine::Delegate<Engine::Ref<CandidateRowCell>>::Bind(
      this, &CandidateListPanel::ConfirmDismiss));
  cell->detailRequested.Remove(
      Engine::Delegate<Engine::Ref<CandidateRowCell>>(&CandidateListPanel::OpenDetailA));
}

void CandidateListPanel::Hook(const Engine::Ref<CandidateRowCell>& cell) {
  cell->GetGameObject()->SetActive(true);
  cell->selectRequested.Add(
      Engine::Delegate<Engine::Ref<CandidateRowCell>>(&CandidateListPanel::SelectCandidate));
  cell->dismissRequested.Add(Engine::Delegate<Engine::Ref<CandidateRowCell>>::Bind(
      this, &CandidateListPanel::ConfirmDismiss));
  cell->detailRequested.Add(
      Engine::Delegate<Engine::Ref<CandidateRowCell>>(&CandidateListPanel::OpenDetailA));
}

void CandidateListPanel::Redraw() {
  // Every row is unhooked before any is hooked again. Without this, a second redraw would register
  // the handlers twice and one press would send two requests; it also hides rows that a shorter
  // page leaves over.
  for (const auto& cell : rowCells_) {
    if (cell) Unhook(cell);
  }
  // Top cells are touched on page 1 alone, so on later pages they keep their candidates and
  // handlers.
  if (page_ == 1) {
    for (const auto& cell : topCells_) {
      if (cell) Unhook(cell);
    }
    for (std::size_t i = 0; i < topRecords_.size() && i < topCells_.size(); ++i) {
      // A missing cell is skipped together with its record; later records do not move up.
      if (!topCells_[i]) continue;
      Hook(topCells_[i]);
      topCells_[i]->Bind(topRecords_[i]);
    }
  }
  for (std::size_t i = 0; i < records_.size() && i < rowCells_.size(); ++i) {
    if (!rowCells_[i]) continue;
    Hook(rowCells_[i]);
    rowCells_[i]->Bind(records_[i]);
  }
}

// Runs the local checks first and sends the request when all of them pass. The pick list changes
// after the backend has accepted, so a failed request leaves it as it was.
void CandidateListPanel::SelectCandidate(Engine::Ref<CandidateRowCell> cell) {
  if (!cell) return;
  // Copied out of the cell, because the cell may be bound to another candidate while the request
  // runs.
  const std::int64_t id = cell->Record().id;
  const std::int32_t required = cell->Record().requiredValue;
  auto state = Managers::PlayerStateManager::Instance();
  // Reaching the requirement is enough: with 50 required, 49 is refused and 50 passes.
  if (state->WalletValueE() < required) {
    ShowListAlert(Texts::kLockedTitle, Texts::kRequiredMessage);
    return;
  }
  const std::string status = state->GetPickLabel(id);
  if (status == Managers::ManagerTexts::kPickListFull) {
    ShowListAlert(Texts::kFullTitle, Texts::kFullMessage);
    return;
  }
  if (status == Managers::ManagerTexts::kPickListPicked) {
    ShowListAlert(Texts::kListedTitle, Texts::kListedMessage);
    return;
  }
  ScreenAction::Run(
      cell, ScreenActionOptions().Id(std::string(Texts::kSelectAction)).FailWithReport(),
      [id] { return Http::ActionPanelApi::Post944(id); },
      [id] {
        // The id is added before the hub refreshes its count text. Hub and banner are both
        // optional here.
        Managers::PlayerStateManager::Instance()->AddPickedId(id);
        if (auto hub = CandidateHubPanel::TryGetInstance()) hub->RefreshListCountText();
        if (auto banner = AnimatedPanel::TryGetInstance()) {
          banner->ShowTimed(std::string(Texts::kListedBanner), Texts::kBannerSeconds);
        }
      })
      .Forget();
}

void CandidateListPanel::OpenDetailA(Engine::Ref<CandidateRowCell> cell) {
  if (!cell) return;
  // The entry's detail is the duel against that candidate: the duel reads the stored id. (The
  // collection shop, which the same content entry number also names, has its own hub button.)
  Managers::ScreenStateStore::PendingId = cell->Record().id;
  Core::ScreenNavigator::OpenSessionTabScene1();
}

// Sends nothing by itself: the request starts from the dialog's confirmation, and without a dialog
// the press has no effect.
void CandidateListPanel::ConfirmDismiss(Engine::Ref<CandidateRowCell> cell) {
  auto dialog = PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  if (!dialog || !cell) return;
  // One confirmation, one dismiss: the confirmation is the dialog's own one-shot, dropped when
  // the dialog closes unconfirmed, so a later confirmation elsewhere dismisses nothing.
  Engine::Ref<CandidateListPanel> self(this);
  dialog->ShowWithConfirm(std::string(Texts::kDismissTitle), std::string(Texts::kDismissMessage),
                          [self, cell] {
                            if (self && cell) DismissCandidate(self, cell->Record().id);
                          });
}

void CandidateListPanel::DismissCandidate(Engine::Ref<CandidateListPanel> panel, std::int64_t id) {
  if (!panel) return;
  ScreenAction::Run(
      panel, ScreenActionOptions().Id(std::string(Texts::kDismissAction)).FailWithReport(),
      [id] { return Http::ActionPanelApi::Post954(id); },
      [panel] {
        // The current page is fetched again instead of removing the row locally, so the backend
        // decides which candidates fill the page.
        if (panel) panel->Load(false).Forget();
      })
      .Forget();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CandidateRowCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CandidateListPanel)
