/*
 * Draws one 16 x 16 quad with the shape shader and checks single pixels of the result. Shape()
 * builds the common material, a test or table case overrides some of its properties, and DrawQuads
 * rasterises it into a fresh target. Quad, rectangle and target share one size, so a unit is a
 * pixel and each expected value follows from the distance between a pixel's centre and the shape's
 * edge. The same material is also drawn with a mask state and with a soft edge.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "tests/src/Tarv.UI/Kit/Rendering/UiShaderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Vector4;
using UiShaderTests::DrawQuads;
using UiShaderTests::MaterialOf;
using UiShaderTests::PixelQuad;

constexpr int kSize = 16;
const Color32 kFill(0, 255, 0, 255);    // the graphic: white texture × green vertex colour
const Color32 kBorder(255, 0, 0, 255);  // the border colour
const Color32 kOutside(0, 0, 0, 0);     // discarded: the target as it was

// A circular corner of radius 6 is centred 6 units in from both sides. Pixel (1, 1) has its centre
// at 1.5, 4.5 × √2 = 6.36 from that point, so it is outside; (2, 2) is at 4.95, within the
// two-unit border; (3, 3) is at 3.54, past the border and in the fill.
class ShapeShaderTest : public testing::Test {
 protected:
  // A 16 x 16 rectangle drawn 1:1: radius 6, a hard edge, a red border two units wide.
  std::shared_ptr<Engine::Material> Shape() {
    auto material = MaterialOf(Tarv::UI::kShapeShader);
    material->SetVector(Tarv::UI::kShapeRectSizeProperty, Vector4(16, 16, 0, 0));
    // The shape's size is separate from the rectangle's: the offset case shrinks this one alone
    // and keeps the quad and the rectangle at 16.
    material->SetVector(Tarv::UI::kShapeSizeProperty, Vector4(16, 16, 0, 0));
    material->SetFloat(Tarv::UI::kShapeRadiusProperty, 6.0f);
    material->SetFloat(Tarv::UI::kShapeCornerPowerProperty, 2.0f);
    // Nearly zero, so that the tested pixel centres, which lie much further than this from an
    // edge, are either whole or discarded and can be compared exactly.
    material->SetFloat(Tarv::UI::kShapeSoftnessProperty, 0.001f);
    material->SetFloat(Tarv::UI::kShapeBorderWidthProperty, 2.0f);
    material->SetColor(Tarv::UI::kShapeBorderColorProperty, Color::Red());
    return material;
  }

  // Lives from before the test body until after it, so it outlasts the materials and targets the
  // body creates.
  Orlith::Testing::TestWorld world_;
};

struct ShapeCase {
  std::string name;
  std::function<void(Engine::Material&)> setUp;
  // Column, row and expected pixel, counted from the quad's (0, 0) corner.
  std::vector<std::tuple<int, int, Color32>> pixels;
};

TEST_F(ShapeShaderTest, TheShapeHasItsRoundedCornerBorderAndFill) {
  const ShapeCase cases[] = {
      {"rounded rectangle, circular corners",
       [](Engine::Material&) {},
       {{8, 8, kFill},
        {0, 8, kBorder},
        {1, 8, kBorder},
        {2, 8, kFill},
        {8, 15, kBorder},
        {8, 13, kFill},
        {0, 0, kOutside},
        {1, 1, kOutside},
        {2, 2, kBorder},
        {3, 3, kFill},
        {15, 15, kOutside},
        {13, 13, kBorder}}},
      // A higher corner power squares the corner: (1, 1) moves inside the border.
      {"rounded rectangle, corner power 8",
       [](Engine::Material& m) { m.SetFloat(Tarv::UI::kShapeCornerPowerProperty, 8.0f); },
       {{1, 1, kBorder}, {3, 3, kFill}, {0, 8, kBorder}}},
      {"ellipse (a circle here)",
       [](Engine::Material& m) { m.SetFloat(Tarv::UI::kShapeModeProperty, 1.0f); },
       {{0, 8, kBorder},
        {8, 0, kBorder},
        {1, 1, kOutside},
        {2, 2, kBorder},
        {3, 3, kBorder},
        {4, 4, kFill},
        {8, 8, kFill}}},
      {"no fill: the border alone",
       [](Engine::Material& m) { m.SetFloat(Tarv::UI::kShapeFillProperty, 0.0f); },
       {{8, 8, kOutside}, {0, 8, kBorder}, {2, 2, kBorder}}},
      {"no border, radius 0: the whole rectangle filled",
       [](Engine::Material& m) {
         // With the border left at 2 the outermost pixels would be red, and with the radius left
         // at 6 the corner pixels would be discarded.
         m.SetFloat(Tarv::UI::kShapeBorderWidthProperty, 0.0f);
         m.SetFloat(Tarv::UI::kShapeRadiusProperty, 0.0f);
       },
       {{0, 0, kFill}, {15, 15, kFill}, {0, 8, kFill}}},
      {"a smaller shape moved right by the offset",
       [](Engine::Material& m) {
         // Centred, the 8 x 8 shape covers 4..12 both ways; the offset of 4 moves it to x 8..16
         // and leaves y alone. Hence column 7 is out and column 8 in, and rows 3 and 12 are out.
         m.SetVector(Tarv::UI::kShapeSizeProperty, Vector4(8, 8, 0, 0));
         m.SetVector(Tarv::UI::kShapeOffsetProperty, Vector4(4, 0, 0, 0));
         m.SetFloat(Tarv::UI::kShapeBorderWidthProperty, 0.0f);
         m.SetFloat(Tarv::UI::kShapeRadiusProperty, 0.0f);
       },
       {{12, 8, kFill},
        {8, 4, kFill},
        {15, 11, kFill},
        {7, 8, kOutside},
        {12, 3, kOutside},
        {12, 12, kOutside}}},
      {"an inset of 2 on each side",
       [](Engine::Material& m) {
         // Two units off each side leave 2..14, so columns 2 and 13 are the outermost ones filled.
         m.SetFloat(Tarv::UI::kShapeInsetProperty, 2.0f);
         m.SetFloat(Tarv::UI::kShapeBorderWidthProperty, 0.0f);
         m.SetFloat(Tarv::UI::kShapeRadiusProperty, 0.0f);
       },
       {{1, 8, kOutside}, {2, 8, kFill}, {13, 8, kFill}, {14, 8, kOutside}}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new material for each case, since a property set by one case would otherwise carry over
    // into the next.
    auto material = Shape();
    c.setUp(*material);
    Engine::Raster::Target target(kSize, kSize);
    DrawQuads(target, *material, {PixelQuad{0, 0, kSize, kSize, Color::Green()}});
    for (const auto& [x, y, expected] : c.pixels) {
      EXPECT_EQ(target.Row(y)[x], expected) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_F(ShapeShaderTest, AsAMaskTheShapeMarksOnlyThePixelsInsideIt) {
  auto material = Shape();
  Engine::Raster::Target target(kSize, kSize);
  Engine::MaskState write;
  write.reference = 1;
  // A drawn pixel stores the reference in the mask and a discarded one leaves the 0 there, so the
  // zeros below show that the corners are discarded, not merely drawn with no alpha.
  write.operation = Engine::MaskOperation::Replace;
  DrawQuads(target, *material, {PixelQuad{0, 0, kSize, kSize, Color::Green()}}, write);
  EXPECT_EQ(target.MaskAt(8, 8), 1);
  EXPECT_EQ(target.MaskAt(0, 8), 1) << "the border belongs to the shape";
  EXPECT_EQ(target.MaskAt(0, 0), 0) << "outside the rounded corner";
  EXPECT_EQ(target.MaskAt(1, 1), 0);
  EXPECT_EQ(target.MaskAt(15, 0), 0);
}

TEST_F(ShapeShaderTest, TheSoftnessSpreadsTheEdgeOverThatManyUnits) {
  auto material = Shape();
  material->SetFloat(Tarv::UI::kShapeBorderWidthProperty, 0.0f);
  material->SetFloat(Tarv::UI::kShapeRadiusProperty, 0.0f);
  material->SetFloat(Tarv::UI::kShapeSoftnessProperty, 4.0f);
  Engine::Raster::Target target(kSize, kSize);
  // An opaque black ground turns coverage into a plain green level: 0.625 gives 159 while the
  // alpha stays 255.
  target.Fill(target.Bounds(), Color32(0, 0, 0, 255));
  DrawQuads(target, *material, {PixelQuad{0, 0, kSize, kSize, Color::Green()}});
  // Column 0's centre lies half a unit inside the edge: coverage ½ + ½ / 4 = 0.625; column 1
  // is at 0.875; from column 2 on the fill is whole.
  EXPECT_TRUE(
      UiShaderTests::Near(target.Row(8)[0], Color32(0, UiShaderTests::Byte(0.625f), 0, 255)));
  EXPECT_TRUE(
      UiShaderTests::Near(target.Row(8)[1], Color32(0, UiShaderTests::Byte(0.875f), 0, 255)));
  // ½ + 2.5 / 4 = 1.125 is held at 1, so this pixel needs no tolerance.
  EXPECT_EQ(target.Row(8)[2], kFill);
}

}  // namespace
