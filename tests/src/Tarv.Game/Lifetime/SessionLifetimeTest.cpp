#include "Tarv.Game/Lifetime/SessionHeartbeat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Lifetime/DesktopOnlyComponent.h"
#include "Tarv.Game/Lifetime/ExceptionLogForwarder.h"
#include "Tarv.Game/Lifetime/PersistentObjectKeeper.h"
#include "Tarv.Game/Lifetime/SessionResetHub.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Tarv::Core::SharedIcons;

class SessionLifetimeTest : public testing::Test {
 protected:
  void PublishReset() { Core::TypeEventBus::Publish(Managers::SessionResetEvent{}); }

  Orlith::Testing::TestWorld world_;
};

TEST_F(SessionLifetimeTest, HeartbeatsRepeatEveryMinuteUntilTheSessionReset) {
  int sent = 0;
  SessionHeartbeat::SetSenderForTesting([&sent] {
    ++sent;
    return Engine::CompletedTask();
  });
  Ref<SessionHeartbeat> heartbeat = world_.CreateWith<SessionHeartbeat>("Heartbeat");
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(heartbeat->HasPending());
  world_.RunUntil([&] { return sent == 2; }, 61.0, 0.5);
  EXPECT_EQ(sent, 2);
  world_.RunUntil([&] { return sent == 3; }, 61.0, 0.5);
  EXPECT_EQ(sent, 3);

  PublishReset();
  world_.Step();
  EXPECT_FALSE(heartbeat);
  world_.RunUntil([] { return false; }, 130.0, 0.5);
  EXPECT_EQ(sent, 3);
  // Nothing of it is subscribed any more.
  EXPECT_FALSE(Core::TypeEventBus::HasEntry<Managers::SessionResetEvent>());
}

TEST_F(SessionLifetimeTest, AFailedHeartbeatIsSilentAndTheNextOneStillGoes) {
  int sent = 0;
  SessionHeartbeat::SetSenderForTesting([&sent]() -> Engine::Task<void> {
    ++sent;
    throw Engine::HttpRequestError("heartbeat: connection reset");
  });
  world_.CreateWith<SessionHeartbeat>("Heartbeat");
  world_.RunUntil([&] { return sent == 2; }, 61.0, 0.5);
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(SessionLifetimeTest, TheResetDestroysTheKeeperWithItsObjectsAndTheHubRunsItsCleanups) {
  Ref<GameObject> configured = world_.CreateObject("Configured");
  Ref<GameObject> tracked = world_.CreateObject("Tracked");
  Ref<PersistentObjectKeeper> keeper = PersistentObjectKeeper::Instance();
  keeper->SetConfigured({configured});
  keeper->Track(tracked);
  std::vector<std::string> order;
  Ref<SessionResetHub> hub = SessionResetHub::Instance();
  hub->Register(SessionResetHub::Cleanup([&] { order.push_back("first"); }));
  hub->Register(SessionResetHub::Cleanup([&] { order.push_back("second"); }));

  PublishReset();
  world_.Step();
  EXPECT_FALSE(configured);
  EXPECT_FALSE(tracked);
  EXPECT_FALSE(keeper);
  EXPECT_TRUE(hub);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  // Published again, nothing of the keeper is left to answer.
  PublishReset();
  EXPECT_EQ(order.size(), 4u);
  EXPECT_FALSE(PersistentObjectKeeper::HasInstance());
}

TEST_F(SessionLifetimeTest, CleanupsRunOnACopySoUnregisteringDuringTheRunKeepsItsOrder) {
  Ref<SessionResetHub> hub = SessionResetHub::Instance();
  hub->RunCleanups();  // nothing registered: nothing happens
  std::vector<int> order;
  SessionResetHub::Cleanup second([&] { order.push_back(2); });
  SessionResetHub::Cleanup first([&] {
    order.push_back(1);
    hub->Unregister(second);
  });
  hub->Register(first);
  hub->Register(second);
  hub->RunCleanups();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(hub->CleanupCount(), 1u);
  hub->Register(SessionResetHub::Cleanup([] { throw Engine::InvalidOperationError("cleanup"); }));
  hub->Register(SessionResetHub::Cleanup([&] { order.push_back(3); }));
  EXPECT_THROW(hub->RunCleanups(), Engine::InvalidOperationError);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

TEST_F(SessionLifetimeTest, TheHubPublishesItsFiveIconsWhenItWakes) {
  EXPECT_FALSE(SharedIcons::Get(0).IsAssigned());
  Ref<GameObject> object = world_.CreateObject("Hub");
  object->SetActive(false);
  Ref<SessionResetHub> hub = object->AddComponent<SessionResetHub>();
  auto icon = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), Engine::Rect(0, 0, 2, 2));
  hub->SetIcons({nullptr, nullptr, icon, nullptr, nullptr});
  object->SetActive(true);
  EXPECT_TRUE(SharedIcons::Get(2) == Ref<Engine::Sprite>(icon));
  EXPECT_FALSE(SharedIcons::Get(0).IsAssigned());
}

TEST_F(SessionLifetimeTest, ALoggedExceptionBecomesExactlyOneErrorLine) {
  world_.CreateWith<ExceptionLogForwarder>("Forwarder");
  Engine::Debug::LogWarning("careful");
  Engine::Debug::LogError("plain error");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 1u);
  Engine::Debug::LogException(Engine::InvalidOperationError("boom"));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 2u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "boom"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "(Exception)"));
  world_.ClearLog();
}

TEST_F(SessionLifetimeTest, OffTheDesktopTheComponentRemovesItselfButNotItsObject) {
  Engine::Application::SetPlatformForTesting(Engine::RuntimePlatform::Android);
  Ref<DesktopOnlyComponent> mobile = world_.CreateWith<DesktopOnlyComponent>("Mobile");
  Ref<GameObject> object = mobile->GetGameObject();
  world_.StepFrames(2);
  EXPECT_FALSE(mobile);
  EXPECT_TRUE(object);

  Engine::Application::SetPlatformForTesting(Engine::RuntimePlatform::LinuxPlayer);
  Ref<DesktopOnlyComponent> desktop = world_.CreateWith<DesktopOnlyComponent>("Desktop");
  world_.StepFrames(2);
  EXPECT_TRUE(desktop);
}

}  // namespace
}  // namespace Tarv::Game
