#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/runtime/StartupHooks.h"

#ifndef ORLITH_VERSION
#error "ORLITH_VERSION must be defined by the build"
#endif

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

  std::size_t hooks = Engine::StartupHooks::RunBeforeSceneLoad();
  hooks += Engine::StartupHooks::RunPhase(Engine::StartupPhase::AfterSceneLoad);
  std::printf("orlith %s: runtime initialised, %zu start-up hooks ran\n", ORLITH_VERSION, hooks);
  return 0;
}
