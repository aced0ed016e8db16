// The stat result panel from its shipped prefab document: the four values as plain decimal
// text in argument order, the sorting order on its own canvas (nothing once the canvas is
// gone), Continue hiding the panel and going on, and scene slot 6.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.UI/Battle/Command/BattlePanelTexts.h"
#include "Tarv.UI/Rewards/Activities/StatResultStandins.h"
#include "Tarv.UI/Rewards/Activities/StatResultPanel.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

class StatResultPanelTest : public testing::Test {
 protected:
  StatResultPanelTest() {
    Testing::UseKitResources();
    auto prefab =
        Engine::Resources::Load<Engine::GameObject>(BattlePanelTexts::kStatResultPanelPrefab);
    EXPECT_TRUE(prefab);
    panel_ = Engine::Object::Instantiate(prefab)->GetComponent<StatResultPanel>();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i) texts.push_back(panel_->ValueText(i)->GetText());
    return texts;
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<StatResultPanel> panel_;
};

TEST_F(StatResultPanelTest, TheValuesArePlainDecimalTextInArgumentOrder) {
  struct Case {
    std::int64_t a, b, c, d;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {12, 0, -5, 9, {"12", "0", "-5", "9"}},
      {1234567,
       -1000,
       9223372036854775807,
       INT64_MIN,
       {"1234567", "-1000", "9223372036854775807", "-9223372036854775808"}},
  };
  for (const Case& c : cases) {
    panel_->Show(c.a, c.b, c.c, c.d);
    EXPECT_EQ(Texts(), c.texts);
  }
  auto slot = Core::SceneReferenceRegistry::GetSlot6();
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot.Holds(panel_.Get()));
}

TEST_F(StatResultPanelTest, TheSortingOrderGoesToItsCanvasWhileItLives) {
  panel_->SetSortingOrder(20);
  EXPECT_EQ(panel_->PanelCanvas()->SortingOrder(), 20);
  Engine::Object::DestroyImmediate(panel_->PanelCanvas());
  panel_->SetSortingOrder(30);  // no canvas: nothing, no error
  EXPECT_FALSE(panel_->PanelCanvas());
}

TEST_F(StatResultPanelTest, ContinueHidesThePanelAndGoesOnOnce) {
  panel_->Show(1, 2, 3, 4);
  panel_->Continue();
  EXPECT_FALSE(panel_->Root()->ActiveSelf());
  EXPECT_EQ(Standins::ResultSceneOpener::OpenCount(), 1);
}

}  // namespace
}  // namespace Tarv::UI
