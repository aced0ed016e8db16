#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Dispatch/MessageDispatchTable.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Game/Gate/FeatureGate.h"
#include "Tarv.Game/Visuals/ToggleStateView.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/src/Tarv.Game/StateRecords.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

using Core::DispatchMessage;
using Engine::Ref;
using Strings = std::vector<std::string>;

// What a screen's click handlers do, wired in data.
class PointerGateReceiver final : public Engine::Behaviour {
  ENGINE_COMPONENT(PointerGateReceiver, Engine::Behaviour)
  ENGINE_INVOKABLE(Confirm, Pick)

 public:
  void Confirm() { calls.push_back("Confirm"); }
  void Pick(std::string text) { calls.push_back("Pick " + text); }

  std::vector<std::string> calls;
};

// A link that reports a pointer click on it with its text through the gate's text click field.
class PointerGateLink final : public Engine::Behaviour, public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(PointerGateLink, Engine::Behaviour)
  ENGINE_FIELDS_INLINE(onClicked)

 public:
  Engine::UiEvent1<std::string> onClicked;

  void OnPointerClick(Engine::PointerEventData&) override { onClicked.Invoke("gems"); }
};

// A screen on an overlay canvas: the gate (with a lock display beside it) and its target, a
// button on the left and a text link on the right of the screen's centre.
constexpr std::string_view kScreen = R"({"objects": [{"name": "Screen",
  "transform": {"type": "RectTransform"},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                 {"type": "PointerGateReceiver", "id": 2}],
  "children": [
    {"name": "Gate", "components": [
      {"type": "FeatureGate", "fields": {"messageType": "feature", "target": {"ref": 10},
        "interceptClick": true, "persistentListenerMode": @MODE@, "useLockDisplay": @LOCK@}},
      {"type": "ToggleStateView", "fields": {"onObjectA": {"ref": 20}, "offObject": {"ref": 21}}}],
      "children": [{"name": "Unlocked", "id": 20}, {"name": "Locked", "id": 21}]},
    {"name": "Target", "id": 10,
     "transform": {"type": "RectTransform", "fields": {"sizeDelta": [800, 400]}},
     "children": [
      {"name": "Ok", "transform": {"type": "RectTransform",
         "fields": {"anchoredPosition": [-200, 0], "sizeDelta": [200, 80]}},
       "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick":
         {"persistentCalls": [{"target": {"ref": 2}, "methodName": "Confirm"}]}}}]},
      {"name": "Link", "transform": {"type": "RectTransform",
         "fields": {"anchoredPosition": [200, 0], "sizeDelta": [200, 80]}},
       "components": [{"type": "Image"}, {"type": "PointerGateLink", "fields": {"onClicked":
         {"persistentCalls": [{"target": {"ref": 2}, "methodName": "Pick"}]}}}]}]}]}]})";

// Screen pixels of the two targets (the canvas's centre is the screen's, 960 x 540).
constexpr Engine::Vector2 kOk{760.0f, 540.0f};
constexpr Engine::Vector2 kLink{1160.0f, 540.0f};

class FeatureGatePointerTest : public testing::Test {
 protected:
  void SetUp() override {
    Dto::StateRecord state = Testing::FullState();  // the player has id 77
    Managers::PlayerStateManager::Instance()->LoadFromState(&state);
    Ref<Engine::GameObject> events = world_.CreateObject("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
  }

  void Define(bool allowListed, bool noticeEnabled) {
    auto source = std::make_shared<DispatchMessage>();
    source->Type = "feature";
    source->FlagC = allowListed;
    source->Ids = {77};
    source->Values = std::make_shared<Core::DispatchValues>();
    source->Values->Pair.emplace();
    source->Note = std::make_shared<Core::DispatchNote>(Core::DispatchNote{noticeEnabled, "soon"});
    Core::MessageDispatchTable::Instance()->Initialize({source});
  }

  // Builds the screen; the screen adds a listener of its own in code before the gate starts.
  void Build(bool persistentListenerMode, bool useLockDisplay) {
    std::string json(kScreen);
    json.replace(json.find("@MODE@"), 6, persistentListenerMode ? "true" : "false");
    json.replace(json.find("@LOCK@"), 6, useLockDisplay ? "true" : "false");
    screen_ = world_.InstantiateJson(json);
    // The clickable parts are images (which also keeps the image type linked in).
    ASSERT_EQ(screen_->GetComponentsInChildren<Engine::Image>().size(), 2u);
    receiver_ = screen_->GetComponent<PointerGateReceiver>();
    gate_ = screen_->GetComponentInChildren<FeatureGate>();
    Ref<Engine::Button> button = screen_->GetComponentInChildren<Engine::Button>();
    button->OnClick().AddListener(
        Engine::UiEvent::Listener([this] { receiver_->calls.push_back("code"); }));
    Ref<PointerGateLink> link = screen_->GetComponentInChildren<PointerGateLink>();
    link->onClicked.AddListener(Engine::UiEvent1<std::string>::Listener(
        [this](std::string text) { receiver_->calls.push_back("code " + text); }));
    world_.Step();  // the gate starts and applies the current definition
  }

  // A real click: a press and a release fed between frames, dispatched by the event system.
  void Click(Engine::Vector2 at) {
    Engine::Input::FeedMousePosition(at);
    Engine::Input::FeedMouseButton(0, true);
    world_.Step();
    Engine::Input::FeedMouseButton(0, false);
    world_.Step();
  }

  int Notices() const { return SystemNoticePanel::Instance()->MessageCount(); }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::GameObject> screen_;
  Ref<PointerGateReceiver> receiver_;
  Ref<FeatureGate> gate_;
};

TEST_F(FeatureGatePointerTest, ANoticeOnlyClickShowsTheNoticeAndRunsNoneOfTheButtonsListeners) {
  Define(/*allowListed=*/false, /*noticeEnabled=*/true);
  Build(/*persistentListenerMode=*/true, /*useLockDisplay=*/false);
  Click(kOk);
  EXPECT_EQ(Notices(), 1);
  EXPECT_EQ(SystemNoticePanel::Instance()->MessageText(), "soon");
  EXPECT_TRUE(receiver_->calls.empty());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(FeatureGatePointerTest, AnAvailableClickRunsTheButtonsListenersOnce) {
  Define(/*allowListed=*/true, /*noticeEnabled=*/false);
  Build(/*persistentListenerMode=*/true, /*useLockDisplay=*/false);
  Click(kOk);
  EXPECT_EQ(receiver_->calls, (Strings{"Confirm", "code"}));
  Click(kOk);
  EXPECT_EQ(receiver_->calls, (Strings{"Confirm", "code", "Confirm", "code"}));
  EXPECT_EQ(Notices(), 0);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(FeatureGatePointerTest, TheLockDisplayKeepsTheTargetClickableWhileItShowsTheLock) {
  // Notice-only with its notice off: unavailable, so the lock shows.
  Define(/*allowListed=*/false, /*noticeEnabled=*/false);
  Build(/*persistentListenerMode=*/true, /*useLockDisplay=*/true);
  Ref<Engine::Transform> gate = gate_->GetTransform();
  EXPECT_TRUE(gate->Find("Locked")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(gate->Find("Unlocked")->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(gate_->Target()->ActiveInHierarchy());

  Click(kOk);  // the click reaches the gate through the target: the notice, without a text
  EXPECT_EQ(Notices(), 1);
  EXPECT_TRUE(receiver_->calls.empty());
  Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
  EXPECT_EQ(events->LastRaycast(-1).gameObject->Name(), "Ok");
}

TEST_F(FeatureGatePointerTest, TheTextClickFormGatesAClickOfAComponentThatRaisesOnClicked) {
  Define(/*allowListed=*/false, /*noticeEnabled=*/true);
  Build(/*persistentListenerMode=*/false, /*useLockDisplay=*/false);
  Click(kLink);
  EXPECT_EQ(Notices(), 1);
  EXPECT_TRUE(receiver_->calls.empty());

  // Allow-listed now: the link's own listeners run once, with the click's text.
  Define(/*allowListed=*/true, /*noticeEnabled=*/true);
  DispatchMessage message;
  message.Type = "feature";
  message.Ids = {77};
  Core::MessageDispatchTable::Instance()->Dispatch(&message);
  Click(kLink);
  EXPECT_EQ(receiver_->calls, (Strings{"Pick gems", "code gems"}));
  EXPECT_EQ(Notices(), 1);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace Tarv::Game
