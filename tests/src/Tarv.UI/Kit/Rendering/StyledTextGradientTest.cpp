/*
 * Checks how StyledText turns character corners into gradient coordinates in a text's second uv
 * set. Two tests build a TextInfo by hand with AddQuad, call WriteGradientCoordinates directly and
 * compare every uv1 entry. The last one runs a real text component under a canvas, so the
 * coordinates arrive through mesh regeneration with the component enabled and then disabled. In
 * all of them the block is the bounding box of the visible characters, its lower left corner being
 * (0, 0) and its upper right (1, 1).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Rendering/StyledText.h"
#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/text/TextInfo.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/src/Tarv.UI/Kit/Rendering/UiShaderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Tarv::Core::StyledText;

// A character drawn as one quad of sub-mesh 0 from (x0, y0) to (x1, y1).
void AddQuad(Engine::TextInfo& info, float x0, float y0, float x1, float y1, bool visible = true,
             Engine::TextElementType type = Engine::TextElementType::Character) {
  // The mesh is made even for an invisible character, so a text of spaces has a mesh 0 with no
  // vertices in it.
  if (info.meshInfo.empty()) info.meshInfo.emplace_back();
  Engine::TextMeshInfo& mesh = info.meshInfo[0];
  Engine::TextCharacterInfo character;
  character.isVisible = visible;
  character.elementType = type;
  character.bottomLeft = Vector3(x0, y0, 0);
  character.topLeft = Vector3(x0, y1, 0);
  character.topRight = Vector3(x1, y1, 0);
  character.bottomRight = Vector3(x1, y0, 0);
  if (visible) {
    // Index of the character's first vertex, taken before the four are added: 0 for the first
    // visible quad, 4 for the second.
    character.vertexIndex = static_cast<std::int32_t>(mesh.vertices.size());
    // The corner order, bottom left, top left, top right, bottom right, is also the order of every
    // expected list below.
    for (const Vector3& v :
         {character.bottomLeft, character.topLeft, character.topRight, character.bottomRight}) {
      mesh.vertices.push_back(v);
      mesh.uv1.push_back(Vector2(-1, -1));  // what the handler must overwrite
    }
  }
  // Invisible characters are listed with their corners too, so a handler that failed to skip them
  // would get a different block.
  info.characterInfo.push_back(character);
}

std::vector<Vector2> Uv(const Engine::TextInfo& info) { return info.meshInfo.at(0).uv1; }

class StyledTextGradientTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
  // Declared after world_, so it is created once the world exists and released before the world
  // is.
  std::shared_ptr<Engine::Material> style_ = UiShaderTests::MaterialOf(Tarv::UI::kStyledTextShader);
};

TEST_F(StyledTextGradientTest, CornersGetTheirPlaceInTheBlockOfVisibleCharacters) {
  // Two constants name this property, one for the component and one for the shader, and they have
  // to stay equal.
  EXPECT_EQ(StyledText::kGradientProperty, Tarv::UI::kStyledTextGradientProperty);
  Engine::TextInfo info;
  AddQuad(info, 0, 0, 10, 20);
  AddQuad(info, 10, 0, 30, 10);
  // The visible block is 30 wide and 20 high, so x 10 becomes 1/3 and y 10 becomes 0.5. Were this
  // quad counted, the block would be 60 wide and x 10 would become 1/6.
  AddQuad(info, 50, 50, 60, 60, /*visible=*/false);  // a space: outside the block
  StyledText::WriteGradientCoordinates(info, style_.get());
  const std::vector<Vector2> expected = {{0, 0},        {0, 1},        {1.0f / 3, 1},
                                         {1.0f / 3, 0}, {1.0f / 3, 0}, {1.0f / 3, 0.5f},
                                         {1, 0.5f},     {1, 0}};
  // Eight entries, four for each visible character; a different count stops the test before the
  // loop can index past the end.
  ASSERT_EQ(Uv(info).size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(Uv(info)[i].x, expected[i].x, 1e-6f) << i;
    EXPECT_NEAR(Uv(info)[i].y, expected[i].y, 1e-6f) << i;
  }
}

TEST_F(StyledTextGradientTest, EdgeCasesLeaveOrBoundTheCoordinates) {
  struct Case {
    const char* name;
    std::function<void(Engine::TextInfo&)> build;
    // Chooses the material passed in: the styled text one, or one whose shader has no gradient
    // property.
    bool styled;
    std::vector<Vector2> expected;
  };
  const std::vector<Case> cases = {
      {"one character spans 0 to 1",
       [](Engine::TextInfo& i) { AddQuad(i, 5, 5, 9, 13); },
       true,
       {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      // A flat block divides by the narrowest side, never by 0.
      {"zero height",
       [](Engine::TextInfo& i) { AddQuad(i, 0, 2, 4, 2); },
       true,
       {{0, 0}, {0, 0}, {1, 0}, {1, 0}}},
      {"a sprite keeps its coordinates but widens the block",
       [](Engine::TextInfo& i) {
         // The sprite stretches the block to x 0..20, so the character's right side at 10 lands on
         // 0.5 instead of 1, while the sprite's own four entries keep their -1.
         AddQuad(i, 0, 0, 10, 10);
         AddQuad(i, 10, 0, 20, 10, true, Engine::TextElementType::Sprite);
       },
       true,
       {{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
      {"no gradient property: untouched",
       [](Engine::TextInfo& i) { AddQuad(i, 0, 0, 1, 1); },
       false,
       {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
  };
  auto plain = UiShaderTests::MaterialOf(Tarv::UI::kShapeShader);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::TextInfo info;
    c.build(info);
    StyledText::WriteGradientCoordinates(info, c.styled ? style_.get() : plain.get());
    ASSERT_EQ(Uv(info).size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(Uv(info)[i].x, c.expected[i].x, 1e-6f) << i;
      EXPECT_NEAR(Uv(info)[i].y, c.expected[i].y, 1e-6f) << i;
    }
  }
  // Only spaces: nothing visible, nothing written, no division.
  Engine::TextInfo spaces;
  AddQuad(spaces, 0, 0, 1, 1, false);
  StyledText::WriteGradientCoordinates(spaces, style_.get());
  // A null material has to be accepted as well.
  StyledText::WriteGradientCoordinates(spaces, nullptr);
  EXPECT_TRUE(spaces.meshInfo.at(0).uv1.empty());
}

TEST_F(StyledTextGradientTest, AnEnabledStyledTextWritesTheCoordinatesAtEveryRegeneration) {
  Engine::Ref<Engine::GameObject> canvas = world_.CreateObject("Canvas");
  canvas->AddComponent<Engine::RectTransform>();
  canvas->AddComponent<Engine::Canvas>();
  Engine::Ref<Engine::GameObject> object = world_.CreateObject("Title");
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta(Vector2(400, 100));
  object->GetTransform()->SetParent(canvas->GetTransform(), false);
  Engine::Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
  std::shared_ptr<Engine::FontAsset> font = Orlith::Testing::DejaVuAsset("DejaVuSans");
  text->SetFont(Engine::Ref<Engine::FontAsset>(font));
  text->SetFontSharedMaterial(Engine::Ref<Engine::Material>(style_));
  text->SetText("AB");
  // Added before the forced update, so that the component takes part in the regeneration checked
  // below.
  object->AddComponent<StyledText>();
  text->ForceMeshUpdate();
  const Engine::TextInfo& info = text->TextInfo();
  ASSERT_FALSE(info.meshInfo.empty());
  // Each minimum starts at the top of the range and each maximum at the bottom, so the checks pass
  // only if some corner reaches every side of the block. Coordinates left at (0, 0) would keep
  // both maxima at 0.
  float minU = 1, maxU = 0, minV = 1, maxV = 0;
  for (const Engine::TextCharacterInfo& c : info.characterInfo) {
    if (!c.isVisible) continue;
    for (int k = 0; k < 4; ++k) {
      // A character's vertices are four in a row from vertexIndex, in the mesh its material
      // reference selects. Invisible characters are skipped above because they have no quad to
      // read.
      const Vector2 uv = info.meshInfo[c.materialReferenceIndex].uv1[c.vertexIndex + k];
      minU = std::min(minU, uv.x);
      maxU = std::max(maxU, uv.x);
      minV = std::min(minV, uv.y);
      maxV = std::max(maxV, uv.y);
    }
  }
  EXPECT_FLOAT_EQ(minU, 0.0f);
  EXPECT_FLOAT_EQ(maxU, 1.0f);
  EXPECT_FLOAT_EQ(minV, 0.0f);
  EXPECT_FLOAT_EQ(maxV, 1.0f);

  // Disabled, the next regeneration leaves the second coordinates as the text makes them.
  object->GetComponent<StyledText>()->SetEnabled(false);
  text->ForceMeshUpdate();
  for (const Vector2& uv : text->TextInfo().meshInfo[0].uv1) EXPECT_EQ(uv, Vector2(0, 0));
}

}  // namespace
