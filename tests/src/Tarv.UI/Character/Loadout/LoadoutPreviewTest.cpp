// The appearance part loader and the character preview panel over prefab loads completed by
// hand: of two loads of one part (or one item type) finishing in reverse order only the newer
// installs; loads that wait drive the busy indicator, and only the current request ends it;
// disabling or resetting mid-load installs nothing and turns the indicator off.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Character/Loadout/AppearancePartLoader.h"
#include "Tarv.UI/Character/Loadout/CharacterPreviewPanel.h"
#include "Tarv.UI/Character/Loadout/LoadoutContent.h"
#include "tests/src/Tarv.DataGame/Figures/FigureTestSupport.h"
#include "tests/src/Tarv.UI/Character/Loadout/LoadoutTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::DataScreens {
namespace {

using Engine::Ref;
using ObjectRef = Ref<Engine::GameObject>;
using LoadoutTests::MakeItem;

// A null instance shows nothing. The name is searched and not compared, so an instance name may
// carry extra text around the prefab's; in return, prefab names that must be told apart cannot
// contain one another, as "Cape" would also match "CapeB".
bool Shows(const ObjectRef& instance, const std::string& prefabName) {
  return instance && instance->Name().find(prefabName) != std::string::npos;
}

// Loads stay open until a test ends them. A test calls onWait to say that a load is not ready at
// once, and Finish to deliver its prefab, so it decides the order of every answer.
class LoadoutPreviewTest : public testing::Test {
 protected:
  LoadoutPreviewTest() : kit_(world_) {
    state_ = LoadoutTests::MakePlayerState();
    figure_ = kit_.Figure();
    indicatorTarget_ = world_.CreateObject("Spinner");
    ObjectRef holder = world_.CreateObject("Indicator");
    indicator_ = holder->AddComponent<BusyIndicator>();
    indicator_->SetTarget(indicatorTarget_);
  }

  // A component made on an inactive object, wired, then woken.
  template <class T>
  Ref<T> Make(bool withIndicator = true) {
    ObjectRef object = world_.CreateObject("Preview");
    // Being inactive holds back the component's wake-up until the appearance and the indicator are
    // set, so it does not start without them.
    object->SetActive(false);
    Ref<T> component = object->AddComponent<T>();
    component->SetAppearance(figure_);
    if (withIndicator) component->SetBusyIndicator(indicator_);
    object->SetActive(true);
    return component;
  }

  void Finish(LoadoutTests::HandLoads::Call* call, const ObjectRef& prefab) {
    // This assertion leaves only Finish, not the calling test, so after a load that was not found
    // the test carries on and its later checks may fail too.
    ASSERT_NE(call, nullptr);
    call->prefab->SetResult(prefab);
    // The step lets the code waiting on the load run, so that the caller sees the installed part
    // or its absence.
    world_.Step();
  }

  // Must stay declared before kit_, which is constructed from it; members are built in declaration
  // order and destroyed in reverse.
  Orlith::Testing::TestWorld world_;
  DataGame::FigureTests::FigureKit kit_;
  LoadoutTests::HandLoads loads_;
  Ref<Managers::PlayerStateManager> state_;
  Ref<DataGame::CharacterAppearance> figure_;
  ObjectRef indicatorTarget_;
  Ref<BusyIndicator> indicator_;
};

TEST_F(LoadoutPreviewTest, OfTwoLoadsOfOnePartOnlyTheNewerInstallsWhateverOrderTheyFinish) {
  Ref<AppearancePartLoader> loader = Make<AppearancePartLoader>();
  EXPECT_FALSE(indicatorTarget_->ActiveSelf());
  // A tinted part is loaded as "part1" and ends up as the posed part; the two-sided part in a
  // later test goes through "part0".
  loader->ShowPart(std::string("first"), AppearancePartLoader::kTintedPart);
  loads_.Find("part1", "first")->onWait();
  EXPECT_TRUE(indicator_->IsBusy());

  loader->ShowPart(std::string("second"), AppearancePartLoader::kTintedPart);
  // The older load no longer counts; the newer one waits too.
  EXPECT_FALSE(indicator_->IsBusy());
  loads_.Find("part1", "second")->onWait();
  EXPECT_TRUE(indicator_->IsBusy());

  Finish(loads_.Find("part1", "second"), kit_.Part("Second"));
  EXPECT_TRUE(Shows(figure_->PosedPartInstance(), "Second"));
  EXPECT_FALSE(indicator_->IsBusy());

  // The older load ends last and successfully, yet its prefab must not replace the newer one or
  // touch the indicator.
  Finish(loads_.Find("part1", "first"), kit_.Part("First"));
  EXPECT_TRUE(Shows(figure_->PosedPartInstance(), "Second"));
  EXPECT_FALSE(indicator_->IsBusy());
}

TEST_F(LoadoutPreviewTest, TheLoaderPutsColoursOnAtOnceAndRewritesBodyIdsForTheVariant) {
  Ref<AppearancePartLoader> loader = Make<AppearancePartLoader>();
  loader->ShowPart(std::string("#123456"), AppearancePartLoader::kBodyColours);
  EXPECT_EQ(figure_->BodyColours(), "#123456");
  // Colours are put on directly from the string, so no load is started and there is nothing to
  // wait for.
  EXPECT_TRUE(loads_.calls.empty());
  EXPECT_FALSE(indicator_->IsBusy());

  struct Case {
    std::string id;
    bool variantB;
    std::string expected;
  };
  // An ending of "_a" or "_b" is swapped for the wanted variant, and an id without one gets it
  // appended. "torso_ab" ends in neither, so it becomes "torso_ab_b" and is not cut at its "_a".
  for (const Case& c : {Case{"torso_a", true, "torso_b"}, Case{"torso_b", false, "torso_a"},
                        Case{"torso", false, "torso_a"}, Case{"torso_ab", true, "torso_ab_b"}}) {
    EXPECT_EQ(AppearancePartLoader::BodyPartId(c.id, c.variantB), c.expected) << c.id;
  }
}

TEST_F(LoadoutPreviewTest, DisablingTheLoaderMidLoadInstallsNothingAndTurnsTheIndicatorOff) {
  Ref<AppearancePartLoader> loader = Make<AppearancePartLoader>();
  loader->ShowPart(std::string("cape"), AppearancePartLoader::kTwoSidedPart);
  loads_.Find("part0", "cape")->onWait();
  EXPECT_TRUE(indicator_->IsBusy());
  loader->GetGameObject()->SetActive(false);
  // The indicator goes off with the disabling itself, before the load has ended.
  EXPECT_FALSE(indicator_->IsBusy());
  Finish(loads_.Find("part0", "cape"), kit_.Part("Cape"));
  EXPECT_FALSE(figure_->TwoSidedFirst());
}

TEST_F(LoadoutPreviewTest, OnlyTheNewestItemOfATypeAppliesWhileOtherTypesLoadBesideIt) {
  Ref<CharacterPreviewPanel> panel = Make<CharacterPreviewPanel>();
  // The panel is handed a Ref made from a raw pointer, so these owners stay in scope until the
  // last load has finished.
  auto capeA = MakeItem<Slot1Item>("cape-a");
  auto capeB = MakeItem<Slot1Item>("cape-b");
  auto body = MakeItem<Slot5Item>("body");
  panel->ShowItem(Ref<Data::DataDefinition>(capeA.get()));
  loads_.Find("part0", "cape-a")->onWait();
  // Replaces the first cape, whose wait stops counting. The body is another type, so its request
  // runs beside this one and cancels nothing.
  panel->ShowItem(Ref<Data::DataDefinition>(capeB.get()));
  panel->ShowItem(Ref<Data::DataDefinition>(body.get()));
  loads_.Find("part3", "body")->onWait();
  EXPECT_TRUE(indicator_->IsBusy());

  Finish(loads_.Find("part0", "cape-b"), kit_.Part("CapeB"));
  // The body still waits.
  EXPECT_TRUE(indicator_->IsBusy());
  // The replaced cape ends after the newer one is on, and the later check for "CapeB" shows that
  // it was dropped.
  Finish(loads_.Find("part0", "cape-a"), kit_.Part("CapeA"));
  Finish(loads_.Find("part3", "body"), kit_.Part("Torso"));
  EXPECT_TRUE(Shows(figure_->TwoSidedFirst(), "CapeB"));
  EXPECT_TRUE(Shows(figure_->BodyPartInstance(), "Torso"));
  EXPECT_FALSE(indicator_->IsBusy());
}

TEST_F(LoadoutPreviewTest, APrefabReadyAtOnceAppliesWithoutTheIndicatorAndOtherClassesLoadNothing) {
  Ref<CharacterPreviewPanel> panel = Make<CharacterPreviewPanel>();
  auto cape = MakeItem<Slot1Item>("cape");
  auto unworn = MakeItem<Slot4Item>("pet");
  auto stack = MakeItem<StackableItem>("stack");
  panel->ShowItem(Ref<Data::DataDefinition>(unworn.get()));
  panel->ShowItem(Ref<Data::DataDefinition>(stack.get()));
  // Checked before the cape is shown, because that item does start a load and would fill the list.
  EXPECT_TRUE(loads_.calls.empty());

  panel->ShowItem(Ref<Data::DataDefinition>(cape.get()));
  // Ready at once: the getter never reports a wait.
  Finish(loads_.Find("part0", "cape"), kit_.Part("Cape"));
  EXPECT_TRUE(Shows(figure_->TwoSidedFirst(), "Cape"));
  EXPECT_FALSE(indicator_->IsBusy());
}

TEST_F(LoadoutPreviewTest, AResetWhileALoadWaitsTurnsTheIndicatorOffAndDropsTheLatePrefab) {
  Ref<CharacterPreviewPanel> panel = Make<CharacterPreviewPanel>();
  auto cape = MakeItem<Slot2Item>("cape");
  panel->ShowItem(Ref<Data::DataDefinition>(cape.get()));
  loads_.Find("part1", "cape")->onWait();
  EXPECT_TRUE(indicator_->IsBusy());
  panel->Reset();
  EXPECT_FALSE(indicator_->IsBusy());
  // The load itself is not stopped by the reset; it still completes, and its prefab is ignored.
  Finish(loads_.Find("part1", "cape"), kit_.Part("Cape"));
  EXPECT_FALSE(figure_->PosedPartInstance());
}

TEST_F(LoadoutPreviewTest, WithoutAnIndicatorThePanelStillDropsStaleAnswers) {
  Ref<CharacterPreviewPanel> panel = Make<CharacterPreviewPanel>(false);
  auto first = MakeItem<Slot2Item>("first");
  auto second = MakeItem<Slot2Item>("second");
  panel->ShowItem(Ref<Data::DataDefinition>(first.get()));
  loads_.Find("part1", "first")->onWait();
  // With no indicator wired, the panel's own busy state is the only sign of the wait.
  EXPECT_TRUE(panel->IsBusy());
  panel->ShowItem(Ref<Data::DataDefinition>(second.get()));
  // The replaced load finishes first this time, while the newer one is still open, so the figure
  // must stay without a posed part until the second arrives.
  Finish(loads_.Find("part1", "first"), kit_.Part("First"));
  EXPECT_FALSE(figure_->PosedPartInstance());
  Finish(loads_.Find("part1", "second"), kit_.Part("Second"));
  EXPECT_TRUE(Shows(figure_->PosedPartInstance(), "Second"));
  EXPECT_FALSE(panel->IsBusy());
  // The fixture's indicator exists but was not given to this panel, so it must have stayed off.
  EXPECT_FALSE(indicator_->IsBusy());
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
