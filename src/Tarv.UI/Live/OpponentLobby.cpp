/*
 * Runs the lobby as a round trip between a view of buttons and texts and a screen that talks to
 * the server. A click reaches a view method, which calls the callback the screen installed in
 * OnEnable; the screen runs a ScreenAction and writes the answer back through the view's setters.
 * Refresh loads a whole state, and ApplyState spreads it over the view and the screen's own item
 * count and unit price, which later decide between a confirmation, a purchase and a request.
 * Refresh and refill report their failures generally, while the other requests route theirs by
 * refusal code. The automatic entry, the enter button and a refused claim share EnterSessionAsync.
 */
#include "Tarv.UI/Live/OpponentLobby.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Widgets/HomeSummary.h"
#include "Tarv.UI/Live/ModeStore.h"
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Lists/PooledListEvents.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Live/OpponentLobbyTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Guid.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {
namespace Texts = OpponentLobbyTexts;
namespace Keys = Config::KeyTexts;
using ListSteps::SetTextOf;

// Rethrows the stored exception because that is the only way to reach its type. An exception not
// derived from std::exception gives an empty text. The pointer must not be null, so callers pass
// one they have just caught.
std::string LobbyFailureText(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return {};
  }
}

// Adds or removes one listener, and skips a button the prefab does not have. OnDisable builds its
// delegates anew, so removal depends on two delegates bound to the same object and method
// comparing equal.
void ListenLobby(const Engine::Ref<Engine::Button>& button, Engine::Delegate<> listener, bool on) {
  if (!button) return;
  if (on) {
    button->OnClick().AddListener(std::move(listener));
  } else {
    button->OnClick().RemoveListener(listener);
  }
}

// The refusal code of an ApiException's body; none for anything else.
std::optional<std::string> LobbyCodeOf(std::exception_ptr failure) {
  // Both the body and its code may be absent, for instance when the request failed without an
  // answer from the server; callers then compare against an empty optional, which matches no key.
  const Game::ApiErrorHandler::ExtractedError found = Game::ApiErrorHandler::ExtractError(failure);
  if (found.body && found.body->Code) return *found.body->Code;
  return std::nullopt;
}

}  // namespace

// ---- result panel

void SessionResultPanel::OnEnable() { ListenLobby(closeButton_, Engine::Delegate<>::Bind(this, &SessionResultPanel::Close), true); }
void SessionResultPanel::OnDisable() { ListenLobby(closeButton_, Engine::Delegate<>::Bind(this, &SessionResultPanel::Close), false); }

void SessionResultPanel::Show(const Dto::MessageScreenRecord862& result, std::function<void()> closed, std::string label) {
  // Replaces any callback still waiting: if the panel is shown again before it was closed, the
  // earlier callback is never called.
  closed_ = std::move(closed);
  SetTextOf(resultText_, Engine::Format(Texts::kSessionResultFormat, label, static_cast<std::int64_t>(result.Points)));
  GetGameObject()->SetActive(true);
}

// The callback belongs to the one show: taken before it runs.
void SessionResultPanel::Close() {
  GetGameObject()->SetActive(false);
  // With the member emptied first, a second Close calls nothing, and a callback that calls Show
  // again keeps the new callback it stored there.
  if (std::function<void()> closed = std::exchange(closed_, nullptr)) closed();
}

// ---- view

void OpponentLobbyView::OnEnable() {
  // The buttons are bound to the view's own methods, which look at the callback only when clicked.
  // The screen can therefore set or clear its callbacks at any time without touching the
  // listeners. Each line here needs its counterpart in OnDisable, or a click would run twice after
  // the view is enabled again.
  ListenLobby(reloadButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnReload), true);
  ListenLobby(refillButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnRefill), true);
  ListenLobby(useItemsButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnUseItems), true);
  ListenLobby(buyItemsButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnBuyItems), true);
  ListenLobby(closeButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnClose), true);
  ListenLobby(findButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnFind), true);
  ListenLobby(enterButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnEnter), true);
  ListenLobby(claimButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnClaim), true);
}

void OpponentLobbyView::OnDisable() {
  ListenLobby(reloadButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnReload), false);
  ListenLobby(refillButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnRefill), false);
  ListenLobby(useItemsButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnUseItems), false);
  ListenLobby(buyItemsButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnBuyItems), false);
  ListenLobby(closeButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnClose), false);
  ListenLobby(findButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnFind), false);
  ListenLobby(enterButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnEnter), false);
  ListenLobby(claimButton_, Engine::Delegate<>::Bind(this, &OpponentLobbyView::OnClaim), false);
}

// Leaves attempts and candidates alone; ApplyState sets them right after this call. Until then the
// enter button is judged by the previous numbers.
void OpponentLobbyView::Show(const Dto::MessageScreenRecord857& state, bool required) {
  (void)required;
  // The name comes from the account summary, not from the state.
  SetTextOf(nameText_, HomeSummary::AccountName());
  // Only an empty line is hidden, so the result of an earlier find or use stays visible through a
  // reload.
  if (resultText_ && resultText_->GetText().empty()) resultText_->GetGameObject()->SetActive(false);
  SetTextOf(recordText_, Engine::Format(Texts::kLobbyRecordFormat, static_cast<std::int64_t>(state.Wins),
                                        static_cast<std::int64_t>(state.Losses), static_cast<std::int64_t>(state.Rating)));
  // Costs are rebuilt from each state, so a key the server no longer sends falls back to -1 in
  // GetCost.
  costs_.clear();
  if (state.Costs) {
    for (const std::shared_ptr<Dto::LobbyCost857>& cost : *state.Costs) {
      if (cost) costs_.emplace_back(cost->Key, cost->Value);
    }
  }
  if (state.StatusCode && *state.StatusCode == Keys::kLobbyStatusMatched) {
    SetOpponent(state.Opponent);
    SetRequirement(state.Requirement);
  } else {
    // Clearing the opponent also turns the enter button off, through the Redraw in SetOpponent.
    SetOpponent(nullptr);
    SetRequirement(nullptr);
  }
}

// Searches in the order the server sent the list, so the first entry wins if a key occurs twice.
std::int32_t OpponentLobbyView::GetCost(std::int32_t key) const {
  for (const auto& [costKey, value] : costs_) {
    if (costKey == key) return value;
  }
  return -1;
}

Engine::Task<void> OpponentLobbyView::LoadPlayerAppearanceAsync() { co_return; }

Engine::Task<void> OpponentLobbyView::LoadOpponentAppearanceAsync(std::shared_ptr<Dto::LobbyOpponent857> opponent) {
  (void)opponent;
  co_return;
}

// Drops the count to 0 and redraws, which also makes the enter button unavailable whatever the
// attempts and opponent are.
void OpponentLobbyView::ResetCandidates() {
  candidates_ = 0;
  Redraw();
}

void OpponentLobbyView::SetAttempts(std::int32_t attempts) {
  attempts_ = attempts;
  Redraw();
}

void OpponentLobbyView::SetCandidates(std::shared_ptr<Dto::LobbyCandidates857> candidates, std::int32_t attempts,
                                      bool blocked) {
  // A missing candidates record counts as none. All three values are stored before the one Redraw,
  // so the enter button is never judged by a mix of old and new values.
  candidates_ = candidates ? candidates->Count : 0;
  attempts_ = attempts;
  blocked_ = blocked;
  Redraw();
}

void OpponentLobbyView::SetItemCount(std::int32_t count) {
  SetTextOf(itemCountText_, Engine::Format(Texts::kLobbyItemsFormat, static_cast<std::int64_t>(count)));
}

void OpponentLobbyView::SetOpponent(std::shared_ptr<Dto::LobbyOpponent857> opponent) {
  opponent_ = std::move(opponent);
  if (opponent_) {
    // An opponent without a name is still shown, with an empty name beside the level.
    SetTextOf(opponentText_, Engine::Format(Texts::kLobbyOpponentFormat, opponent_->Name.value_or(std::string()),
                                            static_cast<std::int64_t>(opponent_->Level)));
  } else {
    SetTextOf(opponentText_, Texts::kLobbyNoOpponent);
  }
  Redraw();
}

// Needs no Redraw, since the requirement has no part in EnterInteractable. A record whose Needed
// is 0 or less stays stored but reads as no requirement, and OnFindClicked tests Needed the same
// way.
void OpponentLobbyView::SetRequirement(std::shared_ptr<Dto::LobbyRequirement857> requirement) {
  requirement_ = std::move(requirement);
  if (requirement_ && requirement_->Needed > 0) {
    SetTextOf(requirementText_, Engine::Format(Texts::kLobbyRequirementFormat, static_cast<std::int64_t>(requirement_->Needed)));
  } else {
    SetTextOf(requirementText_, Texts::kLobbyNoRequirement);
  }
}

void OpponentLobbyView::SetUseResult(std::int32_t first, std::int32_t second) {
  ShowResultLine(Engine::Format(Texts::kLobbyUseResultFormat, static_cast<std::int64_t>(first),
                                static_cast<std::int64_t>(second)));
}

void OpponentLobbyView::SetFindResult(std::int32_t first, std::int32_t second) {
  ShowResultLine(Engine::Format(Texts::kLobbyFoundFormat, static_cast<std::int64_t>(first),
                                static_cast<std::int64_t>(second)));
}

// The line of the last find or use stands only once one happened: a lobby just opened shows
// no empty line.
void OpponentLobbyView::ShowResultLine(const std::string& text) {
  SetTextOf(resultText_, text);
  if (resultText_) resultText_->GetGameObject()->SetActive(!text.empty());
}

bool OpponentLobbyView::EnterInteractable() const {
  // For example, 3 candidates, 1 attempt and an opponent allow entry, but the same values with a
  // pending session do not, because ApplyState passes that as the block.
  return candidates_ > 0 && attempts_ > 0 && opponent_ != nullptr && !blocked_;
}

void OpponentLobbyView::Redraw() {
  SetTextOf(attemptsText_, Engine::Format(Texts::kLobbyAttemptsFormat, static_cast<std::int64_t>(attempts_)));
  SetTextOf(candidatesText_, Engine::Format(Texts::kLobbyCandidatesFormat, static_cast<std::int64_t>(candidates_)));
  if (enterButton_) enterButton_->SetInteractable(EnterInteractable());
  // Find stays available even when items are short: the click itself then leads to the purchase
  // popup.
  if (findButton_) findButton_->SetInteractable(true);
}

// ---- screen

void OpponentLobbyScreen::EnsureReferences() {
  // Serves as the guard for both lookups, which are repeated until a view is found. Awake,
  // OnEnable, Open and Hide all call this, so none of them depends on another having run first.
  if (view_) return;
  view_ = GetComponent<OpponentLobbyView>();
  showHide_ = GetComponent<AnimatedShowHide>();
}

void OpponentLobbyScreen::EnsurePopups() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  // Popups handed in through the setters are kept; only empty ones are looked up. Without a
  // registry they stay empty, so each caller tests its popup after this call.
  if (!refillPopup_) refillPopup_ = registry->Get<NoticePopup>();
  if (!usePopup_) usePopup_ = registry->Get<NoticePopup>();
  if (!purchasePopup_) purchasePopup_ = registry->GetByName<SpecialItemPurchasePopup>(PopupNames::kSpecialItemPurchasePopup);
}

void OpponentLobbyScreen::OnEnable() {
  EnsureReferences();
  if (!view_) return;
  Engine::Ref<OpponentLobbyScreen> self(this);
  // Wraps a member function so that the screen is tested at the moment of the click and not when
  // the callback is installed.
  auto bind = [self](void (OpponentLobbyScreen::*action)()) {
    return [self, action] {
      if (self) ((*self).*action)();
    };
  };
  view_->reload = bind(&OpponentLobbyScreen::Reload);
  view_->refill = bind(&OpponentLobbyScreen::OnRefillClicked);
  view_->useItems = bind(&OpponentLobbyScreen::OnUseItemsClicked);
  view_->buyItems = bind(&OpponentLobbyScreen::OpenPurchase);
  view_->close = bind(&OpponentLobbyScreen::RaiseClosed);
  view_->find = bind(&OpponentLobbyScreen::OnFindClicked);
  view_->enter = bind(&OpponentLobbyScreen::OnEnterClicked);
  view_->claim = bind(&OpponentLobbyScreen::OnClaimClicked);
}

void OpponentLobbyScreen::OnDisable() {
  if (!view_) return;
  // Once these are empty, the view's methods do nothing when clicked, so a disabled screen starts
  // no requests.
  view_->reload = view_->refill = view_->useItems = view_->buyItems = nullptr;
  view_->close = view_->find = view_->enter = view_->claim = nullptr;
}

void OpponentLobbyScreen::Open() {
  EnsureReferences();
  // Allows one automatic entry again; Reload leaves the flag as it is.
  shownOnce_ = false;
  Refresh(true, false);
}

// Silent and without the show animation. ApplyState skips the automatic entry for a silent
// refresh, so a reload never takes the player into a session by itself.
void OpponentLobbyScreen::Reload() { Refresh(false, true); }

void OpponentLobbyScreen::Hide() {
  EnsureReferences();
  if (showHide_) showHide_->Hide();
}

std::int32_t OpponentLobbyScreen::UnitPriceOf(const Dto::MessageScreenRecord857& state) {
  // A missing price or one below 1 gives the default, so the purchase popup is never handed a
  // price of zero or less from the server: a value of 35 is used as it is, a value of 0 is not.
  return state.Price && state.Price->Value >= 1 ? state.Price->Value : Texts::kLobbyDefaultUnitPrice;
}

void OpponentLobbyScreen::SetItemCountFrom(const std::shared_ptr<Dto::PlayerCounts857>& counts) {
  // An answer without counts keeps the last known number instead of showing 0.
  if (!counts) return;
  itemCount_ = counts->SpecialItems;
  if (view_) view_->SetItemCount(itemCount_);
}

void OpponentLobbyScreen::Refresh(bool animateShow, bool silent) {
  Engine::Ref<OpponentLobbyScreen> self(this);
  ScreenActionOptions options = ScreenActionOptions().Id(std::string(Texts::kLobbyRefreshAction)).Busy(busy_).FailWithReport();
  if (silent) options.NoOverlay();
  ScreenAction::Run(
      self, std::move(options), [] { return Http::MessageScreenApi::Get857(); },
      [self, animateShow, silent](std::shared_ptr<Dto::MessageScreenRecord857> state,
                                  ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        // Lives in this coroutine's frame, and ApplyState writes to it by reference. That is valid
        // because ApplyState is awaited to its end before the flag is read.
        bool keepOverlay = false;
        // An empty answer is replaced by a default record, since ApplyState dereferences the state
        // without a test.
        Engine::Task<void> apply = self->ApplyState(state ? std::move(state) : std::make_shared<Dto::MessageScreenRecord857>(),
                                                    animateShow, silent, keepOverlay);
        co_await std::move(apply);
        if (keepOverlay) scope.KeepOverlay();
      })
      .Forget();
}

Engine::Task<void> OpponentLobbyScreen::ApplyState(std::shared_ptr<Dto::MessageScreenRecord857> state, bool animateShow,
                                                   bool silent, bool& keepOverlay) {
  Engine::Ref<OpponentLobbyScreen> self(this);
  // Just back from a session the lobby shows itself: entering again is the player's choice.
  const bool returned = ModeStore::TakeEndedValue();
  // A session record without an id, or with an empty one, does not count as pending.
  const bool pending = state->PendingSession && state->PendingSession->Id && !state->PendingSession->Id->empty();
  if (!silent && !returned && !shownOnce_ && pending) {
    // Set before the attempt, so an entry that fails is not tried again by a later refresh until
    // Open is called.
    shownOnce_ = true;
    Engine::Debug::Log(Texts::kLobbyAutoEntryLog, this);
    std::exception_ptr failure;
    try {
      Engine::Task<void> entry = EnterSessionAsync();
      co_await std::move(entry);
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) {
      // The lobby is not drawn on this path: the scene of the session is already opening, and the
      // caller keeps the overlay over the change.
      keepOverlay = true;
      co_return;
    }
    Engine::Debug::LogError(std::string(Texts::kLobbyAutoEntryFailedLog) + LobbyFailureText(failure));
    // The screen may have gone during the await. If it is still there, a failed entry falls
    // through and the lobby is shown normally.
    if (!self) co_return;
  }
  if (view_) {
    view_->Show(*state, true);
    view_->SetAttempts(state->AttemptsLeft);
    // A pending session blocks the enter button, which also holds after a failed automatic entry;
    // a claim refused with the re-entry code can still lead into that session.
    view_->SetCandidates(state->Candidates, state->AttemptsLeft, pending);
  }
  // Price and count are kept on the screen because the purchase popup and the item checks use them
  // long after this state is gone.
  unitPrice_ = UnitPriceOf(*state);
  SetItemCountFrom(state->Counts);
  ShowStatusInfo(state->StatusCode);
  Engine::Task<void> player = view_ ? view_->LoadPlayerAppearanceAsync() : Engine::CompletedTask();
  Engine::Task<void> opponent = view_ ? view_->LoadOpponentAppearanceAsync(state->Opponent) : Engine::CompletedTask();
  if (animateShow && showHide_) showHide_->Show();
  // A session that failed left the key of what the player is told; each is shown once.
  const std::optional<std::string> messageKey = ModeStore::TakePendingMessageKey();
  if (messageKey) ShowInfo(Texts::ModeMessageText(*messageKey));
  // Awaited last, so the show animation and the messages above do not wait for the appearances.
  co_await std::move(player);
  co_await std::move(opponent);
}

void OpponentLobbyScreen::ShowInfo(std::string_view text) {
  ErrorNotices::ShowInfo(GetTransform(), Texts::kLobbyInfoTitle, text);
}

void OpponentLobbyScreen::ShowStatusInfo(const std::optional<std::string>& status) {
  // Only two statuses bring up a message; others, such as the matched one, are shown by the view
  // alone.
  if (!status) return;
  if (*status == Keys::kLobbyStatusEnding) ShowInfo(Texts::kLobbyEndingText);
  if (*status == Keys::kLobbyStatusResting) ShowInfo(Texts::kLobbyRestingText);
}

void OpponentLobbyScreen::ShowShopLink() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (Engine::Ref<LinkPopup> link = registry ? registry->GetByName<LinkPopup>(PopupNames::kLinkPopup) : Engine::Ref<LinkPopup>()) {
    link->Show();
  }
}

void OpponentLobbyScreen::OnRefillClicked() {
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  // Without an account manager the balance counts as 0 and the player gets the shop link. At a
  // price of 100, a balance of 99 also leads to the link, while exactly 100 goes on to the
  // confirmation.
  const std::int64_t balance = account ? account->Balance : 0;
  if (balance < Texts::kLobbyRefillPrice) {
    ShowShopLink();
    return;
  }
  EnsurePopups();
  if (!refillPopup_) {
    Engine::Debug::LogError(Texts::kLobbyNoRefillPopupLog, this);
    return;
  }
  Engine::Ref<OpponentLobbyScreen> self(this);
  refillPopup_->ShowWithCallback(Engine::Format(Texts::kLobbyRefillFormat, static_cast<std::int64_t>(Texts::kLobbyRefillPrice)),
                                 [self] {
                                   if (self) self->RefillAsync();
                                 });
}

void OpponentLobbyScreen::RefillAsync() {
  Engine::Ref<OpponentLobbyScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kLobbyRefillAction)).FailWithReport(),
      [] { return Http::MessageLinkApi::Post881(Engine::Guid::NewGuid().ToString()); },
      [self] {
        // The balance and the published event concern more than this screen, so neither depends on
        // it still existing; only the view update does. The price is deducted locally because
        // nothing from the answer is used here.
        if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance()) {
          account->AddBalance(-static_cast<std::int64_t>(Texts::kLobbyRefillPrice));
        }
        Core::TypeEventBus::Publish(AttemptsChanged{Texts::kLobbyRefillAttempts});
        // Attempts are set to the fixed refill number, not increased by it.
        if (self && self->view_) self->view_->SetAttempts(Texts::kLobbyRefillAttempts);
      })
      .Forget();
}

void OpponentLobbyScreen::OnUseItemsClicked() {
  EnsurePopups();
  if (!usePopup_) {
    Engine::Debug::LogError(Texts::kLobbyNoUsePopupLog, this);
    return;
  }
  // Without a view or a cost entry this is -1, which takes the same path as a cost of 0: the
  // confirmation names no cost. With a cost of 3, holding 2 items opens the purchase popup, while
  // holding 3 asks for confirmation with the cost.
  const std::int32_t cost = view_ ? view_->GetCost(Texts::kLobbyItemUseCostKey) : -1;
  std::string message;
  if (cost < 1) {
    message = Engine::Format(Texts::kLobbyUseOneFormat, static_cast<std::int64_t>(1));
  } else if (itemCount_ < cost) {
    OpenPurchase();
    return;
  } else {
    message = Engine::Format(Texts::kLobbyUseCostFormat, static_cast<std::int64_t>(1), static_cast<std::int64_t>(cost));
  }
  Engine::Ref<OpponentLobbyScreen> self(this);
  usePopup_->ShowWithCallback(std::move(message), [self] {
    if (self) self->UseItemsAsync();
  });
}

namespace {
// Common options for use, buy, find and enter: a failure goes to HandleError unless the screen has
// gone by then. Claim builds its own options because it treats one code differently.
ScreenActionOptions LobbyAction(std::string_view id, Engine::Ref<OpponentLobbyScreen> screen) {
  return ScreenActionOptions().Id(std::string(id)).FailWith([screen](std::exception_ptr failure) {
    if (screen) screen->HandleError(failure);
  });
}
}  // namespace

void OpponentLobbyScreen::UseItemsAsync() {
  Engine::Ref<OpponentLobbyScreen> self(this);
  // The request uses one item at a time, matching the 1 written into the confirmation texts.
  ScreenAction::Run(
      self, LobbyAction(Texts::kLobbyUseAction, self), [] { return Http::MessageScreenApi::Post859(1); },
      [self](std::shared_ptr<Dto::MessageScreenRecord859> result) {
        // Without a result neither the count nor the toast appears.
        if (!self || !result) return;
        self->SetItemCountFrom(result->Counts);
        if (self->view_) self->view_->SetUseResult(result->First, result->Second);
        ErrorNotices::ShowToast(Texts::kLobbyUsedToast);
      })
      .Forget();
}

void OpponentLobbyScreen::OpenPurchase() {
  EnsurePopups();
  if (!purchasePopup_) {
    Engine::Debug::LogError(Texts::kLobbyNoPurchasePopupLog, this);
    return;
  }
  Engine::Ref<OpponentLobbyScreen> self(this);
  // The popup gets the count and price as they stand at opening. Its callback reports whether the
  // purchase went through, and gives false if the screen has gone.
  purchasePopup_->Open(itemCount_, unitPrice_, [self](std::int32_t amount) -> Engine::Task<bool> {
    if (!self) co_return false;
    Engine::Task<bool> buy = self->BuyItemsAsync(amount);
    co_return co_await std::move(buy);
  });
}

Engine::Task<bool> OpponentLobbyScreen::BuyItemsAsync(std::int32_t amount) {
  Engine::Ref<OpponentLobbyScreen> self(this);
  // Shared between this coroutine and the success handler. Only that handler sets it, so a failed
  // purchase, which goes to HandleError, leaves the answer false.
  auto bought = std::make_shared<bool>(false);
  Engine::Task<void> run = ScreenAction::Run(
      self, LobbyAction(Texts::kLobbyBuyAction, self).NoOverlay(), [amount] { return Http::MessageScreenApi::Post860(amount); },
      [self, bought](std::shared_ptr<Dto::MessageScreenRecord860> result) {
        *bought = true;
        if (self && result) self->SetItemCountFrom(result->Counts);
      });
  co_await std::move(run);
  co_return *bought;
}

void OpponentLobbyScreen::RaiseClosed() {
  if (closed) closed();
}

void OpponentLobbyScreen::OnFindClicked() {
  // Tested here as well as passed to the action, because the purchase branch below opens a popup
  // without going through an action.
  if (busy_) return;
  // With 5 needed and 3 held, the purchase popup opens and no request is sent. Without a
  // requirement the find goes straight to the server.
  if (view_ && view_->Requirement() && view_->Requirement()->Needed > 0 && itemCount_ < view_->Requirement()->Needed) {
    OpenPurchase();
    return;
  }
  Engine::Ref<OpponentLobbyScreen> self(this);
  ScreenAction::Run(
      self, LobbyAction(Texts::kLobbyFindAction, self).Busy(busy_), [] { return Http::MessageScreenApi::Post858(); },
      [self](std::shared_ptr<Dto::MessageScreenRecord858> result) -> Engine::Task<void> {
        if (!self || !result) co_return;
        self->SetItemCountFrom(result->Counts);
        if (!self->view_) co_return;
        // Replaces the opponent even when the answer has none, which turns the enter button off.
        // Candidates and attempts keep their last values.
        self->view_->SetOpponent(result->Opponent);
        self->view_->SetRequirement(result->Requirement);
        self->view_->SetFindResult(result->First, result->Second);
        Engine::Task<void> appearance = self->view_->LoadOpponentAppearanceAsync(result->Opponent);
        co_await std::move(appearance);
      })
      .Forget();
}

// Static, so it needs no living screen. Failures reach the caller, which decides whether to log
// them or show them.
Engine::Task<void> OpponentLobbyScreen::EnterSessionAsync() {
  Engine::Task<void> prepare = ModeStore::PrepareContentAsync();
  co_await std::move(prepare);
  std::shared_ptr<Dto::MessageScreenRecord861> entry;
  // Remembers the refusal so that the second request runs after the handler, since C++ does not
  // allow co_await inside a catch block.
  bool again = false;
  try {
    Engine::Task<std::shared_ptr<Dto::MessageScreenRecord861>> first = Http::MessageScreenApi::Post861();
    entry = co_await std::move(first);
  } catch (...) {
    // A failure with another code, or with none, goes to the caller at once.
    if (LobbyCodeOf(std::current_exception()) != std::optional<std::string>(Keys::kLobbyReentryCode)) throw;
    again = true;
  }
  if (again) {
    // Not guarded, so a second refusal with the same code reaches the caller and there is no
    // endless retry.
    Engine::Task<std::shared_ptr<Dto::MessageScreenRecord861>> second = Http::MessageScreenApi::Post861();
    entry = co_await std::move(second);
  }
  // An answer without a ticket enters with an empty one, and a missing answer also means no quiet
  // end. The store is filled before the scene opens, so the ticket is in place when the flow
  // starts.
  ModeStore::Enter(entry && entry->Ticket ? *entry->Ticket : std::string(), /*endQuietly=*/entry && entry->EntryFlag);
  Core::ScreenNavigator::OpenLiveDataScene();
}

void OpponentLobbyScreen::OnEnterClicked() {
  Engine::Ref<OpponentLobbyScreen> self(this);
  ScreenAction::Run(self, LobbyAction(Texts::kLobbyEnterAction, self).Busy(busy_).KeepOverlayOnSuccess(),
                    [] { return EnterSessionAsync(); })
      .Forget();
}

// A claim refused with the re-entry code enters the pending session instead (the overlay stays
// up when that entry succeeds); code 6 offers the refill; anything else is routed.
void OpponentLobbyScreen::OnClaimClicked() {
  Engine::Ref<OpponentLobbyScreen> self(this);
  // Lets the re-entry refusal travel as an ordinary outcome: then reenter is true and result is
  // null.
  struct ClaimOutcome {
    std::shared_ptr<Dto::MessageScreenRecord862> result;
    bool reenter = false;
  };
  // Turns that one refusal into a normal return, so it arrives in the handler that has the scope
  // needed to keep the overlay up. Every other failure is rethrown and goes to FailWith.
  auto claim = []() -> Engine::Task<ClaimOutcome> {
    ClaimOutcome outcome;
    try {
      Engine::Task<std::shared_ptr<Dto::MessageScreenRecord862>> call = Http::MessageScreenApi::Post862();
      outcome.result = co_await std::move(call);
    } catch (...) {
      const std::exception_ptr failure = std::current_exception();
      if (LobbyCodeOf(failure) != std::optional<std::string>(Keys::kLobbyReentryCode)) std::rethrow_exception(failure);
      Engine::Debug::LogError(std::string(Texts::kLobbyClaimAction) + ": " + LobbyFailureText(failure));
      outcome.reenter = true;
    }
    co_return outcome;
  };
  ScreenActionOptions options = ScreenActionOptions()
                                    .Id(std::string(Texts::kLobbyClaimAction))
                                    .Busy(busy_)
                                    .FailWith([self](std::exception_ptr failure) {
                                      if (!self) return;
                                      // HandleError would only show a text for this code; after a
                                      // claim the player is offered the refill, or the shop link
                                      // if the balance is too low.
                                      if (LobbyCodeOf(failure) == std::optional<std::string>(Keys::kLobbyErrorNoAttempts)) {
                                        self->OnRefillClicked();
                                      } else {
                                        self->HandleError(failure);
                                      }
                                    });
  ScreenAction::Run(
      self, std::move(options), std::move(claim),
      [self](ClaimOutcome outcome, ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        if (outcome.reenter) {
          // Kept until after the try block, so that the success and failure paths both continue
          // outside the handler.
          std::exception_ptr failure;
          try {
            Engine::Task<void> entry = EnterSessionAsync();
            co_await std::move(entry);
          } catch (...) {
            failure = std::current_exception();
          }
          if (!failure) {
            scope.KeepOverlay();
            co_return;
          }
          Engine::Debug::LogError(std::string(Texts::kLobbyEnterAction) + ": " + LobbyFailureText(failure));
          // A failed entry goes to HandleError directly, so a no-attempts refusal here shows the
          // info text and not the refill offer made for the claim itself.
          if (self) self->HandleError(failure);
          co_return;
        }
        const std::shared_ptr<Dto::MessageScreenRecord862> result =
            outcome.result ? outcome.result : std::make_shared<Dto::MessageScreenRecord862>();
        // The attempts are passed back unchanged, since the setter takes all three values
        // together. The false lifts the block of a pending session, and an answer without
        // candidates counts as 0, which turns the enter button off.
        if (self->view_) self->view_->SetCandidates(result->Candidates, self->view_->Attempts(), false);
        if (!self->resultPanel_) {
          Engine::Debug::LogError(Texts::kLobbyNoResultPanelLog, self.Get());
          self->Reload();
          co_return;
        }
        // The lobby is reloaded only when the player closes the panel, so the result stands over
        // the old state until then.
        self->resultPanel_->Show(*result, [self] {
          if (self) self->Reload();
        }, std::string(Texts::kLobbyResultLabel));
      })
      .Forget();
}

void OpponentLobbyScreen::HandleError(std::exception_ptr failure) {
  const std::optional<std::string> code = LobbyCodeOf(failure);
  // A failure without a code is compared as an empty text. Whatever matches none of the keys below
  // goes to the general handler with the original exception, so its details are not lost.
  const std::string text = code.value_or(std::string());
  if (text == Keys::kLobbyErrorClosed || text == Keys::kLobbyErrorNotOpen || text == Keys::kLobbyErrorSeasonOver) {
    ShowInfo(Texts::kLobbyTextA);
  } else if (text == Keys::kLobbyErrorOpponentGone || text == Keys::kLobbyErrorOpponentBusy) {
    ShowInfo(Texts::kLobbyTextB);
  } else if (text == Keys::kLobbyErrorNoAttempts) {
    ShowInfo(Texts::kLobbyTextC);
  } else if (text == Keys::kLobbyErrorFindLimit) {
    ShowInfo(Texts::kLobbyTextD);
  } else if (text == Keys::kLobbyErrorItemLimit) {
    ShowInfo(Texts::kLobbyTextE);
  } else if (text == Keys::kLobbyErrorLevelLow) {
    ShowInfo(Texts::kLobbyTextF);
  } else if (text == Keys::kLobbyErrorStateChanged) {
    ShowInfo(Texts::kLobbyTextG);
    Reload();
  } else if (text == Keys::kLobbyErrorNoCandidates) {
    // The refusal shows that the stored count is out of date, so it is set to 0 at once and the
    // enter button goes off without waiting for a reload.
    if (view_) view_->ResetCandidates();
    ShowInfo(Texts::kLobbyTextH);
  } else if (text == Keys::kLobbyErrorBalanceLow) {
    // The same link OnRefillClicked shows when the local balance is too low; this branch covers a
    // refusal that comes from the server instead.
    ShowShopLink();
  } else if (text == Keys::kLobbyErrorNoItems) {
    OpenPurchase();
  } else {
    Game::ApiErrorHandler::ReportAndShow(failure);
  }
}

}  // namespace Tarv::UI

// Stands outside the namespace with full names, one line for each component that lists its fields
// with ENGINE_FIELDS in the header.
ENGINE_DEFINE_FIELDS(Tarv::UI::SessionResultPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::OpponentLobbyView)
ENGINE_DEFINE_FIELDS(Tarv::UI::OpponentLobbyScreen)
