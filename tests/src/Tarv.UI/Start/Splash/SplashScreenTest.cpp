// The start-up splash in a First scene: its logo graphics fade in while growing, all at once,
// and after the delay (scaled time) the navigator's start scene is loaded by the name the
// navigator's own entry opens; empty graphic lists and missing entries change nothing of that.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Start/Splash/SplashScreen.h"
#include "Tarv.UI/Start/Splash/SplashTexts.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

constexpr std::string_view kFirst = "First";

// The start scene as the navigator's table names it, read here by the entry's name so that
// the splash's own lookup is checked against an independent one.
std::string StartSceneName() {
  std::string name;
#define TARV_TEST_FIND_START(entry, way, before, scene) \
  if (std::string_view(#entry) == "OpenStartupScene") name = scene;
  TARV_NAVIGATOR_ENTRIES(TARV_TEST_FIND_START)
#undef TARV_TEST_FIND_START
  return name;
}

class SplashScreenTest : public testing::Test {
 protected:
  SplashScreenTest() {
    Testing::UseKitResources();
    Engine::SceneManager::RegisterBuiltInScene(
        StartSceneName(), [](Engine::Scene) { (void)Engine::GameObject::Create("StartMarker"); });
  }

  void RegisterFirst(std::function<void()> build) {
    Engine::SceneManager::RegisterBuiltInScene(std::string(kFirst),
                                               [build](Engine::Scene) { build(); });
  }
  // Loads First and runs the frame in which the splash starts; answers the scaled time then.
  float LoadFirst() {
    EXPECT_TRUE(world_.LoadScene(kFirst));
    world_.Step();
    return Engine::Time::ScaledTime();
  }
  static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().Name(); }
  // Steps while the scaled time is below `until`.
  void RunScaledUntil(float until) {
    while (Engine::Time::ScaledTime() < until) world_.Step();
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(SplashScreenTest, TheShippedLogoFadesInWhileGrowingThenTheStartSceneLoads) {
  Engine::Ref<Engine::Graphic> logo, title;
  RegisterFirst([&] {
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>(SplashTexts::kPrefab);
    ASSERT_TRUE(prefab);
    Engine::Ref<Engine::GameObject> root = Engine::Object::Instantiate(prefab);
    Engine::Ref<SplashScreen> splash = root->GetComponent<SplashScreen>();
    ASSERT_TRUE(splash);
    ASSERT_EQ(splash->graphics_.size(), 2u);
    logo = splash->graphics_[0];
    title = splash->graphics_[1];
  });
  const float start = LoadFirst();
  ASSERT_TRUE(logo && title);
  const Engine::Color logoColour = logo->Color();
  // Start set them transparent and small; the frame's tween step has just begun the fade.
  for (const Engine::Ref<Engine::Graphic>& graphic : {logo, title}) {
    EXPECT_NEAR(graphic->Color().a, 0.0f, 0.01f);
    EXPECT_NEAR(graphic->GetTransform()->LocalScale().x, SplashTexts::kStartScale, 0.005f);
  }

  RunScaledUntil(start + 0.6f);
  for (const Engine::Ref<Engine::Graphic>& graphic : {logo, title}) {
    EXPECT_GT(graphic->Color().a, 0.0f);
    EXPECT_LT(graphic->Color().a, 1.0f);
    EXPECT_GT(graphic->GetTransform()->LocalScale().x, SplashTexts::kStartScale);
    EXPECT_LT(graphic->GetTransform()->LocalScale().y, 1.0f);
  }
  // Both run the same fade from the same moment.
  EXPECT_FLOAT_EQ(logo->Color().a, title->Color().a);

  RunScaledUntil(start + SplashTexts::kFadeSeconds + 0.05f);
  for (const Engine::Ref<Engine::Graphic>& graphic : {logo, title}) {
    EXPECT_FLOAT_EQ(graphic->Color().a, 1.0f);
    EXPECT_EQ(graphic->GetTransform()->LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
  }
  EXPECT_FLOAT_EQ(logo->Color().r, logoColour.r);
  EXPECT_FLOAT_EQ(logo->Color().g, logoColour.g);
  EXPECT_FLOAT_EQ(logo->Color().b, logoColour.b);

  RunScaledUntil(start + SplashTexts::kDefaultDelaySeconds - 0.1f);
  EXPECT_EQ(ActiveScene(), kFirst);
  ASSERT_TRUE(world_.RunUntil([] { return ActiveScene() == StartSceneName(); }, 0.3));
  EXPECT_TRUE(Engine::GameObject::Find("StartMarker"));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(SplashScreenTest, TheDelayCountsScaledTimeWhateverTheGraphics) {
  struct Case {
    const char* what;
    int graphics;       // how many entries
    bool missingFirst;  // the first entry left unset
    float timeScale;
  };
  const Case cases[] = {
      {"no graphics", 0, false, 1.0f},
      {"a missing entry before an image", 2, true, 1.0f},
      {"half speed", 1, false, 0.5f},
  };
  const Case* current = nullptr;
  Engine::Ref<Engine::Image> image;
  RegisterFirst([&] {
    Engine::Ref<SplashScreen> splash =
        Engine::GameObject::Create("Splash")->AddComponent<SplashScreen>();
    for (int i = 0; i < current->graphics; ++i) {
      if (i == 0 && current->missingFirst) {
        splash->graphics_.emplace_back();
        continue;
      }
      image = Engine::GameObject::Create("Logo")->AddComponent<Engine::Image>();
      splash->graphics_.push_back(image);
    }
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    current = &c;
    image = {};
    Engine::Time::SetTimeScale(c.timeScale);
    ASSERT_TRUE(world_.LoadScene(kFirst));
    world_.Step();
    const float startUnscaled = Engine::Time::UnscaledTime();
    if (image) {
      EXPECT_NEAR(image->Color().a, 0.0f, 0.01f);
    }

    const float realDelay = SplashTexts::kDefaultDelaySeconds / c.timeScale;
    while (Engine::Time::UnscaledTime() < startUnscaled + realDelay - 0.1f) world_.Step();
    EXPECT_EQ(ActiveScene(), kFirst);
    if (image) {
      EXPECT_FLOAT_EQ(image->Color().a, 1.0f);
    }
    ASSERT_TRUE(world_.RunUntil([] { return ActiveScene() == StartSceneName(); }, 0.3));
    EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
  }
}

}  // namespace
}  // namespace Tarv::UI
