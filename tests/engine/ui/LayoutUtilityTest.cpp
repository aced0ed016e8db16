/*
 * Checks how LayoutUtility settles the min, preferred and flexible size of an object that carries
 * several layout elements. A table pairs sets of elements with the expected answers, and one
 * parameterised test turns each row into components on a rect and queries both axes. Two more
 * tests cover a LayoutElement that overrides only some values of another element, and a rect that
 * is null or whose object was destroyed.
 */
#include "engine/ui/LayoutUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/LayoutTestSupport.h"

namespace Engine::UiTests {
namespace {

// One element on the object: its priority, whether it is enabled, and its width values.
struct ElementSpec {
  std::int32_t priority = 0;
  // A negative size means the element does not set that value, so a row names only the values it
  // wants to take part.
  float min = -1.0f;
  float preferred = -1.0f;
  float flexible = -1.0f;
  bool enabled = true;
};

struct PropertyCase {
  const char* name;
  std::vector<ElementSpec> elements;
  // Expected answers, shared by width and height. They are settled one property at a time, so a
  // single row can draw them from different elements.
  float min;
  float preferred;
  float flexible;
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const PropertyCase& c) { return out << c.name; }

const PropertyCase kPropertyCases[] = {
    {"no element: everything is 0", {}, 0, 0, 0},
    {"one element", {{.min = 10, .preferred = 40, .flexible = 2}}, 10, 40, 2},
    {"values below 0 are not set and count as 0", {{.preferred = 30}}, 0, 30, 0},
    {"the higher priority wins, even with smaller values",
     {{.priority = 0, .min = 50, .preferred = 90, .flexible = 5},
      {.priority = 1, .min = 5, .preferred = 20, .flexible = 1}},
     5,
     20,
     1},
    {"a higher priority that does not set a value leaves it to the lower one",
     {{.priority = 0, .min = 8, .preferred = 90, .flexible = 5}, {.priority = 1, .preferred = 20}},
     8,
     20,
     5},
    {"equal priorities: the largest value",
     {{.min = 3, .preferred = 60}, {.min = 7, .preferred = 40, .flexible = 1}},
     7,
     60,
     1},
    {"a disabled element counts for nothing",
     {{.min = 3, .preferred = 60}, {.priority = 5, .min = 1, .preferred = 2, .enabled = false}},
     3,
     60,
     0},
    {"the preferred size is never below the min size", {{.min = 70, .preferred = 40}}, 70, 70, 0},
};

class LayoutUtilityPropertyTest : public LayoutFixture,
                                  public testing::WithParamInterface<PropertyCase> {};

TEST_P(LayoutUtilityPropertyTest, TheHighestPriorityThatSetsAValueWins) {
  const PropertyCase& c = GetParam();
  Ref<RectTransform> rect = MakeRect("Element", nullptr, {100, 100});
  for (const ElementSpec& spec : c.elements) {
    Ref<TestLayoutElement> element = rect->GetGameObject()->AddComponent<TestLayoutElement>();
    // Elements are added in table order, so rows that list the higher priority last and still
    // expect it to win depend on this number, not on an element's size.
    element->priority = spec.priority;
    // The same numbers on both axes, so one table proves widths and heights.
    element->SetSizes({spec.min, spec.min}, {spec.preferred, spec.preferred},
                      {spec.flexible, spec.flexible});
    element->SetEnabled(spec.enabled);
  }
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(rect), c.min);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), c.preferred);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), c.flexible);
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(rect), c.min);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), c.preferred);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleHeight(rect), c.flexible);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutUtilityPropertyTest, testing::ValuesIn(kPropertyCases));

using LayoutUtilityTest = LayoutFixture;

TEST_F(LayoutUtilityTest, ALayoutElementOverridesTheBuiltInElementsItSets) {
  // 1.146's placeholder: preferred width 1.15 x the element's, flexible width 0, the rest
  // from what the object's own elements report.
  Ref<RectTransform> rect = MakeRect("Placeholder", nullptr, {100, 100});
  Ref<TestLayoutElement> image = rect->GetGameObject()->AddComponent<TestLayoutElement>();
  image->SetSizes({12, 12}, {80, 30}, {1, 1});
  Ref<LayoutElement> element = rect->GetGameObject()->AddComponent<LayoutElement>();
  // 80 * 1.15 gives the 92 expected below, in place of the image's 80.
  element->SetPreferredWidth(80 * 1.15f);
  // Zero is a set value, unlike a negative one, so it must beat the image's flexible width of 1.
  element->SetFlexibleWidth(0);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 92);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), 0);
  // The element never sets a min width, preferred height or flexible height, so these three fall
  // through to the image: 12, 30 and 1.
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(rect), 12);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), 30);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleHeight(rect), 1);
  EXPECT_EQ(element->LayoutPriority(), 1);
}

TEST_F(LayoutUtilityTest, AnEmptyOrDestroyedRectAnswersZero) {
  Ref<RectTransform> rect = MakeRect("Gone", nullptr, {100, 100});
  rect->GetGameObject()->AddComponent<TestLayoutElement>()->SetSizes({5, 5}, {50, 50});
  // The Ref outlives its object here, so the query below receives a handle to something destroyed,
  // not a null one.
  Object::DestroyImmediate(rect->GetGameObject());
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 0);
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(nullptr), 0);
}

}  // namespace
}  // namespace Engine::UiTests
