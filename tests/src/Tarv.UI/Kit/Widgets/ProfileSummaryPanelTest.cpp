/*
 * Checks the profile summary panel from its first avatar load to its redraws on single events, and
 * compares its own maxima with those of the unit built for battle. The fixture fills the shared
 * player state and replaces two static hooks of the panel: the formulas return fixed numbers, and
 * the loader hands out tasks that a test completes when it chooses. A test changes the state or
 * publishes an event, steps the world where a load has to be answered, then reads the texts, fills
 * and objects wired into the panel. Tests that need the real formulas reset the hooks first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Widgets/ProfileSummaryPanel.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"
#include "tests/src/Tarv.UI/Kit/Widgets/EquipmentSources.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Tarv::Core::TypeEventBus;
namespace Managers = Tarv::Managers;
namespace UI = Tarv::UI;
using Panel = UI::ProfileSummaryPanel;

// Owns the world, the wired widgets and the pending avatar loads. The player state and the panel's
// hooks outlive a single test, so the constructor sets up a new profile and loadout and the
// destructor puts the hooks back.
class ProfileSummaryPanelTest : public testing::Test {
 protected:
  ProfileSummaryPanelTest() {
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->Profile->TextA = "Mira";
    state_->Profile->WalletE = 12;  // level
    state_->Profile->WalletA = 30;  // experience
    state_->Profile->ValueI = 120;  // experience needed
    auto loadout = std::make_shared<Managers::UnitLoadout>();
    loadout->TextA = "avatar_1";
    loadout->LabelC = "#ff0000";
    state_->SetLoadout(loadout);

    // Counts its calls, so a test can tell a recomputed maximum from a kept one. The two results
    // are read from the fields at each call and can be changed in the middle of a test.
    Panel::Formulas() = [this](const Managers::PlayerStateManager&, const UI::PlayerStats::Inputs&) {
      ++formulaCalls_;
      return Panel::Maxima{formulaHp_, formulaPool_};
    };
    // Each request adds one pending load, so loads_[n] answers the request made n-th, counted from
    // 0. A request without an id is recorded as an empty string.
    Panel::Loader() = [this](std::optional<std::string> id) {
      requested_.push_back(id.value_or(""));
      loads_.emplace_back();
      return loads_.back().GetTask();
    };

    avatarPrefab_ = world_.CreateObject("AvatarPrefab");
    avatarPrefab_->AddComponent<Tarv::DataGame::AppearancePart>();
    avatarPrefab_->SetActive(false);
  }
  // Both hooks capture this fixture. They are reset in the destructor body, which runs before the
  // members they use are destroyed.
  ~ProfileSummaryPanelTest() override { Panel::ResetStatics(); }

  // The field name also names the object. FindField looks the member up by that name and type, so
  // a renamed panel field must be renamed in MakePanel too.
  Ref<Engine::Text> AddText(const Ref<Panel>& panel, const char* field) {
    Ref<GameObject> object = world_.CreateObject(field);
    object->AddComponent<Engine::RectTransform>();
    Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
    *panel->FindField<Ref<Engine::Text>>(field) = text;
    return text;
  }
  Ref<Engine::Image> AddImage(const Ref<Panel>& panel, const char* field) {
    Ref<GameObject> object = world_.CreateObject(field);
    object->AddComponent<Engine::RectTransform>();
    Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
    *panel->FindField<Ref<Engine::Image>>(field) = image;
    return image;
  }
  Ref<GameObject> AddObject(const Ref<Panel>& panel, const char* field, bool active) {
    Ref<GameObject> object = world_.CreateObject(field);
    object->SetActive(active);
    *panel->FindField<Ref<GameObject>>(field) = object;
    return object;
  }

  // Wires every field while the object is inactive, and activates it last, so the panel never runs
  // with half of its references. Each variant has an active parent and an inactive object, which
  // makes it visible which of the two objects the panel switches on.
  void MakePanel() {
    Ref<GameObject> object = world_.CreateObject("Summary");
    object->SetActive(false);
    panel_ = object->AddComponent<Panel>();
    name_ = AddText(panel_, "nameText");
    level_ = AddText(panel_, "levelText");
    experience_ = AddText(panel_, "experienceText");
    hp_ = AddText(panel_, "hpText");
    pool_ = AddText(panel_, "secondPoolText");
    experienceFill_ = AddImage(panel_, "experienceFill");
    hpFill_ = AddImage(panel_, "hpFill");
    poolFill_ = AddImage(panel_, "secondPoolFill");
    bParent_ = AddObject(panel_, "variantBParent", true);
    bObject_ = AddObject(panel_, "variantBObject", false);
    otherParent_ = AddObject(panel_, "otherParent", true);
    otherObject_ = AddObject(panel_, "otherObject", false);
    object->SetActive(true);
  }
  // Starts the panel and lets its first avatar load answer with the prefab.
  void StartWithAvatar() {
    MakePanel();
    // The first step lets the panel start and ask for its avatar. The second, after the answer,
    // lets the waiting code go on and build it.
    world_.Step();
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(loads_.size(), 1u);
    loads_[0].TrySetResult(avatarPrefab_);
    world_.Step();
  }

  // Declared first and so destroyed last, after the references to its objects.
  Orlith::Testing::TestWorld world_;
  Ref<Managers::PlayerStateManager> state_;
  Ref<GameObject> avatarPrefab_;
  std::vector<Engine::TaskCompletionSource<Ref<GameObject>>> loads_;
  std::vector<std::string> requested_;
  std::int32_t formulaHp_ = 500;
  std::int32_t formulaPool_ = 80;
  int formulaCalls_ = 0;
  Ref<Panel> panel_;
  Ref<Engine::Text> name_, level_, experience_, hp_, pool_;
  Ref<Engine::Image> experienceFill_, hpFill_, poolFill_;
  Ref<GameObject> bParent_, bObject_, otherParent_, otherObject_;
};

TEST_F(ProfileSummaryPanelTest, StartBuildsTheAvatarThenDrawsEveryValue) {
  StartWithAvatar();
  EXPECT_EQ(requested_, std::vector<std::string>{"avatar_1"});
  EXPECT_EQ(name_->GetText(), "Mira");
  EXPECT_EQ(level_->GetText(), "12");
  EXPECT_EQ(experience_->GetText(), "30/120");
  // 30 of 120 experience is a quarter of the bar.
  EXPECT_FLOAT_EQ(experienceFill_->FillAmount(), 0.25f);
  // No HP event has been published yet, so the bar starts full, with the maximum standing in as
  // the current value.
  EXPECT_EQ(hp_->GetText(), "500/500");
  EXPECT_EQ(pool_->GetText(), "80/80");
  EXPECT_FLOAT_EQ(hpFill_->FillAmount(), 1.0f);
  // Not variant B: the other pair is used.
  EXPECT_TRUE(otherObject_->ActiveSelf());
  EXPECT_FALSE(bObject_->ActiveSelf());
  Ref<GameObject> avatar = panel_->AvatarInstance();
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->GetTransform()->Parent(), otherParent_->GetTransform());
  // The colour comes from LabelC of the loadout and is handed to the part on the built instance.
  EXPECT_EQ(avatar->GetComponent<Tarv::DataGame::AppearancePart>()->ColourText(), "#ff0000");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

TEST_F(ProfileSummaryPanelTest, EachEventRedrawsOnlyItsValue) {
  StartWithAvatar();
  const Engine::Color nameColour = name_->Color();
  // The profile still says "Mira", so the new text can only come from the event.
  TypeEventBus::Publish(Managers::ProfileNameChanged{"Tova"});
  EXPECT_EQ(name_->GetText(), "Tova");
  EXPECT_EQ(name_->Color(), nameColour);

  state_->Loadout()->LabelB = "no such tint";
  // This event changes the colour alone. A full redraw would bring "Mira" back from the profile.
  TypeEventBus::Publish(Managers::LoadoutLabelBChanged{});
  EXPECT_EQ(name_->GetText(), "Tova");
  EXPECT_EQ(name_->Color(), Tarv::Config::ConfigColors::GetTint("no such tint"));

  // The profile's level is still 12, so the 13 is taken from the event as well.
  TypeEventBus::Publish(Managers::WalletValueEChanged{13});
  EXPECT_EQ(level_->GetText(), "13");
  state_->Profile->WalletA = 60;
  TypeEventBus::Publish(Managers::WalletValueAChanged{60});
  EXPECT_EQ(experience_->GetText(), "60/120");
  EXPECT_FLOAT_EQ(experienceFill_->FillAmount(), 0.5f);

  // The event brings just the current value; the maximum of 500 is the one from the formulas, and
  // 125 / 500 fills a quarter.
  TypeEventBus::Publish(Tarv::DataGame::PartyHpChanged{125});
  EXPECT_EQ(hp_->GetText(), "125/500");
  EXPECT_FLOAT_EQ(hpFill_->FillAmount(), 0.25f);
  TypeEventBus::Publish(Tarv::DataGame::PartyEnergyChanged{20});
  EXPECT_EQ(pool_->GetText(), "20/80");
  EXPECT_FLOAT_EQ(poolFill_->FillAmount(), 0.25f);

  // Disabled, nothing is followed.
  panel_->SetEnabled(false);
  TypeEventBus::Publish(Managers::WalletValueEChanged{99});
  EXPECT_EQ(level_->GetText(), "13");
}

TEST_F(ProfileSummaryPanelTest, AMaximumEventEndsTheFormulasForBothBars) {
  StartWithAvatar();
  const int callsAtStart = formulaCalls_;
  // An announced maximum replaces the formula's 500, so 50 HP now reads 50/200 and fills 0.25
  // instead of 0.1.
  TypeEventBus::Publish(UI::HpMaximumMessage{200});
  EXPECT_FALSE(panel_->StatsFromFormulas());
  TypeEventBus::Publish(Tarv::DataGame::PartyHpChanged{50});
  EXPECT_EQ(hp_->GetText(), "50/200");
  EXPECT_FLOAT_EQ(hpFill_->FillAmount(), 0.25f);

  // Any later use of the formulas would show up as 999 in one of the texts.
  formulaHp_ = 999;
  formulaPool_ = 999;
  TypeEventBus::Publish(UI::BarsChangedMessage{});
  EXPECT_EQ(formulaCalls_, callsAtStart);  // neither maximum is recomputed
  // The bars event fills both bars up again: HP goes from 50 to the announced 200. The pool keeps
  // its 80 from the start, although only an HP maximum was announced.
  EXPECT_EQ(hp_->GetText(), "200/200");
  EXPECT_EQ(pool_->GetText(), "80/80");
}

TEST_F(ProfileSummaryPanelTest, AZeroMaximumFillsItsBarZero) {
  // Values against a maximum of 0, from the formulas and from the maximum events alike.
  formulaHp_ = 0;
  formulaPool_ = 0;
  // The zero maxima have to be in place before this call, since the panel takes them from the
  // formulas as it starts.
  StartWithAvatar();
  EXPECT_EQ(hpFill_->FillAmount(), 0.0f);
  EXPECT_EQ(poolFill_->FillAmount(), 0.0f);
  struct Case {
    std::int64_t value;
  };
  // Plain float division by 0 would give not-a-number for 0, infinity for 40 and minus infinity
  // for -3. All three must end as an empty bar.
  for (const Case c : {Case{0}, Case{40}, Case{-3}}) {
    SCOPED_TRACE(c.value);
    // Half full beforehand, so a fill of 0 proves that the event wrote it and is not left over
    // from the start.
    hpFill_->SetFillAmount(0.5f);
    poolFill_->SetFillAmount(0.5f);
    TypeEventBus::Publish(Tarv::DataGame::PartyHpChanged{c.value});
    TypeEventBus::Publish(Tarv::DataGame::PartyEnergyChanged{c.value});
    EXPECT_EQ(hpFill_->FillAmount(), 0.0f);
    EXPECT_EQ(poolFill_->FillAmount(), 0.0f);
    // Only the fill is guarded. The text still shows the value as it came, such as "40/0" or
    // "-3/0".
    EXPECT_EQ(hp_->GetText(), std::to_string(c.value) + "/0");
  }
  // The experience bar too, when the needed amount is 0.
  state_->Profile->ValueI = 0;
  TypeEventBus::Publish(Managers::WalletValueAChanged{30});
  EXPECT_EQ(experienceFill_->FillAmount(), 0.0f);
  // The same zero, this time announced by an event and not computed by the formulas.
  TypeEventBus::Publish(UI::SecondPoolMaximumMessage{0});
  TypeEventBus::Publish(Tarv::DataGame::PartyEnergyChanged{7});
  EXPECT_EQ(poolFill_->FillAmount(), 0.0f);
}

TEST_F(ProfileSummaryPanelTest, TheAvatarEventDropsTheAvatarUntilTheNewPrefabHasLoaded) {
  StartWithAvatar();
  // The reference tests false once its object is destroyed, which is how the check below sees the
  // old avatar go.
  Ref<GameObject> first = panel_->AvatarInstance();
  TypeEventBus::Publish(UI::AvatarChangedMessage{});
  world_.Step();
  EXPECT_FALSE(first);  // destroyed at once
  EXPECT_FALSE(panel_->AvatarInstance());
  // A second change before the first answer: only the newest load builds.
  TypeEventBus::Publish(UI::AvatarChangedMessage{});
  // One load from the start and one from each change. The request goes out during Publish, so no
  // step is needed before counting.
  ASSERT_EQ(loads_.size(), 3u);
  loads_[2].TrySetResult(avatarPrefab_);
  world_.Step();
  Ref<GameObject> newest = panel_->AvatarInstance();
  ASSERT_TRUE(newest);
  // The overtaken load answers last. Its prefab must be dropped, or it would replace the newer
  // avatar or stand beside it; the child count of 1 rules out the second case.
  loads_[1].TrySetResult(avatarPrefab_);
  world_.Step();
  EXPECT_EQ(panel_->AvatarInstance(), newest);
  EXPECT_EQ(otherParent_->GetTransform()->ChildCount(), 1);
}

TEST_F(ProfileSummaryPanelTest, VariantBActivatesItsOwnObjectAndLeavesTheOtherAsItWas) {
  // Set before the panel starts, because the variant decides which parent and object the avatar
  // build uses.
  state_->Profile->VariantText = std::string(Tarv::Config::BattleKeys::VariantB);
  StartWithAvatar();
  EXPECT_TRUE(bObject_->ActiveSelf());
  EXPECT_FALSE(otherObject_->ActiveSelf());
  EXPECT_EQ(panel_->AvatarInstance()->GetTransform()->Parent(), bParent_->GetTransform());

  state_->Profile->VariantText = std::string("other");
  TypeEventBus::Publish(UI::AvatarChangedMessage{});
  // The variant is applied when this new load is answered, so back() has to be the request the
  // event has just made.
  loads_.back().TrySetResult(avatarPrefab_);
  world_.Step();
  EXPECT_TRUE(otherObject_->ActiveSelf());
  EXPECT_TRUE(bObject_->ActiveSelf());  // left as it was
}

TEST_F(ProfileSummaryPanelTest, AFailedAvatarLoadIsAWarningAndTheValuesStillShow) {
  MakePanel();
  world_.Step();
  // The load fails through its task, not by a throw in the loader. The panel has to catch it where
  // it waits, log it as a warning and go on to draw the values.
  loads_[0].TrySetException(std::make_exception_ptr(std::runtime_error("no such bundle")));
  world_.Step();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no such bundle"));
  EXPECT_FALSE(panel_->AvatarInstance());
  EXPECT_EQ(name_->GetText(), "Mira");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

// The bars' maxima from the formulas are those of the player's own unit in battle: the same
// level and attributes give the same HP and second pool as the unit the battle builds.
TEST_F(ProfileSummaryPanelTest, TheFormulaMaximaAreThoseOfThePlayersOwnUnit) {
  // Drops the fixed test formulas, so Formulas() below is the panel's real computation. No panel
  // is made here, so the loader that goes with them is not missed.
  Panel::ResetStatics();
  struct Case {
    std::int64_t level;
    Managers::AttributeRecord attributes;
  };
  // The first two rows share a level and differ in attributes, and the second gives each attribute
  // its own value, so a mix-up of two attributes can change the result.
  const Case cases[] = {{12, {0, 0, 0, 0, 0}}, {12, {5, 6, 7, 8, 9}}, {30, {1, 0, 0, 20, 3}}};
  for (const Case& c : cases) {
    state_->Profile->WalletE = c.level;
    state_->Attributes = std::make_shared<Managers::AttributeRecord>(c.attributes);
    Engine::Task<std::shared_ptr<Managers::UnitProfile>> unit =
        Tarv::Game::BattlePrep::BattlePrep::BuildPlayerUnitAsync();
    // The unit is built by a task that needs the world to run. The limit of 5 s turns a build that
    // never ends into a failed test.
    ASSERT_TRUE(world_.RunUntil([&] { return unit.IsCompleted(); }, 5.0));
    const std::shared_ptr<Managers::UnitProfile> profile = std::move(unit).Result();
    // Empty inputs stand for a player without equipment.
    const Panel::Maxima maxima = Panel::Formulas()(*state_, UI::PlayerStats::Inputs());
    EXPECT_EQ(maxima.hp, profile->MaxHp) << c.level;
    EXPECT_EQ(maxima.secondPool, profile->MaxEnergy) << c.level;
  }
  // Before the first state load there is no attribute record: the attributes count as 0.
  state_->Attributes = nullptr;
  state_->Profile->WalletE = 12;
  const Panel::Maxima bare = Panel::Formulas()(*state_, UI::PlayerStats::Inputs());
  state_->Attributes = std::make_shared<Managers::AttributeRecord>();
  // Compares a missing record with one of default values. Both must give the same HP at level 12.
  EXPECT_EQ(bare.hp, Panel::Formulas()(*state_, UI::PlayerStats::Inputs()).hp);
}

}  // namespace

namespace {

// With equipment, the bars still match the player's unit in battle: the equipped sources count
// (the primary part's HP and the base's energy), HP over attribute E and the pool over
// attribute D.
TEST_F(ProfileSummaryPanelTest, TheFormulaBarsCountTheEquipmentAsTheBattleDoes) {
  Panel::ResetStatics();
  // The reset also removed the fixture's loader. It is set again so that StartWithAvatar can still
  // answer the avatar load, while the formulas stay the real ones.
  Panel::Loader() = [this](std::optional<std::string> id) {
    requested_.push_back(id.value_or(""));
    loads_.emplace_back();
    return loads_.back().GetTask();
  };
  state_->Attributes = std::make_shared<Managers::AttributeRecord>(Managers::AttributeRecord{1, 2, 3, 4, 5});
  Orlith::Testing::EquipmentSources equipment(*state_);
  // The battle build reads the equipment through these loaders, while the panel further down has
  // to reach the same totals by itself.
  Engine::Task<std::shared_ptr<Managers::UnitProfile>> unit =
      Tarv::Game::BattlePrep::BattlePrep::BuildPlayerUnitAsync(equipment.Loaders());
  ASSERT_TRUE(world_.RunUntil([&] { return unit.IsCompleted(); }, 5.0));
  const std::shared_ptr<Managers::UnitProfile> profile = std::move(unit).Result();
  // Without the equipment: 30 x 5 + 40 x 12 + 60 and 30 x 4 + 40 x 12 + 60.
  ASSERT_EQ(profile->MaxHp, 690 + 100);
  ASSERT_EQ(profile->MaxEnergy, 660 + 7);

  StartWithAvatar();
  EXPECT_EQ(hp_->GetText(), "790/790");
  EXPECT_EQ(pool_->GetText(), "667/667");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

}  // namespace
