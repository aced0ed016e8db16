#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Material;
using Engine::Ref;
using Engine::Shader;

const bool kTintDeclared = Shader::Register("Tests/Tint", {{"_Amount", 0.25f}});

class MaterialTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
  Ref<Shader> tint_ = Shader::Find("Tests/Tint");
};

TEST_F(MaterialTest, StartsWhiteWithTheShadersDefaultsAndKeepsWhatIsSet) {
  ASSERT_TRUE(kTintDeclared && tint_);
  auto material = Material::Create(tint_);
  EXPECT_EQ(material->Shader(), tint_);
  EXPECT_EQ(material->Name(), "Tests/Tint");
  EXPECT_EQ(material->Color(), Engine::Color::White());
  EXPECT_FLOAT_EQ(material->GetFloat("_Amount"), 0.25f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Other"), 0.0f);

  material->SetColor(Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
  material->SetFloat("_Amount", 0.75f);
  material->SetFloat("_Amount", 0.5f);
  material->SetFloat("_Other", 3.0f);  // not read by the shader, but not lost either
  EXPECT_EQ(material->Color(), Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_FLOAT_EQ(material->GetFloat("_Amount"), 0.5f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Other"), 3.0f);
  EXPECT_TRUE(material->HasProperty("_Amount"));
  EXPECT_FALSE(material->HasProperty("_Other"));

  // Two materials of one shader keep their own values.
  auto second = Material::Create(tint_);
  EXPECT_FLOAT_EQ(second->GetFloat("_Amount"), 0.25f);
}

TEST_F(MaterialTest, CreateRefusesAMissingShader) {
  EXPECT_THROW(Material::Create(Ref<Shader>()), Engine::ArgumentNullError);
  Ref<Shader> gone = tint_;
  Engine::Object::DestroyImmediate(gone);
  EXPECT_THROW(Material::Create(gone), Engine::ArgumentNullError);
}

TEST(Material, OutlivingItsShaderLeavesTheMaterialReadable) {
  auto material = Material::Create(Shader::Find("Tests/Tint"));
  Engine::StaticReset::ResetAll();  // retires every shader handed out
  EXPECT_FALSE(material->Shader());
  EXPECT_FLOAT_EQ(material->GetFloat("_Amount"), 0.25f);
  EXPECT_TRUE(material->HasProperty("_Amount"));
}

TEST_F(MaterialTest, DestroyRetiresACreatedMaterialAtTheEndOfTheFrame) {
  auto material = Material::Create(tint_);
  Ref<Material> handle = material;
  Engine::Object::Destroy(handle);
  EXPECT_TRUE(handle);  // deferred, like every object the engine owns
  world_.Step();
  EXPECT_FALSE(handle);
}

}  // namespace
