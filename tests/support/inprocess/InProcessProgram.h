#pragma once
// The program run in the test's own process, as a fresh start would have it: its own disk under
// /tmp, the built-in files and served content the build makes, the loopback backend with the
// demo account behind the session protocol, and the store stand-in sharing the demo's ticket
// secret. The in-process walks (launch to the hub, the hub's screens, the pooled lists) stand
// on it, so each test is one run of the program driven by the screen runs' step files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Task.h"
#include "engine/ui/InputScript.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace TestSupport {

std::string ReadWholeFile(const std::filesystem::path& path);
// The content version of the served catalogue, which the key exchange answers.
std::string ServedContentVersion(const std::filesystem::path& servedDir);

// What the build puts where, as the test's target names it.
struct InProcessPaths {
  std::filesystem::path servedContent;  // the served content's root
  std::filesystem::path playerData;     // the program's built-in files
  std::filesystem::path scripts;        // scripts/ (screens/ and steps/ under it); may be empty
};

// The store user and the ticket secret the demo account and the store stand-in share.
struct InProcessStore {
  std::string_view ticketSecret;
  std::uint64_t userId = 0;
};

class InProcessProgram : public ::testing::Test {
 protected:
  // Bounds a hang only: every wait is a condition.
  static constexpr double kRealSeconds = 240.0;

  // folderStem names the run's disk ("/tmp/<stem>-XXXXXX"); the content is served at "/".
  InProcessProgram(std::string_view folderStem, InProcessPaths paths, InProcessStore store);
  ~InProcessProgram() override;

  // The demo account's settings with this run's store and served content version.
  DemoAccountSettings AccountSettings() const;
  // A fresh demo account from these settings.
  void UseAccount(const DemoAccountSettings& settings);

  // What a process start has: its disk (the same for every start of this test), the built-in
  // files, the backend's address and key, the content address and the store's settings.
  void PrepareProcess();
  // A fresh world with the player started.
  void StartProgram();

  // Plays the steps to their end, pictures left to the screen runs (they need a screenshot
  // folder) and, unless keepQuit, the quit too, so the program stays where the steps left it;
  // answers the steps' failure, or why they did not end.
  std::string PlaySteps(std::vector<Engine::InputScript::Step> steps, bool keepQuit = false,
                        const std::function<void()>& eachFrame = {});
  // The same for a step file's text, its includes relative to the screen runs' folder.
  std::string Play(std::string_view text, const std::function<void()>& eachFrame = {});

  // One call of the client's own endpoints (the backend read again), run to its end while the
  // program runs.
  template <class T>
  T Await(Engine::Task<T> task) {
    if (!world_->RunUntilRealTime([&] { return task.IsCompleted(); }, kRealSeconds)) {
      throw std::runtime_error("a call of the client's endpoints did not end");
    }
    return std::move(task).Result();
  }

  // The text at the path as the UI driver reads it back, or what is missing there.
  static std::string TextAt(const std::string& path);
  static bool OverlayOpen();

  const InProcessPaths paths_;
  const InProcessStore store_;
  LoopbackBackend http_;
  SessionBackend session_{http_};
  std::unique_ptr<DemoAccount> demo_;
  std::unique_ptr<Orlith::Testing::TestWorld> world_;
  std::filesystem::path root_;
};

}  // namespace TestSupport
