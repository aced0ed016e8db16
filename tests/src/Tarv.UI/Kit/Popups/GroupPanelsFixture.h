#pragma once
// What the group panels' tests share: the loopback session with the managers, the player's
// group (owned by the player unless a test says otherwise) and member energy in the session
// state, a built panel document with its component, and read-backs of its labels, objects and
// dialogs.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "Tarv.Dto/ModeStateRecord.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {

class GroupPanelsFixture : public SessionScreenFixture {
 protected:
  static constexpr std::int64_t kPlayer = 4242;
  static constexpr std::int64_t kOtherPlayer = 77;

  // A fixture that serves something else on the session first starts it itself.
  explicit GroupPanelsFixture(bool start = true) {
    if (!start) return;
    StartSession();
    state_->Profile->ValueH = kPlayer;
  }

  // The group record and the member's energy; the owner is the player unless told otherwise.
  void SetGroup(std::int64_t slotA, std::int64_t slotB, std::int64_t owner = kPlayer,
                std::int64_t current = 40, std::int64_t cap = 100) {
    Dto::ModeStateRecord state;
    Dto::ModeStatusPartRecord group;
    group.value1 = 31;
    group.text1 = "Tide";
    group.value2 = owner;
    group.text3 = "Welcome";
    group.counter2 = 5;  // slot C: the member count
    group.counter4 = slotA;
    group.counter5 = slotB;
    state.status = group;
    Dto::ModeCapacityPartRecord member;
    member.current = current;
    member.maximum = cap;
    state.capacity = member;
    Game::ModeSessionState::LoadFrom(state);
  }

  // Loads the document, instantiates it and steps a frame so its components start.
  template <class T>
  Engine::Ref<T> Build(const std::string& address) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(address);
    EXPECT_TRUE(prefab) << address;
    if (!prefab) return {};
    root_ = Engine::Object::Instantiate(prefab);
    Engine::Ref<T> component = root_->GetComponentInChildren<T>(true);
    EXPECT_TRUE(component) << address;
    world_.StepFrames(1);
    return component;
  }

  Engine::Ref<Engine::GameObject> Find(std::string_view path) const {
    auto found = root_->GetTransform()->Find(std::string(path));
    return found ? found->GetGameObject() : Engine::Ref<Engine::GameObject>();
  }
  std::string Label(std::string_view path) const {
    auto object = Find(path);
    if (!object) return "<none>";
    auto text = object->GetComponent<Engine::Text>();
    return text ? text->GetText() : "<no text>";
  }
  bool Active(std::string_view path) const {
    auto object = Find(path);
    return object && object->ActiveInHierarchy();
  }
  Engine::Ref<MessageDialog> Dialog(std::string_view name) const {
    auto object = Find(name);
    return object ? object->GetComponent<MessageDialog>() : Engine::Ref<MessageDialog>();
  }
  // The dialog's message while it is open, else "".
  std::string DialogText(std::string_view name) const {
    auto dialog = Dialog(name);
    if (!dialog || !dialog->GetGameObject()->ActiveSelf()) return {};
    return dialog->Message()->GetText();
  }
  void Confirm(std::string_view name) {
    auto dialog = Dialog(name);
    ASSERT_TRUE(dialog && dialog->GetGameObject()->ActiveSelf()) << name;
    dialog->Confirm();
    Settle();
  }
  static const Game::ModeStatusRecord& Group() { return *Game::ModeSessionState::Status(); }
  static const Game::ModeCapacityRecord& Member() { return *Game::ModeSessionState::Capacity(); }

  Engine::Ref<Engine::GameObject> root_;
};

}  // namespace Tarv::UI::Testing
