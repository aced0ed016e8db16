#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ScenePass.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gui/GUI.h"
#include "engine/render/raster/Screen.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/TextGenerator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

// Runs the test's function at every GUI event and records what it saw.
class GuiProbe final : public Behaviour {
  ENGINE_COMPONENT(GuiProbe, Behaviour)
 public:
  std::function<void(GUIEvent&)> onGui;
  std::vector<GUIEvent> seen;
  std::string* journal = nullptr;

 protected:
  void OnGUI() override {
    GUIEvent* current = GUIEvent::Current();
    ASSERT_NE(current, nullptr);
    seen.push_back(*current);
    if (journal != nullptr)
      *journal += Name() + ":" + std::to_string(static_cast<int>(current->type)) + " ";
    if (onGui) onGui(*current);
  }
};

class GuiTest : public testing::Test {
 protected:
  static constexpr std::int32_t kWidth = 32;
  static constexpr std::int32_t kHeight = 24;

  GuiTest() {
    Screen::SetResolution(kWidth, kHeight, false);
    GUI::SetDefaultFontSource([font = Ref<FontAsset>(font_.get())] { return font; });
    white_->SetPixels32(std::vector<Color32>(4, Color32(255, 255, 255, 255)));
    white_->Apply();
  }
  ~GuiTest() override { GUI::SetDefaultFontSource(nullptr); }

  // A started probe that draws at repaint only.
  Ref<GuiProbe> Painter(std::function<void()> paint, std::string name = "Painter") {
    Ref<GuiProbe> probe = world_.CreateWith<GuiProbe>(std::move(name));
    probe->onGui = [paint = std::move(paint)](GUIEvent& event) {
      if (event.type == EventType::Repaint) paint();
    };
    world_.Step();  // Start
    return probe;
  }

  // The screen, rendered now, as rows from the top.
  Color32 At(std::int32_t x, std::int32_t yFromTop) const {
    const Raster::Target& screen = Raster::ScreenTarget();
    return screen.Row(screen.Height() - 1 - yFromTop)[x];
  }

  // The box of the pixels that are not black, (x0, y0, x1, y1) exclusive, top-left origin.
  std::array<std::int32_t, 4> InkBox() const {
    std::array<std::int32_t, 4> box{kWidth * 8, kHeight * 8, -1, -1};
    const Raster::Target& screen = Raster::ScreenTarget();
    for (std::int32_t y = 0; y < screen.Height(); ++y) {
      for (std::int32_t x = 0; x < screen.Width(); ++x) {
        const Color32 c = At(x, y);
        if (c.r == 0 && c.g == 0 && c.b == 0) continue;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
               std::max(box[3], y + 1)};
      }
    }
    return box;
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<FontAsset> font_ = Orlith::Testing::DejaVuAsset("DejaVuSans");
  std::shared_ptr<Texture2D> white_ = Texture2D::Create(2, 2, "white");
};

GUIEvent RepaintEvent() {
  GUIEvent event;
  event.type = EventType::Repaint;
  return event;
}

const Color32 kBlack(0, 0, 0, 255);
const Color32 kWhite(255, 255, 255, 255);

TEST_F(GuiTest, EachFrameSendsLayoutThenTheInputEventsThenRepaintWhenTheScreenRenders) {
  Ref<GuiProbe> probe = world_.CreateWith<GuiProbe>("Probe");
  world_.Step();
  probe->seen.clear();

  // Input positions are from the bottom-left; the GUI's from the top-left.
  Input::FeedMousePosition({10.0f, 20.0f});
  Input::FeedMouseButton(0, true);
  GUIEvent key;
  key.type = EventType::KeyDown;
  key.keyCode = KeyCode::Return;
  GUI::QueueEvent(key);
  world_.Step();
  ASSERT_EQ(probe->seen.size(), 3u);  // no Repaint: the screen was not rendered
  EXPECT_EQ(probe->seen[0].type, EventType::Layout);
  EXPECT_EQ(probe->seen[1].type, EventType::MouseDown);
  EXPECT_EQ(probe->seen[1].button, 0);
  EXPECT_EQ(probe->seen[1].mousePosition, Vector2(10.0f, 4.0f));
  EXPECT_EQ(probe->seen[2].type, EventType::KeyDown);
  EXPECT_EQ(probe->seen[2].keyCode, KeyCode::Return);
  ScenePass::RenderScreen();
  ASSERT_EQ(probe->seen.size(), 4u);
  EXPECT_EQ(probe->seen[3].type, EventType::Repaint);
  EXPECT_EQ(probe->seen[3].mousePosition, Vector2(10.0f, 4.0f));

  // Held and moved: a drag by the movement (y down); the wheel (y down); the release.
  probe->seen.clear();
  Input::FeedMousePosition({13.0f, 18.0f});
  Input::FeedScroll({0.0f, 2.0f});
  Input::FeedKey(KeyCode::A, true);
  world_.Step();
  ASSERT_EQ(probe->seen.size(), 4u);
  EXPECT_EQ(probe->seen[1].type, EventType::MouseDrag);
  EXPECT_EQ(probe->seen[1].delta, Vector2(3.0f, 2.0f));
  EXPECT_EQ(probe->seen[1].mousePosition, Vector2(13.0f, 6.0f));
  EXPECT_EQ(probe->seen[2].type, EventType::ScrollWheel);
  EXPECT_EQ(probe->seen[2].delta, Vector2(0.0f, -2.0f));
  EXPECT_EQ(probe->seen[3].type, EventType::KeyDown);
  EXPECT_EQ(probe->seen[3].keyCode, KeyCode::A);

  probe->seen.clear();
  Input::FeedMouseButton(0, false);
  world_.Step();
  ASSERT_EQ(probe->seen.size(), 2u);
  EXPECT_EQ(probe->seen[1].type, EventType::MouseUp);

  // A quiet frame: the layout only. A disabled behaviour gets nothing.
  probe->seen.clear();
  world_.Step();
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0].type, EventType::Layout);
  probe->SetEnabled(false);
  probe->seen.clear();
  world_.Step();
  ScenePass::RenderScreen();
  EXPECT_TRUE(probe->seen.empty());
  EXPECT_EQ(GUIEvent::Current(), nullptr);
  EXPECT_THROW(GUI::QueueEvent(RepaintEvent()), ArgumentError);
}

// Keys held over quiet frames still send their release, in key order, and a key pressed and
// released between two frames sends both; frames without input send the layout only.
TEST_F(GuiTest, KeyReleasesArriveAfterAnyNumberOfQuietFrames) {
  Ref<GuiProbe> probe = world_.CreateWith<GuiProbe>("Probe");
  world_.Step();
  const auto keys = [&] {
    std::vector<std::pair<EventType, KeyCode>> seen;
    for (const GUIEvent& event : probe->seen) {
      if (event.type == EventType::KeyDown || event.type == EventType::KeyUp)
        seen.emplace_back(event.type, event.keyCode);
    }
    probe->seen.clear();
    return seen;
  };
  using Keys = std::vector<std::pair<EventType, KeyCode>>;
  keys();
  Input::FeedKey(KeyCode::B, true);
  Input::FeedKey(KeyCode::A, true);
  world_.Step();
  EXPECT_EQ(keys(), (Keys{{EventType::KeyDown, KeyCode::A}, {EventType::KeyDown, KeyCode::B}}));
  for (int quiet = 0; quiet < 3; ++quiet) {
    world_.Step();
    EXPECT_EQ(keys(), Keys{});
  }
  Input::FeedKey(KeyCode::B, false);
  Input::FeedKey(KeyCode::A, false);
  world_.Step();
  EXPECT_EQ(keys(), (Keys{{EventType::KeyUp, KeyCode::A}, {EventType::KeyUp, KeyCode::B}}));
  world_.Step();
  EXPECT_EQ(keys(), Keys{});
  Input::FeedKey(KeyCode::C, true);
  Input::FeedKey(KeyCode::C, false);
  world_.Step();
  EXPECT_EQ(keys(), (Keys{{EventType::KeyDown, KeyCode::C}, {EventType::KeyUp, KeyCode::C}}));
  // Held while the mouse button is held too, released a frame later.
  Input::FeedKey(KeyCode::D, true);
  Input::FeedMouseButton(0, true);
  world_.Step();
  Input::FeedKey(KeyCode::D, false);
  world_.Step();
  EXPECT_EQ(keys(), (Keys{{EventType::KeyDown, KeyCode::D}, {EventType::KeyUp, KeyCode::D}}));
  Input::FeedMouseButton(0, false);
  world_.Step();
}

TEST_F(GuiTest, AUsedEventReachesTheLaterBehavioursAsUsedInUpdateOrder) {
  std::string journal;
  Ref<GuiProbe> first = world_.CreateWith<GuiProbe>("First");
  Ref<GuiProbe> second = world_.CreateWith<GuiProbe>("Second");
  first->journal = &journal;
  second->journal = &journal;
  first->onGui = [](GUIEvent& event) {
    if (event.type == EventType::MouseDown) event.Use();
  };
  world_.Step();
  journal.clear();
  GUIEvent down;
  down.type = EventType::MouseDown;
  GUI::QueueEvent(down);
  world_.Step();
  // Layout 8, MouseDown 0, Used 12.
  EXPECT_EQ(journal, "First:8 Second:8 First:0 Second:12 ");
}

TEST_F(GuiTest, GroupsOffsetAndClipWhatIsDrawnInsideThem) {
  Painter([this] {
    GUI::BeginGroup(Rect(8, 4, 8, 8));
    GUI::BeginGroup(Rect(2, 2, 20, 3));  // the inner group ends at the outer one's right edge
    GUI::DrawTexture(Rect(-4, 0, 40, 40), Ref<Texture>(white_.get()));
    GUI::EndGroup();
    GUI::EndGroup();
    GUI::DrawTexture(Rect(0, 20, 2, 2), Ref<Texture>(white_.get()));  // back at the screen
  });
  ScenePass::RenderScreen();
  // Inner group: x 10..16, y 6..9.
  EXPECT_EQ(At(10, 6), kWhite);
  EXPECT_EQ(At(15, 8), kWhite);
  EXPECT_EQ(At(9, 6), kBlack);
  EXPECT_EQ(At(16, 6), kBlack);
  EXPECT_EQ(At(10, 5), kBlack);
  EXPECT_EQ(At(10, 9), kBlack);
  EXPECT_EQ(At(0, 20), kWhite);
  EXPECT_EQ(At(1, 21), kWhite);
  EXPECT_EQ(At(2, 21), kBlack);
}

TEST_F(GuiTest, EndGroupWithoutAGroupFailsAndAGroupLeftOpenEndsWithItsCall) {
  Ref<GuiProbe> probe = Painter(
      [this] {
        GUI::BeginGroup(Rect(0, 0, 4, 4));
        GUI::DrawTexture(Rect(0, 0, 40, 40), Ref<Texture>(white_.get()));
      },
      "Leaky");
  Painter([this] { GUI::DrawTexture(Rect(6, 6, 2, 2), Ref<Texture>(white_.get())); });
  ScenePass::RenderScreen();
  EXPECT_TRUE(world_.Logged(LogType::Warning, "group(s) open"));
  EXPECT_EQ(At(7, 7), kWhite);  // the next OnGUI starts without the leaked group
  EXPECT_EQ(At(5, 5), kBlack);
  EXPECT_THROW(GUI::EndGroup(), InvalidOperationError);
}

// A behaviour without OnGUI of its own, between the GUI's callers.
class QuietBehaviour final : public Behaviour {
  ENGINE_COMPONENT(QuietBehaviour, Behaviour)
};

TEST_F(GuiTest, AThrowingOnGUIHasItsOpenGroupReportedAndTheNextCallerStartsFromTheDefaults) {
  Painter(
      [this] {
        GUI::SetMatrix(Matrix4x4::Translate({10, 10, 0}));
        GUI::SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
        GUI::BeginGroup(Rect(0, 0, 4, 4));
        GUI::DrawTexture(Rect(0, 0, 40, 40), Ref<Texture>(white_.get()));
        throw InvalidOperationError("painter broke");
      },
      "Thrower");
  world_.CreateWith<QuietBehaviour>("Quiet");
  world_.Step();  // Start
  Painter([this] {
    EXPECT_EQ(GUI::Matrix(), Matrix4x4::Identity());
    EXPECT_EQ(GUI::Color(), Color::White());
    GUI::DrawTexture(Rect(6, 6, 2, 2), Ref<Texture>(white_.get()));
  });
  ScenePass::RenderScreen();
  EXPECT_TRUE(world_.Logged(LogType::Warning, "group(s) open"));
  EXPECT_TRUE(world_.Logged(LogType::Exception, "painter broke"));
  EXPECT_EQ(At(7, 7), kWhite);  // neither the leaked group nor the matrix or colour
  EXPECT_EQ(At(11, 11), Color32(255, 0, 0, 255));  // the thrower's own draw
  EXPECT_EQ(At(15, 15), kBlack);                   // clipped by its group
  ScenePass::RenderScreen();  // and again the next frame
  EXPECT_EQ(At(7, 7), kWhite);
}

TEST_F(GuiTest, TheMatrixScalesAndMovesRectsAndEachCallStartsFromTheIdentity) {
  Painter([this] {
    EXPECT_EQ(GUI::Matrix(), Matrix4x4::Identity());
    GUI::SetMatrix(Matrix4x4::TRS({4, 2, 0}, Quaternion::Identity(), {2, 2, 1}));
    GUI::DrawTexture(Rect(1, 1, 3, 2), Ref<Texture>(white_.get()));
    GUI::BeginGroup(Rect(5, 5, 2, 2));  // screen 14..18 x 12..16
    GUI::DrawTexture(Rect(1, 0, 5, 5), Ref<Texture>(white_.get()));
    GUI::EndGroup();
  });
  Painter([] { EXPECT_EQ(GUI::Matrix(), Matrix4x4::Identity()); }, "Second");
  ScenePass::RenderScreen();
  // (1, 1, 3, 2) -> screen x 6..12, y 4..8.
  EXPECT_EQ(At(6, 4), kWhite);
  EXPECT_EQ(At(11, 7), kWhite);
  EXPECT_EQ(At(5, 4), kBlack);
  EXPECT_EQ(At(12, 7), kBlack);
  EXPECT_EQ(At(6, 3), kBlack);
  EXPECT_EQ(At(6, 8), kBlack);
  // In the group: rect from (6, 5) GUI = screen x 16..18 (clipped), y 12..16.
  EXPECT_EQ(At(16, 12), kWhite);
  EXPECT_EQ(At(17, 15), kWhite);
  EXPECT_EQ(At(15, 12), kBlack);
  EXPECT_EQ(At(18, 12), kBlack);
  EXPECT_EQ(At(16, 16), kBlack);
}

TEST_F(GuiTest, TheColourTintsTexturesAndWithoutAlphaBlendingReplacesThePixels) {
  Painter([this] {
    EXPECT_EQ(GUI::Color(), Color::White());
    GUI::SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    GUI::DrawTexture(Rect(0, 0, 4, 4), Ref<Texture>(white_.get()));
    GUI::DrawTexture(Rect(8, 0, 4, 4), Ref<Texture>(white_.get()), ScaleMode::StretchToFill, false);
    EXPECT_THROW(
        GUI::DrawTexture(Rect(0, 0, 1, 1), Ref<Texture>(white_.get()), ScaleMode::ScaleToFit),
        NotSupportedError);
    GUI::DrawTexture(Rect(16, 0, 4, 4), nullptr);  // nothing
  });
  ScenePass::RenderScreen();
  const Color32 blended = At(1, 1);
  EXPECT_NEAR(blended.r, 128, 1);
  EXPECT_EQ(blended.g, 0);
  EXPECT_EQ(blended.b, 0);
  EXPECT_EQ(blended.a, 255);
  const Color32 replaced = At(9, 1);
  EXPECT_EQ(replaced.r, 255);
  EXPECT_EQ(replaced.g, 0);
  EXPECT_NEAR(replaced.a, 128, 1);
  EXPECT_EQ(At(17, 1), kBlack);
}

TEST_F(GuiTest, DrawingOutsideARepaintDrawsNothing) {
  Ref<GuiProbe> probe = world_.CreateWith<GuiProbe>("Probe");
  probe->onGui = [this](GUIEvent& event) {
    if (event.type != EventType::Repaint) {
      GUI::DrawTexture(Rect(0, 0, 40, 40), Ref<Texture>(white_.get()));
    }
  };
  world_.Step();
  world_.Step();
  ScenePass::RenderScreen();
  EXPECT_EQ(At(3, 3), kBlack);
}

// The height of text as the text engine measures it, for the style's settings spelt out.
float EngineHeight(const Ref<FontAsset>& font, const std::string& text, float size, bool wrap,
                   float width) {
  TextGenerationSettings settings;
  settings.text = text;
  settings.fontAsset = font;
  settings.fontSize = size;
  settings.richText = false;
  settings.textWrappingMode = wrap ? TextWrappingModes::Normal : TextWrappingModes::NoWrap;
  return TextGenerator::GetPreferredValues(settings, width, 0.0f).y;
}

TEST_F(GuiTest, CalcHeightIsTheTextEnginesHeightAndWrapsOnlyWithWordWrap) {
  GUIStyle style;  // no font: the default GUI font
  style.fontSize = 12;
  const float line = (1901.0f + 483.0f) / 2048.0f * 12.0f;  // DejaVu Sans at 12
  const std::string text = "12.5 s  the job was uploaded and the next one claimed";
  const Ref<FontAsset> font(font_.get());
  struct Case {
    std::string text;
    bool wrap;
    float width;
    std::int32_t lines;
  };
  const Case cases[] = {
      {text, false, 60.0f, 1},        // too wide, but not wrapped
      {text, true, 1000.0f, 1},       // fits
      {text, true, 60.0f, 0},         // wraps into several lines
      {"one\ntwo", false, 60.0f, 2},  // line breaks count without wrapping
  };
  for (const Case& c : cases) {
    style.wordWrap = c.wrap;
    const float height = style.CalcHeight(GUIContent(c.text), c.width);
    EXPECT_FLOAT_EQ(height, EngineHeight(font, c.text, 12.0f, c.wrap, c.wrap ? c.width : 0.0f))
        << c.text << " wrap " << c.wrap;
    if (c.lines > 0) {
      EXPECT_NEAR(height, line * static_cast<float>(c.lines), 1e-3f) << c.text;
    } else {
      EXPECT_GT(height, line * 2.5f) << c.text;
    }
  }
  // The size 0 means the default size; no font at all is an error.
  style.fontSize = 0;
  style.wordWrap = false;
  EXPECT_NEAR(style.CalcHeight(GUIContent("x"), 0.0f),
              (1901.0f + 483.0f) / 2048.0f * GUIStyle::kDefaultFontSize, 1e-3f);
  GUI::SetDefaultFontSource(nullptr);
  EXPECT_THROW(style.CalcHeight(GUIContent("x"), 0.0f), ArgumentNullError);
}

TEST_F(GuiTest, ALabelSitsInItsRectByItsAlignmentInItsColour) {
  struct Case {
    TextAnchor alignment;
    bool left;   // ink starts at the rect's left, else ends at its right
    bool upper;  // ink near the top, else centred vertically
  };
  const Case cases[] = {{TextAnchor::UpperLeft, true, true},
                        {TextAnchor::MiddleLeft, true, false},
                        {TextAnchor::MiddleRight, false, false}};
  const Rect rect(2, 2, 28, 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    Ref<GuiProbe> painter = Painter([&rect, alignment = c.alignment] {
      GUIStyle style;
      style.fontSize = 10;
      style.alignment = alignment;
      style.normal.textColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
      GUI::Label(rect, GUIContent("HH"), style);
    });
    ScenePass::RenderScreen();
    Object::DestroyImmediate(painter->GetGameObject());
    const auto box = InkBox();
    ASSERT_GE(box[2], 0) << "nothing drawn";
    if (c.left) {
      EXPECT_GE(box[0], 2);
      EXPECT_LE(box[0], 4);
    } else {
      EXPECT_LE(box[2], 30);
      EXPECT_GE(box[2], 28);
    }
    const float centre = (static_cast<float>(box[1]) + static_cast<float>(box[3])) * 0.5f;
    if (c.upper) {
      // Below the ascender line at the rect's top: H's cap height is 0.73 em of 0.93.
      EXPECT_GE(box[1], 3);
      EXPECT_LE(box[1], 5);
    } else {
      EXPECT_NEAR(centre, rect.Center().y, 2.0f);
    }
    // Text pixels take the text colour only.
    for (std::int32_t y = box[1]; y < box[3]; ++y) {
      for (std::int32_t x = box[0]; x < box[2]; ++x) {
        EXPECT_EQ(At(x, y).r, 0);
        EXPECT_EQ(At(x, y).b, 0);
      }
    }
  }
}

TEST_F(GuiTest, AClippingLabelDrawsNothingOutsideItsRectAndAnOverflowingOneDoes) {
  for (TextClipping clipping : {TextClipping::Clip, TextClipping::Overflow}) {
    Ref<GuiProbe> painter = Painter([clipping] {
      GUIStyle style;
      style.fontSize = 12;
      style.clipping = clipping;
      style.normal.textColor = Color::White();
      GUI::Label(Rect(2, 2, 10, 20), GUIContent("WWWW"), style);
    });
    ScenePass::RenderScreen();
    Object::DestroyImmediate(painter->GetGameObject());
    const auto box = InkBox();
    if (clipping == TextClipping::Clip) {
      EXPECT_LE(box[2], 12);
    } else {
      EXPECT_GT(box[2], 20);
    }
  }
}

TEST_F(GuiTest, ALabelShowsItsGlyphsCoverageOnWholePixelsFromTheGlyphCache) {
  // White on black: each pixel's red is the coverage byte, so any blur (a bilinear read off
  // the texel centres), a fractional pen or a flipped bitmap changes the pattern.
  struct Case {
    float fontSize;
    float scale;
    Vector3 offset;  // screen pixels; fractions must not move texels off the pixels
  };
  const Case cases[] = {{12.0f, 1.0f, Vector3(0.0f, 0.0f, 0.0f)},
                        {7.0f, 2.0f, Vector3(0.3f, 0.6f, 0.0f)}};
  const Font& face = *font_->Face();
  const std::uint32_t glyph = face.GlyphIndex(U'F');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fontSize * c.scale);
    Ref<GuiProbe> painter = Painter([c] {
      GUI::SetMatrix(Matrix4x4::Translate(c.offset) *
                     Matrix4x4::Scale(Vector3(c.scale, c.scale, 1.0f)));
      GUIStyle style;
      style.fontSize = static_cast<std::int32_t>(c.fontSize);
      style.normal.textColor = Color::White();
      GUI::Label(Rect(2, 2, 12, 10), GUIContent("F"), style);
    });
    const std::int64_t rasterised = GlyphCache::RasterCount();
    ScenePass::RenderScreen();
    EXPECT_EQ(GlyphCache::RasterCount(), rasterised + 1);
    ScenePass::RenderScreen();
    Object::DestroyImmediate(painter->GetGameObject());
    // Drawn from the cache: neither the second repaint nor a canvas asking the same again
    // rasterises it anew.
    const GlyphAtlasEntry entry = GlyphCache::Find(face, glyph, c.fontSize * c.scale, false);
    EXPECT_EQ(GlyphCache::RasterCount(), rasterised + 1);
    ASSERT_TRUE(entry.page);

    const GlyphCoverage coverage = face.RenderGlyph(glyph, c.fontSize * c.scale);
    ASSERT_GT(coverage.width, 0);
    // Somewhere on the screen the bitmap lies whole, byte for byte, with nothing else drawn.
    bool found = false;
    for (std::int32_t y0 = 0; y0 + coverage.height <= kHeight && !found; ++y0) {
      for (std::int32_t x0 = 0; x0 + coverage.width <= kWidth && !found; ++x0) {
        bool match = true;
        for (std::int32_t y = 0; y < kHeight && match; ++y) {
          for (std::int32_t x = 0; x < kWidth && match; ++x) {
            const bool inside =
                x >= x0 && x < x0 + coverage.width && y >= y0 && y < y0 + coverage.height;
            const std::uint8_t expected =
                inside
                    ? coverage.alpha[static_cast<std::size_t>(y - y0) * coverage.width + (x - x0)]
                    : 0;
            match = At(x, y).r == expected;
          }
        }
        found = match;
      }
    }
    EXPECT_TRUE(found) << "the coverage is not on the screen as it was rasterised";
  }
}

}  // namespace
}  // namespace Engine
