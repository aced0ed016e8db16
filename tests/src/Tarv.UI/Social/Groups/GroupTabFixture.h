#pragma once
// What the tests of the group home's tab panels and the battle lobby share: the session over
// the loopback backend, the player's profile with its identifying number, the group the session
// holds (owned by the player or by someone else), an event system, and a shipped document
// placed under a screen canvas so the event system's clicks reach it.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarv.Dto/ModeStateRecord.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {

inline constexpr std::int64_t kPlayerNumber = 4242;
inline constexpr std::int64_t kOtherOwner = 3001;

class GroupTabFixture : public SessionScreenFixture {
 protected:
  GroupTabFixture() {
    StartSession();
    state_->Profile->ValueH = kPlayerNumber;
    Engine::Ref<Engine::GameObject> events = world_.CreateObject("Events");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
  }
  ~GroupTabFixture() override { Game::ModeSessionState::ClearRecords(); }

  // The group the session holds: "Tide", its owner, slots E, C, D, A, B, levels 1 to 4, the
  // member's energy.
  static Dto::ModeStateRecord GroupState(std::int64_t owner, std::int64_t energy = 50) {
    Dto::ModeStateRecord state;
    Dto::ModeStatusPartRecord& group = state.status.emplace();
    group.value1 = 7001;
    group.text1 = "Tide";
    group.value2 = owner;
    group.text2 = owner == kPlayerNumber ? "Me" : "Ayla";
    group.counter1 = 120;
    group.counter2 = 4;
    group.counter3 = 20;
    group.counter4 = 3000;
    group.counter5 = 45;
    group.keyed1 = 1;
    group.keyed2 = 2;
    group.keyed3 = 3;
    group.keyed4 = 0;
    Dto::ModeCapacityPartRecord& member = state.capacity.emplace();
    member.current = energy;
    member.maximum = 100;
    return state;
  }
  static void HoldGroup(std::int64_t owner, std::int64_t energy = 50) {
    Game::ModeSessionState::LoadFrom(GroupState(owner, energy));
  }

  // The document at address, placed under a new screen canvas named "Canvas".
  Engine::Ref<Engine::GameObject> Mount(std::string_view address) {
    Engine::Ref<Engine::GameObject> canvas = world_.CreateObject("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    // The group home's own scaling: the documents are laid out for 1920 x 1080.
    Engine::Ref<Engine::CanvasScaler> scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920.0f, 1080.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->AddComponent<Engine::GraphicRaycaster>();
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>(std::string(address));
    EXPECT_TRUE(prefab) << address;
    if (!prefab) return {};
    Engine::Ref<Engine::GameObject> root = Engine::Object::Instantiate(prefab);
    root->SetName(prefab->Name());
    root->GetTransform()->SetParent(canvas->GetTransform(), false);
    return root;
  }
  static std::string TextAt(const Engine::Ref<Engine::GameObject>& root, std::string_view path) {
    Engine::Ref<Engine::Transform> found = root->GetTransform()->Find(path);
    Engine::Ref<Engine::Text> text =
        found ? found->GetGameObject()->GetComponent<Engine::Text>() : Engine::Ref<Engine::Text>();
    return text ? text->GetText() : "<no text at " + std::string(path) + ">";
  }
  static bool Shown(const Engine::Ref<Engine::GameObject>& root, std::string_view path) {
    Engine::Ref<Engine::Transform> found = root->GetTransform()->Find(path);
    return found && found->GetGameObject()->ActiveInHierarchy();
  }
};

}  // namespace Tarv::UI::Testing
