// The text style gallery: the construction index selects nothing in a small set, stepping
// and group stepping wrap, the style list's grid and its scroll (clamp((column x 232 - 464)
// / overflow, 0, 1)), the private material copy and which controls it allows, values shown
// without events, typed names, and the sliders writing the copy.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Rendering/StyledText.h"
#include "Tarv.Core/Rendering/TextStyleSet.h"
#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "Tarv.UI/Kit/Widgets/GalleryTexts.h"
#include "Tarv.UI/Kit/Widgets/TextStyleGallery.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::Core::TextStyle;
using Tarv::Core::TextStyleSet;
using namespace Tarv::UI;

// The fixture keeps shared pointers to the set and its materials for the whole test, while the
// gallery, the sample and the styles are handed references to them. MakeSet has to run before
// MakeGallery, because the gallery is given set_ as it stands at that moment.
class TextStyleGalleryTest : public testing::Test {
 protected:
  // Each number is different, so a control's value tells which property it was read from: 2 is the
  // outline width, 0.25 the softness, 0.5 the alpha, 3 the glow width, 4 the underlay dilate. The
  // gradient at 1 reads as a toggle that is on. The keywords vary by test; the numbers do not.
  std::shared_ptr<Engine::Material> StyledMaterial(std::vector<std::string> keywords) {
    auto material = Engine::Material::Create(Engine::Shader::Find(kStyledTextShader));
    material->SetShaderKeywords(std::move(keywords));
    material->SetFloat(kOutlineWidthProperty, 2.0f);
    material->SetFloat(kOutlineSoftnessProperty, 0.25f);
    material->SetFloat(kOutlineAlphaProperty, 0.5f);
    material->SetFloat(kGlowWidthProperty, 3.0f);
    material->SetFloat(kUnderlayDilateProperty, 4.0f);
    material->SetFloat(kOutlineGradientProperty, 1.0f);
    materials_.push_back(material);
    return material;
  }
  // Styles named s0.. in the given groups, all on one styled material unless told.
  void MakeSet(const std::vector<std::string>& groups) {
    set_ = Engine::ScriptableObject::CreateInstance<TextStyleSet>();
    // One material serves every style here. A test that needs different ones replaces
    // styles[i].material after this call.
    const auto material = StyledMaterial({std::string(kOutlineKeyword)});
    for (std::size_t i = 0; i < groups.size(); ++i) {
      TextStyle style;
      style.name = "s" + std::to_string(i);
      style.material = material;
      style.label = "L" + std::to_string(i);
      style.group = groups[i];
      // Odd positions carry the marker, so s1 and s3 are marked and s0, s2 and s4 are not. The
      // info text expected for s3 ends in the marked suffix for this reason.
      style.marker = i % 2 == 1 ? 1 : 0;
      set_->styles.push_back(style);
    }
  }
  template <class T>
  Ref<T> Part(const char* name) {
    // Each part gets an object of its own, with the RectTransform in place before the component
    // that is returned.
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    return object->AddComponent<T>();
  }
  // The gallery, enabled last so that its enable sees every part.
  Ref<TextStyleGallery> MakeGallery(bool scroll = true, float contentWidth = 2000.0f) {
    Ref<Engine::GameObject> root = world_.CreateObject("Gallery");
    // The root is switched off before the component is added, so the gallery's enable waits until
    // the fields below are filled in.
    root->SetActive(false);
    Ref<TextStyleGallery> g = root->AddComponent<TextStyleGallery>();
    g->styleSet_ = Ref<TextStyleSet>(set_);
    Ref<Engine::GameObject> sample = world_.CreateObject("Sample");
    sample->AddComponent<Engine::RectTransform>();
    sampleText_ = sample->AddComponent<Engine::Text>();
    g->sample_ = sample->AddComponent<Tarv::Core::StyledText>();
    // The sample looks names up in the same set as the gallery, so a style name chosen in one
    // means the same style in the other.
    g->sample_->styleSet = Ref<TextStyleSet>(set_);
    g->infoText_ = Part<Engine::Text>("Info");
    g->sampleInput_ = Part<Engine::InputField>("SampleInput");
    g->nameInput_ = Part<Engine::InputField>("NameInput");
    g->fontSizeSlider_ = Part<Engine::Slider>("FontSize");
    g->sliderA_ = Part<Engine::Slider>("A");
    g->sliderB_ = Part<Engine::Slider>("B");
    g->sliderC_ = Part<Engine::Slider>("C");
    g->sliderD_ = Part<Engine::Slider>("D");
    // The range has to hold the values the tests use, up to 50 on sliders A and D and 40 for the
    // font size. A slider that held its value under a smaller maximum would give back another
    // number than the one set.
    for (const auto& slider :
         {g->sliderA_, g->sliderB_, g->sliderC_, g->sliderD_, g->fontSizeSlider_}) {
      slider->SetMaxValue(100.0f);
    }
    g->toggleE_ = Part<Engine::Toggle>("E");
    // Without the list scrollRect_ is left unset, and selecting a style has to work all the same.
    if (scroll) {
      g->scrollRect_ = Part<Engine::ScrollRect>("List");
      Ref<Engine::RectTransform> viewport =
          g->scrollRect_->GetGameObject()->GetComponent<Engine::RectTransform>();
      viewport->SetSizeDelta(Engine::Vector2(500, 300));
      Ref<Engine::GameObject> content = world_.CreateObject("Content");
      Ref<Engine::RectTransform> rect = content->AddComponent<Engine::RectTransform>();
      rect->SetParent(viewport, false);
      // Both anchors sit on one point, so the size delta is the content's real width. With
      // stretched anchors it would be added to the viewport's width, and the overflow would no
      // longer be contentWidth - 500.
      rect->SetAnchorMin(Engine::Vector2(0, 0.5f));
      rect->SetAnchorMax(Engine::Vector2(0, 0.5f));
      rect->SetPivot(Engine::Vector2(0, 0.5f));
      rect->SetSizeDelta(Engine::Vector2(contentWidth, 300));
      g->scrollRect_->SetContent(rect);
      g->scrollRect_->SetViewport(viewport);
    }
    // This is where the gallery first becomes active, with every reference in place.
    root->SetActive(true);
    return g;
  }

  // Declared first and so destroyed last: the text reference, the materials and the set go before
  // the world in which the objects were made.
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<TextStyleSet> set_;
  std::vector<std::shared_ptr<Engine::Material>> materials_;
  // The text on the sample's object, set by MakeGallery. After a second call it points to the
  // newer gallery's sample.
  Ref<Engine::Text> sampleText_;
};

// Cells fill downwards, three to a column, and a new group starts a new column even when the
// current one has room. The fourth "a" opens column 1, "b" leaves two rows there unused and takes
// column 2, and the four "c" fill column 3 and spill into column 4.
TEST_F(TextStyleGalleryTest, GridColumnsBreakAtThreeAndAtEachGroup) {
  MakeSet({"a", "a", "a", "a", "b", "c", "c", "c", "c"});
  struct Cell {
    int column, row;
  };
  const Cell expected[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {4, 0}};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    // Starting at -1 keeps an output that was never written from passing as column or row 0.
    std::int32_t column = -1, row = -1;
    TextStyleGallery::GridCell(set_->styles, i, column, row);
    EXPECT_EQ(column, expected[i].column);
    EXPECT_EQ(row, expected[i].row);
  }
}

TEST_F(TextStyleGalleryTest, TheConstructionIndexSelectsNothingInASmallSet) {
  MakeSet({"a", "a", "b", "b", "c"});
  Ref<TextStyleGallery> gallery = MakeGallery();
  // The gallery starts at index 20, which lies outside this set of five. Enabling therefore
  // selects nothing: there is no material copy and the info text stays empty.
  EXPECT_EQ(gallery->Current(), 20);
  EXPECT_FALSE(gallery->MaterialInstance());
  EXPECT_EQ(gallery->infoText_->GetText(), "");
  gallery->Next();
  // The step is taken from 20 and then wrapped by the number of styles, so the first Next lands on
  // 1 and not on the first style.
  EXPECT_EQ(gallery->Current(), 21 % 5);
  struct Step {
    const char* what;
    void (TextStyleGallery::*move)();
    int index;
  };
  // Each row goes on from the index the row before it reached, so their order matters. With groups
  // a a b b c and a start at 1: next gives 2, the next group after b is c at 4, next wraps to 0,
  // previous wraps back to 4, the group after c is a at 0, and the one after a is b at 2. A group
  // step lands on the first style of the group.
  const Step steps[] = {{"next", &TextStyleGallery::Next, 2},
                        {"next group", &TextStyleGallery::NextGroup, 4},
                        {"next wraps", &TextStyleGallery::Next, 0},
                        {"previous wraps", &TextStyleGallery::Previous, 4},
                        {"next group wraps", &TextStyleGallery::NextGroup, 0},
                        {"next group", &TextStyleGallery::NextGroup, 2}};
  gallery->Select(1);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    (gallery.Get()->*step.move)();
    EXPECT_EQ(gallery->Current(), step.index);
  }
  namespace Texts = GalleryTexts;
  gallery->Select(3);
  // The position is shown counted from one, so index 3 of five styles reads as 4 and 5, followed
  // by its group, its label and the suffix for a marked style.
  EXPECT_EQ(gallery->infoText_->GetText(),
            "4" + std::string(Texts::kSeparator) + "5" + std::string(Texts::kJoiner) + "b" +
                std::string(Texts::kJoiner) + "L3" + std::string(Texts::kMarked));
  EXPECT_EQ(gallery->nameInput_->Text(), "s3");
  EXPECT_EQ(gallery->sample_->StyleName(), "s3");
  // Outside the set nothing changes.
  gallery->Select(5);
  // With the call above this tries both sides of the range: 5 is one past the last index and -1 is
  // one before the first. Unlike the steps, Select does not wrap.
  gallery->Select(-1);
  EXPECT_EQ(gallery->Current(), 3);
}

TEST_F(TextStyleGalleryTest, OneGroupNeverMovesByGroup) {
  MakeSet({"a", "a", "a"});
  Ref<TextStyleGallery> gallery = MakeGallery();
  // Starting at 1 and not at 0 lets a group step that wrapped to the start of the same group show
  // up as a change.
  gallery->Select(1);
  gallery->NextGroup();
  EXPECT_EQ(gallery->Current(), 1);
}

TEST_F(TextStyleGalleryTest, TheListScrollsTheSelectedColumnTwoFromTheLeft) {
  // Columns 0 0 0 1 2 3 3 3 4: with 2000 in a 500 viewport the overflow is 1500.
  MakeSet({"a", "a", "a", "a", "b", "c", "c", "c", "c"});
  Ref<TextStyleGallery> gallery = MakeGallery();
  struct Case {
    int index;
    float position;
  };
  // Column x 232 - 464 leaves two columns to the left of the selected one. Index 0 in column 0
  // gives -464 and is clamped to 0; index 4 in column 2 gives exactly 0; index 5 in column 3 gives
  // 232 / 1500, about 0.155; index 8 in column 4 gives 464 / 1500, about 0.309.
  const Case cases[] = {{0, 0.0f},
                        {4, 0.0f},
                        {5, (3 * 232.0f - 464.0f) / 1500.0f},
                        {8, (4 * 232.0f - 464.0f) / 1500.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    gallery->Select(c.index);
    EXPECT_NEAR(gallery->scrollRect_->HorizontalNormalizedPosition(), c.position, 1e-4f);
  }
  // A list narrower than its viewport is never scrolled.
  Ref<TextStyleGallery> narrow = MakeGallery(true, 400.0f);
  // Content of 400 in a viewport of 500 has an overflow of -100, which must not be used as a
  // divisor. The position is set once first, so that the x read next is a settled one.
  narrow->scrollRect_->SetHorizontalNormalizedPosition(0.0f);
  const float before = narrow->scrollRect_->Content()->AnchoredPosition().x;
  narrow->Select(8);
  // The content's own x is compared, because a normalized position says little when there is no
  // distance to scroll.
  EXPECT_EQ(narrow->scrollRect_->Content()->AnchoredPosition().x, before);
}

TEST_F(TextStyleGalleryTest, TheMaterialCopyDecidesTheControls) {
  MakeSet({"a", "a", "a", "a", "a"});
  const std::string outline(kOutlineKeyword), underlay(kUnderlayKeyword), glow(kGlowKeyword),
      inner(kInnerGlowKeyword), gradient(kOutlineGradientKeyword);
  // Style 0 keeps the outline material from MakeSet, and the others get one keyword combination
  // each. The keywords are what switches the controls; the numbers in these styled materials are
  // all the same.
  set_->styles[1].material = StyledMaterial({underlay, gradient});
  set_->styles[2].material = StyledMaterial({inner});
  set_->styles[3].material = StyledMaterial({outline, glow, gradient});
  // A material of another shader: no presence property.
  auto plain = Engine::Material::Create(Engine::Shader::Find("UI/Default"));
  materials_.push_back(plain);
  set_->styles[4].material = plain;
  Ref<TextStyleGallery> gallery = MakeGallery(false);
  // The fields abc, d and e say whether a control can be used, while a, d_value and eOn say what
  // it shows. A, B and C follow the outline keyword, D follows underlay, glow or inner glow, and E
  // follows the outline gradient. Values are filled in even for a control that is off: in case 1
  // slider A is disabled and still shows 2.
  struct Case {
    int index;
    bool abc, d, e;
    float a, d_value;
    bool eOn;
  };
  const Case cases[] = {
      {0, true, false, false, 2.0f, 3.0f, true},  // outline only: D shows the glow width
      {1, false, true, true, 2.0f, 4.0f, true},   // underlay: D shows the underlay dilate
      {2, false, true, false, 2.0f, 3.0f, true},  // inner glow
      {3, true, true, true, 2.0f, 3.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The controls are moved away from the expected values before each selection, so a match
    // proves that Select wrote them. The calls without notification keep the 50 from being written
    // into the copy by the slider's listener.
    gallery->sliderA_->SetValueWithoutNotify(50.0f);
    gallery->sliderD_->SetValueWithoutNotify(50.0f);
    gallery->toggleE_->SetIsOnWithoutNotify(false);
    gallery->Select(c.index);
    ASSERT_TRUE(gallery->MaterialInstance());
    // The copy is a separate object with the same keywords, which lets the controls change it
    // without changing the style.
    EXPECT_NE(gallery->MaterialInstance().get(), set_->styles[c.index].material.Get());
    EXPECT_EQ(gallery->MaterialInstance()->ShaderKeywords(),
              set_->styles[c.index].material->ShaderKeywords());
    // Applying a style puts the style's own material on the text, so the gallery has to put its
    // copy there after the style is applied. In the other order the sliders would have no visible
    // effect.
    EXPECT_EQ(sampleText_->FontSharedMaterial().Get(), gallery->MaterialInstance().get());
    EXPECT_EQ(gallery->sliderA_->Interactable(), c.abc);
    EXPECT_EQ(gallery->sliderB_->Interactable(), c.abc);
    EXPECT_EQ(gallery->sliderC_->Interactable(), c.abc);
    EXPECT_EQ(gallery->sliderD_->Interactable(), c.d);
    EXPECT_EQ(gallery->toggleE_->Interactable(), c.e);
    EXPECT_FLOAT_EQ(gallery->sliderA_->Value(), c.a);
    EXPECT_FLOAT_EQ(gallery->sliderD_->Value(), c.d_value);
    EXPECT_EQ(gallery->toggleE_->IsOn(), c.eOn);
  }
  // Without the presence property all five are off and keep their values.
  const std::shared_ptr<Engine::Material> copy = gallery->MaterialInstance();
  // Slider A still shows 2 from the last case. Moving it to 7 makes sure that a value written by
  // the next Select would be noticed.
  gallery->sliderA_->SetValueWithoutNotify(7.0f);
  gallery->Select(4);
  EXPECT_EQ(gallery->MaterialInstance(), copy);  // one copy, re-filled
  for (const auto& slider :
       {gallery->sliderA_, gallery->sliderB_, gallery->sliderC_, gallery->sliderD_}) {
    EXPECT_FALSE(slider->Interactable());
  }
  EXPECT_FALSE(gallery->toggleE_->Interactable());
  EXPECT_FLOAT_EQ(gallery->sliderA_->Value(), 7.0f);
}

TEST_F(TextStyleGalleryTest, ControlsWriteTheCopyAndTheSample) {
  MakeSet({"a", "b"});
  Ref<TextStyleGallery> gallery = MakeGallery(false);
  gallery->Select(0);
  const std::shared_ptr<Engine::Material> copy = gallery->MaterialInstance();
  ASSERT_TRUE(copy);
  // SetValue notifies the listeners, unlike the calls without notification in the test above, and
  // it is the listener that writes the material.
  gallery->sliderA_->SetValue(9.0f);
  gallery->sliderB_->SetValue(0.75f);
  gallery->sliderC_->SetValue(0.5f);
  gallery->sliderD_->SetValue(6.0f);
  gallery->toggleE_->SetIsOn(false);
  EXPECT_FLOAT_EQ(copy->GetFloat(kOutlineWidthProperty), 9.0f);
  EXPECT_FLOAT_EQ(copy->GetFloat(kOutlineSoftnessProperty), 0.75f);
  EXPECT_FLOAT_EQ(copy->GetFloat(kOutlineAlphaProperty), 0.5f);
  // Slider D writes the glow width and the underlay dilate together, so both read 6. It shows only
  // one of them, which depends on the keywords. The writes arrive even though this outline-only
  // style leaves D disabled for the user.
  EXPECT_FLOAT_EQ(copy->GetFloat(kGlowWidthProperty), 6.0f);
  EXPECT_FLOAT_EQ(copy->GetFloat(kUnderlayDilateProperty), 6.0f);
  // The toggle is stored as a float: 1 when on, 0 when off. The material started at 1.
  EXPECT_FLOAT_EQ(copy->GetFloat(kOutlineGradientProperty), 0.0f);
  // The style's own material is untouched.
  EXPECT_FLOAT_EQ(set_->styles[0].material->GetFloat(kOutlineWidthProperty), 2.0f);
  gallery->sampleInput_->SetText("Hello");
  EXPECT_EQ(sampleText_->GetText(), "Hello");
  gallery->fontSizeSlider_->SetValue(40.0f);
  EXPECT_FLOAT_EQ(sampleText_->FontSize(), 40.0f);

  // Typed names: a match selects it, anything else puts the current name back.
  gallery->nameInput_->SetTextWithoutNotify("s1");
  // The handler is called directly, with the field already holding the same text as it would after
  // typing.
  gallery->OnNameEdited("s1");
  EXPECT_EQ(gallery->Current(), 1);
  gallery->nameInput_->SetTextWithoutNotify("nope");
  gallery->OnNameEdited("nope");
  EXPECT_EQ(gallery->Current(), 1);
  EXPECT_EQ(gallery->nameInput_->Text(), "s1");
  EXPECT_FALSE(gallery->SelectByName("S1"));  // exact names only

  // Selecting s1 filled the copy again from its style's material.
  EXPECT_FLOAT_EQ(copy->GetFloat(kOutlineWidthProperty), 2.0f);

  // Disabled, the controls no longer reach it.
  gallery->SetEnabled(false);
  // The slider itself still moves to 1, a value different from the copy's 2, so a listener that
  // was still connected would show.
  gallery->sliderA_->SetValue(1.0f);
  EXPECT_FLOAT_EQ(copy->GetFloat(kOutlineWidthProperty), 2.0f);
}

}  // namespace
