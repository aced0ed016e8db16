#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

using SceneTests::Recorder;

bool Holds(const std::vector<Ref<Recorder>>& found, const Ref<Recorder>& one) {
  return std::find(found.begin(), found.end(), one) != found.end();
}

// Every way an object can be out of sight: inactive itself, under an inactive parent, a
// disabled component, and an object in the surviving (DontDestroyOnLoad) scene. Only the
// inactive option decides, and every one is found with it.
TEST(FindObjectsInactive, IncludeFindsEveryObjectOfTheTypeInEveryLoadedScene) {
  Orlith::Testing::TestWorld world;
  Ref<Recorder> plain = world.CreateWith<Recorder>("Plain");
  Ref<Recorder> hidden = world.CreateWith<Recorder>("Hidden");
  hidden->GetGameObject()->SetActive(false);
  Ref<GameObject> parent = world.CreateObject("Parent");
  Ref<Recorder> nested = world.CreateWith<Recorder>("Nested");
  nested->GetTransform()->SetParent(parent->GetTransform(), false);
  parent->SetActive(false);
  Ref<Recorder> disabled = world.CreateWith<Recorder>("Disabled");
  disabled->SetEnabled(false);
  Ref<Recorder> surviving = world.CreateWith<Recorder>("Surviving");
  Object::DontDestroyOnLoad(surviving->GetGameObject());
  Ref<Recorder> survivingHidden = world.CreateWith<Recorder>("Surviving hidden");
  Object::DontDestroyOnLoad(survivingHidden->GetGameObject());
  survivingHidden->GetGameObject()->SetActive(false);

  struct Case {
    const Ref<Recorder>* recorder;
    bool excludedFinds;
  };
  const Case cases[] = {{&plain, true},    {&hidden, false},   {&nested, false},
                        {&disabled, true}, {&surviving, true}, {&survivingHidden, false}};
  const std::vector<Ref<Recorder>> all =
      Object::FindObjectsByType<Recorder>(FindObjectsInactive::Include);
  const std::vector<Ref<Recorder>> shown = Object::FindObjectsByType<Recorder>();
  EXPECT_EQ(all.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE((*c.recorder)->Name());
    EXPECT_TRUE(Holds(all, *c.recorder));
    EXPECT_EQ(Holds(shown, *c.recorder), c.excludedFinds);
  }
  // A destroyed object is absent either way.
  Object::DestroyImmediate(hidden->GetGameObject());
  EXPECT_EQ(Object::FindObjectsByType<Recorder>(FindObjectsInactive::Include).size(),
            std::size(cases) - 1);
}

}  // namespace
}  // namespace Engine
