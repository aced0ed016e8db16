/*
 * Loads three entry lists with one request and draws them into a header row and two paged pools.
 * The answer handler keeps the lists as members, so a later page change redraws from them without
 * another request. Each page fill follows the same order: hide the pool's cells, then let a
 * coroutine switch on the ones that have something to show. The fills are started without being
 * awaited, so cells that need an item lookup can appear after the content is already visible.
 */
#include "Tarv.UI/Rewards/Picks/PickPoolPopup.h"

#include <cmath>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Picks/PickIcons.h"
#include "Tarv.UI/Rewards/Picks/PickTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = PickTexts;

// These kinds are drawn at once; any other kind needs a definition lookup by kind and id first.
bool DrawnByKind(std::string_view kind) {
  return kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB || kind == Keys::kGrantStatusA;
}

// An absent list gives no entries, and an absent kind or id becomes an empty string, so the fills
// need no optional checks.
std::vector<GrantEntry> EntriesOf(
    const std::optional<std::vector<Dto::PlayerDataRecord751>>& list) {
  std::vector<GrantEntry> entries;
  if (!list) return entries;
  for (const Dto::PlayerDataRecord751& record : *list) {
    entries.push_back(GrantEntry{record.Kind.value_or(std::string()),
                                 record.Id.value_or(std::string()), record.Amount});
  }
  return entries;
}

// The page count of a pool: ceil(count / 10.0), its integer part.
std::int32_t PagesOf(std::size_t count) {
  // The division must be in floating point: 11 entries give 1.1 and so 2 pages, where an integer
  // division would give 1. 10 entries give 1 page and an empty pool gives 0.
  return static_cast<std::int32_t>(
      std::ceil(static_cast<float>(count) / static_cast<float>(Texts::kPoolPageSize)));
}

}  // namespace

// The pool asked for unless SetPoolId replaces it before ShowAsync, which copies the id when it is
// called.
PickPoolPopup::PickPoolPopup() : poolId_(PickTexts::kTrackId) {}

void PickPoolPopup::Awake() {
  if (pagerA_) {
    pagerA_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &PickPoolPopup::OnPageA));
  }
  if (pagerB_) {
    pagerB_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &PickPoolPopup::OnPageB));
  }
  if (closeButton_) {
    closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PickPoolPopup::Close));
  }
  // SetSorting does nothing until this lookup has run and found a canvas.
  canvas_ = GetComponent<Engine::Canvas>();
}

void PickPoolPopup::SetSorting(std::string layerName, std::int32_t order) {
  if (!canvas_) return;
  canvas_->SetSortingLayerName(std::move(layerName));
  canvas_->SetSortingOrder(order);
}

// Switches off only the content object, not the popup's own object. ShowAsync turns the content on
// again once a new answer has been handled.
void PickPoolPopup::Close() {
  if (contentObject_) contentObject_->SetActive(false);
}

// The popup's own sprite for the kind is offered first and PickIcons falls back to the shared one.
// The last line takes every remaining kind, but the fills call this only for the three kinds drawn
// by kind.
Engine::Ref<Engine::Sprite> PickPoolPopup::IconFor(std::string_view kind) const {
  if (kind == Keys::kGrantBalance) return PickIcons::ForKind(kind, kindAIcon_);
  if (kind == Keys::kGrantStatusA) return PickIcons::ForKind(kind, kindDIcon_);
  return PickIcons::ForKind(kind, kindBIcon_);
}

void PickPoolPopup::ShowAsync() {
  Engine::Ref<PickPoolPopup> self(this);
  GetGameObject()->SetActive(true);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("pick pool").FailWithHandle(),
      [poolId = poolId_] { return Http::PlayerDataApi::Get756(poolId); },
      [self](std::shared_ptr<Dto::PlayerDataRecord750> answer) {
        if (!self) return;
        // A null answer is handled as three empty lists, so both pagers are set to page 1 of 0 and
        // no entry is drawn.
        const Dto::PlayerDataRecord750 lists = answer ? *answer : Dto::PlayerDataRecord750();
        self->headerEntries_ = EntriesOf(lists.listA);
        self->poolAEntries_ = EntriesOf(lists.listB);
        self->poolBEntries_ = EntriesOf(lists.listC);
        // Pages count from 1: 23 entries set the pager to page 1 of 3.
        if (self->pagerA_) self->pagerA_->SetPage(1, PagesOf(self->poolAEntries_.size()));
        if (self->pagerB_) self->pagerB_->SetPage(1, PagesOf(self->poolBEntries_.size()));
        ShowHeaderAsync(self, self->headerEntries_, self->headerCells_).Forget();
        self->pageA_ = 1;
        // Needed because ShowPageAsync switches cells on but never off; without it, cells from an
        // earlier showing would remain beside a shorter list.
        HideCells(self->poolACells_);
        ShowPageAsync(self, 1, self->poolACells_, self->poolAEntries_).Forget();
        self->pageB_ = 1;
        HideCells(self->poolBCells_);
        ShowPageAsync(self, 1, self->poolBCells_, self->poolBEntries_).Forget();
        if (self->contentObject_) self->contentObject_->SetActive(true);
      })
      .Forget();
}

// Runs on the pager's event and draws from the entries kept by the last load.
void PickPoolPopup::OnPageA(std::int32_t page) {
  pageA_ = page;
  HideCells(poolACells_);
  ShowPageAsync(this, page, poolACells_, poolAEntries_).Forget();
}

void PickPoolPopup::OnPageB(std::int32_t page) {
  pageB_ = page;
  HideCells(poolBCells_);
  ShowPageAsync(this, page, poolBCells_, poolBEntries_).Forget();
}

bool PickPoolPopup::WithPicture(std::string_view kind, std::int64_t amount, bool header) {
  if (kind == Keys::kGrantStatusA) return true;
  // In the header 1000 carries the picture and 999 does not; in a pool this kind goes without it
  // at any amount.
  return header && kind == Keys::kGrantBalance && amount >= Texts::kLargeBalanceAmount;
}

void PickPoolPopup::HideCells(const std::vector<Engine::Ref<RewardCellView>>& cells) {
  for (const Engine::Ref<RewardCellView>& cell : cells) {
    if (cell) cell->GetGameObject()->SetActive(false);
  }
}

// Cells and entries are taken by value, so the coroutine keeps its own copies. A reload that
// replaces the member lists during a lookup leaves the entry reference below valid.
Engine::Task<void> PickPoolPopup::ShowPageAsync(Engine::Ref<PickPoolPopup> popup, std::int32_t page,
                                                std::vector<Engine::Ref<RewardCellView>> cells,
                                                std::vector<GrantEntry> entries) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Page 2, cell 3 gives 3 + 1 * 10 = 13, the fourteenth entry.
    const std::int64_t index =
        static_cast<std::int64_t>(i) + static_cast<std::int64_t>(page - 1) * Texts::kPoolPageSize;
    // On page 3 of 23 entries, cells 0 to 2 take entries 20 to 22; cell 3 would need entry 23, so
    // it is passed over and stays hidden. A page below 1 gives negative indexes, which are passed
    // over too.
    if (index < 0 || index >= static_cast<std::int64_t>(entries.size())) continue;
    const GrantEntry& entry = entries[static_cast<std::size_t>(index)];
    Engine::Ref<RewardCellView> cell = cells[i];
    if (!popup || !cell) co_return;
    if (DrawnByKind(entry.Kind)) {
      Engine::Ref<Engine::Sprite> picture = WithPicture(entry.Kind, entry.Amount, false)
                                                ? popup->picture_
                                                : Engine::Ref<Engine::Sprite>();
      cell->GetGameObject()->SetActive(true);
      cell->ShowByKind(entry.Kind, popup->IconFor(entry.Kind), {}, entry.Amount, picture,
                       std::nullopt);
      continue;
    }
    // Lookups run one after another, so items appear in cell order and a slow one holds back the
    // cells behind it.
    std::shared_ptr<Data::DataDefinition> item =
        co_await Services::ContentGetters::GetItemAsync(entry.Kind, entry.Id);
    // The cell is switched on only after the lookup succeeds, so it never shows empty while
    // waiting.
    if (!item || !cell) continue;
    cell->GetGameObject()->SetActive(true);
    cell->Show(Engine::Ref<Data::DataDefinition>(item.get()), entry.Kind, 1);
    // A reward shows what it is, not what it is worth.
    cell->HideValue();
  }
}

// Unlike a page fill, this does not change whether a cell is active; it only sets what the cell
// draws.
Engine::Task<void> PickPoolPopup::ShowHeaderAsync(Engine::Ref<PickPoolPopup> popup,
                                                  std::vector<GrantEntry> entries,
                                                  std::vector<Engine::Ref<RewardCellView>> cells) {
  // Six entries for four cells log "4 of 6", and the loop below then draws the first four.
  if (entries.size() > cells.size()) {
    Engine::Debug::LogWarning(std::string(Texts::kPoolHeaderBeyondCellsLog) +
                              std::to_string(cells.size()) + " of " +
                              std::to_string(entries.size()));
  }
  for (std::size_t i = 0; i < entries.size() && i < cells.size(); ++i) {
    const GrantEntry& entry = entries[i];
    Engine::Ref<RewardCellView> cell = cells[i];
    if (!popup || !cell) co_return;
    if (DrawnByKind(entry.Kind)) {
      const bool withPicture = WithPicture(entry.Kind, entry.Amount, true);
      cell->ShowByKind(entry.Kind, popup->IconFor(entry.Kind), {}, entry.Amount,
                       withPicture ? popup->picture_ : Engine::Ref<Engine::Sprite>(), std::nullopt);
      continue;
    }
    std::shared_ptr<Data::DataDefinition> item =
        co_await Services::ContentGetters::GetItemAsync(entry.Kind, entry.Id);
    // A missing definition is logged as an error here, while a pool skips it silently. The loop
    // goes on with the next entry and this cell is left as it was.
    if (!item) {
      Engine::Debug::LogError(std::string(Texts::kPoolMissingItemLog1) + entry.Kind +
                              std::string(Texts::kPoolMissingItemLog2) + entry.Id);
      continue;
    }
    // The cell may have gone during the lookup, so it is tested again before drawing.
    if (!cell) co_return;
    cell->Show(Engine::Ref<Data::DataDefinition>(item.get()), entry.Kind, 1);
    cell->HideValue();
  }
}

}  // namespace Tarv::UI

// The canvas, the page numbers and the entry lists are not in the class's field list; they are
// filled at run time by Awake, ShowAsync and the page handlers.
ENGINE_DEFINE_FIELDS(Tarv::UI::PickPoolPopup)
