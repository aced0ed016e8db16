/*
 * Turns downloaded image bytes into sprites, keeps them by address and decides when unused ones
 * are destroyed. LoadInto shows an image: it answers from the lease or the map, or files a request
 * with RemoteImageHost and waits for it to end. AcquireSteps and ReleaseSteps move entries between
 * idle and referenced and adjust the shared idle byte count, which Trim holds to the budget.
 * Decoding checks the declared size first, then builds only the mip level needed. The static
 * functions all share one CacheState.
 */
#include "Tarv.Core/Rendering/RemoteSpriteCache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "Tarv.Core/Rendering/RemoteImageHost.h"
#include "Tarv.Core/Rendering/RemoteSpriteLease.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace Tarv::Core {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 4> kHeaderChunkType = {'I', 'H', 'D', 'R'};

// idleBytes counts the bytes of entries with no references. useClock is a counter, not a time: it
// grows by one per use, so two uses never tie and the smallest lastUse is the oldest.
struct CacheState {
  std::map<std::string, RemoteSpriteCache::EntryPtr> entries;
  std::vector<std::string> scratchKeys;
  std::int64_t idleBytes = 0;
  std::int64_t useClock = 0;
  bool hooksInstalled = false;
  Engine::EventToken sceneUnloadedToken;
  Engine::EventToken lowMemoryToken;
};

// A function-local static is built on first use, so the order in which static objects are
// initialised does not matter.
CacheState& State() {
  static CacheState state;
  return state;
}

void RequireKey(const std::string& key, const char* what) {
  if (key.empty()) throw Engine::ArgumentNullError(std::string(what) + ": key is empty");
}

}  // namespace

// ---- Entries ----

std::int64_t RemoteSpriteCache::NextUse() { return ++State().useClock; }

RemoteSpriteCache::EntryPtr RemoteSpriteCache::Add(const std::string& key,
                                                   std::shared_ptr<Engine::Sprite> sprite,
                                                   std::int64_t byteSize) {
  RequireKey(key, "RemoteSpriteCache.Add");
  CacheState& state = State();
  if (auto found = state.entries.find(key); found != state.entries.end()) {
    // The cache takes over the sprite it is given, so a duplicate is destroyed here rather than
    // left without an owner. The caller must go on with the returned entry, not with its own
    // sprite.
    DestroySpriteAndTexture(sprite);
    return found->second;
  }
  auto entry = std::make_shared<RemoteSpriteEntry>();
  entry->sprite = std::move(sprite);
  entry->byteSize = byteSize;
  entry->lastUse = NextUse();
  state.entries.emplace(key, entry);
  // A new entry has no references yet, so it starts out idle and its bytes count at once.
  state.idleBytes += byteSize;
  // Passing the entry as keep stops it from being evicted before a lease can take it. With two
  // idle 2048 x 2048 sprites the sum is 33,554,432 bytes, over the budget of 25,165,824, so the
  // older one goes and 16,777,216 remain.
  Trim(kIdleBudgetBytes, entry);
  return entry;
}

void RemoteSpriteCache::AcquireSteps(RemoteSpriteEntry& entry) {
  // Only the step from 0 to 1 takes the bytes out of the idle sum; further references change just
  // the count and the last use.
  if (entry.referenceCount == 0) State().idleBytes -= entry.byteSize;
  ++entry.referenceCount;
  entry.lastUse = NextUse();
}

void RemoteSpriteCache::ReleaseSteps(RemoteSpriteEntry& entry) {
  // A release without a matching acquire is ignored, so the count cannot go below zero and the
  // bytes are not added twice.
  if (entry.referenceCount == 0) return;
  if (--entry.referenceCount > 0) return;
  entry.lastUse = NextUse();
  State().idleBytes += entry.byteSize;
  // Nothing is kept back here. The entry just released has the newest use, so it is the last
  // candidate, but it too goes if the sum is still over the budget.
  Trim(kIdleBudgetBytes, nullptr);
}

void RemoteSpriteCache::Acquire(const EntryPtr& entry) {
  if (entry) AcquireSteps(*entry);
}

void RemoteSpriteCache::Release(const EntryPtr& entry) {
  if (entry) ReleaseSteps(*entry);
}

// Each round scans the whole map for the idle entry with the smallest lastUse and evicts it, which
// lowers idleBytes and brings the loop nearer its end.
void RemoteSpriteCache::Trim(std::int64_t limitBytes, const EntryPtr& keep) {
  CacheState& state = State();
  while (state.idleBytes > limitBytes) {
    const std::string* oldest = nullptr;
    std::int64_t oldestUse = 0;
    for (const auto& [key, entry] : state.entries) {
      if (entry->referenceCount > 0 || entry == keep) continue;
      if (oldest == nullptr || entry->lastUse < oldestUse) {
        oldest = &key;
        oldestUse = entry->lastUse;
      }
    }
    // What is left is referenced or is keep, so the idle bytes may stay above the limit. Without
    // this return the loop would not end.
    if (oldest == nullptr) return;
    // oldest points at a key inside the map node that Evict erases, so Evict gets its own copy.
    Evict(std::string(*oldest));
  }
}

void RemoteSpriteCache::PurgeIdle() {
  CacheState& state = State();
  state.scratchKeys.clear();
  for (const auto& [key, entry] : state.entries) {
    if (entry->referenceCount == 0) state.scratchKeys.push_back(key);
  }
  // Evict walks the map, so the keys are taken out of the scratch list first.
  std::vector<std::string> keys = std::move(state.scratchKeys);
  // A moved-from vector is valid but its content is unspecified; clearing it makes the scratch
  // list surely empty.
  state.scratchKeys.clear();
  for (const std::string& key : keys) Evict(key);
}

void RemoteSpriteCache::Evict(const std::string& key) {
  CacheState& state = State();
  const auto found = state.entries.find(key);
  if (found == state.entries.end()) {
    throw Engine::KeyNotFoundError("RemoteSpriteCache.Evict: no entry for '" + key + "'");
  }
  // The local pointer keeps the entry alive after its map node is erased, as its size and sprite
  // are still needed below.
  EntryPtr entry = std::move(found->second);
  state.entries.erase(found);
  // The bytes come off without a look at referenceCount. Trim and PurgeIdle pass only keys of
  // unreferenced entries, whose bytes are part of the sum.
  state.idleBytes -= entry->byteSize;
  DestroySpriteAndTexture(entry->sprite);
}

void RemoteSpriteCache::Clear() {
  CacheState& state = State();
  std::map<std::string, EntryPtr> entries = std::move(state.entries);
  state.entries.clear();
  state.idleBytes = 0;
  for (const auto& [key, entry] : entries) DestroySpriteAndTexture(entry->sprite);
}

void RemoteSpriteCache::Reset() {
  CacheState& state = State();
  // The tokens stand for registered handlers only after InstallHooks has run.
  if (state.hooksInstalled) {
    Engine::SceneManager::SceneUnloaded().Remove(state.sceneUnloadedToken);
    Engine::Application::LowMemory().Remove(state.lowMemoryToken);
  }
  RemoteImageHost::DestroyInstance();
  state.entries.clear();
  state.scratchKeys.clear();
  state.idleBytes = 0;
  state.useClock = 0;
  // With the flag down, the next InstallHooks registers both handlers again.
  state.hooksInstalled = false;
  state.sceneUnloadedToken = {};
  state.lowMemoryToken = {};
}

void RemoteSpriteCache::InstallHooks() {
  CacheState& state = State();
  if (state.hooksInstalled) return;
  state.hooksInstalled = true;
  state.sceneUnloadedToken =
      Engine::SceneManager::SceneUnloaded().Add([](Engine::Scene) { OnSceneUnloaded(); });
  state.lowMemoryToken = Engine::Application::LowMemory().Add([] { OnLowMemory(); });
}

void RemoteSpriteCache::OnSceneUnloaded() { PurgeIdle(); }
void RemoteSpriteCache::OnLowMemory() { PurgeIdle(); }

// ---- Queries ----

bool RemoteSpriteCache::Contains(const std::string& key) {
  RequireKey(key, "RemoteSpriteCache.Contains");
  return State().entries.contains(key);
}

// Unlike Contains, this accepts an empty key and returns none for it, since Add refuses to store
// one.
RemoteSpriteCache::EntryPtr RemoteSpriteCache::Find(const std::string& key) {
  const auto found = State().entries.find(key);
  return found == State().entries.end() ? nullptr : found->second;
}

std::int64_t RemoteSpriteCache::IdleBytes() { return State().idleBytes; }
std::int64_t RemoteSpriteCache::UseClock() { return State().useClock; }
std::size_t RemoteSpriteCache::Count() { return State().entries.size(); }
bool RemoteSpriteCache::HooksInstalled() { return State().hooksInstalled; }

// ---- Images ----

std::int64_t RemoteSpriteCache::ByteSize(const Engine::Sprite* sprite) {
  if (sprite == nullptr) return 0;
  const Engine::Ref<Engine::Texture2D> texture = sprite->GetTexture();
  if (!texture) return 0;
  // The cast comes before the multiplication so that the product is computed in 64 bits. The 4 is
  // the byte count of one RGBA32 pixel.
  return static_cast<std::int64_t>(texture->Width()) * texture->Height() * 4;
}

std::int32_t RemoteSpriteCache::ChooseMipLevel(std::int32_t width, std::int32_t height,
                                               std::int32_t maxSize) {
  if (width < 1 || height < 1) return 0;
  // A maxSize of 0 or less counts as 1, which the last level can always meet.
  const std::int32_t limit = std::max(1, maxSize);
  const std::int32_t larger = std::max(width, height);
  // This is the index of the last level, where the larger side has shrunk to 1. For a side of
  // 1000, bit_width gives 10, so the levels run from 0 to 9.
  const std::int32_t levels = std::bit_width(static_cast<std::uint32_t>(larger)) - 1;
  for (std::int32_t level = 0; level < levels; ++level) {
    // For 1000 x 600 and a limit of 256, the larger side is 1000, 500, then 250, so level 2 is
    // chosen.
    if (std::max(width >> level, height >> level) <= limit) return level;
  }
  return levels;
}

std::shared_ptr<Engine::Sprite> RemoteSpriteCache::DecodeSprite(std::span<const std::uint8_t> bytes,
                                                                std::int32_t maxSize) {
  // Every format is sized from its header before anything is allocated for its pixels: a
  // file of a few hundred bytes may claim 20,000 x 20,000.
  const std::optional<Engine::Vector2Int> declared = TryReadImageSize(bytes);
  if (!declared || !IsAcceptableSize(declared->x, declared->y)) return nullptr;

  Engine::DecodedImage decoded;
  try {
    decoded = Engine::ImageConversion::Decode(bytes);
  } catch (const Engine::FormatError&) {
    return nullptr;  // damaged or cut short: nothing was made
  }
  const std::int32_t width = decoded.width;
  const std::int32_t height = decoded.height;
  // The header only declared a size; the decoded one is what the allocations below use, so it is
  // tested as well.
  if (!IsAcceptableSize(width, height)) return nullptr;
  const std::int32_t mipCount = std::bit_width(static_cast<std::uint32_t>(std::max(width, height)));
  const std::int32_t level = std::min(ChooseMipLevel(width, height, maxSize), mipCount - 1);
  // The shorter side can shift down to 0: 1000 x 3 at level 2 would be 250 x 0, and becomes 250 x
  // 1.
  const std::int32_t w = std::max(1, width >> level);
  const std::int32_t h = std::max(1, height >> level);
  // At level 0 the decoded pixels are moved rather than copied, so decoded.pixels must not be read
  // after this.
  std::vector<Engine::Color32> pixels =
      level == 0 ? std::move(decoded.pixels) : MipLevelPixels(decoded, level);

  std::shared_ptr<Engine::Texture2D> texture =
      Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
  texture->SetFilterMode(Engine::FilterMode::Bilinear);
  texture->SetPixels32(pixels);
  // Apply comes after the pixels are set, because the texture is no longer readable once it is
  // done.
  texture->Apply(false, true);
  return Engine::Sprite::Create(
      std::move(texture), Engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)),
      Engine::Vector2(0.0f, 0.0f), 100.0f, 0, Engine::SpriteMeshType::Tight);
}

std::vector<Engine::Color32> RemoteSpriteCache::MipLevelPixels(const Engine::DecodedImage& image,
                                                               std::int32_t level) {
  // The texels of the texture's own mip level: each the mean of a 2^level square of level 0
  // (the last column and row reaching to the edge), rounded to nearest, ties to even. Only
  // the one level shown is made, instead of the whole chain.
  const std::int32_t width = image.width;
  const std::int32_t height = image.height;
  const std::int32_t levelWidth = std::max(1, width >> level);
  const std::int32_t levelHeight = std::max(1, height >> level);
  // With width 5 and level 1 the box is 2 and the level is 2 wide: texel 0 covers columns 0 and 1,
  // texel 1 covers 2 to 4. No source column is left out.
  const std::int32_t box = 1 << level;
  // Integer arithmetic keeps the rounding exact. A sum of 10 over 4 is 2.5 and gives 2; 14 over 4
  // is 3.5 and gives 4.
  const auto mean = [](std::uint64_t sum, std::uint64_t count) {
    std::uint64_t quotient = sum / count;
    const std::uint64_t twice = (sum % count) * 2;
    if (twice > count || (twice == count && (quotient & 1) != 0)) ++quotient;
    return static_cast<std::uint8_t>(quotient);
  };
  std::vector<Engine::Color32> result(static_cast<std::size_t>(levelWidth) * levelHeight);
  // One row of running sums, four channels per output texel, serves the whole image. It is cleared
  // for each output row, and the source is read row by row in memory order.
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(levelWidth) * 4);
  for (std::int32_t y = 0; y < levelHeight; ++y) {
    const std::int32_t y0 = y * box;
    const std::int32_t y1 = y + 1 == levelHeight ? height : std::min(height, y0 + box);
    std::fill(sums.begin(), sums.end(), 0);
    for (std::int32_t sy = y0; sy < y1; ++sy) {
      const Engine::Color32* row = image.pixels.data() + static_cast<std::size_t>(sy) * width;
      for (std::int32_t x = 0; x < levelWidth; ++x) {
        const std::int32_t x0 = x * box;
        const std::int32_t x1 = x + 1 == levelWidth ? width : std::min(width, x0 + box);
        std::uint64_t* sum = sums.data() + static_cast<std::size_t>(x) * 4;
        for (std::int32_t sx = x0; sx < x1; ++sx) {
          sum[0] += row[sx].r;
          sum[1] += row[sx].g;
          sum[2] += row[sx].b;
          sum[3] += row[sx].a;
        }
      }
    }
    for (std::int32_t x = 0; x < levelWidth; ++x) {
      const std::int32_t x0 = x * box;
      const std::int32_t x1 = x + 1 == levelWidth ? width : std::min(width, x0 + box);
      // The last column and row may cover more pixels than box x box, so the divisor is counted
      // from the real bounds. Each box holds at least one pixel, so it is not zero.
      const auto count = static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
      const std::uint64_t* sum = sums.data() + static_cast<std::size_t>(x) * 4;
      result[static_cast<std::size_t>(y) * levelWidth + x] = Engine::Color32(
          mean(sum[0], count), mean(sum[1], count), mean(sum[2], count), mean(sum[3], count));
    }
  }
  return result;
}

bool RemoteSpriteCache::TryReadPngSize(std::span<const std::uint8_t> bytes, std::int32_t& width,
                                       std::int32_t& height) {
  width = 0;
  height = 0;
  // The height field ends at byte 24 (offset 20 plus 4), so this test also keeps the reads below
  // from throwing.
  if (bytes.size() < 24) return false;
  if (!BytesMatchAt(bytes, 0, kPngSignature) || !BytesMatchAt(bytes, 12, kHeaderChunkType)) {
    return false;
  }
  width = HeaderValueToInt(ReadInt32BigEndian(bytes, 16));
  height = HeaderValueToInt(ReadInt32BigEndian(bytes, 20));
  // True means only that the fields were read. The size may still be 0 or far too large;
  // IsAcceptableSize judges that.
  return true;
}

std::optional<Engine::Vector2Int> RemoteSpriteCache::TryReadImageSize(
    std::span<const std::uint8_t> bytes) {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // The PNG reading keeps a side of 0, or of 2^31 and more, as a size to refuse.
  if (TryReadPngSize(bytes, width, height)) return Engine::Vector2Int(width, height);
  // Bytes recognised as a PNG whose size could not be read above are refused here, without trying
  // the general probe.
  if (Engine::ImageConversion::IsPng(bytes)) return std::nullopt;
  return Engine::ImageConversion::ProbeSize(bytes);
}

bool RemoteSpriteCache::IsAcceptableSize(std::int32_t width, std::int32_t height) {
  return width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide;
}

// Bytes are compared in order and the first difference ends the test, so short input throws only
// if all its bytes up to the end match.
bool RemoteSpriteCache::BytesMatchAt(std::span<const std::uint8_t> bytes, std::size_t offset,
                                     std::span<const std::uint8_t> pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (offset + i >= bytes.size()) {
      throw Engine::IndexOutOfRangeError("RemoteSpriteCache.BytesMatchAt: index " +
                                         std::to_string(offset + i) + " beyond " +
                                         std::to_string(bytes.size()) + " bytes");
    }
    if (bytes[offset + i] != pattern[i]) return false;
  }
  return true;
}

std::int32_t RemoteSpriteCache::ReadInt32BigEndian(std::span<const std::uint8_t> bytes,
                                                   std::size_t offset) {
  // Written as a subtraction, since offset + 4 could wrap around for a huge offset.
  if (offset > bytes.size() || bytes.size() - offset < 4) {
    throw Engine::IndexOutOfRangeError("RemoteSpriteCache.ReadInt32BigEndian: offset " +
                                       std::to_string(offset) + " needs 4 of " +
                                       std::to_string(bytes.size()) + " bytes");
  }
  // The bytes are widened to unsigned first, because shifting a byte of 0x80 or more by 24 would
  // not fit a signed int. The bytes 0, 0, 4, 0 give 1024.
  const std::uint32_t value = (std::uint32_t{bytes[offset]} << 24) |
                              (std::uint32_t{bytes[offset + 1]} << 16) |
                              (std::uint32_t{bytes[offset + 2]} << 8) | bytes[offset + 3];
  return static_cast<std::int32_t>(value);
}

std::int32_t RemoteSpriteCache::HeaderValueToInt(std::int32_t value) {
  // The largest int is above kMaxSide, so such a side is refused by the ordinary size test.
  return value < 0 ? std::numeric_limits<std::int32_t>::max() : value;
}

// ---- Destruction ----

void RemoteSpriteCache::DestroySpriteAndTexture(const std::shared_ptr<Engine::Sprite>& sprite) {
  if (!sprite || !sprite->IsAlive()) return;
  // The texture is fetched while the sprite is still alive, as it is reached through the sprite.
  const Engine::Ref<Engine::Texture2D> texture = sprite->GetTexture();
  DestroyAsset(Engine::Ref<Engine::Object>(sprite.get()));
  if (texture) DestroyAsset(Engine::Ref<Engine::Object>(texture.Get()));
}

void RemoteSpriteCache::DestroyAsset(const Engine::Ref<Engine::Object>& object) {
  if (Engine::Application::IsPlaying()) {
    Engine::Object::Destroy(object);
  } else {
    Engine::Object::DestroyImmediate(object);
  }
}

// ---- Loading ----

bool RemoteSpriteCache::IsWaiterCurrent(const Engine::Ref<Engine::Object>& target,
                                        const Engine::Ref<RemoteSpriteLease>& lease,
                                        std::int32_t generation) {
  // The target is tested first, so a missing target gives false even when the lease is absent too.
  if (!target) return false;
  return lease->Generation() == generation;
}

// The address is taken by value, so the coroutine holds its own copy across the yields, even after
// the caller's string is gone.
Engine::Coroutine RemoteSpriteCache::LoadInto(std::string address, Engine::Ref<Engine::Image> image,
                                              std::int32_t maxSize) {
  if (address.empty() || !image) co_return;
  const Engine::Ref<RemoteSpriteLease> lease = RemoteSpriteLease::GetOrAdd(image);
  if (lease->Address() && *lease->Address() == address) {
    image->SetSprite(lease->Entry() ? Engine::Ref<Engine::Sprite>(lease->Entry()->sprite)
                                    : Engine::Ref<Engine::Sprite>());
    co_return;
  }
  // Taking a new generation makes earlier loads for this image stale: their routines stop waiting,
  // and their waiters are pruned from the queue.
  const std::int32_t generation = lease->NextGeneration();
  InstallHooks();
  if (!Contains(address)) {
    const std::shared_ptr<RemoteImageRequest> request = RemoteImageHost::Request(
        address, maxSize,
        RemoteImageWaiter{Engine::Ref<Engine::Object>(image.Get()), lease, generation});
    // There is no request while the application is not playing, so the image stays as it is.
    if (!request) co_return;
    // Image and lease can be destroyed while the routine is suspended, so both are tested on each
    // round before the lease is used.
    while (image && lease && lease->IsCurrent(generation) && request->IsPending()) {
      co_yield nullptr;
    }
    // The wait also ends on a failure, and a request still in its cool-down is not pending at all.
    // The map therefore decides whether there is a sprite to show.
    if (!image || !lease || !lease->IsCurrent(generation) || !Contains(address)) co_return;
  }
  // There is no yield between the Contains test and this lookup, so the entry is present and can
  // be dereferenced below.
  EntryPtr entry = Find(address);
  lease->Set(address, entry);
  image->SetSprite(Engine::Ref<Engine::Sprite>(entry->sprite));
}

}  // namespace Tarv::Core

// The map is emptied without destroying its sprites: the reset's engine has none left.
ENGINE_STATIC_RESET("Tarv::Core::RemoteSpriteCache", { Tarv::Core::RemoteSpriteCache::Reset(); })
ENGINE_STARTUP_HOOK(Engine::StartupPhase::SubsystemRegistration,
                    &Tarv::Core::RemoteSpriteCache::Reset)
