/*
 * Checks how fields declared through the field macros travel between JSON, live components and
 * copies. A prefab is loaded from text, its values are read into a Table with a generic base, and
 * the result is dumped or instantiated again. Text that does not fit a field's type has to fail
 * while the prefab loads. The FieldValue tree is also tested alone, from text to value and back.
 */
#include "engine/scene/SerializedFields.h"

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/PrefabData.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

enum class Mood : std::int32_t { Calm = 0, Angry = 2 };

// A plain struct held in a list field.
struct Entry {
  ENGINE_STRUCT_FIELDS(key, weight, target)
  std::string key;
  float weight = 0.0f;
  Ref<GameObject> target;
};

// A generic base with fields of its own, as single-instance components are built.
template <class T>
class Keeper : public Behaviour {
  ENGINE_ABSTRACT_COMPONENT(Keeper, Behaviour)
  ENGINE_FIELDS_INLINE(persistent_)

 public:
  bool persistent_ = false;
};

class Table final : public Keeper<Table> {
  ENGINE_COMPONENT(Table, Keeper<Table>)
  ENGINE_FIELDS_INLINE(entries_, mood_, tint_, cell_, bytes_)

 public:
  std::vector<Entry> entries_;
  Mood mood_ = Mood::Calm;
  Color tint_ = Color(1, 1, 1, 1);
  Vector2Int cell_;
  Color32 bytes_;
};

TEST(SerializedFieldsTest, DataNamesDropTheTrailingUnderscoreAndBaseFieldsComeFirst) {
  // The list holds only the names Table declares itself, in the order given to the macro; the
  // base's "persistent" shows up in the dump instead.
  EXPECT_EQ(Table::EngineFieldNames(),
            (std::vector<std::string>{"entries", "mood", "tint", "cell", "bytes"}));
  Orlith::Testing::TestWorld world;
  Ref<Table> table = world.CreateWith<Table>();
  const std::string dump = PrefabData::DumpComponent(table);
  // The searched text "fields":{ is 10 characters long, so "enabled" has to be the very first key
  // inside the braces. Were both texts absent, npos + 10 would wrap to 9 and the check would still
  // fail.
  EXPECT_EQ(dump.find("\"enabled\""), dump.find("\"fields\":{") + 10) << dump;
  EXPECT_LT(dump.find("\"persistent\""), dump.find("\"entries\"")) << dump;
}

TEST(SerializedFieldsTest, StructListsEnumsAndValueTypesReadAndCopyWithRemappedReferences) {
  Orlith::Testing::TestWorld world;
  auto prefab = world.LoadPrefab(R"({"objects": [{"name": "Root", "id": 1,
      "components": [{"type": "Table", "fields": {
        "persistent": true, "mood": 2, "tint": [0.5, 0.25, 0, 1], "cell": [3, -4],
        "bytes": [255, 0, 128, 7],
        "entries": [{"key": "a", "weight": 1.5, "target": {"ref": 1}}, {"key": "b"}]}}],
      "children": [{"name": "Child"}]}]})");
  Ref<Table> table = prefab->Root()->GetComponent<Table>();
  EXPECT_TRUE(table->persistent_);
  EXPECT_EQ(table->mood_, Mood::Angry);
  EXPECT_EQ(table->tint_, Color(0.5f, 0.25f, 0, 1));
  EXPECT_EQ(table->cell_, Vector2Int(3, -4));
  // The array is read in the order r, g, b, a, so the third number lands in b.
  EXPECT_EQ(table->bytes_.b, 128);
  ASSERT_EQ(table->entries_.size(), 2u);
  EXPECT_EQ(table->entries_[0].target, prefab->Root());
  // The second entry gives no target, which leaves the reference unassigned.
  EXPECT_FALSE(table->entries_[1].target.IsAssigned());

  Ref<GameObject> copy = Object::Instantiate(prefab->Root());
  Ref<Table> copied = copy->GetComponent<Table>();
  // The reference to the prefab's root has to become one to the copy's root; a plain member copy
  // would still point at the original.
  EXPECT_EQ(copied->entries_[0].target, copy);
  EXPECT_EQ(copied->entries_[0].key, "a");
  EXPECT_TRUE(copied->persistent_);
}

TEST(SerializedFieldsTest, ValuesOutOfTheirTypesRangeAreRefused) {
  Orlith::Testing::TestWorld world;
  // Each text breaks one rule: 256 does not fit a byte, 1.5 is no integer, 1 is no bool, an object
  // is no list, and a string is no float.
  for (const char* fields :
       {R"({"bytes": [256, 0, 0, 0]})", R"({"cell": [1.5, 0]})", R"({"persistent": 1})",
        R"({"entries": {"key": "a"}})", R"({"entries": [{"weight": "heavy"}]})"}) {
    SCOPED_TRACE(fields);
    const std::string json =
        std::string(R"({"objects": [{"components": [{"type": "Table", "fields": )") + fields +
        "}]}]}";
    EXPECT_THROW(world.LoadPrefab(json), FormatError);
  }
}

TEST(SerializedFieldsTest, FieldValuesRoundTripThroughJsonText) {
  // The text has no spaces because the comparison is exact. The last number is -(2^53 + 1), which
  // a double cannot hold, so it survives only if integers are kept as integers.
  const std::string text =
      R"({"a":[1,2.5,"x",null,true],"b":{"nested":{"ref":3}},"c":-9007199254740993})";
  EXPECT_EQ(FieldValue::FromJson(text).ToJson(), text);
  EXPECT_THROW(FieldValue::FromJson("{\"a\": }"), FormatError);
}

}  // namespace
}  // namespace Engine::SceneTests
