// Shaders in data: a Ref<Shader> field reads {"shader": "<name>"} through Shader::Find and
// dumps the same form back; an unknown name leaves the field empty with Find's warning.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Debug.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SerializedFields.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Engine::Shader;

class ShaderHolder final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShaderHolder, Behaviour)
  ENGINE_FIELDS_INLINE(shader_, passes_, target_)

 public:
  Ref<Shader> shader_;
  std::vector<Ref<Shader>> passes_;
  Ref<Engine::GameObject> target_;  // another reference type: a shader does not fit it
};

// Builds a prefab with one Root object carrying a ShaderHolder and pastes the text between the
// braces of its "fields" object. The caller therefore passes comma-separated key and value pairs
// without outer braces.
std::string Holder(const std::string& fields) {
  return R"({"objects": [{"name": "Root", "id": 1, "components": [{"type": "ShaderHolder",
      "fields": {)" +
         fields + "}}]}]}";
}

TEST(ShaderReferenceTest, AShaderFieldIsReadByNameAndDumpedInTheSameForm) {
  Orlith::Testing::TestWorld world;
  auto prefab = world.LoadPrefab(Holder(
      R"("shader": {"shader": "UI/Default"},
         "passes": [{"shader": "Sprites/Default"}, null, {"shader": "UI/Default"}])"));
  Ref<ShaderHolder> holder = prefab->Root()->GetComponent<ShaderHolder>();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->shader_, Shader::Find("UI/Default"));
  ASSERT_EQ(holder->passes_.size(), 3u);
  EXPECT_EQ(holder->passes_[0], Shader::Find("Sprites/Default"));
  // The null entry keeps its slot instead of being dropped: three entries are read, the middle one
  // is empty and the second UI/Default stays at index 2.
  EXPECT_FALSE(holder->passes_[1].IsAssigned());
  EXPECT_EQ(holder->passes_[2], holder->shader_);

  // The dump reads back into the same shaders, and a copy keeps them.
  const std::string dump = Engine::PrefabData::DumpComponent(holder);
  // The searched text has no space after its colons although the input had one, so this check also
  // depends on the dump being compact JSON.
  EXPECT_NE(dump.find(R"("shader":{"shader":"UI/Default"})"), std::string::npos) << dump;
  // Held by value because the parsed document is a temporary that ends with this statement; a
  // reference into it would dangle on the next line.
  const Engine::FieldValue fields = *Engine::FieldValue::FromJson(dump).Find("fields");
  auto again = world.LoadPrefab(Holder(R"("shader": )" + fields.Find("shader")->ToJson() +
                                       R"(, "passes": )" + fields.Find("passes")->ToJson()));
  Ref<ShaderHolder> reread = again->Root()->GetComponent<ShaderHolder>();
  EXPECT_EQ(reread->shader_, holder->shader_);
  EXPECT_EQ(reread->passes_, holder->passes_);
  Ref<Engine::GameObject> copy = Engine::Object::Instantiate(prefab->Root());
  EXPECT_EQ(copy->GetComponent<ShaderHolder>()->shader_, holder->shader_);
}

TEST(ShaderReferenceTest, AnUnknownNameLeavesTheFieldEmptyWithAWarning) {
  Orlith::Testing::TestWorld world;
  auto prefab = world.LoadPrefab(Holder(R"("shader": {"shader": "Tests/NoSuchShader"})"));
  Ref<ShaderHolder> holder = prefab->Root()->GetComponent<ShaderHolder>();
  ASSERT_TRUE(holder);
  EXPECT_FALSE(holder->shader_);
  EXPECT_TRUE(world.Logged(Engine::LogType::Warning, "Tests/NoSuchShader"));
}

// The text is a body for Holder, and the reason is a part of the expected error message that
// starts with the name of the faulty field.
struct MalformedCase {
  const char* fields;
  const char* why;
};

// Unlike an unknown name, which only warns, these references make the load throw. The third is
// well formed, but the field it is given to holds a GameObject.
TEST(ShaderReferenceTest, AMalformedOrMisplacedShaderReferenceNamesTheField) {
  const MalformedCase cases[] = {
      {R"("shader": {"shader": ""})", "shader: a reference's \"shader\" must be a non-empty text"},
      {R"("shader": {"shader": 3})", "shader: a reference's \"shader\" must be a non-empty text"},
      {R"("target": {"shader": "UI/Default"})", "target: the reference points to a Shader"},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.fields);
    Orlith::Testing::TestWorld world;
    try {
      world.LoadPrefab(Holder(c.fields));
      // Reached only when the load did not throw. The failure is non-fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "read without an error";
    } catch (const Engine::FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << error.what();
    }
  }
}

}  // namespace
