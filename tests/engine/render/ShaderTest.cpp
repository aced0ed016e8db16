#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "engine/runtime/StaticReset.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Engine::Shader;

// Shaders of this test program, declared the way the game declares its own.
const bool kGlowDeclared = Shader::Register("Tests/Glow", {{"_Strength", 0.5f}, {"_Radius", 2.0f}});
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
  EXPECT_NE(second.Identity(), first.Identity());
}

}  // namespace
