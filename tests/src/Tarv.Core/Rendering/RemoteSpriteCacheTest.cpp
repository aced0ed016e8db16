// The remote sprite cache: header reading and size limits, the mip level that downscales a
// decode, decoding (a size probe before every decode, so a small file claiming a huge size is
// never decoded), and the idle budget with its least-recently-used eviction, the leases'
// references and the purges on scene unload and low memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Core/Rendering/RemoteSpriteCache.h"
#include "Tarv.Core/Rendering/RemoteSpriteLease.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "tests/support/images/TestImages.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;
using Bytes = std::vector<std::uint8_t>;

// Add takes the byte count as its own argument, so the entry tests can book this 2 x 2 sprite as 8
// bytes or as 30 MiB without building a large texture. Each call makes a new texture and sprite,
// so no two entries share an object that one of them destroys.
std::shared_ptr<Engine::Sprite> SmallSprite() {
  auto texture = Engine::Texture2D::Create(2, 2);
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2));
}

// ---- Header reading and limits ----

TEST(RemoteSpriteCacheHeaderTest, MipLevelIsTheFirstWithinTheLimit) {
  struct Case {
    std::int32_t width, height, maxSize, level;
  };
  // The longer side is halved, rounding down, until it is within the limit: 3000 goes 1500, 750,
  // 375, 187, so a limit of 256 gives level 4, and 513 needs one halving for 512. A limit of 0 or
  // less acts as a limit of 1, so 300 takes 8 halvings to reach 1. A side of 0 gives level 0
  // instead of an endless search.
  const Case cases[] = {
      {2048, 1024, 512, 2}, {300, 300, 0, 8},     {0, 10, 10, 0},      {10, 0, 10, 0},
      {2000, 1000, 512, 2}, {512, 512, 512, 0},   {513, 1, 512, 1},    {1, 1, 1, 0},
      {1024, 1024, 1, 10},  {1024, 1024, -5, 10}, {100, 3000, 256, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RemoteSpriteCache::ChooseMipLevel(c.width, c.height, c.maxSize), c.level)
        << c.width << " x " << c.height << " at " << c.maxSize;
  }
}

// Both bounds are inclusive and each side is tested on its own: 2049 x 10 and 10 x 2049 both fail
// although their areas are small. INT_MAX has to fail as well, because that is what an oversized
// header field is read as.
TEST(RemoteSpriteCacheHeaderTest, AcceptableSizeIsOneTo2048ASide) {
  struct Case {
    std::int32_t width, height;
    bool accepted;
  };
  const Case cases[] = {{2048, 2048, true}, {1, 1, true},       {2049, 10, false},
                        {0, 10, false},     {10, 0, false},     {10, 2049, false},
                        {-1, 5, false},     {INT_MAX, 1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(RemoteSpriteCache::IsAcceptableSize(c.width, c.height), c.accepted)
        << c.width << " x " << c.height;
  }
}

TEST(RemoteSpriteCacheHeaderTest, PngSizeIsReadFromTheHeaderAlone) {
  Orlith::Testing::TestWorld world;
  // Width and height differ so that reading them in the wrong order would show.
  const Bytes png = TestSupport::SolidPng(7, 3, 1, 2, 3);
  // The outputs start at -1, a value the header cannot give, so the checks below prove that the
  // call wrote them.
  std::int32_t width = -1;
  std::int32_t height = -1;
  ASSERT_TRUE(RemoteSpriteCache::TryReadPngSize(png, width, height));
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 3);

  // Only the first 24 bytes are read: the header survives cutting the rest off.
  ASSERT_TRUE(
      RemoteSpriteCache::TryReadPngSize(Bytes(png.begin(), png.begin() + 24), width, height));
  EXPECT_EQ(width, 7);

  // In a PNG the width fills bytes 16 to 19 and the height bytes 20 to 23, so 23 bytes lack the
  // last byte of the height.
  const Bytes tooShort(png.begin(), png.begin() + 23);
  Bytes otherChunk = png;
  // Byte 12 is the first letter of the first chunk's type. With the signature still intact, this
  // proves that the chunk type is checked too and that the size is not taken from some other
  // chunk.
  otherChunk[12] = 'X';
  const Bytes jpeg = TestSupport::SolidJpeg(8, 8, 1, 2, 3);
  for (const Bytes& bytes : {tooShort, otherChunk, jpeg, Bytes{}}) {
    // The outputs are reset for each input, since the zeros expected below must come from this
    // failed call: a refusal clears both values rather than leaving the caller's old ones.
    width = height = -1;
    EXPECT_FALSE(RemoteSpriteCache::TryReadPngSize(bytes, width, height));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
  }

  // A side of 2^31 or more would be negative as a 32-bit value: it reads as the largest one.
  const Bytes huge = TestSupport::WithDeclaredSize(png, 0x80000000u, 5);
  // The read itself succeeds. Refusing the size is left to IsAcceptableSize, which turns INT_MAX
  // down like any other side over 2048.
  ASSERT_TRUE(RemoteSpriteCache::TryReadPngSize(huge, width, height));
  EXPECT_EQ(width, INT_MAX);
  EXPECT_EQ(height, 5);
  EXPECT_FALSE(RemoteSpriteCache::IsAcceptableSize(width, height));
}

TEST(RemoteSpriteCacheHeaderTest, ByteReadsBeyondTheArrayAreIndexErrors) {
  // Five bytes hold two complete four-byte reads, at offsets 0 and 1. Offset 2 would need index 5,
  // one past the end, so it throws rather than returning a partial value.
  const Bytes bytes = {0x12, 0x34, 0x56, 0x78, 0x9A};
  EXPECT_EQ(RemoteSpriteCache::ReadInt32BigEndian(bytes, 0), 0x12345678);
  EXPECT_EQ(RemoteSpriteCache::ReadInt32BigEndian(bytes, 1),
            static_cast<std::int32_t>(0x3456789Au));
  EXPECT_THROW(RemoteSpriteCache::ReadInt32BigEndian(bytes, 2), Engine::IndexOutOfRangeError);
  EXPECT_THROW(RemoteSpriteCache::ReadInt32BigEndian(bytes, 100), Engine::IndexOutOfRangeError);

  const Bytes pattern = {0x56, 0x78};
  EXPECT_TRUE(RemoteSpriteCache::BytesMatchAt(bytes, 2, pattern));
  EXPECT_FALSE(RemoteSpriteCache::BytesMatchAt(bytes, 1, pattern));
  // Compared up to the first difference; a byte beyond the array is reached only on a match.
  const Bytes tail = {0x9A, 0x00};
  // At offset 4 the byte 0x9A matches, so the comparison goes on to index 5 and throws. In the
  // next check 0x56 differs from 0x9A at once, so the same offset returns false without leaving
  // the array.
  EXPECT_THROW(RemoteSpriteCache::BytesMatchAt(bytes, 4, tail), Engine::IndexOutOfRangeError);
  EXPECT_FALSE(RemoteSpriteCache::BytesMatchAt(bytes, 4, pattern));

  // A negative argument is a header field whose top bit was set, such as 0xFFFFFFFF for -1.
  // Mapping it to INT_MAX keeps it a huge size; zero and ordinary sizes pass through unchanged.
  EXPECT_EQ(RemoteSpriteCache::HeaderValueToInt(-1), INT_MAX);
  EXPECT_EQ(RemoteSpriteCache::HeaderValueToInt(INT_MIN), INT_MAX);
  EXPECT_EQ(RemoteSpriteCache::HeaderValueToInt(0), 0);
  EXPECT_EQ(RemoteSpriteCache::HeaderValueToInt(2048), 2048);
}

// ---- Decoding ----

TEST(RemoteSpriteCacheDecodeTest, TheMipChainDownscalesToTheRequestedSize) {
  Orlith::Testing::TestWorld world;
  const Bytes png = TestSupport::SolidPng(2000, 1000, 200, 100, 50);
  // The longer side goes 2000, 1000, 500, so level 2 is the first within 512, and 1000 shrinks
  // with it to 250. The result keeps the proportions and may be smaller than the limit.
  const std::shared_ptr<Engine::Sprite> sprite = RemoteSpriteCache::DecodeSprite(png, 512);
  ASSERT_TRUE(sprite);
  const Ref<Engine::Texture2D> texture = sprite->GetTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 500);
  EXPECT_EQ(texture->Height(), 250);
  // The sprite's texture has the chosen level as its only level, so the larger ones do not stay in
  // memory with it.
  EXPECT_EQ(texture->MipmapCount(), 1);
  EXPECT_FALSE(texture->IsReadable());
  EXPECT_EQ(texture->WrapMode(), Engine::TextureWrapMode::Clamp);
  EXPECT_EQ(texture->FilterMode(), Engine::FilterMode::Bilinear);
  EXPECT_EQ(sprite->Rect().Width(), 500.0f);
  EXPECT_EQ(sprite->NormalizedPivot(), Engine::Vector2(0, 0));
  EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
  // Four bytes for each of the 500 x 250 texels make 500,000. A full chain would cost about a
  // third more.
  EXPECT_EQ(RemoteSpriteCache::ByteSize(sprite.get()), 500 * 250 * 4);
  const Engine::Color32 pixel = Engine::Color32(texture->LevelData(0)[0], texture->LevelData(0)[1],
                                                texture->LevelData(0)[2], texture->LevelData(0)[3]);
  // Averaging equal texels gives the same colour back, so the downscaled PNG must match exactly,
  // with full alpha.
  EXPECT_EQ(pixel, Engine::Color32(200, 100, 50, 255));

  // A JPEG decodes the same way; an image already small enough keeps its size.
  const std::shared_ptr<Engine::Sprite> jpeg =
      RemoteSpriteCache::DecodeSprite(TestSupport::SolidJpeg(64, 32, 10, 200, 30), 512);
  // Both sides are already under 512, so level 0 is taken. The test compares the size alone, as
  // JPEG is lossy and its colours need not come back exactly.
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->GetTexture()->Width(), 64);
  EXPECT_EQ(jpeg->GetTexture()->Height(), 32);
}

// Compares DecodeSprite, texel by texel, with the level that a fully mipmapped texture holds for
// the same file. A different filter, rounding or choice of level in the decode would change at
// least some texels of the noise image and fail here.
TEST(RemoteSpriteCacheDecodeTest, TheSpriteHoldsTheMipChainsOwnLevel) {
  Orlith::Testing::TestWorld world;
  struct Case {
    std::int32_t width, height, maxSize;
  };
  // Odd sizes, whose last texels of a level reach to the edge, and ties in the means.
  const Case cases[] = {{37, 21, 8}, {300, 300, 0}, {64, 16, 16}, {5, 3, 1}, {33, 2, 4}};
  for (const Case& c : cases) {
    auto source = Engine::Texture2D::Create(c.width, c.height);
    std::vector<Engine::Color32> pixels(static_cast<std::size_t>(c.width) * c.height);
    // A fixed seed gives the same pixels on every run. The unsigned arithmetic wraps modulo 2^32,
    // which is well defined.
    std::uint32_t noise = 7;
    for (Engine::Color32& pixel : pixels) {
      noise = noise * 1664525u + 1013904223u;
      // The alpha varies like the colours, so the averaging of all four channels is compared.
      pixel = Engine::Color32(
          static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16),
          static_cast<std::uint8_t>(noise >> 8), static_cast<std::uint8_t>(noise >> 3));
    }
    source->SetPixels32(pixels);
    // PNG is lossless, so both decodes below start from exactly these pixels.
    const Bytes png = Engine::ImageConversion::EncodeToPNG(*source);

    // What a texture with a full mip chain holds at the chosen level.
    auto chain = Engine::Texture2D::Create(2, 2, Engine::TextureFormat::RGBA32, true);
    // LoadImage gives the texture the size of the file, so the 2 x 2 it was created with does not
    // matter. The last argument of Create asks for the mip chain that this comparison needs.
    ASSERT_TRUE(chain->LoadImage(png));
    // The level is capped at the last one the chain has. For 37 x 21 at 8 the longer side goes 37,
    // 18, 9, 4, which is level 3.
    const std::int32_t level = std::min(
        RemoteSpriteCache::ChooseMipLevel(c.width, c.height, c.maxSize), chain->MipmapCount() - 1);
    const std::vector<Engine::Color32> expected = chain->GetPixels32(level);

    const std::shared_ptr<Engine::Sprite> sprite = RemoteSpriteCache::DecodeSprite(png, c.maxSize);
    ASSERT_TRUE(sprite);
    const Ref<Engine::Texture2D> texture = sprite->GetTexture();
    // The sizes are asserted before any texel, since the loop below indexes both buffers with the
    // same position and would read past the shorter one if they differed.
    ASSERT_EQ(texture->Width(), chain->LevelWidth(level)) << c.width << " x " << c.height;
    ASSERT_EQ(texture->Height(), chain->LevelHeight(level));
    const std::span<const std::uint8_t> bytes = texture->LevelData(0);
    ASSERT_EQ(bytes.size(), expected.size() * 4);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Each texel is four consecutive bytes in the order red, green, blue, alpha, so texel i
      // starts at byte i * 4.
      ASSERT_EQ(Engine::Color32(bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], bytes[i * 4 + 3]),
                expected[i])
          << c.width << " x " << c.height << " texel " << i;
    }
  }
}

TEST(RemoteSpriteCacheDecodeTest, FilesThatCannotBeSizedOrAreTooLargeAreNeverDecoded) {
  Orlith::Testing::TestWorld world;
  const Bytes png = TestSupport::SolidPng(16, 16, 1, 2, 3);
  const Bytes jpeg = TestSupport::SolidJpeg(16, 16, 1, 2, 3);
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // The cut PNG still has its 24 header bytes and reads as an acceptable 16 x 16, so its null must
  // come from the missing image data. The cases with a rewritten size are refused for the size
  // they declare, whatever pixels follow.
  const Case cases[] = {
      {"empty", {}},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"PNG cut after its header", Bytes(png.begin(), png.begin() + 40)},
      {"JPEG cut after its header", Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
      // A few hundred bytes claiming 20,000 x 20,000 pixels (1.6 GB of RGBA).
      {"JPEG bomb", TestSupport::WithDeclaredSize(jpeg, 20000, 20000)},
      // Within what the engine's decoder accepts, beyond the side this cache takes.
      {"JPEG 4096 wide", TestSupport::WithDeclaredSize(jpeg, 4096, 16)},
      {"PNG 2049 wide", TestSupport::WithDeclaredSize(png, 2049, 10)},
      {"PNG of no width", TestSupport::WithDeclaredSize(png, 0, 10)},
  };
  for (const Case& c : cases) {
    // A refusal is a null sprite and not an exception, so callers have to test the result before
    // using it.
    EXPECT_EQ(RemoteSpriteCache::DecodeSprite(c.bytes, 512), nullptr) << c.what;
  }
}

// ---- Entries, references and the idle budget ----

class RemoteSpriteCacheEntryTest : public ::testing::Test {
 protected:
  // 64-bit, like the byte counts it is multiplied into. The budget of 24 of these units is
  // 25,165,824 bytes.
  static constexpr std::int64_t kMiB = 1024 * 1024;

  // The tests count entries and use stamps from the start, for example stamp 1 for the first Add,
  // so they rely on beginning with an empty cache and a clock at zero.
  Orlith::Testing::TestWorld world_;
};

TEST_F(RemoteSpriteCacheEntryTest, BudgetIs24MiBOfIdleBytes) {
  EXPECT_EQ(RemoteSpriteCache::kIdleBudgetBytes, 25'165'824);
  // Add takes no reference for its caller: the new entry is idle and counts against the budget
  // until something acquires it.
  const auto a = RemoteSpriteCache::Add("a", SmallSprite(), 10 * kMiB);
  const auto b = RemoteSpriteCache::Add("b", SmallSprite(), 10 * kMiB);
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 20 * kMiB);
  // Referenced sprites are outside the budget, however large.
  RemoteSpriteCache::Acquire(a);
  RemoteSpriteCache::Acquire(b);
  // With a and b referenced the idle total is 0, so these 20 MiB fit. They would not if the
  // referenced 20 MiB were counted too.
  const auto c = RemoteSpriteCache::Add("c", SmallSprite(), 20 * kMiB);
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 20 * kMiB);
  // The release that makes b idle passes the budget: the least recently used idle entry
  // (c, stamped at its creation before b's release) goes.
  RemoteSpriteCache::Release(b);
  EXPECT_FALSE(RemoteSpriteCache::Contains("c"));
  EXPECT_TRUE(RemoteSpriteCache::Contains("b"));
  // Releasing b brings the idle total to 10 + 20 = 30 MiB, over the 24. Dropping c alone leaves
  // 10, so the eviction stops there.
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 10 * kMiB);
  // The two left are a, still referenced, and b, now idle.
  EXPECT_EQ(RemoteSpriteCache::Count(), 2u);
}

TEST_F(RemoteSpriteCacheEntryTest, AnEntryOverTheBudgetAloneIsKeptUntilItsLastRelease) {
  // Adding 30 MiB goes past the 24 MiB budget at once, yet the entry just added is spared.
  // Otherwise the caller would get back an entry that had already left the cache before it could
  // acquire it.
  const auto big = RemoteSpriteCache::Add("big", SmallSprite(), 30 * kMiB);
  EXPECT_TRUE(RemoteSpriteCache::Contains("big"));
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 30 * kMiB);
  RemoteSpriteCache::Acquire(big);
  RemoteSpriteCache::Acquire(big);
  // One reference of two remains, so the entry does not become idle and there is nothing to evict.
  RemoteSpriteCache::Release(big);
  EXPECT_TRUE(RemoteSpriteCache::Contains("big"));
  // This release makes 30 MiB idle, and unlike Add it does not spare the entry that caused it.
  RemoteSpriteCache::Release(big);
  EXPECT_FALSE(RemoteSpriteCache::Contains("big"));
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 0);
}

TEST_F(RemoteSpriteCacheEntryTest, TrimEvictsIdleEntriesOldestStampFirst) {
  const auto a = RemoteSpriteCache::Add("a", SmallSprite(), 10);  // stamp 1
  const auto b = RemoteSpriteCache::Add("b", SmallSprite(), 10);  // 2
  const auto c = RemoteSpriteCache::Add("c", SmallSprite(), 10);  // 3
  // Acquire and Release each advance the clock by one and stamp the entry, so an entry's age
  // counts from its last release and not from when it was first shown.
  for (const auto& entry : {a, c, b}) {                           // a: 4, 5; c: 6, 7; b: 8, 9
    RemoteSpriteCache::Acquire(entry);
    RemoteSpriteCache::Release(entry);
  }
  // The stamps are asserted first because every eviction below depends on their order.
  ASSERT_EQ(a->lastUse, 5);
  ASSERT_EQ(b->lastUse, 9);
  ASSERT_EQ(c->lastUse, 7);

  // The idle total is 30 bytes. Evicting a, with the lowest stamp, brings it to 20, which meets
  // the limit exactly, so nothing more goes.
  RemoteSpriteCache::Trim(20, nullptr);
  EXPECT_FALSE(RemoteSpriteCache::Contains("a"));
  EXPECT_TRUE(RemoteSpriteCache::Contains("b"));
  EXPECT_TRUE(RemoteSpriteCache::Contains("c"));
  // The entry c goes before b although it was added later: its last use is stamped 7 against 9.
  RemoteSpriteCache::Trim(10, nullptr);
  EXPECT_FALSE(RemoteSpriteCache::Contains("c"));
  EXPECT_TRUE(RemoteSpriteCache::Contains("b"));
  // The kept entry survives even a limit of nothing.
  RemoteSpriteCache::Trim(0, b);
  EXPECT_TRUE(RemoteSpriteCache::Contains("b"));
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 10);
}

TEST_F(RemoteSpriteCacheEntryTest, AddingAKeyAgainDestroysTheNewSpriteAndKeepsTheEntry) {
  const auto first = RemoteSpriteCache::Add("x", SmallSprite(), 16);
  RemoteSpriteCache::Acquire(first);
  // The test keeps its own pointer to the second sprite so that it can ask after the destroy
  // whether the object is still alive.
  const std::shared_ptr<Engine::Sprite> second = SmallSprite();
  const Ref<Engine::Texture2D> secondTexture = second->GetTexture();
  // The existing entry is returned, so a caller must go on with the returned entry's sprite and
  // not with the one it passed in.
  EXPECT_EQ(RemoteSpriteCache::Add("x", second, 16), first);
  // Adding again neither takes a reference nor resets the count. The refused sprite's 16 bytes are
  // not booked either, so the idle total stays 0.
  EXPECT_EQ(first->referenceCount, 1);
  EXPECT_EQ(RemoteSpriteCache::Count(), 1u);
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 0);
  world_.Step();  // the destroy is deferred while playing
  EXPECT_FALSE(second->IsAlive());
  EXPECT_FALSE(secondTexture);
  EXPECT_TRUE(first->sprite->IsAlive());
}

TEST_F(RemoteSpriteCacheEntryTest, ReleasingAnUnreferencedEntryChangesNothing) {
  const auto entry = RemoteSpriteCache::Add("x", SmallSprite(), 16);
  // The clock is read before the calls to show that a release without effect does not stamp the
  // entry. A stray release would otherwise make an old entry look recently used.
  const std::int64_t clock = RemoteSpriteCache::UseClock();
  RemoteSpriteCache::Release(entry);
  RemoteSpriteCache::Release(nullptr);
  RemoteSpriteCache::Acquire(nullptr);
  // The count stops at 0. At -1 the next Acquire would bring it to 0, and a sprite in use would
  // pass for idle.
  EXPECT_EQ(entry->referenceCount, 0);
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 16);
  EXPECT_EQ(RemoteSpriteCache::UseClock(), clock);
}

TEST_F(RemoteSpriteCacheEntryTest, MissingAndEmptyKeysAreErrors) {
  // Evicting an absent key is an error, while asking Contains about one just gives false. The
  // empty key is refused even by Contains.
  EXPECT_THROW(RemoteSpriteCache::Evict("absent"), Engine::KeyNotFoundError);
  EXPECT_THROW(RemoteSpriteCache::Contains(""), Engine::ArgumentNullError);
  EXPECT_THROW(RemoteSpriteCache::Add("", SmallSprite(), 1), Engine::ArgumentNullError);
}

TEST_F(RemoteSpriteCacheEntryTest, PurgesTakeIdleEntriesAndClearTakesAll) {
  const auto shown = RemoteSpriteCache::Add("shown", SmallSprite(), 8);
  RemoteSpriteCache::Add("idle", SmallSprite(), 8);
  // The reference is what carries this entry through both purges below; the entry "idle" has none.
  RemoteSpriteCache::Acquire(shown);
  RemoteSpriteCache::InstallHooks();
  RemoteSpriteCache::InstallHooks();  // once per run

  Engine::Application::NotifyLowMemory();
  EXPECT_TRUE(RemoteSpriteCache::Contains("shown"));
  EXPECT_FALSE(RemoteSpriteCache::Contains("idle"));

  Engine::SceneManager::RegisterBuiltInScene("Remote Images A", [](Engine::Scene) {});
  Engine::SceneManager::RegisterBuiltInScene("Remote Images B", [](Engine::Scene) {});
  ASSERT_TRUE(world_.LoadScene("Remote Images A"));
  // Added only once A is loaded, so that the scene change to B is the one purge that can remove
  // it.
  RemoteSpriteCache::Add("idle", SmallSprite(), 8);
  ASSERT_TRUE(RemoteSpriteCache::Contains("idle"));
  ASSERT_TRUE(world_.LoadScene("Remote Images B"));  // unloads A
  EXPECT_TRUE(RemoteSpriteCache::Contains("shown"));
  EXPECT_FALSE(RemoteSpriteCache::Contains("idle"));
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 0);

  const std::int64_t clock = RemoteSpriteCache::UseClock();
  // Clear ignores references, so "shown" goes as well. The use clock is not set back, so later
  // stamps stay above all earlier ones.
  RemoteSpriteCache::Clear();
  EXPECT_EQ(RemoteSpriteCache::Count(), 0u);
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 0);
  EXPECT_EQ(RemoteSpriteCache::UseClock(), clock);
  // The destroy takes effect with the frame. The entry object itself outlives Clear because the
  // test still holds it, which is why its sprite can be asked below.
  world_.Step();
  EXPECT_FALSE(shown->sprite->IsAlive());
}

TEST_F(RemoteSpriteCacheEntryTest, ALeaseAcquiresBeforeItReleases) {
  const Ref<Engine::Image> image = world_.CreateWith<Engine::Image>("Image");
  const Ref<RemoteSpriteLease> lease = RemoteSpriteLease::GetOrAdd(image);
  // An image has one lease: a second call finds the first, so two loads into the same image share
  // one reference and one generation count.
  EXPECT_EQ(RemoteSpriteLease::GetOrAdd(image), lease);
  EXPECT_THROW(RemoteSpriteLease::GetOrAdd(nullptr), Engine::NullReferenceError);

  // Only this entry is idle and it is over the budget: were it released before being
  // acquired again, the release's trim would evict it.
  const auto entry = RemoteSpriteCache::Add("x", SmallSprite(), 30 * kMiB);
  lease->Set("x", entry);
  // Setting the same entry again takes the count from 1 to 2 and back to 1, so it never touches 0
  // and the entry is never idle.
  lease->Set("x", entry);
  EXPECT_EQ(entry->referenceCount, 1);
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 0);
  EXPECT_TRUE(RemoteSpriteCache::Contains("x"));

  const auto other = RemoteSpriteCache::Add("y", SmallSprite(), 8);
  // The lease acquires y and then releases x, whose 30 MiB become idle and are trimmed at once.
  lease->Set("y", other);
  EXPECT_FALSE(RemoteSpriteCache::Contains("x"));  // idle and over the budget
  EXPECT_EQ(other->referenceCount, 1);
  EXPECT_EQ(lease->Address(), "y");

  // A destroyed image gives its reference back.
  Engine::Object::DestroyImmediate(image->GetGameObject());
  // The reference comes back within DestroyImmediate, with no frame in between. The 8 bytes are
  // under the budget, so y stays cached as idle.
  EXPECT_EQ(other->referenceCount, 0);
  EXPECT_EQ(RemoteSpriteCache::IdleBytes(), 8);
}

TEST_F(RemoteSpriteCacheEntryTest, AWaiterIsCurrentWhileItsTargetLivesAndItsGenerationHolds) {
  const Ref<Engine::Image> image = world_.CreateWith<Engine::Image>("Image");
  const Ref<RemoteSpriteLease> lease = RemoteSpriteLease::GetOrAdd(image);
  // Each call gives a new number and makes the earlier ones stale. A load keeps the number it was
  // given, so a late result can be recognised when the image has since been asked for something
  // else.
  const std::int32_t generation = lease->NextGeneration();
  const Ref<Engine::Object> target(image.Get());
  EXPECT_TRUE(RemoteSpriteCache::IsWaiterCurrent(target, lease, generation));
  EXPECT_FALSE(RemoteSpriteCache::IsWaiterCurrent(target, lease, generation - 1));
  // A missing lease is an error and not a stale waiter, so callers have to pass the lease they
  // got.
  EXPECT_THROW(RemoteSpriteCache::IsWaiterCurrent(target, nullptr, generation),
               Engine::NullReferenceError);
  lease->NextGeneration();
  EXPECT_FALSE(RemoteSpriteCache::IsWaiterCurrent(target, lease, generation));
  Engine::Object::DestroyImmediate(image->GetGameObject());
  // The number generation + 1 is the one the lease reached last, so only the destroyed target can
  // make the waiter stale here.
  EXPECT_FALSE(RemoteSpriteCache::IsWaiterCurrent(target, lease, generation + 1));
}

}  // namespace
}  // namespace Tarv::Core
