#pragma once
// Helpers of the glow renderer's tests: opaque sprites of a size in world units, renderers
// placed in a fresh world, a builder with the kit's glow shaders, and a render texture read
// back byte by byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Rendering/GlowShaderLookup.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Color32.h"
#include "tests/support/world/TestWorld.h"

namespace GlowTests {

using Engine::Ref;

// Four pixels a world unit.
inline constexpr float kPixelsPerUnit = 4.0f;

class GlowFixture : public testing::Test {
 protected:
  // An opaque white sprite of width x height world units, pivot in its centre.
  std::shared_ptr<Engine::Sprite> MakeSprite(float width, float height,
                                             Engine::Color32 colour = {255, 255, 255, 255}) {
    const int w = static_cast<int>(width * kPixelsPerUnit);
    const int h = static_cast<int>(height * kPixelsPerUnit);
    auto texture = Engine::Texture2D::Create(w, h, "art");
    texture->SetPixels32(std::vector<Engine::Color32>(static_cast<std::size_t>(w * h), colour));
    texture->Apply(false);
    textures_.push_back(texture);
    auto sprite = Engine::Sprite::Create(
        texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)),
        Engine::Vector2(0.5f, 0.5f), kPixelsPerUnit);
    sprites_.push_back(sprite);
    return sprite;
  }

  Ref<Engine::SpriteRenderer> AddRenderer(const std::string& name,
                                          const std::shared_ptr<Engine::Sprite>& sprite,
                                          Engine::Vector3 position = {}, std::int32_t order = 0) {
    Ref<Engine::SpriteRenderer> renderer = world_.CreateWith<Engine::SpriteRenderer>(name);
    renderer->SetSprite(Ref<Engine::Sprite>(sprite.get()));
    renderer->GetTransform()->SetPosition(position);
    renderer->SetSortingOrder(order);
    return renderer;
  }

  // A driven builder with the glow shaders, drawing at full strength.
  Ref<Tarv::Core::SpriteMeshBuilder> MakeBuilder(const std::string& name = "Glow") {
    Ref<Tarv::Core::SpriteMeshBuilder> builder =
        world_.CreateWith<Tarv::Core::SpriteMeshBuilder>(name);
    EXPECT_TRUE(Tarv::Core::AssignGlowShaders(*builder));
    builder->SetAutoRefresh(false);
    builder->SetStrength(1.0f);
    return builder;
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
};

// Every pixel of the texture, bottom row first.
inline std::vector<Engine::Color32> ReadBack(const Ref<Engine::RenderTexture>& target) {
  const Ref<Engine::RenderTexture> active = Engine::RenderTexture::Active();
  Engine::RenderTexture::SetActive(target);
  auto texture = Engine::Texture2D::Create(target->Width(), target->Height(), "read back");
  texture->ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(target->Width()),
                                   static_cast<float>(target->Height())),
                      0, 0, false);
  Engine::RenderTexture::SetActive(active);
  return texture->GetPixels32();
}

inline std::uint8_t AlphaAt(const std::vector<Engine::Color32>& pixels, int width, int x, int y) {
  return pixels[static_cast<std::size_t>(y * width + x)].a;
}

}  // namespace GlowTests
