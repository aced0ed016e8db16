/*
 * Supplies the parts in which three battle modes differ: their texts, refresh rule, result call
 * and what follows a special victory. OnSpecialVictory updates the player's profile at once and
 * returns a function for the later step. For A and B that function opens the finale, whose exit
 * button appears after a delay and leads to the home scene; for C it opens another scene. A and B
 * share this flow through SeriesFinaleBattle and differ in the tier base and in ShowTierChange.
 */
#include "Tarv.UI/Battle/Series/SeriesBattles.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Dto/Endpoints/AccountRecord415.h"
#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Series/PlayerBadgeHeader.h"
#include "Tarv.UI/Battle/Series/SeriesTexts.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = SeriesTexts;
using Http::ActionPanelApiB;
// Mode A is the second variant of the series operations, mode B the first (as the entry
// screens' state and enter calls), mode C the third.

Dto::TextArray AsTextArray(const std::vector<std::string>& texts) {
  // The call takes a list of optional texts, so each string is copied into a filled optional; an
  // empty input gives an empty list.
  std::vector<std::optional<std::string>> list(texts.begin(), texts.end());
  return list;
}

// The profile still belongs to the player state manager: use the pointer at once and do not store
// it. It is null when there is no manager or no profile.
Managers::PlayerProfile* LaunchProfile() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state && state->Profile ? state->Profile.get() : nullptr;
}

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

// ---- Finale (A, B) -------------------------------------------------------------------------

void SeriesFinaleBattle::ExitToHub() { Core::ScreenNavigator::OpenHomeScene(); }

// A missing button throws here, when the exit is wired, and not only after a victory. The handler
// is a static function, so the listener holds no reference to this battle.
void SeriesFinaleBattle::WireExit() {
  if (!exitButton_) throw Engine::NullReferenceError(std::string(Texts::kNoExitButton));
  exitButton_->OnClick().AddListener(Engine::Delegate<>(&SeriesFinaleBattle::ExitToHub));
}

// The old tier is read before the new one is written, because ShowTierChange needs both. With A's
// base of 1 the first course gives 1 and the second 2; with B's base of 3 they give 3 and 4.
// Without a profile the old tier counts as 0 and nothing is stored.
std::function<void()> SeriesFinaleBattle::OnSpecialVictory() {
  Managers::PlayerProfile* profile = LaunchProfile();
  const int from = profile ? profile->NumberA : 0;
  const int to = TierBase() + (SecondCourse() ? 1 : 0);
  // Runs before the profile is written: B's version throws when its finale or header is missing,
  // and the profile then keeps its old tier.
  ShowTierChange(from, to);
  if (profile) profile->NumberA = to;
  Engine::Ref<SeriesFinaleBattle> self(this);
  // Called later, when the battle may be gone, so the reference is checked first.
  return [self] {
    if (self) self->ShowFinale();
  };
}

// The finale is checked before the popup is hidden, so a missing one throws with the popup still
// on screen.
void SeriesFinaleBattle::ShowFinale() {
  if (!finale_) throw Engine::NullReferenceError(std::string(Texts::kNoFinale));
  // The popup's continue only calls back: the finale takes its place.
  if (Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance()) popup->Hide();
  finale_->SetActive(true);
  Engine::Ref<SeriesFinaleBattle> self(this);
  Core::CoroutineHost::RunAfter(
      [self] {
        // The scene may be left during the delay; the check keeps the callback from touching a
        // destroyed battle.
        if (self) self->ShowExitButton();
      },
      Texts::kExitButtonDelay);
}

void SeriesFinaleBattle::ShowExitButton() {
  if (!exitButton_) throw Engine::NullReferenceError(std::string(Texts::kNoExitButton));
  exitButton_->GetGameObject()->SetActive(true);
}

// ---- A -------------------------------------------------------------------------------------

std::string_view SeriesBattleA::PresenceText() const { return Texts::kPresenceA; }

// The list names the keys that do refresh, so a key it lacks is skipped. B's list works the other
// way round: there an unlisted key is refreshed.
bool SeriesBattleA::SkipsRefresh(std::string_view contentKey) const {
  return !Listed(Texts::kRefreshKeysA, contentKey);
}

std::string_view SeriesBattleA::SpecialContentKey() const { return Texts::kSpecialKeyA; }

int SeriesBattleA::TierBase() const { return Texts::kTierBaseA; }

// The ids are taken by value so that the single texts can be moved into the call; the list is
// converted into a new one. The three modes pass the same arguments in the same order and differ
// only in the operation called.
Engine::Task<BattleModeController::ResultAnswer> SeriesBattleA::ReportResultCall(
    std::string battleId, LaunchReportIds ids, std::int64_t value) {
  return ActionPanelApiB::Call1073(std::move(battleId), std::move(ids.itemA),
                                   AsTextArray(ids.itemList), std::move(ids.itemB),
                                   std::move(ids.itemC), value, std::nullopt);
}

// ---- B -------------------------------------------------------------------------------------

std::string_view SeriesBattleB::PresenceText() const { return Texts::kPresenceB; }

// Only the listed keys are skipped; any other key lets the refresh go ahead.
bool SeriesBattleB::SkipsRefresh(std::string_view contentKey) const {
  return Listed(Texts::kSkipKeysB, contentKey);
}

std::string_view SeriesBattleB::SpecialContentKey() const { return Texts::kSpecialKeyB; }

int SeriesBattleB::TierBase() const { return Texts::kTierBaseB; }

// Sets the header inside the finale before ShowFinale activates it, so the tiers are in place when
// it appears. SetTiers also stores the new tier in the header. Both the finale and a badge header
// within it are required.
void SeriesBattleB::ShowTierChange(int from, int to) {
  const Engine::Ref<Engine::GameObject>& finale = Finale();
  if (!finale) throw Engine::NullReferenceError(std::string(Texts::kNoFinale));
  Engine::Ref<PlayerBadgeHeader> header = finale->GetComponentInChildren<PlayerBadgeHeader>(true);
  if (!header) throw Engine::NullReferenceError(std::string(Texts::kNoBadgeHeader));
  header->SetTiers(from, to);
}

Engine::Task<BattleModeController::ResultAnswer> SeriesBattleB::ReportResultCall(
    std::string battleId, LaunchReportIds ids, std::int64_t value) {
  return ActionPanelApiB::Call1072(std::move(battleId), std::move(ids.itemA),
                                   AsTextArray(ids.itemList), std::move(ids.itemB),
                                   std::move(ids.itemC), value, std::nullopt);
}

// ---- C -------------------------------------------------------------------------------------

std::string_view SeriesBattleC::PresenceText() const { return Texts::kPresenceC; }

std::string_view SeriesBattleC::SpecialContentKey() const { return Texts::kSpecialKeyC; }

// Replaces the tier and finale flow of A and B: the player's tier is not changed here. The flag is
// set only when the profile already has a FlagsC; the scene is opened either way.
std::function<void()> SeriesBattleC::OnSpecialVictory() {
  if (Managers::PlayerProfile* profile = LaunchProfile()) {
    if (profile->FlagsC) profile->FlagsC->First = true;
  }
  // A plain static function that captures nothing, so it can still be called after this battle is
  // destroyed.
  return &Core::ScreenNavigator::OpenModeScene3;
}

// Hands the ids on as A and B do, with this mode's own operation.
Engine::Task<BattleModeController::ResultAnswer> SeriesBattleC::ReportResultCall(
    std::string battleId, LaunchReportIds ids, std::int64_t value) {
  return ActionPanelApiB::Call1074(std::move(battleId), std::move(ids.itemA),
                                   AsTextArray(ids.itemList), std::move(ids.itemB),
                                   std::move(ids.itemC), value, std::nullopt);
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::SeriesFinaleBattle)
