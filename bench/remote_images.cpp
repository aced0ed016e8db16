// Remote image decoding, beside its anchor in the same run:
// - BM_DecodeSprite: RemoteSpriteCache::DecodeSprite of a 2000 x 1000 PNG at maxSize 512 (the
//   header probe, the decode with its mip chain, the 500 x 250 level copied into the final
//   non-readable texture, the sprite), against
//   BM_PlainLibpngDecode: libpng's own decode of the same file into an RGBA buffer.
//   Goal: within 2x.
// The picture is a noisy gradient, so that neither decode meets a trivially compressible file.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Tarv.Core/Rendering/RemoteSpriteCache.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Color32.h"

namespace {

constexpr int kWidth = 2000;
constexpr int kHeight = 1000;
constexpr int kMaxSize = 512;

const std::vector<std::uint8_t>& SourcePng() {
  static const std::vector<std::uint8_t> png = [] {
    auto texture = Engine::Texture2D::Create(kWidth, kHeight);
    std::vector<Engine::Color32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    std::uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        noise = noise * 1664525u + 1013904223u;
        const auto grain = static_cast<std::uint8_t>((noise >> 24) & 0x1F);
        pixels[static_cast<std::size_t>(y) * kWidth + x] =
            Engine::Color32(static_cast<std::uint8_t>(x * 255 / kWidth + grain / 2),
                            static_cast<std::uint8_t>(y * 255 / kHeight),
                            static_cast<std::uint8_t>(128 + grain), 255);
      }
    }
    texture->SetPixels32(pixels);
    return Engine::ImageConversion::EncodeToPNG(*texture);
  }();
  return png;
}

void BM_DecodeSprite(benchmark::State& state) {
  const std::vector<std::uint8_t>& png = SourcePng();
  for (auto _ : state) {
    std::shared_ptr<Engine::Sprite> sprite =
        Tarv::Core::RemoteSpriteCache::DecodeSprite(png, kMaxSize);
    if (!sprite) throw std::runtime_error("DecodeSprite gave no sprite");
    benchmark::DoNotOptimize(sprite.get());
    Tarv::Core::RemoteSpriteCache::DestroySpriteAndTexture(sprite);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(png.size()));
}
BENCHMARK(BM_DecodeSprite)->Unit(benchmark::kMillisecond);

void BM_PlainLibpngDecode(benchmark::State& state) {
  const std::vector<std::uint8_t>& png = SourcePng();
  std::vector<std::uint8_t> pixels;
  for (auto _ : state) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
      throw std::runtime_error(image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
      throw std::runtime_error(image.message);
    }
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(png.size()));
}
BENCHMARK(BM_PlainLibpngDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
