#pragma once
// Peers that run in this process on their own threads (a loopback server under test) and can
// say whether they still owe the client something. NetPump::Settle asks them, so that "the
// network has settled" covers both ends of a loopback connection, not only the client's.
// Owned by: process-wide; a peer registers for its own lifetime (not cleared by the static
// reset, which runs between a test's fixture being built and its body). Thread: any.

#include <cstdint>
#include <functional>

namespace Engine {

class LocalPeers {
 public:
  LocalPeers() = delete;

  // busy() answers true while the peer has read something it has not finished answering or
  // has an answer not yet written. It is called on the asking thread and may block briefly
  // to ask the peer's own thread. Remove it before whatever it refers to dies.
  static std::uint64_t Add(std::function<bool()> busy);
  static void Remove(std::uint64_t id);

  // Asks every peer (each one, even after one said yes); true when any is busy.
  static bool AnyBusy();
};

}  // namespace Engine
