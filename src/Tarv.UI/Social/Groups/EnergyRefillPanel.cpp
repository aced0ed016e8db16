/*
 * Shows the member's energy and lets the player refill it or raise its cap for a price. Each
 * action takes the same path: a local funds check, a question in the confirm dialog, a backend
 * call, then the new values go into the shared capacity record and the price is taken off.
 * RefreshCounter decides whether a free pass pays, and the later steps rely on that flag, so a
 * refresh must come before a refill. After success the panel closes, but if the info dialog is
 * open it hides only its window and lets Update finish the close once the dialog is gone.
 */
#include "Tarv.UI/Social/Groups/EnergyRefillPanel.h"

#include <memory>
#include <optional>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord578.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Libs/RandomUtil.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace EnergyTexts = GroupTexts::Energy;

// A copy of the two numbers, taken so that callers need not test for a missing record; both are 0
// then.
struct EnergyValues {
  std::int64_t current = 0;
  std::int64_t cap = 0;
};

EnergyValues MemberEnergy() {
  const std::shared_ptr<Game::ModeCapacityRecord>& member = Game::ModeSessionState::Capacity();
  return member ? EnergyValues{member->Current, member->Maximum} : EnergyValues{};
}

std::int64_t WalletB() {
  auto state = Managers::PlayerStateManager::Instance();
  return state ? state->WalletValueB() : 0;
}

std::int64_t WalletC() {
  auto state = Managers::PlayerStateManager::Instance();
  return state ? state->WalletValueC() : 0;
}

// The cost kind is compared with the deposit panel's mode B key, so that one constant serves both
// screens. Any other kind means the account balance pays.
bool PaysFromWalletB() { return Game::ModeSessionState::CostKind() == GroupTexts::Deposit::kModeBKey; }

void ShowIf(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void WriteLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Gives the backend's refusal code, or an empty string when the error carries no body or no code,
// so callers can compare without testing for null.
std::string RefusalCode(std::exception_ptr error) {
  const Game::ApiErrorHandler::ExtractedError found = Game::ApiErrorHandler::ExtractError(error);
  return found.body && found.body->Code ? *found.body->Code : std::string();
}

// Rethrowing is the way to reach the exception behind the pointer, which must not be null. The
// catch-all covers thrown values that do not derive from std::exception and so have no what().
std::string DescribeFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

// Share of the bar to fill: 30 of 120 gives 0.25. A cap of 0, as with no capacity record, gives an
// empty bar instead of a division by zero. Values above the cap are not clamped here.
float EnergyRefillPanel::FillOf(std::int64_t current, std::int64_t cap) {
  if (cap <= 0) return 0.0f;
  return static_cast<float>(current) / static_cast<float>(cap);
}

void EnergyRefillPanel::Start() {
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &EnergyRefillPanel::Close));
  if (refillButton_) {
    refillButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &EnergyRefillPanel::ConfirmRefill));
  }
  if (raiseButton_) {
    raiseButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &EnergyRefillPanel::ConfirmRaise));
  }
}

// Switches all three price objects off, then one on, so a change of payment kind leaves no old
// price behind. A free pass comes before either currency.
void EnergyRefillPanel::RefreshCounter() {
  ShowIf(balancePriceObject_, false);
  ShowIf(freePassObject_, false);
  ShowIf(walletBPriceObject_, false);
  const EnergyValues energy = MemberEnergy();
  const std::int64_t passes = WalletC();
  WriteLabel(freePassLabel_, std::to_string(passes));
  WriteLabel(energyLabel_, std::to_string(energy.current) + std::string(EnergyTexts::kSeparator) +
                               std::to_string(energy.cap));
  // Kept as a field because ConfirmRefill and RefillAsync must offer and charge what the panel
  // showed, not a pass count read later.
  hasFreePass_ = passes > 0;
  if (hasFreePass_) {
    ShowIf(freePassObject_, true);
  } else if (PaysFromWalletB()) {
    ShowIf(walletBPriceObject_, true);
    WriteLabel(priceLabel_, std::to_string(Game::ModeSessionState::CostAmount()));
  } else {
    ShowIf(balancePriceObject_, true);
  }
  if (energyFill_) energyFill_->SetFillAmount(FillOf(energy.current, energy.cap));
}

// At the top cap the raise button disappears, as there is nothing further to buy. The label
// differs only for the first raise.
void EnergyRefillPanel::RefreshCap() {
  const std::int64_t cap = MemberEnergy().cap;
  WriteLabel(capLabel_, std::to_string(cap));
  if (raiseButton_) raiseButton_->GetGameObject()->SetActive(cap != EnergyTexts::kTopCap);
  WriteLabel(raiseLabel_, std::string(cap == EnergyTexts::kFirstCap ? EnergyTexts::kRaiseLabelFirst
                                                                   : EnergyTexts::kRaiseLabelNext));
}

void EnergyRefillPanel::RefreshAll() {
  RefreshCounter();
  RefreshCap();
}

// Values are written before the object goes on, so the panel does not appear with old numbers.
void EnergyRefillPanel::Open() {
  RefreshAll();
  GetGameObject()->SetActive(true);
}

// Clearing the flag matters: a close left pending from an earlier showing would let Update shut
// the panel again as soon as it opened.
void EnergyRefillPanel::OnEnable() {
  // However the panel is shown (Open or its opener activating it), its window comes with it.
  closePending_ = false;
  if (window_) window_->SetActive(true);
}

// Finishes a close that CloseBehindNotice put off. It waits while the info dialog is active, then
// turns the window back on for the next showing and switches the whole panel off.
void EnergyRefillPanel::Update() {
  if (!closePending_ || (infoDialog_ && infoDialog_->GetGameObject()->ActiveSelf())) return;
  closePending_ = false;
  if (window_) window_->SetActive(true);
  GetGameObject()->SetActive(false);
}

// Needs the notice to be shown already, since the dialog's active state picks the path. With a
// notice open only the window is hidden: the panel object has to stay active, or Update would not
// run to complete the close. With none open the panel goes off at once.
void EnergyRefillPanel::CloseBehindNotice() {
  if (window_ && infoDialog_ && infoDialog_->GetGameObject()->ActiveSelf()) {
    window_->SetActive(false);
    closePending_ = true;
    return;
  }
  GetGameObject()->SetActive(false);
}

// Removes every listener of the dialog, not just this panel's. Both questions share one dialog, so
// a leftover listener would make one answer start two actions, such as a refill along with a
// raise.
void EnergyRefillPanel::ClearConfirmListeners() {
  if (confirmDialog_) confirmDialog_->OnResult().RemoveAllListeners();
}

// Also drops the listeners, so a question still on screen can no longer start an action for a
// closed panel.
void EnergyRefillPanel::Close() {
  GetGameObject()->SetActive(false);
  ClearConfirmListeners();
}

std::string EnergyRefillPanel::InsufficientText() const {
  return std::string(PaysFromWalletB() ? EnergyTexts::kShortageWalletB : EnergyTexts::kShortageBalance);
}

void EnergyRefillPanel::Notice(std::string_view title, std::string_view text) {
  if (infoDialog_) infoDialog_->Show(std::string(title), std::string(text));
}

// Builds the offer text and checks the funds in one pass. A free pass skips the check, as no
// currency is spent.
void EnergyRefillPanel::ConfirmRefill() {
  ClearConfirmListeners();
  std::string offer;
  if (hasFreePass_) {
    offer = std::string(EnergyTexts::kFreePassOffer);
  } else {
    const std::int64_t price = Game::ModeSessionState::CostAmount();
    std::int64_t funds = 0;
    if (PaysFromWalletB()) {
      offer = std::to_string(price) + std::string(EnergyTexts::kWalletBUnit);
      funds = WalletB();
    } else {
      offer = std::to_string(price) + std::string(EnergyTexts::kBalanceUnit);
      funds = Managers::AccountManager::Instance()->Balance;
    }
    // Exact funds are enough: at a price of 50, a wallet of 50 reaches the question and one of 49
    // gets the shortage notice.
    if (funds < price) {
      Notice(EnergyTexts::kShortageTitle, InsufficientText());
      return;
    }
  }
  if (!confirmDialog_) return;
  confirmDialog_->Show(std::string(),
                       std::string(EnergyTexts::kQuestionPrefix) + offer + std::string(EnergyTexts::kQuestionSuffix));
  Engine::Ref<EnergyRefillPanel> self(this);
  confirmDialog_->OnResult().AddListener(Engine::Delegate<bool>([self](bool) {
    if (self) self->RefillAsync();
  }));
}

// Raising is paid from the account balance whatever the cost kind says, so this check does not use
// InsufficientText. The question names the cap the player would get, the present one plus one
// step.
void EnergyRefillPanel::ConfirmRaise() {
  if (Managers::AccountManager::Instance()->Balance < EnergyTexts::kRaiseCost) {
    Notice(EnergyTexts::kRaiseTitle, EnergyTexts::kRaiseShortage);
    return;
  }
  if (!confirmDialog_) return;
  confirmDialog_->Show(std::string(), std::string(EnergyTexts::kRaiseQuestionPrefix) +
                                          std::to_string(MemberEnergy().cap + EnergyTexts::kCapStep) +
                                          std::string(EnergyTexts::kRaiseQuestionSuffix));
  ClearConfirmListeners();
  Engine::Ref<EnergyRefillPanel> self(this);
  confirmDialog_->OnResult().AddListener(Engine::Delegate<bool>([self](bool) {
    if (self) self->RaiseCapAsync();
  }));
}

// The payment kind and price are fixed before the call, because the session may change while it
// runs and the charge must match what was offered. The step text is shared by pointer between the
// call, the success step and the failure handler, so the log tells how far the refill came.
void EnergyRefillPanel::RefillAsync() {
  Engine::Ref<EnergyRefillPanel> self(this);
  // What the refill was doing when it failed, for the error line.
  auto step = std::make_shared<std::string>(EnergyTexts::kStepStart);
  const bool freePass = hasFreePass_;
  const std::int64_t price = Game::ModeSessionState::CostAmount();
  const bool walletB = PaysFromWalletB();
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(EnergyTexts::kRefillActionId))
          .FailWith(
              [self, step](std::exception_ptr error) {
                Engine::Debug::LogError(Engine::Format(EnergyTexts::kLogFailureFormat, *step,
                                                       DescribeFailure(error)));
                // The panel can show a shortage notice itself; once it is gone, the general
                // handler takes the error.
                if (self) {
                  self->OnRefillRefused(error);
                } else {
                  Game::ApiErrorHandler::Handle(error);
                }
              }),
      [step] {
        Engine::Debug::Log(EnergyTexts::kLogStart);
        *step = EnergyTexts::kStepCalled;
        // Each call gets a newly made id.
        return Http::MenuActionsApi::Post579(Libs::RandomUtil::NewHexId());
      },
      [self, step, freePass, price, walletB](std::shared_ptr<Dto::MenuActionsRecord578> answer,
                                              ScreenActionScope& scope) {
        *step = EnergyTexts::kStepAnswered;
        Engine::Debug::Log(Engine::Format(EnergyTexts::kLogAnswerFormat, answer ? "present" : "absent",
                                          answer ? std::to_string(answer->current) : std::string("none")));
        const std::shared_ptr<Game::ModeCapacityRecord>& member = Game::ModeSessionState::Capacity();
        if (member && answer) member->SetCurrentCapped(answer->current);
        *step = EnergyTexts::kStepStored;
        scope.HideOverlay();
        auto state = Managers::PlayerStateManager::Instance();
        // Exactly one source is charged: one pass, or the price from wallet B, or the price from
        // the balance. This comes before the test of self, so the local amounts are right even
        // when the panel no longer exists.
        if (freePass) {
          if (state) state->AddWalletValueC(-1);
        } else if (walletB) {
          if (state) state->AddWalletValueB(-price);
        } else {
          Managers::AccountManager::Instance()->AddBalance(-price);
        }
        *step = EnergyTexts::kStepPaid;
        if (!self) return;
        // The banner wired to the panel goes first, then the global one if it exists. With
        // neither, the refill still completes and only a warning is logged.
        Engine::Ref<AnimatedPanel> banner = self->banner_;
        if (!banner && AnimatedPanel::HasInstance()) banner = AnimatedPanel::TryGetInstance();
        if (banner) {
          banner->ShowTimed(std::string(EnergyTexts::kRefilled), EnergyTexts::kBannerSeconds);
        } else {
          Engine::Debug::LogWarning(EnergyTexts::kLogNoBanner);
        }
        self->CloseBehindNotice();
        self->ClearConfirmListeners();
        Engine::Debug::Log(EnergyTexts::kLogDone);
      })
      .Forget();
}

// Only a 400 with one of the two funds codes becomes a notice, covering the case where the local
// check passed but the backend counted less. The wording follows the cost kind, not the code.
// Everything else goes to the general handler.
void EnergyRefillPanel::OnRefillRefused(std::exception_ptr error) {
  const std::string code = RefusalCode(error);
  if (Game::ApiErrorHandler::ExtractError(error).status == 400 &&
      (code == Config::KeyTexts::kGroupEnergyFundsCode || code == Config::KeyTexts::kGroupEnergyPassCode)) {
    Notice(EnergyTexts::kShortageTitle, InsufficientText());
    return;
  }
  Game::ApiErrorHandler::Handle(error);
}

// Unlike the refill, the cost is a constant, so nothing about the price has to be captured before
// the call.
void EnergyRefillPanel::RaiseCapAsync() {
  Engine::Ref<EnergyRefillPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(EnergyTexts::kRaiseActionId))
          .FailWith([self](std::exception_ptr error) {
            if (self) {
              self->OnRaiseRefused(error);
            } else {
              Game::ApiErrorHandler::Handle(error);
            }
          })
          .FailWithOnly(400),
      [] { return Http::MenuActionsApi::Post578(); },
      [self](std::shared_ptr<Dto::MenuActionsRecord578> answer, ScreenActionScope& scope) {
        const std::int64_t cap = answer ? answer->cap : 0;
        const std::shared_ptr<Game::ModeCapacityRecord>& member = Game::ModeSessionState::Capacity();
        // The cap first, so the current value is capped by the new one.
        if (member && answer) {
          member->SetMaximum(answer->cap);
          member->SetCurrentCapped(answer->current);
        }
        scope.HideOverlay();
        Managers::AccountManager::Instance()->AddBalance(-EnergyTexts::kRaiseCost);
        if (!self) return;
        // The notice must come before CloseBehindNotice, which looks for the open dialog. In the
        // other order the panel would close at once instead of waiting for the player to dismiss
        // the message.
        self->Notice(EnergyTexts::kRaiseTitle, std::string(EnergyTexts::kRaisedPrefix) + std::to_string(cap));
        self->CloseBehindNotice();
        self->ClearConfirmListeners();
      })
      .Forget();
}

// Tells two refusals apart by code: too little balance, and a cap that cannot go higher. The
// second can arise when the cap shown here is behind the backend's. Other codes go to the general
// handler.
void EnergyRefillPanel::OnRaiseRefused(std::exception_ptr error) {
  const std::string code = RefusalCode(error);
  if (code == Config::KeyTexts::kGroupEnergyFundsCode) {
    Notice(EnergyTexts::kRaiseTitle, EnergyTexts::kRaiseShortage);
  } else if (code == Config::KeyTexts::kGroupEnergyCapCode) {
    Notice(EnergyTexts::kRaiseTitle, EnergyTexts::kMaxCap);
  } else {
    Game::ApiErrorHandler::Handle(error);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EnergyRefillPanel)
