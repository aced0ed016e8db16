// The keyed image loader with a content source whose loads take frames: the latest request
// of an image wins (a cached second key answered at once, the first arriving later dropped),
// an empty key or a missing image ends at once, an image destroyed mid-load is left alone, and
// low memory empties the keyed cache.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/KeyedImageLoader.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

// Publishes two pictures into an in-memory content source whose loads take frames, and holds one
// image that the tests send overlapping requests to. The constructor body runs after the members
// are built, so the source, the world and their order of declaration below matter to it.
class KeyedImageLoaderTest : public testing::Test {
 protected:
  KeyedImageLoaderTest() {
    Engine::Addressables::SetContentSource(source_);
    AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("pictures");
    packager.AddFile("pictures", ContentFixtures::Image("a.png", "Pictures/a"));
    packager.AddFile("pictures", ContentFixtures::Image("b.png", "Pictures/b"));
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    // With five frames to a load, an uncached request is still pending when the next line of a
    // test runs. Without that delay two requests could not overlap.
    source_->SetFrames(5);
    image_ = world_.CreateWith<Engine::Image>("Picture");
  }
  bool Finish(Engine::Task<bool>& task) {
    // Steps the world until the task ends or the time limit passes. False can mean a timeout or a
    // load that answered false; the expectation fails in the first case and so tells them apart.
    EXPECT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 5.0));
    return task.IsCompleted() && task.Result();
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ = std::make_shared<Engine::MemoryContentSource>();
  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::Image> image_;
};

TEST_F(KeyedImageLoaderTest, TheLatestRequestOfAnImageWins) {
  // Pictures/b is loaded through another image, so the cache is filled while image_ itself still
  // has no request.
  Engine::Task<bool> warm = KeyedImageLoader::Load("Pictures/b", world_.CreateWith<Engine::Image>("Other"));
  ASSERT_TRUE(Finish(warm));
  const Engine::Ref<Engine::Sprite> b = image_ ? AssetCache::TryGetLoaded<Engine::Sprite>("Pictures/b") : nullptr;
  ASSERT_TRUE(b);

  // Neither request is followed by a frame: the uncached one waits, the cached one must finish
  // inside the call.
  Engine::Task<bool> first = KeyedImageLoader::Load("Pictures/a", image_);
  Engine::Task<bool> second = KeyedImageLoader::Load("Pictures/b", image_);
  EXPECT_TRUE(second.IsCompleted() && second.Result()) << "the cached key is applied at once";
  EXPECT_EQ(image_->Sprite(), b);
  EXPECT_FALSE(Finish(first)) << "the older request, finishing last, is dropped";
  EXPECT_EQ(image_->Sprite(), b);
  EXPECT_EQ(KeyedImageLoader::BoundKey(image_), "Pictures/b");

  Engine::Task<bool> empty = KeyedImageLoader::Load("", image_);
  EXPECT_TRUE(empty.IsCompleted() && !empty.Result());
  Engine::Task<bool> none = KeyedImageLoader::Load("Pictures/a", Engine::Ref<Engine::Image>());
  EXPECT_TRUE(none.IsCompleted() && !none.Result());
  EXPECT_EQ(UI::Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(KeyedImageLoaderTest, ADestroyedImageIsLeftAloneAndLowMemoryEmptiesTheCache) {
  Engine::Task<bool> load = KeyedImageLoader::Load("Pictures/a", image_);
  Engine::Object::DestroyImmediate(image_->GetGameObject());
  EXPECT_FALSE(Finish(load));
  // The cache has to hold something first, or the zero after the low memory notice would prove
  // nothing.
  EXPECT_GT(KeyedImageLoader::CachedCount(), 0u);
  Engine::Application::NotifyLowMemory();
  EXPECT_EQ(KeyedImageLoader::CachedCount(), 0u);
  EXPECT_EQ(UI::Testing::FailuresBesideFonts(world_), 0u);
}

}  // namespace
}  // namespace Tarv::Core
