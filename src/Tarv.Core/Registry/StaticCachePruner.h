#pragma once
// Drops what the process-wide caches still hold of destroyed engine objects, and gives back
// the room of a cache that grew far beyond what it holds. The hub runs it at every arrival,
// after the memory settle. It never fails.
// Owned by: a stateless function. Thread: main thread only.

namespace Tarv::Core {

class StaticCachePruner {
 public:
  StaticCachePruner() = delete;

  static void Prune();
};

}  // namespace Tarv::Core
