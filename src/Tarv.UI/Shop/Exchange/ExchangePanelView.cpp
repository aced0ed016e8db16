/*
 * Draws what the panel hands over and relays clicks back as events. Bind connects buttons, tabs
 * and cells once, on Awake, and Unbind releases the cell handlers on destruction. ShowPage stores
 * the page number that the previous and next relays count from, so paging is a round trip: the
 * click raises a request, and the page changes only when ShowPage is called again. ShowOwnedAsync
 * runs beside this and uses generation_ to end older icon loads.
 */
#include "Tarv.UI/Shop/Exchange/ExchangePanelView.h"

#include <algorithm>
#include <utility>

#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanelTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {
namespace {

namespace PanelTexts = ExchangePanelTexts;

// Buttons left unset in the scene are skipped.
void Listen(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
  if (button) button->OnClick().AddListener(Engine::Delegate<>(std::move(action)));
}

}  // namespace

void ExchangePanelView::Bind() {
  Engine::Ref<ExchangePanelView> self(this);
  // Every relay raises only when its event has handlers.
  Listen(openButton_, [self] {
    if (self && !self->OpenRequested.Empty()) self->OpenRequested.Invoke();
  });
  Listen(previousButton_, [self] {
    // The page is read at click time, not when bound. The result may lie outside the list; the
    // panel's ShowPage clamps it.
    if (self && !self->PageRequested.Empty()) self->PageRequested.Invoke(self->currentPage_ - 1);
  });
  Listen(nextButton_, [self] {
    if (self && !self->PageRequested.Empty()) self->PageRequested.Invoke(self->currentPage_ + 1);
  });
  for (const ExchangeCategoryTab& tab : categoryTabs_) {
    // The key is copied into the handler, so it does not depend on the loop's tab reference.
    Listen(tab.button, [self, key = tab.key] {
      if (self && !self->CategorySelected.Empty()) self->CategorySelected.Invoke(key);
    });
  }
  for (const Engine::Ref<RequirementCell>& cell : cells_) {
    if (!cell) continue;
    CellTokens tokens;
    tokens.cell = cell;
    tokens.exchange = cell->ExchangeClicked().Add([self](ExchangeEntry entry) {
      if (self && !self->ExchangeRequested.Empty())
        self->ExchangeRequested.Invoke(std::move(entry));
    });
    tokens.info = cell->InfoClicked().Add([self](ExchangeEntry entry) {
      if (self && !self->InfoRequested.Empty()) self->InfoRequested.Invoke(std::move(entry));
    });
    // A cell without a reward cell keeps a default preview token, which is why Unbind tests for
    // the reward cell before removing it.
    if (cell->RewardCell()) {
      tokens.preview = cell->RewardCell()->AddClicked([self](RewardCellButton::Payload definition) {
        if (self && !self->PreviewRequested.Empty()) {
          self->PreviewRequested.Invoke(std::move(definition));
        }
      });
    }
    cellTokens_.push_back(std::move(tokens));
  }
}

void ExchangePanelView::Unbind() {
  // The button and tab listeners go with their destroyed objects; the cells may outlive us.
  for (const CellTokens& tokens : cellTokens_) {
    // A cell destroyed before the view has nothing left to detach from.
    if (!tokens.cell) continue;
    tokens.cell->ExchangeClicked().Remove(tokens.exchange);
    tokens.cell->InfoClicked().Remove(tokens.info);
    if (tokens.cell->RewardCell()) tokens.cell->RewardCell()->RemoveClicked(tokens.preview);
  }
  cellTokens_.clear();
}

void ExchangePanelView::SetEndTime(std::string_view text) { countdown_->SetEndTime(text); }

Engine::Task<void> ExchangePanelView::ShowOwnedAsync(Engine::Ref<ExchangePanelView> view,
                                                     std::vector<std::string> ids,
                                                     OwnedCounts owned) {
  // Marks this call as the newest display. If it takes 4 and another call raises the counter to 5
  // during a load, this one stops when it resumes.
  const std::int32_t generation = ++view->generation_;
  const std::vector<ExchangeTokenSlot>& slots = view->tokenSlots_;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Slots are matched to ids by position: with 2 ids and 3 slots the third slot is hidden. All
    // counts are written before the first wait, so they do not depend on the icons.
    const bool shown = i < ids.size();
    slots[i].root->SetActive(shown);
    if (!shown) continue;
    const auto found = owned.find(ids[i]);
    const std::int64_t count = found == owned.end() ? 0 : found->second;
    slots[i].countText->SetText(Engine::Format(PanelTexts::kTokenCountFormat, count));
  }
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Ids beyond the last slot have nowhere to show an icon, so loading ends there.
    if (!view || i >= view->tokenSlots_.size()) co_return;
    Engine::Ref<Services::ContentGetters::StackableDefinition> definition =
        co_await Services::ContentGetters::GetStackableDefinitionAsync(ids[i]);
    // Both can change during the wait: the view may be destroyed, or a newer display may own the
    // slots.
    if (!view || view->generation_ != generation) co_return;
    // A token without a definition leaves its image untouched, and the remaining icons still load.
    if (!definition) continue;
    const ExchangeTokenSlot& slot = view->tokenSlots_[i];
    slot.image->SetSprite(definition->Icon);
    // Enabled only after the sprite is set, so an image that starts disabled first appears with
    // its icon.
    slot.image->SetEnabled(true);
  }
}

void ExchangePanelView::ShowCategories(const std::set<std::string, std::less<>>& categories,
                                       std::string_view current) {
  for (const ExchangeCategoryTab& tab : categoryTabs_) {
    const bool shown = tab.key == PanelTexts::kAllCategories || categories.contains(tab.key);
    if (tab.button) tab.button->GetGameObject()->SetActive(shown);
    if (tab.label)
      tab.label->SetColor(tab.key == current ? selectedTabColour_ : unselectedTabColour_);
  }
}

void ExchangePanelView::ShowPage(const std::vector<ExchangeEntry>& entries, std::int32_t page,
                                 std::int32_t pageCount, const OwnedCounts& owned) {
  // 64-bit, so the product of page and size below cannot overflow.
  const std::int64_t size = PageSize();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const std::int64_t index =
        static_cast<std::int64_t>(page) * size + static_cast<std::int64_t>(i);
    // With 6 cells and 13 entries, page 2 starts at index 12: the first cell gets the last entry
    // and the other five get none. Those cells are still set up, as a skipped one would keep the
    // previous page's offer.
    std::optional<ExchangeEntry> entry;
    if (index >= 0 && index < static_cast<std::int64_t>(entries.size()))
      entry = entries[static_cast<std::size_t>(index)];
    RequirementCell::SetupAsync(cells_[i], std::move(entry), owned).Forget();
  }
  emptyMarker_->SetActive(entries.empty());
  pageLabel_->SetText(Engine::Format(PanelTexts::kPageFormat, page + 1, std::max(pageCount, 1)));
  previousButton_->SetInteractable(page > 0);
  // Pages count from 0, so with 3 pages the button is off at page 2.
  nextButton_->SetInteractable(page < pageCount - 1);
  currentPage_ = page;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ExchangePanelView)
