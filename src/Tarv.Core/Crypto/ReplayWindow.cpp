#include "Tarv.Core/Crypto/ReplayWindow.h"

namespace Tarv::Core {

bool ReplayWindow::Accept(std::int64_t counter) {
  if (counter < 1) return false;  // also every counter with its top bit set
  if (counter > highest_) {
    // Both are >= 0 here, so the difference cannot overflow.
    std::int64_t gap = counter - highest_;
    bitmap_ = gap >= kWidth ? 1 : (bitmap_ << gap) | 1;
    highest_ = counter;
    return true;
  }
  std::int64_t distance = highest_ - counter;
  if (distance >= kWidth) return false;
  std::uint64_t bit = std::uint64_t{1} << distance;
  if (bitmap_ & bit) return false;
  bitmap_ |= bit;
  return true;
}

void ReplayWindow::Reset() {
  highest_ = 0;
  bitmap_ = 0;
}

}  // namespace Tarv::Core
