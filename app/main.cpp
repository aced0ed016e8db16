#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/platform/Window.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/raster/FrameDamage.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Player.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/LayoutCheck.h"

#ifndef ORLITH_VERSION
#error "ORLITH_VERSION must be defined by the build"
#endif

namespace {

// The exit code of a run whose last frame the layout check found faults in: the code of a
// failed input script step, which is the other way a run checks what it shows.
constexpr int kLayoutFindingsExitCode = Engine::InputScript::kFailureExitCode;

// The seed of every generator in a scripted run. Any value serves; changing it changes what
// each screen run rolls.
constexpr std::int32_t kScriptSeed = 20270101;

extern "C" void OnQuitSignal(int) { Engine::Player::RequestQuitFromSignal(); }

// SIGINT and SIGTERM end the run through the quit path. The handler is one-shot: a second
// signal while quitting ends the program at once, as the user expects of a second Ctrl-C.
void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Why a screenshot cannot be written to `path`, as far as can be told before the run: a
// directory, or a folder that does not exist. The write itself may still fail.
std::optional<std::string> ScreenshotPathProblem(const std::string& path) {
  std::error_code error;
  const std::filesystem::path file(path);
  if (std::filesystem::is_directory(file, error)) return "it is a directory";
  const std::filesystem::path folder = file.parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    return "the folder '" + folder.string() + "' does not exist";
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto line = Orlith::ParseCommandLine(args);
  if (line.error) {
    std::fprintf(stderr, "orlith: %s\n", line.error->c_str());
    return 2;
  }
  if (line.showHelp) {
    std::fputs(Orlith::HelpText().c_str(), stdout);
    return 0;
  }
  if (line.showVersion) {
    std::printf("orlith %s\n", ORLITH_VERSION);
    return 0;
  }

  if (line.screenshot) {
    if (const auto problem = ScreenshotPathProblem(*line.screenshot)) {
      std::fprintf(stderr, "orlith: cannot write the screenshot to '%s': %s\n",
                   line.screenshot->c_str(), problem->c_str());
      return 1;
    }
  }

  // The script is read before anything starts, so a bad one costs no boot.
  std::vector<Engine::InputScript::Step> steps;
  if (line.inputScript) {
    try {
      steps = Engine::InputScript::Load(*line.inputScript);
    } catch (const Engine::Error& error) {
      std::fprintf(stderr, "orlith: %s\n", error.what());
      return 2;
    }
  }

  // Nor on a roll (a rolled target, an evasion, a reflected hit): set before anything starts,
  // so that no generator is seeded by the system first.
  if (line.inputScript) Engine::Random::UseFixedSeeds(kScriptSeed);

  InstallQuitSignals();
  if (line.window) {
    if (const auto problem = Engine::Window::Open("Orlith")) {
      std::fprintf(stderr, "orlith: %s\n", problem->c_str());
      return 1;
    }
    // The cursor lives in the UI layer, above the window's: the program joins the two.
    Engine::Cursor::SetPresenter([](const Engine::Cursor::Call& call) {
      Engine::Window::SetCursorImage(call.texture, call.hotspot);
    });
  }
  const std::size_t hooks = Engine::Player::Start();
  Engine::Raster::SetFullRedraw(line.fullRedraw);
  // The quit path raises the quitting event after the last frame and before the scenes are
  // destroyed, whatever ended the run: the screen then still shows that frame.
  std::optional<std::string> screenshotError;
  if (line.screenshot) {
    Engine::Application::Quitting().Add(std::function<void()>([&line, &screenshotError] {
      screenshotError = Engine::ScreenCapture::WriteScreenshot(*line.screenshot);
    }));
  }
  // After the screenshot (added later, raised later): the check may bring the layout up to
  // date, and the picture is of the frame as it was drawn.
  std::size_t layoutFindings = 0;
  std::optional<std::string> layoutError;
  if (line.checkLayout) {
    Engine::Application::Quitting().Add(std::function<void()>([&layoutFindings, &layoutError] {
      // A check that cannot run must neither pass for a clean one nor stop the quit path.
      try {
        const std::vector<Engine::LayoutFinding> findings = Engine::LayoutCheck::Run();
        for (const Engine::LayoutFinding& finding : findings) {
          Engine::Debug::LogError(Engine::LayoutCheck::Describe(finding));
        }
        layoutFindings = findings.size();
      } catch (const std::exception& error) {
        layoutError = error.what();
      }
    }));
  }
  std::unique_ptr<Engine::InputScript> script;
  if (line.inputScript) {
    Engine::InputScript::Options options;
    options.pictureFolder = line.screenshotDir;
    script = std::make_unique<Engine::InputScript>(std::move(steps), std::move(options));
    // A script is a check: what it sees must not depend on how fast this machine draws.
    Engine::Player::SetSteppedFrames(true);
  }
  std::printf("orlith %s: runtime initialised, %zu start-up hooks ran\n", ORLITH_VERSION, hooks);
  std::fflush(stdout);
  const std::int64_t frames = Engine::Player::RunRealTime(line.frames.value_or(-1));
  std::printf("orlith: quit after %lld frames\n", static_cast<long long>(frames));
  if (line.window) {
    Engine::Cursor::SetPresenter({});
    Engine::Window::Close();
  }
  if (screenshotError) {
    std::fprintf(stderr, "orlith: %s\n", screenshotError->c_str());
    return 1;
  }
  if (layoutFindings > 0 || layoutError) {
    if (layoutError) {
      std::fprintf(stderr, "orlith: the layout check could not run: %s\n", layoutError->c_str());
    } else {
      std::fprintf(stderr, "orlith: the layout check found %zu %s on the last frame\n",
                   layoutFindings, layoutFindings == 1 ? "fault" : "faults");
    }
    // A run that failed otherwise keeps its own code: it says what went wrong first.
    if (Engine::Application::ExitCode() == 0) return kLayoutFindingsExitCode;
  }
  return Engine::Application::ExitCode();
}
