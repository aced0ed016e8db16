/*
 * Checks what Image builds and answers under different settings: mesh corners, uvs, alpha hit
 * tests, preferred sizes and values loaded from JSON, with a short check of RawImage. The mesh
 * tests follow one path: make an object under the fixture's canvas, call setters, force a canvas
 * update, then read the triangle list back as quads and compare it corner by corner. Positions are
 * relative to the rect's pivot, and an axis-aligned quad runs bottom-left, top-left, top-right,
 * bottom-right. Textures and sprites made through the fixture are also held by it, so they last as
 * long as the test.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/GraphicTestSupport.h"

namespace Engine::UiTests {
namespace {

class ImageTest : public GraphicFixture {
 protected:
  // The update has to come before the read, so that the vertices reflect the setters called just
  // before.
  std::vector<Quad> BuiltQuads(const Ref<Image>& image) {
    Canvas::ForceUpdateCanvases();
    return QuadsOf(image->Vertices());
  }
};

TEST_F(ImageTest, SimpleImagesFillTheRectOrKeepTheSpritesAspectPlacedByThePivot) {
  // A 64 x 32 sprite (aspect 2) into rects of several shapes and pivots.
  Ref<Sprite> sprite = MakeSprite(MakeTexture(64, 32), {0, 0, 64, 32});
  struct Case {
    const char* name;
    Vector2 size;
    Vector2 pivot;
    bool preserve;
    Quad expected;
  };
  // In the 100 x 100 rect an aspect of 2 leaves a height of 100 / 2 = 50, and the pivot decides
  // where the spare 50 goes: pivot y 0.5 gives -25 to 25, pivot y 0 gives 0 to 50. The 300 x 100
  // rect is limited by its height instead: the width becomes 200, and pivot x 0.25 puts the left
  // edge at -0.25 * 200 = -50.
  const Case cases[] = {
      {"stretched", {100, 100}, {0.5f, 0.5f}, false, {{{-50, -50}, {-50, 50}, {50, 50}, {50, -50}}}},
      {"centred", {100, 100}, {0.5f, 0.5f}, true, {{{-50, -25}, {-50, 25}, {50, 25}, {50, -25}}}},
      {"bottom pivot", {100, 100}, {0, 0}, true, {{{0, 0}, {0, 50}, {100, 50}, {100, 0}}}},
      {"top pivot", {100, 100}, {1, 1}, true, {{{-100, -50}, {-100, 0}, {0, 0}, {0, -50}}}},
      {"tall rect", {50, 200}, {0.5f, 0.5f}, true,
       {{{-25, -12.5f}, {-25, 12.5f}, {25, 12.5f}, {25, -12.5f}}}},
      {"wide rect", {300, 100}, {0.25f, 0.5f}, true, {{{-50, -50}, {-50, 50}, {150, 50}, {150, -50}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Image> image = Make<Image>(c.name, c.size, {0, 0}, nullptr, c.pivot);
    image->SetSprite(sprite);
    image->SetPreserveAspect(c.preserve);
    ExpectQuads(BuiltQuads(image), {c.expected});
  }

  // The uvs are the sprite's part of its texture; no sprite draws the rect in white.
  Ref<Image> part = Make<Image>("Part");
  // The sprite covers x 16 to 48 of 64 and y 8 to 24 of 32, so both u and v run from 0.25 to 0.75.
  part->SetSprite(MakeSprite(MakeTexture(64, 32), {16, 8, 32, 16}));
  Canvas::ForceUpdateCanvases();
  ExpectQuads(UvQuadsOf(part->Vertices()),
              {{{{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}}}});
  Ref<Image> plain = Make<Image>("Plain");
  // With no sprite there is no aspect to keep, so the setting must leave the full rect.
  plain->SetPreserveAspect(true);
  ExpectQuads(BuiltQuads(plain), {{{{-50, -50}, {-50, 50}, {50, 50}, {50, -50}}}});
  EXPECT_FALSE(plain->MainTexture());
  EXPECT_EQ(part->MainTexture(), part->Sprite()->GetTexture());
}

TEST_F(ImageTest, SlicedImagesKeepTheBorderAndStretchTheRest) {
  // Border left 8, bottom 4, right 12, top 16 pixels of a 64 x 64 sprite.
  auto texture = MakeTexture(64, 64);
  const Vector4 border{8, 4, 12, 16};
  struct Case {
    const char* name;
    Vector2 size;
    float pixelsPerUnit;
    // Four lines on an axis bound three columns or rows. Two equal inner lines mean that the
    // middle one has shrunk to nothing.
    std::vector<float> xs, ys;  // the grid lines, from the rect's bottom-left corner
  };
  // At 100 pixels per unit a border pixel is one unit: the x lines are 0, 8, 100 - 12 = 88 and
  // 100. In the 10 x 10 rect the borders need 8 + 12 = 20 across and 4 + 16 = 20 up, so they are
  // halved: left 4 and right 6 meet at x 4, bottom 2 and top 8 meet at y 2.
  const Case cases[] = {
      {"at 100 ppu", {100, 80}, 100, {0, 8, 88, 100}, {0, 4, 64, 80}},
      {"at 200 ppu the border halves", {100, 80}, 200, {0, 4, 94, 100}, {0, 2, 72, 80}},
      {"a rect smaller than the border", {10, 10}, 100, {0, 4, 4, 10}, {0, 2, 2, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With the pivot at the bottom-left corner, local positions equal the distances in xs and ys.
    Ref<Image> image = Make<Image>(c.name, c.size, {0, 0}, nullptr, {0, 0});
    image->SetSprite(MakeSprite(texture, {0, 0, 64, 64}, c.pixelsPerUnit, border));
    image->SetType(Image::Type::Sliced);
    std::vector<Quad> expected;
    // The comparison goes by index, so this loop fixes the order of the mesh: column by column
    // from the left, each from the bottom up, quad x * 3 + y. The collapsed case still expects
    // nine quads, some of zero area.
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 3; ++y) {
        expected.push_back({{{c.xs[x], c.ys[y]},
                             {c.xs[x], c.ys[y + 1]},
                             {c.xs[x + 1], c.ys[y + 1]},
                             {c.xs[x + 1], c.ys[y]}}});
      }
    }
    ExpectQuads(BuiltQuads(image), expected);
  }

  Ref<Image> image = Make<Image>("Frame", {100, 80}, {0, 0}, nullptr, {0, 0});
  image->SetSprite(MakeSprite(texture, {0, 0, 64, 64}, 100, border));
  image->SetType(Image::Type::Sliced);
  // The middle quad is index 1 * 3 + 1 = 4. Its uvs run from 8 / 64 = 0.125 to (64 - 12) / 64 =
  // 0.8125 across and from 4 / 64 = 0.0625 to (64 - 16) / 64 = 0.75 up.
  Canvas::ForceUpdateCanvases();
  // The middle quad's uvs are the sprite inside its border.
  ExpectQuads({UvQuadsOf(image->Vertices())[4]},
              {{{{0.125f, 0.0625f}, {0.125f, 0.75f}, {0.8125f, 0.75f}, {0.8125f, 0.0625f}}}});
  // Without the centre the later quads move up by one: 0 to 2 are the left column, 3 is the middle
  // column's bottom piece, and 4 is its top piece, which starts at (8, 64).
  image->SetFillCenter(false);
  const std::vector<Quad> frame = BuiltQuads(image);
  ASSERT_EQ(frame.size(), 8u);
  EXPECT_EQ(frame[4][0], (Vector2{8, 64}));  // after the left column: the bottom edge

  // Without a border a sliced image is a simple one.
  image->SetSprite(MakeSprite(texture, {0, 0, 64, 64}));
  ExpectQuads(BuiltQuads(image), {{{{0, 0}, {0, 80}, {100, 80}, {100, 0}}}});
}

TEST_F(ImageTest, FilledImagesShowTheFillAmountFromTheOriginInEitherDirection) {
  using M = Image::FillMethod;
  struct Case {
    const char* name;
    M method;
    // What the number means depends on the method: 0 is left and 1 right for Horizontal, 0 is
    // bottom and 1 top for Vertical, and 0 to 3 are bottom, right, top and left for Radial360.
    int origin;
    bool clockwise;
    float amount;
    Vector2 size;
    std::vector<Quad> expected;
  };
  // A linear fill of 0.3 covers 30 of 100 units, so from the left it ends at -50 + 30 = -20. A
  // partial radial fill gives one quad per quadrant it touches, starting at the centre. Where the
  // fill ends inside a quadrant, as at 45 degrees, a corner can be doubled and the quad is really
  // a triangle. A full circle is expected as one plain quad, and an empty one as none.
  const Case cases[] = {
      {"horizontal from the left", M::Horizontal, 0, true, 0.3f, {100, 100},
       {{{{-50, -50}, {-50, 50}, {-20, 50}, {-20, -50}}}}},
      {"horizontal from the right", M::Horizontal, 1, true, 0.3f, {100, 100},
       {{{{20, -50}, {20, 50}, {50, 50}, {50, -50}}}}},
      {"vertical from the bottom", M::Vertical, 0, true, 0.25f, {100, 100},
       {{{{-50, -50}, {-50, -25}, {50, -25}, {50, -50}}}}},
      {"vertical from the top", M::Vertical, 1, false, 0.25f, {100, 100},
       {{{{-50, 25}, {-50, 50}, {50, 50}, {50, 25}}}}},
      {"radial quarter from the bottom, clockwise", M::Radial360, 0, true, 0.25f, {100, 100},
       {{{{0, 0}, {-50, 0}, {-50, -50}, {0, -50}}}}},
      {"radial quarter from the bottom, counter-clockwise", M::Radial360, 0, false, 0.25f,
       {100, 100}, {{{{0, 0}, {0, -50}, {50, -50}, {50, 0}}}}},
      {"radial eighth from the bottom, clockwise", M::Radial360, 0, true, 0.125f, {100, 100},
       {{{{0, 0}, {-50, -50}, {0, -50}, {0, -50}}}}},
      {"radial half from the left, clockwise", M::Radial360, 3, true, 0.5f, {100, 100},
       {{{{0, 0}, {0, 50}, {-50, 50}, {-50, 0}}}, {{{0, 0}, {50, 0}, {50, 50}, {0, 50}}}}},
      {"radial three eighths from the top, counter-clockwise", M::Radial360, 2, false, 0.375f,
       {100, 100},
       {{{{0, 0}, {0, 50}, {-50, 50}, {-50, 0}}}, {{{0, 0}, {-50, 0}, {-50, -50}, {-50, -50}}}}},
      // Angles are those of the rect squashed to a square: 30 degrees meets the right edge
      // at tan(30) of the half height.
      {"radial twelfth from the right on a wide rect", M::Radial360, 1, false, 1.0f / 12.0f,
       {200, 100}, {{{{0, 0}, {100, 0}, {100, 28.8675f}, {100, 28.8675f}}}}},
      {"radial full", M::Radial360, 0, true, 1.0f, {100, 100},
       {{{{-50, -50}, {-50, 50}, {50, 50}, {50, -50}}}}},
      {"radial empty", M::Radial360, 0, true, 0.0f, {100, 100}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No sprite is set here: the fill cuts the bare rect.
    Ref<Image> image = Make<Image>(c.name, c.size);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    ExpectQuads(BuiltQuads(image), c.expected);
  }

  // The uvs follow the positions across the sprite's part of the texture.
  Ref<Image> bar = Make<Image>("Bar");
  // The sprite is the right half of the texture, u 0.5 to 1, so half a fill stops at 0.5 + 0.5 *
  // 0.5 = 0.75. The origin is left at its default.
  bar->SetSprite(MakeSprite(MakeTexture(64, 32), {32, 0, 32, 32}));
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(M::Horizontal);
  bar->SetFillAmount(0.5f);
  Canvas::ForceUpdateCanvases();
  ExpectQuads(UvQuadsOf(bar->Vertices()), {{{{0.5f, 0}, {0.5f, 1}, {0.75f, 1}, {0.75f, 0}}}});

  // Amounts outside 0 to 1 are clamped by the setter.
  bar->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
  bar->SetFillAmount(-2.0f);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
}

TEST_F(ImageTest, TheAlphaHitTestReadsTheSpritesAlphaUnderThePointer) {
  // The left half of a 4 x 4 texture is transparent. The image is 100 x 100 at the screen's
  // centre (960, 540).
  auto texture = MakeTexture(4, 4, [](int x, int) { return std::uint8_t(x < 2 ? 0 : 255); });
  Ref<Image> image = Make<Image>("Hit");
  image->SetSprite(MakeSprite(texture, {0, 0, 4, 4}));
  // The image spans x 910 to 1010. 935 is a quarter of the way across, in the clear half, and 985
  // is three quarters across, in the opaque half.
  const Vector2 left{935, 540};
  const Vector2 right{985, 540};
  EXPECT_TRUE(image->Raycast(left, nullptr));  // threshold 0: no test
  image->SetAlphaHitTestMinimumThreshold(0.5f);
  EXPECT_FALSE(image->Raycast(left, nullptr));
  EXPECT_TRUE(image->Raycast(right, nullptr));
  // Full alpha counts as 1, so a threshold above 1 refuses even opaque pixels.
  image->SetAlphaHitTestMinimumThreshold(1.5f);
  EXPECT_FALSE(image->Raycast(right, nullptr));

  // A preserved aspect leaves margins where nothing is drawn: they are not hit.
  image->SetAlphaHitTestMinimumThreshold(0.5f);
  // The sprite now has aspect 2 and is drawn 100 x 50, from y 515 to 565. 560 lies on it, while
  // 580 is inside the rect but in the margin.
  image->SetSprite(MakeSprite(texture, {0, 0, 4, 2}));
  image->SetPreserveAspect(true);
  EXPECT_TRUE(image->Raycast({985, 560}, nullptr));
  EXPECT_FALSE(image->Raycast({985, 580}, nullptr));

  // Sliced: the border keeps its pixels. An 8-wide sprite whose 2-pixel side borders are
  // opaque and whose middle is clear; 3 units in from the left edge lies in the middle.
  auto framed = MakeTexture(8, 8, [](int x, int) { return std::uint8_t(x < 2 || x >= 6 ? 255 : 0); });
  Ref<Image> frame = Make<Image>("Frame");
  frame->SetSprite(MakeSprite(framed, {0, 0, 8, 8}, 100, {2, 0, 2, 0}));
  frame->SetType(Image::Type::Sliced);
  frame->SetAlphaHitTestMinimumThreshold(0.5f);
  // At 100 pixels per unit the side borders are 2 units wide: 911 and 1009 fall on them, 913 falls
  // past the left one. Were the sprite simply stretched, 913 would read pixel 3 / 100 * 8 = 0.24,
  // which is opaque, so the miss shows that the border is respected.
  EXPECT_TRUE(frame->Raycast({911, 540}, nullptr));
  EXPECT_FALSE(frame->Raycast({913, 540}, nullptr));
  EXPECT_FALSE(frame->Raycast({960, 540}, nullptr));
  EXPECT_TRUE(frame->Raycast({1009, 540}, nullptr));

  // A texture that cannot be read cannot be tested.
  framed->Apply(false, true);
  try {
    frame->Raycast({960, 540}, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const InvalidOperationError& error) {
    EXPECT_NE(std::string(error.what()).find("'Frame'"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("not readable"), std::string::npos) << error.what();
  }
  // A threshold of 0 skips the pixel read, so the unreadable texture no longer matters and the
  // clear middle is hit.
  frame->SetAlphaHitTestMinimumThreshold(0.0f);
  EXPECT_TRUE(frame->Raycast({960, 540}, nullptr));
}

TEST_F(ImageTest, PreferredSizesComeFromTheSpriteAtItsPixelsPerUnit) {
  Ref<Image> image = Make<Image>("Image");
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 0.0f);
  image->SetSprite(MakeSprite(MakeTexture(64, 32), {0, 0, 64, 32}, 200, {8, 4, 12, 16}));
  // 64 x 32 pixels at 200 per unit are scaled by 100 / 200, giving 32 x 16.
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 32.0f);
  EXPECT_FLOAT_EQ(image->PreferredHeight(), 16.0f);
  // A sliced image prefers just its borders: (8 + 12) / 2 = 10 wide and (4 + 16) / 2 = 10 high.
  image->SetType(Image::Type::Sliced);
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 10.0f);
  EXPECT_FLOAT_EQ(image->PreferredHeight(), 10.0f);
  // As a layout element: no minimum, no flexible size, the lowest priority.
  const ILayoutElement& element = *image;
  EXPECT_FLOAT_EQ(element.MinWidth(), 0.0f);
  EXPECT_FLOAT_EQ(element.FlexibleHeight(), -1.0f);
  EXPECT_EQ(element.LayoutPriority(), 0);
}

TEST_F(ImageTest, ASpriteComesFromAnAssetReferenceAndATextureInItsPlaceIsAFormatError) {
  auto texture = MakeTexture(8, 4);
  Ref<Sprite> sprite = MakeSprite(texture, {0, 0, 8, 4});
  // The result is a plain Object reference, so the lookup can hand over a texture where the field
  // wants a sprite.
  const auto resolve = [&](std::string_view guid) -> Ref<Object> {
    if (guid == "bar-fill") return sprite;
    if (guid == "bare-texture") return Ref<Texture2D>(texture);
    return nullptr;
  };
  const std::string document = R"({"objects": [{"name": "HealthBar",
      "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 24]}},
      "components": [{"type": "CanvasRenderer"},
        {"type": "Image", "fields": {"sprite": {"guid": "GUID"}, "type": 3,
          "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0.75}}]}]})";
  // The search is case-sensitive, so it finds the placeholder value and not the "guid" key before
  // it.
  const auto with = [&](const std::string& guid) {
    std::string text = document;
    text.replace(text.find("GUID"), 4, guid);
    return text;
  };
  Ref<GameObject> bar = world_.InstantiateJson(with("bar-fill"), resolve);
  bar->GetTransform()->SetParent(canvas_->GetTransform(), false);
  Ref<Image> image = bar->GetComponent<Image>();
  EXPECT_EQ(image->Sprite(), sprite);
  // The document lists a CanvasRenderer next to the Image, and there must still be exactly one.
  EXPECT_EQ(bar->GetComponents<CanvasRenderer>().size(), 1u);
  // 0.75 of 200 is 150, so the bar runs from -100 to 50.
  ExpectQuads(BuiltQuads(image), {{{{-100, -12}, {-100, 12}, {50, 12}, {50, -12}}}});

  try {
    world_.InstantiateJson(with("bare-texture"), resolve);
    ADD_FAILURE() << "no error";
  } catch (const FormatError& error) {
    EXPECT_NE(std::string(error.what()).find("sprite"), std::string::npos) << error.what();
  }
}

TEST_F(ImageTest, ImageAndRawImageSettingsComeFromData) {
  Ref<GameObject> root = world_.InstantiateJson(R"({"objects": [{"name": "Root",
      "transform": {"type": "RectTransform"},
      "components": [{"type": "Image", "fields": {"type": 3, "fillMethod": 0,
        "fillAmount": 0.5, "fillOrigin": 1, "fillClockwise": false, "preserveAspect": true,
        "fillCenter": false, "alphaHitTestMinimumThreshold": 0.25, "sprite": null,
        "color": [0, 1, 0, 1], "maskable": false}}],
      "children": [{"name": "Raw", "transform": {"type": "RectTransform"},
        "components": [{"type": "RawImage", "fields": {"texture": null,
          "uvRect": [0.5, 0, 0.5, 1]}}]}]}]})");
  root->GetTransform()->SetParent(canvas_->GetTransform(), false);
  Ref<Image> image = root->GetComponent<Image>();
  EXPECT_EQ(image->GetType(), Image::Type::Filled);
  EXPECT_EQ(image->GetFillMethod(), Image::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
  EXPECT_EQ(image->FillOrigin(), 1);
  EXPECT_FALSE(image->FillClockwise());
  EXPECT_TRUE(image->PreserveAspect());
  EXPECT_FALSE(image->FillCenter());
  EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 0.25f);
  EXPECT_FALSE(image->Maskable());
  // No size is given, so the rect is the default 100 x 100. Half a fill from origin 1, the right,
  // covers x 0 to 50.
  ExpectQuads(BuiltQuads(image), {{{{0, -50}, {0, 50}, {50, 50}, {50, -50}}}});

  Ref<RawImage> raw = root->GetTransform()->GetChild(0)->GetComponent<RawImage>();
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->UvRect(), (Rect{0.5f, 0, 0.5f, 1}));
  // The forced update inside BuiltQuads has also refreshed this image, which sits under the same
  // canvas.
  ExpectQuads(UvQuadsOf(raw->Vertices()), {{{{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}}}});
  auto texture = MakeTexture(8, 8);
  raw->SetTexture(Ref<Texture2D>(texture));
  raw->SetColor({1, 1, 1, 0.5f});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(raw->MainTexture().Get(), texture.get());
  // 0.5 * 255 = 127.5 is rounded up to 128.
  EXPECT_EQ(raw->Vertices()[0].color, Color32(255, 255, 255, 128));
}

}  // namespace
}  // namespace Engine::UiTests
