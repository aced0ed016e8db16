/*
 * Runs the spin wheel from loading its state to crediting the prize. Show resets the view and
 * loads the spins left and the tier, and the popup appears once that answer is in. Spin starts an
 * endless idle turn and posts the request; when the answer is there and a minimum time has passed,
 * StopAtResult slows the wheel to the segment and ApplyResult shows and credits the prize. The
 * flag spinning_ blocks a second spin until then, result_ carries the answer between these steps,
 * and idleTween_ tells whether there is still a turn to slow down.
 */
#include "Tarv.UI/Rewards/Prizes/SpinWheelPopup.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "Tarv.UI/Rewards/Prizes/PrizeTexts.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {
namespace {

namespace Texts = PrizeTexts;
namespace Keys = Config::KeyTexts;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

SpinWheelPopup::SpinWheelPopup() {
  // S0 is segment 0; S1 to S9 run backwards round the wheel (S1 is 9, S9 is 1).
  for (std::int32_t i = 0; i < 10; ++i) {
    segmentIndex_.emplace(std::string(Keys::kWheelSegments[static_cast<std::size_t>(i)]),
                          i == 0 ? 0 : 10 - i);
  }
}

SpinWheelPopup::~SpinWheelPopup() = default;

void SpinWheelPopup::Awake() {
  PopupScreen::Awake();
  // popup_ is used without a null test, so it has to be set by the time the base Awake returns.
  popup_->SetKeepActive(true);
  HookPopupClose();
}

// Puts the view back to its start and stops the idle turn. It leaves spinning_ and result_ alone,
// so a spin still in progress runs on to ApplyResult and a new one stays blocked until then.
void SpinWheelPopup::Reset() {
  spinsLeft_ = 0;
  tier_ = 1;
  SetActive(resultGroup_, false);
  SetActive(spinGroup_, true);
  idleTween_.Kill();
}

void SpinWheelPopup::Show() {
  Reset();
  Load();
}

// Returns from the result to the wheel without a reload, keeping the spins left and the tier.
void SpinWheelPopup::ShowSpinGroup() {
  SetActive(resultGroup_, false);
  SetActive(spinGroup_, true);
}

void SpinWheelPopup::Close() {
  GetGameObject()->SetActive(false);
  if (onClosed) onClosed();
}

void SpinWheelPopup::Load() {
  Engine::Ref<SpinWheelPopup> self(this);
  // A failure leaves the popup hidden and ends as the unobserved-task log line.
  ScreenAction::Run(
      this, ScreenActionOptions().Id("wheel state").HideInline().FailUnhandled(),
      [] { return Http::WidgetApi::GetWheelState(); },
      [self](std::shared_ptr<Dto::WheelState> state, ScreenActionScope& scope) {
        if (!state) throw Engine::InvalidOperationError(std::string(Texts::kWheelStateMissingLog));
        if (!self) return;
        self->spinsLeft_ = state->spinsLeft;
        self->tier_ = state->tier;
        // Comes before the popup is activated because it throws for a tier without a sprite, and
        // the popup then stays hidden.
        self->ApplyTierVisual();
        scope.HideOverlay();
        self->GetGameObject()->SetActive(true);
        self->popup_->Show();
      })
      .Forget();
}

void SpinWheelPopup::ApplyTierVisual() {
  if (!tierImage_) return;
  // Tiers count from 1, so tier 3 takes the sprite at index 2. Zero or a negative tier keeps the
  // current sprite but still gets the size set below.
  if (tier_ > 0) {
    const auto index = static_cast<std::size_t>(tier_ - 1);
    if (index >= tierSprites_.size()) {
      throw Engine::IndexOutOfRangeError(
          Engine::Format(Texts::kTierOutOfRangeLog, tier_, tierSprites_.size()));
    }
    tierImage_->SetSprite(tierSprites_[index]);
  }
  Engine::Ref<Engine::RectTransform> rect = tierImage_->RectTransform();
  if (!rect) return;
  // Tier 6 needs a wider image, 180.3 against 147.14 at the same height. The other branch writes
  // its values too, because the same image may have been sized for tier 6 before.
  if (tier_ == 6) {
    rect->SetSizeDelta({180.3f, 697.26f});
    rect->SetAnchoredPosition({-19.35f, -319.46f});
  } else {
    rect->SetSizeDelta({147.14f, 697.26f});
    rect->SetAnchoredPosition({-16.33f, -319.46f});
  }
}

// The turn loops until killed, so a previous one is killed before its handle is overwritten.
// Unscaled time keeps the wheel moving while the game's time scale is zero.
void SpinWheelPopup::StartIdleSpin() {
  idleTween_.Kill();
  if (!wheel_) return;
  idleTween_ =
      Engine::TransformTweens::EulerAnglesTo(wheel_, {0.0f, 0.0f, -360.0f}, kIdleTurnSeconds)
          .SetEase(Engine::Ease::Linear)
          .SetLoops(-1, Engine::LoopType::Restart)
          .SetUnscaledTime(true);
}

void SpinWheelPopup::Spin() {
  if (spinning_) return;
  if (spinsLeft_ <= 0) {
    if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
      alert->Show(std::string(UiKitTexts::kNoticeTitle), std::string(Texts::kNoSpinsLeft));
    }
    return;
  }
  // Set before the request goes out, so a second press while waiting returns at the top.
  spinning_ = true;
  StartIdleSpin();
  // Unscaled time: monotonic, and unaffected by a wall clock that is set or changes zone.
  const double started = Engine::Time::UnscaledTimeAsDouble();
  // Shared by the two callbacks below, which both run after this method has returned. It is set
  // once a result is present, so a request that fails and an answer without a result both count as
  // unanswered.
  auto answered = std::make_shared<bool>(false);
  Engine::Ref<SpinWheelPopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("wheel spin")
          .NoOverlay()
          .FailUnhandled()
          .AfterExit([self, answered] {
            // No answer: the wheel stops and the spin can be tried again; nothing was spent.
            if (*answered || !self) return;
            self->idleTween_.Kill();
            self->spinning_ = false;
          }),
      [] { return Http::WidgetApi::PostSpin(); },
      [self, started, answered](std::shared_ptr<Dto::SpinResult> result) {
        if (!result) throw Engine::InvalidOperationError(std::string(Texts::kSpinMissingLog));
        *answered = true;
        if (!self) return;
        self->result_ = std::move(result);
        // Counted down locally, as the wheel state is not loaded again after a spin.
        self->spinsLeft_ -= 1;
        const double elapsed = Engine::Time::UnscaledTimeAsDouble() - started;
        // A quick answer waits out the rest of the minimum: one that arrives after 0.5 seconds is
        // held for kMinimumSpinSeconds less 0.5. A slower answer stops the wheel at once.
        if (elapsed < kMinimumSpinSeconds) {
          Core::CoroutineHost::RunAfter(
              [self] {
                if (self) self->StopAtResult();
              },
              static_cast<float>(kMinimumSpinSeconds - elapsed));
        } else {
          self->StopAtResult();
        }
      })
      .Forget();
}

// Turns a segment key into the final angle. With ten segments each spans 36 degrees, so S3, stored
// as 7, gives -(252 + 2160) = -2412. The 2160 is six full turns, which leaves the resting position
// at -252 and makes the wheel go round several times before it stops. An unknown key throws.
float SpinWheelPopup::TargetAngle(const std::string& segmentKey) const {
  const auto found = segmentIndex_.find(segmentKey);
  if (found == segmentIndex_.end()) {
    throw Engine::KeyNotFoundError(Engine::Format(Texts::kUnknownSegmentLog, segmentKey));
  }
  const float perSegment = 360.0f / static_cast<float>(segmentCount_);
  return -(perSegment * static_cast<float>(found->second) + 2160.0f);
}

void SpinWheelPopup::StopAtResult() {
  // The idle turn was stopped meanwhile (Show or Reset): there is nothing to decelerate, but
  // the backend granted the prize, so it is still shown and credited.
  if (!idleTween_.IsActive() || !wheel_) {
    ApplyResult();
    return;
  }
  idleTween_.Kill();
  float angle = 0.0f;
  try {
    angle = TargetAngle(result_ ? result_->segmentKey.value_or(std::string()) : std::string());
  } catch (const Engine::KeyNotFoundError& error) {
    // A key the wheel does not know costs only the slowing turn; the prize is still applied.
    Engine::Debug::LogError(error.what(), this);
    ApplyResult();
    return;
  }
  Engine::Ref<SpinWheelPopup> self(this);
  // This turn is not kept in idleTween_, so Reset does not stop it and the prize still arrives on
  // completion. Until then spinning_ stays true.
  Engine::TransformTweens::EulerAnglesTo(wheel_, {0.0f, 0.0f, angle}, spinDuration_)
      .SetEase(Engine::Ease::OutCubic)
      .SetUnscaledTime(true)
      .OnComplete([self] {
        if (self) self->ApplyResult();
      });
}

void SpinWheelPopup::ApplyResult() {
  // Cleared before the test for a result, so the wheel can be spun again even when there is
  // nothing to apply.
  spinning_ = false;
  // Taken once: a result is credited exactly once however the wheel came to stop.
  std::shared_ptr<const Dto::SpinResult> result = std::move(result_);
  result_.reset();
  if (!result) return;
  SetActive(spinGroup_, false);
  SetActive(resultGroup_, true);
  // The three prize views are hidden first, since an earlier spin may have left a different one
  // showing.
  SetActive(balancePrize_, false);
  SetActive(walletBPrize_, false);
  SetActive(percentPrize_, false);
  const std::string kind = result->kind.value_or(std::string());
  const std::string amount = std::to_string(result->amount);
  if (kind == Keys::kGrantBalance) {
    SetActive(balancePrize_, true);
    if (balancePrizeText_) balancePrizeText_->SetText(amount);
    Managers::AccountManager::Instance()->AddBalance(result->amount);
  } else if (kind == Keys::kGrantWalletB) {
    SetActive(walletBPrize_, true);
    if (walletBPrizeText_) walletBPrizeText_->SetText(amount);
    Managers::PlayerStateManager::Instance()->AddWalletValueB(result->amount);
  } else if (kind == Keys::kWheelPercentKind) {
    SetActive(percentPrize_, true);
    if (percentPrizeText_) percentPrizeText_->SetText(amount + std::string(Texts::kPercentSuffix));
    // The amount is a percentage here, shown with its sign and handed to the percent method rather
    // than added as a plain sum.
    Managers::PlayerStateManager::Instance()->AddWalletValueAPercent(result->amount);
  } else {
    // The result group is already showing at this point, but with no prize in it, and nothing is
    // credited.
    Engine::Debug::LogWarning(Engine::Format(Texts::kUnknownPrizeLog, kind), this);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SpinWheelPopup)
