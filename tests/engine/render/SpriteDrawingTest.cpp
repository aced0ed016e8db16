// Sprite meshes, sliced sprites, sprite masks and skins, as golden pixels on 16 x 16 targets:
// one world unit is one pixel (orthographic size 8, sprites at 1 pixel per unit), and the
// world's origin is the corner shared by pixels (7, 7) and (8, 8).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSkin.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

using RenderTests::PixelAt;
using RenderTests::ReadBack;

constexpr int kSize = 16;
// The camera's background: 0.2 * 255 = 51 in each colour channel. Change it together with the
// clear colour set in the fixture, since pixels that no sprite covers are compared with it.
const Color32 kGrey{51, 51, 51, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kYellow{255, 255, 0, 255};
const Color32 kCyan{0, 255, 255, 255};
const Color32 kMagenta{255, 0, 255, 255};
const Color32 kWhite{255, 255, 255, 255};

// Pixels (x0..x1-1, y0..y1-1) inside, everything else outside.
struct PixelBox {
  int x0, y0, x1, y1;
  bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// A camera drawing into a small target, with helpers that make textures and sprites and put them
// in the world. The fixtures for slices, masks and skins build on it, so a change to the camera or
// the target moves their expected pixels too.
class SpriteDrawingTest : public testing::Test {
 protected:
  SpriteDrawingTest() {
    camera_ = world_.CreateWith<Camera>("Camera");
    // Sprites are placed at z 0, so the camera stands back from that plane to have them in front
    // of it.
    camera_->GetTransform()->SetPosition({0, 0, -10});
    camera_->SetOrthographicSize(8);
    camera_->SetClearFlags(CameraClearFlags::SolidColor);
    camera_->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1));
    // The target already exists here, because its member initialiser runs before the constructor's
    // body.
    camera_->SetTargetTexture(Ref<RenderTexture>(target_.get()));
  }

  // Asks `texel` for each colour row by row, x running fastest and y 0 being the bottom row, which
  // is the order SetPixels32 takes. Point filtering keeps neighbouring texels from mixing, so a
  // stretched sprite still shows the exact colours the tests compare.
  std::shared_ptr<Texture2D> MakeTexture(int width, int height,
                                         const std::function<Color32(int, int)>& texel) {
    auto texture = Texture2D::Create(width, height, "pattern");
    std::vector<Color32> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels.push_back(texel(x, y));
    }
    texture->SetPixels32(pixels);
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    textures_.push_back(texture);
    return texture;
  }

  // At 1 pixel per unit the sprite is `side` world units wide. Its white texels take on whatever
  // colour the renderer is given.
  std::shared_ptr<Sprite> WhiteSprite(int side, Vector2 pivot) {
    auto sprite =
        Sprite::Create(MakeTexture(side, side, [](int, int) { return kWhite; }),
                       Rect(0, 0, static_cast<float>(side), static_cast<float>(side)), pivot, 1.0f);
    sprites_.push_back(sprite);
    return sprite;
  }

  // `at` is where the sprite's pivot lands, not its corner: a 4 x 4 sprite with a centred pivot at
  // the origin covers pixels 6..9 on both axes.
  Ref<SpriteRenderer> Show(const std::shared_ptr<Sprite>& sprite, Color colour, Vector3 at,
                           const std::string& name = "sprite") {
    Ref<SpriteRenderer> renderer = world_.CreateWith<SpriteRenderer>(name);
    renderer->SetSprite(Ref<Sprite>(sprite.get()));
    renderer->SetColor(colour);
    renderer->GetTransform()->SetPosition(at);
    return renderer;
  }

  // Draws the world as it stands now, so a test can change a component and call this again to see
  // the effect.
  std::vector<Color32> Render() {
    camera_->Render();
    return ReadBack(target_);
  }

  // Every pixel against `expected(x, y)`.
  static void ExpectImage(const std::vector<Color32>& pixels,
                          const std::function<Color32(int, int)>& expected) {
    // The checks do not stop at the first mismatch, so one run lists every wrong pixel with its
    // place.
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        EXPECT_EQ(PixelAt(pixels, kSize, x, y), expected(x, y)) << "pixel " << x << "," << y;
      }
    }
  }

  // Declared first, so it is built before the render target and destroyed after the target,
  // textures and sprites below.
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<RenderTexture> target_ = RenderTexture::Create(kSize, kSize, 0);
  Ref<Camera> camera_;
  // These two lists own what the helpers make until the test ends. Show hands the renderer only a
  // Ref made from the raw pointer, and some callers drop their own shared_ptr at once.
  std::vector<std::shared_ptr<Texture2D>> textures_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

// ---- Sprite meshes --------------------------------------------------------------------------

TEST_F(SpriteDrawingTest, ASpriteIsTheQuadOfItsRectUnlessGivenAMesh) {
  auto texture = MakeTexture(8, 4, [](int, int) { return kWhite; });
  // Pixels 2..6 x 1..3 of the texture, pivot at a quarter: 1 of 4 pixels left of it.
  for (SpriteMeshType type : {SpriteMeshType::FullRect, SpriteMeshType::Tight}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto sprite = Sprite::Create(texture, Rect(2, 1, 4, 2), {0.25f, 0.5f}, 2.0f, 1, type);
    // A vertex is (pixel in the rect - pivot in pixels) / pixels per unit. The pivot is 0.25 * 4 =
    // 1 and 0.5 * 2 = 1, so x runs from (0 - 1) / 2 = -0.5 to (4 - 1) / 2 = 1.5, and y from -0.5
    // to (2 - 1) / 2 = 0.5.
    const std::vector<Vector2> vertices = {
        {-0.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f}, {-0.5f, 0.5f}};
    // The uv are fractions of the whole 8 x 4 texture, not of the rect: 2 / 8 = 0.25 to 6 / 8 =
    // 0.75 across, 1 / 4 to 3 / 4 upwards.
    const std::vector<Vector2> uv = {
        {0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}};
    EXPECT_EQ(sprite->Vertices(), vertices);
    EXPECT_EQ(sprite->Uv(), uv);
    EXPECT_EQ(sprite->Triangles(), (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3}));
    // Bounds takes a centre and a full size: x from -0.5 to 1.5 has its centre at 0.5 and is 2
    // wide.
    EXPECT_EQ(sprite->Bounds(), Bounds(Vector3(0.5f, 0, 0), Vector3(2, 1, 0)));
    EXPECT_FALSE(sprite->HasBoneWeights());
  }
}

TEST_F(SpriteDrawingTest, ASpriteWithItsOwnMeshDrawsOnlyItsTriangles) {
  // A 4 x 4 sprite whose mesh is the triangle below its rising diagonal, pivot bottom-left.
  auto texture = MakeTexture(4, 4, [](int x, int) { return x < 2 ? kRed : kGreen; });
  auto sprite = Sprite::Create(texture, Rect(0, 0, 4, 4), {0, 0}, 1.0f);
  // Corners have to lie within the sprite's 4 x 4 rect. The uv are worked out from them, so x 4 of
  // a 4-pixel texture becomes 1.
  const Vector2 corners[3] = {{0, 0}, {4, 0}, {4, 4}};
  const std::uint16_t triangle[3] = {0, 1, 2};
  sprite->OverrideGeometry(corners, triangle);
  EXPECT_EQ(sprite->Uv(), (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}}));
  Ref<SpriteRenderer> renderer = Show(sprite, Color::White(), {0, 0, 0});
  EXPECT_EQ(renderer->Bounds(), Bounds(Vector3(2, 2, 0), Vector3(4, 4, 0)));

  ExpectImage(Render(), [](int x, int y) {
    // The bottom-left pivot sits at the world's origin, the lower left corner of pixel (8, 8), so
    // u and v are also the texel's column and row.
    const int u = x - 8;
    const int v = y - 8;
    // Centres on the diagonal lie on a left edge (it runs downward): inside.
    const bool inside = u >= 0 && u < 4 && v >= 0 && v <= u;
    return inside ? (u < 2 ? kRed : kGreen) : kGrey;
  });
}

TEST_F(SpriteDrawingTest, BadMeshesAndBonesAreArgumentErrorsThatLeaveTheSpriteAlone) {
  auto sprite = WhiteSprite(4, {0, 0});
  // Kept to compare with after each refusal: a mesh must be checked in full before any of it is
  // stored.
  const std::vector<Vector2> quad = sprite->Vertices();
  struct Case {
    std::string name;
    std::vector<Vector2> vertices;
    std::vector<std::uint16_t> triangles;
  };
  // NaN compares false with both ends of a range, so a check that only asks whether a vertex is
  // below or above the rect would let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> meshes = {
      {"an index outside the vertices", {{0, 0}, {4, 0}, {4, 4}}, {0, 1, 3}},
      {"an index count not a multiple of 3", {{0, 0}, {4, 0}, {4, 4}}, {0, 1, 2, 0}},
      {"no triangles", {{0, 0}, {4, 0}, {4, 4}}, {}},
      {"a vertex outside the rect", {{0, 0}, {4.5f, 0}, {4, 4}}, {0, 1, 2}},
      {"a vertex below the rect", {{0, -1}, {4, 0}, {4, 4}}, {0, 1, 2}},
      {"a vertex that is not finite", {{0, 0}, {nan, 0}, {4, 4}}, {0, 1, 2}},
  };
  for (const Case& c : meshes) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(sprite->OverrideGeometry(c.vertices, c.triangles), ArgumentError);
    EXPECT_EQ(sprite->Vertices(), quad);
    // The quad's own two triangles, 2 * 3 indices.
    EXPECT_EQ(sprite->Triangles().size(), 6u);
  }

  const std::vector<Matrix4x4> one = {Matrix4x4::Identity()};
  // Four weights come first, then the four bone indices they belong to. This one follows bone 0
  // alone.
  const BoneWeight onBone0{1, 0, 0, 0, 0, 0, 0, 0};
  struct BoneCase {
    std::string name;
    std::vector<Matrix4x4> bindPoses;
    std::vector<BoneWeight> weights;
  };
  // The sprite has four vertices, so four weights are needed. In the third case the index 1 sits
  // in a slot whose weight is 0 and is refused all the same: indices are checked whatever their
  // weight.
  const std::vector<BoneCase> bones = {
      {"fewer weights than vertices", one, {onBone0, onBone0, onBone0}},
      {"weights without bind poses", {}, {onBone0, onBone0, onBone0, onBone0}},
      {"an index naming no bind pose",
       one,
       {onBone0, onBone0, onBone0, BoneWeight{1, 0, 0, 0, 0, 0, 1, 0}}},
      {"a negative index", one, {onBone0, onBone0, onBone0, BoneWeight{1, 0, 0, 0, -1, 0, 0, 0}}},
      {"a negative weight", one, {onBone0, onBone0, onBone0, BoneWeight{-1, 0, 0, 0, 0, 0, 0, 0}}},
  };
  for (const BoneCase& c : bones) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(sprite->SetBones(c.bindPoses, c.weights), ArgumentError);
    EXPECT_FALSE(sprite->HasBoneWeights());
    EXPECT_TRUE(sprite->BindPoses().empty());
  }

  // A new mesh drops the bones made for the old vertices.
  sprite->SetBones(one, {onBone0, onBone0, onBone0, onBone0});
  // The bones have to be in place first, or finding none after the new mesh would prove nothing.
  EXPECT_TRUE(sprite->HasBoneWeights());
  const Vector2 corners[3] = {{0, 0}, {4, 0}, {4, 4}};
  const std::uint16_t triangle[3] = {0, 1, 2};
  sprite->OverrideGeometry(corners, triangle);
  EXPECT_FALSE(sprite->HasBoneWeights());
  EXPECT_TRUE(sprite->BindPoses().empty());
}

// ---- Sliced sprites ---------------------------------------------------------------------------

// A 6 x 6 texture with a 2-pixel border: each corner its own colour (so flips show), the
// edges green, the centre blue.
Color32 NineSliceTexel(int x, int y) {
  // Texels 0..1 fall in part 0, 2..3 in part 1 and 4..5 in part 2. Texel (5, 0) is column 2, row 0
  // and so yellow; (3, 5) is column 1, row 2 and so green.
  const int column = x < 2 ? 0 : (x < 4 ? 1 : 2);
  const int row = y < 2 ? 0 : (y < 4 ? 1 : 2);
  // The centre has to be picked out before the next test, which would otherwise take it for an
  // edge.
  if (column == 1 && row == 1) return kBlue;
  if (column == 1 || row == 1) return kGreen;
  if (row == 0) return column == 0 ? kRed : kYellow;
  return column == 0 ? kMagenta : kCyan;
}

// One sliced drawing and what it should look like. The four colours name the corners as they
// appear on the target, after any flip, so a horizontal flip swaps the left and right ones.
struct SlicedCase {
  std::string name;
  Vector2 size;
  bool flipX, flipY;
  PixelBox drawn;
  int cornerWidth, cornerHeight;  // in target pixels
  Color32 bottomLeft, bottomRight, topLeft, topRight;
};

// GoogleTest finds this through the argument's namespace and shows the case's name in its messages
// instead of the raw bytes.
void PrintTo(const SlicedCase& c, std::ostream* out) { *out << c.name; }

class SlicedSpriteTest : public SpriteDrawingTest,
                         public testing::WithParamInterface<SlicedCase> {};

TEST_P(SlicedSpriteTest, CornersKeepTheirPixelSizeWhileEdgesAndCentreStretch) {
  const SlicedCase& c = GetParam();
  auto sprite = Sprite::Create(MakeTexture(6, 6, NineSliceTexel), Rect(0, 0, 6, 6), {0.5f, 0.5f},
                               1.0f, Vector4(2, 2, 2, 2));
  Ref<SpriteRenderer> renderer = Show(sprite, Color::White(), {0, 0, 0});
  renderer->SetDrawMode(SpriteDrawMode::Sliced);
  renderer->SetSize(c.size);
  renderer->SetFlipX(c.flipX);
  renderer->SetFlipY(c.flipY);

  const PixelBox box = c.drawn;
  ExpectImage(Render(), [&](int x, int y) {
    if (!box.Holds(x, y)) return kGrey;
    // For a box of x 2..13 with corners 2 wide, 2 and 3 are left and 12 and 13 are right. When the
    // box is only 2 wide with corners 1 wide, each column is one or the other and blue is never
    // expected.
    const bool left = x < box.x0 + c.cornerWidth;
    const bool right = x >= box.x1 - c.cornerWidth;
    const bool bottom = y < box.y0 + c.cornerHeight;
    const bool top = y >= box.y1 - c.cornerHeight;
    if ((left || right) && (bottom || top)) {
      if (bottom) return left ? c.bottomLeft : c.bottomRight;
      return left ? c.topLeft : c.topRight;
    }
    // Corners have returned already, so a pixel on any side here belongs to an edge strip.
    if (left || right || bottom || top) return kGreen;
    return kBlue;
  });

  // The bounds are the size about the pivot.
  EXPECT_EQ(renderer->Bounds(), Bounds(Vector3::Zero(), Vector3(c.size.x, c.size.y, 0)));
}

// A box is the size laid about the centred pivot at pixel corner 8: 12 wide gives 8 - 6 = 2 to 14,
// 8 high gives 4 to 12. At width 2 the borders want 2 + 2 = 4, so each shrinks to 2 * 2 / 4 = 1,
// while the height still has room for both. The last argument turns case names into test names, so
// they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlicedSpriteTest,
    testing::Values(
        SlicedCase{"Stretched",
                   {12, 8},
                   false,
                   false,
                   {2, 4, 14, 12},
                   2,
                   2,
                   kRed,
                   kYellow,
                   kMagenta,
                   kCyan},
        SlicedCase{"AtItsOwnSize",
                   {6, 6},
                   false,
                   false,
                   {5, 5, 11, 11},
                   2,
                   2,
                   kRed,
                   kYellow,
                   kMagenta,
                   kCyan},
        SlicedCase{
            "FlippedX", {12, 8}, true, false, {2, 4, 14, 12}, 2, 2, kYellow, kRed, kCyan, kMagenta},
        SlicedCase{"FlippedBoth",
                   {12, 8},
                   true,
                   true,
                   {2, 4, 14, 12},
                   2,
                   2,
                   kCyan,
                   kMagenta,
                   kYellow,
                   kRed},
        // Narrower than both borders: they shrink alike and no centre column is left.
        SlicedCase{"NarrowerThanTheBorders",
                   {2, 8},
                   false,
                   false,
                   {7, 4, 9, 12},
                   1,
                   2,
                   kRed,
                   kYellow,
                   kMagenta,
                   kCyan}),
    [](const testing::TestParamInfo<SlicedCase>& info) { return info.param.name; });

TEST_F(SpriteDrawingTest, SimpleModeIgnoresTheSizeAndBadSizesAreRefused) {
  auto sprite = Sprite::Create(MakeTexture(6, 6, NineSliceTexel), Rect(0, 0, 6, 6), {0.5f, 0.5f},
                               1.0f, Vector4(2, 2, 2, 2));
  Ref<SpriteRenderer> renderer = Show(sprite, Color::White(), {0, 0, 0});
  // The size is accepted in simple mode but has no effect: both the bounds and the pixels stay at
  // the sprite's own 6 x 6.
  renderer->SetSize({12, 8});
  EXPECT_EQ(renderer->Bounds(), Bounds(Vector3::Zero(), Vector3(6, 6, 0)));
  ExpectImage(Render(), [](int x, int y) {
    // Six pixels about corner 8 run from 5 to 10, so taking 5 away gives the texel, unscaled.
    return PixelBox{5, 5, 11, 11}.Holds(x, y) ? NineSliceTexel(x - 5, y - 5) : kGrey;
  });
  const float inf = std::numeric_limits<float>::infinity();
  for (Vector2 bad : {Vector2(-1, 1), Vector2(1, -0.5f), Vector2(inf, 1)}) {
    EXPECT_THROW(renderer->SetSize(bad), ArgumentError);
  }
  // The last good size is still there after the three refusals.
  EXPECT_EQ(renderer->Size(), Vector2(12, 8));
}

// ---- Sprite masks -------------------------------------------------------------------------------

class SpriteMaskTest : public SpriteDrawingTest {
 protected:
  SpriteMaskTest() {
    // A 4 x 4 mask at the centre: its left half opaque, its right half at alpha 0.1.
    auto texture = MakeTexture(4, 4, [](int x, int) {
      // Alpha 26 is 26 / 255, about 0.102, which lies between the cut-offs 0.05 and 0.2 that the
      // cases use.
      return x < 2 ? Color32(255, 255, 255, 255) : Color32(255, 255, 255, 26);
    });
    maskSprite_ = Sprite::Create(texture, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 1.0f);
    mask_ = world_.CreateWith<SpriteMask>("mask");
    mask_->SetSprite(Ref<Sprite>(maskSprite_.get()));
    // An 8 x 8 red square over it, drawn after it.
    square_ = Show(WhiteSprite(8, {0.5f, 0.5f}), Color(1, 0, 0, 1), {0, 0, 0}, "square");
    // Mask and square both sit at the origin, so it is the sorting order that puts the mask first.
    square_->SetSortingOrder(1);
  }

  std::shared_ptr<Sprite> maskSprite_;
  Ref<SpriteMask> mask_;
  Ref<SpriteRenderer> square_;
};

TEST_F(SpriteMaskTest, MaskInteractionShowsTheSpriteInsideOrOutsideTheMask) {
  // About pixel corner 8, the 8-wide square covers 4..11 and the 4-wide mask 6..9. The opaque half
  // is the mask's left two columns, 6 and 7.
  const PixelBox square{4, 4, 12, 12};
  const PixelBox opaqueHalf{6, 6, 8, 10};
  const PixelBox wholeMask{6, 6, 10, 10};
  struct Case {
    std::string name;
    SpriteMaskInteraction interaction;
    float cutoff;
    std::function<bool(int, int)> shown;
  };
  // The faint half marks pixels at cut-off 0.05 but not at 0.2. The last case sets the cut-off to
  // exactly its alpha and expects no mark, so a texel counts only when its alpha is strictly above
  // the cut-off.
  const std::vector<Case> cases = {
      {"none", SpriteMaskInteraction::None, 0.2f, [&](int x, int y) { return square.Holds(x, y); }},
      {"inside", SpriteMaskInteraction::VisibleInsideMask, 0.2f,
       [&](int x, int y) { return opaqueHalf.Holds(x, y); }},
      {"outside", SpriteMaskInteraction::VisibleOutsideMask, 0.2f,
       [&](int x, int y) { return square.Holds(x, y) && !opaqueHalf.Holds(x, y); }},
      {"inside, cut-off below the faint half", SpriteMaskInteraction::VisibleInsideMask, 0.05f,
       [&](int x, int y) { return wholeMask.Holds(x, y); }},
      {"inside, cut-off at the faint half's alpha", SpriteMaskInteraction::VisibleInsideMask,
       RenderTests::Unit(26), [&](int x, int y) { return opaqueHalf.Holds(x, y); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both settings are written for each case, so no case depends on what the one before it left
    // behind.
    square_->SetMaskInteraction(c.interaction);
    mask_->SetAlphaCutoff(c.cutoff);
    // The mask draws no colour: where the square is not shown, the background is.
    ExpectImage(Render(), [&](int x, int y) { return c.shown(x, y) ? kRed : kGrey; });
  }
}

TEST_F(SpriteMaskTest, AMaskActsOnlyOnSpritesDrawnAfterItInTheSamePass) {
  square_->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  // Pixel (6, 6) lies in both the square and the mask's opaque half, so this one pixel tells
  // whether the mask took effect.
  EXPECT_EQ(PixelAt(Render(), kSize, 6, 6), kRed);

  // Drawn after the square, the mask is too late for it.
  mask_->SetSortingOrder(2);
  // At order 2 the mask comes after the square's 1. Nothing is marked yet when the square is
  // drawn, so no part of it counts as inside.
  EXPECT_EQ(PixelAt(Render(), kSize, 6, 6), kGrey);
  mask_->SetSortingOrder(0);

  // The camera's clear resets the mask: without the mask, nothing of the square is inside one,
  // even where the previous render marked it.
  EXPECT_EQ(PixelAt(Render(), kSize, 6, 6), kRed);
  mask_->SetEnabled(false);
  ExpectImage(Render(), [](int, int) { return kGrey; });
  // With no mask at work every pixel is outside one, so the square comes back even where the mask
  // had been.
  square_->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(PixelAt(Render(), kSize, 6, 6), kRed);

  // A sprite without mask interaction ignores the mask whatever comes before it.
  mask_->SetEnabled(true);
  square_->SetMaskInteraction(SpriteMaskInteraction::None);
  EXPECT_EQ(PixelAt(Render(), kSize, 6, 6), kRed);
  // The bounds are those of the whole 4 x 4 sprite; the faint half counts although the cut-off may
  // leave it out.
  EXPECT_EQ(mask_->Bounds(), Bounds(Vector3::Zero(), Vector3(4, 4, 0)));
  EXPECT_THROW(mask_->SetAlphaCutoff(std::numeric_limits<float>::quiet_NaN()), ArgumentError);
}

// ---- Skins ------------------------------------------------------------------------------------

class SpriteSkinTest : public SpriteDrawingTest {
 protected:
  // A white 4 x 4 sprite, pivot centred, on an object at (-2, 0); its left vertices follow
  // bone 0 and its right ones bone 1. The bones are children of the sprite's object at local
  // x -2 and +2, where the bind poses say they stood.
  SpriteSkinTest() {
    sprite_ = WhiteSprite(4, {0.5f, 0.5f});
    // A vertex goes through its bone's bind pose and then through the bone. Bone 0 rests at x -2
    // and its pose adds 2, so the left edge at -2 becomes 0 in the bone's space and returns to -2
    // as long as the bone stays there.
    const BoneWeight left{1, 0, 0, 0, 0, 0, 0, 0};
    const BoneWeight right{1, 0, 0, 0, 1, 0, 0, 0};
    // The quad's vertices: bottom-left, bottom-right, top-right, top-left.
    sprite_->SetBones({Matrix4x4::Translate({2, 0, 0}), Matrix4x4::Translate({-2, 0, 0})},
                      {left, right, right, left});
    renderer_ = Show(sprite_, Color::White(), {-2, 0, 0});
    for (float x : {-2.0f, 2.0f}) {
      Ref<GameObject> bone = world_.CreateObject("bone");
      // The bone's position is set in the parent's space just below, so the x values are relative
      // to the sprite's object: -4 and 0 in the world.
      bone->GetTransform()->SetParent(renderer_->GetTransform(), false);
      bone->GetTransform()->SetLocalPosition({x, 0, 0});
      // The order matters: a vertex's bone index picks both the bind pose and the entry in this
      // list.
      bones_.push_back(bone->GetTransform());
    }
    skin_ = renderer_->GetGameObject()->AddComponent<SpriteSkin>();
    // One transform is needed for each of the sprite's two bind poses; with fewer, the skin is not
    // applied.
    skin_->SetBoneTransforms(bones_);
  }

  std::shared_ptr<Sprite> sprite_;
  Ref<SpriteRenderer> renderer_;
  std::vector<Ref<Transform>> bones_;
  Ref<SpriteSkin> skin_;
};

TEST_F(SpriteSkinTest, BonesMoveTheVerticesTheyWeigh) {
  const auto expectBox = [&](PixelBox box) {
    ExpectImage(Render(), [&](int x, int y) { return box.Holds(x, y) ? kWhite : kGrey; });
  };
  // Bones where the bind poses put them: the sprite as it is, at x -4..0.
  expectBox({4, 6, 8, 10});
  // The right bone 3 units further right and 1 up: the right edge follows, the quad shears.
  bones_[1]->SetLocalPosition({5, 1, 0});
  // The right edge lands at local x 5, world x 3, pixel edge 11, and rises from rows 6..9 to
  // 7..10. Bottom and top therefore climb by 1 over the 7 pixels from edge 4 to edge 11.
  std::vector<Color32> pixels = Render();
  EXPECT_EQ(PixelAt(pixels, kSize, 4, 6), kWhite);   // the left edge stays
  EXPECT_EQ(PixelAt(pixels, kSize, 10, 8), kWhite);  // the middle reaches 3 pixels further
  EXPECT_EQ(PixelAt(pixels, kSize, 10, 10), kWhite);
  EXPECT_EQ(PixelAt(pixels, kSize, 11, 8), kGrey);
  // Both bones moved alike: the whole sprite moves; moving its object carries the bones along.
  bones_[0]->SetLocalPosition({0, 2, 0});
  // Each bone is now 2 right and 2 up from its rest position, so the box 4..8 by 6..10 becomes
  // 6..10 by 8..12.
  bones_[1]->SetLocalPosition({4, 2, 0});
  expectBox({6, 8, 10, 12});
  // The object moves from x -2 to -4 and its child bones go with it, which shifts the box 2 to the
  // left once, not twice.
  renderer_->GetTransform()->SetPosition({-4, 0, 0});
  expectBox({4, 8, 8, 12});
}

TEST_F(SpriteSkinTest, WithoutAUsableSkinTheSpriteIsDrawnAsItIs) {
  const PixelBox unbent{4, 6, 8, 10};
  const PixelBox moved{6, 6, 10, 10};
  // Both bones go 2 to the right of rest, so a working skin shows `moved` and an ignored one shows
  // `unbent`.
  bones_[0]->SetLocalPosition({0, 0, 0});
  bones_[1]->SetLocalPosition({4, 0, 0});
  struct Case {
    std::string name;
    std::function<void()> change, undo;
  };
  // Each pass first expects the moved box, which also proves that the undo before it worked. The
  // destroyed bone cannot be brought back, so that case has to stay last.
  const std::vector<Case> cases = {
      {"the skin disabled", [&] { skin_->SetEnabled(false); }, [&] { skin_->SetEnabled(true); }},
      {"a bone missing", [&] { skin_->SetBoneTransforms({bones_[0]}); },
       [&] { skin_->SetBoneTransforms(bones_); }},
      {"sliced mode",
       [&] {
         renderer_->SetDrawMode(SpriteDrawMode::Sliced);
         // The sprite's own size, so that slicing alone would not change the box and only the loss
         // of the skin shows.
         renderer_->SetSize({4, 4});
       },
       [&] { renderer_->SetDrawMode(SpriteDrawMode::Simple); }},
      {"a bone destroyed", [&] { Object::DestroyImmediate(bones_[1]->GetGameObject()); }, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectImage(Render(), [&](int x, int y) { return moved.Holds(x, y) ? kWhite : kGrey; });
    c.change();
    ExpectImage(Render(), [&](int x, int y) { return unbent.Holds(x, y) ? kWhite : kGrey; });
    c.undo();
  }
}

}  // namespace
}  // namespace Engine
