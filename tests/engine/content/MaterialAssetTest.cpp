// Materials as content: a .material.json read into a Material with its shader found by name
// and its texture loaded first as a dependency; malformed files refused naming the file and
// the place.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/content/Addressables.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {

using ContentTesting::Await;
using Engine::Addressables;
using Engine::AsyncOperationStatus;
using Engine::ContentPackager;
using Engine::Material;
using Engine::Ref;

const bool kGlowDeclared = Engine::Shader::Register(
    "Tests/MaterialAsset/Glow",
    Engine::ShaderDeclaration{{Engine::ShaderProperty::Float("_Strength", 0.25f),
                               Engine::ShaderProperty::Float("_Cutoff", 0.1f),
                               Engine::ShaderProperty::Texture("_MainTex")},
                              {"GLOW_ON"},
                              {}});

class MaterialAssetTest : public ::testing::Test {
 protected:
  // "art": a 4 x 4 sheet, a text file and the material described by `materialText`.
  void Serve(const std::string& materialText) {
    ContentPackager packager;
    packager.AddBundle("art");
    packager.AddFile("art", ContentTesting::PngFile("sheet.png", "Art/Sheet"));
    packager.AddTextFile("art", "notes.txt", "not a texture", "Art/Notes");
    packager.AddTextFile("art", "glow.material.json", materialText, "Materials/Glow");
    ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    Addressables::SetContentSource(source_);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
};

TEST_F(MaterialAssetTest, AMaterialIsReadWithItsShaderValuesTextureAndKeywords) {
  ASSERT_TRUE(kGlowDeclared);
  Serve(R"({"shader": "Tests/MaterialAsset/Glow",
    "floats": {"_Strength": 0.75, "_Extra": 2},
    "ints": {"_Mode": -3},
    "colors": {"_Color": [1, 0.5, 0.25, 0.5]},
    "vectors": {"_Offset": [1, 2, 3, 4]},
    "textures": {"_MainTex": {"guid": "@Art/Sheet"}},
    "keywords": ["GLOW_ON", "EXTRA"]})");
  auto material = Addressables::LoadAssetAsync<Material>("Materials/Glow");
  ASSERT_TRUE(Await(world_, material));
  ASSERT_EQ(material.Status(), AsyncOperationStatus::Succeeded)
      << material.OperationExceptionText();
  const Material& glow = *material.Result();
  EXPECT_EQ(glow.Name(), "glow");  // the file's name when the data gives none
  EXPECT_EQ(glow.Shader(), Engine::Shader::Find("Tests/MaterialAsset/Glow"));
  EXPECT_FLOAT_EQ(glow.GetFloat("_Strength"), 0.75f);
  EXPECT_FLOAT_EQ(glow.GetFloat("_Cutoff"), 0.1f);  // not set: the shader's default
  EXPECT_FLOAT_EQ(glow.GetFloat("_Extra"), 2.0f);
  EXPECT_EQ(glow.GetInt("_Mode"), -3);
  EXPECT_EQ(glow.Color(), Engine::Color(1, 0.5f, 0.25f, 0.5f));
  EXPECT_EQ(glow.GetVector("_Offset"), Engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(glow.ShaderKeywords(), (std::vector<std::string>{"GLOW_ON", "EXTRA"}));

  // The texture is the sheet the content system loaded with it, not a copy.
  auto sheet = Addressables::LoadAssetAsync<Engine::Texture2D>("Art/Sheet");
  ASSERT_TRUE(Await(world_, sheet));
  ASSERT_EQ(sheet.Status(), AsyncOperationStatus::Succeeded) << sheet.OperationExceptionText();
  Ref<Engine::Texture> texture = glow.GetTexture("_MainTex");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture.Get(), sheet.Result().Get());
  EXPECT_EQ(texture->Width(), 4);
}

TEST_F(MaterialAssetTest, TheDataNamesTheMaterialAndATextureMayBeNull) {
  Serve(R"({"shader": "Sprites/Default", "name": "Soft Glow",
    "textures": {"_MainTex": null}})");
  auto material = Addressables::LoadAssetAsync<Material>("Materials/Glow");
  ASSERT_TRUE(Await(world_, material));
  ASSERT_EQ(material.Status(), AsyncOperationStatus::Succeeded)
      << material.OperationExceptionText();
  EXPECT_EQ(material.Result()->Name(), "Soft Glow");
  EXPECT_EQ(material.Result()->Shader(), Engine::Shader::Find("Sprites/Default"));
  EXPECT_FALSE(material.Result()->GetTexture("_MainTex"));
}

struct MalformedCase {
  std::string name, text, why;
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

class MalformedMaterialTest : public MaterialAssetTest,
                              public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedMaterialTest, FailsTheLoadNamingTheFileAndThePlace) {
  const MalformedCase& c = GetParam();
  Serve(c.text);
  auto material = Addressables::LoadAssetAsync<Material>("Materials/Glow");
  ASSERT_TRUE(Await(world_, material));
  EXPECT_EQ(material.Status(), AsyncOperationStatus::Failed);
  const std::string text = material.OperationExceptionText();
  EXPECT_NE(text.find("glow.material.json"), std::string::npos) << text;
  EXPECT_NE(text.find(c.why), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedMaterialTest,
    ::testing::Values(
        MalformedCase{"UnknownShader", R"({"shader": "Tests/NoSuchShader"})",
                      "no shader is named 'Tests/NoSuchShader'"},
        MalformedCase{"NoShader", R"({"floats": {}})", "needs \"shader\""},
        MalformedCase{"UnknownMember", R"({"shader": "Sprites/Default", "float": {"_A": 1}})",
                      "unknown member \"float\""},
        MalformedCase{"FloatAsText", R"({"shader": "Sprites/Default", "floats": {"_A": "1"}})",
                      "\"floats._A\" must hold numbers"},
        MalformedCase{"FractionalInt", R"({"shader": "Sprites/Default", "ints": {"_Mode": 1.5}})",
                      "\"ints._Mode\" must be a 32-bit whole number"},
        MalformedCase{"IntBeyond32Bits",
                      R"({"shader": "Sprites/Default", "ints": {"_Mode": 4294967296}})",
                      "\"ints._Mode\" must be a 32-bit whole number"},
        MalformedCase{"ThreeColourChannels",
                      R"({"shader": "Sprites/Default", "colors": {"_Color": [1, 1, 1]}})",
                      "\"colors._Color\" must be a list of 4 numbers"},
        MalformedCase{"TableAsList", R"({"shader": "Sprites/Default", "vectors": [1, 2, 3, 4]})",
                      "\"vectors\" must be a JSON object"},
        MalformedCase{"TextureNotAReference",
                      R"({"shader": "Sprites/Default", "textures": {"_MainTex": "sheet"}})",
                      "\"textures._MainTex\" must be a reference"},
        MalformedCase{"TextureNamesAText",
                      R"({"shader": "Sprites/Default",
                          "textures": {"_MainTex": {"guid": "@Art/Notes"}}})",
                      "\"textures._MainTex\" names a TextAsset, not a texture"},
        MalformedCase{"KeywordNotAText", R"({"shader": "Sprites/Default", "keywords": ["A", 1]})",
                      "\"keywords\" must hold non-empty texts"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

}  // namespace
