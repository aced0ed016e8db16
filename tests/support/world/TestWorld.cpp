/*
 * Wraps the engine's process-wide state for one test. Construction sets up the thread, clock and
 * log capture, and destruction takes the objects down and replays the log of a failed test. Frames
 * run through Step, which the waiting helpers call in loops bounded either by virtual time or by
 * wall-clock time. Since the state underneath is static, two worlds must not overlap: the first to
 * go would reset the other's player.
 */
#include "tests/support/world/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/net/NetPump.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/scene/Player.h"
#include "engine/scene/Time.h"

namespace Orlith::Testing {

TestWorld::TestWorld() {
  Engine::Dispatcher::SetMainThread();
  Engine::Time::UseSystemClock(false);
  capture_ = std::make_unique<Engine::Debug::Capture>();
  Engine::Debug::SetConsoleEnabled(false);
}

TestWorld::~TestWorld() {
  // Members are destroyed only after this body, so the driver is released by hand to go before the
  // objects.
  ui_.reset();
  // The objects go first and silently: a test's locals that components point at may be gone.
  Engine::Player::Reset();
  prefabs_.clear();
  // The test info is null when no test is running, for instance in a world that outlives its test.
  // The entries go straight to stderr because the engine's console output is still off here.
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  if (test != nullptr && test->result() != nullptr && test->result()->Failed()) {
    for (const Engine::LogEntry& entry : capture_->Entries()) {
      std::fprintf(stderr, "[log %s] %s\n", std::string(Engine::LogTypeName(entry.type)).c_str(),
                   entry.text.c_str());
    }
  }
  Engine::Debug::SetConsoleEnabled(true);
}

std::size_t TestWorld::StartPlayer() { return Engine::Player::Start(); }

void TestWorld::Step(double dt) { Engine::Player::RunFrame(dt); }

void TestWorld::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

// With a timeout of 1.0 and dt of 0.25 this steps four frames and tests five times, so a condition
// met by the last frame still counts. dt must be positive, or elapsed never reaches the timeout.
bool TestWorld::RunUntil(const std::function<bool()>& predicate, double timeoutSeconds, double dt) {
  double elapsed = 0.0;
  while (!predicate()) {
    if (elapsed >= timeoutSeconds) return false;
    Step(dt);
    elapsed += dt;
  }
  return true;
}

bool TestWorld::RunUntilRealTime(const std::function<bool()>& predicate, double realSeconds,
                                 double dt) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(realSeconds));
  while (true) {
    const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    const bool settled = SettleNetwork(std::max(left, 0.0));
    // Tested even when the settle ran out of time, so a condition that already holds wins over the
    // deadline.
    if (predicate()) return true;
    if (!settled || Clock::now() >= deadline) return false;
    Step(dt);
  }
}

bool TestWorld::RunForSettled(double virtualSeconds, double dt, double realSeconds) {
  // Frames are counted, not summed, so that 0.1 s of 1/60 s frames is 6 frames exactly.
  const auto frames = static_cast<long>(std::llround(virtualSeconds / dt));
  for (long i = 0; i < frames; ++i) {
    if (!SettleNetwork(realSeconds)) return false;
    Step(dt);
  }
  // The last frame may have started an exchange, so one more settle follows it.
  return SettleNetwork(realSeconds);
}

bool TestWorld::SettleNetwork(double realSeconds) { return Engine::NetPump::Settle(realSeconds); }

bool TestWorld::LoadScene(std::string_view name, Engine::LoadSceneMode mode) {
  std::shared_ptr<Engine::AsyncOperation> operation =
      Engine::SceneManager::LoadSceneAsync(name, mode);
  if (!operation) return false;
  return RunUntil([&] { return operation->IsDone(); }, 1.0);
}

Engine::Ref<Engine::GameObject> TestWorld::CreateObject(std::string name) {
  return Engine::GameObject::Create(std::move(name));
}

std::shared_ptr<Engine::PrefabData> TestWorld::LoadPrefab(
    std::string_view json, const Engine::PrefabData::AssetResolver& resolver) {
  auto prefab = Engine::PrefabData::FromJson(json, "Test Prefab", resolver);
  prefabs_.push_back(prefab);
  return prefab;
}

Engine::Ref<Engine::GameObject> TestWorld::InstantiateJson(
    std::string_view json, const Engine::PrefabData::AssetResolver& resolver) {
  return Engine::Object::Instantiate(LoadPrefab(json, resolver)->Root());
}

std::size_t TestWorld::FailureCount() const {
  return capture_->Count(Engine::LogType::Error) + capture_->Count(Engine::LogType::Exception);
}

}  // namespace Orlith::Testing
