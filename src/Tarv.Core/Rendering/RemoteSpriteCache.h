#pragma once
// RemoteSpriteCache: the sprites made from images downloaded by address, kept for the run.
// It decodes image bytes into a sprite no larger than a requested size (downscaling through
// the mip chain), counts per sprite the leases that show it, and destroys idle sprites
// (shown by nobody) least recently used first once their bytes pass a 24 MiB budget, and all
// of them when a scene is unloaded or the system reports low memory.
// Owned by: static state, one per run (emptied without destroying by the static reset).
// Thread: main thread only, no locks.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Math/Vector2Int.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Image;
class Object;
}  // namespace Engine

namespace Tarv::Core {

class RemoteSpriteLease;

// One cached address. Shared between the map and the leases that show it, so a lease can
// still give its reference back after the entry left the map.
struct RemoteSpriteEntry {
  std::shared_ptr<Engine::Sprite> sprite;
  // Texture width x height x 4, fixed when the entry is made.
  std::int64_t byteSize = 0;
  std::int32_t referenceCount = 0;
  // The use clock at the last Acquire, the release of the last reference, or creation.
  std::int64_t lastUse = 0;
};

class RemoteSpriteCache {
 public:
  RemoteSpriteCache() = delete;

  static constexpr std::int64_t kIdleBudgetBytes = 24LL * 1024 * 1024;  // 25,165,824
  static constexpr std::int32_t kMaxSide = 2048;

  using EntryPtr = std::shared_ptr<RemoteSpriteEntry>;

  // ---- Entries ----
  // Stores a new, unreferenced sprite under key and trims, keeping it. A key already present
  // destroys the given sprite and answers the existing entry unchanged. ArgumentNullError for
  // an empty key.
  static EntryPtr Add(const std::string& key, std::shared_ptr<Engine::Sprite> sprite,
                      std::int64_t byteSize);
  // One reference taken or given back; an absent entry is ignored. The release of the last
  // reference trims the idle sprites to the budget.
  static void Acquire(const EntryPtr& entry);
  static void Release(const EntryPtr& entry);
  // Evicts idle entries, least recently used first, until the idle bytes are at most
  // limitBytes; keep is never evicted by this call.
  static void Trim(std::int64_t limitBytes, const EntryPtr& keep);
  static void PurgeIdle();
  // KeyNotFoundError for a key not in the map.
  static void Evict(const std::string& key);
  // Destroys every entry's sprite, referenced or not; the use clock keeps its value.
  static void Clear();
  // The start-up state: handlers removed, the host destroyed, the map emptied without
  // destroying anything, clocks at 0.
  static void Reset();
  // Purges idle sprites on scene unload and low memory, once per run.
  static void InstallHooks();

  // ---- Queries ----
  // ArgumentNullError for an empty key.
  static bool Contains(const std::string& key);
  // The entry, or none.
  static EntryPtr Find(const std::string& key);
  static std::int64_t IdleBytes();
  static std::int64_t UseClock();
  static std::size_t Count();
  static bool HooksInstalled();

  // ---- Images ----
  // Texture width x height x 4; 0 without a sprite or texture.
  static std::int64_t ByteSize(const Engine::Sprite* sprite);
  // A non-readable, clamped, bilinear RGBA32 sprite (pivot (0, 0), 100 pixels a unit) of the
  // first mip level whose larger side is at most maxSize; none for bytes that are not a PNG or
  // JPEG of 1 to 2048 pixels a side. The size is read from the header first, so an image
  // claiming a huge size is never decoded.
  static std::shared_ptr<Engine::Sprite> DecodeSprite(std::span<const std::uint8_t> bytes,
                                                      std::int32_t maxSize);
  // Level `level` of the image's mip chain, as a texture with a full chain would hold it.
  static std::vector<Engine::Color32> MipLevelPixels(const Engine::DecodedImage& image,
                                                     std::int32_t level);
  static std::int32_t ChooseMipLevel(std::int32_t width, std::int32_t height, std::int32_t maxSize);
  // A PNG's IHDR size; false (0 x 0) for anything else or fewer than 24 bytes.
  static bool TryReadPngSize(std::span<const std::uint8_t> bytes, std::int32_t& width,
                             std::int32_t& height);
  // The size a PNG (read as TryReadPngSize reads it) or a JPEG declares, read from its
  // header without decoding; none for other bytes, which cannot be size-checked.
  static std::optional<Engine::Vector2Int> TryReadImageSize(std::span<const std::uint8_t> bytes);
  static bool IsAcceptableSize(std::int32_t width, std::int32_t height);
  // IndexOutOfRangeError when a compared byte lies beyond the bytes.
  static bool BytesMatchAt(std::span<const std::uint8_t> bytes, std::size_t offset,
                           std::span<const std::uint8_t> pattern);
  static std::int32_t ReadInt32BigEndian(std::span<const std::uint8_t> bytes, std::size_t offset);
  // A negative header value (a side of 2^31 or more) reads as INT32_MAX.
  static std::int32_t HeaderValueToInt(std::int32_t value);

  // ---- Destruction ----
  static void DestroySpriteAndTexture(const std::shared_ptr<Engine::Sprite>& sprite);
  // Deferred while playing, immediate otherwise.
  static void DestroyAsset(const Engine::Ref<Engine::Object>& object);

  // ---- Loading ----
  // False when the target is absent or destroyed; else whether the lease's generation is
  // still generation. NullReferenceError for an absent lease.
  static bool IsWaiterCurrent(const Engine::Ref<Engine::Object>& target,
                              const Engine::Ref<RemoteSpriteLease>& lease, std::int32_t generation);
  // The routine that shows address in image: from the image's lease or the cache at once,
  // else after a download through RemoteImageHost. The caller runs it as a coroutine; it
  // ends without touching the image when a newer load for the image started meanwhile.
  static Engine::Coroutine LoadInto(std::string address, Engine::Ref<Engine::Image> image,
                                    std::int32_t maxSize);

 private:
  friend class RemoteSpriteLease;
  static void OnSceneUnloaded();
  static void OnLowMemory();
  static std::int64_t NextUse();
  // The Acquire and Release steps, shared with the lease.
  static void AcquireSteps(RemoteSpriteEntry& entry);
  static void ReleaseSteps(RemoteSpriteEntry& entry);
};

}  // namespace Tarv::Core
