#include "engine/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace Engine::UiTests {
namespace {

class RaycastTest : public UiEventWorld {
 protected:
  // The name of what the point hits, or "-" for nothing.
  static std::string HitAt(Vector2 point) {
    const RaycastResult hit = GraphicRaycaster::Raycast(point);
    return hit.IsValid() ? hit.gameObject->Name() : "-";
  }
};

TEST_F(RaycastTest, OverlayOverCameraCanvasesThenSortingOrderThenHierarchyDrawOrder) {
  // A camera canvas with a high order: overlay canvases still lie above it.
  Ref<GameObject> cameraObject = world_.CreateObject("Camera");
  cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
  Ref<Camera> camera = cameraObject->AddComponent<Camera>();
  Ref<Canvas> world = MakeCanvas("CameraCanvas");
  world->SetRenderMode(RenderMode::ScreenSpaceCamera);
  world->SetWorldCamera(camera);
  world->SetSortingOrder(10);
  MakeBox("CamBox", world->GetGameObject(), Rect(100, 100, 400, 400));

  // An overlay canvas: a back box, a nested canvas with override sorting (earlier in the
  // hierarchy than the front box, but sorted above the whole canvas), a front box, and a
  // nested canvas without override sorting, drawn in hierarchy order with its parent.
  Ref<Canvas> overlay = MakeCanvas("Overlay");
  MakeBox("Back", overlay->GetGameObject(), Rect(0, 0, 300, 300));
  Ref<Canvas> popup = MakeCanvas("Popup", overlay->GetTransform());
  popup->SetOverrideSorting(true);
  popup->SetSortingOrder(5);
  MakeBox("PopupBox", popup->GetGameObject(), Rect(40, 40, 100, 100));
  MakeBox("Front", overlay->GetGameObject(), Rect(100, 100, 100, 100));
  Ref<GameObject> inline_ = world_.CreateObject("Inline");
  inline_->GetTransform()->SetParent(overlay->GetTransform(), false);
  inline_->AddComponent<Canvas>();  // no raycaster of its own: its parent's covers it
  Stretch(inline_);
  MakeBox("InlineBox", inline_, Rect(250, 250, 100, 100));

  struct Case {
    Vector2 point;
    const char* hit;
  };
  const Case cases[] = {
      {{20, 20}, "Back"},          {{120, 120}, "PopupBox"},  // override sorting wins
      {{170, 170}, "Front"},       {{280, 280}, "InlineBox"},  // later in hierarchy order
      {{250, 150}, "Back"},        {{450, 450}, "CamBox"},    // overlay above the camera canvas
      {{1000, 1000}, "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitAt(c.point), c.hit) << c.point;
  }

  // Without its own raycaster, the override canvas is not hit: Front and Back show through.
  Object::DestroyImmediate(popup->GetComponent<GraphicRaycaster>());
  EXPECT_EQ(HitAt({120, 120}), "Front");
  EXPECT_EQ(HitAt({60, 60}), "Back");

  // Outside the camera's viewport its canvas is not hit.
  camera->SetRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(HitAt({450, 450}), "-");
}

TEST_F(RaycastTest, TheSortingLayerValueRanksAboveTheSortingOrder) {
  SortingLayer::Define({"Default", "Popups"});
  Ref<Canvas> low = MakeCanvas("Low");
  low->SetSortingLayerName("Popups");
  low->SetSortingOrder(-5);
  MakeBox("OnPopups", low->GetGameObject(), Rect(0, 0, 200, 200));
  Ref<Canvas> high = MakeCanvas("High");
  high->SetSortingOrder(50);
  MakeBox("OnDefault", high->GetGameObject(), Rect(0, 0, 200, 200));
  EXPECT_EQ(HitAt({10, 10}), "OnPopups");

  // Equal layer and order: the canvas later in the hierarchy is on top.
  low->SetSortingLayerName("Default");
  low->SetSortingOrder(50);
  EXPECT_EQ(HitAt({10, 10}), "OnDefault");
  low->GetTransform()->SetAsLastSibling();
  EXPECT_EQ(HitAt({10, 10}), "OnPopups");
}

TEST_F(RaycastTest, OnlyActiveEnabledTargetsInsideTheirMasksAndOutsideNonBlockingGroupsAreHit) {
  // A target box above a base box that covers the same place; each case spoils the target.
  struct Case {
    const char* name;
    std::function<void(const Ref<GameObject>& target)> spoil;
    const char* hit;
  };
  const Case cases[] = {
      {"untouched", [](const Ref<GameObject>&) {}, "Target"},
      {"not a raycast target",
       [](const Ref<GameObject>& t) { t->GetComponent<Image>()->SetRaycastTarget(false); }, "Base"},
      {"graphic disabled",
       [](const Ref<GameObject>& t) { t->GetComponent<Image>()->SetEnabled(false); }, "Base"},
      {"object inactive", [](const Ref<GameObject>& t) { t->SetActive(false); }, "Base"},
      {"group not blocking",
       [](const Ref<GameObject>& t) {
         t->GetTransform()->Parent()->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(
             false);
       },
       "Base"},
      {"disabled group counts for nothing",
       [](const Ref<GameObject>& t) {
         Ref<CanvasGroup> group = t->AddComponent<CanvasGroup>();
         group->SetBlocksRaycasts(false);
         group->SetEnabled(false);
       },
       "Target"},
      {"not interactable still blocks",
       [](const Ref<GameObject>& t) { t->AddComponent<CanvasGroup>()->SetInteractable(false); },
       "Target"},
      {"point outside a rect mask above",
       [](const Ref<GameObject>& t) {
         t->GetTransform()->Parent()->GetGameObject()->AddComponent<RectMask2D>()->SetPadding(
             {0, 0, 150, 0});
       },
       "Base"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    MakeBox("Base", canvas->GetGameObject(), Rect(0, 0, 400, 400));
    Ref<GameObject> holder = MakeBox("Holder", canvas->GetGameObject(), Rect(0, 0, 200, 200),
                                     /*withImage=*/false);
    Ref<GameObject> target = MakeBox("Target", holder, Rect(0, 0, 200, 200));
    c.spoil(target);
    EXPECT_EQ(HitAt({100, 100}), c.hit);
    Object::DestroyImmediate(canvas->GetGameObject());
  }
}

TEST_F(RaycastTest, AFullScreenBlockerTakesEveryClickUnderIt) {
  Ref<Canvas> screen = MakeCanvas("Screen");
  Ref<Button> button = MakeBoxWith<Button>("Ok", screen->GetGameObject(), Rect(100, 100, 200, 80));
  int clicks = 0;
  button->OnClick().AddListener(UiEvent::Listener([&] { ++clicks; }));
  Ref<Canvas> loading = MakeCanvas("Loading");
  loading->SetSortingOrder(100);
  Ref<GameObject> blocker = MakeBox("Blocker", loading->GetGameObject(), Rect(0, 0, 1920, 1080));

  Click({150, 120});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(eventSystem_->IsPointerOverGameObject());
  EXPECT_EQ(eventSystem_->LastRaycast(PointerEventData::kMousePointerId).gameObject, blocker);

  blocker->SetActive(false);
  Click({150, 120});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(eventSystem_->LastRaycast(PointerEventData::kMousePointerId).gameObject,
            button->GetGameObject());
}

}  // namespace
}  // namespace Engine::UiTests
