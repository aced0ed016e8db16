// orlith-localbackend: the loopback test backend as a program, for running the client by
// hand. Listens on 127.0.0.1, prints its address on one line and serves until SIGINT or
// SIGTERM.
//
//   orlith-localbackend [--port N] [--static DIR]

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/backend/LoopbackBackend.h"

// The backend API's session protocol (key exchange, envelopes) is served when its module is
// part of the build; without it the program serves routes and static files only.
#if __has_include("tools/localbackend/SessionProtocol.h")
#include "tools/localbackend/SessionProtocol.h"
#define ORLITH_LOCALBACKEND_SESSION_PROTOCOL 1
#endif
#if __has_include("tools/localbackend/RealtimeService.h")
#include "tools/localbackend/RealtimeService.h"
#define ORLITH_LOCALBACKEND_REALTIME 1
#endif

namespace {

struct Options {
  std::uint16_t port = 0;
  std::optional<std::filesystem::path> staticFolder;
};

constexpr const char* kUsage =
    "usage: orlith-localbackend [--port N] [--static DIR]\n"
    "  --port N      listen on 127.0.0.1:N (0, the default, picks a free port)\n"
    "  --static DIR  serve the files of DIR at the root for GET requests\n";

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if ((arg == "--port" || arg == "--static") && i + 1 >= argc) {
      std::fprintf(stderr, "orlith-localbackend: %s needs a value\n", arg.c_str());
      return std::nullopt;
    }
    if (arg == "--port") {
      std::string value = argv[++i];
      char* end = nullptr;
      long port = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || port < 0 || port > 65535) {
        std::fprintf(stderr, "orlith-localbackend: --port '%s' is not a port number\n",
                     value.c_str());
        return std::nullopt;
      }
      options.port = static_cast<std::uint16_t>(port);
    } else if (arg == "--static") {
      options.staticFolder = argv[++i];
      std::error_code ec;
      if (!std::filesystem::is_directory(*options.staticFolder, ec)) {
        std::fprintf(stderr, "orlith-localbackend: --static '%s' is not a folder\n",
                     options.staticFolder->c_str());
        return std::nullopt;
      }
    } else {
      std::fprintf(stderr, "orlith-localbackend: unknown option '%s'\n%s", arg.c_str(), kUsage);
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = Parse(argc, argv);
  if (!options) return 2;

  // Blocked before the server thread starts, so it inherits the mask and the signals wait
  // for sigwait below.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  try {
    TestSupport::LoopbackBackend backend(options->port);
    if (options->staticFolder) backend.ServeStatic("/", *options->staticFolder);
#ifdef ORLITH_LOCALBACKEND_SESSION_PROTOCOL
    auto session = LocalBackend::InstallSessionProtocol(backend);  // lives while serving
#endif
#ifdef ORLITH_LOCALBACKEND_REALTIME
    auto realtime = LocalBackend::InstallRealtimeService(backend);  // /realtime and /channel
#endif
    std::printf("%s\n", backend.BaseUrl().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    backend.Stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orlith-localbackend: %s\n", e.what());
    return 1;
  }
  return 0;
}
