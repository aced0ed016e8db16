/*
 * Checks how shaders are declared, found by name, reset and destroyed, and how property ids and
 * global values behave around them. The namespace-scope constants register their shaders during
 * static initialisation, so the declarations exist before a test body runs and are shared by the
 * tests, which reach them through Shader::Find. A declaration outlives the objects made from it:
 * after a static reset or a destroyed shader, the next Find hands out a new object. Property ids
 * also survive the reset, while global values fall back to their defaults.
 */
#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Engine::Shader;

// Shaders of this test program, declared the way the game declares its own.
const bool kGlowDeclared = Shader::Register("Tests/Glow", {{"_Strength", 0.5f}, {"_Radius", 2.0f}});
// Two declarations of one name with different properties. Both calls return true, as the test
// below asserts; the conflict shows only in Find, which logs an error and returns an empty
// reference instead of picking one of them.
const bool kTwiceFirst = Shader::Register("Tests/Twice", {{"_A", 1.0f}});
const bool kTwiceSecond = Shader::Register("Tests/Twice", {{"_B", 2.0f}});

TEST(Shader, FindAnswersOneObjectPerDeclaredNameWithItsProperties) {
  Orlith::Testing::TestWorld world;
  ASSERT_TRUE(kGlowDeclared);
  Ref<Shader> glow = Shader::Find("Tests/Glow");
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->Name(), "Tests/Glow");
  EXPECT_EQ(Shader::Find("Tests/Glow"), glow);
  EXPECT_TRUE(glow->HasProperty("_Strength"));
  EXPECT_TRUE(glow->HasProperty("_Radius"));
  EXPECT_FALSE(glow->HasProperty("_strength"));  // names compare exactly
  EXPECT_EQ(glow->FloatDefault("_Radius"), 2.0f);
  // A missing property answers nullopt rather than 0, so a caller can tell it from a property
  // whose default is 0.
  EXPECT_EQ(glow->FloatDefault("_Missing"), std::nullopt);
  EXPECT_EQ(world.FailureCount(), 0u);
}

TEST(Shader, UnknownOrTwiceDeclaredNamesAnswerNothingAndSaySo) {
  Orlith::Testing::TestWorld world;
  ASSERT_TRUE(kTwiceFirst && kTwiceSecond);
  EXPECT_FALSE(Shader::Find("Tests/Nowhere").IsAssigned());
  EXPECT_TRUE(world.Logged(Engine::LogType::Warning, "Tests/Nowhere"));
  EXPECT_FALSE(Shader::Find("Tests/Twice").IsAssigned());
  EXPECT_TRUE(world.Logged(Engine::LogType::Error, "Tests/Twice"));
}

TEST(Shader, StaticResetRetiresHandedOutShadersAndKeepsTheDeclarations) {
  Ref<Shader> before = Shader::Find("Tests/Glow");
  ASSERT_TRUE(before);
  Engine::StaticReset::ResetAll();
  // Nothing assigned to this reference: it turns false because the reset retired the shader behind
  // it. Code that keeps a Ref<Shader> across a reset has to call Find again.
  EXPECT_FALSE(before);
  Ref<Shader> after = Shader::Find("Tests/Glow");
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->HasProperty("_Strength"));
}

TEST(Shader, ADestroyedShaderIsReplacedOnTheNextFind) {
  Orlith::Testing::TestWorld world;
  Ref<Shader> first = Shader::Find("Tests/Glow");
  Engine::Object::DestroyImmediate(first);
  Ref<Shader> second = Shader::Find("Tests/Glow");
  ASSERT_TRUE(second);
  // The identity can still be read from a reference whose shader is gone, so the differing values
  // show that Find made another object and did not revive the first.
  EXPECT_NE(second.Identity(), first.Identity());
}

}  // namespace

namespace {

using Engine::ShaderProperty;
using Engine::ShaderPropertyType;

// Runs once during static initialisation and declares one property of each kind the test's table
// lists, two keywords and two passes.
const bool kAllKindsDeclared = [] {
  Engine::ShaderDeclaration declaration;
  declaration.properties = {
      ShaderProperty::Float("_F", 0.5f),
      ShaderProperty::Int("_I", 7),
      ShaderProperty::Color("_C", Engine::Color(0.1f, 0.2f, 0.3f, 0.4f)),
      ShaderProperty::Vector("_V", Engine::Vector4(1, 2, 3, 4)),
      ShaderProperty::VectorArray("_A", 3, Engine::Vector4(5, 6, 7, 8)),
      ShaderProperty::Matrix("_M", Engine::Matrix4x4::Scale(Engine::Vector3(2, 2, 2))),
      ShaderProperty::Texture("_T", Engine::DefaultTexture::Grey)};
  declaration.keywords = {"GLOW_ON", "OUTLINE_ON"};
  Engine::ShaderPass first;
  first.name = "First";
  first.blend = Engine::BlendMode::Max;
  Engine::ShaderPass second;
  second.name = "Second";
  // The passes are copied into the list here, so a change to either local after this line would
  // not reach the declaration. Their order sets the indexes: First is 0 and Second is 1.
  declaration.passes = {first, second};
  return Shader::Register("Tests/AllKinds", std::move(declaration));
}();

TEST(ShaderDeclaration, EveryKindOfPropertyKeywordsAndPassesAreDeclaredWithTheirDefaults) {
  Orlith::Testing::TestWorld world;
  ASSERT_TRUE(kAllKindsDeclared);
  Ref<Shader> shader = Shader::Find("Tests/AllKinds");
  ASSERT_TRUE(shader);
  EXPECT_TRUE(shader->IsSupported());
  const struct {
    const char* name;
    ShaderPropertyType type;
  } kinds[] = {{"_F", ShaderPropertyType::Float},       {"_I", ShaderPropertyType::Int},
               {"_C", ShaderPropertyType::Color},       {"_V", ShaderPropertyType::Vector},
               {"_A", ShaderPropertyType::VectorArray}, {"_M", ShaderPropertyType::Matrix},
               {"_T", ShaderPropertyType::Texture}};
  for (const auto& kind : kinds) {
    EXPECT_TRUE(shader->HasProperty(kind.name)) << kind.name;
    // The lookup by name and the lookup by id must agree for each kind.
    EXPECT_TRUE(shader->HasProperty(Shader::PropertyToID(kind.name))) << kind.name;
    EXPECT_EQ(shader->PropertyType(Shader::PropertyToID(kind.name)), kind.type) << kind.name;
  }
  EXPECT_FALSE(shader->HasProperty("_Missing"));
  const Engine::ShaderPropertySheet& defaults = shader->Defaults();
  EXPECT_EQ(defaults.ReadFloat(Shader::PropertyToID("_F")), 0.5f);
  EXPECT_EQ(defaults.ReadInt(Shader::PropertyToID("_I")), 7);
  EXPECT_EQ(defaults.ReadColor(Shader::PropertyToID("_C")), Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
  // The declaration gave a count of 3 and one vector, and the default is that vector repeated:
  // three times (5, 6, 7, 8).
  EXPECT_EQ(*defaults.ReadVectorArray(Shader::PropertyToID("_A")),
            std::vector<Engine::Vector4>(3, Engine::Vector4(5, 6, 7, 8)));
  EXPECT_EQ(shader->TextureDefault(Shader::PropertyToID("_T")), Engine::DefaultTexture::Grey);
  EXPECT_EQ(shader->Keywords(), (std::vector<std::string>{"GLOW_ON", "OUTLINE_ON"}));
  ASSERT_EQ(shader->PassCount(), 2);
  EXPECT_EQ(shader->Pass(0).blend, Engine::BlendMode::Max);
  EXPECT_EQ(shader->FindPass("Second"), 1);
  EXPECT_EQ(shader->FindPass("Third"), -1);
  // With two passes the valid indexes are 0 and 1, so 2 is the first one out of range. Pass throws
  // there, whereas FindPass reports an unknown name with -1.
  EXPECT_THROW(shader->Pass(2), Engine::ArgumentOutOfRangeError);
  // The length is checked when the property is built, before any declaration or Register call is
  // involved.
  EXPECT_THROW(ShaderProperty::VectorArray("_TooLong", 33), Engine::ArgumentOutOfRangeError);

  // The float shorthand declares floats and the default pass: the sprite look, alpha blended.
  Ref<Shader> glow = Shader::Find("Tests/Glow");
  ASSERT_EQ(glow->PassCount(), 1);
  EXPECT_EQ(glow->Pass(0).blend, Engine::BlendMode::Alpha);
  EXPECT_EQ(glow->PropertyType(Shader::PropertyToID("_Radius")), ShaderPropertyType::Float);
}

// Ids are compared with the values first handed out, not with fixed numbers. Because they hold
// through a reset, an id that code has cached keeps naming the same property, and NameOf still
// leads back to the text.
TEST(ShaderDeclaration, PropertyIdsStayTheSameThroughStaticResets) {
  const std::int32_t main = Shader::PropertyToID("_MainTex");
  const std::int32_t fresh = Shader::PropertyToID("_ANameOnlyThisTestUses");
  EXPECT_NE(main, fresh);
  EXPECT_EQ(Shader::PropertyToID("_MainTex"), main);
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(Shader::PropertyToID("_MainTex"), main);
  EXPECT_EQ(Shader::PropertyToID("_ANameOnlyThisTestUses"), fresh);
  EXPECT_EQ(Engine::ShaderPropertyIds::NameOf(fresh), "_ANameOnlyThisTestUses");
}

TEST(ShaderGlobals, GlobalsOfEveryKindReadBackUntilTheStaticReset) {
  Orlith::Testing::TestWorld world;
  Shader::SetGlobalFloat("_GF", 1.5f);
  Shader::SetGlobalInt("_GI", 3);
  Shader::SetGlobalColor("_GC", Engine::Color::Red());
  // Set by id here and read by name below, so both forms must address the same global.
  Shader::SetGlobalVector(Shader::PropertyToID("_GV"), Engine::Vector4(1, 2, 3, 4));
  Shader::SetGlobalMatrix("_GM", Engine::Matrix4x4::Translate(Engine::Vector3(1, 0, 0)));
  Shader::SetGlobalVectorArray("_GA", {Engine::Vector4(9, 9, 9, 9)});
  auto texture = Engine::Texture2D::Create(1, 1);
  // Takes a raw pointer; the local shared pointer keeps the texture alive to the end of the test.
  Shader::SetGlobalTexture("_GT", texture.get());
  EXPECT_EQ(Shader::GetGlobalFloat("_GF"), 1.5f);
  EXPECT_EQ(Shader::GetGlobalInt("_GI"), 3);
  EXPECT_EQ(Shader::GetGlobalColor("_GC"), Engine::Color::Red());
  EXPECT_EQ(Shader::GetGlobalVector("_GV"), Engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(Shader::GetGlobalMatrix("_GM"), Engine::Matrix4x4::Translate(Engine::Vector3(1, 0, 0)));
  EXPECT_EQ(Shader::GetGlobalVectorArray("_GA").size(), 1u);
  EXPECT_EQ(Shader::GetGlobalTexture("_GT"), Ref<Engine::Texture>(texture.get()));
  // An array of 33 vectors is refused for a global too, with the same error type as in a
  // declaration.
  EXPECT_THROW(Shader::SetGlobalVectorArray("_GA", std::vector<Engine::Vector4>(33)),
               Engine::ArgumentOutOfRangeError);
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(Shader::GetGlobalFloat("_GF"), 0.0f);
  EXPECT_EQ(Shader::GetGlobalMatrix("_GM"), Engine::Matrix4x4::Identity());
  // The local pointer still owns the texture at this point, so the empty answer comes from the
  // reset clearing the global, not from the texture's owner letting go. A cleared float reads 0
  // and a cleared matrix reads identity, without an error.
  EXPECT_FALSE(Shader::GetGlobalTexture("_GT").IsAssigned());
}

}  // namespace
