// The scenes of the character viewer and the three activity panels, from their shipped scene
// documents: each screen's Back leads to the hub, whatever its own load did.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/BuiltInScenes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "tests/src/Tarv.UI/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

struct SceneCase {
  const char* scene;
  const char* back;  // the path of the screen's Back button
};

void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.scene; }

const SceneCase kScenes[] = {
    {"PlayerScreen2", "BackBar/BackButton"},
    {"ListLink2", "AttemptHubScreen/Main"},
    {"ListLink3", "RewardTrackPanel/Main"},
    {"PanelSelected", "RewardRevealPanel/Main"},
};

class ScreenScenesTest : public Testing::ActivityFixture,
                         public testing::WithParamInterface<SceneCase> {
 protected:
  ScreenScenesTest() {
    // The hub itself is a stand-in: only that it is reached counts here.
    Engine::SceneManager::RegisterBuiltInScene("Home", [](Engine::Scene) {});
    Engine::BuiltInScenes::RegisterFolder(std::string(ORLITH_CONTENT_SOURCE_DIR) + "/scenes");
  }
};

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenScenesTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                           return std::string(info.param.scene);
                         });

TEST_P(ScreenScenesTest, BackLeadsToTheHub) {
  ASSERT_TRUE(world_.LoadScene(GetParam().scene));
  world_.StepFrames(3);
  Engine::Ref<Engine::GameObject> back = Engine::GameObject::Find(GetParam().back);
  ASSERT_TRUE(back) << GetParam().back;
  Engine::Ref<Engine::Button> button = back->GetComponent<Engine::Button>();
  ASSERT_TRUE(button);
  button->Press();
  EXPECT_TRUE(world_.RunUntil(
      [] { return Engine::SceneManager::GetActiveScene().Name() == "Home"; }, 5.0));
  world_.ClearLog();
}

}  // namespace
}  // namespace Tarv::UI
