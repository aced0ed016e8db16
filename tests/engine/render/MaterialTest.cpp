/*
 * Checks how a material combines its shader's declared defaults with values set on it, and how
 * copies, keywords and lifetimes behave. Two test shaders are registered while static objects are
 * initialised, and the tests then look them up by name. Reads fall back from a set value to the
 * shader's default and then to a neutral value for the kind, such as 0 or identity. The last test
 * covers a property block, which stores the same kinds of value without a shader behind it.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Material;
using Engine::Ref;
using Engine::Shader;

// Registration happens in the initialiser of a namespace-scope constant, before the tests run. The
// stored result is asserted in the first test, so a failed registration is reported there and not
// as a puzzling null shader.
const bool kTintDeclared = Shader::Register("Tests/Tint", {{"_Amount", 0.25f}});

// world_ is declared before tint_, so the world exists when the shader is looked up and is still
// there when the handle is destroyed.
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
  // Tests/Tint declares no `_Color`, so the colour falls back to white. In the same way `_Other`,
  // neither declared nor set, reads as 0.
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
  // HasProperty goes by what the shader declares, not by what has been set: `_Other` holds 3 at
  // this point and the answer is still false.
  EXPECT_FALSE(material->HasProperty("_Other"));

  // Two materials of one shader keep their own values.
  auto second = Material::Create(tint_);
  // The first material now holds 0.5 for `_Amount`, so reading 0.25 here shows that setting a
  // value did not write through to the shader's default.
  EXPECT_FLOAT_EQ(second->GetFloat("_Amount"), 0.25f);
}

// An empty handle and a handle to a destroyed shader are refused alike. `gone` refers to the same
// object as tint_, so the fixture's handle is dead too for the rest of this test.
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
  // No value was set on this material, so 0.25 comes from the shader's declaration. It has to stay
  // readable after the shader object itself has been retired.
  EXPECT_FLOAT_EQ(material->GetFloat("_Amount"), 0.25f);
  EXPECT_TRUE(material->HasProperty("_Amount"));
}

TEST_F(MaterialTest, DestroyRetiresACreatedMaterialAtTheEndOfTheFrame) {
  auto material = Material::Create(tint_);
  Ref<Material> handle = material;
  Engine::Object::Destroy(handle);
  EXPECT_TRUE(handle);  // deferred, like every object the engine owns
  world_.Step();
  // The local `material` is still in scope here, yet the handle reads false: a handle reports
  // whether the engine object is alive, not whether somebody still holds it.
  EXPECT_FALSE(handle);
}

}  // namespace

namespace {

// Declares several kinds of property with defaults that differ from the neutral fallbacks where
// the kind allows it, such as 4 instead of 0 and half grey instead of white, so that a default
// which is ignored shows up in the reads.
const bool kKindsDeclared = Shader::Register(
    "Tests/MaterialKinds",
    Engine::ShaderDeclaration{
        {Engine::ShaderProperty::Int("_Count", 4),
         Engine::ShaderProperty::Vector("_Offset", {1, 1, 0, 0}),
         Engine::ShaderProperty::VectorArray("_Taps", 2),
         Engine::ShaderProperty::Texture("_MainTex"),
         Engine::ShaderProperty::Color("_Color", Engine::Color(0.5f, 0.5f, 0.5f, 1.0f))},
        {"GLOW_ON"},
        {}});

TEST_F(MaterialTest, ValuesOfEveryKindAreSetAndReadByNameOrIdOverTheShadersDefaults) {
  ASSERT_TRUE(kKindsDeclared);
  auto material = Material::Create(Shader::Find("Tests/MaterialKinds"));
  // Names and ids address the same value, so the test writes through one and reads through the
  // other.
  const std::int32_t count = Shader::PropertyToID("_Count");
  EXPECT_EQ(material->GetInt("_Count"), 4);
  EXPECT_EQ(material->GetVector("_Offset"), Engine::Vector4(1, 1, 0, 0));
  // A declared array starts with its declared length, here two zero vectors. An undeclared matrix
  // reads as identity, which leaves points unmoved, where a zero matrix would collapse them.
  EXPECT_EQ(material->GetVectorArray("_Taps"), std::vector<Engine::Vector4>(2));
  EXPECT_EQ(material->GetMatrix("_Nothing"), Engine::Matrix4x4::Identity());
  EXPECT_FALSE(material->GetTexture("_MainTex").IsAssigned());
  EXPECT_EQ(material->Color(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));  // the declared `_Color`

  material->SetInt(count, 9);
  material->SetVector("_Offset", Engine::Vector4(0, 0, 2, 2));
  // A set array replaces the whole default, length included: one vector is given for a declared
  // length of 2, and the size read back below is 1.
  material->SetVectorArray(Shader::PropertyToID("_Taps"), {Engine::Vector4(1, 0.5f, 0, 0)});
  material->SetMatrix("_World", Engine::Matrix4x4::Translate(Engine::Vector3(3, 0, 0)));
  auto texture = Engine::Texture2D::Create(2, 2);
  material->SetTexture("_MainTex", texture.get());
  material->SetColor("_Color", Engine::Color::Red());
  EXPECT_EQ(material->GetInt("_Count"), 9);
  EXPECT_EQ(material->GetFloat(count), 9.0f);  // an int reads as a float
  EXPECT_EQ(material->GetVector(Shader::PropertyToID("_Offset")), Engine::Vector4(0, 0, 2, 2));
  EXPECT_EQ(material->GetVectorArray("_Taps").size(), 1u);
  EXPECT_EQ(material->GetMatrix(Shader::PropertyToID("_World")),
            Engine::Matrix4x4::Translate(Engine::Vector3(3, 0, 0)));
  EXPECT_EQ(material->GetTexture(Shader::PropertyToID("_MainTex")),
            Ref<Engine::Texture>(texture.get()));
  EXPECT_EQ(material->Color(), Engine::Color::Red());
  EXPECT_EQ(material->GetVector("_Color"),
            Engine::Vector4(1, 0, 0, 1));  // a colour reads as a vector
  // The array length has an upper limit, and 33 vectors are over it. The call throws and does not
  // shorten the array.
  EXPECT_THROW(material->SetVectorArray("_Taps", std::vector<Engine::Vector4>(33)),
               Engine::ArgumentOutOfRangeError);
}

TEST_F(MaterialTest, CopiesTakeEverythingAndThenGoTheirOwnWay) {
  auto original = Material::Create(Shader::Find("Tests/MaterialKinds"));
  original->SetName("original");
  // This shader does not declare `_Amount`. The value is stored regardless, and the copies below
  // must carry it along.
  original->SetFloat("_Amount", 0.75f);
  original->EnableKeyword("GLOW_ON");
  auto copy = Material::Create(Ref<Material>(original));
  EXPECT_EQ(copy->Name(), "original");
  EXPECT_EQ(copy->Shader(), original->Shader());
  EXPECT_NE(copy->GetInstanceID(), original->GetInstanceID());
  EXPECT_FLOAT_EQ(copy->GetFloat("_Amount"), 0.75f);
  EXPECT_TRUE(copy->IsKeywordEnabled("GLOW_ON"));
  // Changing the copy and then reading the original shows that values and keywords were duplicated
  // and are not shared.
  copy->SetFloat("_Amount", 0.1f);
  copy->DisableKeyword("GLOW_ON");
  EXPECT_FLOAT_EQ(original->GetFloat("_Amount"), 0.75f);
  EXPECT_TRUE(original->IsKeywordEnabled("GLOW_ON"));

  // Properties from another material replace this one's, shader and name stay.
  auto tint = Material::Create(tint_);
  tint->SetName("tint");
  tint->SetFloat("_Other", 5.0f);
  // This replaces the whole set of values and does not merge: `_Other` was set to 5 on `tint` but
  // not on `original`, so it reads 0 afterwards. Keywords are taken over as well.
  tint->CopyPropertiesFromMaterial(original);
  EXPECT_EQ(tint->Shader(), tint_);
  EXPECT_EQ(tint->Name(), "tint");
  EXPECT_FLOAT_EQ(tint->GetFloat("_Amount"), 0.75f);
  EXPECT_FLOAT_EQ(tint->GetFloat("_Other"), 0.0f);
  EXPECT_EQ(tint->ShaderKeywords(), std::vector<std::string>{"GLOW_ON"});

  // A new shader reads the values already set.
  tint->SetShader(Shader::Find("Tests/MaterialKinds"));
  // `_Count` was not set on either material, so 4 is the new shader's default. `_Amount` is not
  // declared by this shader, but the value copied earlier survives the switch.
  EXPECT_EQ(tint->GetInt("_Count"), 4);
  EXPECT_FLOAT_EQ(tint->GetFloat("_Amount"), 0.75f);
  EXPECT_THROW(tint->SetShader(Ref<Shader>()), Engine::ArgumentNullError);
  EXPECT_THROW(Material::Create(Ref<Material>()), Engine::ArgumentNullError);
  EXPECT_THROW(tint->CopyPropertiesFromMaterial(Ref<Material>()), Engine::ArgumentNullError);
}

// Enabling "B" a second time neither adds it again nor moves it behind "A".
TEST_F(MaterialTest, KeywordsAreKeptOnceInTheOrderTheyWereEnabled) {
  auto material = Material::Create(tint_);
  material->EnableKeyword("B");
  material->EnableKeyword("A");
  material->EnableKeyword("B");
  EXPECT_EQ(material->ShaderKeywords(), (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(material->IsKeywordEnabled("A"));
  material->DisableKeyword("B");
  EXPECT_FALSE(material->IsKeywordEnabled("B"));
  // The given list replaces the old one, so "A" is gone. The repeated "X" keeps its first place
  // and the empty string is dropped.
  material->SetShaderKeywords({"X", "Y", "X", ""});
  EXPECT_EQ(material->ShaderKeywords(), (std::vector<std::string>{"X", "Y"}));
}

// A block has no shader to supply defaults, so an unset name reads as the neutral value of its
// kind, and HasProperty answers for what has been set, unlike the same call on a material.
TEST(MaterialPropertyBlockTest, HoldsValuesOfEveryKindUntilCleared) {
  Orlith::Testing::TestWorld world;
  Engine::MaterialPropertyBlock block;
  EXPECT_TRUE(block.IsEmpty());
  EXPECT_EQ(block.GetFloat("_A"), 0.0f);
  block.SetFloat("_A", 2.0f);
  block.SetInt(Shader::PropertyToID("_B"), 3);
  block.SetColor("_C", Engine::Color::Blue());
  block.SetVector("_D", Engine::Vector4(1, 2, 3, 4));
  block.SetMatrix("_E", Engine::Matrix4x4::Scale(Engine::Vector3(2, 2, 2)));
  block.SetVectorArray("_F", {Engine::Vector4(1, 1, 1, 1)});
  auto texture = Engine::Texture2D::Create(1, 1);
  block.SetTexture("_G", texture.get());
  EXPECT_EQ(block.GetFloat(Shader::PropertyToID("_A")), 2.0f);
  EXPECT_EQ(block.GetInt("_B"), 3);
  EXPECT_EQ(block.GetColor("_C"), Engine::Color::Blue());
  EXPECT_EQ(block.GetVector("_D"), Engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(block.GetMatrix("_E"), Engine::Matrix4x4::Scale(Engine::Vector3(2, 2, 2)));
  EXPECT_EQ(block.GetVectorArray("_F").size(), 1u);
  EXPECT_EQ(block.GetTexture("_G"), Ref<Engine::Texture>(texture.get()));
  EXPECT_TRUE(block.HasProperty("_G"));
  // One name holds one value whatever its kind, so storing a float under `_G` discards the
  // texture, which then reads as unassigned.
  block.SetFloat("_G", 1.0f);  // a set replaces whatever kind the name held
  EXPECT_FALSE(block.GetTexture("_G").IsAssigned());
  // The array limit applies to blocks as it does to materials.
  EXPECT_THROW(block.SetVectorArray("_F", std::vector<Engine::Vector4>(40)),
               Engine::ArgumentOutOfRangeError);
  block.Clear();
  EXPECT_TRUE(block.IsEmpty());
  EXPECT_FALSE(block.HasProperty("_A"));
}

}  // namespace
