#pragma once
// What the graphic, image, mask and draw-list tests share: a world with an overlay canvas
// (1920 x 1080, world space = screen pixels), UI objects made in one call, a graphic that
// counts its mesh builds, and the quads of a triangle list.
// Owned by: each test's fixture. Thread: main thread.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {

// A maskable graphic that draws its rect (the base mesh) and counts its mesh builds.
class CountingGraphic final : public MaskableGraphic {
  ENGINE_COMPONENT(CountingGraphic, MaskableGraphic)

 public:
  CountingGraphic() = default;
  int populated = 0;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    ++populated;
    MaskableGraphic::OnPopulateMesh(vh);
  }
};

// One quad of a triangle list made of quads (triangles (0, 1, 2) and (2, 3, 0)).
using Quad = std::array<Vector2, 4>;

inline std::vector<Quad> QuadsOf(const std::vector<UIVertex>& stream) {
  std::vector<Quad> quads;
  for (std::size_t i = 0; i + 6 <= stream.size(); i += 6) {
    const auto at = [&](std::size_t k) {
      return Vector2{stream[i + k].position.x, stream[i + k].position.y};
    };
    quads.push_back({at(0), at(1), at(2), at(4)});
  }
  return quads;
}

inline std::vector<Quad> UvQuadsOf(const std::vector<UIVertex>& stream) {
  std::vector<Quad> quads;
  for (std::size_t i = 0; i + 6 <= stream.size(); i += 6) {
    const auto at = [&](std::size_t k) { return Vector2{stream[i + k].uv0.x, stream[i + k].uv0.y}; };
    quads.push_back({at(0), at(1), at(2), at(4)});
  }
  return quads;
}

inline void ExpectQuads(const std::vector<Quad>& actual, const std::vector<Quad>& expected,
                        float tolerance = 1e-3f) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t q = 0; q < expected.size(); ++q) {
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(actual[q][k].x, expected[q][k].x, tolerance) << "quad " << q << " corner " << k;
      EXPECT_NEAR(actual[q][k].y, expected[q][k].y, tolerance) << "quad " << q << " corner " << k;
    }
  }
}

class GraphicFixture : public testing::Test {
 protected:
  GraphicFixture() { canvas_ = MakeCanvas("Canvas"); }

  Ref<Canvas> MakeCanvas(const std::string& name, const Ref<GameObject>& parent = nullptr) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->AddComponent<RectTransform>();
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object->AddComponent<Canvas>();
  }

  // A UI object under parent (the canvas by default): a size, a position from the parent's
  // centre and a pivot, then the component.
  template <class T>
  Ref<T> Make(const std::string& name, Vector2 size = {100, 100}, Vector2 position = {0, 0},
              const Ref<GameObject>& parent = nullptr, Vector2 pivot = {0.5f, 0.5f}) {
    Ref<GameObject> object = MakeObject(name, size, position, parent, pivot);
    return object->AddComponent<T>();
  }

  Ref<GameObject> MakeObject(const std::string& name, Vector2 size = {100, 100},
                             Vector2 position = {0, 0}, const Ref<GameObject>& parent = nullptr,
                             Vector2 pivot = {0.5f, 0.5f}) {
    Ref<GameObject> object = world_.CreateObject(name);
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    object->GetTransform()->SetParent(parent ? parent->GetTransform() : canvas_->GetTransform(),
                                      false);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
  }

  static Ref<RectTransform> RectOf(const Ref<GameObject>& object) {
    return object->GetTransform().As<RectTransform>();
  }

  // A texture of the given size whose pixel alpha is given per pixel by `alpha(x, y)`.
  template <class AlphaOf>
  std::shared_ptr<Texture2D> MakeTexture(int width, int height, AlphaOf alpha) {
    auto texture = Texture2D::Create(width, height, "Art");
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        texture->SetPixel(x, y, Color32(255, 255, 255, alpha(x, y)));
      }
    }
    textures_.push_back(texture);
    return texture;
  }
  std::shared_ptr<Texture2D> MakeTexture(int width, int height) {
    return MakeTexture(width, height, [](int, int) { return std::uint8_t{255}; });
  }
  Ref<Sprite> MakeSprite(std::shared_ptr<Texture2D> texture, Rect rect, float pixelsPerUnit = 100,
                         Vector4 border = {}) {
    auto sprite = Sprite::Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit, border);
    sprites_.push_back(sprite);
    return Ref<Sprite>(sprite);
  }

  Orlith::Testing::TestWorld world_;
  Ref<Canvas> canvas_;
  std::vector<std::shared_ptr<Texture2D>> textures_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine::UiTests
