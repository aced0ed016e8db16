#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/scene/Application.h"
#include "engine/scene/Player.h"

#ifndef ORLITH_VERSION
#error "ORLITH_VERSION must be defined by the build"
#endif

namespace {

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

  InstallQuitSignals();
  const std::size_t hooks = Engine::Player::Start();
  std::printf("orlith %s: runtime initialised, %zu start-up hooks ran\n", ORLITH_VERSION, hooks);
  std::fflush(stdout);
  const std::int64_t frames = Engine::Player::RunRealTime(line.frames.value_or(-1));
  std::printf("orlith: quit after %lld frames\n", static_cast<long long>(frames));
  return Engine::Application::ExitCode();
}
