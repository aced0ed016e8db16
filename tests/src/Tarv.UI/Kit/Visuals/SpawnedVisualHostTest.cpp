/*
 * Tests two ways of keeping item visuals within a UI viewport. SpawnedVisualHost adopts a visual's
 * sprite renderers, gives them a material that can clip, turns clipping on through a per-renderer
 * switch and works out clip planes from the viewport, its mask padding and the camera; releasing
 * the visual undoes this. ItemVisualCuller compares the rectangles of cells with that of the
 * viewport, and refreshes for a limited number of frames after a change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tarv.UI/Kit/Visuals/ItemVisualCuller.h"
#include "Tarv.UI/Kit/Visuals/ItemVisualView.h"
#include "Tarv.UI/Kit/Visuals/SpawnedVisualHost.h"
#include "Tarv.UI/Kit/Visuals/VisualsTexts.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Tarv::UI::SpawnedVisualHost;
namespace Texts = Tarv::UI::VisualsTexts;

class SpawnedVisualHostTest : public testing::Test {
 protected:
  void SetUp() override {
    Ref<Engine::Camera> camera = world_.CreateWith<Engine::Camera>("Camera");
    viewport_ = world_.CreateObject("Viewport");
    // The 2 x 2 size is what the inset test below subtracts its padding from.
    viewport_->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(2, 2));
    mask_ = viewport_->AddComponent<Engine::RectMask2D>();
    // The viewport is inactive while the host is added, so the camera is already set when the host
    // first becomes active.
    viewport_->SetActive(false);
    host_ = viewport_->AddComponent<SpawnedVisualHost>();
    host_->SetCamera(camera);
    viewport_->SetActive(true);
    // plain_ has a shader that the host must replace in order to clip, and clipping_ has the very
    // shader that replacement ends up with.
    plain_ = Engine::Material::Create(Engine::Shader::Find(Texts::kMaterialShaderOne));
    clipping_ = Engine::Material::Create(Engine::Shader::Find(Texts::kClipShaderOne));
  }

  // A visual with one sprite renderer drawn with the given material.
  Ref<Engine::SpriteRenderer> Visual(const std::shared_ptr<Engine::Material>& material) {
    Ref<GameObject> visual = world_.CreateObject("Visual");
    Ref<Engine::SpriteRenderer> renderer = visual->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
  }

  // The switch is read from the renderer's property block, not from its material, so renderers
  // that share a material can differ in it.
  static float ClipSwitch(const Ref<Engine::SpriteRenderer>& renderer) {
    return renderer->GetPropertyBlock().GetFloat(Texts::kClipSwitchProperty);
  }

  Orlith::Testing::TestWorld world_;
  Ref<GameObject> viewport_;
  Ref<Engine::RectMask2D> mask_;
  Ref<SpawnedVisualHost> host_;
  std::shared_ptr<Engine::Material> plain_;
  std::shared_ptr<Engine::Material> clipping_;
};

TEST_F(SpawnedVisualHostTest, APlainMaterialIsCopiedForClippingAndRestoredOnRelease) {
  Ref<Engine::SpriteRenderer> renderer = Visual(plain_);
  ASSERT_TRUE(host_->Adopt(renderer->GetGameObject()));
  ASSERT_TRUE(host_->Adopt(renderer->GetGameObject()));  // again: one set of records
  EXPECT_EQ(host_->HostedRendererCount(), 1u);
  const Ref<Engine::Material> copy = renderer->SharedMaterial();
  EXPECT_NE(copy, Ref<Engine::Material>(plain_));
  EXPECT_EQ(copy->Shader()->Name(), Texts::kClipShaderOne);
  EXPECT_FLOAT_EQ(ClipSwitch(renderer), 1.0f);

  host_->Release(renderer->GetGameObject());
  // Compares with the very object the renderer had before, so an equal-looking copy would not
  // pass.
  EXPECT_EQ(renderer->SharedMaterial(), Ref<Engine::Material>(plain_));
  EXPECT_FLOAT_EQ(ClipSwitch(renderer), 0.0f);
  EXPECT_EQ(host_->HostedRendererCount(), 0u);
}

TEST_F(SpawnedVisualHostTest, AClipCapableMaterialIsUsedAsItIs) {
  Ref<Engine::SpriteRenderer> renderer = Visual(clipping_);
  ASSERT_TRUE(host_->Adopt(renderer->GetGameObject()));
  // No copy is made when the shader can already clip, so there is nothing to put back on release
  // either.
  EXPECT_EQ(renderer->SharedMaterial(), Ref<Engine::Material>(clipping_));
  host_->ReleaseAll();
  EXPECT_EQ(renderer->SharedMaterial(), Ref<Engine::Material>(clipping_));
}

TEST_F(SpawnedVisualHostTest, AMaterialReplacedAfterAdoptionIsKeptOnRelease) {
  Ref<Engine::SpriteRenderer> renderer = Visual(plain_);
  ASSERT_TRUE(host_->Adopt(renderer->GetGameObject()));
  // From here the renderer no longer holds the host's copy. Putting plain_ back on release would
  // overwrite this newer choice.
  renderer->SetSharedMaterial(clipping_);
  host_->Release(renderer->GetGameObject());
  EXPECT_EQ(renderer->SharedMaterial(), Ref<Engine::Material>(clipping_));
}

TEST_F(SpawnedVisualHostTest, ARendererThatCannotClipRefusesTheWholeVisual) {
  auto unknown = Engine::Material::Create(Engine::Shader::Find("UI/Default"));
  Ref<Engine::SpriteRenderer> good = Visual(plain_);
  Ref<GameObject> bad = world_.CreateObject("Bad part");
  // The bad part hangs under the good one, so adopting the parent reaches both renderers.
  bad->GetTransform()->SetParent(good->GetTransform(), false);
  bad->AddComponent<Engine::SpriteRenderer>()->SetSharedMaterial(unknown);
  EXPECT_FALSE(host_->Adopt(good->GetGameObject()));
  // The warning names the object that carries the unsuitable renderer, not the visual's root.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "Bad part"));
  EXPECT_EQ(good->SharedMaterial(), Ref<Engine::Material>(plain_));  // nothing changed
  // Adoption is all or nothing: the good renderer is not hosted on its own.
  EXPECT_EQ(host_->HostedRendererCount(), 0u);
}

TEST_F(SpawnedVisualHostTest, InsetsLeavingNoAreaHideEverythingAndDisablingSwitchesClippingOff) {
  Ref<Engine::SpriteRenderer> renderer = Visual(plain_);
  ASSERT_TRUE(host_->Adopt(renderer->GetGameObject()));
  mask_->SetPadding(Engine::Vector4(1.5f, 0, 1.5f, 0));  // 2 wide minus 3 of insets
  // Apply is called directly, so the new padding reaches the planes without a world step.
  host_->Apply();
  for (const Engine::Vector4& plane : host_->Planes()) {
    // A point is inside where x * px + y * py + z is positive. This plane gives 0 + 0 - 1 = -1 for
    // any point, so nothing is drawn.
    EXPECT_EQ(plane, Engine::Vector4(0, 0, -1, 0));
  }
  EXPECT_FLOAT_EQ(ClipSwitch(renderer), 1.0f);
  // Disabling the host keeps its records, which is why enabling it again restores clipping without
  // another Adopt.
  host_->SetEnabled(false);
  EXPECT_FLOAT_EQ(ClipSwitch(renderer), 0.0f);
  host_->SetEnabled(true);
  EXPECT_FLOAT_EQ(ClipSwitch(renderer), 1.0f);
}

TEST_F(SpawnedVisualHostTest, AValidViewportGivesPlanesThatFaceItsCentre) {
  Ref<Engine::SpriteRenderer> renderer = Visual(plain_);
  ASSERT_TRUE(host_->Adopt(renderer->GetGameObject()));
  // The viewport object sits at the world origin, so this is its centre in the camera's viewport
  // coordinates, the space the planes are tested in.
  const Engine::Vector3 centre = host_->Camera()->WorldToViewportPoint(Engine::Vector3(0, 0, 0));
  for (const Engine::Vector4& plane : host_->Planes()) {
    // A positive value means the inner side. For example, a plane (1, 0, -0.25, 0) and a centre at
    // x = 0.5 give 0.5 - 0.25 = 0.25.
    EXPECT_GT(plane.x * centre.x + plane.y * centre.y + plane.z, 0.0f);
    // With a unit normal, the value above is a true distance from the edge in those coordinates.
    EXPECT_NEAR(plane.x * plane.x + plane.y * plane.y, 1.0f, 1e-5f);
  }
}

TEST_F(SpawnedVisualHostTest, ADestroyedRendererIsDroppedAtTheNextWrite) {
  Ref<Engine::SpriteRenderer> renderer = Visual(plain_);
  ASSERT_TRUE(host_->Adopt(renderer->GetGameObject()));
  // The object goes without a Release, so the host still has a record of a renderer that no longer
  // exists.
  Engine::Object::DestroyImmediate(renderer->GetGameObject());
  // Changing the padding gives Apply different planes to write, and that write is when the dead
  // record is dropped.
  mask_->SetPadding(Engine::Vector4(0.1f, 0, 0, 0));
  host_->Apply();
  EXPECT_EQ(host_->HostedRendererCount(), 0u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

// ---- The culler ----

TEST(ItemVisualCullerTest, OnlyCellsWhollyInsideTheViewportKeepTheirVisual) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> scroll = world.CreateObject("Scroll");
  scroll->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(100, 100));
  scroll->SetActive(false);
  Ref<Tarv::UI::ItemVisualCuller> culler = scroll->AddComponent<Tarv::UI::ItemVisualCuller>();
  scroll->SetActive(true);

  // A cell reaches 10 units to each side of its position. At 40 its right edge is 50, just on the
  // border; at 40.9 it is 50.9, which the one-unit tolerance accepts; at 50 it is 60, which is
  // refused.
  struct Case {
    const char* name;
    Engine::Vector2 position;
    bool inside;
  };
  // Cells 20 x 20 in a 100 x 100 viewport centred on 0: the edge is at ±50.
  const Case cases[] = {
      {"centre", {0, 0}, true},
      {"at the edge", {40, 0}, true},
      {"within one unit outside", {40.9f, 0}, true},
      {"half out", {50, 0}, false},
      {"far out", {0, -300}, false},
  };
  std::vector<Ref<Tarv::UI::ItemVisualView>> views;
  for (const Case& c : cases) {
    Ref<GameObject> cell = world.CreateObject(c.name);
    Ref<Engine::RectTransform> rect = cell->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(Engine::Vector2(20, 20));
    rect->SetAnchoredPosition(c.position);
    cell->GetTransform()->SetParent(scroll->GetTransform(), false);
    views.push_back(Tarv::UI::ItemVisualView::GetOrAdd(cell));
  }
  EXPECT_EQ(culler->ViewCount(), std::size(cases));
  const Ref<Engine::RectTransform> viewport = culler->GetViewport();
  // The visible rectangle is worked out once and passed in for all the cells, since it depends on
  // the viewport alone.
  const Engine::Rect visible = culler->GetVisibleRect(viewport);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(
        culler->IsInside(viewport, visible, views[i]->GetTransform().As<Engine::RectTransform>()),
        cases[i].inside);
  }
  // Two refresh frames after a change, then none.
  EXPECT_EQ(culler->PendingFrames(), 2);
  // Each step uses up one pending frame, from 2 down to 0.
  world.Step();
  world.Step();
  EXPECT_EQ(culler->PendingFrames(), 0);
  Engine::Object::DestroyImmediate(views[0]->GetGameObject());
  // The pending frames have run out, so a refresh is asked for again. The step that runs it drops
  // the destroyed view, leaving 5 - 1 = 4.
  culler->MarkDirty();
  world.Step();
  EXPECT_EQ(culler->ViewCount(), std::size(cases) - 1);
}

}  // namespace
