#include "tools/localbackend/RealtimeService.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "tests/support/realtime/ChannelBackend.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace LocalBackend {

namespace {

// How long the scripted queue takes to find an opponent in the program (tests match at once,
// by hand).
constexpr std::chrono::milliseconds kQueueWait{1500};
// How long a watched room waits before its match starts in the program, and its battle after
// that (the watcher's board is set up by then).
constexpr std::chrono::milliseconds kWatchStartWait{2000};
constexpr std::chrono::milliseconds kWatchBattleWait{3000};

// The demo chat room: who is online, what was said before the player came, and how the
// player's own lines are signed.
constexpr std::int32_t kChatOnline = 12;

Tarv::Models::ChannelFeedEntry ChatLine(std::int32_t id, const char* name, std::int32_t number,
                                        std::int32_t badge, bool flag, const char* text) {
  Tarv::Models::ChannelFeedEntry entry;
  entry.Int0 = id;
  entry.Text1 = name;
  entry.Int2 = number;
  entry.Int3 = badge;
  entry.Flag4 = flag;
  entry.Text5 = text;
  return entry;
}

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
  // The program's battles are played to their end by the scripted opponent side.
  service->realtime.SetScriptedDuel(true);
  service->realtime.SetWatchBattleWait(kWatchBattleWait);
  service->channel.OpenChatRoom({ChatLine(1, "Mira", 34, 1, false, "Good luck in the tournament, everyone!"),
                                 ChatLine(2, "Toren", 21, 0, false, "Anyone up for a practice match?"),
                                 ChatLine(3, "Keeper", 99, 2, true, "Welcome to the hub chat.")},
                                kChatOnline, ChatLine(0, "You", 1, 0, false, ""));
  return service;
}

}  // namespace LocalBackend
