// Two component types of one bare name in different namespaces: one keeps its identifier as
// its data name, the other is registered under a name of its own. Both must be reachable by
// name from documents without the registry's clash refusal, and copies keep the type.

#include <gtest/gtest.h>

#include "engine/runtime/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabData.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace first {
class Probe : public Behaviour {
  ENGINE_COMPONENT(Probe, Behaviour)
  ENGINE_FIELDS_INLINE(value_)

 public:
  int value_ = 0;
};
}  // namespace first
namespace second {
class Probe : public Behaviour {
  ENGINE_COMPONENT_NAMED(Probe, Behaviour, "SecondProbe")
  ENGINE_FIELDS_INLINE(label_)

 public:
  std::string label_;
};
}  // namespace second

namespace {

class NamedComponentTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(NamedComponentTest, EachTypeIsCreatedUnderItsOwnDataName) {
  struct Case {
    const char* name;
    bool second;
  };
  for (const Case& c : {Case{"Probe", false}, Case{"SecondProbe", true}}) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<Component> made = ComponentRegistry::Create(c.name);  // no clash refusal
    ASSERT_TRUE(made);
    EXPECT_EQ(made->TypeName(), c.name);
    EXPECT_EQ(dynamic_cast<second::Probe*>(made.get()) != nullptr, c.second);
    EXPECT_EQ(dynamic_cast<first::Probe*>(made.get()) != nullptr, !c.second);
  }
  EXPECT_EQ(second::Probe::StaticTypeName(), "SecondProbe");
}

TEST_F(NamedComponentTest, DocumentsAndCopiesUseTheGivenName) {
  auto prefab = PrefabData::FromJson(R"({"objects": [{"name": "Root", "components": [
      {"type": "Probe", "fields": {"value": 4}},
      {"type": "SecondProbe", "fields": {"label": "b"}}]}]})");
  Ref<GameObject> root = Object::Instantiate(prefab->Root());
  Ref<second::Probe> named = root->GetComponent<second::Probe>();
  ASSERT_TRUE(named);
  EXPECT_EQ(named->label_, "b");
  ASSERT_TRUE(root->GetComponent<first::Probe>());
  EXPECT_EQ(root->GetComponent<first::Probe>()->value_, 4);
  const std::string dump = PrefabData::DumpComponent(named);
  EXPECT_NE(dump.find(R"("type":"SecondProbe")"), std::string::npos) << dump;
}

}  // namespace
}  // namespace Engine::SceneTests
