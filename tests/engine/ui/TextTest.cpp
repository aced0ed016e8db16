/*
 * Drives a Text component on a canvas in a test world and checks when it regenerates, what it
 * measures and what it hands on for drawing. A setter marks the text; the next canvas update,
 * forced or run by a world step, lays it out, fills TextInfo and rebuilds the vertices that the
 * draw list shares. Until then TextInfo and Vertices still describe the previous text, so most
 * checks come after an update. Measuring calls are different: they follow the current settings at
 * once. Expected sizes are worked out from the font's units and hold for this font data only.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/render/text/TextGenerator.h"
#include "engine/render/text/TextSpriteAsset.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/PrefabData.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/engine/ui/GraphicTestSupport.h"

namespace Engine::UiTests {
namespace {

using Orlith::Testing::DejaVuAsset;
using Orlith::Testing::DejaVuBytes;

// DejaVu Sans 2.37: 2048 units per em, ascender 1901, descender -483 (docs/ui.md; the font
// test checks them with the font's revision).
constexpr float kLineHeightPerSize = (1901.0f + 483.0f) / 2048.0f;

// The base fixture supplies the world, the canvas and the Make helpers. Labels made here use one
// known font, so sizes can be computed from its metrics: a line at size 24 is 24 * 2384 / 2048 =
// 27.9375 high.
class TextTest : public GraphicFixture {
 protected:
  // Sets the font and the text and leaves the other text settings at their defaults, which is why
  // tests can expect size 36 or TopLeft without setting them.
  Ref<Text> MakeText(const std::string& name, const std::string& text, Vector2 size = {400, 100},
                     const Ref<GameObject>& parent = nullptr) {
    Ref<Text> label = Make<Text>(name, size, {0, 0}, parent);
    label->SetFont(Ref<FontAsset>(sans_));
    label->SetText(text);
    return label;
  }

  // Shared by the labels of a test. A test that changes an option of the font itself uses another
  // asset, so the kerned widths expected for this one stay true.
  std::shared_ptr<FontAsset> sans_ = DejaVuAsset("DejaVuSans");
};

// ---- Regeneration ---------------------------------------------------------------------------

TEST_F(TextTest, EverySettingMarksTheTextAndItRegeneratesOnceAtTheNextCanvasUpdate) {
  Ref<Text> label = MakeText("Label", "Hello, World");
  std::shared_ptr<FontAsset> serif = DejaVuAsset("DejaVuSerif");
  auto material = Material::Create(Shader::Find(BuiltinShaders::kSpriteDefault));
  Canvas::ForceUpdateCanvases();
  // Creating the label, giving it a font and giving it a text cost one generation together. This
  // is the starting point for the cases.
  ASSERT_EQ(label->GenerationCount(), 1);

  struct Case {
    const char* name;
    std::function<void(Text&)> set;
  };
  // The cases run in this order on the same label and pile up, so each has to set a value the
  // label doesn't hold at that point. Setting an equal one marks nothing, as the end of the test
  // shows for text and size, and such a case would fail.
  const Case cases[] = {
      {"text", [](Text& t) { t.SetText("Other"); }},
      {"color", [](Text& t) { t.SetColor(Color(1, 0, 0, 1)); }},
      {"font", [&](Text& t) { t.SetFont(Ref<FontAsset>(serif)); }},
      {"fontSharedMaterial", [&](Text& t) { t.SetFontSharedMaterial(Ref<Material>(material)); }},
      {"fontSize", [](Text& t) { t.SetFontSize(20); }},
      {"fontStyle", [](Text& t) { t.SetFontStyle(FontStyles::Bold | FontStyles::Italic); }},
      {"alignment", [](Text& t) { t.SetAlignment(TextAlignmentOptions::Center); }},
      {"richText", [](Text& t) { t.SetRichText(false); }},
      {"enableAutoSizing", [](Text& t) { t.SetEnableAutoSizing(true); }},
      {"fontSizeMin", [](Text& t) { t.SetFontSizeMin(8); }},
      {"fontSizeMax", [](Text& t) { t.SetFontSizeMax(30); }},
      {"textWrappingMode", [](Text& t) { t.SetTextWrappingMode(TextWrappingModes::NoWrap); }},
      {"overflowMode", [](Text& t) { t.SetOverflowMode(TextOverflowModes::Ellipsis); }},
      {"margin", [](Text& t) { t.SetMargin({1, 2, 3, 4}); }},
      {"characterSpacing", [](Text& t) { t.SetCharacterSpacing(5); }},
      {"vertex gradient", [](Text& t) { t.SetEnableVertexGradient(true); }},
      {"rect size", [](Text& t) { t.RectTransform()->SetSizeDelta({300, 90}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read again for each case, so a setting that regenerates twice fails under its own name and
    // doesn't shift the counts expected of those after it.
    const std::int64_t before = label->GenerationCount();
    c.set(*label);
    EXPECT_TRUE(CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Texts, *label));
    EXPECT_EQ(label->GenerationCount(), before);  // nothing until the update
    world_.Step();                                // the player loop's canvas update
    EXPECT_EQ(label->GenerationCount(), before + 1);
    world_.Step();
    EXPECT_EQ(label->GenerationCount(), before + 1);  // nothing idle
  }

  // Several settings, and the same value again, regenerate once; a value set back unchanged
  // marks nothing.
  const std::int64_t before = label->GenerationCount();
  // The cases left the text at "Other" and the size at 20, so all three calls are real changes.
  // They still lead to one regeneration, which sees the last values.
  label->SetText("A");
  label->SetFontSize(30);
  label->SetText("B");
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(label->GenerationCount(), before + 1);
  label->SetText("B");
  label->SetFontSize(30);
  EXPECT_FALSE(CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Texts, *label));
}

TEST_F(TextTest, TextInfoDescribesTheLastRegenerationUntilTheNextOne) {
  Ref<Text> label = MakeText("Label", "AB");
  EXPECT_EQ(label->TextInfo().CharacterCount(), 0);  // never generated yet
  Canvas::ForceUpdateCanvases();
  ASSERT_EQ(label->TextInfo().CharacterCount(), 2);
  // Taken after the first generation, so the later check counts just the rebuild caused by the new
  // text.
  const std::int64_t meshes = label->MeshRebuildCount();

  label->SetText("ABCD");
  // The label already holds four characters, but its info and vertices are those of the last
  // generation: 2 * 6 = 12 vertices now, 4 * 6 = 24 after the update. Code that needs the new
  // layout at once has to call ForceMeshUpdate.
  EXPECT_EQ(label->TextInfo().CharacterCount(), 2);
  EXPECT_EQ(label->Vertices().size(), 12u);  // two quads of six triangle-list vertices
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(label->TextInfo().CharacterCount(), 4);
  EXPECT_EQ(label->Vertices().size(), 24u);
  // The graphic's mesh was rebuilt once, from the text, and the draw list carries it.
  EXPECT_EQ(label->MeshRebuildCount(), meshes + 1);
  const CanvasDrawList* list = CanvasDrawList::Of(*canvas_);
  // This check and the next one stop the test, because the lines after them dereference the list
  // and index its first item.
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Items().size(), 1u);
  // Pointers are compared, not contents: the draw item has to refer to the text's own vertex
  // buffer and not to a copy.
  EXPECT_EQ(list->Items()[0].vertices.get(), label->SharedVertices().get());
  // With no material set, the text draws with the one belonging to its font. FontMaterial has to
  // answer the same material each time it is asked for a font, or this comparison would fail.
  EXPECT_EQ(list->Items()[0].material, Text::FontMaterial(Ref<FontAsset>(sans_)));
  EXPECT_EQ(list->Items()[0].material->Name(), "DejaVuSans Material");
  EXPECT_FALSE(list->Items()[0].texture);

  // A disabled text is left as it was; it regenerates when enabled again.
  label->SetEnabled(false);
  // The change made while disabled isn't lost. The first update leaves the four old characters in
  // place, and the one after enabling picks up "X".
  label->SetText("X");
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(label->TextInfo().CharacterCount(), 4);
  label->SetEnabled(true);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(label->TextInfo().CharacterCount(), 1);
}

TEST_F(TextTest, ForceMeshUpdateRegeneratesNowAndGivesPlaceBadgeTheRenderedBounds) {
  // The cost label of a status panel: right margin 76, centred, then measured at once.
  Ref<Text> label = MakeText("Cost", "1,250", {300, 60});
  label->SetAlignment(TextAlignmentOptions::Center);
  // The margin is given as left, top, right, bottom, so the third number narrows the area from the
  // right: 300 - 76 = 224 is left for the text.
  label->SetMargin({0, 0, 76, 0});
  Canvas::ForceUpdateCanvases();
  const std::int64_t generations = label->GenerationCount();

  label->SetText("12,500");
  // The setter queued the text for the next canvas update. The forced one does that work now and
  // takes the text off the queue, so the later update doesn't regenerate it a second time.
  label->ForceMeshUpdate();
  EXPECT_EQ(label->GenerationCount(), generations + 1);
  EXPECT_FALSE(CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Texts, *label));
  // Twice the horizontal extent of the rendered bounds is the visible ink's width.
  const Engine::TextInfo& info = label->TextInfo();
  ASSERT_EQ(info.CharacterCount(), 6);
  // Both start far outside the rect, so the first visible corner replaces them. If no character
  // were visible, maxX - minX would be hugely negative and the width check would fail.
  float minX = 1e9f;
  float maxX = -1e9f;
  for (const TextCharacterInfo& c : info.characterInfo) {
    if (!c.isVisible) continue;
    // Both corners of a side are looked at, so the extent is right whether the upper or the lower
    // one reaches further.
    minX = std::min({minX, c.bottomLeft.x, c.topLeft.x});
    maxX = std::max({maxX, c.topRight.x, c.bottomRight.x});
  }
  const float width = label->TextBounds().Extents().x * 2.0f;
  EXPECT_NEAR(width, maxX - minX, 1e-3f);
  EXPECT_GT(width, 0.0f);
  // The ink has to fit the 224 units left of the margin. That area runs from -150 to 74, so its
  // middle is (-150 + 74) / 2 = -38; the tolerance of 3 allows for ink that isn't centred to the
  // unit.
  EXPECT_LT(width, 300.0f - 76.0f);
  // Centred in the area left of the margin: the rect is [-150, 150), the area [-150, 74).
  EXPECT_NEAR(label->TextBounds().Center().x, -38.0f, 3.0f);
  // The next canvas update has nothing left to do for it.
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(label->GenerationCount(), generations + 1);

  // An inactive text regenerates only when told to ignore that.
  label->GetGameObject()->SetActive(false);
  label->SetText("7");
  // Without the argument an inactive text is skipped, so the six characters of "12,500" stay.
  // Passing true regenerates it while it is still inactive.
  label->ForceMeshUpdate();
  EXPECT_EQ(label->TextInfo().CharacterCount(), 6);
  label->ForceMeshUpdate(true);
  EXPECT_EQ(label->TextInfo().CharacterCount(), 1);
}

// ---- Measuring ------------------------------------------------------------------------------

TEST_F(TextTest, PreferredSizesAreTheGeneratorsAnswersForTheCurrentSettings) {
  // The kerned advances of this word add up to 7698 units, so at size 24 it is 7698 * 24 / 2048 =
  // 90.2109 wide. Without kerning it would be 8278 * 24 / 2048 = 97.0078.
  Ref<Text> label = MakeText("Label", "AVATAR", {100, 100});
  label->SetFontSize(24);
  // Reads the label's settings on each call, so it follows changes made later in the test. A width
  // of 0 means unbounded.
  const auto generator = [&](float width) {
    return TextGenerator::GetPreferredValues(label->GenerationSettings(), width, 0);
  };
  // No regeneration is needed: the answers follow each setting at once.
  EXPECT_NEAR(label->PreferredWidth(), 90.2109f, 1e-3f);  // kerned
  EXPECT_EQ(label->PreferredWidth(), generator(0).x);
  EXPECT_NEAR(label->GetPreferredValues(0, 0).y, 24 * kLineHeightPerSize, 1e-3f);
  // Still zero after the calls above: measuring works from the settings and doesn't count as a
  // regeneration.
  EXPECT_EQ(label->GenerationCount(), 0);

  struct Case {
    const char* name;
    std::function<void(Text&)> set;
    float width;   // expected preferred width
    float height;  // expected height, unbounded width
  };
  // The expected numbers build on these two. Spacing adds 6 * 0.1 * 24 = 14.4, one share for each
  // advance, the last included. The margins 5, 7, 11, 13 add 5 + 11 = 16 across and 7 + 13 = 20
  // down. A second line of the same word doubles the height to 55.875 and leaves the width alone.
  const float w24 = 90.2109f;
  const float h24 = 24 * kLineHeightPerSize;
  // Font features are switched off on the asset, not on the label, so this case needs an asset of
  // its own. Switching them off on sans_ would break the kerned widths that the other cases
  // expect.
  std::shared_ptr<FontAsset> nominal = DejaVuAsset("DejaVuSans", "Nominal");
  const Case cases[] = {
      // The font-feature option off: nominal advances, 8278 units instead of 7698.
      {"kerning off",
       [&](Text& t) {
         nominal->SetFontFeatures(false);
         t.SetFont(Ref<FontAsset>(nominal));
       },
       97.0078f, h24},
      {"double size", [](Text& t) { t.SetFontSize(48); }, 2 * w24, 2 * h24},
      // 10 hundredths of an em after each of the six advances.
      {"spacing", [](Text& t) { t.SetCharacterSpacing(10); }, w24 + 6 * 0.1f * 24, h24},
      {"margins", [](Text& t) { t.SetMargin({5, 7, 11, 13}); }, w24 + 16, h24 + 20},
      {"two lines", [](Text& t) { t.SetText("AVATAR\nAVATAR"); }, w24, 2 * h24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new label, so the settings don't add up. The rect is 50 wide, less than any
    // expected width, which shows that an unbounded measurement ignores the rect.
    Ref<Text> text = MakeText(c.name, "AVATAR", {50, 100});
    text->SetFontSize(24);
    c.set(*text);
    const Vector2 preferred = text->GetPreferredValues(0, 0);
    EXPECT_NEAR(preferred.x, c.width, 2e-3f);
    EXPECT_NEAR(preferred.y, c.height, 2e-3f);
    EXPECT_EQ(preferred, TextGenerator::GetPreferredValues(text->GenerationSettings(), 0, 0));
    // The layout system reads the same through the text's layout element.
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(text->RectTransform()), preferred.x);
  }

  // The preferred height wraps at the rect's width; an explicit text and width are measured
  // with the other settings as they are.
  label->SetText("AVATAR AVATAR AVATAR");
  // The rect is 100 wide. One word takes 90.2 and fits, two need more than 180 and don't, so the
  // three words give three lines: 3 * 27.9375 = 83.8125.
  EXPECT_EQ(label->PreferredHeight(), generator(100).y);
  EXPECT_NEAR(label->PreferredHeight(), 3 * h24, 1e-3f);
  EXPECT_NEAR(label->GetPreferredValues("AVATAR AVATAR", 0, 0).y, h24, 1e-3f);
  // The same two words fill one line when the width is unbounded and break into two at 100. The
  // text passed in is just measured, so the label keeps its own, as the next check confirms.
  EXPECT_NEAR(label->GetPreferredValues("AVATAR AVATAR", 100, 0).y, 2 * h24, 1e-3f);
  EXPECT_EQ(label->GetText(), "AVATAR AVATAR AVATAR");
}

TEST_F(TextTest, AutoSizeReportsTheLargestFittingSizeAsTheFontSize) {
  Ref<Text> label = MakeText("Fit", "A single line that is too long", {200, 40});
  // With wrapping off the text stays on one line, so its width can be compared directly with the
  // rect's 200 when the chosen size is checked.
  label->SetTextWrappingMode(TextWrappingModes::NoWrap);
  label->SetEnableAutoSizing(true);
  label->SetFontSizeMin(6);
  label->SetFontSizeMax(40);
  EXPECT_EQ(label->FontSize(), 36);  // the set size until a regeneration chose one
  Canvas::ForceUpdateCanvases();

  const float chosen = label->FontSize();
  // From here on FontSize answers the size the regeneration chose, the same one TextInfo reports,
  // and no longer the 36 that was set.
  EXPECT_EQ(chosen, label->TextInfo().fontSize);
  // Strictly between the limits, so the size was found by fitting the text and not by stopping at
  // the minimum or the maximum.
  EXPECT_GT(chosen, 6.0f);
  EXPECT_LT(chosen, 40.0f);
  // It fits at the size chosen and not 0.1 above it.
  TextGenerationSettings at = label->GenerationSettings();
  // The settings were copied, so these edits don't reach the label. Auto-sizing is turned off in
  // the copy to make the generator measure at exactly the size given.
  at.enableAutoSizing = false;
  at.fontSize = chosen;
  EXPECT_LE(TextGenerator::GetPreferredValues(at, 0, 0).x, 200.0f);
  at.fontSize = chosen + 0.1f;
  EXPECT_GT(TextGenerator::GetPreferredValues(at, 0, 0).x, 200.0f);
  // Auto-sizing off: the set size again.
  label->SetEnableAutoSizing(false);
  // No canvas update runs before this check. The set size was kept beside the chosen one and shows
  // again as soon as auto-sizing is off.
  EXPECT_EQ(label->FontSize(), 36);
}

TEST_F(TextTest, EllipsisCutsTheLineThatDoesNotFit) {
  Ref<Text> label = MakeText("Name", "A rather long player name", {120, 40});
  label->SetFontSize(20);
  label->SetTextWrappingMode(TextWrappingModes::NoWrap);
  label->SetOverflowMode(TextOverflowModes::Ellipsis);
  Canvas::ForceUpdateCanvases();
  const Engine::TextInfo& info = label->TextInfo();
  ASSERT_GT(info.CharacterCount(), 1);
  EXPECT_TRUE(info.isTruncated);
  // The ellipsis has a character entry of its own at the end and has to fit as well. The rect is
  // 120 wide around its pivot, so its right edge lies at 120 / 2 = 60.
  EXPECT_EQ(info.characterInfo.back().character, U'\u2026');
  EXPECT_LE(label->TextBounds().Max().x, 60.0f + 1e-3f);

  // Overflow keeps everything, past the rect.
  label->SetOverflowMode(TextOverflowModes::Overflow);
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(label->TextInfo().isTruncated);
  // All characters of the text, spaces included, although the ink now runs past the edge at 60.
  EXPECT_EQ(label->TextInfo().CharacterCount(), 25);
  EXPECT_GT(label->TextBounds().Max().x, 60.0f);
}

TEST_F(TextTest, RichTextOffShowsTheTagsAsTyped) {
  Ref<Text> label = MakeText("Label", "<b>Hi</b>");
  Canvas::ForceUpdateCanvases();
  // The tags take no character entries; they show up only in the style of the letters between
  // them.
  ASSERT_EQ(label->TextInfo().CharacterCount(), 2);
  EXPECT_TRUE(HasStyle(label->TextInfo().characterInfo[0].style, FontStyles::Bold));

  label->SetRichText(false);
  // Measures between the change and the update, to show that a measuring call coming first doesn't
  // keep the regeneration from happening.
  EXPECT_GT(label->PreferredWidth(), 0.0f);
  Canvas::ForceUpdateCanvases();
  const Engine::TextInfo& info = label->TextInfo();
  // With the tags shown there are 3 + 2 + 4 = 9 characters. Index 3 is the H that was at index 0
  // before, now without the bold style.
  ASSERT_EQ(info.CharacterCount(), 9);
  std::u32string shown;
  for (const TextCharacterInfo& c : info.characterInfo) shown += c.character;
  EXPECT_EQ(shown, U"<b>Hi</b>");
  EXPECT_FALSE(HasStyle(info.characterInfo[3].style, FontStyles::Bold));
}

TEST_F(TextTest, SettingsOutsideTheEnginesNumberingAreRefused) {
  Ref<Text> label = MakeText("Label", "x");
  // The casts make values that the enumerations don't accept. A setter has to throw before it
  // stores the value, which the last check confirms for the alignment: it is still the default.
  EXPECT_THROW(label->SetAlignment(static_cast<TextAlignmentOptions>(259)), ArgumentOutOfRangeError);
  EXPECT_THROW(label->SetTextWrappingMode(static_cast<TextWrappingModes>(2)), ArgumentOutOfRangeError);
  EXPECT_THROW(label->SetOverflowMode(static_cast<TextOverflowModes>(3)), ArgumentOutOfRangeError);
  EXPECT_EQ(label->Alignment(), TextAlignmentOptions::TopLeft);
}

// ---- The mesh -------------------------------------------------------------------------------

TEST_F(TextTest, ThePreRenderEventWritesTheSecondUvSetThatTheMeshCarries) {
  // The styled-text gradient: one (0..1, 0..1) box over the visible characters' corners.
  Ref<Text> label = MakeText("Styled", "Go on");
  int raised = 0;
  // The listener gets the info by reference once the characters are placed, and the vertices are
  // filled from it afterwards, so whatever it writes to uv1 ends up in the stream checked below.
  label->OnPreRenderText().Add([&](Engine::TextInfo& info) {
    ++raised;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const TextCharacterInfo& c : info.characterInfo) {
      if (!c.isVisible) continue;
      for (const Vector3& p : {c.bottomLeft, c.topLeft, c.topRight, c.bottomRight}) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
    }
    // The lower limit keeps the divisions below from dividing by zero when the box is flat, and
    // from a negative size when no character is visible.
    const float w = std::max(maxX - minX, 0.001f);
    const float h = std::max(maxY - minY, 0.001f);
    for (const TextCharacterInfo& c : info.characterInfo) {
      // Sprites have counted towards the box above but are left out here, so they keep their own
      // uv1.
      if (!c.isVisible || c.elementType == TextElementType::Sprite) continue;
      // A character's vertices lie in the mesh named by its material index, as four in a row from
      // vertexIndex. Using mesh 0 for all would write to the wrong vertices as soon as a fallback
      // font is in use.
      TextMeshInfo& mesh = info.meshInfo[static_cast<std::size_t>(c.materialReferenceIndex)];
      for (int k = 0; k < 4; ++k) {
        const Vector3 p = mesh.vertices[static_cast<std::size_t>(c.vertexIndex + k)];
        mesh.uv1[static_cast<std::size_t>(c.vertexIndex + k)] = {(p.x - minX) / w, (p.y - minY) / h};
      }
    }
  });
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(raised, 1);

  const Engine::TextInfo& info = label->TextInfo();
  ASSERT_EQ(info.CharacterCount(), 5);
  EXPECT_FALSE(info.characterInfo[2].isVisible);  // the space
  // Each visible character's corners are its quad's vertices, in order, in the mesh too.
  const std::vector<Quad> quads = QuadsOf(label->Vertices());
  // Five characters give four quads: the space has an entry in characterInfo but no vertices. So q
  // counts visible characters and can't be replaced by the character's index.
  ASSERT_EQ(quads.size(), 4u);
  std::size_t q = 0;
  for (const TextCharacterInfo& c : info.characterInfo) {
    if (!c.isVisible) continue;
    SCOPED_TRACE(q);
    ExpectQuads({quads[q]}, {{{{c.bottomLeft.x, c.bottomLeft.y}, {c.topLeft.x, c.topLeft.y},
                               {c.topRight.x, c.topRight.y}, {c.bottomRight.x, c.bottomRight.y}}}});
    EXPECT_LT(c.bottomLeft.y, c.topLeft.y);
    EXPECT_LT(c.topLeft.x, c.topRight.x);
    // uv2 names the glyph, its sub-mesh, the Bold face and the size.
    const UIVertex& v = label->Vertices()[q * 6];
    EXPECT_EQ(v.uv2.x, static_cast<float>(c.glyphIndex));
    EXPECT_EQ(v.uv2.y, 0.0f);
    EXPECT_EQ(v.uv2.w, 36.0f);
    ++q;
  }
  // The first character's left edge and the last one's right edge span 0 to 1 of uv1.
  const std::vector<UIVertex>& stream = label->Vertices();
  // Each value starts at the opposite end of the range, so the checks pass only if some vertex
  // really reaches 0 and another reaches 1.
  float minU = 1.0f, maxU = 0.0f, minV = 1.0f, maxV = 0.0f;
  for (const UIVertex& v : stream) {
    minU = std::min(minU, v.uv1.x), maxU = std::max(maxU, v.uv1.x);
    minV = std::min(minV, v.uv1.y), maxV = std::max(maxV, v.uv1.y);
  }
  EXPECT_NEAR(minU, 0.0f, 1e-5f);
  EXPECT_NEAR(maxU, 1.0f, 1e-5f);
  EXPECT_NEAR(minV, 0.0f, 1e-5f);
  EXPECT_NEAR(maxV, 1.0f, 1e-5f);

  // Raised at every regeneration, forced ones included.
  label->SetText("Go");
  label->ForceMeshUpdate();
  EXPECT_EQ(raised, 2);
}

TEST_F(TextTest, TheVertexGradientIsOffUnlessSet) {
  Ref<Text> label = MakeText("Label", "I");
  // Two corners are set and the others stay white, so a corner written to the wrong vertex shows
  // up as a wrong colour.
  VertexGradient gradient;
  gradient.topLeft = Color(1, 0, 0, 1);
  gradient.bottomRight = Color(0, 0, 1, 1);
  label->SetColorGradient(gradient);
  Canvas::ForceUpdateCanvases();
  for (const UIVertex& v : label->Vertices()) EXPECT_EQ(v.color, Color32(255, 255, 255, 255));

  label->SetEnableVertexGradient(true);
  Canvas::ForceUpdateCanvases();
  const std::vector<UIVertex>& stream = label->Vertices();
  // One glyph makes one quad of six vertices. Indices 0, 1 and 4 pick an unset corner and the two
  // that were set.
  ASSERT_EQ(stream.size(), 6u);
  EXPECT_EQ(stream[0].color, Color32(255, 255, 255, 255));  // bottom-left
  EXPECT_EQ(stream[1].color, Color32(255, 0, 0, 255));      // top-left
  EXPECT_EQ(stream[4].color, Color32(0, 0, 255, 255));      // bottom-right
}

TEST_F(TextTest, FallbackFontsAndSpritesDrawInSubMeshesThatCanTakeTheMainMaterialsValues) {
  // Serif lacks Alef (U+05D0), which Sans has.
  std::shared_ptr<FontAsset> serif = DejaVuAsset("DejaVuSerif");
  // Lets the Alef be drawn from Sans. Together with the sprite, the short text then needs three
  // sources: Serif, Sans and the icon.
  serif->SetFallbackFontAssetTable({Ref<FontAsset>(sans_)});
  auto texture = MakeTexture(32, 32);
  auto icons = TextSpriteAsset::Create(
      "Icons", {{"coin", Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {})}});
  Ref<Text> label = MakeText("Mixed", "a\u05d0<sprite name=\"coin\">");
  label->SetFont(Ref<FontAsset>(serif));
  label->SetSpriteAsset(Ref<TextSpriteAsset>(icons));
  auto main = Material::Create(Shader::Find(BuiltinShaders::kSpriteDefault));
  // A colour other than white, so it can be told from the white that the sub-meshes start with
  // when the push is tested.
  main->SetColor(Color(0.5f, 0.25f, 1, 1));
  label->SetFontSharedMaterial(Ref<Material>(main));
  Canvas::ForceUpdateCanvases();

  ASSERT_EQ(label->SubMeshCount(), 3);
  EXPECT_EQ(label->TextInfo().meshInfo[1].fontAsset, Ref<FontAsset>(sans_));
  EXPECT_EQ(label->TextInfo().meshInfo[2].spriteAsset, Ref<TextSpriteAsset>(icons));
  EXPECT_EQ(label->SubMeshMaterial(0), Ref<Material>(main));
  EXPECT_EQ(label->SubMeshMaterial(0), label->MaterialForRendering());
  // The fallback's sub-mesh uses neither the main material nor the one belonging to the Sans font.
  // Pushed values would otherwise change other texts that draw with that font's material.
  EXPECT_NE(label->SubMeshMaterial(1), Ref<Material>(main));
  EXPECT_NE(label->SubMeshMaterial(1), Text::FontMaterial(Ref<FontAsset>(sans_)));  // the text's own
  EXPECT_FALSE(label->SubMeshTexture(1));
  EXPECT_EQ(label->SubMeshTexture(2), Ref<Texture>(texture));
  EXPECT_EQ(label->SubMeshMaterial(2)->GetTexture(BuiltinShaders::kMainTex), Ref<Texture>(texture));
  // Valid indices are 0 to 2, so the count itself is the first one refused.
  EXPECT_THROW(label->SubMeshMaterial(3), IndexOutOfRangeError);
  // The mesh holds all three, each quad naming its sub-mesh in uv2.y.
  const std::vector<UIVertex>& stream = label->Vertices();
  ASSERT_EQ(stream.size(), 18u);
  EXPECT_EQ(stream[0].uv2.y, 0.0f);
  EXPECT_EQ(stream[6].uv2.y, 1.0f);
  EXPECT_EQ(stream[12].uv2.y, 2.0f);
  // Without the push the sub-meshes keep their own values.
  EXPECT_EQ(label->SubMeshMaterial(1)->Color(), Color::White());

  // Kept to show that the push writes values into the existing material and doesn't swap it for
  // another.
  const Ref<Material> fallback = label->SubMeshMaterial(1);
  label->SetPushMaterialChangesToSubMeshes(true);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(label->SubMeshMaterial(1), fallback);  // the same material, new values
  EXPECT_EQ(label->SubMeshMaterial(1)->Color(), Color(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(label->SubMeshMaterial(2)->Color(), Color(0.5f, 0.25f, 1, 1));
  // The push passes on the main material's colour but must leave the sprite's texture in place, or
  // the icon would lose its picture.
  EXPECT_EQ(label->SubMeshMaterial(2)->GetTexture(BuiltinShaders::kMainTex), Ref<Texture>(texture));
  // A later change of the main material reaches them at the next regeneration.
  main->SetColor(Color(0, 1, 0, 1));
  // Asks for the regeneration directly, so the test doesn't depend on a material change marking
  // the text by itself.
  label->SetVerticesDirty();
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(label->SubMeshMaterial(1)->Color(), Color(0, 1, 0, 1));
}

TEST_F(TextTest, DeviceScaleIsThePixelsPerLocalUnitOfTheCanvas) {
  Ref<Text> label = MakeText("Label", "x");
  EXPECT_EQ(label->DeviceScale(), 1.0f);
  canvas_->SetScaleFactor(2.0f);
  label->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
  // The canvas scale and the label's own scale multiply: 2 * 1.5 = 3.
  EXPECT_NEAR(label->DeviceScale(), 3.0f, 1e-5f);
}

// ---- Layout ---------------------------------------------------------------------------------

TEST_F(TextTest, ATextInAVerticalGroupWithAContentSizeFitterGrowsItsParent) {
  Ref<GameObject> list = MakeObject("List", {200, 10});
  Ref<VerticalLayoutGroup> group = list->AddComponent<VerticalLayoutGroup>();
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  // Without forced expansion a row gets its preferred size and no share of spare room, so the
  // row's height can be compared with the height of the text.
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  Ref<ContentSizeFitter> fitter = list->AddComponent<ContentSizeFitter>();
  // Sets the list's height from the group's preferred height, which in turn comes from the text.
  // The 10 units given at creation are therefore replaced in the first update.
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Ref<Text> label = MakeText("Row", "One line", {200, 10}, list);
  label->SetFontSize(20);
  Canvas::ForceUpdateCanvases();
  // One line at size 20 is 20 * 2384 / 2048 = 23.28125 high; the three lines further down make
  // 69.84375.
  EXPECT_NEAR(RectOf(list)->Rect().Height(), 20 * kLineHeightPerSize, 1e-3f);
  EXPECT_NEAR(label->RectTransform()->Rect().Height(), 20 * kLineHeightPerSize, 1e-3f);

  // A longer text wraps within the group's width and the list grows at the next update.
  label->SetText("One line\nand another\nand a third");
  // Setting the text doesn't resize anything yet; the list keeps the height of one line until the
  // update.
  EXPECT_NEAR(RectOf(list)->Rect().Height(), 20 * kLineHeightPerSize, 1e-3f);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(RectOf(list)->Rect().Height(), 3 * 20 * kLineHeightPerSize, 1e-3f);
  // The text was laid out in the size the layout gave it.
  EXPECT_EQ(label->TextInfo().LineCount(), 3);
}

// ---- Data and the built-in font -------------------------------------------------------------

class TextDefaultFontTest : public TextTest {
 protected:
  // Writes the two font files to a temporary resource folder and then makes it the root, so that
  // the built-in font can be loaded from there. This runs after the base fixture is constructed
  // and before the test body, which is when the font is first asked for.
  TextDefaultFontTest() {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(Application::TemporaryCachePath()) / "Resources";
    fs::create_directories(root / "Fonts");
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
      const std::vector<std::uint8_t> bytes = DejaVuBytes(file);
      // The stream is a temporary and closes at the end of this statement, so the file is complete
      // before the root is set. Binary mode keeps the font's bytes from being altered as line
      // ends.
      std::ofstream(root / "Fonts" / file, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    Resources::SetRoot(root);
  }
};

TEST_F(TextDefaultFontTest, BothBuiltinFontNamesAnswerTheDefaultFontThatTextsWithoutOneUse) {
  const Ref<FontAsset> first = Resources::GetBuiltinResource<FontAsset>(Resources::kBuiltinFontNames[0]);
  const Ref<FontAsset> second = Resources::GetBuiltinResource<FontAsset>(Resources::kBuiltinFontNames[1]);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->Face()->FamilyName(), "DejaVu Sans");
  EXPECT_THROW(Resources::GetBuiltinResource<FontAsset>("Other.ttf"), ArgumentError);

  Ref<Text> plain = Make<Text>("Plain");
  plain->SetText("AVATAR");
  plain->SetFontSize(24);
  // Font answers what was set, here nothing, while FontOrDefault answers the font really used.
  // Measuring and generation both go by the latter.
  EXPECT_FALSE(plain->Font());
  EXPECT_EQ(plain->FontOrDefault(), first);
  EXPECT_NEAR(plain->PreferredWidth(), 90.2109f, 1e-3f);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(plain->TextInfo().meshInfo[0].fontAsset, first);
  EXPECT_EQ(plain->MaterialForRendering(), Text::FontMaterial(first));
}

TEST_F(TextTest, ATextReadFromAPrefabCarriesItsDeclaredFields) {
  // Enumerations are stored as numbers: style 1 is Bold, alignment 514 is Center, wrapping 0 is
  // NoWrap and overflow 1 is Ellipsis. Changing those values in the code would change the meaning
  // of saved prefabs.
  const std::string json = R"({"objects": [{"name": "Label",
      "transform": {"type": "RectTransform", "fields": {"sizeDelta": [300, 50]}},
      "components": [{"type": "Text", "fields": {
        "color": [1, 0, 0, 1], "raycastTarget": false, "text": "Ready", "font": {"guid": "sans"},
        "fontSize": 20, "fontStyle": 1, "alignment": 514, "richText": false,
        "enableAutoSizing": true, "fontSizeMin": 12, "fontSizeMax": 22, "textWrappingMode": 0,
        "overflowMode": 1, "margin": [1, 2, 3, 4], "characterSpacing": -3,
        "enableVertexGradient": true,
        "colorGradient": {"topLeft": [0, 1, 0, 1]}, "pushMaterialChangesToSubMeshes": true}}]}]})";
  // Turns the guids in the document into objects. The one known guid gives the fixture's font, and
  // another would give an empty reference.
  auto prefab = PrefabData::FromJson(json, "Label", [&](std::string_view guid) {
    return guid == "sans" ? Ref<Object>(Ref<FontAsset>(sans_)) : Ref<Object>();
  });
  Ref<GameObject> object = Object::Instantiate(prefab->Root(), canvas_->GetTransform(), false);
  Ref<Text> label = object->GetComponent<Text>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->GetText(), "Ready");
  EXPECT_EQ(label->Font(), Ref<FontAsset>(sans_));
  EXPECT_EQ(label->Color(), Color(1, 0, 0, 1));
  EXPECT_FALSE(label->RaycastTarget());
  EXPECT_EQ(label->FontStyle(), FontStyles::Bold);
  EXPECT_EQ(label->Alignment(), TextAlignmentOptions::Center);
  EXPECT_FALSE(label->RichText());
  EXPECT_TRUE(label->EnableAutoSizing());
  EXPECT_EQ(label->FontSizeMin(), 12);
  EXPECT_EQ(label->FontSizeMax(), 22);
  EXPECT_EQ(label->TextWrappingMode(), TextWrappingModes::NoWrap);
  EXPECT_EQ(label->OverflowMode(), TextOverflowModes::Ellipsis);
  EXPECT_EQ(label->Margin(), Vector4(1, 2, 3, 4));
  EXPECT_EQ(label->CharacterSpacing(), -3);
  EXPECT_TRUE(label->EnableVertexGradient());
  EXPECT_EQ(label->ColorGradient().topLeft, Color(0, 1, 0, 1));
  // The document names one corner of the gradient, and a corner it leaves out stays white.
  EXPECT_EQ(label->ColorGradient().bottomRight, Color::White());
  EXPECT_TRUE(label->PushMaterialChangesToSubMeshes());
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(label->TextInfo().characterInfo.at(0).character, U'R');
  // With auto-sizing on, FontSize answers the chosen size and not the 20 in the document, so just
  // the upper limit is checked.
  EXPECT_LE(label->FontSize(), 22.0f);
}

}  // namespace
}  // namespace Engine::UiTests
