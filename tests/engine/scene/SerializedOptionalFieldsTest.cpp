/*
 * Checks fields whose value may be absent: optionals, and lists that hold their entries through
 * shared pointers. Prefab JSON is loaded into a Shelf, where null has to become an empty optional
 * or a null pointer, and the dump has to write that null back. Instantiating the prefab then shows
 * that pointed-to entries are duplicated and not shared between the copies.
 */
#include "engine/scene/SerializedFields.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/runtime/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/PrefabData.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

struct Slot {
  ENGINE_STRUCT_FIELDS(key, target)
  std::string key;
  Ref<GameObject> target;
};

// Content lists hold entries by pointer and texts that may be absent.
class Shelf final : public Behaviour {
  ENGINE_COMPONENT(Shelf, Behaviour)
  ENGINE_FIELDS_INLINE(label_, count_, slots_)

 public:
  // The default is a real text, so a test can tell a null that was read from a field that was left
  // alone.
  std::optional<std::string> label_ = "unset";
  std::optional<std::int32_t> count_;
  std::vector<std::shared_ptr<Slot>> slots_;
};

TEST(SerializedOptionalFieldsTest, NullReadsAsNoneAndAbsentEntriesStayAbsent) {
  Orlith::Testing::TestWorld world;
  auto prefab = world.LoadPrefab(R"({"objects": [{"name": "Root", "id": 1,
      "components": [{"type": "Shelf", "fields": {
        "label": null, "count": 7,
        "slots": [{"key": "a", "target": {"ref": 1}}, null]}}]}]})");
  Ref<Shelf> shelf = prefab->Root()->GetComponent<Shelf>();
  EXPECT_FALSE(shelf->label_.has_value());
  // Comparing an optional with a plain value is true only if it holds one, so this also proves
  // that the count is present.
  EXPECT_EQ(shelf->count_, 7);
  // A null entry keeps its place in the list: two elements in the data give two slots, the second
  // a null pointer.
  ASSERT_EQ(shelf->slots_.size(), 2u);
  ASSERT_NE(shelf->slots_[0], nullptr);
  EXPECT_EQ(shelf->slots_[0]->target, prefab->Root());
  EXPECT_EQ(shelf->slots_[1], nullptr);

  const std::string dump = PrefabData::DumpComponent(shelf);
  EXPECT_NE(dump.find(R"("label":null)"), std::string::npos) << dump;
  EXPECT_NE(dump.find(R"("count":7)"), std::string::npos) << dump;
}

// A copy owns new entries whose references point into the copy, never the original's.
TEST(SerializedOptionalFieldsTest, InstantiateCopiesSharedEntriesDeeply) {
  Orlith::Testing::TestWorld world;
  auto prefab = world.LoadPrefab(R"({"objects": [{"name": "Root", "id": 1,
      "components": [{"type": "Shelf", "fields": {
        "label": "top", "slots": [{"key": "a", "target": {"ref": 1}}]}}]}]})");
  Ref<Shelf> original = prefab->Root()->GetComponent<Shelf>();
  Ref<GameObject> copy = Object::Instantiate(prefab->Root());
  Ref<Shelf> copied = copy->GetComponent<Shelf>();
  EXPECT_EQ(copied->label_, "top");
  ASSERT_EQ(copied->slots_.size(), 1u);
  // The pointers themselves are compared: sharing one Slot would let a change in the copy reach
  // the original, and its single target could not point at both roots.
  EXPECT_NE(copied->slots_[0], original->slots_[0]);
  EXPECT_EQ(copied->slots_[0]->target, copy);
  EXPECT_EQ(original->slots_[0]->target, prefab->Root());
}

// An optional text accepts null or a string; the number 3 is neither converted to text nor read as
// absent.
TEST(SerializedOptionalFieldsTest, AWrongKindInsideAnOptionalIsRefused) {
  Orlith::Testing::TestWorld world;
  EXPECT_THROW(world.LoadPrefab(R"({"objects": [{"components": [{"type": "Shelf",
      "fields": {"label": 3}}]}]})"),
               FormatError);
}

}  // namespace
}  // namespace Engine::SceneTests
