#pragma once
// Helpers of the content tests: small PNGs, a packaged content set served from memory, and
// frame pumps that wait for content handles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "tests/support/world/TestWorld.h"

namespace ContentTesting {

inline std::vector<std::uint8_t> Png(int width, int height, Engine::Color32 colour) {
  auto texture = Engine::Texture2D::Create(width, height);
  texture->SetPixels32(
      std::vector<Engine::Color32>(static_cast<std::size_t>(width * height), colour));
  return Engine::ImageConversion::EncodeToPNG(*texture);
}

inline Engine::ContentPackager::File PngFile(std::string path, std::string address, int side = 4,
                                             std::string type = {}) {
  Engine::ContentPackager::File file;
  file.path = std::move(path);
  file.bytes = Png(side, side, Engine::Color32(255, 255, 255, 255));
  file.address = std::move(address);
  file.type = std::move(type);
  return file;
}

// Steps frames until the handle is done (at most `seconds` of virtual time).
template <class T>
bool Await(Orlith::Testing::TestWorld& world, const Engine::AsyncOperationHandle<T>& handle,
           double seconds = 5.0) {
  return world.RunUntil([&] { return handle.IsDone(); }, seconds);
}

}  // namespace ContentTesting
