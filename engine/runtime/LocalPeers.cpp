#include "engine/runtime/LocalPeers.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<bool()>>> peers;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

std::uint64_t LocalPeers::Add(std::function<bool()> busy) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  const std::uint64_t id = registry.nextId++;
  registry.peers.emplace_back(id, std::move(busy));
  return id;
}

void LocalPeers::Remove(std::uint64_t id) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::erase_if(registry.peers, [id](const auto& entry) { return entry.first == id; });
}

bool LocalPeers::AnyBusy() {
  std::vector<std::function<bool()>> probes;
  {
    // Asked unlocked: a probe may wait on a thread that is adding or removing a peer.
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    for (const auto& entry : registry.peers) probes.push_back(entry.second);
  }
  bool busy = false;
  for (const auto& probe : probes) busy = probe() || busy;
  return busy;
}

}  // namespace Engine
