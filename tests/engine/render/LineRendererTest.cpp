// LineRenderer through a camera into an 8 x 8 target: one world unit is one pixel
// (orthographic size 4, the camera at the origin looking along +z), so world x maps to pixel
// column x + 4 and a pixel centre never lies on a strip's edge in these cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

using RenderTests::PixelAt;
using RenderTests::ReadBack;

// The background wherever no line covers a pixel: 0.2 * 255 = 51 per channel. The blending test
// uses this same 0.2 in its sum.
const Color32 kGrey{51, 51, 51, 255};
const Color32 kWhite{255, 255, 255, 255};

// Gives each test its own world, camera and target. The constructor body runs after the members
// are initialised, so target_ already exists when the camera is aimed at it. Members are destroyed
// in reverse order, so world_, declared first, outlives the camera handle and the target.
class LineRendererTest : public testing::Test {
 protected:
  LineRendererTest() {
    camera_ = world_.CreateWith<Camera>("Camera");
    RenderTests::AimAtTarget(*camera_, target_);
  }

  // Colour and material are left at their defaults, which draw opaque white, so coverage tests can
  // compare with kWhite. Both ends get the same width; a test that wants a taper changes one end
  // afterwards.
  Ref<LineRenderer> MakeLine(std::vector<Vector3> points, float width) {
    Ref<LineRenderer> line = world_.CreateWith<LineRenderer>("Line");
    line->SetPositions(points);
    line->SetStartWidth(width);
    line->SetEndWidth(width);
    return line;
  }

  // Draws whatever lines the world holds at this moment, so changes to a line must be made before
  // the call, and lines left over from an earlier case would appear too.
  std::vector<Color32> Render() {
    camera_->Render();
    return ReadBack(target_);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<RenderTexture> target_ = RenderTexture::Create(8, 8, 0);
  Ref<Camera> camera_;
};

// Covered pixels: columns [x0, x1) and rows [y0, y1).
struct CoverCase {
  std::string name;
  std::vector<Vector3> points;
  bool useWorldSpace;
  Vector3 objectPosition;
  // The ranges are half-open, so they double as the strip's edges: subtracting 4 gives world
  // units. Columns 1 to 7 mean x from -3 to 3.
  int x0, x1, y0, y1;
};

// A width of 2 puts one unit on either side of the line: a horizontal line at y = 0 covers -1 to
// 1, rows 3 and 4. Moving a local-space line up by 2 gives 1 to 3, rows 5 and 6. The strip ends
// exactly at its end points, with no caps added.
TEST_F(LineRendererTest, AStripCoversExactlyItsWidthAcrossEachSegment) {
  const CoverCase cases[] = {
      {"horizontal", {{-3, 0, 0}, {3, 0, 0}}, true, {}, 1, 7, 3, 5},
      {"vertical, drawn right to left of its direction",
       {{0, 3, 0}, {0, -3, 0}},
       true,
       {},
       3,
       5,
       1,
       7},
      // World points ignore where the object is; local ones follow it.
      {"world space on a moved object", {{-3, 0, 0}, {3, 0, 0}}, true, {0, 2, 0}, 1, 7, 3, 5},
      {"local space on a moved object", {{-3, 0, 0}, {3, 0, 0}}, false, {0, 2, 0}, 1, 7, 5, 7},
      // Depth does not turn the strip: it stays in the xy plane.
      {"points at different depths", {{-3, 0, 2}, {3, 0, -1}}, true, {}, 1, 7, 3, 5},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<LineRenderer> line = MakeLine(c.points, 2.0f);
    line->SetUseWorldSpace(c.useWorldSpace);
    line->GetTransform()->SetPosition(c.objectPosition);
    const std::vector<Color32> pixels = Render();
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
        // Pixels outside the strip are checked as well, so a strip that is too wide or too long
        // fails just like one with gaps.
        EXPECT_EQ(PixelAt(pixels, 8, x, y), inside ? kWhite : kGrey) << x << "," << y;
      }
    }
    // The bounds are the strip's box in world space.
    const Bounds bounds = line->Bounds();
    EXPECT_NEAR(bounds.Min().x, static_cast<float>(c.x0 - 4), 1e-5f);
    EXPECT_NEAR(bounds.Max().x, static_cast<float>(c.x1 - 4), 1e-5f);
    EXPECT_NEAR(bounds.Min().y, static_cast<float>(c.y0 - 4), 1e-5f);
    EXPECT_NEAR(bounds.Max().y, static_cast<float>(c.y1 - 4), 1e-5f);
    // The world is shared by the cases in this loop, so a line left alive would be drawn into the
    // next case's picture. Destroy would defer the removal to the end of the frame, and no frame
    // is stepped here.
    Object::DestroyImmediate(line->GetGameObject());
  }
}

TEST_F(LineRendererTest, ColourFollowsTheDistanceAlongTheLineNotThePointIndex) {
  // The middle point sits at a quarter of the length: by index it would be halfway.
  Ref<LineRenderer> line = MakeLine({{-4, 0, 0}, {-2, 0, 0}, {4, 0, 0}}, 2.0f);
  // Red falls and blue rises along the line, so each channel gives the fraction reached. At the
  // centre of column 1, x = -2.5, the distance fraction is 1.5 / 8 = 0.1875, while counting by
  // point index would give 0.375.
  line->SetStartColor(Color(1, 0, 0, 1));
  line->SetEndColor(Color(0, 0, 1, 1));
  const std::vector<Color32> pixels = Render();
  for (int x = 0; x < 8; ++x) {
    SCOPED_TRACE(x);
    // The line spans the full 8 columns, and colour is evaluated at pixel centres: column 0 gives
    // t = 0.0625, so red is about 239 and blue about 16. The tolerance of 1 allows for rounding.
    const float t = (static_cast<float>(x) + 0.5f) / 8.0f;
    const Color32 pixel = PixelAt(pixels, 8, x, 4);
    EXPECT_NEAR(pixel.r, (1.0f - t) * 255.0f, 1.0f);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_NEAR(pixel.b, t * 255.0f, 1.0f);
    EXPECT_EQ(pixel.a, 255);
    EXPECT_EQ(PixelAt(pixels, 8, x, 3), pixel);  // the same colour across the line
  }
}

TEST_F(LineRendererTest, WidthGoesFromStartToEndAlongTheLine) {
  Ref<LineRenderer> line = MakeLine({{-4, 0, 0}, {4, 0, 0}}, 2.0f);
  line->SetEndWidth(6.0f);
  const std::vector<Color32> pixels = Render();
  // Column 0 is 1/16 along (width 2.25): rows 3..4; column 7 is 15/16 (width 5.75): rows 1..6.
  for (int y = 0; y < 8; ++y) {
    SCOPED_TRACE(y);
    // The width at fraction t is 2 + 4t, and a pixel is covered when its centre is inside. In
    // column 0 the half width of 1.125 reaches the centres at 0.5 but not 1.5; in column 7 the
    // half width of 2.875 reaches the centres at 2.5.
    EXPECT_EQ(PixelAt(pixels, 8, 0, y), y >= 3 && y < 5 ? kWhite : kGrey);
    EXPECT_EQ(PixelAt(pixels, 8, 7, y), y >= 1 && y < 7 ? kWhite : kGrey);
  }
}

TEST_F(LineRendererTest, TheMaterialsTextureRunsAlongTheLineTintedByTheColour) {
  // Two texels: left half red, right half green; the line's colour halves them.
  auto texture = Texture2D::Create(2, 1, "halves");
  texture->SetPixels32(std::vector<Color32>{Color32(255, 0, 0, 255), Color32(0, 255, 0, 255)});
  // Point filtering keeps the two texels from mixing near the middle, so the sampled columns show
  // pure red or green before tinting.
  texture->SetFilterMode(FilterMode::Point);
  texture->Apply();
  auto material = Material::Create(Shader::Find(BuiltinShaders::kLineDefault));
  material->SetTexture(BuiltinShaders::kMainTex, Ref<Texture>(texture.get()));
  Ref<LineRenderer> line = MakeLine({{-4, 0, 0}, {4, 0, 0}}, 2.0f);
  line->SetSharedMaterial(material);
  line->SetStartColor(Color(0.5f, 0.5f, 0.5f, 1));
  line->SetEndColor(Color(0.5f, 0.5f, 0.5f, 1));
  const std::vector<Color32> pixels = Render();
  // Column 1 samples the texture at 1.5 / 8, about 0.19, in the red half, and column 6 at about
  // 0.81, in the green half. Tinting gives 255 * 0.5 = 127.5, which rounds to 128.
  EXPECT_EQ(PixelAt(pixels, 8, 1, 4), Color32(128, 0, 0, 255));
  EXPECT_EQ(PixelAt(pixels, 8, 6, 4), Color32(0, 128, 0, 255));
}

// The alpha of 0.5 weights the line against the grey behind it, while the target's own alpha is
// expected to stay at 255.
TEST_F(LineRendererTest, TranslucentColourBlendsOverWhatIsBehind) {
  Ref<LineRenderer> line = MakeLine({{-4, 0, 0}, {4, 0, 0}}, 2.0f);
  line->SetStartColor(Color(1, 1, 1, 0.5f));
  line->SetEndColor(Color(1, 1, 1, 0.5f));
  const std::vector<Color32> pixels = Render();
  // 1 * 0.5 + 0.2 * 0.5 = 0.6, 153.
  EXPECT_EQ(PixelAt(pixels, 8, 4, 4), Color32(153, 153, 153, 255));
}

TEST_F(LineRendererTest, PositionsAreCheckedAndKeptAsSet) {
  Ref<LineRenderer> line = world_.CreateWith<LineRenderer>("Line");
  EXPECT_EQ(line->PositionCount(), 0);
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  EXPECT_EQ(line->GetPosition(0), Vector3::Zero());
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
  line->SetPositionCount(3);  // grows with points at the origin, keeping the others
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
  EXPECT_EQ(line->GetPosition(2), Vector3::Zero());
  // Shrinking drops the points past the new count, so index 1, valid a moment ago, is now the
  // first one out of range.
  line->SetPositionCount(1);
  EXPECT_EQ(line->PositionCount(), 1);
  EXPECT_THROW(line->GetPosition(1), ArgumentOutOfRangeError);
  EXPECT_THROW(line->GetPosition(-1), ArgumentOutOfRangeError);
  EXPECT_THROW(line->SetPosition(1, {}), ArgumentOutOfRangeError);
  EXPECT_THROW(line->SetPositionCount(-1), ArgumentOutOfRangeError);
  // The rejected count of -1 must leave the line as it was.
  EXPECT_EQ(line->PositionCount(), 1);
  const std::vector<Vector3> three = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  line->SetPositions(three);
  // SetPositions sets the count along with the points: the line held one point before and holds
  // three now.
  EXPECT_EQ(line->Positions(), three);
}

// The second segment ends in NaN and is skipped, while the first still covers x from -3 to 0,
// columns 1 to 3. A NaN that got into the line's total length would upset the colour fractions of
// the good segment too, so the pixels are compared with exact red.
TEST_F(LineRendererTest, ASegmentThroughANonFinitePointDrawsNothingAndSpoilsNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Ref<LineRenderer> line = MakeLine({{-3, 0, 0}, {0, 0, 0}, {nan, 0, 0}}, 2.0f);
  line->SetStartColor(Color(1, 0, 0, 1));
  line->SetEndColor(Color(1, 0, 0, 1));
  const std::vector<Color32> pixels = Render();
  for (int x = 0; x < 8; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(PixelAt(pixels, 8, x, 4), x >= 1 && x < 4 ? Color32(255, 0, 0, 255) : kGrey);
  }
  const Bounds bounds = line->Bounds();
  EXPECT_NEAR(bounds.Min().x, -3.0f, 1e-5f);
  // The bounds end at the last finite point. A NaN let into them would make this comparison fail.
  EXPECT_NEAR(bounds.Max().x, 0.0f, 1e-5f);
}

TEST_F(LineRendererTest, ContentSetsTheFieldsAndTheDefaultLookIsTheLineShader) {
  Ref<GameObject> object = world_.InstantiateJson(R"({"objects": [{"name": "Link", "components": [
      {"type": "LineRenderer", "fields": {"sortingOrder": 3, "positions": [[-3, 0, 0], [3, 0, 0]],
          "useWorldSpace": false, "startWidth": 2, "endWidth": 2,
          "startColor": [0, 1, 0, 1], "endColor": [0, 1, 0, 1]}}]}]})");
  Ref<LineRenderer> line = object->GetComponent<LineRenderer>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->SortingOrder(), 3);
  EXPECT_EQ(line->PositionCount(), 2);
  EXPECT_FALSE(line->UseWorldSpace());
  EXPECT_EQ(line->StartColor(), Color(0, 1, 0, 1));
  // No shared material is assigned, yet the line is drawn below in its own colour. Material() then
  // returns a live material that uses the line shader, so a caller need not assign one first.
  EXPECT_FALSE(line->SharedMaterial());
  const std::vector<Color32> pixels = Render();
  EXPECT_EQ(PixelAt(pixels, 8, 4, 4), Color32(0, 255, 0, 255));
  // Width 2 covers rows 3 and 4, so row 5 is the first one above the strip and shows that the
  // widths from the JSON were applied.
  EXPECT_EQ(PixelAt(pixels, 8, 4, 5), kGrey);
  Ref<Material> own = line->Material();
  ASSERT_TRUE(own);
  EXPECT_EQ(own->Shader()->Name(), BuiltinShaders::kLineDefault);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace Engine
