#include <gtest/gtest.h>

#include "Tarv.Core/Dispatch/MessageDispatchTable.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Game/Gate/FeatureGate.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/scene/Application.h"
#include "tests/src/Tarv.Game/StateRecords.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

using Core::DispatchMessage;
using Core::MessageDefinition;

class FeatureGateTest : public testing::Test {
 protected:
  void SetUp() override {
    // The player has id 77 and the first profile value 10.
    Dto::StateRecord state = Testing::FullState();
    Managers::PlayerStateManager::Instance()->LoadFromState(&state);
    target_ = world_.CreateObject("Target");
    // Its fields are set before it wakes, as the scene sets them.
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Gate");
    object->SetActive(false);
    gate_ = object->AddComponent<FeatureGate>();
    gate_->SetMessageType("feature");
    gate_->SetTarget(target_);
    object->SetActive(true);
  }

  bool ShownFor(MessageDefinition definition) {
    definition.Type = "feature";
    gate_->Apply(definition);
    return target_->ActiveSelf();
  }

  static MessageDefinition Evaluated(std::optional<std::int32_t> min,
                                     std::optional<std::int32_t> max,
                                     std::vector<std::string> platforms = {}) {
    MessageDefinition definition;
    definition.FlagB = true;
    definition.State = std::make_shared<Core::ValueRef>();
    definition.State->Pair = Core::ValuePair{min, max};
    definition.State->Texts = std::move(platforms);
    return definition;
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> target_;
  Engine::Ref<FeatureGate> gate_;
};

TEST_F(FeatureGateTest, TheFirstFlagThatIsSetDecides) {
  MessageDefinition hidden;
  hidden.FlagA = true;
  hidden.FlagC = true;
  hidden.Payload = {77};
  EXPECT_FALSE(ShownFor(hidden));

  MessageDefinition allowListed;
  allowListed.FlagC = true;
  EXPECT_FALSE(ShownFor(allowListed));
  allowListed.Payload = {5, 77};
  EXPECT_TRUE(ShownFor(allowListed));

  MessageDefinition noticeOnly;
  EXPECT_FALSE(ShownFor(noticeOnly));
  noticeOnly.Tag = std::make_shared<Core::FlagRef>(Core::FlagRef{true, "soon"});
  EXPECT_TRUE(ShownFor(noticeOnly));
}

TEST_F(FeatureGateTest, AnEvaluatedDefinitionChecksBoundsThenPlatforms) {
  EXPECT_FALSE(ShownFor(Evaluated(11, std::nullopt)));
  EXPECT_TRUE(ShownFor(Evaluated(10, std::nullopt)));
  EXPECT_FALSE(ShownFor(Evaluated(std::nullopt, 9)));
  EXPECT_TRUE(ShownFor(Evaluated(std::nullopt, std::nullopt)));
  // The allow list wins over the bounds.
  MessageDefinition listed = Evaluated(100, std::nullopt);
  listed.Payload = {77};
  EXPECT_TRUE(ShownFor(listed));

  Engine::Application::SetPlatformForTesting(Engine::RuntimePlatform::WindowsPlayer);  // "Win64"
  EXPECT_FALSE(ShownFor(Evaluated(std::nullopt, std::nullopt, {"WIN32"})));
  EXPECT_TRUE(ShownFor(Evaluated(std::nullopt, std::nullopt, {"Win"})));
  EXPECT_TRUE(ShownFor(Evaluated(std::nullopt, std::nullopt, {"win64"})));
  Engine::Application::SetPlatformForTesting(Engine::RuntimePlatform::LinuxPlayer);
  EXPECT_TRUE(ShownFor(Evaluated(std::nullopt, std::nullopt, {"linux"})));
  EXPECT_FALSE(ShownFor(Evaluated(std::nullopt, std::nullopt, {"win"})));
}

TEST_F(FeatureGateTest, ArrivingDefinitionsOfItsTypeAreApplied) {
  auto table = Core::MessageDispatchTable::Instance();
  auto source = std::make_shared<DispatchMessage>();
  source->Type = "feature";
  source->Values = std::make_shared<Core::DispatchValues>();
  source->Values->Pair.emplace();
  source->Note = std::make_shared<Core::DispatchNote>();
  table->Initialize({source});
  world_.Step();  // the gate starts: notice-only, notice off

  EXPECT_FALSE(target_->ActiveSelf());
  DispatchMessage enable;
  enable.Type = "feature";
  enable.Note = std::make_shared<Core::DispatchNote>(Core::DispatchNote{true, "open now"});
  table->Dispatch(&enable);
  EXPECT_TRUE(target_->ActiveSelf());

  // A gated click of a notice-only definition shows its notice instead of the action.
  int clicks = 0;
  gate_->OnGatedClick([&] { ++clicks; });
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(SystemNoticePanel::Instance()->MessageCount(), 1);
  EXPECT_EQ(SystemNoticePanel::Instance()->MessageText(), "open now");

  DispatchMessage hide;
  hide.Type = "feature";
  hide.Flag = true;
  table->Dispatch(&hide);
  EXPECT_FALSE(target_->ActiveSelf());
  gate_->OnGatedClick([&] { ++clicks; });
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Tarv::Game
