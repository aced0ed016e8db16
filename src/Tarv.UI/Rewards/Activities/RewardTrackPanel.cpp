/*
 * Loads a reward track in two chained requests and turns clicks on its views into claims. Start
 * asks for the state, whose handler awaits the entry load, and FillViews then puts entry i into
 * view i. A claim runs the other way: the view's event reaches ClaimAsync, ClaimStepAsync posts
 * the entry's number, and a successful answer empties the view, credits the reward and raises the
 * alert. Requests can outlast the panel, so their callbacks hold a Ref to what they touch and test
 * it before use.
 */
#include "Tarv.UI/Rewards/Activities/RewardTrackPanel.h"

#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = ActivityTexts;

// Balance and wallets B and C credited without a line; the status kind has no rule here, so it
// is an item like every other kind.
GrantRules TrackRules() {
  GrantRules rules;
  rules.rules = {
      GrantRule{
          std::string(Keys::kGrantBalance), Game::GrantCredit::Balance, GrantShow::Hidden, {}, {}},
      GrantRule{
          std::string(Keys::kGrantWalletB), Game::GrantCredit::WalletB, GrantShow::Hidden, {}, {}},
      GrantRule{
          std::string(Keys::kGrantWalletC), Game::GrantCredit::WalletC, GrantShow::Hidden, {}, {}},
  };
  rules.missing = MissingDefinition::FailAction;
  rules.showDialog = false;
  return rules;
}

}  // namespace

// Hooked here and not in Start, so the listeners are in place before the first load is sent.
void RewardTrackPanel::Awake() { HookClaimEvents(); }

// Adds a listener to each set view without looking for an earlier one, so call it once per panel;
// a second call would make one click send two claims.
void RewardTrackPanel::HookClaimEvents() {
  Engine::Ref<RewardTrackPanel> self(this);
  for (const Engine::Ref<RewardListView>& view : listViews_) {
    if (!view) continue;
    view->ClaimRequested().Add([self](Engine::Ref<RewardListView> claimed) {
      if (self) self->ClaimAsync(std::move(claimed));
    });
  }
}

void RewardTrackPanel::Start() {
  if (mainSceneButton_) {
    mainSceneButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RewardTrackPanel::OpenMainScene));
  }
  if (thirdSceneButton_) {
    thirdSceneButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RewardTrackPanel::OpenThirdScene));
  }
  LoadAsync();
}

void RewardTrackPanel::OpenMainScene() { MenuTexts::OpenMainScene(); }
void RewardTrackPanel::OpenThirdScene() { Texts::OpenThirdScene(); }

void RewardTrackPanel::LoadAsync() {
  Engine::Ref<RewardTrackPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("reward track state").FailWithReport(),
      [key = activityKey_] { return Http::PlayerDataApi::Get735(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord735> answer) -> Engine::Task<void> {
        if (!self) co_return;
        // A null answer becomes a default record, so state_ holds a value after every successful
        // request.
        self->state_ = ActivityConversion::State(answer ? *answer : Dto::PlayerDataRecord735());
        // Awaited so the overlay stays up until the entries are shown; the entry load
        // reports its own failure.
        co_await self->LoadEntriesAsync();
      })
      .Forget();
}

Engine::Task<void> RewardTrackPanel::LoadEntriesAsync() {
  Engine::Ref<RewardTrackPanel> self(this);
  // Written before the entries are requested, so the progress appears even when that request
  // fails.
  if (progressText_ && state_) {
    progressText_->SetText(Engine::Format(Texts::kProgressFormat, state_->progress));
  }
  return ScreenAction::Run(
      this, ScreenActionOptions().Id("reward track entries").FailWithReport(),
      [key = activityKey_] { return Http::PlayerDataApi::Get745(key); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord745>>> answer) {
        if (!self) return;
        // Cleared so that a reload replaces the old entries. Null records are dropped and later
        // ones move up: from A, null, C the list becomes A, C, and C lands in view 1. An absent
        // answer leaves the list empty, which hides every set view.
        self->entries_.clear();
        if (answer) {
          for (const std::shared_ptr<Dto::PlayerDataRecord745>& record : *answer) {
            if (record) self->entries_.push_back(ActivityConversion::TrackEntry(*record));
          }
        }
        self->FillViews();
      });
}

void RewardTrackPanel::FillViews() {
  for (std::size_t i = 0; i < listViews_.size(); ++i) {
    const Engine::Ref<RewardListView>& view = listViews_[i];
    // An unset view still uses up its index, so the entry with that index is not shown. With 5
    // views and 3 entries, views 0 to 2 are filled and 3 and 4 are deactivated.
    if (!view) continue;
    // A track shorter than the row hides the remaining views: they have no step to show.
    const bool shown = i < entries_.size();
    view->GetGameObject()->SetActive(shown);
    if (shown) view->FillAsync(entries_[i]).Forget();
  }
}

void RewardTrackPanel::ClaimAsync(Engine::Ref<RewardListView> view) {
  // ClaimStepAsync dereferences the view and its entry without a test, so this check is its
  // precondition.
  if (!view || !view->Entry()) return;
  ClaimStepAsync(std::move(view)).Forget();
}

Engine::Task<void> RewardTrackPanel::ClaimStepAsync(Engine::Ref<RewardListView> view) {
  Engine::Ref<RewardTrackPanel> self(this);
  // A copy, because the view is emptied on success and the refill after a refusal needs the entry
  // as it was when clicked.
  const RewardTrackEntry entry = *view->Entry();
  // Shared, so the success handler and the code after the await see the same flag. The handler
  // sets it before crediting, so a grant that fails afterwards does not offer an already accepted
  // step again.
  auto claimed = std::make_shared<bool>(false);
  // Made first and then awaited: the lambdas are temporaries of this statement, not of the
  // await expression.
  Engine::Task<void> claim = ScreenAction::Run(
      this, ScreenActionOptions().Id("reward track claim").HideInline().FailWithReport(),
      [key = activityKey_, number = entry.claimNumber] {
        return Http::PlayerDataApi::Post747(key, number);
      },
      [view, entry, claimed](ScreenActionScope& scope) -> Engine::Task<void> {
        *claimed = true;
        scope.HideOverlay();
        if (view) view->ShowEmpty();
        if (entry.HasItemId()) {
          std::vector<GrantEntry> granted;
          granted.push_back(GrantEntry{entry.kind, entry.itemId, entry.amount});
          co_await GrantApplier::ApplyAsync(TrackRules(), std::move(granted));
        }
        if (auto alert =
                PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
          alert->ShowAnimated(std::string(Texts::kTrackClaimedTitle),
                              std::string(Texts::kTrackClaimedMessage));
        }
      });
  co_await claim;
  // The click hid the claim button; a refused claim shows the step as it was, so the player
  // can try again.
  if (!*claimed && self && view) view->FillAsync(entry).Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardTrackPanel)
