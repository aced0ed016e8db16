#pragma once
// A small ordered set of content keys that callers fill and then prepare in one go.
// Owned by: its caller (a value). Thread: main thread.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Tarv::Core {

class ContentKeySet {
 public:
  // ArgumentError for an empty or white-space key; a key already there is ignored.
  void Add(std::string_view key);
  // In order of first addition.
  const std::vector<std::string>& Keys() const { return keys_; }
  // Prepares the keys with the progress view shown; true only when content was downloaded.
  Engine::Task<bool> PrepareAsync(Engine::CancellationToken cancellation = {},
                                  std::string label = {}) const;

 private:
  std::vector<std::string> keys_;
  std::unordered_set<std::string> set_;
};

}  // namespace Tarv::Core
