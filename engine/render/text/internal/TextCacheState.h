#pragma once
// The text engine's static state: the list of font assets, and its caches of shaped runs,
// measurements and fallback choices (the shapes PackageCachePruner reaches, see
// TextCaches.h). Internal to engine/render/text.
// Owned by: static state, cleared by the static reset. Thread: main thread only.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/text/Font.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Object.h"

namespace Engine {
class FontAsset;
}

namespace Engine::detail {

// A map from texts to values that forgets entries beyond a number of entries or a total
// weight (what the entries cost: characters, bytes), those not used recently first (the
// clock algorithm: a hit marks its entry, the hand spares a marked entry once). Laid out for
// the text engine's hot paths: the entries sit in one array and keys of up to InlineChars
// characters sit in their entry, found through an open-addressing table of (entry, hash)
// pairs. A miss reads no entry at all, a hit reads one, and a store allocates nothing for a
// short key.
template <class Char, std::size_t InlineChars, class V>
class BoundedCache {
 public:
  using Key = std::basic_string_view<Char>;

  BoundedCache(std::size_t maxCount, std::size_t maxWeight)
      : maxCount_(maxCount), maxWeight_(maxWeight) {}
  BoundedCache(const BoundedCache&) = delete;
  BoundedCache& operator=(const BoundedCache&) = delete;

  // The value, or nullptr when absent.
  const V* Find(Key key) {
    if (count_ == 0) return nullptr;
    bool found = false;
    const std::size_t slot = Probe(key, HashOf(key), found);
    if (!found) return nullptr;
    Entry& entry = entries_[slots_[slot].entry];
    entry.recent = true;
    return &entry.value;
  }
  // The entry of key, made (with a default value the caller then fills in) when absent;
  // `made` tells which. nullptr when an entry that heavy would not be kept. The pointer
  // stays valid until this cache changes again.
  V* FindOrMake(Key key, std::size_t weight, bool& made) {
    made = false;
    if (weight > maxWeight_ || maxCount_ == 0) return const_cast<V*>(Find(key));
    const std::uint32_t hash = HashOf(key);
    if (count_ > 0) {
      bool found = false;
      const std::size_t slot = Probe(key, hash, found);
      if (found) {
        Entry& entry = entries_[slots_[slot].entry];
        entry.recent = true;
        return &entry.value;
      }
    }
    while (count_ + 1 > maxCount_ || weight_ + weight > maxWeight_) EvictOne();
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    bool found = false;
    const std::size_t slot = Probe(key, hash, found);
    const std::uint32_t index = NewEntry();
    Entry& entry = entries_[index];
    entry.SetKey(key);
    entry.weight = weight;
    entry.hash = hash;
    entry.used = true;
    slots_[slot] = {index, hash};
    ++count_;
    weight_ += weight;
    made = true;
    return &entry.value;
  }
  // Forgets the entry (one FindOrMake made and could not fill).
  void Erase(Key key) {
    if (count_ == 0) return;
    bool found = false;
    const std::size_t slot = Probe(key, HashOf(key), found);
    if (found) Remove(slots_[slot].entry);
  }
  void Clear() {
    std::vector<Entry>().swap(entries_);
    std::vector<Slot>().swap(slots_);
    free_ = kNone;
    hand_ = 0;
    count_ = weight_ = 0;
  }
  std::size_t Size() const { return count_; }
  std::size_t Weight() const { return weight_; }

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  struct Entry {
    V value{};
    std::size_t weight = 0;
    std::uint32_t hash = 0;
    std::uint32_t size = 0;  // of the key, in characters
    std::uint32_t nextFree = kNone;
    bool used = false;
    bool recent = false;
    std::array<Char, InlineChars> inlineKey{};
    std::unique_ptr<Char[]> heapKey;  // keys longer than InlineChars

    Key KeyView() const {
      return Key(size <= InlineChars ? inlineKey.data() : heapKey.get(), size);
    }
    void SetKey(Key key) {
      size = static_cast<std::uint32_t>(key.size());
      if (key.size() <= InlineChars) {
        std::copy(key.begin(), key.end(), inlineKey.begin());
      } else {
        heapKey = std::make_unique<Char[]>(key.size());
        std::copy(key.begin(), key.end(), heapKey.get());
      }
    }
  };
  struct Slot {
    std::uint32_t entry = kNone;
    std::uint32_t hash = 0;
  };

  static std::uint32_t HashOf(Key key) {
    const std::size_t hash = std::hash<Key>{}(key);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
  }
  // The slot holding key, or the empty one where it would go. The table is never full.
  std::size_t Probe(Key key, std::uint32_t hash, bool& found) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.entry == kNone) {
        found = false;
        return i;
      }
      if (slot.hash == hash && entries_[slot.entry].KeyView() == key) {
        found = true;
        return i;
      }
    }
  }
  // Doubles the table (at most half full).
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(16, old.size() * 2), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.entry == kNone) continue;
      std::size_t i = slot.hash & mask;
      while (slots_[i].entry != kNone) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }
  std::uint32_t NewEntry() {
    if (free_ != kNone) {
      const std::uint32_t index = free_;
      free_ = entries_[index].nextFree;
      return index;
    }
    entries_.emplace_back();
    return static_cast<std::uint32_t>(entries_.size() - 1);
  }
  // The clock hand: spares a recently read entry once, removes the first one it finds unread.
  void EvictOne() {
    for (;;) {
      if (hand_ >= entries_.size()) hand_ = 0;
      Entry& entry = entries_[hand_];
      if (entry.used && !entry.recent) {
        Remove(static_cast<std::uint32_t>(hand_++));
        return;
      }
      entry.recent = false;
      ++hand_;
    }
  }
  // Takes the entry out of the table (backward-shift deletion keeps every probe chain
  // whole) and the weight, and puts it on the free list.
  void Remove(std::uint32_t index) {
    Entry& entry = entries_[index];
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = entry.hash & mask;
    while (slots_[hole].entry != index) hole = (hole + 1) & mask;
    for (std::size_t next = (hole + 1) & mask; slots_[next].entry != kNone;
         next = (next + 1) & mask) {
      const std::size_t home = slots_[next].hash & mask;
      // The slot's entry moves back into the hole unless its home lies in (hole, next].
      const bool stays =
          hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
      if (stays) continue;
      slots_[hole] = slots_[next];
      hole = next;
    }
    slots_[hole] = Slot{};
    --count_;
    weight_ -= entry.weight;
    entry.value = V{};
    entry.heapKey.reset();
    entry.used = entry.recent = false;
    entry.nextFree = free_;
    free_ = index;
  }

  std::size_t maxCount_;
  std::size_t maxWeight_;
  std::size_t count_ = 0;
  std::size_t weight_ = 0;
  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // a power of two in size, at most half full
  std::uint32_t free_ = kNone;
  std::size_t hand_ = 0;
};

// What the text engine remembers about one font asset, kept under its instance id.
struct FontTextCache {
  // Read by PackageCachePruner to drop the caches of destroyed font assets.
  Ref<Object> fontAsset;
  // Key: one flags character (1 = Bold face, 2 = font features on), then the run's text.
  BoundedCache<char32_t, 16, std::vector<ShapedGlyph>> runs;
  // Key: the measured settings and text (TextGenerator.cpp); value: the preferred size
  // without margins.
  BoundedCache<char, 48, Vector2> measurements;

  FontTextCache();
};

struct TextCacheState {
  // W: every font asset made, in creation order (FontAsset::LoadedFontAssets).
  std::vector<std::weak_ptr<void>> loadedFontAssets;
  // D1: font asset instance id -> its FontTextCache.
  std::unordered_map<std::int32_t, std::shared_ptr<void>> fontCaches;
  // D2: which asset of the global fallback list supplies a character (key: the code
  // point, plus 1 << 30 for the Bold face); empty when none does.
  std::unordered_map<std::int32_t, Ref<Object>> globalFallback;
  // D3: which asset of a font asset's own fallback table supplies a character (key: the
  // asset's instance id, the code point and the Bold flag as bytes; text keys because that
  // is the shape the pruner reaches).
  std::unordered_map<std::string, Ref<Object>> tableFallback;
  // The font setup (options, fallback tables and lists, sprite assets) the measurements
  // and fallback choices were made with.
  std::uint64_t setupGeneration = 0;
};

TextCacheState& CacheState();
// The font asset's cache, made when missing (or when the id now names another asset).
FontTextCache& CacheOf(const FontAsset& asset);
// Called when anything that fallback choices or measurements depend on changes: a font
// asset's option, fallback table or destruction, the text settings. Safe at any time,
// static destruction included.
void FontSetupChanged();
// Drops measurements and fallback choices made with an older font setup.
void ForgetStaleChoices();

}  // namespace Engine::detail
