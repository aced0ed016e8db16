/*
 * Runs two claim flows of the same shape: a screen fetches records, its view spreads them over a
 * fixed set of cells, and a cell click comes back to the screen through a callback that starts the
 * claim request. The screens connect that callback in OnEnable and clear it in OnDisable, so the
 * view's cells can keep their own handlers. After a grant claim the whole list is fetched again,
 * while a cell claim changes only the clicked cell and publishes RewardStateChanged. Replies
 * arrive later, so the handlers hold a reference to the screen and test it before each use.
 */
#include "Tarv.UI/Rewards/Events/ClaimScreens.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/GrantClaimApi.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"
#include "Tarv.UI/Kit/Lists/PooledListEvents.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Rewards/Events/EventTexts.h"
#include "engine/records/Record.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = EventTexts;

// An answer without tiers gives an empty list, and absent texts become empty strings, so the code
// after this deals with plain values only.
std::vector<ProgressGrantRecord> GrantsOf(const Dto::GrantClaimRecord704& response) {
  std::vector<ProgressGrantRecord> grants;
  if (!response.tiers) return grants;
  for (const Dto::GrantTierRecord704& tier : *response.tiers) {
    grants.push_back(ProgressGrantRecord{tier.kind.value_or(std::string()), tier.id.value_or(std::string()), tier.amount,
                                         tier.key.value_or(std::string()), tier.threshold});
  }
  return grants;
}

// Without a state manager or a loaded profile this answers false, so the item id is then resolved
// for the other variant.
bool VariantB() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state && state->Profile && state->Profile->IsVariantB();
}

}  // namespace

// ---- grant claim view and screen

void GrantClaimView::SortByRequirement(std::vector<ProgressGrantRecord>& grants) {
  // The sort is stable: grants with equal requirements keep the answer's order. Requirements 10,
  // 50 (first) and 50 (second) become 50 (first), 50 (second), 10.
  std::stable_sort(grants.begin(), grants.end(), [](const ProgressGrantRecord& a, const ProgressGrantRecord& b) {
    return a.RequiredProgress > b.RequiredProgress;
  });
}

void GrantClaimView::Bind(const Dto::GrantClaimRecord704& response) {
  // An answer without a progress record counts as progress 0 with nothing claimed.
  const std::int32_t progress = response.progressRecord ? response.progressRecord->progress : 0;
  const std::vector<std::string> claimed = response.progressRecord && response.progressRecord->claimedKeys
                                               ? *response.progressRecord->claimedKeys
                                               : std::vector<std::string>();
  if (progressText_) progressText_->SetText(std::to_string(progress));
  std::vector<ProgressGrantRecord> grants = GrantsOf(response);
  SortByRequirement(grants);
  Engine::Ref<GrantClaimView> self(this);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<GrantCell>& cell = cells_[i];
    if (!cell) continue;
    // A cell past the grants gets none, which hides it (rather than reading past the list).
    if (i >= grants.size()) {
      cell->SetAsync(nullptr, false, progress).Forget();
      continue;
    }
    const ProgressGrantRecord& grant = grants[i];
    // An earlier bind with fewer grants may have hidden this cell, so it is switched on again
    // before it is filled.
    cell->GetGameObject()->SetActive(true);
    // Claimed state is matched by grant id and not by position, because the list was reordered
    // above.
    const bool isClaimed = std::find(claimed.begin(), claimed.end(), grant.GrantId) != claimed.end();
    cell->SetAsync(&grant, isClaimed, progress).Forget();
    // Assigning replaces the previous handler, so binding again after each claim does not stack
    // calls. The handler looks up claimClicked when the click happens, so clearing it in OnDisable
    // silences every cell at once.
    cell->clicked = [self](const ProgressGrantRecord& clicked) {
      if (self && self->claimClicked) self->claimClicked(clicked);
    };
  }
}

void GrantClaimScreen::EnsureParts() {
  // Looks up only what is still unset, so every entry point can call this first, whether or not
  // Awake has run.
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) view_ = GetComponent<GrantClaimView>();
}

void GrantClaimScreen::OnEnable() {
  Engine::Ref<GrantClaimScreen> self(this);
  // Connects the view that EnsureParts found earlier; there is no lookup here, and without a view
  // nothing is connected.
  if (view_) {
    view_->claimClicked = [self](const ProgressGrantRecord& grant) {
      if (self) self->OnClaim(grant);
    };
  }
}

void GrantClaimScreen::OnDisable() {
  if (view_) view_->claimClicked = nullptr;
}

void GrantClaimScreen::Show(const std::string& eventKey) {
  // The key is kept for the load log; the request itself takes no key.
  eventKey_ = eventKey;
  Open(true);
}

void GrantClaimScreen::Close() {
  EnsureParts();
  if (showHide_) showHide_->Hide();
}

// Fetches the grants and binds them. With show false, as after a claim, the cells are refreshed
// without calling Show on the panel again.
void GrantClaimScreen::Open(bool show) {
  EnsureParts();
  Engine::Ref<GrantClaimScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kGrantClaimLoadAction)).FailWithReport().HideInline(),
      [] { return Http::GrantClaimApi::GetGrants(); },
      [self, show](std::shared_ptr<Dto::GrantClaimRecord704> response, ScreenActionScope& scope) {
        // A null response is treated as an empty record: the count is 0, progress shows 0 and all
        // cells are hidden, so the lines below need no further null checks.
        const Dto::GrantClaimRecord704 answer = response ? *response : Dto::GrantClaimRecord704();
        const std::size_t count = answer.tiers ? answer.tiers->size() : 0;
        Engine::Debug::LogFormat(Texts::kGrantClaimLoadLog, self ? self->eventKey_ : std::string(), count);
        for (std::size_t i = 0; i < count; ++i) {
          Engine::Debug::LogFormat(Texts::kGrantClaimEntryLog, i, Engine::ToJson((*answer.tiers)[i]));
        }
        if (self && self->view_) self->view_->Bind(answer);
        if (self && show && self->showHide_) self->showHide_->Show();
        scope.HideOverlay();
      })
      .Forget();
}

// A wallet-C grant reaches the inventory too and no status kind is switched on, as the claim
// has always done.
void GrantClaimScreen::OnClaim(const ProgressGrantRecord& grant) {
  Engine::Ref<GrantClaimScreen> self(this);
  // The request and its handler copy the id and the grant, since the caller's reference need not
  // live until the reply.
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kGrantClaimAction)).FailWithHandle().HideInline(),
      [id = grant.GrantId] { return Http::GrantClaimApi::ClaimGrant(id); },
      [self, grant](ScreenActionScope& scope) -> Engine::Task<void> {
        // The id depends on the player's variant at the time of the reply. If none can be
        // resolved, the entry goes on with an empty id.
        GrantEntry entry{grant.Kind, Services::ContentGetters::ResolveVariantId(grant.Kind, grant.ItemId, VariantB()).value_or(std::string()),
                         grant.Amount};
        RoutedGrant form;
        form.creditedOnly = {std::string(Keys::kGrantWalletB), std::string(Keys::kGrantBalance)};
        form.sortingLayer = std::string(Texts::kGrantClaimDialogLayer);
        Engine::Task<void> applied = GrantApplier::ApplyRoutedAsync(std::move(entry), std::move(form));
        co_await std::move(applied);
        // The overlay comes down before the reload, which is an action of its own. The reload
        // starts only once the grant has been applied, and the new claimed marks come from the
        // fetched answer rather than from a local change.
        scope.HideOverlay();
        if (self) self->Open(false);
      })
      .Forget();
}

// ---- cell claim view and screen

ClaimCellModel ClaimCellModel::From(const Dto::PlayerDataRecord745& record) {
  ClaimCellModel model;
  model.CellId = record.number;
  model.Kind = record.kind.value_or(std::string());
  // A missing item id becomes empty, which later makes the claim skip the crediting step.
  model.ItemId = record.itemId.value_or(std::string());
  model.Amount = record.amount;
  model.Claimed = record.flagA;
  model.Claimable = record.flagB;
  return model;
}

namespace {

// The cell's fill: the track entry the cell draws (its claimable and claimed flags the other
// way round from the answer's), numbered by the cell's id where the number can carry it.
RewardTrackEntry EntryOf(const ClaimCellModel& model) {
  RewardTrackEntry entry;
  // A wider id becomes 0 instead of being cut down: 4294967297 would otherwise turn into 1, the
  // number of a different cell. The claim itself reads the full id from the model, not this
  // number.
  entry.claimNumber = CellClaimScreen::ClaimableId(model.CellId) ? static_cast<std::int32_t>(model.CellId) : 0;
  entry.kind = model.Kind;
  entry.itemId = model.ItemId;
  entry.amount = model.Amount;
  entry.flagA = model.Claimable;
  entry.flagB = model.Claimed;
  return entry;
}

}  // namespace

void CellClaimView::Bind(const PooledEventStatus* status, const std::vector<ClaimCellModel>& models) {
  // Without a status the title shows event number 0.
  if (titleText_) titleText_->SetText(Engine::Format(Texts::kCellClaimTitleFormat, status ? status->EventNumber : 0));
  BindCells(models);
}

void CellClaimView::BindCells(const std::vector<ClaimCellModel>& models) {
  // Clears every slot first, so a cell left unused by this answer does not keep the model of an
  // earlier one.
  models_.assign(cells_.size(), std::nullopt);
  // Unlike the models, these flags must survive a new bind: resize keeps the existing values and
  // adds false only for new slots.
  connected_.resize(cells_.size(), false);
  Engine::Ref<CellClaimView> self(this);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<RewardListView>& cell = cells_[i];
    if (!cell) continue;
    // A cell past the answer's records has no reward to show: hidden.
    const bool used = i < models.size();
    cell->GetGameObject()->SetActive(used);
    if (!used) continue;
    models_[i] = models[i];
    cell->FillAsync(EntryOf(models[i])).Forget();
    // Cells stay the same across binds, so each gets its handler once. Adding it on every refresh
    // would run one click several times.
    if (!connected_[i]) {
      connected_[i] = true;
      cell->ClaimRequested().Add([self](Engine::Ref<RewardListView> clicked) {
        if (self && self->cellClicked) self->cellClicked(clicked);
      });
    }
  }
}

// Finds the model by the cell's identity. The result points into models_, so it holds only until
// the next BindCells. The second bound covers a call before the first bind, when models_ is still
// empty.
const ClaimCellModel* CellClaimView::ModelOf(const Engine::Ref<RewardListView>& cell) const {
  for (std::size_t i = 0; i < cells_.size() && i < models_.size(); ++i) {
    if (cells_[i] == cell && models_[i]) return &*models_[i];
  }
  return nullptr;
}

bool CellClaimScreen::ClaimableId(std::int64_t cellId) {
  // Both ends are included: 2147483647 passes and 2147483648 does not. Negative ids within the
  // range pass too.
  return cellId >= std::numeric_limits<std::int32_t>::min() && cellId <= std::numeric_limits<std::int32_t>::max();
}

void CellClaimScreen::EnsureParts() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) view_ = GetComponent<CellClaimView>();
}

void CellClaimScreen::OnEnable() {
  Engine::Ref<CellClaimScreen> self(this);
  if (view_) {
    view_->cellClicked = [self](Engine::Ref<RewardListView> cell) {
      if (self) self->OnCellClicked(std::move(cell));
    };
  }
}

void CellClaimScreen::OnDisable() {
  if (view_) view_->cellClicked = nullptr;
}

void CellClaimScreen::Show(const std::string& eventKey, std::shared_ptr<PooledEventStatus> status) {
  eventKey_ = eventKey;
  // Shared ownership keeps the status alive while the load runs. It may be null, which the view's
  // Bind accepts.
  status_ = std::move(status);
  Refresh();
}

void CellClaimScreen::Hide() {
  EnsureParts();
  if (showHide_) showHide_->Hide();
}

// Every successful load ends by showing the screen, so calling this on a hidden screen opens it.
void CellClaimScreen::Refresh() {
  EnsureParts();
  Engine::Ref<CellClaimScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kCellClaimLoadAction)).FailWithReport().HideInline(),
      [] { return Http::PooledListApi::Get1214(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord745>>> list, ScreenActionScope& scope) {
        std::vector<ClaimCellModel> models;
        std::vector<Dto::PlayerDataRecord745> logged;
        if (list) {
          for (const auto& record : *list) {
            // Null records are skipped rather than leaving a gap: for A, null, B the first two
            // cells show A and B.
            if (!record) continue;
            logged.push_back(*record);
            models.push_back(ClaimCellModel::From(*record));
          }
        }
        Engine::Debug::Log(std::string(Texts::kCellClaimLoadLog) + Engine::ToJson(logged));
        if (self && self->view_) self->view_->Bind(self->status_.get(), models);
        if (self && self->showHide_) self->showHide_->Show();
        scope.HideOverlay();
      })
      .Forget();
}

void CellClaimScreen::OnCellClicked(Engine::Ref<RewardListView> cell) {
  const ClaimCellModel* found = view_ ? view_->ModelOf(cell) : nullptr;
  // A cell that was given no model has nothing to claim, so the click ends here.
  if (!found) return;
  // Copied because a refresh during the request rebuilds models_ and would leave the pointer
  // dangling.
  const ClaimCellModel model = *found;
  // The claim's body carries 32 bits: a wider id would claim another cell, so it is not sent.
  if (!ClaimableId(model.CellId)) {
    Engine::Debug::LogError(std::string(Texts::kCellClaimIdRangeLog) + std::to_string(model.CellId), this);
    ErrorNotices::ShowInfo(GetTransform(), PooledListTexts::kErrorTitle,
                           Texts::kCellClaimIdRangeMessage);
    // Nothing was sent, so the cell is filled again from its unchanged model, as after a failed
    // claim.
    if (cell) cell->FillAsync(EntryOf(model)).Forget();
    return;
  }
  Engine::Ref<CellClaimScreen> self(this);
  // Narrowing the id for the request loses nothing, since the check above has already returned for
  // wider ids.
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kCellClaimAction))
          .FailWith(
              [cell, model](std::exception_ptr error) {
                Game::ApiErrorHandler::ReportAndShow(error);
                // The cell's click took its button away; a claim that failed stays claimable.
                if (cell) cell->FillAsync(EntryOf(model)).Forget();
              },
              ActionFailure::ReportAndShow)
          .HideInline(),
      [id = static_cast<std::int32_t>(model.CellId)] { return Http::PooledListApi::Post1215(id); },
      [self, cell, model](ScreenActionScope& scope) -> Engine::Task<void> {
        // This handler runs after the request has succeeded, so the cell changes before the reward
        // is credited.
        if (cell) cell->ShowEmpty();
        // Without an item id there is nothing to credit, but the event and the message below still
        // follow.
        if (!model.ItemId.empty()) {
          std::vector<GrantEntry> entries;
          entries.push_back(GrantEntry{model.Kind, model.ItemId, model.Amount});
          Engine::Task<std::vector<Services::RewardDisplayEntry>> applied =
              GrantApplier::ApplyAsync(GrantPresets::PlainRouting(), std::move(entries));
          co_await std::move(applied);
        }
        // Published after the awaited crediting, so subscribers that read the player's state find
        // the reward applied. It does not depend on the screen still existing, while the message
        // needs its transform.
        Core::TypeEventBus::Publish(RewardStateChanged{});
        if (self) ErrorNotices::ShowInfo(self->GetTransform(), Texts::kCellClaimDoneTitle, Texts::kCellClaimDoneMessage);
        scope.HideOverlay();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GrantClaimView)
ENGINE_DEFINE_FIELDS(Tarv::UI::CellClaimView)
