// The member status panel and the group's record panels over a group held in the battle-mode
// store: the raised stats (integer arithmetic, truncated, wrapped), the regeneration clock on
// the local clock (the fill, one regeneration per half hour, the flag cleared 70 s later), the
// energy line with a cap of 0, one avatar however often the card refreshes, the counter, the
// facilities opening the upgrade panel (a stand-in) with the key's level, the summary's
// fraction and the countdown's parts, and a panel that is disabled following nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Dto/ModeStateRecord.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Social/Groups/GroupPanelTargets.h"
#include "Tarv.UI/Social/Groups/GroupRecordPanels.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "Tarv.UI/Social/Groups/MemberStatusPanel.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Social/Groups/HalfHourClearClock.h"
#include "tests/src/Tarv.UI/Kit/Widgets/EquipmentSources.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Texts = GroupTexts;
using Game::ModeSessionState;

// Sets a component's declared field by its data name; false when it has none of that type.
template <class F, class C>
bool SetField(C& component, const char* name, F value) {
  F* slot = component.template FindField<F>(name);
  if (slot == nullptr) return false;
  *slot = std::move(value);
  return true;
}

// The upgrade panel as the facilities panel sees it.
class UpgradeStandIn final : public GroupLevelUpgradeTarget {
  ENGINE_COMPONENT(UpgradeStandIn, GroupLevelUpgradeTarget)

 public:
  void Open(std::string_view key, std::int64_t level) override {
    opened.emplace_back(std::string(key), level);
  }
  std::vector<std::pair<std::string, std::int64_t>> opened;
};

TEST(MemberStatusArithmeticTest, TheTablesAndTheRaisedStat) {
  struct Case {
    std::int32_t base;
    std::int64_t level;
    std::int32_t raised;
  };
  for (const Case& c : {Case{125, 2, 200}, Case{7, 1, 9}, Case{7, 0, 7}, Case{100, 3, 190},
                        Case{100, 4, 100}, Case{100, -1, 100}, Case{-7, 1, -9},
                        // wide, then wrapped to 32 bits as the stat is kept
                        Case{2000000000, 3, -494967296}}) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(MemberStatusPanel::RaisedStat(c.base, MemberStatusPanel::StatBonusPercent(c.level)),
              c.raised);
  }
  EXPECT_EQ(MemberStatusPanel::RegenAmount(0), 30);
  EXPECT_EQ(MemberStatusPanel::RegenAmount(2), 50);
  EXPECT_EQ(MemberStatusPanel::RegenAmount(7), 30);
  EXPECT_FLOAT_EQ(MemberStatusPanel::RegenFill(Engine::DateTime(2031, 3, 20, 10, 0, 0)), 1.0f);
  EXPECT_FLOAT_EQ(MemberStatusPanel::RegenFill(Engine::DateTime(2031, 3, 20, 10, 15, 0)), 0.5f);
  EXPECT_FLOAT_EQ(MemberStatusPanel::RegenFill(Engine::DateTime(2031, 3, 20, 10, 29, 59)),
                  1.0f / 1800.0f);
}

class GroupRecordPanelsTest : public testing::Test {
 protected:
  GroupRecordPanelsTest() {
    GroupTesting::KeepClockClearOfTheHalfHour();
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->Profile->TextA = "Demo Player";
    state_->Profile->WalletE = 3;
    account_ = Managers::AccountManager::Instance();
    account_->Balance = 100;
    Dto::ModeStateRecord response;
    Dto::ModeStatusPartRecord& group = response.status.emplace();
    group.text1 = "Tide";
    group.counter2 = 12;
    group.counter3 = 30;
    group.keyed1 = 0;
    group.keyed2 = 1;
    group.keyed3 = 2;
    group.keyed4 = 3;
    group.small1 = 4;
    Dto::ModeCapacityPartRecord& member = response.capacity.emplace();
    member.current = 90;
    member.maximum = 100;
    member.value1 = 6;
    ModeSessionState::LoadFrom(response);
    MemberStatusPanel::Loader() =
        [](std::optional<std::string>) -> Engine::Task<Engine::Ref<Engine::GameObject>> {
      co_return Engine::Ref<Engine::GameObject>();
    };
  }
  ~GroupRecordPanelsTest() override {
    ModeSessionState::ResetStatics();
    GroupUtil::RegenAppliedFlag = false;
  }

  Engine::Ref<Engine::Text> Label(const char* name) {
    return world_.CreateObject(name)->AddComponent<Engine::Text>();
  }
  Engine::Ref<Engine::Image> Fill(const char* name) {
    return world_.CreateObject(name)->AddComponent<Engine::Image>();
  }
  // A member status card with every label it fills.
  Engine::Ref<MemberStatusPanel> Card() {
    auto card = world_.CreateObject("Card")->AddComponent<MemberStatusPanel>();
    auto set = [&](const char* field, auto value) { ASSERT_TRUE(SetField(*card, field, value)); };
    set("statALabel", statA_ = Label("StatA"));
    set("energyLabel", energy_ = Label("Energy"));
    set("energyFill", energyFill_ = Fill("EnergyFill"));
    set("regenFill", regenFill_ = Fill("RegenFill"));
    set("regenLabel", regen_ = Label("Regen"));
    set("counterLabel", counter_ = Label("Counter"));
    set("otherParent", Engine::Ref<Engine::GameObject>(world_.CreateObject("Parent")));
    return card;
  }
  void Await(Engine::Task<void> task) {
    ASSERT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 5));
    EXPECT_FALSE(task.IsFaulted());
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  Engine::Ref<Managers::AccountManager> account_;
  Engine::Ref<Engine::Text> statA_, energy_, regen_, counter_;
  Engine::Ref<Engine::Image> energyFill_, regenFill_;
};

// The card's first refresh fills every line; stat A is raised by facility 3 (level 2: 60 %);
// the counter rises by 3 per slot E change; a cap of 0 shows an empty bar.
TEST_F(GroupRecordPanelsTest, TheCardShowsTheRaisedStatsEnergyAndCounter) {
  auto card = Card();
  Await(card->RefreshAsync());
  EXPECT_TRUE(card->TimerRunning());
  EXPECT_EQ(statA_->GetText(), std::to_string(card->StatA()) +
                                   std::string(Texts::kFractionSeparator) +
                                   std::to_string(card->StatA()));
  EXPECT_EQ(energy_->GetText(), "90" + std::string(Texts::kFractionSeparator) + "100");
  EXPECT_FLOAT_EQ(energyFill_->FillAmount(), 0.9f);
  EXPECT_EQ(counter_->GetText(), "6");
  ModeSessionState::Status()->SetCounter1(5);
  ModeSessionState::Status()->SetCounter1(6);
  EXPECT_EQ(counter_->GetText(), "12");
  // Facility 1 at level 0: the bonus line keeps what it showed.
  regen_->SetText("before");
  card->RefreshRegenBonus();
  EXPECT_EQ(regen_->GetText(), "before");

  ModeSessionState::Capacity()->SetMaximum(0);
  EXPECT_EQ(energy_->GetText(), "90" + std::string(Texts::kFractionSeparator) + "0");
  EXPECT_FLOAT_EQ(energyFill_->FillAmount(), 0.0f);

  // Disabled, the card follows nothing and its clock stops.
  card->SetEnabled(false);
  EXPECT_FALSE(card->TimerRunning());
  ModeSessionState::Status()->SetCounter1(7);
  EXPECT_EQ(counter_->GetText(), "12");
}

// The card's stats are the battle's maximum energy (stat A) and maximum HP (stat B) of the
// player's unit, equipment included, each raised by its facility: 60 % for stat A (facility 3
// at level 2), 30 % for stat B (facility 2 at level 1).
TEST_F(GroupRecordPanelsTest, TheCardsStatsAreTheEquippedBattleStatsRaisedByTheFacilities) {
  state_->Attributes = std::make_shared<Managers::AttributeRecord>(Managers::AttributeRecord{0, 0, 0, 2, 4});
  Orlith::Testing::EquipmentSources equipment(*state_);
  Engine::Task<std::shared_ptr<Managers::UnitProfile>> unit =
      Game::BattlePrep::BattlePrep::BuildPlayerUnitAsync(equipment.Loaders());
  ASSERT_TRUE(world_.RunUntil([&] { return unit.IsCompleted(); }, 5));
  const std::shared_ptr<Managers::UnitProfile> profile = std::move(unit).Result();
  ASSERT_EQ(profile->MaxEnergy, 30 * 2 + 40 * 3 + 60 + 7);
  ASSERT_EQ(profile->MaxHp, 30 * 4 + 40 * 3 + 60 + 100);

  auto card = Card();
  auto statB = Label("StatB");
  ASSERT_TRUE(SetField(*card, "statBLabel", statB));
  Await(card->RefreshAsync());
  EXPECT_EQ(card->StatA(), 247 + 148);
  EXPECT_EQ(card->StatB(), 400 + 120);
  EXPECT_EQ(statB->GetText(), "520" + std::string(Texts::kFractionSeparator) + "520");
  // A facility change redraws from the same equipment.
  ModeSessionState::Status()->KeyedValues[2] = 3;
  card->RefreshStatA();
  EXPECT_EQ(card->StatA(), 247 + 222);
}

// At minute 0 the regeneration (30 at facility level 0) applies once, capped; a second tick in
// the same minute does not apply it again; 70 s later the flag is clear for the next half hour.
TEST_F(GroupRecordPanelsTest, TheRegenerationAppliesOncePerHalfHour) {
  auto card = Card();
  card->UpdateRegenTimerAt(Engine::DateTime(2031, 3, 20, 10, 0, 0));
  EXPECT_FLOAT_EQ(regenFill_->FillAmount(), 1.0f);
  EXPECT_EQ(ModeSessionState::Capacity()->Current, 100);  // 90 + 30, capped at 100
  ModeSessionState::Capacity()->Current = 10;
  card->UpdateRegenTimerAt(Engine::DateTime(2031, 3, 20, 10, 0, 30));
  EXPECT_EQ(ModeSessionState::Capacity()->Current, 10);
  card->UpdateRegenTimerAt(Engine::DateTime(2031, 3, 20, 10, 15, 0));
  EXPECT_FLOAT_EQ(regenFill_->FillAmount(), 0.5f);
  world_.RunUntil([] { return !GroupUtil::RegenAppliedFlag; }, 80);
  EXPECT_FALSE(GroupUtil::RegenAppliedFlag);
  card->UpdateRegenTimerAt(Engine::DateTime(2031, 3, 20, 10, 30, 0));
  EXPECT_EQ(ModeSessionState::Capacity()->Current, 40);
}

// The facilities panel shows each level and opens the upgrade panel with the key's level; a key
// that is none of the four opens it with 0.
TEST_F(GroupRecordPanelsTest, TheFacilitiesOpenTheUpgradePanelWithTheKeysLevel) {
  auto panel = world_.CreateObject("Facilities")->AddComponent<GroupFacilitiesPanel>();
  auto standIn = world_.CreateObject("Upgrade")->AddComponent<UpgradeStandIn>();
  panel->SetUpgradePanel(standIn);
  panel->OpenDetail(Texts::kFacilityKeys[2]);
  panel->OpenDetail("elsewhere");
  ASSERT_EQ(standIn->opened.size(), 2u);
  EXPECT_EQ(standIn->opened[0],
            std::make_pair(std::string(Texts::kFacilityKeys[2]), std::int64_t{2}));
  EXPECT_EQ(standIn->opened[1], std::make_pair(std::string("elsewhere"), std::int64_t{0}));
}

// The summary shows slots C and D as one fraction and the name with number 1; the countdown
// shows the parts of the remaining time, negative past the end.
TEST_F(GroupRecordPanelsTest, TheSummaryAndCountdownShowTheirParts) {
  auto summary = world_.CreateObject("Summary")->AddComponent<GroupSummaryPanel>();
  auto name = Label("Name");
  auto cd = Label("CD");
  ASSERT_TRUE(SetField(*summary, "nameLabel", name));
  ASSERT_TRUE(SetField(*summary, "slotsCDLabel", cd));
  summary->RefreshAll();
  EXPECT_EQ(cd->GetText(), "12" + std::string(Texts::kFractionSeparator) + "30");
  EXPECT_EQ(name->GetText(), "Tide" + std::string(Texts::kNameSeparator) + "4");
  ModeSessionState::Status()->SetCounter3(31);
  EXPECT_EQ(cd->GetText(), "12" + std::string(Texts::kFractionSeparator) + "31");

  const Engine::DateTime now(2031, 3, 20, 10, 0, 0, Engine::DateTimeKind::Utc);
  Engine::Clock::SetSource([now] { return now; });
  auto countdown = world_.CreateObject("Countdown")->AddComponent<GroupCountdownLabel>();
  auto days = Label("Days");
  auto hours = Label("Hours");
  auto minutes = Label("Minutes");
  ASSERT_TRUE(SetField(*countdown, "daysLabel", days));
  ASSERT_TRUE(SetField(*countdown, "hoursLabel", hours));
  ASSERT_TRUE(SetField(*countdown, "minutesLabel", minutes));
  countdown->SetEndTime(now.AddDays(1).AddHours(2).AddMinutes(3));
  countdown->Refresh();
  EXPECT_EQ(days->GetText() + " " + hours->GetText() + " " + minutes->GetText(), "1 2 3");
  countdown->SetEndTime(now.AddMinutes(-90));
  countdown->Refresh();
  EXPECT_EQ(days->GetText() + " " + hours->GetText() + " " + minutes->GetText(), "0 -1 -30");
  Engine::Clock::ResetToDefaults();
}

}  // namespace
}  // namespace Tarv::UI
