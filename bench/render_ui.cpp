// A full UI frame against its anchor, one thread, in one run:
//  - one 1920 x 1080 overlay canvas at 1:1 of 300 images (every third a sliced image of a
//    bordered 32 x 32 sprite, the rest plain tinted rectangles, some translucent) and 40 text
//    labels, drawn by the scene pass's overlay step (the canvas's draw list through UI/Default
//    and UI/Text, glyphs from the glyph cache);
//  - pixman 0.42 compositing the same rectangles: a solid fill OVER for each plain image, the
//    nine scaled pieces of the premultiplied sprite (bilinear) for each sliced one, and each
//    glyph's coverage as an a8 mask under a solid source for the texts (glyph bitmaps and
//    premultiplied copies made outside the timing).
// Each iteration clears the frame first, on both sides. Counters: the graphics' pixels per
// second.
// And a hub-like frame: the same canvas over 500 sprites (128 x 128 soft discs, scale
// 0.5-1.5, tinted) drawn through an orthographic camera at one pixel per texel, the whole
// screen (ScenePass::RenderScreen: clear, camera, overlays) on the render threads' default
// count, on one thread and on four, every frame drawn whole (the full redraw). Goals: 10 ms a
// frame on one thread, 3 ms on four, beside BM_FrameMemcpy (bench/render.cpp) as the floor of
// writing the frame's bytes once. Each of these runs the default pipeline (fixed point) and
// has a Float twin running the exact float reference in the same run.
// BM_HubFrameRecording is the main thread's recording of that frame alone, before any band
// starts (goal 0.5 ms), and BM_HubFrameRecordingMoved the same when every item moved since
// the frame before (a resize-like frame).
// And the same hub through the kept frame, on one thread: BM_HubFrameUnchanged, a frame with
// nothing changed (goal 0.5 ms), and BM_HubFrameOneLabel, a frame after one label's text
// changed (goal 2 ms), beside the full redraw above.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/FrameDamage.h"
#include "engine/render/raster/Rasterizer.h"
#include "engine/render/raster/Screen.h"
#include "engine/render/raster/Target.h"
#include "engine/render/raster/ThreadPool.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/FontAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/text/TestFonts.h"

namespace {

using Engine::RectTransform;
using Engine::Ref;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kImages = 300;
constexpr int kLabels = 40;
constexpr int kSpriteSide = 32;
constexpr float kBorder = 8.0f;

struct Placed {
  float x, y, w, h;  // bottom-left, pixels
  Engine::Color colour;
  bool sliced;
};

struct Frame {
  std::vector<Placed> images;
  std::vector<Placed> labels;
  std::shared_ptr<Engine::Texture2D> texture;
  std::shared_ptr<Engine::Sprite> sprite;
  std::shared_ptr<Engine::FontAsset> font;
  std::vector<Ref<Engine::Text>> texts;
  std::vector<Ref<RectTransform>> rects;  // every image's, then every label's
  double pixels = 0.0;
};

Ref<RectTransform> Place(const std::string& name, const Ref<RectTransform>& parent,
                         const Placed& at) {
  Ref<RectTransform> rect = Engine::GameObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(parent, false);
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({0.0f, 0.0f});
  rect->SetPivot({0.0f, 0.0f});
  rect->SetSizeDelta({at.w, at.h});
  rect->SetAnchoredPosition({at.x, at.y});
  return rect;
}

// A bordered panel: an opaque frame, a translucent inside.
std::shared_ptr<Engine::Texture2D> PanelTexture() {
  auto texture = Engine::Texture2D::Create(kSpriteSide, kSpriteSide, "panel");
  std::vector<Engine::Color32> texels(kSpriteSide * kSpriteSide);
  for (int y = 0; y < kSpriteSide; ++y) {
    for (int x = 0; x < kSpriteSide; ++x) {
      const bool edge = x < 4 || y < 4 || x >= kSpriteSide - 4 || y >= kSpriteSide - 4;
      texels[static_cast<std::size_t>(y * kSpriteSide + x)] =
          edge ? Engine::Color32(230, 200, 120, 255) : Engine::Color32(40, 60, 90, 200);
    }
  }
  texture->SetPixels32(texels);
  return texture;
}

// Made once: the scene (a fresh player), the canvas and its graphics, updated once.
Frame& Shared() {
  static Frame frame = [] {
    Frame f;
    Engine::Player::Reset();
    Engine::Screen::SetResolution(kWidth, kHeight, false);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    f.texture = PanelTexture();
    f.sprite = Engine::Sprite::Create(f.texture, Engine::Rect(0, 0, kSpriteSide, kSpriteSide),
                                      {0.5f, 0.5f}, 100.0f, {kBorder, kBorder, kBorder, kBorder});
    f.font = Orlith::Testing::DejaVuAsset("DejaVuSans");
    Ref<Engine::GameObject> root = Engine::GameObject::Create("Canvas");
    root->AddComponent<Engine::Canvas>();
    const Ref<RectTransform> canvas = root->GetTransform().As<RectTransform>();
    for (int i = 0; i < kImages; ++i) {
      Placed p;
      p.w = std::round(40.0f + unit(random) * 260.0f);
      p.h = std::round(30.0f + unit(random) * 170.0f);
      p.x = std::floor(unit(random) * (kWidth - p.w));
      p.y = std::floor(unit(random) * (kHeight - p.h));
      p.sliced = i % 3 == 0;
      p.colour = Engine::Color(0.3f + 0.7f * unit(random), 0.3f + 0.7f * unit(random),
                               0.3f + 0.7f * unit(random), i % 4 == 0 ? 0.6f : 1.0f);
      const Ref<RectTransform> placed = Place("Image" + std::to_string(i), canvas, p);
      f.rects.push_back(placed);
      Ref<Engine::Image> image = placed->GetGameObject()->AddComponent<Engine::Image>();
      image->SetColor(p.colour);
      if (p.sliced) {
        image->SetSprite(Ref<Engine::Sprite>(f.sprite.get()));
        image->SetType(Engine::Image::Type::Sliced);
      }
      f.images.push_back(p);
      f.pixels += static_cast<double>(p.w) * p.h;
    }
    for (int i = 0; i < kLabels; ++i) {
      Placed p{std::floor(unit(random) * (kWidth - 400)),
               std::floor(unit(random) * (kHeight - 40)),
               400,
               40,
               Engine::Color(1, 1, 1, 1),
               false};
      const Ref<RectTransform> placed = Place("Label" + std::to_string(i), canvas, p);
      f.rects.push_back(placed);
      Ref<Engine::Text> text = placed->GetGameObject()->AddComponent<Engine::Text>();
      text->SetFont(Ref<Engine::FontAsset>(f.font.get()));
      text->SetFontSize(24);
      text->SetText("Battle " + std::to_string(i) + ": ready to fight, 1200 gold");
      f.labels.push_back(p);
      f.texts.push_back(text);
    }
    Engine::Canvas::ForceUpdateCanvases();
    for (const Ref<Engine::Text>& text : f.texts) {
      for (const Engine::TextCharacterInfo& c : text->TextInfo().characterInfo) {
        if (c.isVisible) {
          f.pixels +=
              static_cast<double>(c.topRight.x - c.bottomLeft.x) * (c.topRight.y - c.bottomLeft.y);
        }
      }
    }
    return f;
  }();
  return frame;
}

void BM_UiCanvasRasteriser(benchmark::State& state) {
  Frame& frame = Shared();
  Engine::Raster::SetRenderThreads(1);
  Engine::Raster::Target target(kWidth, kHeight);
  for (auto _ : state) {
    target.Fill(target.Bounds(), Engine::Color32(0, 0, 0, 0));
    Engine::ScenePass::RenderOverlays(target);
    benchmark::DoNotOptimize(target.Pixels().data());
    benchmark::ClobberMemory();
  }
  state.counters["px/s"] =
      benchmark::Counter(frame.pixels, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_UiCanvasRasteriser)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same in the float pipeline (Raster::SetFixedPoint(false)), the exact reference, beside
// the default fixed-point one above in the same run.
void BM_UiCanvasRasteriserFloat(benchmark::State& state) {
  const bool was = Engine::Raster::FixedPoint();
  Engine::Raster::SetFixedPoint(false);
  BM_UiCanvasRasteriser(state);
  Engine::Raster::SetFixedPoint(was);
}
BENCHMARK(BM_UiCanvasRasteriserFloat)->Unit(benchmark::kMillisecond)->MinTime(2.0);

std::uint16_t Channel(float v) { return static_cast<std::uint16_t>(std::lround(v * 65535.0f)); }

pixman_image_t* Solid(const Engine::Color& c) {
  const pixman_color_t colour = {Channel(c.r * c.a), Channel(c.g * c.a), Channel(c.b * c.a),
                                 Channel(c.a)};
  return pixman_image_create_solid_fill(&colour);
}

void BM_UiCanvasPixman(benchmark::State& state) {
  Frame& frame = Shared();
  // The sprite premultiplied, top row first.
  std::vector<std::uint32_t> sprite(kSpriteSide * kSpriteSide);
  const std::vector<Engine::Color32> texels = frame.texture->GetPixels32();
  for (int y = 0; y < kSpriteSide; ++y) {
    for (int x = 0; x < kSpriteSide; ++x) {
      const Engine::Color32 c =
          texels[static_cast<std::size_t>((kSpriteSide - 1 - y) * kSpriteSide + x)];
      const auto p = [&](std::uint8_t v) {
        return static_cast<std::uint32_t>((v * c.a + 127) / 255);
      };
      sprite[static_cast<std::size_t>(y * kSpriteSide + x)] =
          static_cast<std::uint32_t>(c.a) << 24 | p(c.r) << 16 | p(c.g) << 8 | p(c.b);
    }
  }
  struct Op {
    pixman_image_t* source;
    pixman_image_t* mask;
    int sx, sy, x, y, w, h;
  };
  std::vector<Op> ops;
  std::vector<pixman_image_t*> owned;
  const int b = static_cast<int>(kBorder);
  const int inner = kSpriteSide - 2 * b;
  for (const Placed& p : frame.images) {
    const int x = static_cast<int>(p.x);
    const int y = kHeight - static_cast<int>(p.y) - static_cast<int>(p.h);
    const int w = static_cast<int>(p.w);
    const int h = static_cast<int>(p.h);
    if (!p.sliced) {
      pixman_image_t* solid = Solid(p.colour);
      owned.push_back(solid);
      ops.push_back({solid, nullptr, 0, 0, x, y, w, h});
      continue;
    }
    pixman_image_t* tint = Solid(p.colour);
    pixman_image_set_component_alpha(tint, 1);
    owned.push_back(tint);
    // Nine pieces: columns and rows of (border, stretched middle, border).
    const int xs[3] = {x, x + b, x + w - b};
    const int ws[3] = {b, w - 2 * b, b};
    const int ys[3] = {y, y + b, y + h - b};
    const int hs[3] = {b, h - 2 * b, b};
    const int src[3] = {0, b, kSpriteSide - b};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (ws[column] <= 0 || hs[row] <= 0) continue;
        pixman_image_t* piece = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSpriteSide, kSpriteSide,
                                                         sprite.data(), kSpriteSide * 4);
        const double scaleX = column == 1 ? static_cast<double>(inner) / ws[column] : 1.0;
        const double scaleY = row == 1 ? static_cast<double>(inner) / hs[row] : 1.0;
        pixman_transform_t transform;
        pixman_transform_init_scale(&transform, pixman_double_to_fixed(scaleX),
                                    pixman_double_to_fixed(scaleY));
        pixman_transform_translate(&transform, nullptr, pixman_int_to_fixed(src[column]),
                                   pixman_int_to_fixed(src[row]));
        pixman_image_set_transform(piece, &transform);
        pixman_image_set_filter(piece, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        owned.push_back(piece);
        ops.push_back({piece, tint, 0, 0, xs[column], ys[row], ws[column], hs[row]});
      }
    }
  }
  // Glyph masks at the labels' size, placed at their measured boxes.
  std::vector<std::vector<std::uint8_t>> bitmaps;
  bitmaps.reserve(4096);
  const Ref<Engine::Font> face = frame.font->Face();
  for (std::size_t i = 0; i < frame.texts.size(); ++i) {
    pixman_image_t* white = Solid(Engine::Color(1, 1, 1, 1));
    owned.push_back(white);
    for (const Engine::TextCharacterInfo& c : frame.texts[i]->TextInfo().characterInfo) {
      if (!c.isVisible) continue;
      const Engine::GlyphCoverage coverage = face->RenderGlyph(c.glyphIndex, c.pointSize);
      if (coverage.width <= 0 || coverage.height <= 0) continue;
      const int stride = (coverage.width + 3) & ~3;
      std::vector<std::uint8_t> bits(static_cast<std::size_t>(stride) * coverage.height);
      for (int row = 0; row < coverage.height; ++row) {
        std::memcpy(bits.data() + static_cast<std::ptrdiff_t>(row) * stride,
                    coverage.alpha.data() + static_cast<std::ptrdiff_t>(row) * coverage.width,
                    static_cast<std::size_t>(coverage.width));
      }
      bitmaps.push_back(std::move(bits));
      pixman_image_t* mask =
          pixman_image_create_bits(PIXMAN_a8, coverage.width, coverage.height,
                                   reinterpret_cast<std::uint32_t*>(bitmaps.back().data()), stride);
      owned.push_back(mask);
      const Placed& label = frame.labels[i];
      const int gx = static_cast<int>(label.x + c.origin) + coverage.left;
      const int gy = kHeight - static_cast<int>(label.y + c.baseLine) - coverage.top;
      ops.push_back({white, mask, 0, 0, gx, gy, coverage.width, coverage.height});
    }
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  pixman_image_t* destination =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, pixels.data(), kWidth * 4);
  for (auto _ : state) {
    std::memset(pixels.data(), 0, pixels.size() * 4);
    for (const Op& op : ops) {
      pixman_image_composite32(PIXMAN_OP_OVER, op.source, op.mask, destination, op.sx, op.sy, 0, 0,
                               op.x, op.y, op.w, op.h);
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.counters["px/s"] =
      benchmark::Counter(frame.pixels, benchmark::Counter::kIsIterationInvariantRate);
  pixman_image_unref(destination);
  for (pixman_image_t* image : owned) pixman_image_unref(image);
}
BENCHMARK(BM_UiCanvasPixman)->Unit(benchmark::kMillisecond)->MinTime(2.0);

constexpr int kHubSprites = 500;
constexpr int kHubSide = 128;

Ref<Engine::Transform>& HubCamera() {
  static Ref<Engine::Transform> camera;
  return camera;
}

// Adds to the canvas's scene (made once) a camera and the sprites under the canvas.
void Hub() {
  static const bool made = [] {
    Shared();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    static std::vector<std::shared_ptr<Engine::Texture2D>> textures;
    for (int t = 0; t < 4; ++t) {
      auto texture = Engine::Texture2D::Create(kHubSide, kHubSide, "disc");
      std::vector<Engine::Color32> texels(kHubSide * kHubSide);
      const auto r = static_cast<std::uint8_t>(random() & 0xFF);
      for (int y = 0; y < kHubSide; ++y) {
        for (int x = 0; x < kHubSide; ++x) {
          const float dx = (static_cast<float>(x) + 0.5f) / (kHubSide / 2.0f) - 1.0f;
          const float dy = (static_cast<float>(y) + 0.5f) / (kHubSide / 2.0f) - 1.0f;
          const float fade = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
          texels[static_cast<std::size_t>(y * kHubSide + x)] =
              Engine::Color32(r, static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2),
                              static_cast<std::uint8_t>(std::lround(40.0f + 215.0f * fade)));
        }
      }
      texture->SetPixels32(texels);
      sprites.push_back(Engine::Sprite::Create(texture, Engine::Rect(0, 0, kHubSide, kHubSide)));
      textures.push_back(std::move(texture));
    }
    Ref<Engine::GameObject> cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    Ref<Engine::Camera> camera = cameraObject->AddComponent<Engine::Camera>();
    HubCamera() = cameraObject->GetTransform();
    camera->SetOrthographicSize(kHeight / 200.0f);  // 100 pixels per unit, 1:1
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    for (int i = 0; i < kHubSprites; ++i) {
      Ref<Engine::GameObject> object = Engine::GameObject::Create("Sprite" + std::to_string(i));
      const float scale = 0.5f + unit(random);
      object->GetTransform()->SetPosition({(unit(random) - 0.5f) * kWidth / 100.0f,
                                           (unit(random) - 0.5f) * kHeight / 100.0f, 0.0f});
      object->GetTransform()->SetLocalScale({scale, scale, 1.0f});
      Ref<Engine::SpriteRenderer> renderer = object->AddComponent<Engine::SpriteRenderer>();
      renderer->SetSprite(Ref<Engine::Sprite>(sprites[static_cast<std::size_t>(i) % 4].get()));
      renderer->SetColor(Engine::Color(0.5f + 0.5f * unit(random), 0.5f + 0.5f * unit(random),
                                       0.5f + 0.5f * unit(random), 1.0f));
      renderer->SetSortingOrder(i);
    }
    static std::vector<std::shared_ptr<Engine::Sprite>> kept = std::move(sprites);
    return true;
  }();
  (void)made;
}

// The kept frame's pixels, read as a presenter reads them (not a write).
const void* ScreenBytes() {
  const Engine::Raster::Target& screen = Engine::Raster::ScreenTarget();
  return screen.Pixels().data();
}

// state.range(0): render threads, 0 for the default count. The full redraw: every frame
// drawn whole (--full-redraw).
void BM_HubFrameRasteriser(benchmark::State& state) {
  Hub();
  Engine::Raster::SetRenderThreads(static_cast<std::int32_t>(state.range(0)));
  Engine::Raster::SetFullRedraw(true);
  state.counters["threads"] = static_cast<double>(Engine::Raster::RenderThreads());
  for (auto _ : state) {
    Engine::ScenePass::RenderScreen();
    benchmark::DoNotOptimize(ScreenBytes());
    benchmark::ClobberMemory();
  }
  Engine::Raster::SetFullRedraw(false);
  Engine::Raster::SetRenderThreads(0);
}
BENCHMARK(BM_HubFrameRasteriser)
    ->Arg(0)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// The recording alone of the frame above on four threads: the main thread's time from the
// frame's start until its list is whole (the clear, the camera's sprites, the canvas's
// items: vertex stages, fragment programs, digests), before a band starts. Goal: 0.5 ms.
// The main thread's recording of the hub's full redraw, frame after frame; `between` runs
// before each frame, outside the timing (the game's update, not the frame's recording).
template <class Between>
void TimeRecording(benchmark::State& state, Between&& between) {
  Engine::Raster::SetRenderThreads(4);
  Engine::Raster::SetFullRedraw(true);
  double preparing = 0.0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    between(frames);
    Engine::ScenePass::RenderScreen();
    benchmark::DoNotOptimize(ScreenBytes());
    benchmark::ClobberMemory();
    state.SetIterationTime(Engine::Raster::LastFrameDamage().recordingSeconds);
    preparing += Engine::Raster::LastFrameDamage().preparingSeconds;
    ++frames;
  }
  // After it, the render threads made the list's vertices: that time, in ms a frame.
  state.counters["preparing ms"] = frames > 0 ? preparing * 1e3 / static_cast<double>(frames) : 0.0;
  Engine::Raster::SetFullRedraw(false);
  Engine::Raster::SetRenderThreads(0);
}

void BM_HubFrameRecording(benchmark::State& state) {
  Hub();
  TimeRecording(state, [](std::int64_t) {});
}
BENCHMARK(BM_HubFrameRecording)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();

// The same recording when every item moved since the last frame, as in a resize, a scroll or
// a screen opening: each frame every image and label of the canvas is a pixel to the right of
// where it was in the frame before or back, and the camera a pixel across, so that every
// sprite lands elsewhere on the screen too. The canvas's update runs outside the timing (it
// is the game's update, not the frame's recording).
void BM_HubFrameRecordingMoved(benchmark::State& state) {
  Hub();
  Frame& frame = Shared();
  const Engine::Vector3 camera = HubCamera()->Position();
  const auto placeAll = [&](float step) {
    for (std::size_t i = 0; i < frame.rects.size(); ++i) {
      const Placed& at = i < frame.images.size() ? frame.images[i]
                                                 : frame.labels[i - frame.images.size()];
      frame.rects[i]->SetAnchoredPosition({at.x + step, at.y});
    }
    HubCamera()->SetPosition(camera + Engine::Vector3(step * 0.01f, 0.0f, 0.0f));
    Engine::Canvas::ForceUpdateCanvases();
  };
  TimeRecording(state, [&](std::int64_t frames) { placeAll(frames % 2 == 0 ? 1.0f : 0.0f); });
  placeAll(0.0f);
}
BENCHMARK(BM_HubFrameRecordingMoved)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseManualTime();

// The full redraw in the float pipeline (Raster::SetFixedPoint(false)), the exact reference,
// on one thread and on four, beside the default fixed-point one above in the same run.
void BM_HubFrameRasteriserFloat(benchmark::State& state) {
  const bool was = Engine::Raster::FixedPoint();
  Engine::Raster::SetFixedPoint(false);
  BM_HubFrameRasteriser(state);
  Engine::Raster::SetFixedPoint(was);
}
BENCHMARK(BM_HubFrameRasteriserFloat)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// The hub's frame with nothing changed since the last one, on one thread: the kept frame is
// presented as it is. Goal: 0.5 ms.
void BM_HubFrameUnchanged(benchmark::State& state) {
  Hub();
  Engine::Raster::SetRenderThreads(1);
  Engine::ScenePass::RenderScreen();
  for (auto _ : state) {
    Engine::ScenePass::RenderScreen();
    benchmark::DoNotOptimize(ScreenBytes());
    benchmark::ClobberMemory();
  }
  state.counters["unchanged"] = Engine::Raster::LastFrameDamage().unchanged ? 1 : 0;
  Engine::Raster::SetRenderThreads(0);
}
BENCHMARK(BM_HubFrameUnchanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The hub's frame after one label's text changed (between two texts of the same glyphs, so
// the glyph cache is warm), on one thread: the canvas update, the frame recorded and compared,
// the label's rectangle drawn. Goal: 2 ms.
void BM_HubFrameOneLabel(benchmark::State& state) {
  Hub();
  Frame& frame = Shared();
  Engine::Raster::SetRenderThreads(1);
  const Ref<Engine::Text>& label = frame.texts[7];
  const std::string texts[2] = {"Battle 7: ready to fight, 1200 gold",
                                "Battle 7: ready to fight, 2100 gold"};
  Engine::ScenePass::RenderScreen();
  std::int64_t frames = 0;
  double pixels = 0.0;
  for (auto _ : state) {
    label->SetText(texts[frames % 2]);
    Engine::Canvas::ForceUpdateCanvases();
    Engine::ScenePass::RenderScreen();
    benchmark::DoNotOptimize(ScreenBytes());
    benchmark::ClobberMemory();
    pixels += static_cast<double>(Engine::Raster::LastFrameDamage().Pixels());
    ++frames;
  }
  state.counters["drawn px"] = frames > 0 ? pixels / static_cast<double>(frames) : 0.0;
  Engine::Raster::SetRenderThreads(0);
}
BENCHMARK(BM_HubFrameOneLabel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
