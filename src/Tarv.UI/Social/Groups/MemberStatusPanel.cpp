/*
 * Draws the player's card by copying state into labels and fills, reading it afresh from the
 * player-state manager, the account manager and the session's group and member records.
 * RefreshAsync is the full pass: it loads the avatar prefab and the stat inputs, caches both, then
 * runs the single refreshes and starts the clock. After that, bus messages rerun single refreshes
 * from the cached inputs, so a change of equipment reaches the stats only through another full
 * pass. The clock ticks once a second and, like the counter, writes to the shared member record as
 * well as to the card.
 */
#include "Tarv.UI/Social/Groups/MemberStatusPanel.h"

#include <memory>
#include <string>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/PlayerRecords.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {
namespace {

using Bus = Core::TypeEventBus;
namespace Texts = GroupTexts;

MemberStatusPanel::AvatarLoader DefaultLoader() {
  return [](std::optional<std::string> id) {
    return Services::ContentGetters::GetBodyPartPrefabAsync(std::move(id));
  };
}

// Checks the profile too, so callers dereference Profile directly. The loadout is not checked
// here, and each user of it handles null.
Managers::PlayerStateManager& Manager() {
  const Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  if (!manager || !manager->Profile) {
    throw Engine::NullReferenceError("MemberStatusPanel: no player-state manager or profile");
  }
  return *manager;
}

Game::ModeStatusRecord& Group() {
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  if (!group) throw Engine::NullReferenceError("MemberStatusPanel: no group record");
  return *group;
}

// Returns the session's own record, not a copy: AddCounter and ApplyRegen change the shared state
// through this reference.
Game::ModeCapacityRecord& Member() {
  const std::shared_ptr<Game::ModeCapacityRecord>& member = Game::ModeSessionState::Capacity();
  if (!member) throw Engine::NullReferenceError("MemberStatusPanel: no member record");
  return *member;
}

std::string Fraction(std::int64_t value, std::int64_t maximum) {
  return std::to_string(value) + std::string(Texts::kFractionSeparator) + std::to_string(maximum);
}

// A label that is not wired is skipped, whereas a missing record or manager throws.
void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetFill(const Engine::Ref<Engine::Image>& image, float fill) {
  if (image) image->SetFillAmount(fill);
}

}  // namespace

MemberStatusPanel::AvatarLoader& MemberStatusPanel::Loader() {
  static AvatarLoader loader = DefaultLoader();
  return loader;
}

void MemberStatusPanel::ResetStatics() { Loader() = DefaultLoader(); }

// ---- the tables

std::int32_t MemberStatusPanel::StatBonusPercent(std::int64_t level) {
  switch (level) {
    case 1:
      return 30;
    case 2:
      return 60;
    case 3:
      return 90;
    default:
      return 0;
  }
}

// Levels above 3 fall to the default as level 0 does, so level 4 would give 30, not 60.
std::int64_t MemberStatusPanel::RegenAmount(std::int64_t level) {
  switch (level) {
    case 1:
      return 40;
    case 2:
      return 50;
    case 3:
      return 60;
    default:
      return 30;
  }
}

// The bonus is truncated before it is added: base 155 at 30 percent gives 4650 / 100 = 46, so 201.
std::int32_t MemberStatusPanel::RaisedStat(std::int32_t base, std::int32_t percent) {
  // Wide, so no product overflows; the sum wraps to 32 bits as the stat is stored.
  const std::int64_t wide =
      static_cast<std::int64_t>(base) + static_cast<std::int64_t>(base) * percent / 100;
  // Going through unsigned drops the upper bits: 2000000000 at 90 percent is 3800000000, which is
  // stored as -494967296.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

// The remainder runs from 1800 down to 1, so the fill never reaches 0. At 10:40:00, s is 2400, 600
// seconds of the period have passed, and 1200 / 1800 gives about 0.67.
float MemberStatusPanel::RegenFill(const Engine::DateTime& localNow) {
  const std::int32_t s = localNow.Minute() * 60 + localNow.Second();
  const std::int32_t remaining = kPeriod - (s % kPeriod);
  return static_cast<float>(remaining) / static_cast<float>(kPeriod);
}

// ---- life cycle

void MemberStatusPanel::OnEnable() { Follow(true); }

// Clearing the flag lets TimerRoutine end at its next test. Enabling the panel again only
// subscribes; the clock starts again with the next RefreshAsync.
void MemberStatusPanel::OnDisable() {
  Follow(false);
  timerRunning_ = false;
}

// One list serves both directions, so an event added here is also removed on disable. Unsubscribe
// gets a newly bound handler, not the stored one, so it has to be matched by object and method.
void MemberStatusPanel::Follow(bool subscribe) {
  auto follow = [&]<class Event>(void (MemberStatusPanel::*handler)(const Event&)) {
    auto bound = Bus::Handler<Event>::Bind(this, handler);
    if (subscribe) {
      Bus::Subscribe<Event>(std::move(bound));
    } else {
      Bus::Unsubscribe<Event>(bound);
    }
  };
  follow(&MemberStatusPanel::OnCurrent);
  follow(&MemberStatusPanel::OnCap);
  follow(&MemberStatusPanel::OnLevels);
  follow(&MemberStatusPanel::OnSlotE);
  follow(&MemberStatusPanel::OnWalletB);
  follow(&MemberStatusPanel::OnBalance);
}

// The message's content is ignored: the refreshes read the levels from the group record, which
// must hold the new values by the time this runs.
void MemberStatusPanel::OnLevels(const Game::ModeKeyedValuesChanged&) {
  RefreshRegenBonus();
  RefreshStatB();
  RefreshStatA();
}

// ---- refreshes

Engine::Task<void> MemberStatusPanel::RefreshAsync() {
  // The panel can be destroyed during either wait, so self is tested after each one before a
  // member is touched.
  const Engine::Ref<MemberStatusPanel> self(this);
  const std::shared_ptr<Managers::UnitLoadout>& loadout = Manager().Loadout();
  std::optional<std::string> id = loadout ? loadout->TextA : std::nullopt;
  Engine::Ref<Engine::GameObject> prefab = co_await Loader()(std::move(id));
  if (!self) co_return;
  avatarPrefab_ = std::move(prefab);
  // The card's stats are the player's battle stats: its equipment and passive effects count.
  PlayerStats::Inputs inputs = co_await PlayerStats::LoadAsync();
  if (!self) co_return;
  // Must be stored before the stat refreshes below, which compute from it.
  statInputs_ = std::move(inputs);
  ShowAvatar();
  RefreshStatB();
  RefreshStatA();
  RefreshProfile();
  RefreshWalletB();
  RefreshBalance();
  RefreshEnergy();
  RefreshRegenBonus();
  // Later refreshes skip this block while the clock runs, so they leave the counter label alone
  // too.
  if (!timerRunning_) {
    // Set before the coroutine starts, because the routine tests it first and would end at once on
    // false.
    timerRunning_ = true;
    // A clock stopped while it waited is replaced, not doubled.
    if (timer_.IsRunning()) StopCoroutine(timer_);
    timer_ = StartCoroutine(TimerRoutine());
    RefreshCounter();
  }
}

void MemberStatusPanel::ShowAvatar() {
  Managers::PlayerStateManager& manager = Manager();
  const bool variantB = manager.Profile->IsVariantB();
  const Engine::Ref<Engine::GameObject>& frame = variantB ? variantBFrame_ : otherFrame_;
  const Engine::Ref<Engine::GameObject>& parent = variantB ? variantBParent_ : otherParent_;
  if (frame) frame->SetActive(true);
  // One avatar per panel: the one an earlier refresh made goes.
  if (avatarInstance_) Engine::Object::Destroy(avatarInstance_);
  // Cleared before the early return below, so that a panel without a prefab or parent keeps no
  // reference to the destroyed avatar.
  avatarInstance_ = {};
  if (!avatarPrefab_ || !parent) return;
  avatarInstance_ = Engine::Object::Instantiate(avatarPrefab_, parent->GetTransform());
  if (const auto part = avatarInstance_->GetComponent<DataGame::AppearancePart>()) {
    const std::shared_ptr<Managers::UnitLoadout>& loadout = manager.Loadout();
    part->SetColours(loadout ? loadout->LabelC.value_or(std::string()) : std::string());
    part->HideExtraObject();
  }
}

void MemberStatusPanel::RefreshStats() {
  RefreshStatB();
  RefreshStatA();
}

void MemberStatusPanel::RefreshStatA() {
  const std::int32_t base = PlayerStats::MaxPool(Manager(), statInputs_);
  // KeyedValues counts from 0, so facility 3 is index 2. With base 200 at level 2 the stat is 200
  // + 120 = 320, shown as both value and maximum with a full bar.
  statA_ = RaisedStat(base, StatBonusPercent(Group().KeyedValues[2]));
  SetText(statALabel_, Fraction(statA_, statA_));
  SetFill(statAFill_, 1.0f);
}

void MemberStatusPanel::RefreshStatB() {
  const std::int32_t base = PlayerStats::MaxHp(Manager(), statInputs_);
  statB_ = RaisedStat(base, StatBonusPercent(Group().KeyedValues[1]));
  SetText(statBLabel_, Fraction(statB_, statB_));
  SetFill(statBFill_, 1.0f);
}

void MemberStatusPanel::RefreshEnergy() {
  const Game::ModeCapacityRecord& member = Member();
  capCopy_ = member.Maximum;
  SetText(energyLabel_, Fraction(member.Current, member.Maximum));
  // A cap of 0 shows an empty bar instead of dividing by it.
  SetFill(energyFill_, member.Maximum == 0 ? 0.0f
                                           : static_cast<float>(member.Current) /
                                                 static_cast<float>(member.Maximum));
}

void MemberStatusPanel::RefreshProfile() {
  const Managers::PlayerProfile& profile = *Manager().Profile;
  SetText(nameLabel_, profile.TextA.value_or(std::string()));
  SetText(valueELabel_, std::to_string(profile.WalletE));
}

void MemberStatusPanel::RefreshWalletB() {
  SetText(walletBLabel_, std::to_string(Manager().Profile->WalletB));
}

void MemberStatusPanel::RefreshBalance() {
  const Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  if (!account) throw Engine::NullReferenceError("MemberStatusPanel: no account manager");
  SetText(balanceLabel_, std::to_string(account->Balance));
}

void MemberStatusPanel::RefreshRegenBonus() {
  const std::int64_t level = Group().KeyedValues[0];
  // At level 0 the label keeps the text it had, although ApplyRegen still grants the base 30.
  if (level == 0) return;
  SetText(regenLabel_, std::string(Texts::kRegenPrefix) + std::to_string(RegenAmount(level)) +
                           std::string(Texts::kRegenSuffix));
}

void MemberStatusPanel::RefreshCounter() {
  SetText(counterLabel_, std::to_string(Member().Values[0]));
}

void MemberStatusPanel::AddCounter() {
  // The 3 goes into the member record first, and the label is then redrawn from it, so a later
  // RefreshCounter shows the same total.
  Member().Values[0] += 3;
  RefreshCounter();
}

// ---- the regeneration clock

void MemberStatusPanel::UpdateRegenTimer() { UpdateRegenTimerAt(Engine::Clock::Now()); }

void MemberStatusPanel::UpdateRegenTimerAt(const Engine::DateTime& now) {
  SetFill(regenFill_, RegenFill(now));
  const int minute = now.Minute();
  // The test holds for a whole minute, about 60 ticks. The first tick sets the shared flag, which
  // keeps the remaining ticks, and those of other panels, from granting again.
  if ((minute == 0 || minute == 30) && !GroupUtil::RegenAppliedFlag) {
    GroupUtil::RegenAppliedFlag = true;
    ApplyRegen();
  }
}

void MemberStatusPanel::ApplyRegen() {
  const std::int64_t amount = RegenAmount(Group().KeyedValues[0]);
  Game::ModeCapacityRecord& member = Member();
  // The sum may pass the cap and is cut there: 100 + 40 with a cap of 120 ends at 120. The energy
  // label is not redrawn here; that is left to OnCurrent.
  member.SetCurrentCapped(member.Current + amount);
  // The delay must outlast the matching minute: a grant at 12:00:00 is released at 12:01:10, while
  // a delay of 50 seconds would allow a second grant at 12:00:50. It runs on the shared host and
  // captures nothing, so it does not depend on this panel.
  Core::CoroutineHost::RunAfter([] { GroupUtil::RegenAppliedFlag = false; }, kRegenFlagSeconds);
}

// Ticks before it waits, so a clock started during minute 0 or 30 can grant at once. After the
// flag is cleared the routine may still be waiting for up to a second, which is why RefreshAsync
// checks the old handle.
Engine::Coroutine MemberStatusPanel::TimerRoutine() {
  while (timerRunning_) {
    UpdateRegenTimer();
    co_yield Engine::WaitForSeconds(1.0f);
  }
}

}  // namespace Tarv::UI

ENGINE_STATIC_RESET("Tarv::UI::MemberStatusPanel", { Tarv::UI::MemberStatusPanel::ResetStatics(); })

ENGINE_DEFINE_FIELDS(Tarv::UI::MemberStatusPanel)
