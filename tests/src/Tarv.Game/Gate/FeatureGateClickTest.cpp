#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Dispatch/MessageDispatchTable.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Game/Gate/FeatureGate.h"
#include "Tarv.Game/Visuals/ToggleStateView.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "tests/src/Tarv.Game/StateRecords.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

using Core::DispatchMessage;
using Engine::Ref;

// What a screen's click handlers do, wired in data.
class GateClickReceiver final : public Engine::Behaviour {
  ENGINE_COMPONENT(GateClickReceiver, Engine::Behaviour)
  ENGINE_INVOKABLE(Confirm, Pick)

 public:
  void Confirm() { calls.push_back("Confirm"); }
  void Pick(std::string text) { calls.push_back("Pick " + text); }

  std::vector<std::string> calls;
};

// A component that reports a click with a text through the gate's text click field.
class GateLinkText final : public Engine::Behaviour {
  ENGINE_COMPONENT(GateLinkText, Engine::Behaviour)
  ENGINE_FIELDS_INLINE(onClicked)

 public:
  Engine::UiEvent1<std::string> onClicked;
};

using Strings = std::vector<std::string>;

struct Layout {
  bool persistentListenerMode = true;
  bool useLockDisplay = false;
  bool wiredInData = true;  // the button's click has a listener wired in data
};

void ReplaceAll(std::string& text, std::string_view marker, std::string_view value) {
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
    text.replace(at, marker.size(), value);
    at += value.size();
  }
}

// A screen with a receiver, a gate (with a lock display beside it) and the gated target: a
// button and a text link.
std::string ScreenJson(const Layout& layout) {
  std::string json =
      R"({"objects": [{"name": "Screen", "components": [{"type": "GateClickReceiver", "id": 2}],
      "children": [
        {"name": "Gate", "components": [
          {"type": "FeatureGate", "fields": {"messageType": "feature", "target": {"ref": 10},
            "interceptClick": true, "persistentListenerMode": @MODE@, "useLockDisplay": @LOCK@}},
          {"type": "ToggleStateView", "fields": {"onObjectA": {"ref": 20}, "offObject": {"ref": 21}}}],
          "children": [{"name": "Unlocked", "id": 20}, {"name": "Locked", "id": 21}]},
        {"name": "Target", "id": 10, "children": [
          {"name": "Ok", "components": [{"type": "Button", "fields": {"onClick":
            {"persistentCalls": @WIRING@}}}]},
          {"name": "Link", "components": [{"type": "GateLinkText", "fields": {"onClicked":
            {"persistentCalls": [{"target": {"ref": 2}, "methodName": "Pick"}]}}}]}]}]}]})";
  ReplaceAll(json, "@MODE@", layout.persistentListenerMode ? "true" : "false");
  ReplaceAll(json, "@LOCK@", layout.useLockDisplay ? "true" : "false");
  ReplaceAll(json, "@WIRING@",
             layout.wiredInData ? R"([{"target": {"ref": 2}, "methodName": "Confirm"}])" : "[]");
  return json;
}

class FeatureGateClickTest : public testing::Test {
 protected:
  void SetUp() override {
    // The player has id 77.
    Dto::StateRecord state = Testing::FullState();
    Managers::PlayerStateManager::Instance()->LoadFromState(&state);
  }

  // The definition the table starts with (its flags stay; messages change the rest).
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

  // Builds the screen; a screen adds a listener in code before the gate starts.
  void Build(const Layout& layout = {}) {
    screen_ = world_.InstantiateJson(ScreenJson(layout));
    receiver_ = screen_->GetComponent<GateClickReceiver>();
    gate_ = screen_->GetComponentInChildren<FeatureGate>();
    button_ = screen_->GetComponentInChildren<Engine::Button>();
    link_ = screen_->GetComponentInChildren<GateLinkText>();
    button_->OnClick().AddListener(
        Engine::UiEvent::Listener([this] { receiver_->calls.push_back("code"); }));
    link_->onClicked.AddListener(Engine::UiEvent1<std::string>::Listener(
        [this](std::string text) { receiver_->calls.push_back("code " + text); }));
    world_.Step();  // the gate starts and applies the current definition
  }

  // The same definition arriving again (its allow list and notice unchanged).
  void Redispatch(int times, bool hidden = false) {
    for (int i = 0; i < times; ++i) {
      DispatchMessage message;
      message.Type = "feature";
      message.Flag = hidden;
      message.Ids = {77};
      Core::MessageDispatchTable::Instance()->Dispatch(&message);
    }
  }

  int Notices() const { return SystemNoticePanel::Instance()->MessageCount(); }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::GameObject> screen_;
  Ref<GateClickReceiver> receiver_;
  Ref<FeatureGate> gate_;
  Ref<Engine::Button> button_;
  Ref<GateLinkText> link_;
};

TEST_F(FeatureGateClickTest, ANoticeOnlyClickOpensTheNoticeAndRunsNoneOfTheButtonsListeners) {
  Define(/*allowListed=*/false, /*noticeEnabled=*/true);
  Build();
  EXPECT_TRUE(gate_->Target()->ActiveSelf());

  button_->Press();
  EXPECT_EQ(Notices(), 1);
  EXPECT_EQ(SystemNoticePanel::Instance()->MessageText(), "soon");
  EXPECT_TRUE(receiver_->calls.empty());

  Redispatch(3);
  button_->Press();
  EXPECT_EQ(Notices(), 2);  // one notice per click: the interception did not stack
  EXPECT_TRUE(receiver_->calls.empty());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(FeatureGateClickTest, AnAvailableClickRunsTheButtonsOwnListenersOnceHoweverOftenApplied) {
  Define(/*allowListed=*/true, /*noticeEnabled=*/false);
  Build();
  Redispatch(3);
  EXPECT_TRUE(gate_->PersistentListenerMode());

  button_->Press();
  // The listener wired in data and the one the screen added before the gate applied.
  EXPECT_EQ(receiver_->calls, (Strings{"Confirm", "code"}));
  button_->Press();
  EXPECT_EQ(receiver_->calls, (Strings{"Confirm", "code", "Confirm", "code"}));
  EXPECT_EQ(Notices(), 0);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(FeatureGateClickTest, AButtonWithoutListenersInDataTurnsThePersistentListenerModeOff) {
  Define(/*allowListed=*/true, /*noticeEnabled=*/false);
  Build({.wiredInData = false});
  EXPECT_FALSE(gate_->PersistentListenerMode());
  button_->Press();
  EXPECT_EQ(receiver_->calls, (Strings{"code"}));

  // Later definitions intercept the text clicks; the button stays gated once.
  Redispatch(2);
  button_->Press();
  EXPECT_EQ(receiver_->calls, (Strings{"code", "code"}));
}

TEST_F(FeatureGateClickTest, TheLockDisplaySwitchesTheToggleViewAndLeavesTheTargetActive) {
  Define(/*allowListed=*/true, /*noticeEnabled=*/false);
  Build({.useLockDisplay = true});
  Ref<ToggleStateView> view = gate_->GetComponent<ToggleStateView>();
  Ref<Engine::Transform> gateTransform = gate_->GetTransform();
  EXPECT_TRUE(view->State());
  EXPECT_TRUE(gateTransform->Find("Unlocked")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(gateTransform->Find("Locked")->GetGameObject()->ActiveSelf());

  Redispatch(1, /*hidden=*/true);
  EXPECT_FALSE(view->State());
  EXPECT_FALSE(gateTransform->Find("Unlocked")->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(gateTransform->Find("Locked")->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(gate_->Target()->ActiveSelf());
}

TEST_F(FeatureGateClickTest, TextClicksAreGatedWithTheirTextAndWrappedOnce) {
  Define(/*allowListed=*/false, /*noticeEnabled=*/true);
  Build({.persistentListenerMode = false});
  Redispatch(2);
  link_->onClicked.Invoke("gems");
  EXPECT_EQ(Notices(), 1);
  EXPECT_TRUE(receiver_->calls.empty());
  EXPECT_EQ(link_->onClicked.GetPersistentEventCount(), 0);  // the gate's event took its place

  // The definition becomes allow-listed: the click runs the link's own listeners once.
  Define(/*allowListed=*/true, /*noticeEnabled=*/true);
  Redispatch(2);
  link_->onClicked.Invoke("gems");
  EXPECT_EQ(receiver_->calls, (Strings{"Pick gems", "code gems"}));
  EXPECT_EQ(Notices(), 1);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(FeatureGateClickTest, AfterTheGateIsDestroyedTheButtonRunsItsOwnListeners) {
  Define(/*allowListed=*/false, /*noticeEnabled=*/true);
  Build();
  Engine::Object::DestroyImmediate(gate_);
  button_->Press();
  EXPECT_EQ(receiver_->calls, (Strings{"Confirm", "code"}));
  EXPECT_EQ(Notices(), 0);
}

}  // namespace
}  // namespace Tarv::Game
