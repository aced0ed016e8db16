/*
 * Runs the UI tweens frame by frame and checks both the tweened property and what follows from it,
 * such as the rect, the mesh, the draw list or the scrolled content. The first step after a tween
 * is made puts it at time 0 whatever the step's length, so progress counts from the second step
 * on. The fixture supplies a canvas and a scroll view for the single tests. A parameterised suite
 * then repeats the rules on killing and on destroyed targets for each kind of target, making its
 * own objects.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/anim/TweenTestSupport.h"
#include "tests/engine/ui/GraphicTestSupport.h"

namespace Engine::UiTests {
namespace {

// Returns the first item drawn for a graphic of that name. The list must not be null. A missing
// name is recorded as a failure and the first item is returned so that the test can go on; with an
// empty list, at(0) throws. Read the result before the next step, as it refers to the list's own
// item.
const CanvasDrawItem& ItemOf(const CanvasDrawList* list, const std::string& name) {
  for (const CanvasDrawItem& item : list->Items()) {
    if (item.graphic->Name() == name) return item;
  }
  ADD_FAILURE() << "no item " << name;
  return list->Items().at(0);
}

// The overlay canvas of the graphic tests, with a 300 x 300 scroll view over 600 x 1000
// content hung from its top-left corner (vertical position 1: the content's top shows).
class UiTweensTest : public GraphicFixture {
 protected:
  // With both anchors at the top-left corner, the anchored position is the offset from there, and
  // 0 shows the top. The content is 1000 high in a view of 300, so it can travel 700 vertically.
  UiTweensTest() {
    Ref<GameObject> view = MakeObject("View", {300, 300});
    scroll_ = view->AddComponent<ScrollRect>();
    content_ = RectOf(MakeObject("Content", {600, 1000}, {0, 0}, view, {0.0f, 1.0f}));
    content_->SetAnchorMin({0.0f, 1.0f});
    content_->SetAnchorMax({0.0f, 1.0f});
    content_->SetAnchoredPosition({0.0f, 0.0f});
    scroll_->SetContent(content_);
  }

  Ref<ScrollRect> scroll_;
  Ref<RectTransform> content_;
};

TEST_F(UiTweensTest, AnchoredPositionsMoveThroughTheRectTransformAndTheXTweenKeepsY) {
  Ref<RectTransform> panel = RectOf(MakeObject("Panel", {100, 100}, {0, 0}));
  Ref<RectTransform> slider = RectOf(MakeObject("Slider", {100, 100}, {10, 20}));
  Tween move = UiTweens::AnchoredPositionTo(panel, {200.0f, -100.0f}, 1.0f).SetEase(Ease::Linear);
  // The returned handle is dropped, and the tween runs on without it.
  UiTweens::AnchoredPositionXTo(slider, 50.0f, 1.0f).SetEase(Ease::Linear);
  world_.Step(0.5);  // time 0: the starts are written
  world_.Step(0.5);  // halfway
  EXPECT_EQ(panel->AnchoredPosition(), Vector2(100.0f, -50.0f));
  // The rect recomputed from the setter: the transform's position follows.
  EXPECT_EQ(panel->LocalPosition(), Vector3(100.0f, -50.0f, 0.0f));
  // Halfway from 10 to 50 is 30, and y keeps its 20.
  EXPECT_EQ(slider->AnchoredPosition(), Vector2(30.0f, 20.0f));
  slider->SetAnchoredPosition({slider->AnchoredPosition().x, 70.0f});  // moved by others
  world_.Step(0.25);
  // At three quarters x is 10 + 40 * 0.75 = 40. The y of 70 set from outside survives because this
  // tween writes x alone.
  EXPECT_EQ(slider->AnchoredPosition(), Vector2(40.0f, 70.0f));  // not snapped, y kept
  world_.Step(0.25);
  EXPECT_EQ(panel->AnchoredPosition(), Vector2(200.0f, -100.0f));
  EXPECT_EQ(slider->AnchoredPosition(), Vector2(50.0f, 70.0f));
  EXPECT_EQ(slider->LocalPosition(), Vector3(50.0f, 70.0f, 0.0f));
  EXPECT_FALSE(move.IsActive());
}

TEST_F(UiTweensTest, KillingTheTransformKillsTheAnchoredTweensOfItsRectTransform) {
  Ref<GameObject> panel = MakeObject("Panel");
  Ref<Transform> transform = panel->GetTransform();  // the RectTransform, seen as a Transform
  Tween move = UiTweens::AnchoredPositionTo(RectOf(panel), {200.0f, 0.0f}, 1.0f);
  Tween slide = UiTweens::AnchoredPositionXTo(RectOf(panel), 50.0f, 1.0f);
  Tween scale = TransformTweens::LocalScaleTo(transform, Vector3(2.0f, 2.0f, 2.0f), 1.0f);
  world_.StepFrames(2, 0.25);
  EXPECT_EQ(Tweens::Kill(panel), 0);  // the GameObject is another target
  // Two anchored tweens and the scale tween: all three have the same object as target, whether it
  // was passed as a Transform or as a RectTransform.
  EXPECT_EQ(Tweens::Kill(transform), 3);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(slide.IsActive());
  EXPECT_FALSE(scale.IsActive());
  // Remembered so that two further steps can show that no killed tween writes any more.
  const Vector2 stopped = RectOf(panel)->AnchoredPosition();
  world_.StepFrames(2, 0.25);
  EXPECT_EQ(RectOf(panel)->AnchoredPosition(), stopped);
}

TEST_F(UiTweensTest, AGraphicsAlphaIsWrittenThroughItsColourSoItIsDirtyAndTheDrawListCarriesIt) {
  Ref<Image> image = Make<Image>("Image");
  image->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
  // Lets the canvas deal with the new image first. Otherwise the image would still be dirty from
  // its creation, and the hook below would prove nothing about the tween.
  world_.Step();
  const std::int64_t meshes = image->MeshRebuildCount();
  bool dirtyBeforeTheCanvasUpdate = false;
  auto hook = world_.CreateObject("Hook")->AddComponent<TweenTests::TweenFrameHook>();

  UiTweens::AlphaTo(image, 0.5f, 0.0f);  // written at its first tick
  // Looks between the tween's write and the canvas update of the same frame. After the step the
  // image has been rebuilt, so the registration could no longer be seen.
  hook->inLateUpdate = [&] {
    dirtyBeforeTheCanvasUpdate =
        CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Graphics, *image);
  };
  world_.Step();
  EXPECT_TRUE(dirtyBeforeTheCanvasUpdate);
  EXPECT_EQ(image->Color(), Color(0.2f, 0.4f, 0.6f, 0.5f));  // only the alpha moved
  // One rebuild for the one write; a second would mean the image was made dirty again.
  EXPECT_EQ(image->MeshRebuildCount(), meshes + 1);
  const CanvasDrawList* list = CanvasDrawList::Of(*canvas_);
  ASSERT_NE(list, nullptr);
  const CanvasDrawItem& item = ItemOf(list, "Image");
  // An empty vertex list would let the loop below pass without checking anything.
  ASSERT_FALSE(item.vertices->empty());
  for (const UIVertex& vertex : *item.vertices) {
    // The expected colour goes through the same Color32 conversion, so rounding to bytes cannot
    // make the two differ.
    EXPECT_EQ(vertex.color, Color32(Color(0.2f, 0.4f, 0.6f, 0.5f)));
  }
}

TEST_F(UiTweensTest, AGraphicsAlphaFadesFromWhereItIs) {
  Ref<Image> image = Make<Image>("Image");
  image->SetColor(Color(1.0f, 0.0f, 0.0f, 0.2f));
  Tween fade = UiTweens::AlphaTo(image, 1.0f, 0.4f).SetEase(Ease::Linear);
  world_.Step(0.1);
  // Time 0: the fade starts from the image's own alpha, not from 0 or 1.
  EXPECT_FLOAT_EQ(image->Color().a, 0.2f);
  world_.Step(0.2);
  // 0.2 of 0.4 seconds is half the way: 0.2 + 0.8 * 0.5 = 0.6.
  EXPECT_FLOAT_EQ(image->Color().a, 0.6f);
  world_.Step(0.2);
  EXPECT_EQ(image->Color(), Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiTweensTest, ACanvasGroupsAlphaReachesTheDrawItemsBelowIt) {
  Ref<GameObject> panel = MakeObject("Panel");
  Make<Image>("Image", {100, 100}, {0, 0}, panel);
  Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();
  // The tween is on the group of the parent, while the checks read the image's draw item. A
  // quarter of the way from 1 to 0 gives 0.75 in both places.
  UiTweens::AlphaTo(group, 0.0f, 1.0f).SetEase(Ease::Linear);
  world_.Step(0.25);
  EXPECT_FLOAT_EQ(ItemOf(CanvasDrawList::Of(*canvas_), "Image").alpha, 1.0f);
  world_.Step(0.25);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
  EXPECT_FLOAT_EQ(ItemOf(CanvasDrawList::Of(*canvas_), "Image").alpha, 0.75f);
  world_.StepFrames(3, 0.25);
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_EQ(ItemOf(CanvasDrawList::Of(*canvas_), "Image").alpha, 0.0f);
}

TEST_F(UiTweensTest, AScrollRectsVerticalPositionMovesItsContent) {
  std::vector<Vector2> reported;
  // Listens as a user of the scroll view would, to show that the tween's writes are reported like
  // other moves.
  scroll_->OnValueChanged().AddListener(
      UiEvent1<Vector2>::Listener([&](Vector2 p) { reported.push_back(p); }));
  bool done = false;
  UiTweens::VerticalNormalizedPositionTo(scroll_, 0.0f, 0.5f)
      .SetEase(Ease::Linear)
      .OnComplete([&] { done = true; });
  world_.Step(0.25);
  EXPECT_EQ(content_->AnchoredPosition(), Vector2(0.0f, 0.0f));  // from the top
  world_.Step(0.25);
  EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.5f);
  // Half of the 700 units of travel; position 0 is the bottom, so the content moves up as the
  // value falls.
  EXPECT_EQ(content_->AnchoredPosition(), Vector2(0.0f, 350.0f));
  world_.Step(0.25);
  EXPECT_TRUE(done);
  EXPECT_EQ(content_->AnchoredPosition(), Vector2(0.0f, 700.0f));  // the bottom shows
  EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.0f);
  // Stops the test here if nothing was reported, since back() on an empty vector is undefined.
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), Vector2(0.0f, 0.0f));
}

// Every kind of UI target: two tweens on it and one on another object of the same kind.
struct TargetCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Makes a tween of the target on `object` (an object under the canvas with an image).
  std::function<Tween(UiTweensTest&, const Ref<GameObject>&, int)> make;
  // The target Tweens::Kill is given.
  std::function<Ref<Object>(const Ref<GameObject>&)> target;
};

class UiTweensTargetTest : public UiTweensTest,
                           public testing::WithParamInterface<TargetCase> {
 protected:
  // Puts every component the cases need on one object, so that each case can pick its own target
  // from it. The content is larger than the 300 x 300 view, which gives the vertical position room
  // to move.
  Ref<GameObject> MakeTarget(const std::string& name) {
    Ref<GameObject> object = MakeObject(name, {300, 300});
    object->AddComponent<Image>();
    object->AddComponent<CanvasGroup>();
    Ref<ScrollRect> scroll = object->AddComponent<ScrollRect>();
    Ref<RectTransform> content = RectOf(MakeObject(name + " content", {600, 1000}, {0, 0}, object));
    scroll->SetContent(content);
    return object;
  }
};

TEST_P(UiTweensTargetTest, KillByTargetKillsItsTweensOnly) {
  Ref<GameObject> object = MakeTarget("Target");
  Ref<GameObject> other = MakeTarget("Other");
  Tween first = GetParam().make(*this, object, 0);
  Tween second = GetParam().make(*this, object, 1);
  Tween others = GetParam().make(*this, other, 0);
  // Brings the tweens to 0.1 of their 1 second, so none of them can have ended by itself before
  // the kill.
  world_.StepFrames(2, 0.1);
  // A count of 2 also shows that the second tween did not replace the first on the same target.
  EXPECT_EQ(Tweens::Kill(GetParam().target(object)), 2);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_TRUE(others.IsActive());
  // Tweens already killed are not counted again.
  EXPECT_EQ(Tweens::Kill(GetParam().target(object)), 0);
}

TEST_P(UiTweensTargetTest, ADestroyedTargetEndsItsTweenQuietlyAtTheNextTick) {
  Ref<GameObject> object = MakeTarget("Target");
  Tween tween = GetParam().make(*this, object, 0);
  bool completed = false;
  tween.OnComplete([&] { completed = true; });
  world_.Step(0.1);
  // Takes the components with it, and with them the tween's target, while the tween is under way.
  Object::DestroyImmediate(object);
  EXPECT_TRUE(tween.IsActive());  // until its next tick
  EXPECT_NO_THROW(world_.StepFrames(2, 0.1));
  EXPECT_FALSE(tween.IsActive());
  // A tween ended by the loss of its target does not count as completed, so code waiting for
  // OnComplete is not called.
  EXPECT_FALSE(completed);
  EXPECT_EQ(world_.LogCount(LogType::Error), 0u);
  EXPECT_EQ(world_.LogCount(LogType::Exception), 0u);
  EXPECT_EQ(world_.LogCount(LogType::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    UiTweens, UiTweensTargetTest,
    testing::Values(
        TargetCase{"AnchoredPosition",
                   [](UiTweensTest&, const Ref<GameObject>& o, int i) {
                     // The two indices use different factories on one RectTransform. The kill
                     // target is the plain transform, which is the same object.
                     return i == 0 ? UiTweens::AnchoredPositionTo(
                                         o->GetTransform().As<RectTransform>(), {100, 0}, 1.0f)
                                   : UiTweens::AnchoredPositionXTo(
                                         o->GetTransform().As<RectTransform>(), 50.0f, 1.0f);
                   },
                   [](const Ref<GameObject>& o) { return Ref<Object>(o->GetTransform()); }},
        TargetCase{"GraphicAlpha",
                   [](UiTweensTest&, const Ref<GameObject>& o, int i) {
                     // Index 0 fades to 0 and index 1 to 0.5, so two tweens of one property run
                     // side by side on the same image.
                     return UiTweens::AlphaTo(o->GetComponent<Image>(), i == 0 ? 0.0f : 0.5f,
                                              1.0f);
                   },
                   [](const Ref<GameObject>& o) { return Ref<Object>(o->GetComponent<Image>()); }},
        TargetCase{"CanvasGroupAlpha",
                   [](UiTweensTest&, const Ref<GameObject>& o, int i) {
                     return UiTweens::AlphaTo(o->GetComponent<CanvasGroup>(),
                                              i == 0 ? 0.0f : 0.5f, 1.0f);
                   },
                   [](const Ref<GameObject>& o) {
                     return Ref<Object>(o->GetComponent<CanvasGroup>());
                   }},
        TargetCase{"ScrollRectVerticalPosition",
                   [](UiTweensTest&, const Ref<GameObject>& o, int i) {
                     return UiTweens::VerticalNormalizedPositionTo(o->GetComponent<ScrollRect>(),
                                                                   i == 0 ? 0.0f : 0.5f, 1.0f);
                   },
                   [](const Ref<GameObject>& o) {
                     // The target is the ScrollRect whose position is tweened, not the content
                     // that moves as a result.
                     return Ref<Object>(o->GetComponent<ScrollRect>());
                   }}),
    [](const testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

// The error comes from the call itself, before any step. AlphaTo gets typed empty references
// because a bare {} would be ambiguous between its Graphic and CanvasGroup overloads.
TEST_F(UiTweensTest, EmptyTargetsAreRefused) {
  EXPECT_THROW(UiTweens::AnchoredPositionTo({}, {0, 0}, 1.0f), ArgumentNullError);
  EXPECT_THROW(UiTweens::AnchoredPositionXTo({}, 0.0f, 1.0f), ArgumentNullError);
  EXPECT_THROW(UiTweens::AlphaTo(Ref<Graphic>(), 0.0f, 1.0f), ArgumentNullError);
  EXPECT_THROW(UiTweens::AlphaTo(Ref<CanvasGroup>(), 0.0f, 1.0f), ArgumentNullError);
  EXPECT_THROW(UiTweens::VerticalNormalizedPositionTo({}, 0.0f, 1.0f), ArgumentNullError);
}

}  // namespace
}  // namespace Engine::UiTests
