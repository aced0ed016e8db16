#include "engine/runtime/StaticReset.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Entry {
  std::string name;
  std::function<void()> reset;
};

// Function-local so registrations from other translation units' static
// initialisers never run before the list exists.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void StaticReset::Register(std::string name, std::function<void()> reset) {
  Entries().push_back({std::move(name), std::move(reset)});
}

void StaticReset::ResetAll() {
  // Index loop: a reset may register another one while we run.
  auto& entries = Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto reset = entries[i].reset;
    reset();
  }
}

std::size_t StaticReset::Count() { return Entries().size(); }

}  // namespace Engine
