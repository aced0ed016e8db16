#pragma once
// What a caller of the versioned store takes before a backend request and hands back
// with the answer: the store's owner generation and change counter at that moment.
// Owned by: a plain value, copied freely. Thread: any.

#include <cstdint>

namespace Tarv::Core {

struct StoreToken {
  std::int64_t Owner = 0;
  std::int64_t Version = 0;

  bool operator==(const StoreToken&) const = default;
};

}  // namespace Tarv::Core
