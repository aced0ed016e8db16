/*
 * Checks the meshes of the ray and ring graphics vertex by vertex against positions and colours
 * worked out from the rect. MakeGraphic puts a graphic under a canvas. The geometry tests then set
 * it up with Configure and call RebuildNow, while the update tests step the world and let the
 * canvas rebuild what changed. Ranges are tested on both ways in, Configure and fields read from
 * JSON, because the vertex count follows directly from the ray or segment count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Decoration/ProceduralGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Color32.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIVertex.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color32;
using Engine::Ref;
using Engine::UIVertex;
using Tarv::UI::RadialRaysGraphic;
using Tarv::UI::RingGlowGraphic;

struct Point {
  float x;
  float y;
};

// Positions come from sines and cosines and get a tolerance; z and the texture coordinates are
// plain zeros and are compared exactly.
void ExpectAt(const UIVertex& vertex, Point expected, const std::string& what) {
  EXPECT_NEAR(vertex.position.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(vertex.position.y, expected.y, 1e-3f) << what;
  EXPECT_EQ(vertex.position.z, 0.0f) << what;
  EXPECT_EQ(vertex.uv0.x, 0.0f) << what;
  EXPECT_EQ(vertex.uv0.y, 0.0f) << what;
}

// A canvas and one graphic on it: 200 x 100 with its pivot in the middle, so its rect is
// (-100, -50) to (100, 50), centred on the origin.
class ProceduralGraphicsTest : public testing::Test {
 protected:
  template <class T>
  Ref<T> MakeGraphic(Engine::Vector2 size = {200.0f, 100.0f},
                     Engine::Vector2 pivot = {0.5f, 0.5f}) {
    Ref<Engine::GameObject> canvas = world_.CreateObject("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    Ref<Engine::GameObject> object = world_.CreateObject("Graphic");
    Ref<Engine::RectTransform> rect = object->AddComponent<Engine::RectTransform>();
    // The graphic has to sit under a canvas for the tests that expect world_.Step() to rebuild its
    // mesh.
    object->GetTransform()->SetParent(canvas->GetTransform(), false);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    return object->AddComponent<T>();
  }

  Orlith::Testing::TestWorld world_;
};

// Rays are kept in 4 to 96, their width in 0.05 to 1 and the edge alpha in 0 to 1; ring segments
// in 8 to 128 and the inner ratio in 0 to 0.95. NaN ends at the lower bound. Exact comparison
// works because a value is either a bound or passed through unchanged.
TEST_F(ProceduralGraphicsTest, ConfigureKeepsEveryValueInItsRange) {
  struct RaysCase {
    std::int32_t rays;
    float width, edgeAlpha;
    std::int32_t keptRays;
    float keptWidth, keptAlpha;
  };
  const RaysCase rays[] = {
      {2, 1.5f, -1.0f, 4, 1.0f, 0.0f},
      {200, 0.01f, 2.0f, 96, 0.05f, 1.0f},
      {12, 0.5f, 0.25f, 12, 0.5f, 0.25f},
      {-5, std::nanf(""), std::nanf(""), 4, 0.05f, 0.0f},
  };
  // One graphic serves all the cases, so each Configure must also replace what the one before it
  // left.
  Ref<RadialRaysGraphic> rayGraphic = MakeGraphic<RadialRaysGraphic>();
  for (const RaysCase& c : rays) {
    rayGraphic->Configure(c.rays, c.width, c.edgeAlpha);
    EXPECT_EQ(rayGraphic->RayCount(), c.keptRays) << c.rays;
    EXPECT_EQ(rayGraphic->RayWidth(), c.keptWidth) << c.rays;
    EXPECT_EQ(rayGraphic->EdgeAlpha(), c.keptAlpha) << c.rays;
  }

  struct RingCase {
    std::int32_t segments;
    float ratio;
    std::int32_t keptSegments;
    float keptRatio;
  };
  const RingCase rings[] = {{3, -1.0f, 8, 0.0f},
                            {500, 2.0f, 128, 0.95f},
                            {16, 0.3f, 16, 0.3f},
                            {0, std::nanf(""), 8, 0.0f}};
  Ref<RingGlowGraphic> ring = MakeGraphic<RingGlowGraphic>();
  for (const RingCase& c : rings) {
    ring->Configure(c.segments, c.ratio);
    EXPECT_EQ(ring->Segments(), c.keptSegments) << c.segments;
    EXPECT_EQ(ring->InnerRatio(), c.keptRatio) << c.segments;
  }
}

TEST_F(ProceduralGraphicsTest, RaysAreOneTriangleEachFromTheCentreWithFadedTips) {
  Ref<RadialRaysGraphic> rays = MakeGraphic<RadialRaysGraphic>();
  // Channels out of range clamp; 0.5 x 255 = 127.5 rounds to 128.
  rays->SetColor(Engine::Color{2.0f, 0.5f, -0.25f, 0.8f});
  rays->Configure(4, 0.5f, 0.5f);
  rays->RebuildNow();
  const std::vector<UIVertex>& v = rays->Vertices();
  // Fatal, because the loop below indexes up to element 11.
  ASSERT_EQ(v.size(), 12u);
  // The radius is half the shorter side (50); each ray covers half its 90-degree slot, so
  // its tips sit 22.5 degrees either side of its axis: +x, +y, -x, -y in that order.
  const float c = 50.0f * std::cos(0.39269908f);  // 46.194
  const float s = 50.0f * std::sin(0.39269908f);  // 19.134
  // The tips of a ray run counter-clockwise: ray 0 goes from -22.5 to 22.5 degrees, ray 1 from
  // 67.5 to 112.5.
  const Point tips[4][2] = {
      {{c, -s}, {c, s}}, {{s, c}, {-s, c}}, {{-c, s}, {-c, -s}}, {{-s, -c}, {s, -c}}};
  for (int ray = 0; ray < 4; ++ray) {
    const std::string name = "ray " + std::to_string(ray);
    ExpectAt(v[3 * ray], {0.0f, 0.0f}, name + " centre");
    ExpectAt(v[3 * ray + 1], tips[ray][0], name + " first tip");
    ExpectAt(v[3 * ray + 2], tips[ray][1], name + " second tip");
    // The centre has the graphic's own alpha, 0.8 x 255 = 204, and the tips have it times the edge
    // alpha: 204 x 0.5 = 102.
    EXPECT_EQ(v[3 * ray].color, (Color32{255, 128, 0, 204})) << name;
    EXPECT_EQ(v[3 * ray + 1].color, (Color32{255, 128, 0, 102})) << name;
    EXPECT_EQ(v[3 * ray + 2].color, (Color32{255, 128, 0, 102})) << name;
  }
}

// At full width each of the 24 rays fills its whole slot of 15 degrees, which leaves no gap
// between neighbours.
TEST_F(ProceduralGraphicsTest, FullWidthRaysTouchAndAnOffCentreRectMovesTheCentre) {
  // Pivot at the bottom left: the rect is (0, 0) to (300, 80), the centre (150, 40).
  Ref<RadialRaysGraphic> rays = MakeGraphic<RadialRaysGraphic>({300.0f, 80.0f}, {0.0f, 0.0f});
  rays->Configure(24, 1.0f, 0.0f);
  rays->RebuildNow();
  const std::vector<UIVertex>& v = rays->Vertices();
  ASSERT_EQ(v.size(), 72u);
  for (int ray = 0; ray < 24; ++ray) {
    const std::string name = "ray " + std::to_string(ray);
    ExpectAt(v[3 * ray], {150.0f, 40.0f}, name);
    // The remainder closes the circle: after ray 23 comes ray 0, whose first tip is vertex 1.
    const UIVertex& next = v[3 * ((ray + 1) % 24) + 1];
    // Its second tip is the next ray's first one, on a circle of the shorter side's half.
    ExpectAt(v[3 * ray + 2], {next.position.x, next.position.y}, name);
    EXPECT_NEAR(std::hypot(v[3 * ray + 2].position.x - 150.0f, v[3 * ray + 2].position.y - 40.0f),
                40.0f, 1e-3f)
        << name;
    EXPECT_EQ(v[3 * ray + 1].color.a, 0) << name;
  }
}

TEST_F(ProceduralGraphicsTest, RingFadesInwardsOverAnEllipseAndClosesOnItsFirstPair) {
  struct Case {
    float innerRatio;
  };
  // At ratio 0 the inner points all fall on the centre and the second triangle of a segment has no
  // area, yet it is still written, so the count stays 48.
  for (const Case& c : {Case{0.5f}, Case{0.0f}}) {
    Ref<RingGlowGraphic> ring = MakeGraphic<RingGlowGraphic>();
    ring->SetColor(Engine::Color{0.2f, 0.4f, 0.6f, 1.0f});
    ring->Configure(8, c.innerRatio);
    ring->RebuildNow();
    const std::vector<UIVertex>& v = ring->Vertices();
    // 8 segments of two triangles; segment i is (inner i, outer i, outer i+1) and
    // (inner i, outer i+1, inner i+1).
    ASSERT_EQ(v.size(), 48u);
    // The rim at every 45 degrees of the 100 x 50 half extents.
    const float d = 0.70710678f;
    // The first point is repeated at the end, so that segment 7 can read rim[i + 1] without
    // wrapping.
    const Point rim[9] = {{100, 0},           {100 * d, 50 * d},  {0, 50},
                          {-100 * d, 50 * d}, {-100, 0},          {-100 * d, -50 * d},
                          {0, -50},           {100 * d, -50 * d}, {100, 0}};
    for (int i = 0; i < 8; ++i) {
      const std::string name =
          "ratio " + std::to_string(c.innerRatio) + " segment " + std::to_string(i);
      // An inner point is the rim point scaled towards the centre: rim[1] at (70.71, 35.36)
      // becomes (35.36, 17.68) at ratio 0.5.
      const auto inner = [&](int k) {
        return Point{rim[k].x * c.innerRatio, rim[k].y * c.innerRatio};
      };
      ExpectAt(v[6 * i], inner(i), name);
      ExpectAt(v[6 * i + 1], rim[i], name);
      ExpectAt(v[6 * i + 2], rim[i + 1], name);
      ExpectAt(v[6 * i + 3], inner(i), name);
      ExpectAt(v[6 * i + 4], rim[i + 1], name);
      ExpectAt(v[6 * i + 5], inner(i + 1), name);
      // Only the alpha differs between the edges, 0 inside and the graphic's own outside; the
      // colour stays the same, 0.2 x 255 = 51 and so on.
      EXPECT_EQ(v[6 * i].color, (Color32{51, 102, 153, 0})) << name;
      EXPECT_EQ(v[6 * i + 1].color, (Color32{51, 102, 153, 255})) << name;
    }
  }
}

TEST_F(ProceduralGraphicsTest, ConfigureAndColourRebuildAtTheNextCanvasUpdate) {
  Ref<RadialRaysGraphic> rays = MakeGraphic<RadialRaysGraphic>();
  world_.Step();
  EXPECT_EQ(rays->Vertices().size(), 24u * 3u);
  // Taken after the first build, so the next step shows whether an unchanged graphic is left
  // alone.
  const std::int64_t builds = rays->MeshRebuildCount();
  world_.Step();
  EXPECT_EQ(rays->MeshRebuildCount(), builds);  // nothing changed, nothing rebuilt

  // An edge alpha of 1 gives the tips the full alpha, which the colour check on vertex 1, a tip,
  // relies on below.
  rays->Configure(6, 0.5f, 1.0f);
  world_.Step();
  EXPECT_EQ(rays->Vertices().size(), 18u);
  rays->SetColor(Engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
  world_.Step();
  EXPECT_EQ(rays->Vertices()[1].color, (Color32{0, 0, 255, 255}));

  Ref<RingGlowGraphic> ring = MakeGraphic<RingGlowGraphic>();
  world_.Step();
  // An unconfigured ring has 64 segments of six vertices, as an unconfigured ray graphic has 24
  // rays of three.
  EXPECT_EQ(ring->Vertices().size(), 64u * 6u);
  ring->Configure(10, 0.2f);
  world_.Step();
  EXPECT_EQ(ring->Vertices().size(), 60u);
}

// Fields from data do not pass through Configure, so the same limits must hold on loading: 100000
// rays become 96 and an inner ratio of 1 becomes 0.95.
TEST_F(ProceduralGraphicsTest, CountsFromDataAreKeptInRangeToo) {
  Ref<Engine::GameObject> object = world_.InstantiateJson(R"({"objects": [{"name": "Canvas",
      "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
      "children": [
        {"name": "Rays", "transform": {"type": "RectTransform"}, "components": [
          {"type": "RadialRaysGraphic", "fields": {"rayCount": 100000, "rayWidth": 7, "edgeAlpha": -3}}]},
        {"name": "Ring", "transform": {"type": "RectTransform"}, "components": [
          {"type": "RingGlowGraphic", "fields": {"segments": 0, "innerRatio": 1}}]}]}]})");
  Ref<RadialRaysGraphic> rays =
      object->GetTransform()->Find("Rays")->GetComponent<RadialRaysGraphic>();
  Ref<RingGlowGraphic> ring = object->GetTransform()->Find("Ring")->GetComponent<RingGlowGraphic>();
  EXPECT_EQ(rays->RayCount(), 96);
  EXPECT_EQ(rays->RayWidth(), 1.0f);
  EXPECT_EQ(rays->EdgeAlpha(), 0.0f);
  EXPECT_EQ(ring->Segments(), 8);
  EXPECT_EQ(ring->InnerRatio(), 0.95f);
  // The mesh must be built from the kept counts as well: 96 x 3 = 288 vertices and 8 x 6 = 48.
  world_.Step();
  EXPECT_EQ(rays->Vertices().size(), 96u * 3u);
  EXPECT_EQ(ring->Vertices().size(), 8u * 6u);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
