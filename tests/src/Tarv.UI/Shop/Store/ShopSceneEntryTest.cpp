// The shop scene's entry opened without the scene loader: it loads the catalogue, starts the
// screen and hides the overlay; a failing catalogue leaves the screen unstarted (logged) and
// still hides the overlay; an entry destroyed while the catalogue loads starts nothing.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/Store/ShopCatalogueTable.h"
#include "Tarv.UI/Shop/Store/ShopSceneEntry.h"
#include "Tarv.UI/Shop/Store/ShopScreen.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/src/Tarv.UI/Shop/Store/ShopTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace T = ShopCatalogueTable;

// Sets up a player state, a one-item catalogue, a shop screen and an open overlay, but creates no
// entry. Each test arranges how the catalogue loads and then creates the entry, which does its
// work as frames are stepped. The screen's Mode has no value until the screen starts, so it serves
// as the sign of a start.
class ShopSceneEntryTest : public testing::Test {
 protected:
  ShopSceneEntryTest() {
    Testing::UseKitResources();
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Managers::PlayerProfile>();
    state->Inventory = std::make_shared<Managers::PlayerInventory>();
    const Dto::InventoryPartRecord empty;
    state->Inventory->LoadFrom(&empty);
    // A single key resolves and the other keys are left out of the catalogue, hence the one
    // current item expected once the shop has started.
    definitions_.Make<Data::DefinitionKind1>(std::string(T::kTwoSidedKeys[0]));
    definitions_.InstallLoaders();
    screen_ = Engine::Object::Instantiate(
                  Engine::Resources::Load<Engine::GameObject>("UI/Shop/ShopScreen"))
                  ->GetComponent<ShopScreen>();
    // Opened before any entry exists, so a closed overlay at the end of a test is the entry's
    // doing.
    Core::LoadingOverlay::Instance()->Show();
  }
  static bool OverlayOpen() {
    // An overlay that does not exist counts as closed.
    Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance();
    return overlay && overlay->IsOpen();
  }

  Orlith::Testing::TestWorld world_;
  Testing::ShopDefinitions definitions_;
  Engine::Ref<ShopScreen> screen_;
};

TEST_F(ShopSceneEntryTest, OpenedDirectlyItStartsTheShopAndHidesTheOverlay) {
  Engine::Ref<ShopSceneEntry> entry = world_.CreateWith<ShopSceneEntry>("Entry");
  // Waits for the screen's mode to appear, then gives a few more frames for the overlay to be
  // hidden after the start.
  ASSERT_TRUE(world_.RunUntil([&] { return screen_->Mode().has_value(); }, 1.0));
  world_.StepFrames(3);
  EXPECT_EQ(screen_->Mode(), std::string(ShopTexts::kModeBuy));
  EXPECT_EQ(screen_->CurrentItems().size(), 1u);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(entry->IsCurrentRequest());
  EXPECT_FALSE(entry->ReadySignalled());  // no loader: no ready signal
}

TEST_F(ShopSceneEntryTest, AFailingCatalogueIsLoggedAndTheScreenNeverStarts) {
  // One failing key is enough to fault the whole catalogue load, even though the two-sided item
  // still resolves.
  definitions_.Fail(std::string(T::kPlainKeys[0]));
  world_.CreateWith<ShopSceneEntry>("Entry");
  world_.StepFrames(5);
  EXPECT_FALSE(screen_->Mode().has_value());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, ShopTexts::kLogStartFailed));
}

TEST_F(ShopSceneEntryTest, DestroyedWhileTheCatalogueLoadsItStartsNothing) {
  // Held before the entry is created, as the load could otherwise finish before the entry is
  // destroyed.
  definitions_.Hold(std::string(T::kTwoSidedKeys[0]));
  Engine::Ref<ShopSceneEntry> entry = world_.CreateWith<ShopSceneEntry>("Entry");
  world_.StepFrames(2);
  // Destroys the entry at once, while its load is still pending. The release that follows lets the
  // load finish with the entry already gone.
  Engine::Object::DestroyImmediate(entry->GetGameObject());
  definitions_.Release(std::string(T::kTwoSidedKeys[0]));
  // Without these frames the expectation would hold trivially, because whatever follows the load
  // would not have had a chance to run.
  world_.StepFrames(5);
  EXPECT_FALSE(screen_->Mode().has_value());
}

}  // namespace
}  // namespace Tarv::UI
