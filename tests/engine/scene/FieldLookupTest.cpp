/*
 * Checks that a component's fields can be looked up at run time by data name and exact type, and
 * that the result points at the live member, not at a copy. LookupPanel declares the fields;
 * PlainLookupPanel adds none and shows that the search goes on into the bases. Each test creates
 * its panel in a TestWorld of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

struct Tally {
  ENGINE_STRUCT_FIELDS(count)
  int count = 0;
};
// Adds nothing to Tally but is a distinct type, which lets a test ask for the base type and get
// nothing.
struct NamedTally : Tally {};

// Data names drop the trailing underscore: title_ is found as "title" and clicks_ as "clicks",
// while Weight keeps its spelling.
class LookupPanel : public Behaviour {
  ENGINE_COMPONENT(LookupPanel, Behaviour)
  ENGINE_FIELDS_INLINE(title_, clicks_, Weight)

 public:
  const std::string& Title() const { return title_; }
  float Weight = 1.0f;

 private:
  std::string title_ = "start";
  NamedTally clicks_;
};

// Declares no fields of its own: the lookup reaches its bases' fields.
class PlainLookupPanel final : public LookupPanel {
  ENGINE_COMPONENT(PlainLookupPanel, LookupPanel)
};

TEST(FieldLookupTest, FindsDeclaredFieldsByDataNameAndExactTypeIncludingPrivateOnes) {
  Orlith::Testing::TestWorld world;
  Ref<LookupPanel> panel = world.CreateWith<LookupPanel>();

  std::string* title = panel->FindField<std::string>("title");
  ASSERT_NE(title, nullptr);
  *title = "changed";
  EXPECT_EQ(panel->Title(), "changed");
  EXPECT_NE(panel->FindField<NamedTally>("clicks"), nullptr);
  EXPECT_EQ(panel->FindField<float>("Weight"), &panel->Weight);
  EXPECT_NE(panel->FindField<bool>("enabled"), nullptr);  // Behaviour's own field

  const Component& readOnly = *panel;
  EXPECT_EQ(readOnly.FindField<std::string>("title"), title);
}

TEST(FieldLookupTest, AMissingNameOrAnotherTypeFindsNothing) {
  Orlith::Testing::TestWorld world;
  Ref<LookupPanel> panel = world.CreateWith<LookupPanel>();
  EXPECT_EQ(panel->FindField<std::string>("title_"), nullptr);  // the identifier, not the name
  EXPECT_EQ(panel->FindField<std::string>("Title"), nullptr);   // names compare exactly
  EXPECT_EQ(panel->FindField<int>("title"), nullptr);
  // A float is not converted to double: a pointer of the wrong type could not refer to the member.
  EXPECT_EQ(panel->FindField<double>("Weight"), nullptr);
  EXPECT_EQ(panel->FindField<Tally>("clicks"), nullptr);  // a base of the field's type
  EXPECT_EQ(panel->FindField<std::string>("missing"), nullptr);
}

TEST(FieldLookupTest, ADerivedTypeWithoutFieldsOfItsOwnFindsItsBasesFields) {
  Orlith::Testing::TestWorld world;
  Ref<PlainLookupPanel> panel = world.CreateWith<PlainLookupPanel>();
  ASSERT_NE(panel->FindField<std::string>("title"), nullptr);
  EXPECT_EQ(*panel->FindField<std::string>("title"), "start");
  // The lookup follows the object's real type, so a reference typed as Component finds the same
  // member.
  Ref<Component> seenAsComponent = panel;
  EXPECT_EQ(seenAsComponent->FindField<float>("Weight"), &panel->Weight);
}

}  // namespace
}  // namespace Engine::SceneTests
