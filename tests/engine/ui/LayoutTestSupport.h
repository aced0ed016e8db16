#pragma once
// What the layout tests share: a layout element whose sizes the test sets, a behaviour that
// counts its size-change messages, rect-making helpers and the box of a child as a group
// sees it (from the parent's top-left corner, y down, scale included).
// Owned by: each test's fixture. Thread: main thread.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {

// Sizes as the test sets them (-1: not set), priority 0 like the built-in elements. A size
// change, enabling and disabling mark the layout, as a text or an image does.
class TestLayoutElement final : public Behaviour, public ILayoutElement {
  ENGINE_COMPONENT(TestLayoutElement, Behaviour)

 public:
  Vector2 min{-1.0f, -1.0f};
  Vector2 preferred{-1.0f, -1.0f};
  Vector2 flexible{-1.0f, -1.0f};
  std::int32_t priority = 0;
  // When set, the preferred height is computed from the rect's width (a wrapping text).
  std::function<float(float width)> heightForWidth;
  // Runs inside each CalculateLayoutInputHorizontal, when set.
  std::function<void(TestLayoutElement&)> onCalculate;
  // Journal of the Calculate calls ("<name> h" / "<name> v"), when set.
  std::vector<std::string>* journal = nullptr;
  int calculations = 0;

  void SetSizes(Vector2 newMin, Vector2 newPreferred, Vector2 newFlexible = {-1.0f, -1.0f}) {
    min = newMin;
    preferred = newPreferred;
    flexible = newFlexible;
    MarkLayout();
  }

  void CalculateLayoutInputHorizontal() override {
    Calculated("h");
    if (onCalculate) onCalculate(*this);
  }
  void CalculateLayoutInputVertical() override {
    Calculated("v");
    if (heightForWidth) {
      preferred.y = heightForWidth(GetTransform().As<RectTransform>()->Rect().Width());
    }
  }
  float MinWidth() const override { return min.x; }
  float PreferredWidth() const override { return preferred.x; }
  float FlexibleWidth() const override { return flexible.x; }
  float MinHeight() const override { return min.y; }
  float PreferredHeight() const override { return preferred.y; }
  float FlexibleHeight() const override { return flexible.y; }
  std::int32_t LayoutPriority() const override { return priority; }

 protected:
  void OnEnable() override { MarkLayout(); }
  void OnDisable() override { MarkLayout(); }

 private:
  void MarkLayout() { LayoutRebuilder::MarkLayoutForRebuild(GetTransform().As<RectTransform>()); }
  void Calculated(const char* axis) {
    ++calculations;
    if (journal != nullptr) journal->push_back(Name() + " " + axis);
  }
};

// Counts OnRectTransformDimensionsChange and records the size each one saw.
class LayoutSizeProbe final : public Behaviour {
  ENGINE_COMPONENT(LayoutSizeProbe, Behaviour)

 public:
  int changes = 0;
  std::vector<Vector2> seen;
  std::function<void(LayoutSizeProbe&)> inside;

 protected:
  void OnRectTransformDimensionsChange() override {
    ++changes;
    seen.push_back(GetTransform().As<RectTransform>()->Rect().Size());
    if (inside) inside(*this);
  }
};

// A child's box in its parent's rect: x from the left edge, y down from the top edge.
struct Box {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.x << ", " << box.y << ", " << box.width << " x " << box.height << ")";
}

inline Box BoxInParent(const RectTransform& child) {
  const Rect parent = child.Parent().As<RectTransform>()->Rect();
  const Rect own = child.Rect();
  const Vector3 local = child.LocalPosition();
  const Vector3 scale = child.LocalScale();
  const float xMin = local.x + own.XMin() * scale.x;
  const float xMax = local.x + own.XMax() * scale.x;
  const float yMin = local.y + own.YMin() * scale.y;
  const float yMax = local.y + own.YMax() * scale.y;
  return {xMin - parent.XMin(), parent.YMax() - yMax, xMax - xMin, yMax - yMin};
}

inline void ExpectBox(const RectTransform& child, const Box& expected, const std::string& what) {
  const Box actual = BoxInParent(child);
  const bool near = std::abs(actual.x - expected.x) < 1e-3f &&
                    std::abs(actual.y - expected.y) < 1e-3f &&
                    std::abs(actual.width - expected.width) < 1e-3f &&
                    std::abs(actual.height - expected.height) < 1e-3f;
  EXPECT_TRUE(near) << what << ": " << actual << ", expected " << expected;
}

class LayoutFixture : public testing::Test {
 protected:
  // A rect of this size (point anchors at the parent's centre), under parent when given.
  Ref<RectTransform> MakeRect(const std::string& name, const Ref<RectTransform>& parent,
                              Vector2 size) {
    Ref<GameObject> object = world_.CreateObject(name);
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    if (parent) rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
  }

  // A child with a test element of these sizes.
  Ref<TestLayoutElement> MakeElement(const std::string& name, const Ref<RectTransform>& parent,
                                     Vector2 min, Vector2 preferred,
                                     Vector2 flexible = {-1.0f, -1.0f}) {
    Ref<RectTransform> rect = MakeRect(name, parent, {100.0f, 100.0f});
    Ref<TestLayoutElement> element = rect->GetGameObject()->AddComponent<TestLayoutElement>();
    element->SetSizes(min, preferred, flexible);
    return element;
  }

  static Ref<RectTransform> RectOf(const Ref<Component>& component) {
    return component->GetTransform().As<RectTransform>();
  }

  Orlith::Testing::TestWorld world_;
};

}  // namespace Engine::UiTests
