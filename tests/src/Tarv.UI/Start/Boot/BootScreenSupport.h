#pragma once
// What the boot screen tests share: a boot screen on an inactive object with its views, so
// a test can set its labels before Awake starts the flow (or call its steps by hand), and
// a count of the preference saves.
// Owned by: each test. Thread: main thread.

#include <memory>
#include <string>

#include "Tarv.UI/Start/Boot/BootLoadingScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Testing {

struct BootViews {
  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<BootLoadingScreen> screen;
  Engine::Ref<Engine::Text> status;
  Engine::Ref<Engine::Image> bar;
  Engine::Ref<Engine::GameObject> group;
  Engine::Ref<Engine::Text> size;
  Engine::Ref<Engine::Text> detail;
};

// The screen is made asleep: activate `root` to run Awake.
inline BootViews MakeBootScreen(Orlith::Testing::TestWorld& world) {
  BootViews v;
  v.root = world.CreateObject("Boot");
  v.root->SetActive(false);
  auto child = [&](const char* name) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
    object->GetTransform()->SetParent(v.root->GetTransform(), false);
    return object;
  };
  v.status = child("Status")->AddComponent<Engine::Text>();
  v.group = child("Progress");
  Engine::Ref<Engine::GameObject> barObject = Engine::GameObject::Create("Bar");
  barObject->GetTransform()->SetParent(v.group->GetTransform(), false);
  barObject->AddComponent<Engine::RectTransform>();
  v.bar = barObject->AddComponent<Engine::Image>();
  Engine::Ref<Engine::GameObject> sizeObject = Engine::GameObject::Create("Size");
  sizeObject->GetTransform()->SetParent(v.group->GetTransform(), false);
  v.size = sizeObject->AddComponent<Engine::Text>();
  Engine::Ref<Engine::GameObject> detailObject = Engine::GameObject::Create("Detail");
  detailObject->GetTransform()->SetParent(v.group->GetTransform(), false);
  v.detail = detailObject->AddComponent<Engine::Text>();
  v.screen = v.root->AddComponent<BootLoadingScreen>();
  v.screen->SetViews(v.status, v.bar, v.group, v.size, v.detail);
  return v;
}

// Counts the saves that reach the disk.
class SaveCounter {
 public:
  SaveCounter() {
    Engine::PlayerPrefs::SetSaveHookForTesting(
        [count = count_](Engine::PlayerPrefs::SaveStep step) {
          if (step == Engine::PlayerPrefs::SaveStep::Renamed) ++*count;
        });
  }
  ~SaveCounter() { Engine::PlayerPrefs::SetSaveHookForTesting({}); }
  SaveCounter(const SaveCounter&) = delete;
  SaveCounter& operator=(const SaveCounter&) = delete;
  int Count() const { return *count_; }
  void Clear() { *count_ = 0; }

 private:
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

}  // namespace Tarv::UI::Testing
