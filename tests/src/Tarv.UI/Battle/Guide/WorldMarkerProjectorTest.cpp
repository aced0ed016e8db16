// The world marker projector: a world object's visible sprites as a screen rectangle, united
// with interface elements, and the rectangle union's treatment of empty sides.

#include <gtest/gtest.h>

#include <vector>

#include "Tarv.UI/Battle/Guide/WorldMarkerProjector.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Panels {
namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

// The tests cover the projector in two stages: first the static rectangle union by itself, then
// projection through a real camera. The fixture sets up a tagged orthographic camera and one
// shared sprite, AddSprite places copies in the world, and ScreenBox projects the expected corners
// through the same camera, so no expectation depends on the screen's size. One projector is kept
// through a test while its target changes, which checks that visibility is judged anew on a later
// call.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.X(), expected.X());
  EXPECT_FLOAT_EQ(actual.Y(), expected.Y());
  EXPECT_FLOAT_EQ(actual.Width(), expected.Width());
  EXPECT_FLOAT_EQ(actual.Height(), expected.Height());
}

TEST(WorldMarkerProjectorTest, AUnionWithAnEmptySideIsTheOtherRectangle) {
  struct Case {
    const char* name;
    Rect a, b, expected;
  };
  // An empty side must not take part by its position. Spanning Rect(0, 0, 0, 10) and Rect(20, 5,
  // 10, 20) would give (0, 0, 30, 25), but the expected answer is the second rectangle unchanged.
  // With both empty the result is b, so a is the side given up first.
  const Case cases[] = {
      {"both", Rect(0, 0, 10, 10), Rect(20, 5, 10, 20), Rect(0, 0, 30, 25)},
      {"a without width", Rect(0, 0, 0, 10), Rect(20, 5, 10, 20), Rect(20, 5, 10, 20)},
      {"a of negative height", Rect(0, 0, 10, -1), Rect(20, 5, 10, 20), Rect(20, 5, 10, 20)},
      {"b without height", Rect(0, 0, 10, 10), Rect(20, 5, 10, 0), Rect(0, 0, 10, 10)},
      {"both empty", Rect(1, 1, 0, 0), Rect(2, 2, 0, 0), Rect(2, 2, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRect(WorldMarkerProjector::UnionRect(c.a, c.b), c.expected);
  }
}

class ProjectorTest : public ::testing::Test {
 public:
  ProjectorTest() {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Main Camera");
    // A projector is constructed from a transform alone, so the tag is what marks this camera as
    // the main one.
    object->SetTag(std::string(Engine::Camera::kMainCameraTag));
    // Ten units back on z puts sprites at z 0 in front of the camera.
    object->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    camera_ = object->AddComponent<Engine::Camera>();
    // Without perspective a sprite's screen size does not depend on its depth, and two opposite
    // corners are enough to describe its box.
    camera_->SetOrthographic(true);
    sprite_ = Engine::Sprite::Create(Engine::Texture2D::Create(100, 100), Rect(0, 0, 100, 100));
    world_.Step();
  }

  // A sprite of one world unit square at the position.
  Engine::Ref<Engine::SpriteRenderer> AddSprite(const Engine::Ref<Engine::GameObject>& parent,
                                                Vector3 position) {
    Engine::Ref<Engine::GameObject> child = world_.CreateObject("Sprite");
    child->GetTransform()->SetParent(parent->GetTransform());
    // Set after parenting and in world space, so the sprite ends up at the given position wherever
    // the parent stands.
    child->GetTransform()->SetPosition(position);
    auto renderer = child->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::Ref<Engine::Sprite>(sprite_));
    return renderer;
  }
  Rect ScreenBox(Vector3 low, Vector3 high) const {
    // The camera is not rotated, so the low corner projects to the smallest x and y and the
    // differences below are positive.
    const Vector3 a = camera_->WorldToScreenPoint(low);
    const Vector3 b = camera_->WorldToScreenPoint(high);
    return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::Camera> camera_;
  std::shared_ptr<Engine::Sprite> sprite_;
};

// The visible sprites' box; a hidden, spriteless or destroyed renderer does not count, and a
// target without any renderer searches again on the next call.
TEST_F(ProjectorTest, TheVisibleSpritesMakeTheBox) {
  Engine::Ref<Engine::GameObject> target = world_.CreateObject("Unit");
  WorldMarkerProjector projector(target->GetTransform());
  // The target has no renderers yet. This empty search must not be remembered as final, or the
  // sprites added next would go unnoticed.
  ExpectRect(projector.GetScreenRect(), Rect());
  EXPECT_EQ(projector.RendererCount(), 0u);

  auto body = AddSprite(target, Vector3(0, 0, 0));
  auto plate = AddSprite(target, Vector3(2, 1, 0));
  // If it counted, this sprite would pull the box's left edge from -0.5 to -4.5.
  auto hidden = AddSprite(target, Vector3(-4, 0, 0));
  hidden->SetEnabled(false);
  // The body covers -0.5 to 0.5 on both axes and the plate x 1.5 to 2.5, y 0.5 to 1.5, so together
  // they span (-0.5, -0.5) to (2.5, 1.5).
  ExpectRect(projector.GetScreenRect(), ScreenBox(Vector3(-0.5f, -0.5f, 0), Vector3(2.5f, 1.5f, 0)));

  // The renderer itself stays enabled here; the inactive object alone must exclude it.
  plate->GetGameObject()->SetActive(false);
  ExpectRect(projector.GetScreenRect(), ScreenBox(Vector3(-0.5f, -0.5f, 0), Vector3(0.5f, 0.5f, 0)));
  plate->GetGameObject()->SetActive(true);
  // The object is active again, so the missing sprite is now the one reason to leave the plate
  // out.
  plate->SetSprite({});
  ExpectRect(projector.GetScreenRect(), ScreenBox(Vector3(-0.5f, -0.5f, 0), Vector3(0.5f, 0.5f, 0)));
  Engine::Object::DestroyImmediate(body->GetGameObject());
  // What remains is a renderer without a sprite and a disabled one, so the box is empty. The
  // destroyed body must be passed over without being read.
  ExpectRect(projector.GetScreenRect(), Rect());
  // A projector without a target answers with an empty rectangle.
  ExpectRect(WorldMarkerProjector(Engine::Ref<Engine::Component>()).GetScreenRect(), Rect());
}

// Interface elements under an overlay canvas give their world corners as screen points; with
// an empty world box the answer is the union of the two elements.
TEST_F(ProjectorTest, InterfaceElementsJoinTheBox) {
  Engine::Ref<Engine::GameObject> canvasObject = world_.CreateObject("Canvas");
  canvasObject->AddComponent<Engine::RectTransform>();
  canvasObject->AddComponent<Engine::Canvas>();
  const auto element = [&](Vector2 position, Vector2 size) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Plate");
    auto rect = object->AddComponent<Engine::RectTransform>();
    // The argument false keeps the local values when parenting, so the world position is set
    // afterwards.
    object->GetTransform()->SetParent(canvasObject->GetTransform(), false);
    rect->SetSizeDelta(size);
    object->GetTransform()->SetPosition(Vector3(position.x, position.y, 0));
    return rect;
  };
  world_.Step();
  auto a = element(Vector2(100, 100), Vector2(40, 20));
  auto b = element(Vector2(300, 50), Vector2(20, 20));
  // An overlay canvas draws straight to the screen, so there is no camera and world corners
  // already are screen points.
  EXPECT_FALSE(WorldMarkerProjector::UiCameraFor(a));
  const auto corners = a->GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right, so their difference is the size.
  ExpectRect(WorldMarkerProjector::ScreenRectOf(a),
             Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                  corners[2].y - corners[0].y));

  Engine::Ref<Engine::GameObject> target = world_.CreateObject("Unit without sprites");
  WorldMarkerProjector projector(target->GetTransform());
  ExpectRect(projector.GetScreenRectWithUi(a, b),
             WorldMarkerProjector::UnionRect(WorldMarkerProjector::ScreenRectOf(a),
                                             WorldMarkerProjector::ScreenRectOf(b)));
  // Missing elements add nothing, which leaves the world box, still empty at this point.
  ExpectRect(projector.GetScreenRectWithUi({}, {}), projector.GetScreenRect());
  AddSprite(target, Vector3(0, 0, 0));
  // The same projector now finds the sprite added after its earlier empty searches.
  ExpectRect(projector.GetScreenRectWithUi({}, {}),
             ScreenBox(Vector3(-0.5f, -0.5f, 0), Vector3(0.5f, 0.5f, 0)));
}

}  // namespace
}  // namespace Tarv::UI::Panels
