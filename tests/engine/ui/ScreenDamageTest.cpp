// The screen's kept frame: after any change, the frame drawn only where it changed must be
// the bytes of the same frame drawn whole, and a frame with nothing changed draws nothing.
// The scene: a camera over sprites (one behind the canvas's graphics, one beside them) and an
// overlay canvas of images, a label, a masked panel and a translucent group, on a 96 x 64
// screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gui/GUI.h"
#include "engine/render/gui/GUIEvent.h"
#include "engine/render/raster/FrameDamage.h"
#include "engine/render/raster/Screen.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;

using Orlith::Testing::TestWorld;

// The screen's pixels as they are (a read that does not count as a write).
std::vector<Color32> ScreenPixels() {
  const Raster::Target& screen = Raster::ScreenTarget();
  return screen.Pixels();
}

// The vertex colour, counting the pixels it shades (on every render thread).
std::atomic<int> shadedPixels{0};
const bool kCountingDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture("_MainTex")};
  ShaderPass pass;
  pass.fragment = [](const ShaderContext&) {
    return PerPixel([](Fragment& f) {
      shadedPixels.fetch_add(1, std::memory_order_relaxed);
      return f.color;
    });
  };
  declaration.passes = {pass};
  return Shader::Register("Tests/Damage/Counting", std::move(declaration));
}();

// The vertex stage of a program that throws whenever it is given a vertex.
const bool kThrowingDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture("_MainTex")};
  ShaderPass pass;
  pass.vertex = [](const ShaderContext&) -> VertexProgram {
    return [](const VertexInput&) -> Varyings { throw InvalidOperationError("no vertex today"); };
  };
  declaration.passes = {pass};
  return Shader::Register("Tests/Damage/ThrowingVertex", std::move(declaration));
}();

// Draws a white square from OnGUI while `draw` is set (a plain member: no change is marked
// when it flips), and counts the Repaints it gets.
class DamageGuiPainter final : public Behaviour {
  ENGINE_COMPONENT(DamageGuiPainter, Behaviour)
 public:
  bool draw = false;
  Rect where = Rect(70, 30, 12, 10);
  int repaints = 0;
  Ref<Texture> texture;

 protected:
  void OnGUI() override {
    if (GUIEvent::Current()->type != EventType::Repaint) return;
    ++repaints;
    if (draw) GUI::DrawTexture(where, texture);
  }
};

class ScreenDamageTest : public testing::Test {
 public:
  ScreenDamageTest() {
    Screen::SetResolution(kWidth, kHeight, false);
    white_->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    // A disc-like sprite: opaque centre, translucent rim, so blending shows.
    std::vector<Color32> texels(64);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool centre = x >= 2 && x < 6 && y >= 2 && y < 6;
        texels[static_cast<std::size_t>(y * 8 + x)] =
            Color32(200, static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 30),
                    centre ? 255 : 120);
      }
    }
    disc_->SetPixels32(texels);

    camera_ = world_.CreateWith<Camera>("Camera");
    camera_->GetTransform()->SetPosition({0, 0, -10});
    camera_->SetOrthographicSize(kHeight / 2.0f);  // one unit, one pixel
    camera_->SetClearFlags(CameraClearFlags::SolidColor);
    camera_->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1));
    behind_ = MakeSprite("Behind", {-20, 0, 0}, Color(1, 1, 1, 1));
    beside_ = MakeSprite("Beside", {36, -20, 0}, Color(0.5f, 1, 0.5f, 1));

    Ref<GameObject> canvasObject = world_.CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas_ = canvasObject->AddComponent<Canvas>();
    first_ = MakeImage("First", {4, 4, 20, 12}, Color(1, 0, 0, 1), canvasObject);
    second_ = MakeImage("Second", {16, 10, 24, 16}, Color(0, 0, 1, 0.5f), canvasObject);
    font_ = Orlith::Testing::DejaVuAsset("DejaVuSans");
    Ref<GameObject> labelObject = MakeObject("Label", {44, 40, 48, 20}, canvasObject);
    label_ = labelObject->AddComponent<Text>();
    label_->SetFont(Ref<FontAsset>(font_.get()));
    label_->SetFontSize(14);
    label_->SetColor(Color(1, 1, 0.5f, 1));
    label_->SetText("1200");

    maskImage_ = MakeImage("Mask", {4, 34, 30, 24}, Color(1, 1, 1, 1), canvasObject);
    mask_ = maskImage_->GetGameObject()->AddComponent<Mask>();
    masked_ = MakeImage("Masked", {-6, -6, 24, 20}, Color(0, 1, 0, 1), maskImage_->GetGameObject());

    Ref<GameObject> groupObject = MakeObject("Group", {50, 4, 30, 26}, canvasObject);
    group_ = groupObject->AddComponent<CanvasGroup>();
    group_->SetAlpha(0.7f);
    inGroup_ = MakeImage("InGroup", {2, 2, 20, 14}, Color(1, 0.5f, 0, 1), groupObject);
    MakeImage("InGroupToo", {10, 8, 18, 16}, Color(0.3f, 0.3f, 1, 0.8f), groupObject);
  }

  Ref<SpriteRenderer> MakeSprite(const std::string& name, Vector3 at, Color colour) {
    Ref<SpriteRenderer> renderer = world_.CreateWith<SpriteRenderer>(name);
    renderer->SetSprite(Ref<Sprite>(discSprite_.get()));
    renderer->SetColor(colour);
    renderer->GetTransform()->SetPosition(at);
    renderer->GetTransform()->SetLocalScale({3, 3, 1});
    return renderer;
  }

  // An object whose rect is x, y, width, height from its parent rect's bottom-left corner.
  Ref<GameObject> MakeObject(const std::string& name, std::vector<float> box,
                             const Ref<GameObject>& parent) {
    Ref<GameObject> object = world_.CreateObject(name);
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({box[2], box[3]});
    rect->SetAnchoredPosition({box[0], box[1]});
    return object;
  }

  Ref<Image> MakeImage(const std::string& name, std::vector<float> box, Color colour,
                       const Ref<GameObject>& parent) {
    Ref<Image> image = MakeObject(name, std::move(box), parent)->AddComponent<Image>();
    image->SetColor(colour);
    return image;
  }

  // One frame of the player (the canvas update), then the screen.
  void Frame() {
    world_.Step();
    ScenePass::RenderScreen();
  }

  // The frame just drawn against the same frame drawn whole, and against it drawn whole
  // with every command drawn everywhere (nothing left out under the opaque ones).
  void ExpectSameAsFullRedraw() {
    const std::vector<Color32> partial = ScreenPixels();
    TestWorld::SetFullRedraw(true);
    ScenePass::RenderScreen();
    const std::vector<Color32> full = ScreenPixels();
    Raster::AllowOcclusion(false);
    ScenePass::RenderScreen();
    Raster::AllowOcclusion(true);
    const std::vector<Color32> everything = ScreenPixels();
    TestWorld::SetFullRedraw(false);
    ExpectSamePixels(partial, full, "the partial frame");
    ExpectSamePixels(full, everything, "the frame less what is hidden");
  }

  static void ExpectSamePixels(const std::vector<Color32>& got, const std::vector<Color32>& want,
                               const char* what) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      if (got[i] != want[i]) {
        ADD_FAILURE() << what << ": pixel (" << i % kWidth << ", " << i / kWidth << ") differs";
        return;
      }
    }
  }

  TestWorld world_;
  std::shared_ptr<Texture2D> white_ = Texture2D::Create(4, 4, "white");
  std::shared_ptr<Texture2D> disc_ = Texture2D::Create(8, 8, "disc");
  std::shared_ptr<Sprite> discSprite_ = Sprite::Create(disc_, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 1.0f);
  std::shared_ptr<FontAsset> font_;
  Ref<Camera> camera_;
  Ref<SpriteRenderer> behind_;
  Ref<SpriteRenderer> beside_;
  Ref<Canvas> canvas_;
  Ref<Image> first_;
  Ref<Image> second_;
  Ref<Text> label_;
  Ref<Image> maskImage_;
  Ref<Mask> mask_;
  Ref<Image> masked_;
  Ref<CanvasGroup> group_;
  Ref<Image> inGroup_;
};

struct Change {
  const char* name;
  std::function<void(ScreenDamageTest&)> apply;
  bool local;  // damages part of the screen only
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

std::vector<Change> AllChanges() {
  using T = ScreenDamageTest;
  return {
      {"move an image",
       [](T& t) {
         t.first_->RectTransform()->SetAnchoredPosition({30, 6});
       },
       true},
      {"recolour a translucent image", [](T& t) { t.second_->SetColor(Color(0, 1, 1, 0.3f)); },
       true},
      {"change a label's text", [](T& t) { t.label_->SetText("2100"); }, true},
      {"hide the mask's graphic", [](T& t) { t.mask_->SetShowMaskGraphic(false); }, true},
      {"move the masked child",
       [](T& t) {
         t.masked_->RectTransform()->SetAnchoredPosition({8, 2});
       },
       true},
      {"disable the mask", [](T& t) { t.mask_->SetEnabled(false); }, true},
      {"fade the canvas group", [](T& t) { t.group_->SetAlpha(0.25f); }, true},
      {"destroy an image", [](T& t) { Object::DestroyImmediate(Ref<Object>(t.inGroup_.Get())); },
       true},
      {"deactivate an image", [](T& t) { t.second_->GetGameObject()->SetActive(false); }, true},
      {"bring an image to the front", [](T& t) { t.first_->RectTransform()->SetAsLastSibling(); },
       true},
      {"move a sprite behind the canvas",
       [](T& t) {
         t.behind_->GetTransform()->SetPosition({-10, 6, 0});
       },
       true},
      {"recolour a sprite", [](T& t) { t.beside_->SetColor(Color(1, 0.2f, 0.2f, 0.6f)); }, true},
      {"move the camera",
       [](T& t) {
         t.camera_->GetTransform()->SetPosition({3, -2, -10});
       },
       false},
      {"change the camera's background",
       [](T& t) { t.camera_->SetBackgroundColor(Color(0.4f, 0, 0, 1)); }, false},
      {"scale the canvas", [](T& t) { t.canvas_->SetScaleFactor(1.5f); }, false},
  };
}

TEST_F(ScreenDamageTest, AnUndamagedFrameDrawsNothingAndKeepsTheFrame) {
  Frame();
  EXPECT_TRUE(Raster::LastFrameDamage().whole);  // the first frame has nothing kept
  Frame();
  EXPECT_TRUE(Raster::LastFrameDamage().unchanged);
  EXPECT_TRUE(Raster::LastFrameDamage().rects.empty());
  // A pixel changed behind the renderer's back stays: nothing was drawn over it.
  Raster::ScreenTarget().DirectRow(60)[90] = Color32(1, 2, 3, 4);
  Frame();
  EXPECT_TRUE(Raster::LastFrameDamage().unchanged);
  EXPECT_EQ(ScreenPixels()[60 * kWidth + 90], Color32(1, 2, 3, 4));
  // A change elsewhere redraws its own part only; the full redraw puts the pixel right.
  first_->SetColor(Color(0, 1, 0, 1));
  Frame();
  EXPECT_FALSE(Raster::LastFrameDamage().whole);
  EXPECT_EQ(ScreenPixels()[60 * kWidth + 90], Color32(1, 2, 3, 4));
  TestWorld::SetFullRedraw(true);
  Frame();
  EXPECT_TRUE(Raster::LastFrameDamage().whole);
  EXPECT_NE(ScreenPixels()[60 * kWidth + 90], Color32(1, 2, 3, 4));
  // While the full redraw is on, even an unchanged frame is drawn whole.
  Frame();
  EXPECT_TRUE(Raster::LastFrameDamage().whole);
  TestWorld::SetFullRedraw(false);
}

TEST_F(ScreenDamageTest, WhatOnGuiDrawsIsSeenWithoutAMarkAndItGetsOneRepaintAFrame) {
  Ref<DamageGuiPainter> painter = world_.CreateWith<DamageGuiPainter>("Painter");
  painter->texture = Ref<Texture>(white_.get());
  Frame();
  Frame();
  ASSERT_TRUE(Raster::LastFrameDamage().unchanged);
  const int before = painter->repaints;
  painter->draw = true;
  Frame();
  EXPECT_FALSE(Raster::LastFrameDamage().unchanged);
  EXPECT_EQ(painter->repaints, before + 1);
  EXPECT_EQ(ScreenPixels()[static_cast<std::size_t>((kHeight - 35) * kWidth + 75)],
            Color32(255, 255, 255, 255));
  ExpectSameAsFullRedraw();
  painter->draw = false;
  Frame();
  EXPECT_EQ(painter->repaints, before + 4);  // the two full redraws' Repaints, then this frame's
  ExpectSameAsFullRedraw();
  // What it draws off the screen reaches no pixel: the frame is still the kept one.
  Frame();
  ASSERT_TRUE(Raster::LastFrameDamage().unchanged);
  painter->where = Rect(-40, -30, 12, 10);
  painter->draw = true;
  Frame();
  EXPECT_TRUE(Raster::LastFrameDamage().unchanged);
  // Moved from frame to frame with nothing else changed: each frame's GUI part, recorded
  // first and drawn last, is compared with the last one's.
  painter->where = Rect(10, 40, 12, 10);
  Frame();
  painter->where = Rect(60, 8, 12, 10);
  Frame();
  EXPECT_FALSE(Raster::LastFrameDamage().unchanged);
  ExpectSameAsFullRedraw();
}

// The draw whose vertex program throws (run on the render threads after the frame is
// recorded) is logged and draws nothing; the rest of the frame is drawn, and the frame after
// it is the kept one.
TEST_F(ScreenDamageTest, AVertexProgramThatThrowsIsLoggedAndTheRestOfTheFrameIsDrawn) {
  ASSERT_TRUE(kThrowingDeclared);
  behind_->SetEnabled(false);
  TestWorld::SetFullRedraw(true);
  Frame();
  const std::vector<Color32> without = ScreenPixels();
  TestWorld::SetFullRedraw(false);
  const std::shared_ptr<Material> throwing =
      Material::Create(Shader::Find("Tests/Damage/ThrowingVertex"));
  behind_->SetSharedMaterial(Ref<Material>(throwing.get()));
  behind_->SetEnabled(true);
  Debug::Capture log;
  Frame();
  EXPECT_TRUE(log.Contains(LogType::Exception, "no vertex today"));
  ExpectSamePixels(ScreenPixels(), without, "the frame without the throwing draw");
  Frame();
  EXPECT_TRUE(Raster::LastFrameDamage().unchanged);
  ExpectSameAsFullRedraw();
}

TEST_F(ScreenDamageTest, AWriteToTheScreenFromOutsideRedrawsTheWholeFrame) {
  Frame();
  Frame();
  ASSERT_TRUE(Raster::LastFrameDamage().unchanged);
  Raster::ScreenTarget().Fill(Raster::ScreenTarget().Bounds(), Color32(9, 9, 9, 255));
  Frame();
  EXPECT_TRUE(Raster::LastFrameDamage().whole);
  ExpectSameAsFullRedraw();
}

// A resize keeps the screen's storage: each new size starts as a new target would
// (transparent black, no mask, nothing kept), whether it is smaller or back to the larger
// one, and draws whole; back at the first size the frame has the first frame's bytes.
TEST_F(ScreenDamageTest, AResizeStartsTheScreenAfreshAndDrawsTheWholeFrame) {
  Frame();
  const std::vector<Color32> first = ScreenPixels();
  const auto storage = [] {
    const Raster::Target& screen = Raster::ScreenTarget();
    return screen.Pixels().data();
  };
  const Color32* before = storage();
  for (const auto& [width, height] : {std::pair{80, 48}, std::pair{kWidth, kHeight}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    Screen::SetResolution(width, height, false);
    const Raster::Target& screen = Raster::ScreenTarget();
    ASSERT_EQ(screen.Width(), width);
    ASSERT_EQ(screen.Height(), height);
    const std::vector<Color32> fresh = ScreenPixels();
    ASSERT_EQ(fresh.size(), static_cast<std::size_t>(width * height));
    EXPECT_TRUE(std::all_of(fresh.begin(), fresh.end(),
                            [](Color32 c) { return c == Color32(0, 0, 0, 0); }));
    EXPECT_FALSE(screen.HasMask());
    Frame();
    EXPECT_TRUE(Raster::LastFrameDamage().whole);
    ExpectSameAsFullRedraw();
    Frame();
    EXPECT_TRUE(Raster::LastFrameDamage().unchanged);
  }
  EXPECT_EQ(ScreenPixels(), first);
  EXPECT_EQ(storage(), before);  // the first size's storage, not a frame made anew
}

class ScreenDamageChangeTest : public ScreenDamageTest,
                               public testing::WithParamInterface<Change> {};

TEST_P(ScreenDamageChangeTest, RedrawsTheBytesOfAFullRedraw) {
  const Change& change = GetParam();
  Frame();
  Frame();
  ASSERT_TRUE(Raster::LastFrameDamage().unchanged);
  change.apply(*this);
  Frame();
  const Raster::FrameDamageReport& report = Raster::LastFrameDamage();
  EXPECT_FALSE(report.unchanged);
  if (change.local) {
    EXPECT_FALSE(report.whole);
    EXPECT_LT(report.Pixels(), kWidth * kHeight);
  }
  ExpectSameAsFullRedraw();
  // And the frame after it, with nothing changed, draws nothing.
  Frame();
  EXPECT_TRUE(Raster::LastFrameDamage().unchanged);
}

INSTANTIATE_TEST_SUITE_P(Changes, ScreenDamageChangeTest, testing::ValuesIn(AllChanges()),
                         [](const testing::TestParamInfo<Change>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c != 0; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

// The sprite behind the canvas covers columns 16..39 and rows 20..43; an image over it hides
// the pixels whose centres it surely covers when it is opaque, a rectangle, unmasked.
TEST_F(ScreenDamageTest, WhatAnOpaqueImageCoversIsNotDrawnUnderIt) {
  ASSERT_TRUE(kCountingDeclared);
  const std::shared_ptr<Material> counting =
      Material::Create(Shader::Find("Tests/Damage/Counting"));
  behind_->SetSharedMaterial(Ref<Material>(counting.get()));
  struct Case {
    const char* name;
    std::vector<float> box;
    Color colour;
    float turn;
    int shaded;
  };
  const Case cases[] = {
      {"all of it", {16, 20, 24, 24}, Color(0.2f, 0.4f, 0.6f, 1), 0, 0},
      {"its left half", {16, 20, 12, 24}, Color(0.2f, 0.4f, 0.6f, 1), 0, 12 * 24},
      {"beyond it", {0, 0, 90, 60}, Color(1, 1, 1, 1), 0, 0},
      {"translucent", {16, 20, 24, 24}, Color(0.2f, 0.4f, 0.6f, 0.99f), 0, 24 * 24},
      // A side through the first column's centres: that column may not be covered.
      {"half a pixel in", {16.5f, 20, 24, 24}, Color(0.2f, 0.4f, 0.6f, 1), 0, 24},
      {"turned", {16, 20, 24, 24}, Color(0.2f, 0.4f, 0.6f, 1), 30, 24 * 24},
  };
  // The mask's graphic lies over part of the sprite too.
  maskImage_->GetGameObject()->SetActive(false);
  Ref<Image> cover = MakeImage("Cover", {0, 0, 1, 1}, Color(1, 1, 1, 1), canvas_->GetGameObject());
  cover->RectTransform()->SetPivot({0.5f, 0.5f});  // turned about its centre
  // A first frame makes what graphics share (their white texture): a texture made mid-frame
  // draws what was recorded before it at once.
  Frame();
  TestWorld::SetFullRedraw(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cover->RectTransform()->SetSizeDelta({c.box[2], c.box[3]});
    cover->RectTransform()->SetAnchoredPosition({c.box[0] + c.box[2] / 2, c.box[1] + c.box[3] / 2});
    cover->GetTransform()->SetLocalEulerAngles({0, 0, c.turn});
    cover->SetColor(c.colour);
    world_.Step();
    shadedPixels = 0;
    ScenePass::RenderScreen();
    EXPECT_EQ(shadedPixels.load(), c.shaded);
    Raster::AllowOcclusion(false);
    shadedPixels = 0;
    ScenePass::RenderScreen();
    Raster::AllowOcclusion(true);
    EXPECT_EQ(shadedPixels.load(), 24 * 24) << "with nothing left out";
  }
  TestWorld::SetFullRedraw(false);
  Frame();
  ExpectSameAsFullRedraw();
}

TEST_F(ScreenDamageTest, RandomSequencesOfChangesRedrawTheBytesOfAFullRedraw) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  Frame();
  std::vector<std::function<void()>> changes = {
      [&] {
        first_->RectTransform()->SetAnchoredPosition({unit(random) * 70, unit(random) * 50});
      },
      [&] {
        // Opaque half the time: an opaque image hides what lies under it.
        second_->SetColor(Color(unit(random), unit(random), unit(random),
                                unit(random) < 0.5f ? 1.0f : unit(random)));
      },
      [&] {
        // Turned images are no rectangle on the screen; a half turn is one again.
        const float turns[] = {0.0f, 90.0f, 180.0f, 30.0f};
        first_->GetTransform()->SetLocalEulerAngles(
            {0, 0, turns[static_cast<std::size_t>(unit(random) * 4) % 4]});
      },
      [&] {
        second_->RectTransform()->SetSizeDelta({unit(random) * 60 + 0.5f, unit(random) * 40});
      },
      [&] { label_->SetText(std::to_string(static_cast<int>(unit(random) * 3) * 1000 + 12)); },
      [&] { mask_->SetShowMaskGraphic(unit(random) < 0.5f); },
      [&] {
        masked_->RectTransform()->SetAnchoredPosition(
            {unit(random) * 20 - 10, unit(random) * 20 - 10});
      },
      [&] { group_->SetAlpha(unit(random)); },
      [&] { inGroup_->GetGameObject()->SetActive(!inGroup_->GetGameObject()->ActiveSelf()); },
      [&] { second_->RectTransform()->SetAsFirstSibling(); },
      [&] {
        behind_->GetTransform()->SetPosition({unit(random) * 80 - 40, unit(random) * 50 - 25, 0});
      },
      [&] { beside_->SetSortingOrder(beside_->SortingOrder() == 0 ? 5 : 0); },
      [&] {},  // nothing
  };
  for (int step = 0; step < 60; ++step) {
    const auto pick = static_cast<std::size_t>(unit(random) * static_cast<float>(changes.size())) %
                      changes.size();
    SCOPED_TRACE("step " + std::to_string(step) + ", change " + std::to_string(pick));
    changes[pick]();
    if (unit(random) < 0.3f) changes[(pick + 3) % changes.size()]();
    Frame();
    ExpectSameAsFullRedraw();
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace Engine
