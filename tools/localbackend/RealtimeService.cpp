#include "tools/localbackend/RealtimeService.h"

#include <chrono>
#include <string>

#include "tests/support/realtime/ChannelBackend.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace LocalBackend {

namespace {

// How long the scripted queue takes to find an opponent in the program (tests match at once,
// by hand).
constexpr std::chrono::milliseconds kQueueWait{1500};
// How long a watched room waits before its match starts in the program.
constexpr std::chrono::milliseconds kWatchStartWait{2000};

}  // namespace

struct RealtimeService {
  explicit RealtimeService(TestSupport::LoopbackBackend& backend)
      : realtime(backend, "/realtime"), channel(backend, std::string()) {}
  TestSupport::LiveSessionPeer realtime;
  TestSupport::ChannelBackend channel;
};

std::shared_ptr<RealtimeService> InstallRealtimeService(TestSupport::LoopbackBackend& backend) {
  auto service = std::make_shared<RealtimeService>(backend);
  service->realtime.SetQueueWait(kQueueWait);
  service->realtime.SetWatchStartWait(kWatchStartWait);
  return service;
}

}  // namespace LocalBackend
