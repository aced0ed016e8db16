// orlith-localbackend: the loopback test backend as a program, for running the client by
// hand. Listens on 127.0.0.1, prints its address on one line and serves until SIGINT or
// SIGTERM.
//
//   orlith-localbackend [--port N] [--static DIR] [--jobs FILE [--lease-seconds N] [--uploads DIR]]
//                       [--demo [--demo-notice a|b] [--demo-failing-prefetch] [--demo-no-entries]
//                        [--demo-balance N] [--demo-content-version TEXT] [--data-dir DIR]]
//
// With --jobs it also serves the avatar worker's job API over the jobs of FILE; the token it
// accepts is read from ORLITH_WORKER_TOKEN (the worker's own variable), never from a flag
// (which any local user could read in the process list) and never a built-in one.
//
// With --demo it also serves the demo account (tests/support/demo) behind the session
// protocol; the store ticket secret and user id come from the store stand-in's own variables
// ORLITH_STORE_TICKET_SECRET and ORLITH_STORE_USER_ID, for the same reason. With --data-dir
// the demo account's tokens and progress are kept in that folder, so a restart on the same
// port goes on where it stopped.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/backend/JobBackend.h"
#include "tests/support/backend/LoopbackBackend.h"

// The backend API's session protocol (key exchange, envelopes) is served when its module is
// part of the build; without it the program serves routes and static files only.
#if __has_include("tools/localbackend/SessionProtocol.h")
#include "tools/localbackend/SessionProtocol.h"
#define ORLITH_LOCALBACKEND_SESSION_PROTOCOL 1
#endif
#if defined(ORLITH_LOCALBACKEND_SESSION_PROTOCOL) && \
    __has_include("tools/localbackend/DemoService.h")
#include "tools/localbackend/DemoService.h"
#define ORLITH_LOCALBACKEND_DEMO 1
#endif
#if __has_include("tools/localbackend/RealtimeService.h")
#include "tools/localbackend/RealtimeService.h"
#define ORLITH_LOCALBACKEND_REALTIME 1
#endif

namespace {

struct Options {
  std::uint16_t port = 0;
  std::optional<std::filesystem::path> staticFolder;
  std::optional<std::filesystem::path> jobsFile;
  std::optional<std::filesystem::path> uploadsFolder;
  std::optional<std::filesystem::path> dataFolder;  // --data-dir
  double leaseSeconds = 300;
  bool demo = false;
  bool demoOption = false;  // any --demo-... flag
#ifdef ORLITH_LOCALBACKEND_DEMO
  LocalBackend::DemoOptions demoOptions;
#endif
};

constexpr const char* kUsage =
    "usage: orlith-localbackend [--port N] [--static DIR] [--jobs FILE [--lease-seconds N] "
    "[--uploads DIR]]\n"
    "                           [--demo [--demo-notice a|b] [--demo-failing-prefetch] "
    "[--demo-no-entries] [--demo-balance N] [--demo-content-version TEXT]\n"
    "                            [--demo-group-fault NAME] [--demo-in-group] "
    "[--demo-shop-fault NAME] [--demo-pooled-fault FAMILY:CODE]\n"
    "                            [--data-dir DIR]]\n"
    "  --port N           listen on 127.0.0.1:N (0, the default, picks a free port)\n"
    "  --static DIR       serve the files of DIR at the root for GET requests\n"
    "  --jobs FILE        serve the avatar job API over the jobs of FILE (token: "
    "ORLITH_WORKER_TOKEN)\n"
    "  --lease-seconds N  how long a claim holds a job (default 300)\n"
    "  --uploads DIR      keep each job's metadata, still and animation under DIR\n"
    "  --demo             serve the demo account (store ticket: ORLITH_STORE_TICKET_SECRET,\n"
    "                     ORLITH_STORE_USER_ID)\n"
    "  --demo-notice a|b  the first key exchange answers notice status A or B\n"
    "  --demo-failing-prefetch  the boot prefetch answers 500\n"
    "  --demo-no-entries  the account starts without entries (a new player)\n"
    "  --demo-balance N   the account's starting balance (default 500)\n"
    "  --demo-content-version TEXT  the content version the key exchange answers (default:\n"
    "                     the --static folder's catalogue's)\n"
    "  --demo-group-fault NAME  a group scene failure: home-gone, home-unknown, home-500,\n"
    "                     home-not-json, create-funds, create-refused or join-refused\n"
    "  --demo-in-group    every entry starts as the owner of a group\n"
    "  --demo-grant-notice  the event status announces a granted rename ticket, once per entry\n"
    "  --demo-roster-materials  the first entry holds six rename tickets and the roster's skill materials\n"
    "  --demo-series-finals  series A and C start at their last step (their special battles)\n"
    "  --demo-shop-fault NAME  a shop popup failure: read-500 (the offers' reads), buy-500 or\n"
    "                     buy-owned (the appearance offer's purchase)\n"
    "  --demo-pooled-fault FAMILY:CODE  a pooled list failure: FAMILY screens, ranking, events,\n"
    "                     lobby or spots; CODE 500 (every route), an error code of the list\n"
    "                     screens or the lobby (every action refused with it) or reentry (the\n"
    "                     family's first action answers the lobby's re-entry code)\n"
    "  --data-dir DIR     keep the demo account's tokens and progress in DIR across restarts\n";

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    const bool takesValue = arg == "--port" || arg == "--static" || arg == "--jobs" ||
                            arg == "--lease-seconds" || arg == "--uploads" ||
                            arg == "--demo-notice" || arg == "--demo-content-version" ||
                            arg == "--data-dir";
    if (takesValue && i + 1 >= argc) {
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
    } else if (arg == "--jobs") {
      options.jobsFile = argv[++i];
    } else if (arg == "--uploads") {
      options.uploadsFolder = argv[++i];
    } else if (arg == "--lease-seconds") {
      std::string value = argv[++i];
      char* end = nullptr;
      const double seconds = std::strtod(value.c_str(), &end);
      if (value.empty() || *end != '\0' || !(seconds > 0) || seconds > 86400 * 7) {
        std::fprintf(
            stderr,
            "orlith-localbackend: --lease-seconds '%s' is not a positive number of seconds\n",
            value.c_str());
        return std::nullopt;
      }
      options.leaseSeconds = seconds;
#ifdef ORLITH_LOCALBACKEND_DEMO
    } else if (arg == "--demo") {
      options.demo = true;
    } else if (arg == "--demo-notice") {
      const std::string value = argv[++i];
      using Notice = TestSupport::DemoAccountSettings::Notice;
      if (value != "a" && value != "b") {
        std::fprintf(stderr, "orlith-localbackend: --demo-notice '%s' is not a or b\n",
                     value.c_str());
        return std::nullopt;
      }
      options.demoOptions.notice = value == "a" ? Notice::StatusA : Notice::StatusB;
      options.demoOption = true;
    } else if (arg == "--demo-failing-prefetch") {
      options.demoOptions.failingPrefetch = true;
      options.demoOption = true;
    } else if (arg == "--demo-no-entries") {
      options.demoOptions.noEntries = true;
      options.demoOption = true;
    } else if (arg == "--demo-group-fault") {
      const std::string value = i + 1 < argc ? argv[++i] : "";
      const auto fault = TestSupport::DemoAccountSettings::GroupFaultNamed(value);
      if (!fault) {
        std::fprintf(stderr, "orlith-localbackend: --demo-group-fault '%s' is not a fault\n",
                     value.c_str());
        return std::nullopt;
      }
      options.demoOptions.groupFault = *fault;
      options.demoOption = true;
    } else if (arg == "--demo-shop-fault") {
      const std::string value = i + 1 < argc ? argv[++i] : "";
      const auto fault = TestSupport::DemoAccountSettings::PooledShopFaultNamed(value);
      if (!fault) {
        std::fprintf(stderr, "orlith-localbackend: --demo-shop-fault '%s' is not a fault\n",
                     value.c_str());
        return std::nullopt;
      }
      options.demoOptions.shopFault = *fault;
      options.demoOption = true;
    } else if (arg == "--demo-pooled-fault") {
      const std::string value = i + 1 < argc ? argv[++i] : "";
      const auto fault = TestSupport::DemoAccountSettings::PooledFaultNamed(value);
      if (!fault) {
        std::fprintf(stderr, "orlith-localbackend: --demo-pooled-fault '%s' is not a fault\n",
                     value.c_str());
        return std::nullopt;
      }
      options.demoOptions.pooledFault = *fault;
      options.demoOption = true;
    } else if (arg == "--demo-in-group") {
      options.demoOptions.inGroup = true;
      options.demoOption = true;
    } else if (arg == "--demo-grant-notice") {
      options.demoOptions.grantNotice = true;
      options.demoOption = true;
    } else if (arg == "--demo-roster-materials") {
      options.demoOptions.rosterMaterials = true;
      options.demoOption = true;
    } else if (arg == "--demo-series-finals") {
      options.demoOptions.seriesFinals = true;
      options.demoOption = true;
    } else if (arg == "--demo-balance") {
      // A number of at most 15 digits, so that no balance can overflow what it is added to.
      const std::string value = i + 1 < argc ? argv[++i] : "";
      if (value.empty() || value.size() > 15 ||
          value.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "orlith-localbackend: --demo-balance '%s' is not a number\n",
                     value.c_str());
        return std::nullopt;
      }
      options.demoOptions.balance = std::stoll(value);
      options.demoOption = true;
    } else if (arg == "--demo-content-version") {
      options.demoOptions.contentVersion = argv[++i];
      options.demoOption = true;
    } else if (arg == "--data-dir") {
      options.dataFolder = std::filesystem::absolute(argv[++i]);
      options.demoOption = true;
#endif
    } else {
      std::fprintf(stderr, "orlith-localbackend: unknown option '%s'\n%s", arg.c_str(), kUsage);
      return std::nullopt;
    }
  }
  if ((options.uploadsFolder || options.leaseSeconds != 300) && !options.jobsFile) {
    std::fprintf(stderr, "orlith-localbackend: --lease-seconds and --uploads need --jobs\n");
    return std::nullopt;
  }
  if (options.demoOption && !options.demo) {
    std::fprintf(stderr, "orlith-localbackend: the --demo-... options and --data-dir need --demo\n");
    return std::nullopt;
  }
#ifdef ORLITH_LOCALBACKEND_DEMO
  options.demoOptions.servedFolder = options.staticFolder;
#endif
  return options;
}

// The job API's token: ORLITH_WORKER_TOKEN, trimmed; none when unset or blank.
std::optional<std::string> JobToken() {
  const char* value = std::getenv("ORLITH_WORKER_TOKEN");
  if (value == nullptr) return std::nullopt;
  std::string token = value;
  const auto first = token.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  token = token.substr(first, token.find_last_not_of(" \t\r\n") - first + 1);
  return token;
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
    std::optional<TestSupport::JobBackend> jobs;
    if (options->jobsFile) {
      const auto token = JobToken();
      if (!token) {
        std::fprintf(
            stderr, "orlith-localbackend: --jobs needs the job API token in ORLITH_WORKER_TOKEN\n");
        return 2;
      }
      TestSupport::JobBackendOptions jobOptions;
      jobOptions.Token = *token;
      jobOptions.LeaseSeconds = options->leaseSeconds;
      jobOptions.UploadsFolder = options->uploadsFolder;
      jobs.emplace(backend, jobOptions);
      jobs->LoadJobsFile(*options->jobsFile);
    }
#ifdef ORLITH_LOCALBACKEND_SESSION_PROTOCOL
    auto session = LocalBackend::InstallSessionProtocol(backend);  // lives while serving
#endif
#ifdef ORLITH_LOCALBACKEND_DEMO
    std::unique_ptr<TestSupport::DemoAccount> demo;
    if (options->demo) demo = LocalBackend::InstallDemoAccount(*session, options->demoOptions);
    if (demo && options->dataFolder) LocalBackend::KeepDemoState(*demo, *options->dataFolder);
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
