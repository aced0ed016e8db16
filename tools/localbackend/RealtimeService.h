#pragma once
// The local backend's realtime side: the scripted live session peer at /realtime (welcome and
// idle, rooms with a scripted second member, the room list, a queue that matches after 1.5 s,
// docs/realtime.md) and the second channel at /channel (any non-empty channel key is accepted).
// Owned by: main, for as long as it serves. Thread: main; the scripts run on the server thread.

#include <memory>

#include "tests/support/backend/LoopbackBackend.h"

namespace LocalBackend {

struct RealtimeService;
std::shared_ptr<RealtimeService> InstallRealtimeService(TestSupport::LoopbackBackend& backend);

}  // namespace LocalBackend
