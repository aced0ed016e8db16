/*
 * Fetches one reward table and draws its three lists into cells the screen already has. LoadAsync
 * turns the answer into entry lists, sets both pagers to page 1 and starts one coroutine per list;
 * a page change hides that list's cells and starts ShowPageAsync again. ShowEntryAsync draws a
 * single entry, at once for the known currency kinds and after awaiting a content definition for
 * anything else. The coroutines hold their own copies of the entries and cells, so a reload does
 * not change a list under them.
 */
#include "Tarv.UI/Shop/Lists/RewardTableScreen.h"

#include <cmath>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Lists/ShopsTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

// A missing list gives no entries. A missing kind or id becomes an empty string and the entry
// stays, so positions and page counts still match the answer.
std::vector<GrantEntry> TableEntries(
    const std::optional<std::vector<Dto::PlayerDataRecord751>>& list) {
  std::vector<GrantEntry> entries;
  if (!list) return entries;
  for (const Dto::PlayerDataRecord751& record : *list) {
    entries.push_back(GrantEntry{record.Kind.value_or(std::string()),
                                 record.Id.value_or(std::string()), record.Amount});
  }
  return entries;
}

// The division is done in floats and rounded up so that a partly filled last page counts: at ten a
// page, 21 entries give 3 pages and 0 entries give 0.
std::int32_t TablePageCount(std::size_t entries) {
  return static_cast<std::int32_t>(std::ceil(static_cast<float>(entries) /
                                             static_cast<float>(ShopsTexts::kRewardTablePageSize)));
}

bool IsKind(const GrantEntry& entry, std::string_view kind) { return entry.Kind == kind; }

}  // namespace

void RewardTableScreen::Awake() {
  // A key that is already set wins over the default. It is read when Start loads the table, so a
  // key set later does not change what is shown.
  if (tableKey_.empty()) tableKey_ = std::string(ShopsTexts::kRewardTableKey);
  // Both pagers are used without a check here and in LoadAsync, so they must be assigned; the back
  // button may be absent.
  firstPager_->OnPageChanged().AddListener(
      Engine::Delegate<std::int32_t>::Bind(this, &RewardTableScreen::OnFirstPageChanged));
  secondPager_->OnPageChanged().AddListener(
      Engine::Delegate<std::int32_t>::Bind(this, &RewardTableScreen::OnSecondPageChanged));
  if (backButton_) {
    backButton_->OnClick().AddListener(
        Engine::Delegate<>([] { Core::ScreenNavigator::OpenHomeScene(); }));
  }
}

void RewardTableScreen::Start() { LoadAsync(); }

void RewardTableScreen::HideContent() {
  if (contentRoot_) contentRoot_->SetActive(false);
}

void RewardTableScreen::HideAll(const Views& views) {
  for (const Engine::Ref<RewardCellView>& view : views) {
    if (view) view->GetGameObject()->SetActive(false);
  }
}

void RewardTableScreen::LoadAsync() {
  GetGameObject()->SetActive(true);
  Engine::Ref<RewardTableScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(ShopsTexts::kRewardTableLoadAction)),
      [key = tableKey_] { return Http::PlayerDataApi::Get750(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord750> answer) {
        if (!self) return;
        // An answer that is null empties all three lists, so entries of an earlier load do not
        // stay.
        self->top_ = answer ? TableEntries(answer->listA) : std::vector<GrantEntry>();
        self->first_ = answer ? TableEntries(answer->listB) : std::vector<GrantEntry>();
        self->second_ = answer ? TableEntries(answer->listC) : std::vector<GrantEntry>();
        // The lists are replaced before the pagers are set, because the page handlers read them.
        self->firstPager_->SetPage(1, TablePageCount(self->first_.size()));
        self->secondPager_->SetPage(1, TablePageCount(self->second_.size()));
        ShowTopAsync(self, self->top_, self->topViews_).Forget();
        self->firstPage_ = 1;
        HideAll(self->firstPageViews_);
        ShowPageAsync(self, 1, self->firstPageViews_, self->first_).Forget();
        self->secondPage_ = 1;
        HideAll(self->secondPageViews_);
        ShowPageAsync(self, 1, self->secondPageViews_, self->second_).Forget();
        // The content is turned on once the three tasks have started, not finished, so item cells
        // may still fill in afterwards.
        if (self->contentRoot_) self->contentRoot_->SetActive(true);
      })
      .Forget();
}

void RewardTableScreen::OnFirstPageChanged(std::int32_t page) {
  firstPage_ = page;
  // ShowPageAsync skips cells that have no entry, so without this a short last page would keep
  // cells of the page before.
  HideAll(firstPageViews_);
  ShowPageAsync(Engine::Ref<RewardTableScreen>(this), page, firstPageViews_, first_).Forget();
}

void RewardTableScreen::OnSecondPageChanged(std::int32_t page) {
  secondPage_ = page;
  HideAll(secondPageViews_);
  ShowPageAsync(Engine::Ref<RewardTableScreen>(this), page, secondPageViews_, second_).Forget();
}

// Any kind other than the first two gets the status icon; ShowEntryAsync asks for the three
// currency kinds and no others.
Engine::Ref<Engine::Sprite> RewardTableScreen::IconOf(std::string_view kind) const {
  using Icons = Core::SharedIcons;
  if (kind == Config::KeyTexts::kGrantBalance) {
    return balanceIcon_ ? balanceIcon_ : Icons::Get(Icons::kGrantKindAIcon);
  }
  if (kind == Config::KeyTexts::kGrantWalletB) {
    return walletBIcon_ ? walletBIcon_ : Icons::Get(Icons::kGrantKindBIcon);
  }
  return statusIcon_ ? statusIcon_ : Icons::Get(Icons::kGrantKindDIcon);
}

// The parameters are taken by value because the coroutine can outlive the caller's variables once
// it suspends. The view is used unchecked for currencies, so callers test it first.
Engine::Task<bool> RewardTableScreen::ShowEntryAsync(Engine::Ref<RewardTableScreen> self,
                                                     Engine::Ref<RewardCellView> view,
                                                     GrantEntry entry, bool top) {
  const bool balance = IsKind(entry, Config::KeyTexts::kGrantBalance);
  const bool status = IsKind(entry, Config::KeyTexts::kGrantStatusA);
  if (balance || status || IsKind(entry, Config::KeyTexts::kGrantWalletB)) {
    Engine::Ref<Engine::Sprite> picture;
    // A status entry gets the picture in every list; a balance entry gets it in the top list
    // alone, from the large amount upwards, that amount included.
    if (status || (top && balance && entry.Amount >= ShopsTexts::kRewardTableLargeAmount)) {
      picture = self->statusPicture_;
    }
    view->ShowByKind(entry.Kind, self->IconOf(entry.Kind), {}, entry.Amount, picture, std::nullopt);
    co_return true;
  }
  Engine::Task<Services::ContentGetters::Item> load =
      Services::ContentGetters::GetItemAsync(entry.Kind, entry.Id);
  Services::ContentGetters::Item item = co_await std::move(load);
  // The cell may have gone during the wait, so it is tested again before drawing.
  if (!view || !item) co_return false;
  view->Show(Engine::Ref<Data::DataDefinition>(item.get()), entry.Kind, 1);
  co_return true;
}

Engine::Task<void> RewardTableScreen::ShowTopAsync(Engine::Ref<RewardTableScreen> self,
                                                   std::vector<GrantEntry> entries, Views views) {
  if (entries.size() > views.size()) {
    Engine::Debug::LogWarning(std::string(ShopsTexts::kRewardTableTooManyTop) +
                                  std::to_string(views.size()) + " of " +
                                  std::to_string(entries.size()),
                              self.Get());
  }
  // The loop ends at the shorter of the two lists: 5 entries for 3 cells show the first 3. Each
  // entry is awaited before the next begins, so they appear in order.
  for (std::size_t i = 0; i < entries.size() && i < views.size(); ++i) {
    // Tested on every round, since the screen may go away during an await. An empty cell slot ends
    // the whole list, not just its own entry.
    if (!self || !views[i]) co_return;
    Engine::Task<bool> shown = ShowEntryAsync(self, views[i], entries[i], true);
    const bool found = co_await std::move(shown);
    // A missing definition is logged with its kind and id, and the loop goes on to the next entry.
    if (!found) {
      Engine::Debug::LogError(std::string(ShopsTexts::kRewardTableNoItem) + entries[i].Kind +
                              std::string(ShopsTexts::kRewardTableNoItemId) + entries[i].Id);
    }
  }
}

Engine::Task<void> RewardTableScreen::ShowPageAsync(Engine::Ref<RewardTableScreen> self,
                                                    std::int32_t page, Views views,
                                                    std::vector<GrantEntry> entries) {
  for (std::size_t i = 0; i < views.size(); ++i) {
    // Pages count from 1. At ten a page, cell 3 of page 2 maps to entry 13; page 0 gives negative
    // indexes for the first ten cells, which the next check skips.
    const std::int64_t e = static_cast<std::int64_t>(page - 1) * ShopsTexts::kRewardTablePageSize +
                           static_cast<std::int64_t>(i);
    if (e < 0 || e >= static_cast<std::int64_t>(entries.size())) continue;
    if (!self || !views[i]) co_return;
    // The cell is turned on before its item is awaited, so it can be visible for a moment before
    // it is filled or hidden again.
    views[i]->GetGameObject()->SetActive(true);
    Engine::Task<bool> shown =
        ShowEntryAsync(self, views[i], entries[static_cast<std::size_t>(e)], false);
    // An item not found leaves its cell hidden.
    const bool found = co_await std::move(shown);
    if (!found && views[i]) views[i]->GetGameObject()->SetActive(false);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardTableScreen)
