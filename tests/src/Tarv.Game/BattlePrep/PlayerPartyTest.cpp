// The player's own units around battles: the player's profile from the player state, the
// values stored after a battle with the level-up announcement, the team as content texts, and
// the party display that puts the team and the account's other units into their slots.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Figures/UnitFigure.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace Orlith::Testing {
namespace {

using Tarv::Game::BattlePrep::BattleContent;
using Tarv::Game::BattlePrep::BattlePrep;
using Tarv::Game::BattlePrep::KeyFamily;
using Tarv::Game::BattlePrep::LevelUpPresenter;
using Tarv::Game::BattlePrep::PartFamily;
using Tarv::Game::BattlePrep::PartyView;
using Tarv::Game::BattlePrep::PrepLoaders;
using Tarv::Game::BattlePrep::Text;
using Tarv::Managers::LabelLookup;
using Tarv::Managers::PlayerStateManager;
using Tarv::Managers::UnitProfile;

// A figure that dresses at once.
class PartySlotFigure final : public Engine::Behaviour, public Tarv::DataGame::UnitFigure {
  ENGINE_COMPONENT(PartySlotFigure, Engine::Behaviour)

 public:
  // The play and event calls do nothing, since the tests read only the slots' activity, profiles
  // and visuals.
  void PlayStateA() override {}
  void PlayStateB() override {}
  void PlayStateC() override {}
  void PlayStateD() override {}
  void PlayStateE() override {}
  void PlayStateF() override {}
  void PlayStateG() override {}
  void Play(std::string_view) override {}
  void SetEventA(Moment) override {}
  void SetEventB(Moment) override {}
  void SetEventC(Moment) override {}
  // The profile is ignored. The display test reads the one kept by the PartyUnit instead, and the
  // completed task means no frames are needed to finish dressing.
  Engine::Task<void> ApplyProfileAsync(std::shared_ptr<UnitProfile>) override {
    return Engine::CompletedTask();
  }
};

// A team screen's party view: party slots and team slots 1 to 3, all hidden at first.
class TestPartyView final : public PartyView {
 public:
  // Slot number n is kept at index n - 1. Every slot starts inactive, so one found active later
  // must have been switched on by the code under test.
  explicit TestPartyView(TestWorld& world) {
    for (int i = 0; i < 3; ++i) {
      auto party = world.CreateObject("Party " + std::to_string(i + 1));
      Party[i] = party->AddComponent<Tarv::DataGame::PartyUnit>();
      // The slot gets its figure before it is hidden, so it is complete when the display code
      // first asks for it.
      Party[i]->SetFigure(world.CreateObject("Figure")->AddComponent<PartySlotFigure>());
      party->SetActive(false);
      Team[i] = world.CreateWith<Tarv::DataGame::EnemyUnit>("Team " + std::to_string(i + 1));
      Team[i]->GetGameObject()->SetActive(false);
    }
  }
  Tarv::DataGame::PartyUnit* PartySlot(const std::string& name, std::int32_t number) override {
    // Party and team requests go into one list, logged before the range check, so a request for a
    // slot that does not exist is recorded too.
    Asked.push_back(name);
    // Numbers outside 1 to 3 give null instead of reading past the array.
    return number >= 1 && number <= 3 ? Party[number - 1].Get() : nullptr;
  }
  Tarv::DataGame::EnemyUnit* TeamSlot(const std::string& name, std::int32_t number) override {
    Asked.push_back(name);
    return number >= 1 && number <= 3 ? Team[number - 1].Get() : nullptr;
  }

  Engine::Ref<Tarv::DataGame::PartyUnit> Party[3];
  Engine::Ref<Tarv::DataGame::EnemyUnit> Team[3];
  std::vector<std::string> Asked;
};

// Has both base types so that the object put into registry slot 6 can also receive Announce. Each
// call becomes one row of level, pool A, pool B and speed: {10, 730, 700, 25} holds the HP in pool
// A and the energy in pool B.
class RecordingPresenter final : public Tarv::Core::IBattlePopupSlot, public LevelUpPresenter {
 public:
  void Announce(std::int64_t level, std::int64_t poolA, std::int64_t poolB,
                std::int64_t speed) override {
    Calls.push_back({level, poolA, poolB, speed});
  }
  std::vector<std::vector<std::int64_t>> Calls;
};

// Builds the JSON of a one-object prefab. The object's name is the member's text, by which the
// visual is recognised after loading. The name is inserted without escaping, so it must not
// contain quotes or backslashes.
std::string TeamPrefab(const std::string& name) {
  return R"({"objects":[{"name":")" + name +
         R"(","components":[{"type":"UnitBehaviour","fields":{"displayScaleX":1.0}},)"
         R"({"type":"ContentDefinition","fields":{"baseValue":3,"entryTemplates":[]}}]}]})";
}

// Prepares a complete player state and serves two team prefabs from memory, so each test changes
// only the part it is about. Level 10 and the attributes 5 to 9 match BattlePrepTest's Entry(10),
// which is why the same derived stats are expected.
class PlayerPartyTest : public ContentFixtures::ContentTest {
 protected:
  PlayerPartyTest() {
    // The visuals of the members 101 and 102 (the label table's texts), where the battle
    // content prepares a team member's visual: the team slots must load them from there.
    Engine::ContentPackager packager;
    packager.AddBundle("team");
    for (std::int64_t id : {101, 102}) {
      // The optional is dereferenced unchecked, so both ids must be in the label table.
      const std::string text = *LabelLookup::GetText(id);
      packager.AddTextFile("team", text + ".prefab.json", TeamPrefab(text),
                           BattleContent::PrefabKey(KeyFamily::AffixedOpponent, text));
    }
    Serve(packager);

    state_ = PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
    state_->Profile->TextA = "Ayla";
    // This wallet value is the player's level: the profile built from it reports Level 10, and
    // SetWalletValueE(20) raises it to 20.
    state_->Profile->WalletE = 10;
    state_->Profile->VariantText = "VariantB";
    state_->Profile->ValueF = 4;
    // Beyond the 32-bit range, so that a narrowing on the way to Points would be noticed.
    state_->Profile->ValueH = 7'000'000'000;
    state_->Attributes = std::make_shared<Tarv::Managers::AttributeRecord>(
        Tarv::Managers::AttributeRecord{5, 6, 7, 8, 9});
    auto loadout = std::make_shared<Tarv::Managers::UnitLoadout>();
    // Five different ids, so that a mix-up of two loadout slots shows both in the load log and in
    // the profile's items.
    loadout->CategoryAId = "core";
    loadout->CategoryBId = "blade";
    loadout->CategoryCId = "knight";
    loadout->CategoryDId = "plate";
    loadout->CategoryEId = "cape";
    loadout->LabelB = "highlight";
    loadout->LabelC = "#C8B070";
    loadout->IdList = {"tonic", "ward"};
    state_->SetLoadout(loadout);
    // An empty team, which is not the same as no team: ShowPartyAsync accepts the first and shows
    // nothing, but faults when the optional holds no list.
    state_->PickList = std::vector<std::int64_t>{};
  }

  // Loaders that answer a source named by its id and log every load by family.
  PrepLoaders Loaders() {
    PrepLoaders loaders;
    loaders.LoadDefinition = [this](PartFamily family, Text id) {
      // Logged as family number and id without the "load" prefix of the other fixture: the primary
      // part gives "0 cape".
      log_.push_back(std::to_string(static_cast<int>(family)) + " " + id.value_or("-"));
      if (!id) return Engine::FromResult(PrepLoaders::Source());
      auto source = Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectSource>();
      source->Id = id;
      sources_.push_back(source);
      return Engine::FromResult(PrepLoaders::Source(source));
    };
    // Left empty because the player's skills come from PlayerSkills, which here gives an empty
    // list.
    loaders.BuildActions = {};
    loaders.PlayerSkills = [](const PlayerStateManager&) { return PrepLoaders::SkillList(); };
    return loaders;
  }

  template <class T>
  T Run(Engine::Task<T> task) {
    EXPECT_TRUE(Await(task));
    return std::move(task).Result();
  }
  void Run(Engine::Task<void> task) {
    EXPECT_TRUE(Await(task));
    // Result() has no value to return but throws the error of a failed task, so a failure cannot
    // pass unnoticed.
    std::move(task).Result();
  }

  // The name is what the display test reads back to see which unit a slot received.
  static std::shared_ptr<UnitProfile> Named(const std::string& name) {
    auto profile = std::make_shared<UnitProfile>();
    profile->Name = name;
    profile->MaxHp = 10;
    return profile;
  }

  Engine::Ref<PlayerStateManager> state_;
  std::vector<std::string> log_;
  std::vector<std::shared_ptr<Tarv::Data::EffectSource>> sources_;
};

TEST_F(PlayerPartyTest, ThePlayersProfileComesFromTheProfileAttributesAndLoadout) {
  const auto profile = Run(BattlePrep::BuildPlayerUnitAsync(Loaders()));
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(profile->IsOwnUnit);
  EXPECT_EQ(profile->Name, "Ayla");
  EXPECT_EQ(profile->Level, 10);
  EXPECT_EQ(profile->Variant, "VariantB");
  EXPECT_EQ(profile->BadgeIndex, 4);
  EXPECT_EQ(profile->Points, 7'000'000'000);
  EXPECT_EQ(profile->ColourName, "highlight");
  EXPECT_EQ(profile->Colours, "#C8B070");
  EXPECT_EQ(profile->SkillIds, (std::vector<std::string>{"tonic", "ward"}));
  EXPECT_EQ(profile->AttributeA, 5);
  EXPECT_EQ(profile->AttributeE, 9);
  // The five loads, one per loadout slot, in the families' order; each lands in its place.
  EXPECT_EQ(log_, (std::vector<std::string>{"0 cape", "1 blade", "3 plate", "2 knight", "4 core"}));
  // The loadout's letters do not follow the profile's: category E lands in SourceC, B in SourceA,
  // D in the body item, C in the base visual and A in SourceB.
  EXPECT_EQ(profile->SourceC()->Id, "cape");
  EXPECT_EQ(profile->SourceA()->Id, "blade");
  EXPECT_EQ(profile->BodyItem()->Id, "plate");
  EXPECT_EQ(profile->BaseVisualItem()->Id, "knight");
  EXPECT_EQ(profile->SourceB()->Id, "core");
  // The derived stats are those of an entry with the same level and attributes.
  EXPECT_EQ(profile->Speed, 25);
  EXPECT_EQ(profile->MaxEnergy, 700);
  EXPECT_EQ(profile->MaxHp, 730);
  EXPECT_FLOAT_EQ(profile->CritChance, 7.8f);

  // A later level gives a new profile different stats; the one built before keeps its own.
  state_->SetWalletValueE(20);
  const auto later = Run(BattlePrep::BuildPlayerUnitAsync(Loaders()));
  EXPECT_EQ(later->Level, 20);
  // Compared with the earlier profile and not with a number, as only the direction of the change
  // matters here.
  EXPECT_GT(later->MaxHp, profile->MaxHp);
  EXPECT_EQ(profile->MaxHp, 730);
}

// Each case removes one record and expects the task to fault with NullReferenceError, so a
// half-filled profile is never returned. The last part does the same without any player state.
TEST_F(PlayerPartyTest, APlayerStateWithoutItsRecordsFailsThePlayersProfile) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*Break)(PlayerStateManager&);
  };
  const Case cases[] = {
      {"no attribute record", [](PlayerStateManager& s) { s.Attributes = nullptr; }},
      {"no profile record", [](PlayerStateManager& s) { s.Profile = nullptr; }},
      {"no loadout", [](PlayerStateManager& s) { s.SetLoadout(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The three records are kept and put back after the case, so that each case lacks exactly one
    // of them and the error cannot come from an earlier case.
    auto profile = state_->Profile;
    auto attributes = state_->Attributes;
    auto loadout = state_->Loadout();
    c.Break(*state_);
    auto task = BattlePrep::BuildPlayerUnitAsync(Loaders());
    ASSERT_TRUE(Await(task));
    EXPECT_THROW(std::move(task).Result(), Engine::NullReferenceError);
    state_->Profile = profile;
    state_->Attributes = attributes;
    state_->SetLoadout(loadout);
  }
  // Comes last because it destroys the state object that the cases above use. The step lets the
  // destruction take effect before the next build looks for the player state.
  Engine::Object::Destroy(state_->GetGameObject());
  world_.Step();
  auto none = BattlePrep::BuildPlayerUnitAsync(Loaders());
  ASSERT_TRUE(Await(none));
  EXPECT_THROW(std::move(none).Result(), Engine::NullReferenceError);
}

// Follows one result from storing to announcing: ApplyPlayerValues writes the values and raises
// the events at once, while the derived stats are worked out only when the returned callback runs.
TEST_F(PlayerPartyTest, AppliedValuesAreStoredAndTheCallbackAnnouncesTheNewDerivedValues) {
  std::vector<std::int64_t> levels, experience;
  Tarv::Core::TypeEventBus::Subscribe<Tarv::Managers::WalletValueEChanged>(
      Tarv::Core::TypeEventBus::Handler<Tarv::Managers::WalletValueEChanged>(
          [&](const Tarv::Managers::WalletValueEChanged& e) { levels.push_back(e.value); }));
  Tarv::Core::TypeEventBus::Subscribe<Tarv::Managers::WalletValueAChanged>(
      Tarv::Core::TypeEventBus::Handler<Tarv::Managers::WalletValueAChanged>(
          [&](const Tarv::Managers::WalletValueAChanged& e) { experience.push_back(e.value); }));
  auto presenter = std::make_shared<RecordingPresenter>();
  // The callback finds its presenter through this registry slot, so it must be filled before the
  // callback runs.
  Tarv::Core::SceneReferenceRegistry::SetSlot6(presenter);

  // Not applied: nothing stored, no callback.
  EXPECT_FALSE(BattlePrep::ApplyPlayerValues(false, 12, 300, 40, Loaders()));
  EXPECT_EQ(state_->Profile->WalletE, 10);
  EXPECT_TRUE(levels.empty());

  // The level goes to WalletE, 300 to ValueI and 40 to WalletA. The level equals the one already
  // held, so the check of WalletE below could not show by itself that it was written.
  const std::function<void()> announce = BattlePrep::ApplyPlayerValues(true, 10, 300, 40, Loaders());
  ASSERT_TRUE(announce);
  EXPECT_EQ(state_->Profile->WalletE, 10);
  EXPECT_EQ(state_->Profile->ValueI, 300);
  EXPECT_EQ(state_->Profile->WalletA, 40);
  // The level event is raised although 10 replaces 10, so listeners hear of every applied result
  // and not only of a changed level.
  EXPECT_EQ(levels, (std::vector<std::int64_t>{10}));
  EXPECT_EQ(experience, (std::vector<std::int64_t>{40}));
  EXPECT_TRUE(presenter->Calls.empty()) << "announced only when the callback runs";

  announce();
  // The announcement is checked only after a step, which gives the work started by the callback
  // the chance to finish.
  world_.Step();
  // The primary part, part 2 and the base definition; the level 10 values of the attributes.
  EXPECT_EQ(log_, (std::vector<std::string>{"0 cape", "1 blade", "4 core"}));
  ASSERT_EQ(presenter->Calls.size(), 1u);
  EXPECT_EQ(presenter->Calls[0], (std::vector<std::int64_t>{10, 730, 700, 25}));

  // The derived values are those of the level the state holds when the callback runs; the
  // level announced stays the one applied.
  state_->SetWalletValueE(20);
  // The same callback can run again. It reads level 20 from the state for the stats but announces
  // the 10 it was made with, so HP rises above 730 beside an unchanged level.
  announce();
  world_.Step();
  ASSERT_EQ(presenter->Calls.size(), 2u);
  EXPECT_EQ(presenter->Calls[1][0], 10);
  EXPECT_GT(presenter->Calls[1][1], 730);

  // No presenter in the scene: the announcement has nobody to reach, which is no failure.
  Tarv::Core::SceneReferenceRegistry::SetSlot6(nullptr);
  announce();
  world_.Step();
  // Still 2 calls: the presenter taken out of the slot is not reached any more, although the test
  // itself keeps it alive.
  EXPECT_EQ(presenter->Calls.size(), 2u);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// The list keeps the order of the pick list and leaves out ids without a text: {102, 999, 101}
// gives the texts of 102 and 101. No list and an empty list both give an empty result.
TEST_F(PlayerPartyTest, TheTeamListHoldsTheKnownMembersInOrder) {
  struct Case {
    std::optional<std::vector<std::int64_t>> team;
    std::vector<std::string> texts;
  };
  const std::string a = *LabelLookup::GetText(101);
  const std::string b = *LabelLookup::GetText(102);
  const Case cases[] = {
      {std::nullopt, {}},
      {std::vector<std::int64_t>{}, {}},
      {std::vector<std::int64_t>{102, 999, 101}, {b, a}},
      {std::vector<std::int64_t>{999}, {}},
  };
  for (const Case& c : cases) {
    state_->PickList = c.team;
    EXPECT_EQ(BattlePrep::GetTeamList(), c.texts);
  }
  // Secures the assumption of the cases above and of the display test: if 999 ever got a text,
  // their expected results would be wrong.
  EXPECT_FALSE(LabelLookup::Contains(999));
  EXPECT_EQ(LabelLookup::GetText(999), std::nullopt);
}

// Which slots the party display fills: the team's members in team slots 2 and 3, the
// account's other units after them in the party slots, only where they fit exactly.
TEST_F(PlayerPartyTest, ThePartyDisplayPutsTheTeamAndTheOtherUnitsInTheirSlots) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> team;
    std::vector<std::string> others;
    std::vector<bool> teamShown;       // team slots 2 and 3
    std::vector<std::string> partyIn;  // party slots 2 and 3 ("" hidden)
  };
  // Known members take team slots from 2 on, and an id without a text takes none. With {101} and
  // p1, team slot 2 and party slot 3 are filled; with {999} and p1, the unit moves up to party
  // slot 2. An empty team shows nothing, not even the other unit, and with two known members or
  // three others no party slot is filled.
  const Case cases[] = {
      {"no team", {}, {"p1"}, {false, false}, {"", ""}},
      {"one member, one other", {101}, {"p1"}, {true, false}, {"", "p1"}},
      {"a member without a text", {101, 999}, {"p1", "p2"}, {true, false}, {"", "p2"}},
      {"no known member, one other", {999}, {"p1"}, {false, false}, {"p1", ""}},
      {"no known member, two others", {999}, {"p1", "p2"}, {false, false}, {"p1", "p2"}},
      {"two members", {101, 102}, {"p1"}, {true, true}, {"", ""}},
      {"three others do not fit", {999}, {"p1", "p2", "p3"}, {false, false}, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh view per case, as slots switched on by the case before would otherwise still be
    // active.
    TestPartyView view(world_);
    state_->PickList = c.team;
    std::vector<std::shared_ptr<UnitProfile>> others;
    for (const std::string& name : c.others) others.push_back(Named(name));
    // Must replace the units of the previous case, since the expected slots count on this case's
    // units alone.
    state_->RefreshFrom(&others);
    Run(BattlePrep::ShowPartyAsync(&view));
    // The slot number is turned into two indexes: slot - 1 in the view's arrays, which begin at
    // slot 1, and slot - 2 in the expected lists, which begin at slot 2. Slot 1 is not checked.
    for (int slot = 2; slot <= 3; ++slot) {
      EXPECT_EQ(view.Team[slot - 1]->GetGameObject()->ActiveSelf(), c.teamShown[slot - 2])
          << "team slot " << slot;
      const auto& party = view.Party[slot - 1];
      const std::string& expected = c.partyIn[slot - 2];
      EXPECT_EQ(party->GetGameObject()->ActiveSelf(), !expected.empty()) << "party slot " << slot;
      // A slot without a profile reads as "", the same text that marks a hidden slot in the table,
      // so a hidden slot must not have received a unit either.
      EXPECT_EQ(party->Profile() ? party->Profile()->Name.value_or("") : "", expected)
          << "party slot " << slot;
    }
    // One shared name is used for party and team slots alike, so the slots are told apart by
    // number alone.
    for (const std::string& name : view.Asked) EXPECT_EQ(name, BattlePrep::kSlotName);
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// Covers the binding by itself, with the texts given directly instead of read from the pick list.
TEST_F(PlayerPartyTest, TheTeamSlotsShowTheirMembersVisuals) {
  TestPartyView view(world_);
  const std::string a = *LabelLookup::GetText(101);
  const std::string b = *LabelLookup::GetText(102);
  Run(BattlePrep::BindTeamSlotsAsync(&view, std::make_shared<std::vector<std::string>>(
                                                std::vector<std::string>{a, b})));
  // Index 1 is team slot 2, where the first member goes. ASSERT stops the test here, because the
  // names below are read through these visuals.
  ASSERT_TRUE(view.Team[1]->Visual());
  ASSERT_TRUE(view.Team[2]->Visual());
  // The suffix shows that the slot holds an instantiated copy of the served prefab and not the
  // prefab itself.
  EXPECT_EQ(view.Team[1]->Visual()->Name(), a + "(Clone)");
  EXPECT_EQ(view.Team[2]->Visual()->Name(), b + "(Clone)");
  EXPECT_TRUE(view.Team[1]->GetGameObject()->ActiveSelf());

  // None, an empty list or three ids: nothing is loaded or shown.
  TestPartyView other(world_);
  Run(BattlePrep::BindTeamSlotsAsync(&other, nullptr));
  Run(BattlePrep::BindTeamSlotsAsync(&other, std::make_shared<std::vector<std::string>>()));
  Run(BattlePrep::BindTeamSlotsAsync(&other, std::make_shared<std::vector<std::string>>(
                                                 std::vector<std::string>{a, b, a})));
  // The three calls share this view, so one check after them covers them all: had any of them
  // shown a member, the slot would be active.
  EXPECT_FALSE(other.Team[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(other.Team[1]->Visual());

  // A member whose content is missing fails the binding with the load's error.
  auto missing = BattlePrep::BindTeamSlotsAsync(
      &other, std::make_shared<std::vector<std::string>>(std::vector<std::string>{"AltFamilyNone"}));
  // The error is carried by the task and thrown by Result(), so the fault has to be awaited first.
  ASSERT_TRUE(Await(missing));
  EXPECT_THROW(std::move(missing).Result(), Engine::InvalidOperationError);

  // Without a team at all the display cannot tell what to show.
  state_->PickList.reset();
  auto noTeam = BattlePrep::ShowPartyAsync(&other);
  ASSERT_TRUE(Await(noTeam));
  EXPECT_THROW(std::move(noTeam).Result(), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Orlith::Testing
