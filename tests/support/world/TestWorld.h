#pragma once
// TestWorld: a fresh engine for one test. Statics are reset (by the test main, before the
// test), this thread is the main thread, every clock is virtual and moves only when the
// world steps a frame, and the log is captured (and printed only when the test fails).
// Objects are built in code or from a JSON prefab; the world tears its objects down without
// messages when it goes.
// Owned by: the test (a fixture member or a local). Thread: the test's thread.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
class UiDriver;
}

namespace Orlith::Testing {

class TestWorld {
 public:
  // The frame length Step and friends use unless told otherwise.
  static constexpr double kFrame = 1.0 / 60.0;

  TestWorld();
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  // ---- The screen ----
  // Every screen frame drawn whole, as the program's --full-redraw does, instead of only
  // what changed since the kept frame (off in a fresh world).
  static void SetFullRedraw(bool on);

  // ---- The player ----
  // Runs the start-up hooks and loads the first built-in scene, as the program does;
  // answers how many hooks ran. Tests of single objects need not call it.
  std::size_t StartPlayer();
  // One frame of dt seconds.
  void Step(double dt = kFrame);
  void StepFrames(int frames, double dt = kFrame);
  // Steps frames of dt until the predicate holds (tested before each frame) or timeout
  // seconds of virtual time have passed; answers whether it held.
  bool RunUntil(const std::function<bool()>& predicate, double timeoutSeconds, double dt = kFrame);
  // For work on other threads (a loopback server), which virtual time does not move: before
  // each test of the predicate the network settles (NetPump::Settle: every exchange the
  // client started has finished and what it delivered has run), then one frame of dt is
  // stepped. Virtual time therefore moves by whole frames between settled network states,
  // the same on a fast machine and a loaded one. realSeconds of wall-clock time only bound
  // a hang; answers whether the predicate held.
  bool RunUntilRealTime(const std::function<bool()>& predicate, double realSeconds,
                        double dt = kFrame);
  // Steps frames of dt covering virtualSeconds, settling the network before each one: for
  // checks that nothing (more) happens within that much virtual time. False when a settle
  // ran out of realSeconds.
  bool RunForSettled(double virtualSeconds, double dt = kFrame, double realSeconds = 10.0);
  // Lets the network settle without moving any clock; false after realSeconds (a hang).
  static bool SettleNetwork(double realSeconds = 10.0);
  // Loads a scene (built-in by name) and steps until the load is done; false when it is
  // unknown or does not finish within a second of frames.
  bool LoadScene(std::string_view name, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);

  // ---- Objects ----
  Engine::Ref<Engine::GameObject> CreateObject(std::string name = "Test Object");
  // An object holding one component of type T.
  template <class T>
  Engine::Ref<T> CreateWith(std::string name = "Test Object") {
    return CreateObject(std::move(name))->template AddComponent<T>();
  }
  // Reads a prefab document and keeps it for the world's life.
  std::shared_ptr<Engine::PrefabData> LoadPrefab(
      std::string_view json, const Engine::PrefabData::AssetResolver& resolver = {});
  // Reads a one-root prefab document and instantiates it into the active scene.
  Engine::Ref<Engine::GameObject> InstantiateJson(
      std::string_view json, const Engine::PrefabData::AssetResolver& resolver = {});

  // ---- Scripted UI input (Engine::UiDriver, docs/ui.md "Scripted input") ----
  // The world's driver, made on first use. Queue several actions on it and PlayUi, or use
  // the one-action wrappers below; each steps frames until the queue is done and answers a
  // failure carrying the driver's message (ASSERT_TRUE(world.Click("Canvas/Ok"))). A failure
  // is forgotten once answered, so the driver can be used again.
  Engine::UiDriver& Ui();
  [[nodiscard]] testing::AssertionResult PlayUi(double timeoutSeconds = 30.0);
  [[nodiscard]] testing::AssertionResult Click(std::string path);
  [[nodiscard]] testing::AssertionResult PointerDown(std::string path);
  [[nodiscard]] testing::AssertionResult PointerUp();
  [[nodiscard]] testing::AssertionResult Hover(std::string path);
  [[nodiscard]] testing::AssertionResult LongPress(std::string path, double seconds);
  [[nodiscard]] testing::AssertionResult Drag(std::string path, Engine::Vector2 screenDelta,
                                              std::int32_t frames);
  [[nodiscard]] testing::AssertionResult Scroll(std::string path, Engine::Vector2 delta);
  [[nodiscard]] testing::AssertionResult Type(std::string path, std::string text);
  [[nodiscard]] testing::AssertionResult PressKey(Engine::KeyCode key);
  [[nodiscard]] testing::AssertionResult Touch(std::int32_t fingerId, std::string path,
                                               Engine::TouchPhase phase);

  // ---- The log ----
  std::vector<Engine::LogEntry> Logs() const { return capture_->Entries(); }
  std::size_t LogCount(Engine::LogType type) const { return capture_->Count(type); }
  bool Logged(Engine::LogType type, std::string_view fragment) const {
    return capture_->Contains(type, fragment);
  }
  // Errors and exceptions logged so far (a healthy test usually expects none).
  std::size_t FailureCount() const;
  void ClearLog() { capture_->Clear(); }

 private:
  std::unique_ptr<Engine::Debug::Capture> capture_;
  std::vector<std::shared_ptr<Engine::PrefabData>> prefabs_;
  // The deleter comes with the driver (TestWorldUi.cpp), so a world that never drives the UI
  // does not need the UI layer.
  using UiDriverPtr = std::unique_ptr<Engine::UiDriver, void (*)(Engine::UiDriver*)>;
  UiDriverPtr ui_{nullptr, nullptr};
};

}  // namespace Orlith::Testing
