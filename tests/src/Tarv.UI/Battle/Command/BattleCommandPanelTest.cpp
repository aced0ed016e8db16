// The battle command panel over its shipped prefab: what a press must pass before the
// controller performs it, the cooldowns in leader turns and the battle's cooldown events, the
// special skills and the special mode, the loads (their order, their failures, the guided
// battle's loadout) and the guide's queries.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Scenes/SceneLinkTexts.h"
#include "tests/src/Tarv.UI/Battle/Command/CommandPanelFixture.h"

namespace Tarv::UI::Panels::Testing {
namespace {

using Strings = std::vector<std::string>;


TEST_F(CommandPanelTest, HoldsSlotTwelveAndLoadsTheLoadoutInCellOrderWithTheSpecialLast) {
  LoadDefault(std::string(T::kSpecial1));
  EXPECT_EQ(Core::SceneReferenceRegistry::GetSlot12().Get(),
            static_cast<Core::IFeaturePanelSlot*>(panel_.Get()));
  // Record i belongs to cell i, although the special's one definition arrives first.
  EXPECT_EQ(RecordIds(),
            (Strings{"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", std::string(T::kSpecial1)}));
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(CellDefinition(i));
    EXPECT_EQ(CellDefinition(i)->Id, "s" + std::to_string(i));
    EXPECT_EQ(panel_->GetSkillId(static_cast<std::int32_t>(i)), "s" + std::to_string(i));
  }
  // The special's record is no skill of a cell; out of range is none.
  EXPECT_EQ(panel_->GetSkillId(8), std::nullopt);
  EXPECT_EQ(panel_->GetSkillId(-1), std::nullopt);
  EXPECT_EQ(panel_->GetCellRect(8), nullptr);
  EXPECT_TRUE(panel_->SpecialLoaded());
  EXPECT_EQ(panel_->SlotCount(), 8u);
  EXPECT_EQ(Tarv::UI::Testing::FailuresBesideFonts(world_), 0u);
}

// Every refused press shows one text (or none where it ends silently) and performs nothing;
// the passing press of each handler performs once and is raised as an action.
TEST_F(CommandPanelTest, APressThatFailsAGuardPerformsNothing) {
  LoadDefault(std::string(T::kSpecial1));
  struct Case {
    const char* name;
    std::function<void(RecordingController&, BattleCommandPanel&)> setUp;
    std::function<void(CommandPanelTest&)> press;
    std::string_view refusal;  // empty: silent, or performed when `performed` is set
    std::string performed;
  };
  const auto commandA = [](CommandPanelTest& t) { t.panel_->OnCommandA(); };
  const auto commandB = [](CommandPanelTest& t) { t.panel_->OnCommandB(); };
  const auto cell0 = [](CommandPanelTest& t) { t.PressCell(0); };
  const auto cell2 = [](CommandPanelTest& t) { t.PressCell(2); };
  const auto noSetUp = [](RecordingController&, BattleCommandPanel&) {};
  const std::string skillA = std::string(T::kSkillActionKind) + "/s0";
  const std::string skillC = std::string(T::kSkillActionKind) + "/s2";
  const std::vector<Case> cases = {
      {"guide filter", [](RecordingController&, BattleCommandPanel& p) {
         p.ActionFilter = [](const std::string&) { return false; };
       }, commandA, T::kFilterText, ""},
      {"command A blocked", [](RecordingController& c, BattleCommandPanel&) {
         c.commandABlocked = true;
       }, commandA, T::kCommandABlockedText, ""},
      {"command A", noSetUp, commandA, "", std::string(T::kCommandA)},
      {"command B sealed", [](RecordingController& c, BattleCommandPanel&) { c.sealed = true; },
       commandB, T::kSealedTextB, ""},
      {"command B held", [](RecordingController& c, BattleCommandPanel&) {
         c.commandBHeld = true;
         c.commandBBlocked = true;
       }, commandB, T::kHeldText, ""},
      {"command B blocked", [](RecordingController& c, BattleCommandPanel&) {
         c.commandBBlocked = true;
       }, commandB, T::kBlockedTextB, ""},
      {"command B", noSetUp, commandB, "", std::string(T::kCommandB)},
      {"skill filtered by its prefixed key", [](RecordingController&, BattleCommandPanel& p) {
         p.ActionFilter = [](const std::string& key) { return key == "skill:s1"; };
       }, cell0, T::kFilterText, ""},
      {"skill locked", [](RecordingController& c, BattleCommandPanel&) { c.skillLocked = true; },
       cell0, "", ""},
      {"skill sealed", [](RecordingController& c, BattleCommandPanel&) { c.sealed = true; }, cell0,
       T::kSealedText, ""},
      {"restricted, another category", [](RecordingController& c, BattleCommandPanel&) {
         c.restricted = true;
       }, cell2, T::kRestrictedText, ""},
      {"restricted, a basic category", [](RecordingController& c, BattleCommandPanel&) {
         c.restricted = true;
       }, cell0, "", skillA},
      {"energy short after the cost modifiers", [](RecordingController& c, BattleCommandPanel&) {
         c.energy = 15;
         c.costPercent = 200;  // 10 becomes 20
       }, cell2, T::kNotAffordableText, ""},
      {"energy exactly enough", [](RecordingController& c, BattleCommandPanel&) {
         c.energy = 20;
         c.costPercent = 200;
       }, cell2, "", skillC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *controller_ = RecordingController();
    panel_->ActionFilter = nullptr;
    Reload();
    Strings raised;
    const Engine::EventToken token =
        panel_->ActionPerformed.Add([&](const std::string& key) { raised.push_back(key); });
    c.setUp(*controller_, *panel_);
    c.press(*this);
    panel_->ActionPerformed.Remove(token);
    EXPECT_EQ(panel_->LastRefusal(), c.refusal);
    if (c.performed.empty()) {
      EXPECT_TRUE(controller_->performed.empty());
      EXPECT_TRUE(raised.empty());
      EXPECT_EQ(Count("s0"), 0);
      EXPECT_EQ(Count("s2"), 0);
    } else {
      EXPECT_EQ(controller_->performed, Strings{c.performed});
      ASSERT_EQ(raised.size(), 1u);
    }
  }
}

// A used skill counts its cooldown in leader turns; while it counts its cell does not click,
// and a press that still reaches the handler ends silently.
TEST_F(CommandPanelTest, AUsedSkillCountsDownOneLeaderTurnPerTick) {
  LoadDefault();
  PressCell(3);
  EXPECT_EQ(Count("s3"), 2);
  EXPECT_TRUE(Cooling("s3"));
  EXPECT_TRUE(panel_->SkillCells()[3]->Counting());
  EXPECT_TRUE(panel_->IsSkillCoolingDown(3));
  panel_->SkillCells()[3]->OnClick();  // a counting cell raises nothing
  PressCell(3);                        // and a press reaching the handler is silent
  EXPECT_EQ(controller_->performed.size(), 1u);
  EXPECT_EQ(panel_->LastRefusal(), "");

  Core::GameEventHub::RaiseEvent8();  // the leader's turn begins
  EXPECT_EQ(Count("s3"), 1);
  EXPECT_TRUE(Cooling("s3"));
  panel_->TickCooldowns();
  EXPECT_EQ(Count("s3"), 0);
  EXPECT_FALSE(Cooling("s3"));
  EXPECT_FALSE(panel_->SkillCells()[3]->Counting());
  panel_->TickCooldowns();
  EXPECT_EQ(Count("s3"), 0);
  PressCell(3);
  EXPECT_EQ(controller_->performed.size(), 2u);
}

// The battle's cooldown events: a reduction never goes below 0 and clears the cooldown; a
// raise marks even a resting skill, so the next tick clears it again.
TEST_F(CommandPanelTest, TheBattlesCooldownEventsShortenAndLengthenTheCounts) {
  LoadDefault();
  struct Case {
    const char* name;
    std::function<void()> event;
    std::vector<std::int32_t> before;  // counts of s0..s3 (s0, s1: the basic categories)
    std::vector<std::int32_t> after;
  };
  const auto reduce = [](std::int32_t amount, std::int32_t group) {
    return [=] { Core::TypeEventBus::Publish(DataGame::PartyCooldownsReduced{amount, group}); };
  };
  const auto raise = [](std::int32_t amount, std::int32_t group) {
    return [=] { Core::TypeEventBus::Publish(DataGame::PartyCooldownsExtended{amount, group}); };
  };
  const std::vector<Case> cases = {
      {"reduce all past 0", reduce(5, 0), {3, 1, 0, 2}, {0, 0, 0, 0}},
      {"reduce one category", reduce(1, 1), {3, 1, 0, 2}, {2, 1, 0, 2}},
      {"reduce group 8: none", reduce(1, 8), {3, 1, 0, 2}, {3, 1, 0, 2}},
      {"raise all", raise(2, 0), {3, 0, 0, 1}, {5, 2, 2, 3}},
      {"raise one category", raise(2, 2), {0, 1, 0, 0}, {0, 3, 0, 0}},
      {"raise by a negative amount: never below 0", raise(-5, 0), {3, 0, 0, 1}, {0, 0, 0, 0}},
      {"raise by 0 marks a resting skill", raise(0, 0), {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each of s0..s3 has its own category (groups 1 to 4): a raise of a resting skill's
    // group sets its count.
    Reload();
    for (std::size_t i = 0; i < c.before.size(); ++i) {
      if (c.before[i] > 0) panel_->RaiseCooldowns(c.before[i], static_cast<std::int32_t>(i) + 1);
    }
    c.event();
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      SCOPED_TRACE(i);
      const std::string id = "s" + std::to_string(i);
      EXPECT_EQ(Count(id), c.after[i]);
    }
  }
  // A raise by 0 left the resting skills marked; one tick clears them.
  EXPECT_TRUE(Cooling("s0"));
  panel_->TickCooldowns();
  EXPECT_FALSE(Cooling("s0"));
}

// The random raise picks one skill cell; with no cell there is nothing to raise.
TEST_F(CommandPanelTest, ARandomRaiseChangesOneCellOrNothing) {
  LoadDefault();
  panel_->RaiseCooldowns(3, -1);
  int raised = 0;
  for (int i = 0; i < 8; ++i) raised += Count("s" + std::to_string(i)) == 3 ? 1 : 0;
  EXPECT_EQ(raised, 1);

  Serve(DefaultSkills(), {});
  Reload();
  EXPECT_EQ(panel_->SlotCount(), 0u);
  panel_->RaiseCooldowns(3, -1);
  EXPECT_EQ(panel_->SlotCount(), 0u);
}

// The fourth special waits seven turns, and the first tick after its load only arms the
// countdown: it is usable after the eighth tick. The third does nothing. The once-per-battle
// ones lock their button after use and a press that still arrives shows the used text.
TEST_F(CommandPanelTest, SpecialSkillsCountDownRunOnceOrDoNothing) {
  LoadDefault(std::string(T::kSpecial4));
  EXPECT_EQ(panel_->SpecialCountdown(), 7);
  EXPECT_EQ(panel_->SpecialButton()->LockLevel(), 7);
  for (int tick = 1; tick <= 8; ++tick) {
    SCOPED_TRACE(tick);
    panel_->SpecialButton()->OnClick();
    EXPECT_EQ(panel_->LastRefusal(), T::kNotReadyText);
    EXPECT_TRUE(controller_->performed.empty());
    panel_->TickCooldowns();
  }
  EXPECT_EQ(panel_->SpecialCountdown(), 0);
  EXPECT_EQ(panel_->SpecialButton()->LockLevel(), 0);
  panel_->SpecialButton()->OnClick();
  const std::string performed = std::string(T::kSkillActionKind) + "/" + std::string(T::kSpecial4);
  EXPECT_EQ(controller_->performed, Strings{performed});
  EXPECT_TRUE(panel_->WasUsed(T::kSpecial4));
  panel_->SpecialButton()->OnClick();
  EXPECT_EQ(panel_->LastRefusal(), T::kAlreadyUsedText);
  EXPECT_EQ(controller_->performed.size(), 1u);

  // A new special replaces it and starts its used flags again; the third is inert.
  Core::TypeEventBus::Publish(SpecialSkillEvent{std::string(T::kSpecial3)});
  Await([&] { return panel_->SkillRecordCount() == 9 && panel_->SkillRecords().back()->SkillId() ==
                                                             std::string(T::kSpecial3); });
  EXPECT_FALSE(panel_->WasUsed(T::kSpecial4));
  EXPECT_EQ(panel_->SpecialCountdown(), 0);
  panel_->SpecialButton()->OnClick();
  EXPECT_EQ(controller_->performed.size(), 1u);
  EXPECT_EQ(panel_->LastRefusal(), T::kAlreadyUsedText);  // unchanged: nothing was shown
}

// In special mode only the second special goes through the skill cells' and buttons' guard;
// commands A and B are blocked, C and D pass; the special button ignores the mode and using
// the second special through it ends the mode.
TEST_F(CommandPanelTest, TheSpecialModeLetsOnlyTheAwaitedSpecialAndTheFreeCommandsThrough) {
  LoadDefault(std::string(T::kSpecial2));
  EXPECT_TRUE(panel_->HasPendingSpecial());
  panel_->SetSpecialMode(true);
  EXPECT_TRUE(panel_->SkillCells()[0]->Counting());  // drawn counting, not clickable
  struct Case {
    const char* name;
    std::function<void()> press;
    std::string_view refusal;
    std::size_t performed;
  };
  const std::vector<Case> cases = {
      {"command A", [&] { panel_->OnCommandA(); }, T::kSpecialModeText, 0},
      {"command B", [&] { panel_->OnCommandB(); }, T::kSpecialModeText, 0},
      {"skill cell", [&] { PressCell(1); }, T::kSpecialModeText, 0},
      {"command C", [&] { panel_->OnCommandC(); }, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reload();  // forgets the last refusal; the mode stays on
    controller_->performed.clear();
    c.press();
    EXPECT_EQ(panel_->LastRefusal(), c.refusal);
    EXPECT_EQ(controller_->performed.size(), c.performed);
  }
  controller_->performed.clear();
  panel_->SpecialButton()->OnClick();
  EXPECT_EQ(controller_->performed,
            Strings{std::string(T::kSkillActionKind) + "/" + std::string(T::kSpecial2)});
  EXPECT_FALSE(panel_->SpecialMode());
  EXPECT_FALSE(panel_->HasPendingSpecial());
  EXPECT_FALSE(panel_->SkillCells()[0]->Counting());
  EXPECT_TRUE(panel_->SpecialButton()->LockLevel() == 0);
}

// The awaited special may also sit in the loadout: it is pending until its cell has used it,
// and its cell is the one press the special mode lets through.
TEST_F(CommandPanelTest, AnAwaitedSpecialInTheLoadoutIsPendingUntilItsCellUsesIt) {
  std::vector<SkillSpec> skills = DefaultSkills();
  for (const std::string_view key : T::kSpecialKeys) skills.push_back({std::string(key), 5, 0});
  Strings loadout;
  for (std::size_t i = 0; i < 8; ++i) loadout.push_back(skills[i].id);
  loadout[2] = std::string(T::kSpecial2);
  Serve(skills, loadout);
  MakePanel();
  Reload();
  ASSERT_FALSE(panel_->SpecialLoaded());
  EXPECT_TRUE(panel_->HasPendingSpecial());
  panel_->SetSpecialMode(true);
  PressCell(2);
  EXPECT_EQ(controller_->performed,
            Strings{std::string(T::kSkillActionKind) + "/" + std::string(T::kSpecial2)});
  EXPECT_FALSE(panel_->HasPendingSpecial());
}

// The leave command asks first: yes leaves, closing the question stays in the battle; the
// controller hears the leave command in either case, and one answer only.
TEST_F(CommandPanelTest, TheLeaveCommandAsksAndHandsOnTheAnswer) {
  Engine::Ref<PopupRegistry> registry = Tarv::UI::Testing::MakeKitRegistry(world_);
  LoadDefault();
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm);
    controller_->performed.clear();
    panel_->OnCommandD();
    auto dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
    EXPECT_EQ(dialog->Title()->GetText(), T::kLeaveTitle);
    if (confirm) {
      dialog->Confirm();
    } else {
      dialog->Close();
    }
    EXPECT_EQ(controller_->performed,
              (Strings{std::string(T::kCommandD), confirm ? "leave" : "stay"}));
  }
  // A later close of the shared dialog (another screen's message) answers nothing.
  controller_->performed.clear();
  registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)->Close();
  EXPECT_TRUE(controller_->performed.empty());
}

// The guided battle's context key replaces the loadout by the fixed one; an empty key never
// matches even where the fixed key would be empty.
TEST_F(CommandPanelTest, TheGuidedBattlesContextKeyLoadsTheFixedLoadout) {
  std::vector<SkillSpec> skills = DefaultSkills();
  for (const std::string_view id : T::kTutorialLoadout) skills.push_back({std::string(id)});
  Serve(skills, {"s0", "s1"});
  MakePanel();
  // Only the cells the loaded loadout fills are shown (a reload shows and hides them again).
  const auto ExpectShownCells = [this](std::size_t count) {
    for (std::size_t cell = 0; cell < panel_->SkillCells().size(); ++cell) {
      EXPECT_EQ(panel_->SkillCells()[cell]->GetGameObject()->ActiveSelf(), cell < count)
          << "cell " << cell;
    }
  };
  Managers::ScreenStateStore::SectionText = std::string(SceneLinkTexts::kTutorialContextKey);
  Reload();
  EXPECT_EQ(RecordIds(), Strings(T::kTutorialLoadout.begin(), T::kTutorialLoadout.end()));
  ExpectShownCells(T::kTutorialLoadout.size());
  Managers::ScreenStateStore::SectionText.clear();
  Reload();
  EXPECT_EQ(RecordIds(), (Strings{"s0", "s1"}));
  ExpectShownCells(2);
}

// A loader that fails (a missing definition, a repeated id, more ids than cells) is logged,
// and the reload the battle waits for still completes with what did load.
TEST_F(CommandPanelTest, AFailingLoaderIsLoggedAndTheReloadStillCompletes) {
  struct Case {
    const char* name;
    Strings loadout;
    Strings loaded;
  };
  const std::vector<Case> cases = {
      {"missing definition", {"s0", "missing", "s2"}, {"s0"}},
      {"repeated id", {"s0", "s1", "s0"}, {"s0", "s1"}},
      {"more ids than cells", {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s0"},
       {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7"}},
  };
  MakePanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(DefaultSkills(), c.loadout);
    const std::size_t errors = world_.LogCount(Engine::LogType::Error);
    Reload();
    EXPECT_EQ(RecordIds(), c.loaded);
    EXPECT_EQ(world_.LogCount(Engine::LogType::Error), errors + 1);
  }
}

// Two special loads in flight: the one started last is the special, whichever ends first.
TEST_F(CommandPanelTest, OfTwoOverlappingSpecialLoadsTheNewestWins) {
  LoadDefault();
  Core::TypeEventBus::Publish(SpecialSkillEvent{std::string(T::kSpecial1)});
  Core::TypeEventBus::Publish(SpecialSkillEvent{std::string(T::kSpecial5)});
  Await([&] { return panel_->SpecialLoaded(); });
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(panel_->SkillRecordCount(), 9u);
  EXPECT_EQ(panel_->SkillRecords().back()->SkillId(), std::string(T::kSpecial5));
}

// The battle side's events: 10 reloads, 8 ticks, 6 shows the sections for the turn, 7 hides
// them; the special section shows only with a special.
TEST_F(CommandPanelTest, TheBattleEventsDriveTheTurnDisplay) {
  LoadDefault();
  PressCell(0);
  Core::GameEventHub::RaiseEvent8();
  EXPECT_EQ(Count("s0"), 1);
  Core::GameEventHub::RaiseEvent6();
  for (int section = 1; section <= 3; ++section) {
    EXPECT_TRUE(panel_->Section(section)->ActiveSelf());
  }
  EXPECT_FALSE(panel_->Section(4)->ActiveSelf());
  EXPECT_EQ(panel_->SkillCells()[1]->NumberOverride(), 10);
  Core::GameEventHub::RaiseEvent7();
  for (int section = 1; section <= 4; ++section) {
    EXPECT_FALSE(panel_->Section(section)->ActiveSelf());
  }
  Engine::Task<void> reload = Core::GameEventHub::RaiseEvent10Async();
  Await([&] { return reload.IsCompleted(); });
  EXPECT_EQ(Count("s0"), 0);
}

// The skill lock's remaining turns on the resting cells while it holds, gone once it ends.
TEST_F(CommandPanelTest, TheSkillLockShowsItsTurnsOnTheRestingCells) {
  LoadDefault();
  PressCell(0);
  auto lock = std::make_shared<Core::StatusEntry>();
  lock->Count = 3;
  controller_->debuffs[std::string(T::kLockStatus)] = lock;
  panel_->ShowForTurn();
  EXPECT_FALSE(panel_->SkillCells()[0]->BadgeObject()->ActiveSelf());
  EXPECT_TRUE(panel_->SkillCells()[1]->BadgeObject()->ActiveSelf());
  EXPECT_EQ(panel_->SkillCells()[1]->BadgeLabel()->GetText(), "3");
  controller_->debuffs.clear();
  panel_->ShowForTurn();
  EXPECT_FALSE(panel_->SkillCells()[1]->BadgeObject()->ActiveSelf());
}

// The guide's targets: commands A to D while the buffer has room, then the active cells.
TEST_F(CommandPanelTest, TheGuideFindsTheCommandButtonsAndTheCells) {
  LoadDefault();
  panel_->ShowForTurn();
  const auto a = panel_->FindCommandButtonRect(T::kCommandA);
  const auto b = panel_->FindCommandButtonRect(T::kCommandB);
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  EXPECT_EQ(a->GetGameObject()->Name(), "CommandA");
  EXPECT_EQ(panel_->FindCommandButtonRect("unknown"), nullptr);
  std::vector<Engine::Ref<Engine::RectTransform>> two(2);
  EXPECT_EQ(panel_->CollectHighlightTargets(two), 2u);
  EXPECT_EQ(two[0], a);
  EXPECT_EQ(two[1], b);
  std::vector<Engine::Ref<Engine::RectTransform>> all(20);
  EXPECT_EQ(panel_->CollectHighlightTargets(all), 12u);
  EXPECT_EQ(all[4], panel_->GetCellRect(0));
  EXPECT_TRUE(panel_->CanAffordSkill(0));
  controller_->energy = 9;
  EXPECT_FALSE(panel_->CanAffordSkill(0));
  EXPECT_FALSE(panel_->CanAffordSkill(8));
}

// A special skill outside the special keys is the guide's skill after the loadout's: its id
// and whether the leader can pay for it come from its own record.
TEST_F(CommandPanelTest, ASpecialOutsideTheSpecialKeysIsTheSkillAfterTheLoadout) {
  std::vector<SkillSpec> skills = DefaultSkills();
  skills.push_back({"x9", 50, 0});
  Strings loadout;
  for (std::size_t i = 0; i < 8; ++i) loadout.push_back(skills[i].id);
  Serve(skills, loadout);
  state_->Profile->SpecialKey = std::string("x9");
  MakePanel();
  Reload();
  ASSERT_TRUE(panel_->SpecialLoaded());
  EXPECT_EQ(panel_->GetSkillId(8), "x9");
  EXPECT_FALSE(panel_->IsSkillCoolingDown(8)) << "a special counts no turns on a cell";
  controller_->energy = 50;
  EXPECT_TRUE(panel_->CanAffordSkill(8));
  controller_->energy = 49;
  EXPECT_FALSE(panel_->CanAffordSkill(8));
  EXPECT_TRUE(panel_->CanAffordSkill(7)) << "a loadout skill costs 10";
  EXPECT_FALSE(panel_->CanAffordSkill(9));
}

// Equipment skills: the first group fills buttons 0 to 3, the second 4 to 7; an unavailable
// skill (level 0) keeps its button hidden; a press counts the button down; the chain slot
// follows the controller's equipment test when the matching entry is worn.
TEST_F(CommandPanelTest, EquipmentSkillsFillTheirButtonsAndCountDown) {
  const auto record = [](std::string id, std::int64_t level, std::int64_t cooldown) {
    auto r = std::make_shared<Data::SkillRecord>();
    r->SetSkillId(std::move(id));
    r->SetLevel(level);
    r->SetCooldown(cooldown);
    r->SetCost(5);
    r->SetKind(std::string(Config::BattleKeys::SkillKindB));
    return r;
  };
  auto set = std::make_shared<EquipmentSkillSet>();
  set->Active = true;
  set->EquippedEntryId = std::string(T::kEquippedEntryId);
  set->TypeText = std::string(T::kTypeTexts[1]);
  set->GroupA = {record("e0", 1, 3), record("e1", 0, 3), record(std::string(T::kEquipSlotKey), 1, 2)};
  set->GroupB = {record("e4", 2, 1)};
  std::vector<SkillSpec> skills = DefaultSkills();
  Serve(skills, {"s0"});
  MakePanel();
  panel_->SetEquipmentSkills(set);
  Reload();
  const auto& buttons = panel_->EquipmentButtons();
  ASSERT_EQ(buttons.size(), 8u);
  const std::vector<bool> visible = {true, false, true, false, true, false, false, false};
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(buttons[i]->Visible(), visible[i]);
  }
  buttons[0]->OnClick();
  EXPECT_EQ(controller_->performed, Strings{std::string(T::kSkillActionKind) + "/e0"});
  EXPECT_EQ(buttons[0]->LockLevel(), 3);
  panel_->TickCooldowns();
  EXPECT_EQ(buttons[0]->LockLevel(), 2);
  // Cell-only events leave the buttons alone.
  panel_->ReduceCooldowns(5, 0);
  EXPECT_EQ(Count("e0"), 2);

  controller_->equipmentEnabled = false;
  panel_->ShowForTurn();
  EXPECT_FALSE(buttons[2]->button_->IsInteractable());
  controller_->equipmentEnabled = true;
  panel_->ShowForTurn();
  EXPECT_TRUE(buttons[2]->button_->IsInteractable());
}

}  // namespace
}  // namespace Tarv::UI::Panels::Testing
