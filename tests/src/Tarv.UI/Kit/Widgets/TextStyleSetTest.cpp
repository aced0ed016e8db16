// The text style set and its styled text: a style by position (out of range is an error), by
// name with the first style as fallback, or by name alone; a styled text takes the set's font
// with the style's material and colour, keeps the name it was asked for, and applies its
// style again each time it is enabled.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Core/Rendering/StyledText.h"
#include "Tarv.Core/Rendering/TextStyleSet.h"
#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Core::StyledText;
using Core::TextStyle;
using Core::TextStyleSet;
using Engine::Ref;

// The set holds "Title" twice, at 0 and 2, with "Body" between them, so a lookup by name has a
// duplicate to decide on. Each style has its own material and colour, which tells the two apart.
class TextStyleSetTest : public testing::Test {
 protected:
  TextStyleSetTest() {
    set_ = Engine::ScriptableObject::CreateInstance<TextStyleSet>();
    font_ = Orlith::Testing::DejaVuAsset("DejaVuSans");
    set_->font = Ref<Engine::FontAsset>(font_);
    for (const char* name : {"Title", "Body", "Title"}) {
      TextStyle style;
      style.name = name;
      // The red part comes from the number of styles already in the set, read before this one is
      // added: 0.1, 0.2 and 0.3.
      style.colour = Engine::Color(0.1f * static_cast<float>(set_->styles.size() + 1), 0, 0, 1);
      auto material = Engine::Material::Create(Engine::Shader::Find(kStyledTextShader));
      materials_.push_back(material);
      style.material = Ref<Engine::Material>(material);
      set_->styles.push_back(style);
    }
  }
  // The object's active state is set before any component is added, so passing false holds back
  // the styled text's enable until the test activates the object. The Text is added first, because
  // the styled text writes its font, material and colour to it. text_ refers to the latest object
  // made.
  Ref<StyledText> MakeText(bool active = true) {
    Ref<Engine::GameObject> object = world_.CreateObject("Text");
    object->SetActive(active);
    object->AddComponent<Engine::RectTransform>();
    text_ = object->AddComponent<Engine::Text>();
    return object->AddComponent<StyledText>();
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<TextStyleSet> set_;
  std::shared_ptr<Engine::FontAsset> font_;
  std::vector<std::shared_ptr<Engine::Material>> materials_;
  Ref<Engine::Text> text_;
};

TEST_F(TextStyleSetTest, StylesByPositionByNameWithFallbackAndByNameAlone) {
  EXPECT_EQ(set_->Count(), 3);
  // The addresses are compared: GetAt gives a reference into the vector, not a copy. Adding styles
  // can move the vector's elements, so such a reference, or a pointer from GetEntry, should not be
  // kept across a change.
  EXPECT_EQ(&set_->GetAt(1), &set_->styles[1]);
  EXPECT_THROW(set_->GetAt(3), Engine::IndexOutOfRangeError);
  EXPECT_THROW(set_->GetAt(-1), Engine::IndexOutOfRangeError);

  EXPECT_EQ(set_->GetEntry("Title"), &set_->styles[0]) << "the first of equal names";
  EXPECT_EQ(set_->GetEntry("Body"), &set_->styles[1]);
  EXPECT_EQ(set_->GetEntry("body"), &set_->styles[0]) << "ordinal: another case falls back";

  // Starting at styles[2], which neither call should return, shows that the output is written both
  // on success and on failure.
  const TextStyle* entry = &set_->styles[2];
  EXPECT_TRUE(set_->TryGetEntry("Body", entry));
  EXPECT_EQ(entry, &set_->styles[1]);
  EXPECT_FALSE(set_->TryGetEntry("Missing", entry));
  EXPECT_EQ(entry, nullptr) << "no fallback";

  auto empty = Engine::ScriptableObject::CreateInstance<TextStyleSet>();
  EXPECT_EQ(empty->Count(), 0);
  // An empty set has no first style to fall back on, so GetEntry can return null and its callers
  // have to allow for that.
  EXPECT_EQ(empty->GetEntry("Title"), nullptr);
  EXPECT_THROW(empty->GetAt(0), Engine::IndexOutOfRangeError);
}

TEST_F(TextStyleSetTest, AStyledTextTakesTheSetsFontAndTheStylesMaterialAndColour) {
  const struct {
    const char* asked;
    // The index of the style that should take effect. "Unknown" falls back to 0, and "Title" finds
    // 0 and not its double at 2.
    std::size_t applied;
  } cases[] = {{"Body", 1}, {"Unknown", 0}, {"Title", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    Ref<StyledText> styled = MakeText();
    // Turned on beforehand so that SetStyle can be seen to turn it off.
    text_->SetEnableVertexGradient(true);
    // The result is true for "Unknown" as well, since the fallback style was applied.
    EXPECT_TRUE(styled->SetStyle(Ref<TextStyleSet>(set_), c.asked));
    // The name asked for is kept even when the fallback is shown, so it reads "Unknown" here and
    // not "Title".
    EXPECT_EQ(styled->StyleName(), c.asked);
    EXPECT_EQ(text_->Font().Get(), font_.get());
    EXPECT_EQ(text_->FontSharedMaterial(), set_->styles[c.applied].material);
    EXPECT_EQ(text_->Color(), set_->styles[c.applied].colour);
    EXPECT_FALSE(text_->EnableVertexGradient());
  }

  // Without a set the name is kept and nothing else changes.
  Ref<StyledText> bare = MakeText();
  const Engine::Color before = text_->Color();
  // No set was ever given to this text, so there is nothing to look the name up in and the result
  // is false.
  EXPECT_FALSE(bare->SetStyle("Body"));
  EXPECT_EQ(bare->StyleName(), "Body");
  EXPECT_EQ(text_->Color(), before);
}

TEST_F(TextStyleSetTest, EnablingAppliesTheKeptStyleSoAPrefabsTextShowsIt) {
  Ref<StyledText> styled = MakeText(false);
  EXPECT_EQ(styled->StyleName(), StyledText::kDefaultStyleName);
  // The set and the name are written straight into the fields, as loaded data would be, and no
  // SetStyle call follows. Only the activation below can bring the style onto the text.
  styled->styleSet = Ref<TextStyleSet>(set_);
  *styled->FindField<std::string>("styleName") = "Body";
  styled->GetGameObject()->SetActive(true);
  EXPECT_EQ(text_->Color(), set_->styles[1].colour);
  EXPECT_EQ(text_->Font().Get(), font_.get());

  // Green is none of the set's colours, so finding red 0.2 again proves that the enable wrote it.
  // Only the component is switched here, while the activation above switched the whole object.
  text_->SetColor(Engine::Color(0, 1, 0, 1));
  styled->SetEnabled(false);
  styled->SetEnabled(true);
  EXPECT_EQ(text_->Color(), set_->styles[1].colour) << "applied again on every enable";
}

}  // namespace
}  // namespace Tarv::UI
