// Drawing a recording in bands of rows on several threads gives the bytes of one thread:
// random scenes of every blend state, masks, scissors and clears in the middle, on targets
// whose bands start on odd rows, drawn directly and through a camera; and recordings cut in
// two by what reads or changes pixels in the middle (read-backs, blits, copies, texels set
// on a texture the recorded draws sample); the screen's frames, whose vertices are made on
// the render threads, after the recording and while it goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ScenePass.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/raster/FrameDamage.h"
#include "engine/render/raster/Recording.h"
#include "engine/render/raster/Screen.h"
#include "engine/render/raster/ThreadPool.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

// Texture times vertex colour times _Color, in each blend state the sprite shader lacks.
bool DeclareBlend(const char* name, BlendMode blend) {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture("_MainTex"), ShaderProperty::Color("_Color")};
  ShaderPass pass;
  pass.fragment = [](const ShaderContext& context) {
    return PerPixel([texture = context.GetTexture(Shader::PropertyToID("_MainTex")),
                     tint = context.GetColor(Shader::PropertyToID("_Color"))](Fragment& f) {
      return texture.Sample(f.uv) * (f.color * tint);
    });
  };
  pass.blend = blend;
  declaration.passes = {pass};
  return Shader::Register(name, std::move(declaration));
}

// A sprite's look whose vertex program throws whenever it is given a vertex.
const bool kThrowingDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture("_MainTex")};
  ShaderPass pass;
  pass.vertex = [](const ShaderContext&) -> VertexProgram {
    return [](const VertexInput&) -> Varyings { throw InvalidOperationError("no vertex here"); };
  };
  declaration.passes = {pass};
  return Shader::Register("Tests/Bands/ThrowingVertex", std::move(declaration));
}();

const bool kShadersDeclared = DeclareBlend("Tests/Bands/Additive", BlendMode::Additive) &&
                              DeclareBlend("Tests/Bands/Max", BlendMode::Max) &&
                              DeclareBlend("Tests/Bands/Replace", BlendMode::Replace) &&
                              DeclareBlend("Tests/Bands/Premultiplied", BlendMode::Premultiplied) &&
                              DeclareBlend("Tests/Bands/Multiply", BlendMode::Multiply);

std::shared_ptr<Texture2D> Noise(std::uint32_t seed, const std::string& name) {
  std::mt19937 random(seed);
  auto texture = Texture2D::Create(29, 19, name);
  std::vector<Color32> texels(29 * 19);
  for (Color32& texel : texels) {
    texel = Color32(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                    static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()));
  }
  texture->SetPixels32(texels);
  texture->SetFilterMode(FilterMode::Bilinear);
  return texture;
}

// What a target holds: its pixels and its mask.
struct Bytes {
  std::vector<Color32> pixels;
  std::vector<std::uint8_t> mask;
  friend bool operator==(const Bytes&, const Bytes&) = default;
};

Bytes BytesOf(const Raster::Target& target) {
  Bytes bytes{target.Pixels(), {}};
  for (std::int32_t y = 0; y < target.Height(); ++y) {
    for (std::int32_t x = 0; x < target.Width(); ++x) bytes.mask.push_back(target.MaskAt(x, y));
  }
  return bytes;
}

std::size_t Differing(const Bytes& a, const Bytes& b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i)
    count += a.pixels[i] != b.pixels[i] ? 1 : 0;
  for (std::size_t i = 0; i < std::min(a.mask.size(), b.mask.size()); ++i)
    count += a.mask[i] != b.mask[i] ? 1 : 0;
  return count;
}

class BandsTest : public testing::Test {
 protected:
  BandsTest() {
    EXPECT_TRUE(kShadersDeclared);
    for (const char* name :
         {"Sprites/Default", "Tests/Bands/Additive", "Tests/Bands/Max", "Tests/Bands/Replace",
          "Tests/Bands/Premultiplied", "Tests/Bands/Multiply"}) {
      auto material = Material::Create(Shader::Find(name));
      material->SetTexture("_MainTex", texture_.get());
      material->SetColor(Color(0.9f, 0.8f, 1.0f, 0.85f));
      materials_.push_back(material);
    }
  }
  ~BandsTest() override { Raster::SetRenderThreads(0); }

  // A random quad in pixels: turned a third of the time, uvs beyond 0..1, colours per corner.
  static std::vector<VertexInput> RandomQuad(std::mt19937& random, float width, float height) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float angle = random() % 3 == 0 ? unit(random) * 6.2831853f : 0.0f;
    const float sx = 1.0f + unit(random) * 90.0f;
    const float sy = 1.0f + unit(random) * 90.0f;
    const float cx = unit(random) * width;
    const float cy = unit(random) * height;
    const float c = std::cos(angle), s = std::sin(angle);
    const float u0 = unit(random) - 0.3f, v0 = unit(random) - 0.3f;
    const float u1 = u0 + unit(random) * 1.6f, v1 = v0 + unit(random) * 1.6f;
    const float corners[4][4] = {
        {-0.5f, -0.5f, u0, v0}, {0.5f, -0.5f, u1, v0}, {0.5f, 0.5f, u1, v1}, {-0.5f, 0.5f, u0, v1}};
    std::vector<VertexInput> quad;
    for (const auto& corner : corners) {
      VertexInput v;
      v.position = {cx + c * corner[0] * sx - s * corner[1] * sy,
                    cy + s * corner[0] * sx + c * corner[1] * sy, 0.0f};
      v.color = Color(unit(random), unit(random), unit(random), unit(random));
      v.uv = {corner[2], corner[3]};
      quad.push_back(v);
    }
    return quad;
  }

  static Raster::PixelRect RandomRect(std::mt19937& random, const Raster::Target& target) {
    const auto x = static_cast<std::int32_t>(random() % static_cast<unsigned>(target.Width()));
    const auto y = static_cast<std::int32_t>(random() % static_cast<unsigned>(target.Height()));
    return {x - 20, y - 20, 10 + static_cast<std::int32_t>(random() % 150),
            10 + static_cast<std::int32_t>(random() % 150)};
  }

  void Draw(Raster::Target& target, std::mt19937& random, std::span<const VertexInput> vertices,
            std::span<const std::int32_t> indices) {
    Raster::DrawRequest request;
    request.material = materials_[random() % materials_.size()].get();
    request.objectToWorld = RenderTests::PixelsToClip(target.Width(), target.Height());
    request.vertices = vertices;
    request.indices = indices;
    request.viewport =
        Rect(0.0f, 0.0f, static_cast<float>(target.Width()), static_cast<float>(target.Height()));
    switch (random() % 6) {
      case 0:
        request.scissor = RandomRect(random, target);
        break;
      case 1:  // a smaller viewport: clip space maps onto it
        request.viewport = Rect(13.5f, 7.25f, static_cast<float>(target.Width()) * 0.7f,
                                static_cast<float>(target.Height()) * 0.6f);
        break;
      default:
        break;
    }
    if (random() % 3 == 0) {
      MaskState mask;
      const MaskCompare compares[] = {MaskCompare::Always, MaskCompare::Equal,
                                      MaskCompare::NotEqual, MaskCompare::Less};
      const MaskOperation operations[] = {MaskOperation::Keep, MaskOperation::Replace,
                                          MaskOperation::IncrementSaturate, MaskOperation::Invert};
      mask.compare = compares[random() % 4];
      mask.operation = operations[random() % 4];
      mask.reference = static_cast<std::uint8_t>(random() % 4);
      request.mask = mask;
    }
    Raster::Draw(target, request);
  }

  // One random scene, recorded when the target and the thread count allow it, with slivers
  // across the given rows; answers whether it was recorded.
  bool DrawScene(Raster::Target& target, std::uint32_t seed,
                 const std::vector<std::int32_t>& bandStarts) {
    std::mt19937 random(seed);
    const Raster::DrawRecording recording(target);
    const bool recorded = Raster::IsRecording(target);
    target.Fill(target.Bounds(), Color32(30, 60, 90, 200));
    target.FillMask(target.Bounds(), 1);
    const std::int32_t quad[] = {0, 1, 2, 0, 2, 3};
    const auto width = static_cast<float>(target.Width());
    const auto height = static_cast<float>(target.Height());
    for (int i = 0; i < 160; ++i) {
      if (i == 80) {  // a clear in the middle, of colour and mask
        target.Fill(RandomRect(random, target), Color32(200, 10, 10, 255));
        target.FillMask(RandomRect(random, target), static_cast<std::uint8_t>(random() % 4));
      }
      const std::vector<VertexInput> vertices = RandomQuad(random, width, height);
      Draw(target, random, vertices, quad);
    }
    // Across every band's first row: an edge on the row's pixel centres (the top-left rule
    // decides them) and slivers whose vertices sit on or beside the boundary.
    for (const std::int32_t start : bandStarts) {
      const auto y = static_cast<float>(start);
      const std::vector<VertexInput> across = {
          {{3.0f, y + 0.5f, 0}, Color(1, 1, 1, 0.7f), {0.1f, 0.1f}, {}},
          {{width - 3.0f, y + 0.5f, 0}, Color(1, 0, 1, 0.7f), {0.9f, 0.1f}, {}},
          {{width * 0.5f, y - 2.5f, 0}, Color(0, 1, 1, 0.7f), {0.5f, 0.9f}, {}},
          {{width * 0.25f, y + 1.75f, 0}, Color(1, 1, 0, 0.5f), {0.2f, 0.6f}, {}},
          {{width * 0.75f, y - 0.25f, 0}, Color(0, 0, 1, 0.5f), {0.7f, 0.3f}, {}}};
      const std::int32_t triangles[] = {0, 1, 2, 0, 3, 4, 1, 4, 3};
      Draw(target, random, across, triangles);
    }
    return recorded;
  }

  // `count` sprites of one sprite of the noise texture, each with a random colour, sorting order,
  // place and turn (and size, when `scaled`), drawn by the test's camera.
  std::vector<Ref<SpriteRenderer>> ScatteredSprites(const std::shared_ptr<Sprite>& sprite,
                                                    std::mt19937& random, int count, bool scaled) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Ref<SpriteRenderer>> renderers;
    for (int i = 0; i < count; ++i) {
      Ref<SpriteRenderer> renderer = world_.CreateWith<SpriteRenderer>("sprite");
      renderer->SetSprite(Ref<Sprite>(sprite.get()));
      renderer->SetColor(
          Color(unit(random), unit(random), unit(random), 0.3f + 0.7f * unit(random)));
      renderer->SetSortingOrder(static_cast<std::int32_t>(random() % 5));
      renderer->GetTransform()->SetPosition(
          {(unit(random) - 0.5f) * 340.0f, (unit(random) - 0.5f) * 260.0f, 0.0f});
      renderer->GetTransform()->SetEulerAngles({0.0f, 0.0f, unit(random) * 360.0f});
      if (scaled) {
        renderer->GetTransform()->SetLocalScale(
            {0.5f + unit(random) * 2.0f, 0.5f + unit(random) * 2.0f, 1.0f});
      }
      renderers.push_back(renderer);
    }
    return renderers;
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Texture2D> texture_ = Noise(5, "noise");
  std::vector<std::shared_ptr<Material>> materials_;
};

TEST_F(BandsTest, RandomScenesOnSeveralThreadsGiveTheBytesOfOneThread) {
  struct Case {
    std::int32_t width;
    std::int32_t height;
    std::int32_t threads;
  };
  const Case cases[] = {{301, 233, 2}, {300, 257, 3}, {256, 511, 8}, {1031, 67, 8}, {400, 171, 5}};
  for (const Case& c : cases) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " on " +
                   std::to_string(c.threads) + " threads, seed " + std::to_string(seed));
      Raster::SetRenderThreads(c.threads);
      const std::vector<std::int32_t> starts = Raster::BandStarts(c.height);
      ASSERT_GE(starts.size(), 2u);
      EXPECT_TRUE(std::any_of(starts.begin(), starts.end(), [](std::int32_t s) { return s % 2; }))
          << "some band should start on an odd row";
      Raster::Target many(c.width, c.height);
      EXPECT_TRUE(DrawScene(many, seed, starts));
      Raster::SetRenderThreads(1);
      Raster::Target one(c.width, c.height);
      EXPECT_FALSE(DrawScene(one, seed, starts));
      const Bytes expected = BytesOf(one);
      EXPECT_EQ(Differing(expected, BytesOf(many)), 0u);
      EXPECT_NE(std::count(expected.pixels.begin(), expected.pixels.end(), expected.pixels[0]),
                static_cast<std::ptrdiff_t>(expected.pixels.size()));  // something was drawn
    }
  }
}

// What reads or changes pixels in the middle of a recording, on a 320 x 240 render texture
// `target` sampled through `texture`; answers what it saw.
struct Middle {
  const char* name;
  std::function<std::vector<Color32>(const std::shared_ptr<RenderTexture>& target,
                                     const std::shared_ptr<Texture2D>& texture)>
      act;
};

std::vector<Color32> ReadVia(const std::function<void(const Ref<RenderTexture>&)>& copy,
                             const std::shared_ptr<RenderTexture>& target) {
  auto copyTarget = RenderTexture::Create(target->Width(), target->Height(), 0);
  copy(Ref<RenderTexture>(copyTarget.get()));
  return RenderTests::ReadBack(copyTarget);
}

const Middle kMiddles[] = {
    {"ReadPixels", [](const auto& target, const auto&) { return RenderTests::ReadBack(target); }},
    {"Blit",
     [](const auto& target, const auto&) {
       return ReadVia(
           [&](const Ref<RenderTexture>& to) { Graphics::Blit(Ref<Texture>(target.get()), to); },
           target);
     }},
    {"CopyTexture",
     [](const auto& target, const auto&) {
       return ReadVia(
           [&](const Ref<RenderTexture>& to) {
             Graphics::CopyTexture(Ref<Texture>(target.get()), Ref<Texture>(to.Get()));
           },
           target);
     }},
    {"a blit of the target onto itself",
     [](const auto& target, const auto&) {
       Graphics::Blit(Ref<Texture>(target.get()), Ref<RenderTexture>(target.get()));
       return std::vector<Color32>{};
     }},
    {"SetPixels32 on the sampled texture",
     [](const auto&, const auto& texture) {
       std::vector<Color32> texels = texture->GetPixels32();
       for (Color32& texel : texels) texel = Color32(texel.g, texel.b, texel.r, 255);
       texture->SetPixels32(texels);
       return std::vector<Color32>{};
     }},
    {"SetPixel on the sampled texture",
     [](const auto&, const auto& texture) {
       for (int x = 0; x < texture->Width(); ++x) texture->SetPixel(x, 3, Color32(0, 255, 0, 255));
       return std::vector<Color32>{};
     }},
};

TEST_F(BandsTest, WhatReadsOrChangesPixelsMidRecordingSeesAndLeavesTheBytesOfDrawingInOrder) {
  struct Outcome {
    std::vector<Color32> seen;
    std::vector<Color32> final;
  };
  const auto run = [&](const Middle& middle, std::int32_t threads) {
    Raster::SetRenderThreads(threads);
    auto texture = Noise(9, "sampled");
    auto material = Material::Create(Shader::Find(BuiltinShaders::kSpriteDefault));
    material->SetTexture("_MainTex", texture.get());
    auto target = RenderTexture::Create(320, 240, 0);
    std::mt19937 random(77);
    const auto quads = [&](int count) {
      for (int i = 0; i < count; ++i) {
        const std::vector<VertexInput> q = RandomQuad(random, 320.0f, 240.0f);
        std::vector<Vector3> positions;
        std::vector<Color> colours;
        std::vector<Vector2> uvs;
        for (const VertexInput& v : q) {
          positions.push_back(v.position);
          colours.push_back(v.color);
          uvs.push_back(v.uv);
        }
        RenderTests::DrawPixels(
            target, RenderTests::MakeMesh(positions, {0, 1, 2, 0, 2, 3}, colours, uvs), material);
      }
    };
    Outcome outcome;
    {
      const Raster::DrawRecording recording(target->Surface());
      EXPECT_EQ(Raster::IsRecording(target->Surface()), threads > 1);
      RenderTests::Clear(target, Color(0.1f, 0.2f, 0.3f, 1.0f));
      quads(40);
      outcome.seen = middle.act(target, texture);
      quads(40);
    }
    outcome.final = RenderTests::ReadBack(target);
    return outcome;
  };
  for (const Middle& middle : kMiddles) {
    SCOPED_TRACE(middle.name);
    const Outcome expected = run(middle, 1);
    const Outcome banded = run(middle, 4);  // 320 x 240: drawn in bands
    EXPECT_TRUE(banded.seen == expected.seen);
    EXPECT_TRUE(banded.final == expected.final);
  }
}

// The screen's pixels as they are (a read that does not count as a write).
std::vector<Color32> ScreenPixels() {
  const Raster::Target& screen = Raster::ScreenTarget();
  return screen.Pixels();
}

// Into a render texture, and as the screen's frame (whose draws' vertices are made on the
// render threads after the list is recorded, in runs of commands): the same bytes on eight
// threads as on one, and in the screen's case a partial frame's bytes after one sprite moved
// are the full redraw's.
TEST_F(BandsTest, ACameraDrawingSpritesOnEightThreadsGivesTheBytesOfOneThread) {
  constexpr int kWidth = 333;
  constexpr int kHeight = 251;
  ASSERT_GE(kWidth * kHeight, Raster::kBandedPixels);  // big enough to be drawn in bands
  auto target = RenderTexture::Create(kWidth, kHeight, 0);
  Ref<Camera> camera = world_.CreateWith<Camera>("Camera");
  camera->GetTransform()->SetPosition({0, 0, -10});
  camera->SetOrthographicSize(125.5f);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.2f, 0.25f, 0.3f, 1));
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture_, Rect(0, 0, 29, 19), {0.5f, 0.5f}, 0.5f);
  std::mt19937 random(31);
  // Enough draws that the screen's are prepared in several runs.
  std::vector<Ref<SpriteRenderer>> renderers = ScatteredSprites(sprite, random, 300, true);
  // The render texture.
  camera->SetTargetTexture(Ref<RenderTexture>(target.get()));
  Raster::SetRenderThreads(1);
  camera->Render();
  const std::vector<Color32> one = RenderTests::ReadBack(target);
  Raster::SetRenderThreads(8);
  RenderTests::Clear(target, Color(1, 0, 0, 1));
  camera->Render();
  const std::vector<Color32> eight = RenderTests::ReadBack(target);
  EXPECT_TRUE(one == eight);
  EXPECT_NE(std::count(one.begin(), one.end(), one[0]), static_cast<std::ptrdiff_t>(one.size()));

  // The screen, on eight threads, each frame after every sprite moved (so that nothing kept
  // from the frame before can stand in for what a frame must make), against the render
  // texture drawn on one thread.
  Screen::SetResolution(kWidth, kHeight, false);
  const auto screenFrame = [&](std::int32_t threads) {
    camera->SetTargetTexture(Ref<RenderTexture>());
    Raster::SetRenderThreads(threads);
    Raster::ForgetKeptFrame();
    ScenePass::RenderScreen();
    EXPECT_TRUE(Raster::LastFrameDamage().whole);
    return ScreenPixels();
  };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (const Ref<SpriteRenderer>& renderer : renderers) {
      renderer->GetTransform()->SetPosition(renderer->GetTransform()->Position() +
                                            Vector3(3.0f, -2.0f, 0.0f));
    }
    camera->SetTargetTexture(Ref<RenderTexture>(target.get()));
    Raster::SetRenderThreads(1);
    camera->Render();
    const std::vector<Color32> expected = RenderTests::ReadBack(target);
    EXPECT_TRUE(screenFrame(round == 0 ? 1 : 8) == expected);
  }
  // A partial frame after one sprite moved has the full redraw's bytes.
  const std::vector<Color32> before = ScreenPixels();
  renderers[17]->GetTransform()->SetPosition({12.0f, -30.0f, 0.0f});
  ScenePass::RenderScreen();
  EXPECT_FALSE(Raster::LastFrameDamage().whole);
  const std::vector<Color32> partial = ScreenPixels();
  EXPECT_TRUE(partial == screenFrame(8));
  EXPECT_FALSE(partial == before);
  Raster::SetRenderThreads(0);
}


// The screen's frame prepared while it is still recorded: the render threads take runs of the
// draws the main thread has finished (in step, so that they do whatever the machine's load,
// and free-running). Each frame has the bytes of the same camera drawn into a render texture
// on one thread: when the frame records more than the room kept from the last one (its runs
// grow under the threads that prepare them), when it has the room, and with draws whose
// vertex program throws (each logged, drawing nothing); a partial frame after one sprite
// moved has the full redraw's bytes (the digests the threads made are the ones compared).
TEST_F(BandsTest, TheScreenFramePreparedWhileItIsRecordedGivesTheBytesOfOneThread) {
  ASSERT_TRUE(kThrowingDeclared);
  constexpr int kWidth = 331;
  constexpr int kHeight = 247;
  auto target = RenderTexture::Create(kWidth, kHeight, 0);
  Ref<Camera> camera = world_.CreateWith<Camera>("Camera");
  camera->GetTransform()->SetPosition({0, 0, -10});
  camera->SetOrthographicSize(123.5f);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.3f, 0.2f, 0.25f, 1));
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture_, Rect(0, 0, 29, 19), {0.5f, 0.5f}, 0.5f);
  const std::shared_ptr<Material> throwing =
      Material::Create(Shader::Find("Tests/Bands/ThrowingVertex"));
  std::mt19937 random(57);
  std::vector<Ref<SpriteRenderer>> renderers = ScatteredSprites(sprite, random, 400, false);
  const Ref<Material> look = renderers.front()->SharedMaterial();
  Screen::SetResolution(kWidth, kHeight, false);
  const auto expectedFrame = [&] {
    camera->SetTargetTexture(Ref<RenderTexture>(target.get()));
    Raster::SetRenderThreads(1);
    camera->Render();
    camera->SetTargetTexture(Ref<RenderTexture>());
    return RenderTests::ReadBack(target);
  };
  const auto showFirst = [&](std::size_t count) {
    for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetEnabled(i < count);
  };
  const auto moveAll = [&] {
    for (const Ref<SpriteRenderer>& renderer : renderers) {
      renderer->GetTransform()->SetPosition(renderer->GetTransform()->Position() +
                                            Vector3(2.0f, -3.0f, 0.0f));
    }
  };
  struct Case {
    const char* name;
    std::int32_t threads;
    bool inStep;
    std::size_t throwEvery;  // 0: none throws
  };
  const Case cases[] = {{"in step on eight threads", 8, true, 0},
                        {"in step on three threads", 3, true, 0},
                        {"in step, every seventh sprite's program throwing", 8, true, 7},
                        {"free-running on eight threads", 8, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raster::SetPreparationInStep(c.inStep);
    // From a small frame to one that records past its room, then one with the room.
    for (const std::size_t shown : {std::size_t{120}, std::size_t{400}, std::size_t{400}}) {
      SCOPED_TRACE(std::to_string(shown) + " sprites");
      moveAll();
      showFirst(shown);
      // The frame without the throwing sprites, then with them.
      std::vector<std::size_t> throwers;
      for (std::size_t i = 0; c.throwEvery != 0 && i < shown; i += c.throwEvery) {
        throwers.push_back(i);
        renderers[i]->SetEnabled(false);
      }
      const std::vector<Color32> expected = expectedFrame();
      for (const std::size_t i : throwers) {
        renderers[i]->SetEnabled(true);
        renderers[i]->SetSharedMaterial(Ref<Material>(throwing.get()));
      }
      Debug::Capture log;
      Raster::SetRenderThreads(c.threads);
      Raster::ForgetKeptFrame();
      ScenePass::RenderScreen();
      EXPECT_TRUE(Raster::LastFrameDamage().whole);
      if (c.inStep) {
        EXPECT_GT(Raster::LastFrameDamage().preparedAhead, 0u);
      }
      EXPECT_TRUE(ScreenPixels() == expected);
      EXPECT_EQ(log.Count(LogType::Exception), throwers.size());
      if (!throwers.empty()) {
        EXPECT_TRUE(log.Contains(LogType::Exception, "no vertex here"));
      }
      for (const std::size_t i : throwers) renderers[i]->SetSharedMaterial(look);
    }
    // A partial frame after one sprite moved, prepared the same way, against the full redraw
    // (after a frame of the restored looks: the throwers' boxes together are all the screen).
    ScenePass::RenderScreen();
    const std::vector<Color32> before = ScreenPixels();
    renderers[23]->GetTransform()->SetPosition({-40.0f, 25.0f, 0.0f});
    ScenePass::RenderScreen();
    EXPECT_FALSE(Raster::LastFrameDamage().whole);
    const std::vector<Color32> partial = ScreenPixels();
    EXPECT_FALSE(partial == before);
    EXPECT_TRUE(partial == expectedFrame());
  }
  Raster::SetPreparationInStep(false);
  Raster::SetRenderThreads(0);
}

}  // namespace
}  // namespace Engine
