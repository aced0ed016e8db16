#pragma once
// The shared fixture of the content loading tests: a fresh engine (TestWorld), content
// packaged in memory and served by a memory source, the asset cache's scene hook, and pumps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "tests/support/world/TestWorld.h"

namespace ContentFixtures {

inline std::vector<std::uint8_t> Png(int side,
                                     Engine::Color32 colour = Engine::Color32(200, 100, 50, 255)) {
  auto texture = Engine::Texture2D::Create(side, side);
  texture->SetPixels32(std::vector<Engine::Color32>(static_cast<std::size_t>(side * side), colour));
  return Engine::ImageConversion::EncodeToPNG(*texture);
}

inline Engine::ContentPackager::File Image(std::string path, std::string address, int side = 4,
                                           std::string type = "Sprite",
                                           std::vector<std::string> labels = {}) {
  Engine::ContentPackager::File file;
  file.path = std::move(path);
  file.bytes = Png(side);
  file.address = std::move(address);
  file.type = std::move(type);
  file.labels = std::move(labels);
  return file;
}

class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    Engine::Addressables::SetContentSource(source_);
    Tarv::Core::AssetCache::RegisterSceneHook();
  }

  void Serve(const Engine::ContentPackager& packager, const std::string& version = "1.0.0") {
    output_ = packager.Build(version);
    Engine::ContentPackager::PutInto(output_, *source_);
  }

  const Engine::CatalogBundle& Bundle(const std::string& id) const {
    return *output_.catalog.FindBundle(id);
  }
  int Fetches(const std::string& bundleId) const {
    return source_->FetchCount(Bundle(bundleId).file);
  }

  template <class T>
  bool Await(const Engine::Task<T>& task, double seconds = 10.0) {
    return world_.RunUntil([&] { return task.IsCompleted(); }, seconds);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::ContentPackager::Output output_;
};

}  // namespace ContentFixtures
