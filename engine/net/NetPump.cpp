#include "engine/net/NetPump.h"

#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/WebSocket.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/LocalPeers.h"

namespace Engine {

std::size_t NetPump::PollAll() {
  std::size_t ran = HttpClient::Poll();
  ran += WebSocket::Poll();
  return ran;
}

void NetPump::IdleWait(double seconds) {
  if (HttpClient::WaitAndTransfer(seconds)) return;
  if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::size_t NetPump::InFlight() { return HttpClient::ActiveCount() + WebSocket::InFlightCount(); }

bool NetPump::Settle(double maxRealSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(maxRealSeconds));
  while (true) {
    std::size_t ran = PollAll();
    ran += Dispatcher::RunPending();
    if (ran == 0 && InFlight() == 0 && !LocalPeers::AnyBusy()) {
      // A peer that was idle when asked had written everything it owed before it answered,
      // so one more pass sees all of it; nothing then means settled.
      ran = PollAll();
      ran += Dispatcher::RunPending();
      if (ran == 0 && InFlight() == 0) return true;
    }
    if (Clock::now() >= deadline) return false;
    // Something is owed by a peer or another thread: give it the processor rather than spin.
    if (ran == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

}  // namespace Engine
