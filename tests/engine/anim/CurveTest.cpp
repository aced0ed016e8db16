/*
 * Checks AnimationCurve first on its own and then as a component field. The CurveTest cases build
 * curves in code and look at evaluation, key order and refused keys. The CurveFieldTest cases wrap
 * a curve's JSON in a one-object prefab, so the same key rules are met through the prefab reader,
 * and follow the curve through instantiation, copying and dumping. Errors differ by route: code
 * gets ArgumentError or IndexOutOfRangeError, data gets a FormatError that names the key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/PrefabData.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

// A component that shapes something with a curve, as the game's components do.
class CurveHolder : public Behaviour {
  ENGINE_COMPONENT(CurveHolder, Behaviour)
  ENGINE_FIELDS_INLINE(curve_)

 public:
  // This value stays when the prefab data gives no "curve", which the last check of the field test
  // relies on.
  AnimationCurve curve_ = AnimationCurve::Linear(0, 0, 1, 1);
};

struct EvaluateCase {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
};

TEST(CurveTest, EvaluateIsAHermiteSplineClampedOutsideTheKeys) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve threeKeys({{0, 0}, {1, 4}, {3, 2}});
  // Tangents are slopes per second, so they are scaled by the segment's length. In the hump case
  // both terms are 1/8 * 2 = 0.25 at s = 1/2, together 0.5. The linear quarter is 10 + 0.25 * (20
  // - 10) = 12.5. An infinite out tangent marks a stepped segment.
  const EvaluateCase cases[] = {
      {"no keys", AnimationCurve(), 0.5f, 0.0f},
      {"one key, before it", AnimationCurve({{2, 5}}), -10.0f, 5.0f},
      {"one key, after it", AnimationCurve({{2, 5}}), 10.0f, 5.0f},
      {"linear, middle", AnimationCurve::Linear(0, 0, 1, 2), 0.5f, 1.0f},
      {"linear, a quarter", AnimationCurve::Linear(2, 10, 4, 20), 2.5f, 12.5f},
      {"before the first key", AnimationCurve::Linear(1, 3, 2, 7), 0.0f, 3.0f},
      {"after the last key", AnimationCurve::Linear(1, 3, 2, 7), 9.0f, 7.0f},
      {"flat tangents, middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      // -2 s^3 + 3 s^2 at s = 1/4
      {"flat tangents, a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      // (s^3 - 2 s^2 + s) * 2 + (s^3 - s^2) * -2 at s = 1/2: a hump from both slopes
      {"out slope 1, in slope -1 over 2 s", AnimationCurve({{0, 0, 0, 1}, {2, 0, -1, 0}}), 1.0f,
       0.5f},
      {"exactly on a middle key", threeKeys, 1.0f, 4.0f},
      {"in the second segment", threeKeys, 2.0f, 3.0f},
      {"a stepped segment holds the earlier value", AnimationCurve({{0, 1, 0, inf}, {1, 3}}), 0.99f,
       1.0f},
      {"a stepped segment ends on the next key", AnimationCurve({{0, 1, 0, inf}, {1, 3}}), 1.0f,
       3.0f},
      {"not a number reads as before the keys", AnimationCurve::Linear(0, 3, 1, 4), std::nanf(""),
       3.0f},
  };
  for (const EvaluateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A NaN result fails this comparison too, so an infinite tangent that leaked into the
    // polynomial would show up here.
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f);
  }
}

TEST(CurveTest, KeysStaySortedAndOneTimeHoldsOneKey) {
  AnimationCurve curve({{2, 20}, {0, 0}});
  EXPECT_EQ(curve.Keys()[0].time, 0.0f);
  // AddKey returns the index where the key landed: time 1 goes between 0 and 2.
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(1, 99), -1);  // a key is there already: nothing added
  EXPECT_EQ(curve.AddKey(Keyframe(3, 30, 1, 1)), 3);
  EXPECT_EQ(curve.Length(), 4);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10.0f);
  // Keys at 1, 2 and 3 remain, so time 0 now lies before the first key and reads its value, 10.
  // Index 3 is the first one out of range.
  curve.RemoveKey(0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 10.0f);
  EXPECT_THROW(curve.RemoveKey(3), IndexOutOfRangeError);
  // Unlike AddKey, which answers a taken time with -1, the constructor throws.
  EXPECT_THROW(AnimationCurve({{0, 0}, {0, 1}}), ArgumentError);
  EXPECT_THROW(curve.AddKey(std::nanf(""), 0), ArgumentError);
  // An infinite value is refused, although an infinite tangent is allowed.
  EXPECT_THROW(curve.SetKeys({{0, std::numeric_limits<float>::infinity()}}), ArgumentError);
}

class CurveFieldTest : public testing::Test {
 protected:
  // curveJson is inserted unchanged, so it may be malformed on purpose.
  static std::string Prefab(const std::string& curveJson) {
    return R"({"objects": [{"name": "Shaper", "components": [{"type": "CurveHolder", "fields": {"curve": )" +
           curveJson + "}}]}]}";
  }
  Orlith::Testing::TestWorld world_;
};

TEST_F(CurveFieldTest, ACurveIsAFieldTypeReadCopiedAndDumped) {
  Ref<GameObject> object = world_.InstantiateJson(Prefab("[[1, 2], [0, 0, 0, 4]]"));
  Ref<CurveHolder> holder = object->GetComponent<CurveHolder>();
  ASSERT_EQ(holder->curve_.Length(), 2);
  EXPECT_EQ(holder->curve_.Keys()[0], Keyframe(0, 0, 0, 4));
  EXPECT_EQ(holder->curve_.Keys()[1], Keyframe(1, 2));
  EXPECT_NE(holder->FindField<AnimationCurve>("curve"), nullptr);

  Ref<GameObject> copy = Object::Instantiate(object);
  EXPECT_EQ(copy->GetComponent<CurveHolder>()->curve_, holder->curve_);
  // The dump writes keys in time order, and a key without tangents keeps the short two-number
  // form.
  const std::string dump = PrefabData::DumpComponent(Ref<Component>(holder.Get()));
  EXPECT_NE(dump.find(R"("curve":[[0.0,0.0,0.0,4.0],[1.0,2.0]])"), std::string::npos) << dump;
  // Not given in the data: the constructor's curve.
  Ref<GameObject> plain = world_.InstantiateJson(
      R"({"objects": [{"components": [{"type": "CurveHolder", "fields": {}}]}]})");
  EXPECT_EQ(plain->GetComponent<CurveHolder>()->curve_, AnimationCurve::Linear(0, 0, 1, 1));
}

struct BadCurveCase {
  const char* json;
  const char* message;
};

TEST_F(CurveFieldTest, AMalformedCurveIsAFormatErrorNamingTheKey) {
  // A key has two or four numbers, never three. Items count from 0, so item 1 is the value.
  const BadCurveCase cases[] = {
      {"{\"keys\": []}", "objects[0].components[0].fields.curve: expected a list of keys"},
      {"[[0, 0], [0, 1]]", "fields.curve[1]: a second key at time 0"},
      {"[[0, 0], [1]]", "fields.curve[1]: a key is [time, value] or [time, value, inTangent"},
      {"[[0, 0, 1]]", "fields.curve[0]: a key is [time, value]"},
      {"[[0, \"one\"]]", "fields.curve[0]: item 1 is a text, not a number"},
      {"[[0, 1e39]]", "fields.curve[0]: the key holds a number that is not finite"},
  };
  for (const BadCurveCase& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      PrefabData::FromJson(Prefab(c.json));
      // Reached only if the read did not throw. ADD_FAILURE does not stop the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace Engine
