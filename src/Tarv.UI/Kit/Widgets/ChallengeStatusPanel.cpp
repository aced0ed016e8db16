/*
 * Fills the challenge panel from a status record and keeps its times current. Bind sets the server
 * clock offset first, then passes countdowns, opponent and cost to their own setters; points and
 * entries arrive through separate calls. One coroutine, checking once a second, adds refill points
 * and drives both countdowns. Clicks reach the callback members through listeners that live from
 * OnEnable to OnDisable. The badge of a priced cost depends on the measured label text, so its
 * placement may be retried over several frames.
 */
#include "Tarv.UI/Kit/Widgets/ChallengeStatusPanel.h"

#include <algorithm>
#include <cmath>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Ui/TextHelpers.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Controls/ControlTexts.h"
#include "Tarv.UI/Kit/Controls/TenMinuteCounter.h"
#include "Tarv.UI/Kit/Widgets/ChallengePanelTexts.h"
#include "Tarv.UI/Kit/Widgets/CountdownText.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace Texts = ChallengePanelTexts;

namespace {

std::string Decimal(std::int64_t value) { return std::to_string(value); }

}  // namespace

void ChallengeStatusPanel::SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// ---- Lifecycle

std::vector<ChallengeStatusPanel::Pairing> ChallengeStatusPanel::Pairings() {
  // The pairs hold pointers to the members, not copies, so they follow later assignments. The
  // button numbers deliberately don't run parallel to the callback numbers; keep the pairs as they
  // are when adding one.
  return {{&button4_, &c1}, {&button5_, &c2}, {&button6_, &c3}, {&button1_, &c4},
          {&button2_, &c5}, {&button3_, &c6}, {&button7_, &c7}};
}

void ChallengeStatusPanel::OnEnable() {
  // OnDisable stopped the refill, and SetPoints doesn't start it on an inactive panel, so it has
  // to be started here.
  RestartRefill();
  listeners_.clear();
  for (const Pairing& pairing : Pairings()) {
    const Engine::Ref<Engine::Button> button = *pairing.button;
    if (!button) continue;
    std::function<void()>* callback = pairing.callback;
    // The callback is looked up at click time: one assigned after enabling still works, and an
    // empty one does nothing.
    Engine::Delegate<> listener([callback] {
      if (*callback) (*callback)();
    });
    button->OnClick().AddListener(listener);
    // Kept with its button so that OnDisable removes this same delegate; otherwise each enable
    // would add another call per click.
    listeners_.emplace_back(button, std::move(listener));
  }
  // Resumes a badge placement that was asked for while the panel was inactive.
  if (badgePending_) StartBadgeRoutine();
}

void ChallengeStatusPanel::OnDisable() {
  if (refillRoutine_.IsRunning()) StopCoroutine(refillRoutine_);
  for (const auto& [button, listener] : listeners_) {
    if (button) button->OnClick().RemoveListener(listener);
  }
  listeners_.clear();
}

// ---- Binding

void ChallengeStatusPanel::Bind(const ChallengeStatusRecord& status) {
  // Only this mode uses countdown B, the opponent and the cost; in another mode they are cleared
  // even if the record carries them.
  const bool mode = status.mode == Config::KeyTexts::kChallengeMode;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (ownNameText_) {
    const std::shared_ptr<Managers::PlayerProfile> profile = state ? state->Profile : nullptr;
    ownNameText_->SetText(profile ? profile->TextA.value_or("") : std::string());
    // The player's name colour is the loadout's (label B), as everywhere the name shows.
    const std::shared_ptr<Managers::UnitLoadout> loadout = state ? state->Loadout() : nullptr;
    if (loadout && loadout->LabelB) Core::TextHelpers::ApplyColour(ownNameText_, *loadout->LabelB);
  }
  SetText(ownFirstText_, Decimal(status.firstNumber));
  SetText(ownSecondText_, Decimal(status.secondNumber));
  SetText(ownRankText_, status.rank < 1 ? std::string(Texts::kEmptyRank)
                                        : std::string(Texts::kRankPrefix) + Decimal(status.rank));
  valueTable_ = status.valueTable;
  // Must come before the countdowns, which are computed against the server time as soon as they
  // are set.
  SyncServerTime(status.serverTime);
  SetCountdownA(status.countdownAEnd);
  if (mode) {
    // Countdown B is visible only with an opponent, so BindOpponent refreshes it again once that
    // is known.
    SetCountdownB(status.countdownBEnd);
    BindOpponent(status.opponent);
    SetCost(status.cost);
  } else {
    SetCountdownB(std::nullopt);
    BindOpponent(nullptr);
    SetCost(nullptr);
  }
}

std::int32_t ChallengeStatusPanel::GetValueForKey(std::int32_t key) const {
  // -1 stands for both a missing table and a missing key; with duplicate keys the first match
  // wins.
  if (!valueTable_ || !valueTable_->values) return -1;
  for (const auto& [k, value] : *valueTable_->values) {
    if (k == key) return value;
  }
  return -1;
}

void ChallengeStatusPanel::SetCounter(std::int32_t value) { SetText(counterText_, Decimal(value)); }

// ---- Points and the refill

void ChallengeStatusPanel::SetPoints(std::int32_t points) {
  // Stored before RestartRefill, which starts no routine for a negative count.
  points_ = points;
  UpdatePoints();
  // A new routine begins from the current ten-minute slot, so a boundary passed before this count
  // arrived doesn't add a point on top of it.
  RestartRefill();
  UpdateStartButton(points);
}

void ChallengeStatusPanel::AddPoint() {
  // A negative count means no points are set yet, so there is nothing to refill; a full count
  // gains nothing.
  if (points_ < 0 || points_ >= kMaxPoints) return;
  ++points_;
  UpdatePoints();
  UpdateStartButton(points_);
}

void ChallengeStatusPanel::UpdatePoints() {
  SetText(pointsText_,
          Decimal(points_) + std::string(Texts::kPointsSeparator) + Decimal(kMaxPoints));
  if (pointsBar_) {
    const float fill = std::clamp(static_cast<float>(points_) / kMaxPoints, 0.0f, 1.0f);
    // The bar's length is its right anchor: half of kMaxPoints puts it at 0.5. The clamp keeps
    // counts outside the range within the bar's frame.
    pointsBar_->SetAnchorMax(Engine::Vector2(fill, 1.0f));
  }
}

void ChallengeStatusPanel::RestartRefill() {
  if (refillRoutine_.IsRunning()) StopCoroutine(refillRoutine_);
  // On an inactive panel the start is left to OnEnable.
  if (points_ >= 0 && IsActiveAndEnabled()) refillRoutine_ = StartCoroutine(Refill());
}

Engine::Coroutine ChallengeStatusPanel::Refill() {
  // Time spent without a running routine earns no local points, because the comparison starts from
  // the slot at the routine's start.
  std::int64_t period = TenMinuteCounter::CurrentSlot();
  while (true) {
    const std::int64_t now = TenMinuteCounter::CurrentSlot();
    if (now > period) {
      // One point per check, however many boundaries passed.
      period = now;
      AddPoint();
    }
    SetText(refillText_, points_ < kMaxPoints ? std::string(Texts::kRefillPrefix) +
                                                    TenMinuteCounter::UntilNextTenMinutes()
                                              : std::string(Texts::kFull));
    // The countdowns have no timer of their own; between setter calls they advance only through
    // this loop, and so only while points are set and the panel is enabled.
    UpdateCountdownA();
    UpdateCountdownB();
    CheckCountdownB();
    co_yield Engine::WaitForSeconds(1.0f);
  }
}

// ---- Entries and the start button

void ChallengeStatusPanel::SetEntries(std::vector<std::string> entries, std::int32_t points,
                                      bool blocked) {
  entries_ = std::move(entries);
  hasEntries_ = true;
  entriesBlocked_ = blocked;
  // The button is judged by the caller's points; points_ and its display stay unchanged.
  UpdateStartButton(points);
}

void ChallengeStatusPanel::ClearEntries() {
  if (!hasEntries_) return;
  // hasEntries_ stays true, so the button and the text remain visible, with a count of 0 and the
  // button not interactable.
  entries_.clear();
  UpdateStartButton(points_);
}

void ChallengeStatusPanel::UpdateStartButton(std::int32_t points) {
  if (button7_) {
    // Visibility depends on whether entries were ever given, interactability on whether a start is
    // possible: at least one entry, a point to spend, an opponent and no block.
    button7_->GetGameObject()->SetActive(hasEntries_);
    button7_->SetInteractable(hasEntries_ && !entries_.empty() && points > 0 && opponentBound_ &&
                              !entriesBlocked_);
  }
  if (entriesText_) {
    entriesText_->GetGameObject()->SetActive(hasEntries_);
    entriesText_->SetText(Decimal(static_cast<std::int64_t>(entries_.size())) +
                          std::string(Texts::kEntriesSuffix));
  }
}

// ---- Times

std::optional<Engine::DateTime> ChallengeStatusPanel::ParseUtc(
    const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  // A time without an offset is read as UTC and one with an offset is converted: 12:00+02:00
  // becomes 10:00.
  return Engine::DateTime::TryParse(
      *text, Engine::DateTimeStyles::AssumeUniversal | Engine::DateTimeStyles::AdjustToUniversal);
}

Engine::DateTime ChallengeStatusPanel::ServerNow() const {
  return Engine::Clock::UtcNow() + serverOffset_;
}

void ChallengeStatusPanel::SyncServerTime(const std::optional<std::string>& text) {
  if (const std::optional<Engine::DateTime> server = ParseUtc(text)) {
    // With the server at 12:00:05 and the device at 12:00:00 the offset is +5 s, which ServerNow
    // adds back. An absent time keeps the previous offset.
    serverOffset_ = *server - Engine::Clock::UtcNow();
  }
}

void ChallengeStatusPanel::SetTimes(const std::optional<std::string>& countdownAEnd,
                                    const std::optional<std::string>& serverTime) {
  SyncServerTime(serverTime);
  SetCountdownA(countdownAEnd);
}

void ChallengeStatusPanel::SetTimesB(const std::optional<std::string>& countdownBEnd,
                                     const std::optional<std::string>& serverTime) {
  SyncServerTime(serverTime);
  SetCountdownB(countdownBEnd);
}

void ChallengeStatusPanel::SetCountdownA(const std::optional<std::string>& text) {
  countdownAEnd_ = ParseUtc(text);
  // UpdateCountdownA never computes -1, so the text is written even if the minutes equal those
  // shown before.
  lastAMinutes_ = -1;
  UpdateCountdownA();
}

std::string ChallengeStatusPanel::FormatMinutes(std::int32_t minutes) {
  if (minutes < 1) return std::string(Texts::kUnderAMinute);
  // Whole minutes, so the kit's wording gives minutes, or hours and minutes from 60 on.
  return CountdownText::Remaining(static_cast<std::int64_t>(minutes) * 60);
}

void ChallengeStatusPanel::UpdateCountdownA() {
  std::int32_t minutes = 0;
  if (countdownAEnd_) {
    const Engine::TimeSpan left = *countdownAEnd_ - ServerNow();
    // Rounded up, so 61 seconds left count as 2 minutes. A missing end and a passed one both give
    // 0.
    if (left.Ticks() > 0) minutes = static_cast<std::int32_t>(std::ceil(left.TotalMinutes()));
  }
  // Called every second, but the text changes only with the minute.
  if (minutes == lastAMinutes_) return;
  lastAMinutes_ = minutes;
  SetText(countdownAText_, FormatMinutes(minutes));
}

void ChallengeStatusPanel::SetCountdownB(const std::optional<std::string>& text) {
  countdownBEnd_ = ParseUtc(text);
  // An end that is missing or already passed counts as elapsed from the outset, so the callback
  // fires only for an end reached while the panel tracks it.
  countdownBElapsed_ = !countdownBEnd_ || *countdownBEnd_ <= ServerNow();
  lastBSeconds_ = -1;
  UpdateCountdownB();
}

void ChallengeStatusPanel::UpdateCountdownB() {
  const bool show = opponentBound_ && countdownBEnd_.has_value();
  if (countdownBObject_) countdownBObject_->SetActive(show);
  if (!show) return;
  const Engine::TimeSpan left = *countdownBEnd_ - ServerNow();
  // Rounded up like countdown A: 61.2 seconds left become 62, formatted from 1 and 2. Minutes
  // aren't wrapped at the hour, so 3700 seconds give 61 and 40.
  const std::int32_t seconds =
      left.Ticks() > 0 ? static_cast<std::int32_t>(std::ceil(left.TotalSeconds())) : 0;
  if (seconds == lastBSeconds_) return;
  lastBSeconds_ = seconds;
  SetText(countdownBText_,
          Engine::Format(ControlTexts::kUntilNextFormat, seconds / 60, seconds % 60));
}

void ChallengeStatusPanel::CheckCountdownB() {
  if (countdownBElapsed_ || !countdownBEnd_ || ServerNow() < *countdownBEnd_) return;
  // Set before the call, because the callback may set a new end and thereby reset the flag;
  // setting it afterwards would silence that new countdown.
  countdownBElapsed_ = true;
  if (countdownBElapsed) countdownBElapsed();
}

// ---- The opponent

void ChallengeStatusPanel::BindOpponent(std::shared_ptr<ChallengeOpponentRecord> opponent) {
  // Null is a valid argument and means no opponent: the panel is hidden and the texts fall back to
  // the dash.
  opponentBound_ = opponent != nullptr;
  if (opponentPanel_) opponentPanel_->SetActive(opponentBound_);
  const std::string empty(Texts::kEmptyRank);
  if (opponentNameText_) {
    // A bound opponent without a name shows an empty text, not the dash.
    opponentNameText_->SetText(opponent ? opponent->name.value_or("") : empty);
    if (opponent && opponent->appearance && opponent->appearance->parts &&
        opponent->appearance->parts->colourName) {
      Core::TextHelpers::ApplyColour(opponentNameText_, *opponent->appearance->parts->colourName);
    }
  }
  SetText(opponentFirstText_, opponent ? Decimal(opponent->firstNumber) : empty);
  SetText(opponentSecondText_, opponent ? Decimal(opponent->secondNumber) : empty);
  if (button3_) button3_->SetInteractable(opponentBound_);
  // opponentBound_ decides whether countdown B shows, so it is refreshed after the change.
  UpdateCountdownB();
}

Engine::Task<void> ChallengeStatusPanel::LoadOpponentAppearance(
    std::shared_ptr<ChallengeOpponentRecord> opponent) {
  // Having nothing to load is no error here; the caller gets a task that is already complete.
  if (!opponentAppearance_ || !opponent || !opponent->appearance || !opponent->appearance->parts) {
    return Engine::CompletedTask();
  }
  const ChallengeOpponentRecord::Appearance& appearance = *opponent->appearance;
  const ChallengeOpponentRecord::Parts& parts = *appearance.parts;
  std::string first = appearance.id.value_or("");
  // The appearance's own id takes precedence; the opponent's id steps in when that is missing or
  // empty.
  if (first.empty()) first = opponent->appearanceId.value_or("");
  // The first part id, the three further ones (P4, P1, P2), then the two texts (P3, P5).
  return DataGame::AppearanceLoader::ApplyAsync(opponentAppearance_, first, parts.p4, parts.p1,
                                                parts.p2, std::nullopt, parts.p3, parts.p5);
}

Engine::Task<void> ChallengeStatusPanel::LoadOwnAppearance() {
  if (!ownAppearance_) return Engine::CompletedTask();
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  const std::shared_ptr<Managers::PlayerProfile> profile = state ? state->Profile : nullptr;
  const std::shared_ptr<Managers::UnitLoadout> loadout = state ? state->Loadout() : nullptr;
  // Unlike a missing appearance target, missing player data is an error. This isn't a coroutine,
  // so the error is thrown by the call itself, not through the returned task.
  if (!profile || !loadout) {
    throw Engine::NullReferenceError(
        "ChallengeStatusPanel.LoadOwnAppearance: no player profile or loadout");
  }
  return DataGame::AppearanceLoader::ApplyAsync(
      ownAppearance_, profile->VariantText.value_or(std::string()), loadout->CategoryCId,
      loadout->CategoryEId, loadout->CategoryBId, std::nullopt, loadout->LabelC, std::nullopt);
}

// ---- The cost and its badge

std::string ChallengeStatusPanel::FormatCost(const ChallengeCostRecord* cost) {
  if (!cost) return std::string(Texts::kNoCost);
  // secondCount takes precedence: at 50 the priced form shows whatever firstCount holds. With
  // secondCount 0 and firstCount 3 the text is "Free (3 left)", and with both 0 it is "Free".
  if (cost->secondCount > 0) return std::string(Texts::kPricedPrefix) + Decimal(cost->secondCount);
  if (cost->firstCount >= 1) {
    return std::string(Texts::kFreePrefix) + Decimal(cost->firstCount) +
           std::string(Texts::kFreeSuffix);
  }
  return std::string(Texts::kNoCost);
}

void ChallengeStatusPanel::SetCost(std::shared_ptr<ChallengeCostRecord> cost) {
  cost_ = std::move(cost);
  if (!button2_) return;
  button2_->SetInteractable(cost_ != nullptr);
  // The label is searched for once, and a failed search isn't repeated either.
  if (!costLabelLooked_) {
    costLabelLooked_ = true;
    costLabel_ = button2_->GetComponentInChildren<Engine::Text>(true);
  }
  const bool priced = cost_ && cost_->secondCount > 0;
  if (costBadge_) costBadge_->SetActive(priced);
  if (costLabel_) {
    // The 76 units make room for the 68-unit badge and a gap of 8, the same numbers PlaceBadge
    // relies on; change them together.
    costLabel_->SetMargin(priced ? Engine::Vector4(0.0f, 0.0f, 76.0f, 0.0f) : Engine::Vector4());
    costLabel_->SetText(FormatCost(cost_.get()));
  }
  // Cancels a placement still waiting for an earlier cost; its routine ends when it sees the flag
  // cleared.
  badgePending_ = false;
  if (priced && !PlaceBadge()) {
    badgePending_ = true;
    StartBadgeRoutine();
  }
}

bool ChallengeStatusPanel::PlaceBadge() {
  // True means no further try is needed, including when there is nothing to place; false asks for
  // another try.
  if (!costBadge_ || !costLabel_) return true;
  if (!IsActiveAndEnabled()) return false;
  // The text was possibly set in this same frame, so the mesh is rebuilt before its bounds are
  // read.
  costLabel_->ForceMeshUpdate();
  const float width = costLabel_->TextBounds().Extents().x * 2.0f;
  // Written as a negated range so that a NaN width is rejected too, along with empty or
  // implausibly large bounds.
  if (!(width > 0.0f && width < 1000.0f)) return false;
  Engine::Ref<Engine::RectTransform> badge = costBadge_->GetComponent<Engine::RectTransform>();
  const Engine::Ref<Engine::RectTransform> buttonRect =
      button2_->GetGameObject()->GetComponent<Engine::RectTransform>();
  const Engine::Ref<Engine::RectTransform> labelRect =
      costLabel_->GetGameObject()->GetComponent<Engine::RectTransform>();
  // Outside a canvas tree there is nothing to place against.
  if (!badge || !buttonRect || !labelRect) return true;
  badge->SetPivot(Engine::Vector2(0.5f, 0.5f));
  badge->SetSizeDelta(Engine::Vector2(68.0f, 68.0f));
  // Anchored to the button's lower left corner, which is why half the button's size is added to
  // the position below.
  badge->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
  badge->SetAnchorMax(Engine::Vector2(0.0f, 0.0f));
  const Engine::Rect area = buttonRect->Rect();
  const Engine::Vector2 label = labelRect->AnchoredPosition();
  // If the label centres its text, the margin shifts that centre 38 left. Adding half the width,
  // the gap of 8 and half the badge gives -38 + width / 2 + 8 + 34, which is (width + 8) / 2. A
  // 300 by 100 button with the label at (0, 0) and a width of 100 puts the badge at (204, 50).
  badge->SetAnchoredPosition(Engine::Vector2(area.Width() * 0.5f + label.x + (width + 8.0f) * 0.5f,
                                             area.Height() * 0.5f + label.y));
  return true;
}

void ChallengeStatusPanel::StartBadgeRoutine() {
  if (badgeRoutine_.IsRunning()) StopCoroutine(badgeRoutine_);
  // badgePending_ stays set, so OnEnable can start the routine later.
  if (!IsActiveAndEnabled()) return;
  badgeRoutine_ = StartCoroutine(BadgeRoutine());
}

Engine::Coroutine ChallengeStatusPanel::BadgeRoutine() {
  // SetCost has just tried in this frame, so the next try waits for a later one.
  co_yield nullptr;
  for (std::int32_t tries = 0; tries < kBadgeTries; ++tries) {
    // When the panel is inactive the flag is kept for OnEnable; when SetCost has cleared it,
    // nothing is left to do.
    if (!badgePending_ || !IsActiveAndEnabled()) co_return;
    if (PlaceBadge()) {
      badgePending_ = false;
      co_return;
    }
    co_yield nullptr;
  }
  // SetCost may have cleared the flag during the last wait, in which case the placement was no
  // longer wanted and no warning is due.
  if (!badgePending_) co_return;
  badgePending_ = false;
  // Logged once per component, however many later costs run out of tries.
  if (!badgeWarningLogged_) {
    badgeWarningLogged_ = true;
    Engine::Debug::LogWarning(Texts::kBadgeWarning, this);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ChallengeStatusPanel)
