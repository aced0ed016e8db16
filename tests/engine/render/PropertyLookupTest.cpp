// The order a draw looks properties up in: the property block, then the material, then the
// globals, then the shader's default; and the globals the engine sets itself.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Time.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Shader;
using Engine::Vector4;
using RenderTests::Unit;

// Turns a name into the number that shader code uses for its lookups. The tests set values by
// name, so both ways have to lead to the same property.
std::int32_t Id(const char* name) { return Shader::PropertyToID(name); }

// Red: the declared float `_Value` (default 10 / 255). Green: `_Loose`, which no declaration
// names. Blue: the red of `_Tex` (declared black).
const bool kLookupDeclared = [] {
  // Runs during static initialisation, before any test, so the fixture's Shader::Find can already
  // see the shader. The result is kept in a constant that the first test asserts, which tells a
  // failed registration from a failed lookup.
  Engine::ShaderDeclaration declaration;
  declaration.properties = {Engine::ShaderProperty::Float("_Value", Unit(10)),
                            Engine::ShaderProperty::Texture("_Tex", Engine::DefaultTexture::Black)};
  Engine::ShaderPass pass;
  // The tests compare the bytes read back exactly, so the shader's output must reach the target
  // without being mixed with what was there.
  pass.blend = Engine::BlendMode::Replace;
  pass.fragment = [](const Engine::ShaderContext& context) {
    // The three lookups happen here, once for each call of the pass function, and their results
    // are captured by value. The inner function then runs per pixel without searching again.
    return Engine::PerPixel([value = context.GetFloat(Id("_Value")),
                             loose = context.GetFloat(Id("_Loose")),
                             texture = context.GetTexture(Id("_Tex"))](Engine::Fragment&) {
      return Color(value, loose, texture.Sample({0.5f, 0.5f}).r, 1.0f);
    });
  };
  declaration.passes = {pass};
  return Shader::Register("Tests/Lookup", std::move(declaration));
}();

class PropertyLookupTest : public testing::Test {
 protected:
  // Draws one quad over a target of a single pixel, so the colour read back is the result of one
  // lookup of each property. A null block means that the draw has none and the search starts at
  // the material.
  Color32 DrawAndRead(const Engine::MaterialPropertyBlock* block) {
    auto target = Engine::RenderTexture::Create(1, 1);
    RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, 1, 1), material_, 0, block);
    return RenderTests::ReadBack(target)[0];
  }

  // Declared before the material because members are built in this order and destroyed in reverse:
  // the world exists before the material is created and outlives it.
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Material> material_ =
      Engine::Material::Create(Shader::Find("Tests/Lookup"));
};

TEST_F(PropertyLookupTest, BlockThenMaterialThenGlobalsThenTheShadersDefault) {
  ASSERT_TRUE(kLookupDeclared);
  // Each place holds its own value: the block 40, the material 30, the globals 20 (and one
  // more for the undeclared `_Loose`).
  struct Case {
    std::string name;
    bool block;
    bool material;
    bool global;
    int value;  // what `_Value` reads
    int loose;  // what `_Loose` reads
  };
  // Globals cannot be unset, so the cases without one come first.
  const Case cases[] = {
      {"nothing set", false, false, false, 10, 0},
      {"material", false, true, false, 30, 31},
      {"block", true, false, false, 40, 41},
      {"block over material", true, true, false, 40, 41},
      {"global", false, false, true, 20, 21},
      {"material over global", false, true, true, 30, 31},
      {"block over global", true, false, true, 40, 41},
      {"block over material and global", true, true, true, 40, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new material in each round drops the values set by the case before. The block is local to
    // the loop for the same reason.
    material_ = Engine::Material::Create(Shader::Find("Tests/Lookup"));
    Engine::MaterialPropertyBlock block;
    if (c.block) {
      block.SetFloat("_Value", Unit(40));
      block.SetFloat("_Loose", Unit(41));
    }
    if (c.material) {
      material_->SetFloat("_Value", Unit(30));
      material_->SetFloat("_Loose", Unit(31));
    }
    if (c.global) {
      Shader::SetGlobalFloat("_Value", Unit(20));
      Shader::SetGlobalFloat("_Loose", Unit(21));
    }
    // Without a block in the case, null is passed rather than an empty block, so those rows test a
    // draw that has none at all.
    const Color32 read = DrawAndRead(c.block ? &block : nullptr);
    EXPECT_EQ(read.r, c.value);
    EXPECT_EQ(read.g, c.loose);
  }
}

TEST_F(PropertyLookupTest, TexturesFollowTheSameOrderAndADestroyedOneIsPassedOver) {
  const auto solid = [](std::uint8_t red) {
    auto texture = Engine::Texture2D::Create(1, 1);
    texture->SetPixel(0, 0, Color32(red, 0, 0, 255));
    return texture;
  };
  auto inBlock = solid(60);
  auto inMaterial = solid(70);
  auto global = solid(80);
  // This has to come before the global is set, as a global can't be taken back. The steps below
  // then add one place at a time, from the weakest to the strongest, while the earlier ones stay
  // set.
  EXPECT_EQ(DrawAndRead(nullptr).b, 0);  // the declared default: black
  Shader::SetGlobalTexture("_Tex", global.get());
  EXPECT_EQ(DrawAndRead(nullptr).b, 80);
  material_->SetTexture("_Tex", inMaterial.get());
  EXPECT_EQ(DrawAndRead(nullptr).b, 70);
  Engine::MaterialPropertyBlock block;
  block.SetTexture("_Tex", inBlock.get());
  EXPECT_EQ(DrawAndRead(&block).b, 60);
  // The local pointer still holds the object, and the block still names it, but it now counts as
  // destroyed. The lookup must treat that entry as not set and go on to the material's texture,
  // 70, instead of ending with the shader's black.
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Texture2D>(inBlock));
  EXPECT_EQ(DrawAndRead(&block).b, 70);
}

TEST_F(PropertyLookupTest, TheEngineSetsTimeAndTargetSizeGlobalsWhenItDraws) {
  // Half speed makes the two clocks differ: three frames of 0.25 s add 0.75 s unscaled but only
  // 0.375 s scaled. Mixing up the two globals would then be noticed.
  Engine::Time::SetTimeScale(0.5f);
  world_.StepFrames(3, 0.25);
  auto target = Engine::RenderTexture::Create(8, 4);
  RenderTests::Clear(target, Color::Clear());
  RenderTests::DrawPixels(target, RenderTests::Quad(0, 0, 1, 1), material_, 0);
  const float scaled = Engine::Time::ScaledTime();
  const float unscaled = Engine::Time::UnscaledTime();
  ASSERT_GT(unscaled, scaled);
  EXPECT_EQ(Shader::GetGlobalVector(Engine::BuiltinShaders::kTime),
            Vector4(scaled / 20.0f, scaled, scaled * 2.0f, scaled * 3.0f));
  EXPECT_EQ(Shader::GetGlobalVector(Engine::BuiltinShaders::kUnscaledTime),
            Vector4(unscaled / 20.0f, unscaled, unscaled * 2.0f, unscaled * 3.0f));
  // Width and height, then one plus the inverse of each: 1 + 1/8 = 1.125 and 1 + 1/4 = 1.25. The
  // sides differ so that swapped ones would fail.
  EXPECT_EQ(Shader::GetGlobalVector(Engine::BuiltinShaders::kScreenParams),
            Vector4(8.0f, 4.0f, 1.125f, 1.25f));
}

}  // namespace
