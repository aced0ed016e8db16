#include "engine/render/raster/Damage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

namespace Engine::Raster {
namespace {

std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 30;
  h *= 0xBF58476D1CE4E5B9ULL;
  h ^= h >> 27;
  h *= 0x94D049BB133111EBULL;
  h ^= h >> 31;
  return h;
}

std::int64_t Area(const PixelRect& r) {
  return r.IsEmpty() ? 0 : static_cast<std::int64_t>(r.width) * r.height;
}


bool Overlap(const PixelRect& a, const PixelRect& b) { return !a.Intersect(b).IsEmpty(); }

// Many small boxes (a camera moved, hundreds of sprites changed): cells of a coarse grid,
// then runs of marked cells on each row of cells, runs of equal columns on consecutive rows
// joined. Disjoint by construction.
std::vector<PixelRect> OnGrid(const std::vector<PixelRect>& rects, const PixelRect& screen) {
  constexpr std::int32_t kCell = 32;
  const std::int32_t columns = (screen.width + kCell - 1) / kCell;
  const std::int32_t rows = (screen.height + kCell - 1) / kCell;
  std::vector<std::uint8_t> marked(static_cast<std::size_t>(columns) * rows, 0);
  for (const PixelRect& r : rects) {
    const std::int32_t c0 = (r.x - screen.x) / kCell;
    const std::int32_t c1 = (r.XMax() - 1 - screen.x) / kCell;
    const std::int32_t r0 = (r.y - screen.y) / kCell;
    const std::int32_t r1 = (r.YMax() - 1 - screen.y) / kCell;
    for (std::int32_t row = r0; row <= r1; ++row) {
      std::fill_n(marked.begin() + static_cast<std::ptrdiff_t>(row) * columns + c0, c1 - c0 + 1, 1);
    }
  }
  std::vector<PixelRect> out;
  std::vector<PixelRect> open;  // runs of the row of cells below, still growing upwards
  for (std::int32_t row = 0; row < rows; ++row) {
    std::vector<PixelRect> runs;
    for (std::int32_t c = 0; c < columns;) {
      if (marked[static_cast<std::size_t>(row) * columns + c] == 0) {
        ++c;
        continue;
      }
      const std::int32_t start = c;
      while (c < columns && marked[static_cast<std::size_t>(row) * columns + c] != 0) ++c;
      runs.push_back(
          {screen.x + start * kCell, screen.y + row * kCell, (c - start) * kCell, kCell});
    }
    std::vector<PixelRect> next;
    for (PixelRect& run : runs) {
      const auto below = std::find_if(open.begin(), open.end(), [&](const PixelRect& o) {
        return o.x == run.x && o.width == run.width && o.YMax() == run.y;
      });
      if (below != open.end()) {
        run = Union(*below, run);
        open.erase(below);
      }
      next.push_back(run);
    }
    out.insert(out.end(), open.begin(), open.end());
    open = std::move(next);
  }
  out.insert(out.end(), open.begin(), open.end());
  for (PixelRect& r : out) r = r.Intersect(screen);
  return out;
}

// The old commands of each digest, first to last, in flat arrays: an open-addressed table of
// digests, each slot heading a chain through the commands (a frame pairs about a thousand of
// them, and a map of lists was two allocations each).
class OldCommandsByDigest {
 public:
  explicit OldCommandsByDigest(std::span<const DrawnCommand> before) : next_(before.size(), -1) {
    std::size_t slots = 16;
    while (slots < before.size() * 2) slots *= 2;
    slots_.resize(slots);
    mask_ = slots - 1;
    for (std::size_t j = 0; j < before.size(); ++j) {
      Slot& slot = Find(before[j].digest);
      const auto index = static_cast<std::int32_t>(j);
      if (slot.tail < 0) {
        slot.digest = before[j].digest;
        slot.head = index;
      } else {
        next_[static_cast<std::size_t>(slot.tail)] = index;
      }
      slot.tail = index;
    }
  }

  // The first old command of the digest not taken yet, now taken; -1 when none is left.
  std::int32_t TakeFirst(std::uint64_t digest) {
    Slot& slot = Find(digest);
    const std::int32_t first = slot.head;
    if (first >= 0) slot.head = next_[static_cast<std::size_t>(first)];
    return first;
  }

 private:
  struct Slot {
    std::uint64_t digest = 0;
    std::int32_t head = -1;  // the first not taken; -1 when free or all are taken
    std::int32_t tail = -1;  // the last; -1 when free
  };

  // The digest's slot, or the free one where it would go.
  Slot& Find(std::uint64_t digest) {
    for (std::size_t at = Mix(digest) & mask_;; at = (at + 1) & mask_) {
      Slot& slot = slots_[at];
      if (slot.tail < 0 || slot.digest == digest) return slot;
    }
  }

  std::vector<Slot> slots_;
  std::vector<std::int32_t> next_;
  std::size_t mask_ = 0;
};

ReadLog*& CurrentLog() {
  static ReadLog* log = nullptr;
  return log;
}

}  // namespace

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const std::int32_t x0 = std::min(a.x, b.x);
  const std::int32_t y0 = std::min(a.y, b.y);
  const std::int32_t x1 = std::max(a.XMax(), b.XMax());
  const std::int32_t y1 = std::max(a.YMax(), b.YMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

ReadLog* CurrentReadLog() { return CurrentLog(); }

void PromiseOpaqueProgram() {
  if (ReadLog* log = CurrentLog()) log->opaqueProgram = true;
}

ReadLogScope::ReadLogScope(ReadLog* log) : previous_(CurrentLog()) { CurrentLog() = log; }

ReadLogScope::~ReadLogScope() { CurrentLog() = previous_; }

void Digest::Add(const void* data, std::size_t size) {
  // Four lanes of one multiply each per 8 bytes: vertex lists are most of what is fed. The
  // lanes are worked in locals, 32 bytes a round (through the array, each word waited on the
  // last word's store); every run starts at the first lane, and the length fed so far is
  // mixed into the last lane's tail, so runs of other lengths still differ.
  constexpr std::uint64_t kPrime = 0x9E3779B97F4A7C15ULL;
  const auto* bytes = static_cast<const unsigned char*>(data);
  length_ += size;
  std::uint64_t h0 = lanes_[0], h1 = lanes_[1], h2 = lanes_[2], h3 = lanes_[3];
  const auto feed = [&](std::uint64_t& h, const unsigned char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    h = (h ^ word) * kPrime;
    h ^= h >> 32;
  };
  while (size >= 32) {
    feed(h0, bytes);
    feed(h1, bytes + 8);
    feed(h2, bytes + 16);
    feed(h3, bytes + 24);
    bytes += 32;
    size -= 32;
  }
  if (size >= 8) {
    feed(h0, bytes);
    bytes += 8;
    size -= 8;
  }
  if (size >= 8) {
    feed(h1, bytes);
    bytes += 8;
    size -= 8;
  }
  if (size >= 8) {
    feed(h2, bytes);
    bytes += 8;
    size -= 8;
  }
  // The last 0 to 7 bytes, taken in one load of four, two and one each as the length has
  // them, and shifted into place: the word a copy of them would hold. A copy of a variable
  // length writes the word on the stack a byte at a time, and the whole-word read after it
  // waited for those stores on every call (most calls feed a few small values).
  std::uint64_t word = 0;
  unsigned shift = 0;
  if (size & 4) {
    std::uint32_t four;
    std::memcpy(&four, bytes, 4);
    word = four;
    bytes += 4;
    shift = 32;
  }
  if (size & 2) {
    std::uint16_t two;
    std::memcpy(&two, bytes, 2);
    word |= static_cast<std::uint64_t>(two) << shift;
    bytes += 2;
    shift += 16;
  }
  if (size & 1) word |= static_cast<std::uint64_t>(*bytes) << shift;
  h3 = (h3 ^ word ^ (static_cast<std::uint64_t>(size) << 56) ^ length_) * kPrime;
  h3 ^= h3 >> 32;
  lanes_[0] = h0;
  lanes_[1] = h1;
  lanes_[2] = h2;
  lanes_[3] = h3;
}

std::uint64_t Digest::Value() const {
  std::uint64_t h = Mix(length_);
  for (const std::uint64_t lane : lanes_) h = Mix(h ^ lane);
  return h;
}

std::vector<PixelRect> MergeDamage(std::vector<PixelRect> rects, const PixelRect& screen) {
  for (PixelRect& r : rects) r = r.Intersect(screen);
  std::erase_if(rects, [](const PixelRect& r) { return r.IsEmpty(); });
  if (rects.empty()) return rects;
  if (rects.size() > 64) rects = OnGrid(rects, screen);
  if (rects.size() > 64) {
    PixelRect all = rects.front();
    for (const PixelRect& r : rects) all = Union(all, r);
    rects.assign(1, all);
  }
  for (;;) {
    // Overlapping boxes, and boxes whose union wastes nothing, become one.
    bool merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const PixelRect both = Union(rects[i], rects[j]);
        if (Overlap(rects[i], rects[j]) || Area(both) == Area(rects[i]) + Area(rects[j])) {
          rects[i] = both;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
    if (merged) continue;
    if (rects.size() <= kMaxDamageRects) break;
    // Too many: join the pair whose union adds the fewest pixels.
    std::size_t bestI = 0;
    std::size_t bestJ = 1;
    std::int64_t bestWaste = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const std::int64_t waste =
            Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (waste < bestWaste) {
          bestWaste = waste;
          bestI = i;
          bestJ = j;
        }
      }
    }
    rects[bestI] = Union(rects[bestI], rects[bestJ]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
  }
  std::int64_t covered = 0;
  for (const PixelRect& r : rects) covered += Area(r);
  if (covered * 10 >= Area(screen) * 7) return {screen};
  return rects;
}

std::vector<PixelRect> DamageBetween(std::span<const DrawnCommand> before,
                                     std::span<const DrawnCommand> now, const PixelRect& screen) {
  // Pair each new command with the first unpaired old one of the same digest.
  OldCommandsByDigest olds(before);
  std::vector<std::int32_t> pair(now.size(), -1);
  for (std::size_t i = 0; i < now.size(); ++i) pair[i] = olds.TakeFirst(now[i].digest);
  // The longest chain of pairs in the same order on both sides stays; patience sorting.
  std::vector<std::int32_t> tails;  // new index ending the best chain of each length
  std::vector<std::int32_t> previous(now.size(), -1);
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (pair[i] < 0) continue;
    const auto at = std::lower_bound(tails.begin(), tails.end(), pair[i],
                                     [&](std::int32_t tail, std::int32_t old) {
                                       return pair[static_cast<std::size_t>(tail)] < old;
                                     });
    if (at != tails.begin()) previous[i] = *(at - 1);
    if (at == tails.end()) {
      tails.push_back(static_cast<std::int32_t>(i));
    } else {
      *at = static_cast<std::int32_t>(i);
    }
  }
  std::vector<bool> keptNow(now.size(), false);
  std::vector<bool> keptBefore(before.size(), false);
  for (std::int32_t i = tails.empty() ? -1 : tails.back(); i >= 0;
       i = previous[static_cast<std::size_t>(i)]) {
    keptNow[static_cast<std::size_t>(i)] = true;
    keptBefore[static_cast<std::size_t>(pair[static_cast<std::size_t>(i)])] = true;
  }
  std::vector<PixelRect> damaged;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (!keptNow[i] && !now[i].bounds.IsEmpty()) damaged.push_back(now[i].bounds);
  }
  for (std::size_t j = 0; j < before.size(); ++j) {
    if (!keptBefore[j] && !before[j].bounds.IsEmpty()) damaged.push_back(before[j].bounds);
  }
  return MergeDamage(std::move(damaged), screen);
}

}  // namespace Engine::Raster
