// The shipped battle-mode documents: each scene's prefab holds its controller over the shared
// battle field (the field's leave button becomes its HUD button, its stage root the stage's
// parent), and a scene entered without a pending battle leaves at once for its fixed scene.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.Game/BattleView/BattleSceneServices.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.UI/Battle/Modes/DuelModeController.h"
#include "Tarv.UI/Battle/Modes/GroupBattleController.h"
#include "Tarv.UI/Social/Groups/GroupPickers.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Battle/Modes/ModeBattleFixture.h"

namespace Tarv::UI::BattleModes {
namespace {

class BattleModeDocumentsTest : public Testing::ModeBattleFixture {};

TEST_F(BattleModeDocumentsTest, TheDuelSceneHoldsItsControllerOnTheBattleField) {
  Managers::ScreenStateStore::PendingId = 0;
  auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/BattleModes/DuelScene");
  ASSERT_TRUE(prefab);
  Engine::Ref<Engine::GameObject> copy = Engine::Object::Instantiate(prefab);
  auto duel = copy->GetComponentInChildren<DuelModeController>(true);
  ASSERT_TRUE(duel);
  auto parts = Game::BattleView::BattleFieldParts::Near(*duel);
  ASSERT_TRUE(parts);
  ASSERT_TRUE(parts->StageRoot());
  EXPECT_EQ(duel->StageParent({}), parts->StageRoot());
  world_.Step();
  EXPECT_EQ(duel->HudButton(), parts->HudButton());
  EXPECT_TRUE(Opened("Home")) << "no duel target: back to the hub";
  EXPECT_EQ(Sent("POST", "action-panel/942"), 0u);
}

TEST_F(BattleModeDocumentsTest, TheGroupBattleSceneHoldsItsControllerAndItsHiddenResultPanel) {
  Game::ModeSessionState::Reset();
  auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/BattleModes/GroupBattleScene");
  ASSERT_TRUE(prefab);
  Engine::Ref<Engine::GameObject> copy = Engine::Object::Instantiate(prefab);
  auto battle = copy->GetComponentInChildren<GroupBattleController>(true);
  ASSERT_TRUE(battle);
  auto panel = copy->GetComponentInChildren<ResultPanel>(true);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  auto parts = Game::BattleView::BattleFieldParts::Near(*battle);
  ASSERT_TRUE(parts);
  EXPECT_EQ(battle->StageParent({}), parts->StageRoot());
  world_.Step();
  EXPECT_EQ(battle->HudButton(), parts->HudButton());
  EXPECT_TRUE(Opened("DataList")) << "no pending battle: back to the group home";
  // The panel the document wires is the one the controller shows: its close leads home too.
  battle->ShowExitResult();
  EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
  panel->Close();
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Opened("DataList"));
}

}  // namespace
}  // namespace Tarv::UI::BattleModes
