#pragma once
// What a board view's optional badge object offers: the index it shows.
// Owned by: the implementing component. Thread: main thread.

#include <cstdint>

namespace Tarv::DataGame {

class BoardBadge {
 public:
  virtual ~BoardBadge() = default;
  virtual void SetIndex(std::uint32_t index) = 0;
};

}  // namespace Tarv::DataGame
