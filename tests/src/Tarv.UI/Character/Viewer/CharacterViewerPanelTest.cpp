// The character viewer from its shipped prefab document: the built-in lists, the player's
// appearance it starts from (definitions served by the content system, figure loads held by
// the test), the state and visual steps with their wrap-around, and the visual loads, of
// which the one that finishes last is shown; the overlay the scene opened under goes once the
// appearance is shown or has failed, and a character without a controller gets the states.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Viewer/CharacterViewerPanel.h"
#include "Tarv.UI/Character/Viewer/CharacterViewerTexts.h"
#include "Tarv.UI/Shop/Store/ShopCatalogueTable.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.DataGame/Figures/FigureTestSupport.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Texts = CharacterViewerTexts;
using Engine::Ref;

std::string Visual(std::size_t i) { return std::string(Texts::kVisualIds[i]); }

class CharacterViewerPanelTest : public testing::Test {
 protected:
  CharacterViewerPanelTest() {
    Testing::UseKitResources();
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    controller_ = Engine::AnimatorController::Create("Viewer");
    for (std::string_view name : Texts::kStateNames) controller_->AddState(std::string(name));
    // Not the first state, so that playing the first one shows.
    controller_->SetDefaultState("Sit");
  }

  void GiveAppearance() {
    Managers::PlayerProfile& profile = *state_->Profile;
    profile.TextA = "Ann";
    profile.WalletE = 12;
    profile.ValueF = 3;
    profile.VariantText = std::string(Config::BattleKeys::VariantB);
    profile.ValueH = 4321;
    auto loadout = std::make_shared<Managers::UnitLoadout>();
    loadout->CategoryEId = "g1";
    loadout->CategoryBId = "t1";
    loadout->CategoryDId = "m1";
    loadout->CategoryCId = "p1";
    loadout->TextB = "look";
    state_->SetLoadout(loadout);
    content_.Serve({"g1"}, "DefinitionKind1", "Items/EquipmentE/");
    content_.Serve({"t1"}, "DefinitionKind2", "Items/EquipmentB/");
    content_.Serve({"m1"}, "DefinitionKind4", "Items/EquipmentD/");
    content_.Serve({"p1"}, "DefinitionKind3", "Items/EquipmentC/");
  }

  // The panel as the scene places it; its Start runs on the first frame. The shipped
  // document's character has no controller; the test gives it its own unless told not to.
  void Open(bool giveController = true) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(Texts::kPanelPrefab);
    ASSERT_TRUE(prefab);
    panel_ = Engine::Object::Instantiate(prefab)->GetComponent<CharacterViewerPanel>();
    ASSERT_TRUE(panel_);
    animator_ = panel_->Character()->GetGameObject()->GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator_);
    if (giveController) {
      animator_->SetRuntimeAnimatorController(
          Ref<Engine::RuntimeAnimatorController>(controller_.get()));
    }
    world_.StepFrames(1);
  }
  static bool OverlayOpen() {
    Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance();
    return overlay && overlay->IsOpen();
  }
  std::string Playing() {
    animator_->Update(0.0f);
    const Engine::AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
    for (std::string_view name : Texts::kStateNames) {
      if (info.IsName(name)) return std::string(name);
    }
    return "?";
  }
  std::string VisualText() const { return panel_->VisualNameText()->GetText(); }
  Ref<Engine::GameObject> MakeVisual(const std::string& name) { return world_.CreateObject(name); }

  Orlith::Testing::TestWorld world_;
  OfferTesting::ItemContent content_;
  DataGame::FigureTests::HandContent figures_;
  Ref<Managers::PlayerStateManager> state_;
  std::shared_ptr<Engine::AnimatorController> controller_;
  Ref<CharacterViewerPanel> panel_;
  Ref<Engine::Animator> animator_;
};

// Known answer: 14 distinct states and 38 distinct visuals, the shop's two base-visual lists
// in order with one more after the second and the sixth of the first and the ninth of the
// second.
TEST_F(CharacterViewerPanelTest, TheBuiltInListsFollowTheShopCatalogue) {
  namespace T = ShopCatalogueTable;
  EXPECT_EQ(std::set<std::string_view>(Texts::kStateNames.begin(), Texts::kStateNames.end()).size(),
            14u);
  EXPECT_EQ(std::set<std::string_view>(Texts::kVisualIds.begin(), Texts::kVisualIds.end()).size(),
            38u);
  std::vector<std::string_view> expected(T::kBaseVisualKeysA.begin(), T::kBaseVisualKeysA.end());
  expected.insert(expected.begin() + 6, Texts::kExtraVisualA2);
  expected.insert(expected.begin() + 2, Texts::kExtraVisualA1);
  std::vector<std::string_view> second(T::kBaseVisualKeysB.begin(), T::kBaseVisualKeysB.end());
  second.insert(second.begin() + 9, Texts::kExtraVisualB1);
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(std::vector<std::string_view>(Texts::kVisualIds.begin(), Texts::kVisualIds.end()),
            expected);
}

// Start builds the unit profile from the player's profile and the equipped parts'
// definitions, plays the first state, starts dressing the character with those parts and
// shows both names.
TEST_F(CharacterViewerPanelTest, ItStartsFromThePlayersOwnAppearance) {
  GiveAppearance();
  Open();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return figures_.Count("prepare") > 0; }, 10));
  const std::shared_ptr<Managers::UnitProfile>& unit = panel_->Profile();
  ASSERT_TRUE(unit);
  EXPECT_TRUE(unit->IsChanged());
  EXPECT_EQ(unit->Counter(), 0);
  EXPECT_EQ(unit->Name, "Ann");
  EXPECT_EQ(unit->Level, 12);
  EXPECT_EQ(unit->BadgeIndex, 3);
  EXPECT_EQ(unit->Variant, std::string(Config::BattleKeys::VariantB));
  EXPECT_EQ(unit->Points, 4321);
  EXPECT_EQ(unit->TextA, "look");
  const CharacterViewerPanel::PlayerParts& parts = panel_->Parts();
  ASSERT_TRUE(parts.twoSided && parts.tinted && parts.bodyPart && parts.baseVisual);
  EXPECT_EQ(parts.twoSided->Id, "g1");
  EXPECT_EQ(parts.tinted->Id, "t1");
  EXPECT_EQ(parts.bodyPart->Id, "m1");
  EXPECT_EQ(parts.baseVisual->Id, "p1");
  EXPECT_EQ(figures_.Find("prepare").keys, DataGame::AppearanceLoader::PrepareKeys(
                                               std::string("p1"), std::string("g1"),
                                               std::string("t1"), std::string("m1"), std::nullopt));
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_EQ(panel_->StateNameText()->GetText(), "Idle");
  EXPECT_EQ(VisualText(), Visual(0));
  EXPECT_EQ(figures_.Count("visual"), 0u);
}

// Without a loadout there is nothing to start from: the task faults and Start logs it; the
// buttons still work.
TEST_F(CharacterViewerPanelTest, WithoutALoadoutTheAppearanceFails) {
  Open();
  world_.StepFrames(2);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Texts::kAppearanceFailedLog));
  Engine::Task<void> load = panel_->LoadPlayerAppearanceAsync();
  world_.StepFrames(1);
  EXPECT_TRUE(load.IsFaulted());
  EXPECT_FALSE(panel_->Profile());
  panel_->NextAnimation();
  EXPECT_EQ(Playing(), std::string(Texts::kStateNames[1]));
  world_.ClearLog();
}

// The scene opens under the loading overlay: it goes when the appearance is shown, and when
// it failed to load, which the panel then says; until then the status line stays hidden.
TEST_F(CharacterViewerPanelTest, TheOverlayGoesWhenTheAppearanceIsShownOrHasFailed) {
  for (bool loads : {true, false}) {
    SCOPED_TRACE(loads ? "shown" : "failed");
    if (loads) GiveAppearance();
    Core::LoadingOverlay::ShowShared();
    ASSERT_TRUE(OverlayOpen());
    Open();
    const Ref<Engine::Text>& status = panel_->StatusText();
    ASSERT_TRUE(status);
    if (loads) {
      ASSERT_TRUE(world_.RunUntilRealTime([&] { return !OverlayOpen(); }, 10));
      EXPECT_TRUE(panel_->Profile());
      EXPECT_FALSE(status->GetGameObject()->ActiveSelf());
    } else {
      world_.StepFrames(2);
      EXPECT_FALSE(OverlayOpen());
      EXPECT_TRUE(status->GetGameObject()->ActiveInHierarchy());
      EXPECT_EQ(status->GetText(), std::string(Texts::kAppearanceFailedMessage));
    }
    Engine::Object::Destroy(panel_->GetGameObject());
    world_.StepFrames(1);
    state_->SetLoadout(nullptr);
    world_.ClearLog();
  }
}

// A panel that went with its scene before its load ended leaves the overlay to the next scene.
TEST_F(CharacterViewerPanelTest, APanelGoneBeforeItsLoadEndedLeavesTheOverlay) {
  GiveAppearance();
  Core::LoadingOverlay::ShowShared();
  Open();
  // The definitions still load.
  ASSERT_FALSE(panel_->Profile());
  Engine::Object::Destroy(panel_->GetGameObject());
  world_.StepFrames(5);
  EXPECT_TRUE(OverlayOpen());
  world_.ClearLog();
}

// The shipped character has no controller of its own: the viewer gives it one holding its
// states, so the first state plays at the start and every step plays the state it names,
// without the animator's warning.
TEST_F(CharacterViewerPanelTest, ACharacterWithoutAControllerGetsTheViewersStates) {
  GiveAppearance();
  Open(/*giveController=*/false);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return panel_->Profile() != nullptr; }, 10));
  ASSERT_TRUE(animator_->RuntimeAnimatorController());
  EXPECT_EQ(Playing(), "Idle");
  for (std::size_t i = 1; i < Texts::kStateNames.size(); ++i) {
    panel_->NextAnimation();
    EXPECT_EQ(Playing(), std::string(Texts::kStateNames[i]));
  }
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, "has no controller"));
}

// The state steps wrap at both ends and play the state they name.
TEST_F(CharacterViewerPanelTest, TheStateStepsWrapAround) {
  Open();
  world_.ClearLog();
  struct Step {
    bool next;
    std::int32_t index;
  };
  for (const Step& step : {Step{false, 13}, Step{true, 0}, Step{true, 1}, Step{false, 0},
                           Step{false, 13}, Step{false, 12}}) {
    step.next ? panel_->NextAnimation() : panel_->PreviousAnimation();
    const std::string name(Texts::kStateNames[static_cast<std::size_t>(step.index)]);
    EXPECT_EQ(panel_->StateIndex(), step.index);
    EXPECT_EQ(panel_->StateNameText()->GetText(), name);
    EXPECT_EQ(Playing(), name);
  }
}

// The visual steps wrap at both ends; each loads its id and, when the load ends, puts that
// visual on the target and names it.
TEST_F(CharacterViewerPanelTest, TheVisualStepsWrapAroundAndApplyTheirLoad) {
  Open();
  world_.ClearLog();
  panel_->PreviousVisual();
  EXPECT_EQ(panel_->VisualIndex(), 37);
  ASSERT_EQ(figures_.Count("visual"), 1u);
  EXPECT_EQ(figures_.Find("visual", 0).argument, Visual(37));
  Ref<Engine::GameObject> last = MakeVisual("last");
  figures_.Find("visual", 0).load->SetResult(last);
  world_.StepFrames(1);
  EXPECT_EQ(panel_->VisualTarget()->BaseVisual(), last);
  EXPECT_EQ(VisualText(), Visual(37));

  panel_->NextVisual();
  EXPECT_EQ(panel_->VisualIndex(), 0);
  EXPECT_EQ(figures_.Find("visual", 1).argument, Visual(0));
}

// Two quick steps load two visuals; whichever finishes last is shown with its name. A load
// that fails or finds nothing leaves the shown visual and name, with the index already moved.
TEST_F(CharacterViewerPanelTest, TheVisualLoadThatFinishesLastIsShown) {
  Open();
  world_.ClearLog();
  panel_->NextVisual();
  panel_->NextVisual();
  ASSERT_EQ(figures_.Count("visual"), 2u);
  EXPECT_EQ(panel_->VisualIndex(), 2);
  Ref<Engine::GameObject> second = MakeVisual("second");
  Ref<Engine::GameObject> first = MakeVisual("first");
  figures_.Find("visual", 1).load->SetResult(second);
  world_.StepFrames(1);
  EXPECT_EQ(VisualText(), Visual(2));
  figures_.Find("visual", 0).load->SetResult(first);
  world_.StepFrames(1);
  EXPECT_EQ(panel_->VisualTarget()->BaseVisual(), first);
  EXPECT_EQ(VisualText(), Visual(1));

  panel_->NextVisual();
  figures_.Find("visual", 2).load->SetResult(Ref<Engine::GameObject>());
  panel_->NextVisual();
  figures_.Find("visual", 3)
      .load->SetException(std::make_exception_ptr(std::runtime_error("no visual")));
  world_.StepFrames(1);
  EXPECT_EQ(panel_->VisualIndex(), 4);
  EXPECT_EQ(panel_->VisualTarget()->BaseVisual(), first);
  EXPECT_EQ(VisualText(), Visual(1));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, Texts::kMissingVisualLog));
  world_.ClearLog();
}

}  // namespace
}  // namespace Tarv::UI
