/*
 * Tests PartyUnit from profile binding through battle use to the widget adapters it draws with.
 * The fixture wires a unit to recording widgets, a recording figure and doubles in the scene
 * registry, but leaves the profile unbound, so most tests start with Bind. Calls on the unit
 * change its pools at once or start a figure state; raising the figure's events then delivers what
 * waits for the animation, and the recorders and the event bus show the result. Timer tests step
 * the world at 60 frames a second. Tests that switch session flags put them back themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/WeaponDefinition.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/AutoSkillPicker.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/UnitPopupTexts.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.DataGame/Battle/UnitTestDoubles.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;
using Testing::RecordingFigure;
using Testing::RegisteredDoubles;

// A string_view cannot be joined to a std::string with +, so the key and text constants are
// converted first.
std::string S(std::string_view text) { return std::string(text); }

// Gives each test a unit that is wired up but has no profile yet. A test may change profile_ or
// the sources before it binds them, or skip the binding to see what a bare unit does.
class PartyUnitTest : public ::testing::Test {
 protected:
  PartyUnitTest() {
    unit_ = world_.CreateWith<PartyUnit>("Party");
    home_ = world_.CreateObject("Home");
    // The figure hangs under the home anchor and the home anchor under the unit. Copying the unit
    // or returning the figure home relies on this chain.
    home_->GetTransform()->SetParent(unit_->GetTransform(), false);
    auto figureObject = world_.CreateObject("Figure");
    figureObject->GetTransform()->SetParent(home_->GetTransform(), false);
    figure_ = figureObject->AddComponent<RecordingFigure>();
    popupAnchor_ = world_.CreateObject("Popups")->GetTransform();
    numberAnchor_ = world_.CreateObject("Numbers")->GetTransform();
    unit_->SetFigure(figure_);
    unit_->SetHomeAnchor(home_);
    unit_->SetPopupAnchor(popupAnchor_);
    unit_->SetNumberAnchor(numberAnchor_);
    UnitWidgets widgets;
    widgets.NameLabel = label_;
    widgets.HpBar = bar_;
    widgets.TargetMarker = marker_;
    widgets.Timer = timer_;
    widgets.StatusView = statusView_;
    widgets.Badge = badge_;
    widgets.Sorting = sorting_;
    unit_->SetWidgets(widgets);
    unit_->SetId("party-1");
    // The status double has to know the id for the unit's status queries; one test sets other ids
    // to see what happens without an entry.
    doubles_.statuses->AddUnit("party-1");

    profile_ = std::make_shared<Managers::UnitProfile>();
    profile_->Name = "Ayla";
    profile_->Level = 7;
    profile_->MaxHp = 100;
    profile_->MaxEnergy = 100;
    profile_->BadgeIndex = 3;
    sourceA_ = Engine::ScriptableObject::CreateInstance<Data::EffectSource>();
    sourceB_ = Engine::ScriptableObject::CreateInstance<Data::EffectSource>();
    // Source B is created but not put on the profile. A test that needs it sets it, so in the
    // others only sources A and C count.
    sourceC_ = Engine::ScriptableObject::CreateInstance<Data::EffectSource>();
    profile_->SetSourceA(sourceA_);
    profile_->SetSourceC(sourceC_);
  }

  // The recording figure dresses without waiting, so the task is complete when the call returns.
  // Taking the result passes on an error from the binding, which would otherwise stay hidden in
  // the task.
  void Bind() {
    auto task = unit_->SetProfileAsync(profile_);
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
  }

  // Adds an effect definition to a source.
  void AddEffect(const std::shared_ptr<Data::EffectSource>& source, std::string key, float value,
                 std::string params = "") {
    auto definition = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
    definition->Key = std::move(key);
    definition->Value = value;
    definition->Params = std::move(params);
    // Held here as well as in the source's list, so a definition lives until the end of the test
    // whatever becomes of the source.
    definitions_.push_back(definition);
    source->Effects.push_back(definition);
  }

  // Declared first, so it is built before the objects made in it and destroyed after all the
  // references below.
  Orlith::Testing::TestWorld world_;
  RegisteredDoubles doubles_;
  Engine::Ref<PartyUnit> unit_;
  Engine::Ref<Engine::GameObject> home_;
  Engine::Ref<RecordingFigure> figure_;
  Engine::Ref<Engine::Transform> popupAnchor_, numberAnchor_;
  // The recorders are made here, by their initialisers, because the constructor body already puts
  // them into the widget set.
  std::shared_ptr<RecordingUnitLabel> label_ = std::make_shared<RecordingUnitLabel>();
  std::shared_ptr<RecordingUnitBar> bar_ = std::make_shared<RecordingUnitBar>();
  std::shared_ptr<RecordingUnitToggle> marker_ = std::make_shared<RecordingUnitToggle>();
  std::shared_ptr<RecordingUnitTimerDisplay> timer_ = std::make_shared<RecordingUnitTimerDisplay>();
  std::shared_ptr<RecordingUnitStatusView> statusView_ =
      std::make_shared<RecordingUnitStatusView>();
  std::shared_ptr<RecordingUnitBadge> badge_ = std::make_shared<RecordingUnitBadge>();
  // 5 is the order the unit finds at start-up and goes back to after an animation.
  std::shared_ptr<RecordingUnitSorting> sorting_ = std::make_shared<RecordingUnitSorting>(5);
  std::shared_ptr<Managers::UnitProfile> profile_;
  std::shared_ptr<Data::EffectSource> sourceA_, sourceB_, sourceC_;
  std::vector<std::shared_ptr<Data::EffectDefinition>> definitions_;
};

// Collects the party events of one test.
struct PartyEvents {
  PartyEvents()
      : hpHandler([this](const PartyHpChanged& e) { hp.push_back(e.Hp); }),
        energyHandler([this](const PartyEnergyChanged& e) { energy.push_back(e.Energy); }) {
    Core::TypeEventBus::Subscribe(hpHandler);
    Core::TypeEventBus::Subscribe(energyHandler);
  }
  ~PartyEvents() {
    // Without this the bus would keep calling handlers that write to lists already gone, since the
    // tests make a new object for each case.
    Core::TypeEventBus::Unsubscribe(hpHandler);
    Core::TypeEventBus::Unsubscribe(energyHandler);
  }
  // Declared before the handlers, so the lists exist before anything can write to them.
  std::vector<std::int64_t> hp, energy;
  Core::TypeEventBus::Handler<PartyHpChanged> hpHandler;
  Core::TypeEventBus::Handler<PartyEnergyChanged> energyHandler;
};

// ---- profile binding ------------------------------------------------------------------------

TEST_F(PartyUnitTest, BindingAProfileFillsPoolsLabelBadgeAndMarksTheUnitReady) {
  // Both pools start full, at the profile's maximum of 100, and the bar therefore at 1.
  Bind();
  EXPECT_EQ(figure_->dressed, 1);
  EXPECT_EQ(unit_->GetHp(), 100);
  EXPECT_EQ(unit_->GetEnergy(), 100);
  EXPECT_EQ(label_->Text,
            S(Texts::kLevelLabelPrefix) + "7" + S(Texts::kLevelLabelSeparator) + "Ayla");
  EXPECT_EQ(label_->FitCount, 1);
  EXPECT_FLOAT_EQ(bar_->Fill, 1.0f);
  EXPECT_EQ(badge_->Index, 3);
  EXPECT_TRUE(unit_->GetIsReady());
}

TEST_F(PartyUnitTest, BindingAProfileArmsTheUnitWithTheWeaponOfItsWeaponSlot) {
  // An item that is no weapon (the empty slot's stand-in) arms nobody.
  Bind();
  EXPECT_EQ(unit_->GetWeapon(), nullptr);

  // Each field is given a value of its own that the checks then look for; the weapon's Id arrives
  // in the record as ContentKey.
  auto weapon = Engine::ScriptableObject::CreateInstance<Data::WeaponDefinition>();
  weapon->Id = "blade";
  weapon->BaseDamage = 40;
  weapon->LevelScaled = true;
  weapon->RequiredLevel = 9;
  weapon->WeaponKind = "WeaponKindC";
  weapon->HasEffectPrefab = true;
  weapon->PresentationKey = "slash";
  profile_->SetSourceC(Managers::UnitProfile::Item(weapon.get()));
  // Binding the same profile again is what rereads its items. Changing source C alone is not shown
  // to arm the unit.
  Bind();
  const WeaponRecord* armed = unit_->GetWeapon();
  ASSERT_NE(armed, nullptr);
  EXPECT_EQ(armed->BaseDamage, 40);
  EXPECT_TRUE(armed->LevelScaled);
  EXPECT_EQ(armed->RequiredLevel, 9);
  EXPECT_EQ(armed->WeaponKind, "WeaponKindC");
  EXPECT_TRUE(armed->HasEffectPrefab);
  EXPECT_EQ(armed->PresentationKey, "slash");
  EXPECT_EQ(armed->ContentKey, "blade");

  // A profile without a weapon item takes the weapon away again.
  profile_->SetSourceC(Managers::UnitProfile::Item());
  Bind();
  EXPECT_EQ(unit_->GetWeapon(), nullptr);
}

TEST_F(PartyUnitTest, AMissingBadgeFailsTheBindingAfterPoolsAndLabelAreSet) {
  UnitWidgets widgets = unit_->Widgets();
  widgets.Badge = nullptr;
  unit_->SetWidgets(widgets);
  // The steps run in the order pools, label, badge. The missing badge stops the binding in the
  // middle, so HP and label are filled while the cached definitions and the ready flag, which come
  // later, are not.
  auto task = unit_->SetProfileAsync(profile_);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_THROW(task.Result(), Engine::NullReferenceError);
  EXPECT_EQ(unit_->GetHp(), 100);
  EXPECT_FALSE(label_->Text.empty());
  EXPECT_TRUE(unit_->CachedDefinitions().empty());
  EXPECT_FALSE(unit_->GetIsReady());
}

TEST_F(PartyUnitTest, AFailedDressingEndsTheBindingBeforeThePools) {
  // Dressing the figure comes before everything else in the binding, so a failure there leaves the
  // HP at 0.
  figure_->failDressing = true;
  auto task = unit_->SetProfileAsync(profile_);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_THROW(task.Result(), Engine::InvalidOperationError);
  EXPECT_EQ(unit_->GetHp(), 0);
  EXPECT_FALSE(unit_->GetIsReady());
}

// ---- HP and energy ----------------------------------------------------------------------------

TEST_F(PartyUnitTest, AddHpCapsAtTheMaximumAndDefeatsOrKeepsAliveAtZero) {
  struct Case {
    const char* name;
    std::int64_t start;
    std::int64_t delta;
    bool keepAlive;
    bool ownUnit;
    std::int64_t hp;
    bool defeated;
    // A defeat also empties the energy; otherwise the 60 set before the change stays.
    std::int64_t energy;
    // The events are expected only for the player's own unit: the case with another's unit reaches
    // 0 HP and publishes nothing.
    std::vector<std::int64_t> hpEvents;
    std::vector<std::int64_t> energyEvents;
  };
  // Keep-alive turns 50 - 1000 into 1 HP, for own units only. Reaching 0 exactly counts as a
  // defeat. 90 plus the largest 64-bit number cannot be formed, so the cap has to work without
  // that sum.
  const Case cases[] = {
      {"defeat", 50, -1000, false, true, 0, true, 0, {0}, {0}},
      {"keep-alive", 50, -1000, true, true, 1, false, 60, {1}, {}},
      {"keep-alive spares only own units", 50, -1000, true, false, 0, true, 0, {}, {}},
      {"exactly zero defeats", 50, -50, false, true, 0, true, 0, {0}, {0}},
      {"heal capped", 90, 1000, false, true, 100, false, 60, {100}, {}},
      {"no overflow",
       90,
       std::numeric_limits<std::int64_t>::max(),
       false,
       true,
       100,
       false,
       60,
       {100},
       {}},
      {"no underflow",
       50,
       std::numeric_limits<std::int64_t>::min(),
       false,
       true,
       0,
       true,
       0,
       {0},
       {0}},
  };
  Bind();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Changed after the binding, so the unit has to ask the profile at each change of HP and not
    // remember the answer.
    profile_->IsOwnUnit = c.ownUnit;
    Managers::SessionValues::SetKeepUnitsAlive(c.keepAlive);
    // One unit serves all the cases, so the defeat of an earlier one is cleared before the pools
    // are set.
    unit_->SetDefeated(false);
    unit_->SetHp(c.start);
    unit_->SetEnergy(60);
    // Created after the pools are set, so that setting them does not show up among the events.
    PartyEvents events;
    unit_->AddHp(c.delta);
    EXPECT_EQ(unit_->GetHp(), c.hp);
    EXPECT_EQ(unit_->IsDefeated(), c.defeated);
    EXPECT_EQ(unit_->GetEnergy(), c.energy);
    EXPECT_EQ(events.hp, c.hpEvents);
    EXPECT_EQ(events.energy, c.energyEvents);
    EXPECT_FLOAT_EQ(bar_->Fill, static_cast<float>(c.hp) / 100.0f);
  }
  Managers::SessionValues::SetKeepUnitsAlive(false);
}

// The guided first battle holds the units that are not the player's own at 1 until the guide's
// last step (a stage may field its opponents as party units); the player's own unit is left to
// the keep-alive rule.
TEST_F(PartyUnitTest, TheGuidedBattleHoldsOtherUnitsUntilItsLastStep) {
  struct Case {
    const char* name;
    bool guided;
    bool finished;
    bool ownUnit;
    std::int64_t hp;
  };
  // Held at 1 only when the battle is guided, the last step is not reached and the unit is not the
  // player's own. Each of the other cases breaks one of these conditions and ends at 0.
  const Case cases[] = {
      {"guided: another's unit held", true, false, false, 1},
      {"guided, last step reached: it falls", true, true, false, 0},
      {"guided: the player's own unit is not held by it", true, false, true, 0},
      {"not guided: it falls", false, false, false, 0},
  };
  Bind();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile_->IsOwnUnit = c.ownUnit;
    Managers::SessionValues::SetGuidedBattle(c.guided);
    Managers::SessionValues::SetGuidedFinish(c.finished);
    unit_->SetDefeated(false);
    unit_->SetHp(50);
    unit_->AddHp(-1000);
    EXPECT_EQ(unit_->GetHp(), c.hp);
    EXPECT_EQ(unit_->IsDefeated(), c.hp == 0);
  }
  Managers::SessionValues::SetGuidedBattle(false);
  Managers::SessionValues::SetGuidedFinish(false);
}

TEST_F(PartyUnitTest, AMaximumBelowOneShowsAnEmptyBar) {
  // Dividing 3 by 0 or by -5 would give an infinite or a negative fill, so a maximum below 1 is
  // treated as an empty bar.
  for (const std::int64_t maximum : {0, -5}) {
    profile_->MaxHp = maximum;
    Bind();
    unit_->SetHp(3);
    EXPECT_FLOAT_EQ(bar_->Fill, 0.0f) << maximum;
  }
}

TEST_F(PartyUnitTest, AddEnergyStaysWithinZeroAndTheMaximum) {
  struct Case {
    std::int64_t start, delta, expected;
  };
  // The clamp holds at both ends: 3 - 5 gives 0 and 80 + 50 gives 100. The largest delta would
  // overflow if it were simply added to 40.
  const Case cases[] = {{3, -5, 0},
                        {80, 50, 100},
                        {40, 10, 50},
                        {40, std::numeric_limits<std::int64_t>::max(), 100},
                        {40, std::numeric_limits<std::int64_t>::min(), 0}};
  Bind();
  for (const Case& c : cases) {
    unit_->SetEnergy(c.start);
    PartyEvents events;
    unit_->AddEnergy(c.delta);
    EXPECT_EQ(unit_->GetEnergy(), c.expected) << c.start << " + " << c.delta;
    // Exactly one event, carrying the value after the clamp and not the delta asked for.
    EXPECT_EQ(events.energy, std::vector<std::int64_t>{c.expected});
  }
}

// ---- turn start ------------------------------------------------------------------------------

TEST_F(PartyUnitTest, RegenerationIsLoweredToTheRoomLeftAndShownAtTheFiguresEvent) {
  Bind();
  unit_->SetEnergy(90);
  PartyEvents events;
  // The energy is added in this call, but its event and popup wait until the figure raises its A
  // event, so that they appear with the animation.
  unit_->OnTurnStart();
  EXPECT_EQ(unit_->GetEnergy(), 100);  // 25 lowered to 10
  EXPECT_EQ(figure_->played.back(), "A");
  EXPECT_TRUE(events.energy.empty());
  EXPECT_TRUE(doubles_.popups->shown.empty());
  figure_->RaiseA();
  EXPECT_EQ(events.energy, std::vector<std::int64_t>{100});
  ASSERT_EQ(doubles_.popups->shown.size(), 1u);
  // The popup shows what was really gained, 10, not the full 25.
  EXPECT_EQ(doubles_.popups->shown[0].text,
            S(Keys::EnergyGainPrefix) + "10" + S(Keys::EnergyGainSuffix));
  EXPECT_EQ(doubles_.popups->shown[0].style, Keys::StylePositive);
  EXPECT_EQ(doubles_.popups->shown[0].anchor, popupAnchor_);
}

// The texts of the unit's own gain popups come from the provider the rules hand down; a part
// the provider leaves empty keeps the catalogue's texts.
TEST_F(PartyUnitTest, GainPopupsTakeTheHandedDownTexts) {
  // The trait heals 20 % of a maximum of 100, so 20 HP. The buff raises the regeneration from 25
  // to 35, which is why the expected texts read 35 and 20.
  AddEffect(sourceC_, S(Keys::RegenHpTrait), 20.0f);
  doubles_.statuses->SetBuff("party-1", S(Keys::EnergyRegenBuff), 10.0f);
  struct Case {
    const char* name;
    bool energyText;
    bool hpText;
    std::string energy;
    std::string hp;
  };
  const Case cases[] = {
      {"both", true, true, "gain 35|style-e", "hp 20|style-h"},
      {"energy only", true, false, "gain 35|style-e",
       S(Keys::HpGainPrefix) + "20" + S(Keys::HpGainSuffix) + "|" + S(Keys::StylePositive)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new provider for each case, so a function that is not set here stays empty and is not left
    // over from the case before.
    Tarv::DataGame::UnitPopupTexts::Provider provider;
    if (c.energyText) {
      provider.EnergyGain = [](const std::string& amount) {
        return Tarv::DataGame::UnitPopupTexts::Popup("gain " + amount, "style-e");
      };
    }
    if (c.hpText) {
      provider.HpGain = [](std::int32_t amount) {
        return Tarv::DataGame::UnitPopupTexts::Popup("hp " + std::to_string(amount), "style-h");
      };
    }
    Tarv::DataGame::UnitPopupTexts::Install(provider);
    Bind();
    // The list still holds the popups of the previous round, and the checks read it by index.
    doubles_.popups->shown.clear();
    unit_->SetEnergy(0);
    unit_->SetHp(50);
    unit_->OnTurnStart();
    figure_->RaiseA();
    ASSERT_EQ(doubles_.popups->shown.size(), 2u);
    EXPECT_EQ(doubles_.popups->shown[0].text + "|" + doubles_.popups->shown[0].style, c.energy);
    EXPECT_EQ(doubles_.popups->shown[1].text + "|" + doubles_.popups->shown[1].style, c.hp);
  }
  // The installed provider outlives the unit, so it is removed for the tests that expect the
  // catalogue's texts.
  Tarv::DataGame::UnitPopupTexts::Reset();
}

TEST_F(PartyUnitTest, RegenerationAddsTheBuffTheTraitsAndHealsUnlessBlocked) {
  AddEffect(sourceA_, S(Keys::RegenBonusTrait), 5.0f);
  AddEffect(sourceC_, S(Keys::RegenHpTrait), 12.5f);
  AddEffect(sourceC_, S(Keys::RegenHpTrait), 7.5f);
  doubles_.statuses->SetBuff("party-1", S(Keys::EnergyRegenBuff), 10.0f);
  // The open round has to come first: the block is added in the second and not taken away again.
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "blocked" : "open");
    Bind();
    if (blocked) doubles_.host->blocked.insert("party-1");
    doubles_.popups->shown.clear();
    unit_->SetEnergy(0);
    unit_->SetHp(50);
    // The block stops only the heal. Energy still rises by 40 in both rounds, and the blocked one
    // shows just the energy popup.
    unit_->OnTurnStart();
    EXPECT_EQ(unit_->GetEnergy(), 40);  // 25 + 10 + 5
    figure_->RaiseA();
    // The heal is applied at the figure's event: both traits are summed to 20 % and added to the
    // 50 HP.
    EXPECT_EQ(unit_->GetHp(), blocked ? 50 : 70);  // 12.5 % + 7.5 % of 100
    ASSERT_EQ(doubles_.popups->shown.size(), blocked ? 1u : 2u);
    EXPECT_EQ(doubles_.popups->shown[0].text,
              S(Keys::EnergyGainPrefix) + "40" + S(Keys::EnergyGainSuffix));
    if (!blocked) {
      EXPECT_EQ(doubles_.popups->shown[1].text,
                S(Keys::HpGainPrefix) + "20" + S(Keys::HpGainSuffix));
      EXPECT_EQ(doubles_.popups->shown[1].style, Keys::StylePositive);
    }
  }
}

// ---- popups ----------------------------------------------------------------------------------

TEST_F(PartyUnitTest, PopupsGoToTheirAnchorsAndAreSkippedWithoutAPresenter) {
  Bind();
  unit_->ShowPopup("Guard", "style-x");
  unit_->ShowDamageNumber("42");
  // The number is passed on as text, so a value beyond 32 bits needs no special care here.
  unit_->ShowCriticalNumber("9000000000");
  ASSERT_EQ(doubles_.popups->shown.size(), 3u);
  EXPECT_EQ(doubles_.popups->shown[0].kind, "text");
  EXPECT_EQ(doubles_.popups->shown[0].anchor, popupAnchor_);
  EXPECT_EQ(doubles_.popups->shown[1].kind, "number");
  EXPECT_EQ(doubles_.popups->shown[1].anchor, numberAnchor_);
  // The damage calls take no style, so the unit supplies this one; the popup above kept the
  // caller's.
  EXPECT_EQ(doubles_.popups->shown[1].style, Keys::EnemyNumberStyle);
  EXPECT_EQ(doubles_.popups->shown[2].kind, "critical");
  EXPECT_EQ(doubles_.popups->shown[2].style, Keys::EnemyNumberStyle);

  // Slot 2 empty: nothing is shown and nothing fails, the energy still comes in.
  Core::SceneReferenceRegistry::SetSlot2(nullptr);
  EXPECT_NO_THROW(unit_->ShowPopup("Guard", "style-x"));
  EXPECT_NO_THROW(unit_->ShowDamageNumber("1"));
  EXPECT_NO_THROW(unit_->ShowCriticalNumber("2"));
  unit_->SetEnergy(0);
  // Without a presenter the popup is dropped, but the energy itself must still arrive. No effect
  // adds a bonus here, so 30 gives 30.
  unit_->RestoreEnergyWithBonus(30);
  EXPECT_EQ(unit_->GetEnergy(), 30);
  EXPECT_EQ(doubles_.popups->shown.size(), 3u);
}

// ---- status view -------------------------------------------------------------------------------

TEST_F(PartyUnitTest, StatusSkillsKeepFourAndShuffleFiveOrMoreOnTheSharedGenerator) {
  Bind();
  std::vector<Engine::Ref<Engine::Object>> assets;
  std::vector<std::shared_ptr<Data::EffectSource>> owned;
  for (int i = 0; i < 6; ++i) {
    owned.push_back(Engine::ScriptableObject::CreateInstance<Data::EffectSource>());
    // Six assets, two more than are shown. The owned list holds them alive for the test.
    assets.emplace_back(owned.back());
  }
  Engine::RandomStream battle(99);
  // A copy taken before any draw. At the end both streams must give the same next number, which
  // they would not if the unit had drawn from the battle's.
  const Engine::RandomStream untouched = battle;
  unit_->SetRandomStream(&battle);

  // Four assets fit as they are: the list comes back unchanged and in its order.
  profile_->SetSkillAssets({assets.begin(), assets.begin() + 4});
  EXPECT_EQ(unit_->GetStatusSkills(), profile_->SkillAssets());

  profile_->SetSkillAssets(assets);
  for (std::int32_t seed : {1, 2, 3}) {
    // The choice uses the global generator, so it is seeded here to give the same result on each
    // run. The checks hold for any seed: four assets, all from the list and none twice.
    Engine::Random::InitState(seed);
    const auto shown = unit_->GetStatusSkills();
    ASSERT_EQ(shown.size(), 4u);
    std::set<const Engine::Object*> distinct;
    for (const auto& asset : shown) {
      EXPECT_NE(std::find(assets.begin(), assets.end(), asset), assets.end());
      distinct.insert(asset.Get());
    }
    EXPECT_EQ(distinct.size(), 4u);
  }
  // The battle's stream was not drawn from.
  Engine::RandomStream copy = untouched;
  EXPECT_EQ(battle.NextDouble(), copy.NextDouble());

  const auto answer = unit_->ShowStatusView();
  EXPECT_EQ(statusView_->ShowCount, 1);
  // HP and its maximum, then energy and its maximum; all four are 100 after a fresh binding.
  EXPECT_EQ(statusView_->Pools, (std::vector<std::int64_t>{100, 100, 100, 100}));
  EXPECT_EQ(statusView_->Skills.size(), 4u);
  EXPECT_EQ(answer, statusView_->Answer);
  UnitWidgets widgets = unit_->Widgets();
  // With no status view the unit gives neutral answers instead of failing.
  widgets.StatusView = nullptr;
  unit_->SetWidgets(widgets);
  EXPECT_EQ(unit_->ShowStatusView().first, "");
  EXPECT_FALSE(unit_->HideStatusView());
}

// ---- turn timer ------------------------------------------------------------------------------

TEST_F(PartyUnitTest, TurnTimerShows19AtOnceAnd0ASecondBeforeTheTimeoutAt20Seconds) {
  Bind();
  world_.Step();  // the unit has started
  int timeouts = 0;
  unit_->StartTurnTimer([&] { ++timeouts; });
  EXPECT_TRUE(timer_->Shown);
  // The display gets 20 and straight after it 19, all within the starting call. That is why it
  // reads 0 for a whole second before the time is up.
  EXPECT_EQ(timer_->History, (std::vector<std::int32_t>{20, 19}));
  // 1139 frames, one short of 19 s, so the last step to 0 has not come. The two frames after it
  // cross the mark.
  world_.StepFrames(60 * 19 - 1);
  EXPECT_EQ(timer_->Seconds, 1);
  world_.StepFrames(2);
  EXPECT_EQ(timer_->Seconds, 0);
  EXPECT_EQ(timeouts, 0);
  // This brings the count to 1199 frames, one before 20 s, and the next two cross it. The callback
  // has to come then and not when the display reaches 0.
  world_.StepFrames(60 - 2);
  EXPECT_EQ(timeouts, 0);
  world_.StepFrames(2);
  EXPECT_EQ(timeouts, 1);
  EXPECT_FALSE(timer_->Shown);
  // Two seconds more show that the timer does not start over or call back twice.
  world_.StepFrames(120);
  EXPECT_EQ(timeouts, 1);
}

TEST_F(PartyUnitTest, APausedTimerHoldsItsCountAndTimesOutLaterByThePause) {
  Bind();
  world_.Step();
  int timeouts = 0;
  unit_->StartTurnTimer([&] { ++timeouts; });
  world_.StepFrames(60 * 5);
  unit_->PauseTurnTimer();
  // Read after the pause, so the comparison is with the value the pause froze, whatever it was.
  const std::int32_t held = timer_->Seconds;
  world_.StepFrames(60 * 3);
  EXPECT_EQ(timer_->Seconds, held);
  unit_->ResumeTurnTimer();
  // 20 s of counting and 3 s paused (a pause is polled every 0.5 s, so it may hold a little
  // longer): not before 23 s, and by 24 s.
  world_.StepFrames(60 * 15 - 6);
  EXPECT_EQ(timeouts, 0);
  // The step above ended at 22.9 s in all (5 + 3 + 15 - 0.1). These 72 frames reach 24.1 s, which
  // leaves room for a pause that ended late.
  world_.StepFrames(72);
  EXPECT_EQ(timeouts, 1);
}

TEST_F(PartyUnitTest, AStoppedTimerNeverTimesOutAndKeepAliveHidesTheDisplay) {
  Bind();
  world_.Step();
  int timeouts = 0;
  unit_->StartTurnTimer([&] { ++timeouts; });
  world_.StepFrames(60);
  unit_->StopTurnTimer();
  EXPECT_FALSE(timer_->Shown);
  EXPECT_FALSE(unit_->IsTurnTimerRunning());
  // 25 s, more than a full turn, so a wait left running after the stop would have called back.
  world_.StepFrames(60 * 25);
  EXPECT_EQ(timeouts, 0);

  unit_->ShowTurnTimer();
  EXPECT_TRUE(timer_->Shown);
  // Cleared by hand: the call before had shown the display, and without this the check could not
  // tell whether the next call shows it again.
  timer_->Shown = false;
  Managers::SessionValues::SetKeepUnitsAlive(true);
  unit_->ShowTurnTimer();
  EXPECT_FALSE(timer_->Shown);
  Managers::SessionValues::SetKeepUnitsAlive(false);
}

// ---- items and heals ---------------------------------------------------------------------------

TEST_F(PartyUnitTest, ItemsHealAndRestoreByTheirUseKind) {
  struct Case {
    std::string_view kind;
    std::int64_t value;
    std::int64_t hp, energy;
  };
  // The unit starts at 40 HP and 20 energy, with maxima of 100. Percent kinds count from the
  // maximum: 25 adds 25, and the full kind at 50 adds 50 to both pools. A heal of 500 stops at
  // 100, and an unknown kind changes neither pool.
  const Case cases[] = {
      {Keys::ItemHealFlat, 30, 70, 20},    {Keys::ItemEnergyFlat, 30, 40, 50},
      {Keys::ItemHealPercent, 25, 65, 20}, {Keys::ItemEnergyPercent, 25, 40, 45},
      {Keys::ItemFullPercent, 50, 90, 70}, {"SomethingElse", 50, 40, 20},
      {Keys::ItemHealFlat, 500, 100, 20},
  };
  Bind();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind));
    unit_->SetHp(40);
    unit_->SetEnergy(20);
    figure_->played.clear();
    BattleItemRecord item;
    item.UseKind = std::string(c.kind);
    item.UseValue = c.value;
    unit_->UseItem(item);
    EXPECT_EQ(unit_->GetHp(), c.hp);
    EXPECT_EQ(unit_->GetEnergy(), c.energy);
    // The use is played for each kind, even for one that has no effect.
    EXPECT_EQ(figure_->played, std::vector<std::string>{"E"});
  }
}

TEST_F(PartyUnitTest, HealsTakeTheirBoostsAndBonusesAndShowNothingAtFullHp) {
  // The first trait is a percentage, the second a fixed amount. On a heal of 20 they add 10 and 3.
  AddEffect(sourceA_, S(Keys::HealBonusTraitA), 50.0f);
  AddEffect(sourceA_, S(Keys::HealBonusTraitB), 3.0f);
  doubles_.statuses->SetBuff("party-1", S(Keys::CleansingHealBoostA), 100.0f);
  doubles_.statuses->SetBuff("party-1", S(Keys::CleansingHealBoostB), 50.0f);
  Bind();
  // 10 doubled to 20, raised by half to 30.
  EXPECT_EQ(unit_->BoostHeal(10), 30);
  unit_->SetHp(10);
  // The two boost buffs are active but do not enter here: they belong to BoostHeal, which a caller
  // has to apply itself.
  unit_->HealWithBonus(20);  // 20 + 10 + 3
  EXPECT_EQ(unit_->GetHp(), 43);
  ASSERT_EQ(doubles_.popups->shown.size(), 1u);
  EXPECT_EQ(doubles_.popups->shown[0].text, S(Keys::HpGainPrefix) + "33" + S(Keys::HpGainSuffix));

  unit_->SetHp(100);
  // At full HP there is nothing to gain, so no popup is added and the count stays at one.
  unit_->HealWithBonus(20);
  EXPECT_EQ(doubles_.popups->shown.size(), 1u);

  unit_->SetHp(10);
  // The HP was lowered first, so that it is the block and not the maximum that stops this heal.
  doubles_.host->blocked.insert("party-1");
  unit_->HealWithBonus(20);
  EXPECT_EQ(unit_->GetHp(), 10);
}

TEST_F(PartyUnitTest, HealsWithoutTheBattleHostOrStatusQueryFailClearly) {
  Bind();
  // Slot 0 goes first, while the status table is still there, so the first error comes from the
  // missing host alone. The two later calls fail for want of slot 1.
  Core::SceneReferenceRegistry::SetSlot0(nullptr);
  EXPECT_THROW(unit_->HealWithBonus(5), Engine::NullReferenceError);
  Core::SceneReferenceRegistry::SetSlot1(nullptr);
  EXPECT_THROW(unit_->BoostHeal(5), Engine::NullReferenceError);
  EXPECT_THROW(unit_->OnTurnStart(), Engine::NullReferenceError);
}

// ---- placement, sorting, figure events --------------------------------------------------------

TEST_F(PartyUnitTest, PlacementSetsSideSlotFacingAndAPickerForAllButTheLeader) {
  struct Case {
    std::string side;
    std::int32_t position;
    std::string_view sideKey;
    float homeX;
    bool picker;
  };
  // The home anchor starts at x = -2. The flipped side keeps -2 and the other gives 2, so the sign
  // comes from the side and the size is kept. Only position 1 on the flipped side goes without a
  // picker; position 1 on the other side gets one.
  const Case cases[] = {
      {S(Texts::kFlipSideKey), 1, Keys::FacingTextA, -2.0f, false},
      {S(Texts::kFlipSideKey), 2, Keys::FacingTextA, -2.0f, true},
      {"other", 1, Keys::FacingTextB, 2.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side + " " + std::to_string(c.position));
    auto object = world_.CreateObject("Unit " + c.side + std::to_string(c.position));
    // A new unit for each case, since placing adds a component and a picker left from the case
    // before would hide its absence.
    auto unit = object->AddComponent<PartyUnit>();
    auto home = world_.CreateObject("Home");
    home->GetTransform()->SetParent(object->GetTransform(), false);
    home->GetTransform()->SetLocalScale({-2.0f, 3.0f, 1.0f});
    auto figure = world_.CreateObject("Figure")->AddComponent<RecordingFigure>();
    unit->SetFigure(figure);
    unit->SetHomeAnchor(home);
    unit->Place(c.side, c.position);
    EXPECT_EQ(unit->GetSideKey(), c.sideKey);
    EXPECT_EQ(unit->GetSlotNumber(), c.position);
    EXPECT_EQ(unit->GetSlotIndex(), c.position - 1);
    EXPECT_FLOAT_EQ(home->GetTransform()->LocalScale().x, c.homeX);
    EXPECT_FLOAT_EQ(home->GetTransform()->LocalScale().y, 3.0f);
    EXPECT_FLOAT_EQ(figure->GetTransform()->LocalScale().x, 0.52f);
    EXPECT_EQ(static_cast<bool>(unit->SkillPicker()), c.picker);
    // The picker is a component on the unit's own object, so it is looked up there as well as
    // through the unit.
    EXPECT_EQ(static_cast<bool>(object->GetComponent<AutoSkillPicker>()), c.picker);
  }
  // The fixture's unit was not placed and has no picker, so it cannot choose an action.
  EXPECT_THROW(unit_->ChooseAction(*unit_), Engine::NullReferenceError);
}

// A unit made from a prefab (as the board creates them at its spawn points) is the prefab's
// setup with its references moved to the copy: its own home anchor, figure and anchors.
TEST_F(PartyUnitTest, ACopyOfThePrefabKeepsItsOwnHomeAnchorAndFigure) {
  unit_->GetGameObject()->SetActive(false);
  // Copying the component copies its whole object with the children. References into that tree
  // have to point into the copy, or the copy would move and animate the original's figure.
  Engine::Ref<PartyUnit> copy = Engine::Object::Instantiate(unit_);
  ASSERT_TRUE(copy);
  ASSERT_NE(copy.Get(), unit_.Get());
  ASSERT_TRUE(copy->HomeAnchor());
  EXPECT_NE(copy->HomeAnchor().Get(), home_.Get());
  EXPECT_EQ(copy->HomeAnchor()->GetTransform()->Parent().Get(), copy->GetTransform().Get());
  ASSERT_TRUE(copy->FigureComponent());
  EXPECT_NE(copy->FigureComponent().Get(), figure_.Get());
  EXPECT_EQ(copy->TimerSeconds(), PartyUnit::DefaultTimerSeconds);

  copy->Place(S(Texts::kFlipSideKey), 1);
  EXPECT_EQ(copy->GetSideKey(), Keys::FacingTextA);
  // The figure moves under the copy's own home anchor, and plays on the copy's figure.
  copy->GetVisualObject()->GetTransform()->SetParent(nullptr, true);
  // The figure was taken out of its parent just above, so only this call can have put it back
  // under the copy's home anchor.
  copy->ReturnToHome();
  EXPECT_EQ(copy->GetVisualObject()->GetTransform()->Parent().Get(),
            copy->HomeAnchor()->GetTransform().Get());
  EXPECT_EQ(copy->GetVisualObject().Get(), copy->FigureComponent()->GetGameObject().Get());
}

TEST_F(PartyUnitTest, TheAnimationEndRestoresSortingThenRunsTheCompletionOrTheAction) {
  Bind();
  world_.Step();
  // Start-up, run by the step above, stores the widget's own order. The restore after the
  // animation depends on it.
  EXPECT_EQ(unit_->SavedSortingOrder(), 5);
  int actions = 0, completions = 0;
  unit_->SetAnimationEndAction([&] { ++actions; });
  unit_->SetSortingOrder(40);
  EXPECT_EQ(sorting_->OrderValue, 40);
  figure_->RaiseB();
  EXPECT_EQ(sorting_->OrderValue, 5);
  EXPECT_EQ(actions, 1);
  // A completion callback takes the place of the action set earlier: the second end raises
  // completions and leaves actions at 1.
  unit_->SetCompletionCallback([&] { ++completions; });
  figure_->RaiseB();
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(completions, 1);
  // Every sort re-syncs the child canvases and lifts both popup anchors.
  ASSERT_GE(sorting_->PlacedAnchors.size(), 2u);
  // The popup anchors are placed 20 above the unit, while the child canvases are synced with an
  // offset of 2.
  EXPECT_EQ(sorting_->PlacedAnchors.back().second, 20);
  EXPECT_EQ(sorting_->SyncOffsets.back(), 2);

  int hits = 0;
  unit_->SetAnimationHitAction([&] { ++hits; });
  // The figure's C event marks the hit and is separate from B, the end, so a hit does not run the
  // completion callback.
  figure_->RaiseC();
  EXPECT_EQ(hits, 1);
}

TEST_F(PartyUnitTest, FigureStatesFollowTheContract) {
  Bind();
  unit_->PlayHurt();
  // Plays the state only and does not mark the unit defeated, which is why the first ReturnToIdle
  // below still plays G.
  unit_->PlayDefeat();
  unit_->PlayEvade();
  unit_->PlayTurnSkipped();
  unit_->PlayItemUse();
  unit_->PlayEscape();
  unit_->PlayAttack("Sword");
  unit_->ReturnToIdle();
  unit_->SetDefeated(true);
  unit_->ReturnToIdle();  // a defeated unit stays down
  unit_->Revive();
  EXPECT_FALSE(unit_->IsDefeated());
  // Evading and a skipped turn share state C. The idle call on the defeated unit adds nothing, so
  // the two G entries come from the first idle call and from Revive.
  EXPECT_EQ(figure_->played,
            (std::vector<std::string>{"D", "B", "C", "C", "E", "F", "Sword", "G", "G"}));
  unit_->HideVisual();
  EXPECT_FALSE(figure_->GetGameObject()->ActiveSelf());
  unit_->ShowVisual();
  EXPECT_TRUE(figure_->GetGameObject()->ActiveSelf());
  unit_->ShowTargetMarker();
  EXPECT_TRUE(marker_->Shown);
  unit_->HideTargetMarker();
  EXPECT_FALSE(marker_->Shown);
}

// ---- stats and effect sources -------------------------------------------------------------------

TEST_F(PartyUnitTest, StatSumsWalkEverySourceAndSuppressionHidesSourceC) {
  // The three sources hold two, two and four effects. The counts of 8 and 4 below depend on this,
  // so a new AddEffect here changes them.
  profile_->SetSourceB(sourceB_);
  profile_->AttributeB = 10;
  profile_->AttributeC = 10;
  profile_->AttributeE = 5;
  AddEffect(sourceA_, S(Keys::CritDamageTrait), 2.5f);
  AddEffect(sourceB_, S(Keys::AccuracyTrait), 4.0f);
  AddEffect(sourceC_, S(Keys::DamageBonusTraitA), 6.0f);
  AddEffect(sourceC_, S(Keys::DamageBonusTraitB), 1.0f);
  AddEffect(sourceC_, S(Keys::FollowUpTrait), 3.0f);
  AddEffect(sourceA_, S(Keys::TransfuseEffect), 7.0f);
  // Below 50 % HP the line's D counts, else the value.
  AddEffect(sourceB_, S(Keys::LowHpReductionTrait), 11.0f, "A:50,D:30");
  AddEffect(sourceC_, S(Keys::ReductionPercentTraitA), 9.5f);
  Bind();
  EXPECT_EQ(unit_->GetCritDamageBonus(), 10);  // 8 + 2.5, truncated
  EXPECT_FLOAT_EQ(unit_->GetAccuracy(), 4.0f);
  EXPECT_FLOAT_EQ(unit_->GetDamageBonusPercent(), 7.0f);
  // 4 from AttributeB and 3 from the trait in source C. The later checks take these apart:
  // suppression leaves 4, and an attribute of 0 leaves nothing.
  EXPECT_FLOAT_EQ(unit_->GetFollowUpChance(), 7.0f);
  EXPECT_FLOAT_EQ(unit_->GetReflectChance(), 2.0f);
  // The low-HP trait gives its plain value of 11 here and 30 once the HP is at 40 of 100, below
  // the line of 50. The remaining 7 is the same in both: 18 and 37.
  EXPECT_EQ(unit_->GetFlatDamageReduction(), 18);
  unit_->SetHp(40);
  EXPECT_EQ(unit_->GetFlatDamageReduction(), 37);
  // 9.5 is cut to 9, not rounded.
  EXPECT_EQ(unit_->GetDamageReductionPercent(), 9);
  EXPECT_EQ(unit_->GetEffectSources().size(), 8u);
  ASSERT_NE(unit_->FindEffect(Keys::FollowUpTrait), nullptr);

  // Set after the binding, so the sums have to ask for the debuff each time. Source C's four
  // effects drop out of the sums and searches, and only the direct lookup in source C still finds
  // them.
  doubles_.statuses->SetDebuff("party-1", S(Keys::Suppression));
  EXPECT_TRUE(unit_->IsSourceCBlocked());
  EXPECT_EQ(unit_->GetEffectSources().size(), 4u);
  EXPECT_TRUE(unit_->GetSourceCEffects().empty());
  EXPECT_EQ(unit_->FindEffect(Keys::FollowUpTrait), nullptr);
  EXPECT_NE(unit_->FindSourceCEffect(Keys::FollowUpTrait), nullptr);  // blocked or not
  EXPECT_FLOAT_EQ(unit_->GetFollowUpChance(), 4.0f);
  profile_->AttributeB = 0;
  EXPECT_FLOAT_EQ(unit_->GetFollowUpChance(), 0.0f);
}

TEST_F(PartyUnitTest, StatsRefreshBeforeTheStatusTableKnowsTheUnit) {
  profile_->AttributeA = 20;
  profile_->AttributeC = 10;
  profile_->AttributeD = 5;
  Bind();
  // Refreshed before the battle enters the unit: no id, then an id the table does not hold.
  for (const std::string id : {"", "not-yet-entered"}) {
    unit_->SetId(id);
    // The refresh asks whether source C is suppressed. An id the status table does not know has to
    // count as not suppressed instead of failing.
    EXPECT_NO_THROW(unit_->RefreshStats());
    // The results are written to the profile, which the next round starts from; equal values in
    // both rounds show that a refresh does not add to the last one.
    EXPECT_EQ(profile_->Speed, 37);  // 20 + 7 + 10
    EXPECT_FLOAT_EQ(profile_->CritChance, 9.0f);
    EXPECT_FLOAT_EQ(profile_->EvasionChance, 13.0f);
    EXPECT_FLOAT_EQ(profile_->RecoveryChance, 2.0f);
    EXPECT_FALSE(unit_->IsSourceCBlocked());
  }
}

TEST_F(PartyUnitTest, MissingProfileOrSourcesAreNullReferenceErrors) {
  // Before any binding there is no profile, so both reading the maximum and changing the HP throw.
  EXPECT_THROW(unit_->GetMaxHp(), Engine::NullReferenceError);
  EXPECT_THROW(unit_->AddHp(-1), Engine::NullReferenceError);
  Bind();
  profile_->SetSourceA(nullptr);
  EXPECT_THROW(unit_->GetEffectSources(), Engine::NullReferenceError);
  // Source A is put back, so the next error can only come from source C.
  profile_->SetSourceA(sourceA_);
  profile_->SetSourceC(nullptr);
  EXPECT_THROW(unit_->GetEffectSources(), Engine::NullReferenceError);
  doubles_.statuses->SetDebuff("party-1", S(Keys::Suppression));
  EXPECT_NO_THROW(unit_->GetEffectSources());  // a blocked source C is not read
}

TEST_F(PartyUnitTest, CooldownChangesWithoutAPickerArePublished) {
  Bind();
  std::vector<std::pair<std::int32_t, std::int32_t>> reduced, extended;
  Core::TypeEventBus::Handler<PartyCooldownsReduced> onReduced(
      [&](const PartyCooldownsReduced& e) { reduced.emplace_back(e.Amount, e.SkillGroup); });
  Core::TypeEventBus::Handler<PartyCooldownsExtended> onExtended(
      [&](const PartyCooldownsExtended& e) { extended.emplace_back(e.Amount, e.SkillGroup); });
  Core::TypeEventBus::Subscribe(onReduced);
  Core::TypeEventBus::Subscribe(onExtended);
  // Set to false to show that, unlike the HP events, these are published for any unit.
  profile_->IsOwnUnit = false;  // published whoever owns the unit
  // The amount comes first and the skill group second. The unit was not placed and so has no
  // picker; the change goes out on the bus with both numbers as given.
  unit_->ReduceCooldowns(2, 3);
  unit_->ExtendCooldowns(1, 0);
  EXPECT_EQ(reduced, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 3}}));
  EXPECT_EQ(extended, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}}));
  // The handlers write to local lists, so they must leave the bus before the test returns.
  Core::TypeEventBus::Unsubscribe(onReduced);
  Core::TypeEventBus::Unsubscribe(onExtended);
}

TEST_F(PartyUnitTest, TheButtonRunsTheClickActionUntilDisabled) {
  auto button = std::make_shared<RecordingUnitActionButton>();
  UnitWidgets widgets = unit_->Widgets();
  widgets.ActionButton = button;
  unit_->SetWidgets(widgets);
  // The click handler is added at start-up, so the button has to be in the widgets before this
  // step.
  world_.Step();  // start-up hooks the button
  int clicks = 0;
  unit_->SetClickAction([&] { ++clicks; });
  button->Click();
  EXPECT_EQ(clicks, 1);
  unit_->DisableButton();
  button->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button->Disabled);
}

}  // namespace
}  // namespace Tarv::DataGame

namespace Tarv::DataGame {
namespace {

// The adapters the battle screens hand in: each drives its engine widget and skips a missing
// or destroyed one.
class GroupWidgetsTest : public ::testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(GroupWidgetsTest, LabelBarToggleAndTimerDriveTheirWidgets) {
  auto text = world_.CreateObject("Label")->AddComponent<Engine::Text>();
  GroupUnitLabel label(text);
  label.SetText("Lv.3 Ayla");
  label.FitSingleLine();
  EXPECT_EQ(text->GetText(), "Lv.3 Ayla");
  EXPECT_TRUE(text->EnableAutoSizing());
  EXPECT_EQ(text->TextWrappingMode(), Engine::TextWrappingModes::NoWrap);

  auto image = world_.CreateObject("Bar")->AddComponent<Engine::Image>();
  GroupUnitBar bar(image);
  bar.SetFill(0.25f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);

  auto marker = world_.CreateObject("Marker");
  GroupUnitToggle toggle(marker);
  toggle.SetShown(false);
  EXPECT_FALSE(marker->ActiveSelf());

  auto timerObject = world_.CreateObject("Timer");
  auto timerText = world_.CreateObject("Seconds")->AddComponent<Engine::Text>();
  GroupUnitTimerDisplay timer(timerObject, timerText);
  timer.SetShown(false);
  timer.SetSeconds(19);
  EXPECT_FALSE(timerObject->ActiveSelf());
  EXPECT_EQ(timerText->GetText(), "19");

  // Destroyed at once, not at the end of a frame, so that the adapters below already hold
  // references to widgets that are gone.
  Engine::Object::DestroyImmediate(text->GetGameObject());
  Engine::Object::DestroyImmediate(image->GetGameObject());
  EXPECT_NO_THROW(label.SetText("gone"));
  EXPECT_NO_THROW(bar.SetFill(1.0f));
}

TEST_F(GroupWidgetsTest, ADisabledButtonLosesItsHandlersAndHides) {
  auto button = world_.CreateObject("Button")->AddComponent<Engine::Button>();
  GroupUnitActionButton action(button);
  int clicks = 0;
  action.AddClickHandler([&] { ++clicks; });
  // Clicks through the engine button, to show that the handler really hangs on it and not only on
  // the adapter.
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  action.Disable();
  // The event is raised directly, past the button's interactable state, so the count stays at 1
  // only if the handler was removed.
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->Interactable());
  EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
}

TEST_F(GroupWidgetsTest, SortingDrivesTheGroupAndFailsClearlyWithoutOne) {
  auto unit = world_.CreateObject("Unit");
  auto group = unit->AddComponent<Engine::SortingGroup>();
  group->SetSortingOrder(4);
  GroupUnitSorting sorting(unit->GetTransform(), group);
  EXPECT_EQ(sorting.Order(), 4);
  sorting.SetOrder(9);
  EXPECT_EQ(group->SortingOrder(), 9);
  EXPECT_NO_THROW(sorting.SyncChildCanvases(2));
  // A missing canvas is skipped, as a unit need not have each popup anchor.
  EXPECT_NO_THROW(sorting.PlaceCanvasAbove(nullptr, 20));
  // Without a group there is no order to read or set. This adapter throws then, while the label
  // and bar adapters skip a widget that is gone.
  GroupUnitSorting none(unit->GetTransform(), nullptr);
  EXPECT_THROW(none.Order(), Engine::NullReferenceError);
  EXPECT_THROW(none.SetOrder(1), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Tarv::DataGame
