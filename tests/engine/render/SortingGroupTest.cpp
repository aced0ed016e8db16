// SortingGroup through the scene pass: golden pixels on an 8 x 8 target (one unit a pixel).
#include "engine/render/SortingGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

using RenderTests::PixelAt;
using RenderTests::ReadBack;

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

class SortingGroupTest : public testing::Test {
 protected:
  SortingGroupTest() {
    white_->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    camera_ = world_.CreateWith<Camera>("Camera");
    camera_->GetTransform()->SetPosition({0, 0, -10});
    camera_->SetOrthographicSize(4);
    camera_->SetClearFlags(CameraClearFlags::SolidColor);
    camera_->SetTargetTexture(Ref<RenderTexture>(target_.get()));
  }

  // A 4 x 4 unit square of `colour` centred on its object at x, under `parent` if given.
  Ref<SpriteRenderer> Square(const std::string& name, Color colour, float x, int order,
                             const Ref<GameObject>& parent = nullptr) {
    Ref<SpriteRenderer> renderer = world_.CreateWith<SpriteRenderer>(name);
    if (parent) renderer->GetTransform()->SetParent(parent->GetTransform(), false);
    renderer->GetTransform()->SetPosition({x, 0, 0});
    renderer->SetSprite(Ref<Sprite>(square_.get()));
    renderer->SetColor(colour);
    renderer->SetSortingOrder(order);
    return renderer;
  }

  Ref<SortingGroup> Group(const std::string& name, int order,
                          const Ref<GameObject>& parent = nullptr) {
    Ref<SortingGroup> group = world_.CreateWith<SortingGroup>(name);
    if (parent) group->GetTransform()->SetParent(parent->GetTransform(), false);
    group->SetSortingOrder(order);
    return group;
  }

  std::vector<Color32> Render() {
    camera_->Render();
    return ReadBack(target_);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<RenderTexture> target_ = RenderTexture::Create(8, 8, 0);
  std::shared_ptr<Texture2D> white_ = Texture2D::Create(4, 4, "white");
  std::shared_ptr<Sprite> square_ = Sprite::Create(white_, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 1.0f);
  Ref<Camera> camera_;
};

TEST_F(SortingGroupTest, MembersSortAsOneUnitAtTheGroupsOrderAndByTheirOwnInside) {
  // Outside: blue at order 0. The group (order 10) holds red (order -5, over x -3..1) and
  // green (order -6, over x -1..3): both above blue although their own orders are below it,
  // red above green inside the group.
  Ref<SortingGroup> group = Group("group", 10);
  Ref<SpriteRenderer> blue = Square("blue", Color(0, 0, 1, 1), 0, 0);
  Square("red", Color(1, 0, 0, 1), -1, -5, group->GetGameObject());
  Square("green", Color(0, 1, 0, 1), 1, -6, group->GetGameObject());
  std::vector<Color32> pixels = Render();
  EXPECT_EQ(PixelAt(pixels, 8, 4, 4), kRed);    // red over green over blue
  EXPECT_EQ(PixelAt(pixels, 8, 5, 4), kGreen);  // green over blue

  // A renderer outside at an order between the members' cannot get between them.
  blue->SetSortingOrder(11);
  pixels = Render();
  EXPECT_EQ(PixelAt(pixels, 8, 4, 4), kBlue);
  EXPECT_EQ(PixelAt(pixels, 8, 5, 4), kBlue);

  // The group's layer counts, and a disabled group is no group.
  SortingLayer::Define({"Default", "Front"});
  group->SetSortingLayerName("Front");
  EXPECT_EQ(group->SortingLayerID(), SortingLayer::NameToID("Front"));
  EXPECT_EQ(PixelAt(Render(), 8, 4, 4), kRed);
  group->SetEnabled(false);
  pixels = Render();  // red -5, green -6, blue 11 each on its own
  EXPECT_EQ(PixelAt(pixels, 8, 4, 4), kBlue);
  blue->SetSortingOrder(-10);
  pixels = Render();
  EXPECT_EQ(PixelAt(pixels, 8, 4, 4), kRed);
  EXPECT_EQ(PixelAt(pixels, 8, 5, 4), kGreen);
}

TEST_F(SortingGroupTest, SortAtRootTakesANestedGroupOutOfTheGroupsAboveIt) {
  struct Case {
    bool sortAtRoot;
    Color32 top;
  };
  for (const Case& c : {Case{false, kRed}, Case{true, kBlue}}) {
    SCOPED_TRACE(c.sortAtRoot);
    // outer (order 10) > inner (order 0) > red; blue at order 5 at the top level.
    Ref<SortingGroup> outer = Group("outer", 10);
    Ref<SortingGroup> inner = Group("inner", 0, outer->GetGameObject());
    inner->SetSortAtRoot(c.sortAtRoot);
    Square("red", Color(1, 0, 0, 1), 0, 0, inner->GetGameObject());
    Ref<SpriteRenderer> blue = Square("blue", Color(0, 0, 1, 1), 0, 5);
    // Within the outer group, inner would sort at 0 (red at 0 inside it) and blue's 5 would not
    // matter; at the root, inner's 0 is below blue's 5.
    EXPECT_EQ(PixelAt(Render(), 8, 4, 4), c.top);
    Object::DestroyImmediate(outer->GetGameObject());
    Object::DestroyImmediate(blue->GetGameObject());
  }
}

TEST_F(SortingGroupTest, AGroupOnTheRenderersOwnObjectCountsAndUnknownLayerIdsSelectDefault) {
  Ref<SpriteRenderer> red = Square("red", Color(1, 0, 0, 1), 0, -100);
  Ref<SortingGroup> own = red->GetGameObject()->AddComponent<SortingGroup>();
  own->SetSortingOrder(1);
  Square("blue", Color(0, 0, 1, 1), 0, 0);
  EXPECT_EQ(PixelAt(Render(), 8, 4, 4), kRed);
  own->SetSortingLayerID(12345);
  EXPECT_EQ(own->SortingLayerName(), "Default");
  SortingGroup::UpdateAllSortingGroups();
}

}  // namespace
}  // namespace Engine
