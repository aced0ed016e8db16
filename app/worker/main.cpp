// orlith-avatar-worker: the avatar render worker as a service. Claims avatar jobs from the job
// API, renders them off-screen and uploads the results, until SIGTERM or SIGINT (docs/worker.md).
//
//   orlith-avatar-worker [--streaming-assets DIR] [--persistent-data DIR] [--window]
//                        [--status-png PATH] [--editor] [--exit-on-error]
//
// Shutdown: the first signal stops claiming and lets the job in progress and its upload
// finish; a second signal, or the drain deadline, cancels at once, and every job still held
// is reported to the job API as retryable. Either way the exit code is 0.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.AvatarWorker/AvatarWorkerHost.h"
#include "Tarv.AvatarWorker/WorkerStartup.h"
#include "Tarv.AvatarWorker/WorkerStatus.h"
#include "engine/content/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

#ifndef ORLITH_VERSION
#error "ORLITH_VERSION must be defined by the build"
#endif

namespace {

namespace fs = std::filesystem;
using Tarv::AvatarWorker::AvatarWorkerHost;
using Tarv::AvatarWorker::WorkerPhase;
using Tarv::AvatarWorker::WorkerStatus;

constexpr double kStatusPngSeconds = 10.0;
constexpr const char* kAvatarTemplate = "Avatar/Template";

std::atomic<int> quitSignals{0};

extern "C" void OnQuitSignal(int) { quitSignals.fetch_add(1); }

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

struct Options {
  std::optional<fs::path> streamingAssets;
  std::optional<fs::path> persistentData;
  bool window = false;
  std::optional<std::string> statusPng;
  bool editor = false;
  bool exitOnError = false;
};

constexpr const char* kUsage =
    "usage: orlith-avatar-worker [options]\n"
    "  --streaming-assets DIR  where avatar-worker.json is read (default <program "
    "folder>/StreamingAssets)\n"
    "  --persistent-data DIR   the writable folders (data and cache) under DIR\n"
    "  --window                show the status window\n"
    "  --status-png PATH       write the status window to PATH every 10 s (headless hosts)\n"
    "  --editor                run as the editor: render a pending local job if there is one\n"
    "  --exit-on-error         exit 1 when the run ends on an error (else it stays idle)\n"
    "  --version, --help\n"
    "The job API token is read from ORLITH_WORKER_TOKEN only.\n";

// Parses argv; answers the exit code when the program should end at once.
std::optional<int> Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "orlith-avatar-worker: %s needs a value\n", arg.c_str());
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("orlith-avatar-worker %s\n", ORLITH_VERSION);
      return 0;
    }
    if (arg == "--window") {
      options.window = true;
    } else if (arg == "--editor") {
      options.editor = true;
    } else if (arg == "--exit-on-error") {
      options.exitOnError = true;
    } else if (arg == "--streaming-assets" || arg == "--persistent-data" || arg == "--status-png") {
      auto v = value();
      if (!v || v->empty()) {
        if (v)
          std::fprintf(stderr, "orlith-avatar-worker: %s needs a non-empty value\n", arg.c_str());
        return 2;
      }
      if (arg == "--streaming-assets") options.streamingAssets = *v;
      if (arg == "--persistent-data") options.persistentData = *v;
      if (arg == "--status-png") options.statusPng = *v;
    } else {
      std::fprintf(stderr, "orlith-avatar-worker: unknown option '%s'\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  return std::nullopt;
}

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

// One line per entry on stderr: level, UTC time, text (for journald and supervisors).
void LogToStderr(const Engine::LogEntry& entry) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
  std::string text = entry.text;
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "%s %s.%03dZ %s\n", std::string(Engine::LogTypeName(entry.type)).c_str(),
               stamp, static_cast<int>(millis), text.c_str());
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto code = Parse(argc, argv, options)) return *code;

  InstallQuitSignals();
  Engine::Debug::SetConsoleEnabled(false);
  Engine::Debug::AddSink(&LogToStderr);
  Engine::Application::SetStreamingAssetsPath(
      options.streamingAssets.value_or(ProgramFolder() / "StreamingAssets"));
  if (options.persistentData) Engine::Application::SetWritableRoot(*options.persistentData);
  Engine::Application::SetEditor(options.editor);
  if (options.window) {
    if (const auto problem = Engine::Window::Open("Orlith avatar worker")) {
      std::fprintf(stderr, "orlith-avatar-worker: %s\n", problem->c_str());
      return 1;
    }
  }

  // Only the worker's own start-up hooks and the static resets: none of the game client's.
  Tarv::AvatarWorker::WorkerStartup::Start();

  // The worker scene, built in code: the host, its capture camera, the avatar's parent and
  // the template every job's avatar is copied from (needed before any catalogue loads).
  auto cameraObject = Engine::GameObject::Create("Capture Camera");
  auto camera = cameraObject->AddComponent<Engine::Camera>();
  // In front of the avatars (at z = 0), looking along +z.
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  auto parent = Engine::GameObject::Create("Avatar Parent");
  // The template is a built-in resource (content/avatar), an inert prefab outside the scene:
  // jobs dress copies of it. Without it the run ends in Error naming the missing reference.
  auto avatarTemplate = Engine::Resources::Load<Engine::GameObject>(kAvatarTemplate);
  if (!avatarTemplate) {
    Engine::Debug::LogError(std::string("worker: the built-in avatar template ") + kAvatarTemplate +
                            " is missing under " + Engine::Resources::Root().string());
  }
  auto hostObject = Engine::GameObject::Create("Avatar Worker");
  auto host = hostObject->AddComponent<AvatarWorkerHost>();
  host->SetCamera(camera);
  host->SetAvatarTemplate(avatarTemplate);
  host->SetAvatarParent(parent->GetTransform());

  int handledSignals = 0;
  double nextStatusPng = 0;
  const auto started = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  Engine::Player::AddLoopSystem(Engine::PlayerLoopPhase::Input, "avatar worker shutdown", [&] {
    const int signals = quitSignals.load();
    if (signals > handledSignals) {
      // Both may arrive within one frame: the first always stops, the second aborts.
      // (the host aborts by itself when the drain deadline passes).
      if (handledSignals == 0) host->RequestStop();
      if (signals >= 2) host->Abort();
      handledSignals = signals;
    }
    if (host->IsDrained()) {
      if (host->StopRequested()) {
        Engine::Application::Quit(0);
      } else if (options.exitOnError && WorkerStatus::Phase() == WorkerPhase::Error) {
        Engine::Application::Quit(1);
      }
    }
    if (options.statusPng && elapsed() >= nextStatusPng) {
      nextStatusPng = elapsed() + kStatusPngSeconds;
      if (auto problem = Engine::ScreenCapture::WriteScreenshot(*options.statusPng))
        Engine::Debug::LogWarning("status png: " + *problem);
    }
  });

  Engine::Player::RunRealTime(-1);
  if (options.window) Engine::Window::Close();
  return Engine::Application::ExitCode();
}
