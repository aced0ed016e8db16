// Canvases drawn by the scene pass, as golden pixels on a 64 x 48 screen: an overlay canvas's
// world space is screen pixels, so a graphic's rect is exactly the pixels it covers. Cameras
// over sprites use orthographic size 24 at 1 pixel per unit (one unit, one pixel).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScenePass.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/Screen.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
const Color32 kBlack{0, 0, 0, 255};
const Color32 kWhite{255, 255, 255, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kGrey{51, 51, 51, 255};

// A rectangle of pixels from the bottom-left: x, y, width, height.
struct Box {
  float x, y, w, h;
};

class CanvasRenderTest : public testing::Test {
 protected:
  CanvasRenderTest() {
    Screen::SetResolution(kWidth, kHeight, false);
    canvas_ = MakeCanvas("Canvas");
    white_->SetPixels32(std::vector<Color32>(16, kWhite));
  }

  Ref<Canvas> MakeCanvas(const std::string& name, RenderMode mode = RenderMode::ScreenSpaceOverlay,
                         std::int32_t order = 0) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->AddComponent<RectTransform>();
    Ref<Canvas> canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(mode);
    canvas->SetSortingOrder(order);
    return canvas;
  }

  // An object under parent whose rect is `box` in the parent rect's own space, measured from
  // the parent rect's bottom-left corner (parentSize gives it).
  Ref<GameObject> MakeObject(const std::string& name, Box box, const Ref<GameObject>& parent,
                             Vector2 parentSize = {kWidth, kHeight}) {
    Ref<GameObject> object = world_.CreateObject(name);
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({box.w, box.h});
    rect->SetAnchoredPosition({box.x - parentSize.x / 2, box.y - parentSize.y / 2});
    return object;
  }

  Ref<Image> MakeImage(const std::string& name, Box box, Color colour,
                       const Ref<GameObject>& parent = nullptr, Vector2 parentSize = {kWidth, kHeight}) {
    Ref<Image> image = MakeObject(name, box, parent ? parent : canvas_->GetGameObject(), parentSize)
                           ->AddComponent<Image>();
    image->SetColor(colour);
    return image;
  }

  // A sprite of a point-filtered texture given bottom row first.
  Ref<Sprite> MakeSprite(int width, int height, std::vector<Color32> texels) {
    auto texture = Texture2D::Create(width, height, "Art");
    texture->SetPixels32(texels);
    texture->SetFilterMode(FilterMode::Point);
    textures_.push_back(texture);
    auto sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(width),
                                               static_cast<float>(height)), {0.5f, 0.5f}, 100.0f);
    sprites_.push_back(sprite);
    return Ref<Sprite>(sprite.get());
  }

  Ref<Camera> MakeScreenCamera() {
    Ref<Camera> camera = world_.CreateWith<Camera>("Camera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->SetOrthographicSize(kHeight / 2.0f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1));
    return camera;
  }

  // A 16 x 16 unit square sprite centred at `at`.
  Ref<SpriteRenderer> MakeSquare(const std::string& name, Color colour, Vector3 at) {
    Ref<SpriteRenderer> renderer = world_.CreateWith<SpriteRenderer>(name);
    renderer->SetSprite(Ref<Sprite>(square_.get()));
    renderer->SetColor(colour);
    renderer->GetTransform()->SetPosition(at);
    return renderer;
  }

  // Runs the frame's canvas update, then renders the screen (cameras, then overlays).
  void RenderScreen() {
    world_.Step();
    ScenePass::RenderScreen();
  }

  static Color32 Pixel(int x, int y) { return Raster::ScreenTarget().Row(y)[x]; }

  Orlith::Testing::TestWorld world_;
  Ref<Canvas> canvas_;
  std::vector<std::shared_ptr<Texture2D>> textures_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  std::shared_ptr<Texture2D> white_ = Texture2D::Create(4, 4, "white");
  std::shared_ptr<Sprite> square_ = Sprite::Create(white_, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 0.25f);
};

TEST_F(CanvasRenderTest, AnOverlayImageCoversItsRectInItsColourAndTexture) {
  MakeImage("Red", {8, 8, 16, 8}, Color(1, 0, 0, 1));
  MakeImage("Translucent", {40, 8, 16, 8}, Color(0, 1, 0, 0.6f));
  // 2 x 2 texels: red, green on the bottom row, blue, white above.
  Ref<Image> textured = MakeImage("Textured", {8, 24, 16, 16}, Color(1, 1, 1, 1));
  textured->SetSprite(MakeSprite(2, 2, {kRed, kGreen, kBlue, kWhite}));
  RenderScreen();

  struct Probe {
    int x, y;
    Color32 expected;
  };
  for (const Probe& p : {Probe{8, 8, kRed}, Probe{23, 15, kRed}, Probe{7, 8, kBlack},
                         Probe{24, 15, kBlack}, Probe{8, 16, kBlack}, Probe{23, 7, kBlack},
                         // straight alpha over opaque black: 0.6 of green, alpha stays opaque
                         Probe{40, 8, Color32(0, 153, 0, 255)}, Probe{56, 8, kBlack},
                         // the texture's rows bottom-up, as the quad's uvs run
                         Probe{10, 26, kRed}, Probe{21, 26, kGreen}, Probe{10, 37, kBlue},
                         Probe{21, 37, kWhite}, Probe{24, 30, kBlack}}) {
    EXPECT_EQ(Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
  }
}

TEST_F(CanvasRenderTest, CanvasGroupAndCanvasRendererAlphasMultiplyIntoTheColour) {
  Ref<GameObject> panel = MakeObject("Panel", {0, 0, kWidth, kHeight}, canvas_->GetGameObject());
  Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();
  Ref<Image> image = MakeImage("Image", {8, 8, 16, 16}, Color(1, 1, 1, 1), panel);
  struct Case {
    float group, renderer;
    std::uint8_t expected;
  };
  for (const Case& c : {Case{1, 1, 255}, Case{0.5f, 1, 128}, Case{0.5f, 0.4f, 51}, Case{0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.group << " x " << c.renderer);
    group->SetAlpha(c.group);
    image->CanvasRenderer()->SetAlpha(c.renderer);
    RenderScreen();
    EXPECT_EQ(Pixel(12, 12), Color32(c.expected, c.expected, c.expected, 255));
    EXPECT_EQ(Pixel(30, 12), kBlack);
  }
}

TEST_F(CanvasRenderTest, ARectMask2DClipsItsChildrenToItsPaddedRect) {
  Ref<GameObject> viewport = MakeObject("Viewport", {16, 8, 32, 32}, canvas_->GetGameObject());
  Ref<RectMask2D> mask = viewport->AddComponent<RectMask2D>();
  // Larger than the viewport on every side.
  MakeImage("Content", {-16, -8, kWidth, kHeight}, Color(1, 1, 1, 1), viewport, {32, 32});
  struct Case {
    Vector4 padding;  // left, bottom, right, top
    int x0, y0, x1, y1;
  };
  for (const Case& c : {Case{{0, 0, 0, 0}, 16, 8, 48, 40}, Case{{2, 3, 4, 5}, 18, 11, 44, 35}}) {
    SCOPED_TRACE(testing::Message() << c.padding.x << " " << c.padding.y);
    mask->SetPadding(c.padding);
    RenderScreen();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
        ASSERT_EQ(Pixel(x, y), inside ? kWhite : kBlack) << x << "," << y;
      }
    }
  }
}

TEST_F(CanvasRenderTest, AMaskShowsItsChildrenOnlyWhereItsGraphicDraws) {
  // The mask image is transparent on its left half and opaque red on its right half.
  const Color32 clear{255, 255, 255, 0};
  Ref<Image> maskImage = MakeImage("Mask", {16, 8, 32, 32}, Color(1, 0, 0, 1));
  maskImage->SetSprite(MakeSprite(2, 1, {clear, kWhite}));
  Ref<Mask> mask = maskImage->GetGameObject()->AddComponent<Mask>();
  // Children from x = 36 to the screen's right edge and over the transparent half (x 20..32),
  // all the way up and down.
  MakeImage("Child", {20, -8, 28, kHeight}, Color(1, 1, 1, 1), maskImage->GetGameObject(), {32, 32});
  MakeImage("Hidden", {4, -8, 12, kHeight}, Color(1, 1, 1, 1), maskImage->GetGameObject(), {32, 32});
  // A second mask after the first, at the same depth: its child must not show through
  // what the first mask left in the stencil.
  Ref<Image> second = MakeImage("Second", {0, 0, 8, 8}, Color(0, 0, 1, 1));
  second->GetGameObject()->AddComponent<Mask>();
  MakeImage("SecondChild", {0, 0, kWidth, kHeight}, Color(0, 1, 0, 1), second->GetGameObject(), {8, 8});

  struct Case {
    bool show;
    Color32 maskOnly;  // where the mask draws and the child does not
  };
  for (const Case& c : {Case{true, kRed}, Case{false, kBlack}}) {
    SCOPED_TRACE(c.show);
    mask->SetShowMaskGraphic(c.show);
    world_.Step();
    // Whatever the mask held before (a camera, an earlier canvas) does not leak in.
    Raster::ScreenTarget().FillMask(Raster::ScreenTarget().Bounds(), 0xFF);
    ScenePass::RenderScreen();
    EXPECT_EQ(Pixel(34, 20), c.maskOnly);
    EXPECT_EQ(Pixel(40, 20), kWhite);  // the child inside the mask's opaque half
    EXPECT_EQ(Pixel(47, 39), kWhite);
    EXPECT_EQ(Pixel(20, 20), kBlack);  // the mask's transparent half hides everything
    EXPECT_EQ(Pixel(31, 20), kBlack);
    EXPECT_EQ(Pixel(48, 20), kBlack);  // the child beyond the mask's rect
    EXPECT_EQ(Pixel(40, 41), kBlack);
    EXPECT_EQ(Pixel(4, 4), kGreen);  // the second mask's child inside it
    EXPECT_EQ(Pixel(60, 44), kBlack);
  }
}

TEST_F(CanvasRenderTest, OverlayCanvasesDrawOverTheCamerasBySortingOrder) {
  MakeScreenCamera();
  MakeSquare("Sprite", Color(1, 0, 0, 1), {0, 0, 0});  // pixels 24..40 x 16..32
  Ref<Canvas> a = canvas_;
  Ref<Canvas> b = MakeCanvas("B");
  MakeImage("Blue", {28, 20, 16, 16}, Color(0, 0, 1, 1));
  MakeImage("Green", {36, 20, 16, 16}, Color(0, 1, 0, 1), b->GetGameObject());
  struct Case {
    int orderA, orderB;
    Color32 overlap;
  };
  // Equal orders: the later canvas in the hierarchy on top.
  for (const Case& c : {Case{0, 1, kGreen}, Case{2, 1, kBlue}, Case{0, 0, kGreen}}) {
    SCOPED_TRACE(testing::Message() << c.orderA << " " << c.orderB);
    a->SetSortingOrder(c.orderA);
    b->SetSortingOrder(c.orderB);
    RenderScreen();
    EXPECT_EQ(Pixel(25, 17), kRed);
    EXPECT_EQ(Pixel(30, 22), kBlue);
    EXPECT_EQ(Pixel(38, 22), c.overlap);
    EXPECT_EQ(Pixel(50, 22), kGreen);
    EXPECT_EQ(Pixel(2, 2), kGrey);
  }
}

TEST_F(CanvasRenderTest, AWorldCanvasSortsAmongSpritesByLayerAndOrder) {
  SortingLayer::Define({"Back", "Default", "Front"});
  Ref<Camera> camera = MakeScreenCamera();
  canvas_->SetEnabled(false);
  Ref<Canvas> worldCanvas = MakeCanvas("World", RenderMode::WorldSpace);
  RectTransform* rect = worldCanvas->GetTransform().As<RectTransform>().Get();
  rect->SetSizeDelta({16, 16});
  rect->SetPosition({0, 0, 0});
  MakeImage("White", {0, 0, 16, 16}, Color(1, 1, 1, 1), worldCanvas->GetGameObject(), {16, 16});
  Ref<SpriteRenderer> sprite = MakeSquare("Sprite", Color(1, 0, 0, 1), {0, 0, 0});
  struct Case {
    std::string spriteLayer;
    int spriteOrder;
    std::string canvasLayer;
    int canvasOrder;
    std::int32_t cullingMask;
    Color32 centre;
  };
  for (const Case& c : {Case{"Default", 1, "Default", 0, -1, kRed},
                        Case{"Default", -1, "Default", 0, -1, kWhite},
                        Case{"Default", 100, "Front", 0, -1, kWhite},
                        Case{"Front", -5, "Default", 5, -1, kRed},
                        Case{"Back", 0, "Default", -9, -1, kWhite},
                        // a camera that does not see the canvas's layer leaves it out
                        Case{"Default", -1, "Default", 0, ~(1 << 5), kRed}}) {
    SCOPED_TRACE(c.spriteLayer + " " + std::to_string(c.spriteOrder) + " / " + c.canvasLayer +
                 " " + std::to_string(c.canvasOrder));
    sprite->SetSortingLayerName(c.spriteLayer);
    sprite->SetSortingOrder(c.spriteOrder);
    worldCanvas->SetSortingLayerName(c.canvasLayer);
    worldCanvas->SetSortingOrder(c.canvasOrder);
    worldCanvas->GetGameObject()->SetLayer(5);
    camera->SetCullingMask(c.cullingMask);
    RenderScreen();
    EXPECT_EQ(Pixel(32, 24), c.centre);
    EXPECT_EQ(Pixel(24, 16), c.centre);
    EXPECT_EQ(Pixel(23, 24), kGrey);
  }
}

TEST_F(CanvasRenderTest, ACameraCanvasIsDrawnOnlyByItsCamera) {
  canvas_->SetEnabled(false);
  const auto makeCamera = [&](const std::string& name, const std::shared_ptr<RenderTexture>& target) {
    Ref<Camera> camera = MakeScreenCamera();
    camera->GetGameObject()->SetName(name);
    camera->SetOrthographicSize(8);
    camera->SetTargetTexture(Ref<RenderTexture>(target.get()));
    return camera;
  };
  auto targetA = RenderTexture::Create(16, 16, 0);
  auto targetB = RenderTexture::Create(16, 16, 0);
  Ref<Camera> a = makeCamera("A", targetA);
  Ref<Camera> b = makeCamera("B", targetB);
  Ref<Canvas> canvas = MakeCanvas("CameraCanvas", RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(a);
  // The canvas spans the camera's 16 x 16 pixels; the image its bottom-left quarter.
  MakeImage("White", {0, 0, 8, 8}, Color(1, 1, 1, 1), canvas->GetGameObject(), {16, 16});
  world_.Step();
  a->Render();
  b->Render();
  const std::vector<Color32> seenByA = RenderTests::ReadBack(targetA);
  const std::vector<Color32> seenByB = RenderTests::ReadBack(targetB);
  EXPECT_EQ(RenderTests::PixelAt(seenByA, 16, 0, 0), kWhite);
  EXPECT_EQ(RenderTests::PixelAt(seenByA, 16, 7, 7), kWhite);
  EXPECT_EQ(RenderTests::PixelAt(seenByA, 16, 8, 7), kGrey);
  EXPECT_EQ(RenderTests::PixelAt(seenByB, 16, 0, 0), kGrey);

  // Without a camera it is an overlay: screen pixels, over every camera. The 8 x 8 image
  // now sits 8 pixels left of and below the screen's centre.
  canvas->SetWorldCamera(nullptr);
  RenderScreen();
  EXPECT_EQ(Pixel(24, 16), kWhite);
  EXPECT_EQ(Pixel(31, 23), kWhite);
  EXPECT_EQ(Pixel(32, 23), kBlack);
  EXPECT_EQ(Pixel(23, 16), kBlack);
}

TEST_F(CanvasRenderTest, AGlyphsCoverageIsDrawnWhereTheTextEngineMeasuredIt) {
  auto font = Orlith::Testing::DejaVuAsset("DejaVuSans");
  Ref<GameObject> object = MakeObject("Label", {0, 0, kWidth, kHeight}, canvas_->GetGameObject());
  Ref<Text> text = object->AddComponent<Text>();
  text->SetFont(Ref<FontAsset>(font.get()));
  text->SetText("H");
  text->SetFontSize(24);
  text->SetColor(Color(1, 1, 1, 1));
  text->SetAlignment(TextAlignmentOptions::Center);

  struct Case {
    float scaleFactor;
  };
  for (const Case& c : {Case{1.0f}, Case{2.0f}}) {
    SCOPED_TRACE(c.scaleFactor);
    canvas_->SetScaleFactor(c.scaleFactor);
    RenderScreen();
    ASSERT_EQ(text->TextInfo().characterInfo.size(), 1u);
    const TextCharacterInfo& h = text->TextInfo().characterInfo[0];
    ASSERT_TRUE(h.isVisible);
    // The label's pivot (its bottom-left corner) lies 32 x 24 canvas units left of and below
    // the screen's centre; a canvas unit is scaleFactor pixels.
    const float originX = kWidth / 2.0f - kWidth / 2.0f * c.scaleFactor;
    const float originY = kHeight / 2.0f - kHeight / 2.0f * c.scaleFactor;
    const float x0 = originX + h.bottomLeft.x * c.scaleFactor;
    const float x1 = originX + h.topRight.x * c.scaleFactor;
    const float y0 = originY + h.bottomLeft.y * c.scaleFactor;
    const float y1 = originY + h.topRight.y * c.scaleFactor;
    long drawn = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Color32 p = Pixel(x, y);
        // The antialiased edge may reach a pixel past the box, never farther.
        const bool outside = x + 2 <= x0 || x >= x1 + 1 || y + 2 <= y0 || y >= y1 + 1;
        if (outside) {
          ASSERT_EQ(p, kBlack) << x << "," << y << " outside " << x0 << ".." << x1 << " x " << y0
                               << ".." << y1;
        } else {
          drawn += p.r;
          ASSERT_EQ(p.r, p.g);
        }
      }
    }
    // All the ink of the glyph's coverage at that pixel size (resampled once, nothing cut).
    const GlyphCoverage coverage = font->Face()->RenderGlyph(font->Face()->GlyphIndex(U'H'),
                                                             24.0f * c.scaleFactor);
    long rasterised = 0;
    for (std::uint8_t a : coverage.alpha) rasterised += a;
    EXPECT_NEAR(static_cast<double>(drawn), static_cast<double>(rasterised), rasterised * 0.01);
    // Ink along the box's left and right edges: the H's stems.
    // The first and last pixel columns whose centres lie inside the box.
    const int middle = static_cast<int>((y0 + y1) / 2);
    EXPECT_GT(Pixel(static_cast<int>(std::ceil(x0 - 0.5f)), middle).r, 60);
    EXPECT_GT(Pixel(static_cast<int>(std::floor(x1 - 0.5f)), middle).r, 60);
  }
  // One glyph at each device size; drawing again rasterises nothing.
  EXPECT_EQ(GlyphCache::GlyphCount(), 2u);
  const std::int64_t rasterised = GlyphCache::RasterCount();
  ScenePass::RenderScreen();
  EXPECT_EQ(GlyphCache::RasterCount(), rasterised);
}

// A glyph cache that fills up while a text is split starts again empty and lets go of its
// pages; a run of the same text already split must still draw its glyphs from its own page
// (a resize drag through many sizes fills the cache this way).
TEST_F(CanvasRenderTest, ATextDrawsItsGlyphsWhenTheCacheStartsAgainWhileItIsSplit) {
  auto font = Orlith::Testing::DejaVuAsset("DejaVuSans");
  constexpr float kPixels = 1500.0f;  // taller than a page: every glyph gets a page of its own
  GlyphCache::Clear();
  const std::uint32_t filler = font->Face()->GlyphIndex(U'H');
  for (std::size_t k = 0; k + 1 < GlyphCache::kMaxPages; ++k) {
    GlyphCache::Find(*font->Face(), filler, kPixels + static_cast<float>(k), false);
  }
  ASSERT_EQ(GlyphCache::PageCount(), GlyphCache::kMaxPages - 1);

  // A full block then an upper half block, centred: the screen's left half lies inside the
  // full block's box. The block takes the last page; the half block starts the cache again.
  Ref<GameObject> object = MakeObject(
      "Label", {kWidth / 2.0f - 2000, kHeight / 2.0f - 1500, 4000, 3000}, canvas_->GetGameObject());
  Ref<Text> text = object->AddComponent<Text>();
  text->SetFont(Ref<FontAsset>(font.get()));
  text->SetText("\u2588\u2580");  // a full block, an upper half block
  text->SetFontSize(kPixels);
  text->SetColor(Color(1, 1, 1, 1));
  text->SetAlignment(TextAlignmentOptions::Center);
  RenderScreen();

  EXPECT_EQ(GlyphCache::PageCount(), 1u);  // the cache did start again within the text
  for (int x : {2, 16, 28}) {
    for (int y : {2, 24, 45}) {
      EXPECT_EQ(Pixel(x, y), kWhite) << x << "," << y;
    }
  }
}

// A text's glyph runs are kept from frame to frame while what made them holds. After each
// change below the frame must be the one a new text of the same state draws (laid out
// afresh) in its place: a kept run that missed the change draws the old glyphs, the old
// alpha, colour or size.
TEST_F(CanvasRenderTest, ATextsKeptGlyphRunsFollowEveryChangeOfWhatMadeThem) {
  auto font = Orlith::Testing::DejaVuAsset("DejaVuSans");
  Ref<GameObject> group = MakeObject("Group", {0, 0, kWidth, kHeight}, canvas_->GetGameObject());
  Ref<CanvasGroup> alpha = group->AddComponent<CanvasGroup>();
  struct Label {
    std::string text = "Ab";
    Color colour = Color(1, 1, 1, 1);
    Vector2 at = {-28, -20};
  } label;
  const auto make = [&](const std::string& name) {
    Ref<GameObject> object = MakeObject(name, {4, 4, 56, 40}, group);
    object->GetTransform().As<RectTransform>()->SetAnchoredPosition(label.at);
    Ref<Text> text = object->AddComponent<Text>();
    text->SetFont(Ref<FontAsset>(font.get()));
    text->SetText(label.text);
    text->SetFontSize(20);
    text->SetColor(label.colour);
    return text;
  };
  Ref<Text> text = make("Label");
  RenderScreen();
  RenderScreen();

  const auto screen = [] {
    const Raster::Target& target = Raster::ScreenTarget();
    std::vector<Color32> pixels;
    for (int y = 0; y < kHeight; ++y) {
      const Color32* row = target.Row(y);
      pixels.insert(pixels.end(), row, row + kWidth);
    }
    return pixels;
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"the text", [&] { text->SetText(label.text = "Bc"); }},
      {"the group's alpha", [&] { alpha->SetAlpha(0.5f); }},
      {"the label moved", [&] {
         text->GetTransform().As<RectTransform>()->SetAnchoredPosition(label.at = {-25, -18});
       }},
      {"the canvas's scale factor", [&] { canvas_->SetScaleFactor(1.5f); }},
      {"the glyph cache cleared", [] { GlyphCache::Clear(); }},
      {"the colour", [&] { text->SetColor(label.colour = Color(1, 0, 0, 1)); }},
      {"the group's alpha back", [&] { alpha->SetAlpha(1.0f); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    RenderScreen();
    const std::vector<Color32> drawn = screen();
    // The same label made anew in its place, the kept one out of the way. Each twin stays
    // (put aside), so that none is made where an earlier one was.
    text->GetGameObject()->SetActive(false);
    Ref<Text> twin = make("Twin");
    RenderScreen();
    const std::vector<Color32> afresh = screen();
    twin->GetGameObject()->SetActive(false);
    text->GetGameObject()->SetActive(true);
    RenderScreen();  // the kept label's runs made again for the next change
    ASSERT_EQ(drawn.size(), afresh.size());
    long differing = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != afresh[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
    long lit = 0;
    for (const Color32& p : afresh) lit += p != kBlack ? 1 : 0;
    EXPECT_GT(lit, 20);  // the text is on the screen
  }
}

// A hidden camera renders a world canvas into a render texture over white and over black;
// the two read-backs give colour and transparency (alpha = 255 minus the mean brightness
// difference, colour = the black render divided by it). These are what the renderer hands
// such a capture.
TEST_F(CanvasRenderTest, AWorldCanvasOverWhiteAndBlackUnpremultipliesExactly) {
  canvas_->SetEnabled(false);
  Ref<GameObject> root = world_.CreateObject("Capture");
  root->GetTransform()->SetPosition({0, -20000, 0});
  auto target = RenderTexture::Create(256, 256, 24);
  Ref<Camera> camera = world_.CreateWith<Camera>("Capture Camera");
  camera->GetTransform()->SetParent(root->GetTransform(), false);
  camera->GetTransform()->SetLocalPosition({0, 0, -10});
  camera->SetOrthographicSize(0.5f);
  camera->SetNearClipPlane(0.01f);
  camera->SetFarClipPlane(20);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetTargetTexture(Ref<RenderTexture>(target.get()));
  camera->SetEnabled(false);  // renders only when asked
  Ref<Canvas> canvas = MakeCanvas("Capture Canvas", RenderMode::WorldSpace);
  canvas->SetWorldCamera(camera);
  canvas->GetTransform()->SetParent(root->GetTransform(), false);
  RectTransform* rect = canvas->GetTransform().As<RectTransform>().Get();
  rect->SetSizeDelta({256, 256});
  // Enabled as an overlay first, it was placed at the screen's centre: centre it on the root.
  rect->SetLocalPosition({0, 0, 0});
  rect->SetLocalScale({1 / 256.0f, 1 / 256.0f, 1 / 256.0f});
  const Ref<GameObject> canvasObject = canvas->GetGameObject();
  MakeImage("Opaque", {0, 0, 64, 256}, Color32(200, 100, 50, 255), canvasObject, {256, 256});
  MakeImage("Translucent", {64, 0, 64, 256}, Color32(85, 85, 85, 191), canvasObject, {256, 256});
  // 128..192 stays empty. The last band changes between the renders: darker over white.
  Ref<Image> changing = MakeImage("Changing", {192, 0, 64, 256}, Color32(10, 10, 10, 255),
                                  canvasObject, {256, 256});

  const auto render = [&](Color background) {
    camera->SetBackgroundColor(background);
    Canvas::ForceUpdateCanvases();
    camera->Render();
    return RenderTests::ReadBack(target);
  };
  const std::vector<Color32> white = render(Color(1, 1, 1, 1));
  changing->SetColor(Color32(20, 20, 20, 255));
  const std::vector<Color32> black = render(Color(0, 0, 0, 1));

  const auto unpremultiply = [](Color32 w, Color32 b) {
    const int d = ((w.r + w.g + w.b) - (b.r + b.g + b.b)) / 3;
    int a = 255 - d;
    if (a < 1) return Color32(0, 0, 0, 0);
    a = std::min(a, 255);
    const auto channel = [a](int v) { return static_cast<std::uint8_t>(std::min(255, v * 255 / a)); };
    return Color32(channel(b.r), channel(b.g), channel(b.b), static_cast<std::uint8_t>(a));
  };
  struct Case {
    int x;
    Color32 overWhite, overBlack, result;
  };
  for (const Case& c : {Case{32, Color32(200, 100, 50, 255), Color32(200, 100, 50, 255),
                             Color32(200, 100, 50, 255)},
                        Case{96, Color32(128, 128, 128, 255), Color32(64, 64, 64, 255),
                             Color32(85, 85, 85, 191)},
                        Case{160, Color32(255, 255, 255, 255), Color32(0, 0, 0, 255),
                             Color32(0, 0, 0, 0)},
                        Case{224, Color32(10, 10, 10, 255), Color32(20, 20, 20, 255),
                             Color32(20, 20, 20, 255)}}) {
    SCOPED_TRACE(c.x);
    for (int y : {4, 128, 250}) {
      const Color32 w = RenderTests::PixelAt(white, 256, c.x, y);
      const Color32 b = RenderTests::PixelAt(black, 256, c.x, y);
      EXPECT_EQ(w, c.overWhite);
      EXPECT_EQ(b, c.overBlack);
      EXPECT_EQ(unpremultiply(w, b), c.result);
    }
  }
}

}  // namespace
}  // namespace Engine
