#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace Engine::UiTests {
namespace {

using Texts = std::vector<std::string>;

class InputFieldTest : public UiEventWorld {
 protected:
  void SetUp() override {
    canvas_ = MakeCanvas("Canvas");
    field_ = MakeBoxWith<InputField>("Name", canvas_->GetGameObject(), Rect(0, 0, 300, 40));
    label_ = MakeBox("Text", field_->GetGameObject(), Rect(0, 0, 300, 40), false)
                 ->AddComponent<Text>();
    label_->SetFont(font_);
    field_->SetTextComponent(label_);
    MakeBoxWith<Button>("Other", canvas_->GetGameObject(), Rect(500, 0, 100, 40));
    field_->OnValueChanged().AddListener(
        InputField::OnChangeEvent::Listener([this](std::string text) { changed_.push_back(text); }));
    field_->OnEndEdit().AddListener(
        InputField::SubmitEvent::Listener([this](std::string text) { ended_.push_back(text); }));
  }

  // A click on the field, and the frame in which its focus takes effect.
  void Focus() {
    Click({150, 20});
    world_.Step();
  }
  void Type(const std::string& text) {
    Input::FeedText(text);
    world_.Step();
  }
  void Key(KeyCode key) {
    Input::FeedKey(key, true);
    world_.Step();
    Input::FeedKey(key, false);
    world_.Step();
  }

  std::shared_ptr<FontAsset> font_ = Orlith::Testing::DejaVuAsset("DejaVuSans");
  Ref<Canvas> canvas_;
  Ref<InputField> field_;
  Ref<Text> label_;
  Texts changed_;
  Texts ended_;
};

TEST_F(InputFieldTest, TypedTextIsFilteredByTheContentTypeAndInsertedAtTheCaret) {
  struct Case {
    InputFieldContentType type;
    Texts typed;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {InputFieldContentType::Standard, {"ab\tc", "\n d\xC3\xA9"}, "abc d\xC3\xA9", "abc d\xC3\xA9"},
      {InputFieldContentType::IntegerNumber, {"-12a-3", "x4"}, "-1234", "-1234"},
      {InputFieldContentType::Password, {"pw", "\xC3\xA9!"}, "pw\xC3\xA9!", "****"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    field_->SetTextWithoutNotify("");
    field_->SetContentType(c.type);
    Focus();
    ASSERT_TRUE(field_->IsFocused());
    for (const std::string& chunk : c.typed) Type(chunk);
    EXPECT_EQ(field_->Text(), c.text);
    EXPECT_EQ(field_->DisplayText(), c.shown);
    EXPECT_EQ(label_->GetText(), c.shown);
    Key(KeyCode::Return);
  }
  // A number takes a sign only in front, and nothing in front of its sign.
  field_->SetContentType(InputFieldContentType::IntegerNumber);
  field_->SetText("5");
  Focus();
  Type("-");
  Key(KeyCode::Home);
  Type("-");
  Key(KeyCode::Home);
  Type("7");
  EXPECT_EQ(field_->Text(), "-5");
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(InputFieldTest, EditingKeysMoveTheCaretAndDeleteAroundIt) {
  field_->SetText("hello");
  Focus();  // the caret stands at the end
  changed_.clear();
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::Backspace);
  EXPECT_EQ(field_->Text(), "helo");
  Key(KeyCode::Delete);
  EXPECT_EQ(field_->Text(), "heo");
  Key(KeyCode::Home);
  Type("X");
  Key(KeyCode::End);
  Type("!");
  Key(KeyCode::RightArrow);  // at the end already
  Key(KeyCode::Delete);      // nothing after the caret
  EXPECT_EQ(field_->Text(), "Xheo!");
  EXPECT_EQ(changed_, (Texts{"helo", "heo", "Xheo", "Xheo!"}));

  // Read-only: focusable, the caret moves, nothing changes.
  field_->SetReadOnly(true);
  Key(KeyCode::Home);
  Type("abc");
  Key(KeyCode::Delete);
  EXPECT_TRUE(field_->IsFocused());
  EXPECT_EQ(field_->Text(), "Xheo!");
  EXPECT_EQ(changed_.size(), 4u);
}

TEST_F(InputFieldTest, ReturnAPressElsewhereOrDeactivationEndTheEdit) {
  Focus();
  Type("ab");
  EXPECT_EQ(changed_, (Texts{"a", "ab"}));  // one change per character
  Key(KeyCode::Return);
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_EQ(ended_, (Texts{"ab"}));
  Type("c");  // no longer focused: ignored
  EXPECT_EQ(field_->Text(), "ab");

  Focus();  // a click on the still selected field starts a new edit
  EXPECT_TRUE(field_->IsFocused());
  Click({550, 20});  // on another button
  EXPECT_FALSE(field_->IsFocused());
  Focus();
  Click({1500, 900});  // on nothing
  EXPECT_FALSE(field_->IsFocused());
  Focus();
  field_->GetGameObject()->SetActive(false);
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_EQ(ended_, (Texts{"ab", "ab", "ab", "ab"}));
}

TEST_F(InputFieldTest, TheSetterRaisesOnlyWhenTheTextChangesAndSetWithoutNotifyNever) {
  field_->SetText("");  // already empty: nothing is raised
  field_->SetText("a");
  field_->SetText("a");
  field_->SetTextWithoutNotify("b");
  EXPECT_EQ(field_->Text(), "b");
  EXPECT_EQ(label_->GetText(), "b");
  EXPECT_EQ(changed_, (Texts{"a"}));
  field_->SetContentType(InputFieldContentType::IntegerNumber);  // "b" does not fit
  EXPECT_EQ(field_->Text(), "");
  field_->SetText("12x3\n");
  EXPECT_EQ(field_->Text(), "123");
  EXPECT_EQ(changed_, (Texts{"a", "", "123"}));
  EXPECT_TRUE(ended_.empty());
}

TEST_F(InputFieldTest, ActivationInCodeSelectsAtOnceAndFocusesAtTheNextUiEventsPhase) {
  field_->ActivateInputField();
  EXPECT_EQ(eventSystem_->CurrentSelectedGameObject(), field_->GetGameObject());
  EXPECT_FALSE(field_->IsFocused());
  Input::FeedText("q");  // typed in the frame the focus arrives: taken
  world_.Step();
  EXPECT_TRUE(field_->IsFocused());
  EXPECT_EQ(field_->Text(), "q");

  // A field that may not be used does not take the focus.
  Key(KeyCode::Return);
  field_->SetInteractable(false);
  field_->ActivateInputField();
  world_.Step();
  EXPECT_FALSE(field_->IsFocused());
}

}  // namespace
}  // namespace Engine::UiTests
