// The registration panel, built from its shipped prefab document, over the loopback backend:
// the local checks and their order, what the request carries (the name folded and trimmed, the
// code upper-cased and only while the section is open), success, the backend's refusals and the
// error handler for every other failure (unknown refusal codes included), the code section's
// growth and arrow, the scroll to the end on a form taller than its view, and the two buttons
// that leave the form.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Start/Registration/KeyboardAwarePanel.h"
#include "Tarv.UI/Start/Registration/RegistrationPanel.h"
#include "Tarv.UI/Start/Registration/RegistrationTexts.h"
#include "engine/content/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/UrlOpener.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = RegistrationTexts;
using TestSupport::SessionAnswer;

constexpr std::string_view kRegister = "auth/488";
constexpr std::string_view kContent = "RegistrationPanel/Form/Scroll/Viewport/Content/";

// The scene an entry of the navigator's table opens, found through the entry's function.
std::string SceneOf(void (*open)()) {
  for (const Core::ScreenNavigator::EntryPoint& entry : Core::ScreenNavigator::EntryPoints()) {
    if (entry.open == open) return std::string(entry.scene);
  }
  return {};
}

std::string Path(std::string_view child) { return std::string(kContent) + std::string(child); }

class RegistrationPanelTest : public Testing::SessionScreenFixture {
 protected:
  RegistrationPanelTest() {
    StartSession();
    session_.Route("POST", std::string(kRegister), SessionAnswer::Json("{}"));
  }

  // Instantiates the shipped panel; `formHeight` replaces the form's height before the panel
  // measures it at Start.
  void Open(std::optional<float> formHeight = std::nullopt) {
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>(Texts::kPrefab);
    ASSERT_TRUE(prefab);
    root_ = Engine::Object::Instantiate(prefab);
    root_->SetName(std::string(Texts::kPrefab.substr(Texts::kPrefab.rfind('/') + 1)));
    panel_ = root_->GetComponent<RegistrationPanel>();
    ASSERT_TRUE(panel_);
    if (formHeight) {
      panel_->formRect_->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                                   *formHeight);
    }
    world_.StepFrames(2);
    world_.ClearLog();
  }

  // Focus and the scripted input need an event system in the scene.
  void AddEventSystem() {
    Engine::Ref<Engine::GameObject> events = world_.CreateObject("Events");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
  }

  void Fill(const std::string& name, const std::string& mail, const std::string& password,
            const std::string& confirmation) {
    panel_->nameInput_->SetText(name);
    panel_->mailInput_->SetText(mail);
    panel_->passwordInput_->SetText(password);
    panel_->confirmInput_->SetText(confirmation);
  }
  void FillValid() { Fill("Hero", "hero@example.org", "Secret1", "Secret1"); }

  std::string AlertTitle() {
    Engine::Ref<AlertPopup> alert = Alert();
    if (!alert || !alert->GetGameObject()->ActiveSelf()) return {};
    return alert->TitleText()->GetText();
  }
  std::vector<std::string> Inputs() const {
    return {panel_->nameInput_->Text(), panel_->mailInput_->Text(), panel_->passwordInput_->Text(),
            panel_->confirmInput_->Text(), panel_->codeInput_->Text()};
  }
  float FormHeight() const { return panel_->formRect_->Rect().Height(); }
  float ArrowDegrees() const {
    float z = panel_->arrow_->LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
  // Runs the code section's expansion (and what follows it) to its end.
  void RunExpansion() { world_.StepFrames(40); }

  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<RegistrationPanel> panel_;
};

TEST_F(RegistrationPanelTest, StartsCollapsedWithTheFormAttachedToTheKeyboardHelper) {
  Core::LoadingOverlay::Instance()->Show();
  Open();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(panel_->Expanded());
  EXPECT_FALSE(panel_->codeSection_->ActiveSelf());
  EXPECT_FLOAT_EQ(ArrowDegrees(), Texts::kArrowCollapsedDegrees);
  // The code section's preferred height (its label and field) and the content's spacing, as
  // the prefab sets them.
  EXPECT_FLOAT_EQ(panel_->ExtraHeight(), 98.0f + 12.0f);
  EXPECT_FLOAT_EQ(panel_->BaseHeight(), 760.0f);

  Engine::Ref<KeyboardAwarePanel> keyboard = root_->GetComponent<KeyboardAwarePanel>();
  ASSERT_TRUE(keyboard);
  EXPECT_TRUE(keyboard->Attached());
  EXPECT_EQ(keyboard->ScrollView(), panel_->scrollView_);
  EXPECT_EQ(keyboard->Inputs().size(), 5u);
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(RegistrationPanelTest, LocalChecksShowTheFirstFailingMessageAndSendNothing) {
  Open();
  struct Case {
    const char* what;
    std::string name, mail, password, confirmation;
    std::string_view message;
  };
  const Case cases[] = {
      {"all empty", "", "", "", "", Texts::kMissingInput},
      {"four spaces are an empty name", "    ", "hero@example.org", "Secret1", "Secret1",
       Texts::kMissingInput},
      {"no confirmation", "Hero", "hero@example.org", "Secret1", "", Texts::kMissingInput},
      {"three characters after the trim, before the mail test", "  abc  ", "not a mail", "Secret1",
       "Secret1", Texts::kNameTooShort},
      {"mail without an at sign", "Hero", "hero.example.org", "Secret1", "Secret1",
       Texts::kInvalidMail},
      {"mail without a dot after the at sign", "Hero", "hero@example", "Secret1", "Secret1",
       Texts::kInvalidMail},
      {"mail with a blank", "Hero", "hero @example.org", "Secret1", "Secret1", Texts::kInvalidMail},
      {"three-character password", "Hero", "hero@example.org", "abc", "abc",
       Texts::kPasswordTooShort},
      {"confirmation differing only in case", "Hero", "hero@example.org", "Secret1", "secret1",
       Texts::kPasswordMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(c.name, c.mail, c.password, c.confirmation);
    panel_->Submit();
    EXPECT_EQ(AlertTitle(), Texts::kErrorTitle);
    EXPECT_EQ(AlertMessage(), c.message);
    EXPECT_FALSE(OverlayOpen());
    CloseAlert();
  }
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(Sent("POST", kRegister), 0u);
}

TEST_F(RegistrationPanelTest, TheRequestCarriesTheFoldedNameAndTheCodeOnlyWhileOpen) {
  Open();
  struct Case {
    const char* what;
    std::string name;
    bool open;
    std::string code;
    int togglesAfterTyping;
    std::string expectedName, expectedCode;
  };
  const Case cases[] = {
      {"capitals and blanks around the name", "  NewHero  ", false, "", 0, "newhero", "null"},
      {"four characters exactly", " Abcd", false, "", 0, "abcd", "null"},
      {"a code typed in lower case", "Hero", true, "  ab12c ", 0, "hero", R"("AB12C")"},
      {"an open section with a blank code", "Hero", true, "   ", 0, "hero", "null"},
      {"a code typed, then the section closed", "Hero", true, "ab12c", 1, "hero", "null"},
      {"closing cleared the code before reopening", "Hero", true, "ab12c", 2, "hero", "null"},
  };
  std::size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(c.name, "Hero@Example.org", "Pass Word", "Pass Word");
    if (c.open) {
      panel_->ToggleCode();
      panel_->codeInput_->SetText(c.code);
      for (int toggle = 0; toggle < c.togglesAfterTyping; ++toggle) panel_->ToggleCode();
    }
    panel_->Submit();
    Settle();
    const std::vector<TestSupport::SessionRequest> requests = session_.Requests("POST", kRegister);
    ASSERT_EQ(requests.size(), ++sent);
    EXPECT_EQ(requests.back().Json, R"({"mail488":"Hero@Example.org","password488":"Pass Word",)"
                                    R"("name488":")" +
                                        c.expectedName + R"(","code488":)" + c.expectedCode + "}");
    // Success: the animated confirmation, an empty and collapsed form.
    EXPECT_EQ(AlertTitle(), Texts::kSuccessTitle);
    EXPECT_EQ(AlertMessage(), Texts::kSuccessText);
    EXPECT_EQ(Inputs(), std::vector<std::string>(5));
    EXPECT_FALSE(panel_->Expanded());
    CloseAlert();
    RunExpansion();
  }
  EXPECT_EQ(NoticeA(), 0);
}

TEST_F(RegistrationPanelTest, RefusalsShowTheirMessageAndEverythingElseGoesToTheErrorHandler) {
  Open();
  struct Case {
    const char* what;
    SessionAnswer answer;
    std::string_view message;  // empty: the error handler's notice instead
  };
  const Case cases[] = {
      {"409 name taken", SessionAnswer::Error(409, "name_taken", "x"), Texts::kNameTaken},
      {"409 mail taken", SessionAnswer::Error(409, "mail_taken", "x"), Texts::kMailTaken},
      {"400 name invalid", SessionAnswer::Error(400, "name_invalid", "x"), Texts::kNameInvalid},
      {"400 mail invalid", SessionAnswer::Error(400, "mail_invalid", "x"), Texts::kMailInvalid},
      {"400 code invalid", SessionAnswer::Error(400, "code_invalid", "x"), Texts::kCodeInvalid},
      {"409 with an unknown code", SessionAnswer::Error(409, "banned", "x"), ""},
      {"400 with an unknown code", SessionAnswer::Error(400, "banned", "x"), ""},
      {"a 400 code on a 409", SessionAnswer::Error(409, "code_invalid", "x"), ""},
      {"a 409 code on a 400", SessionAnswer::Error(400, "name_taken", "x"), ""},
      {"400 without an error record", SessionAnswer::Empty(400), ""},
      {"404", SessionAnswer::Error(404, "name_taken", "x"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session_.Route("POST", std::string(kRegister), c.answer);
    const int notices = NoticeA();
    FillValid();
    panel_->Submit();
    Settle();
    EXPECT_FALSE(OverlayOpen());
    if (c.message.empty()) {
      EXPECT_EQ(NoticeA(), notices + 1);
      EXPECT_EQ(AlertMessage(), "");
    } else {
      EXPECT_EQ(NoticeA(), notices);
      EXPECT_EQ(AlertTitle(), Texts::kErrorTitle);
      EXPECT_EQ(AlertMessage(), c.message);
    }
    // A refusal keeps what the player typed.
    EXPECT_EQ(panel_->nameInput_->Text(), "Hero");
    EXPECT_EQ(panel_->confirmInput_->Text(), "Secret1");
    CloseAlert();
    HideNotices();
  }
}

TEST_F(RegistrationPanelTest, TheCodeSectionGrowsTheFormAndTurnsTheArrow) {
  AddEventSystem();
  Open();
  const Engine::Vector2 form = panel_->formRect_->AnchoredPosition();
  const Engine::Vector2 second = panel_->secondRect_->AnchoredPosition();
  const float extra = panel_->ExtraHeight();

  panel_->ToggleCode();
  EXPECT_TRUE(panel_->codeSection_->ActiveSelf());
  EXPECT_FLOAT_EQ(ArrowDegrees(), Texts::kArrowExpandedDegrees);
  world_.StepFrames(6);  // 0.1 s of the 0.25 s: part of the way, eased
  EXPECT_TRUE(panel_->codeInput_->IsFocused());
  EXPECT_GT(panel_->ExpandFraction(), 0.0f);
  EXPECT_LT(panel_->ExpandFraction(), 1.0f);
  RunExpansion();
  EXPECT_FLOAT_EQ(panel_->ExpandFraction(), 1.0f);
  EXPECT_FLOAT_EQ(FormHeight(), 760.0f + extra);
  EXPECT_FLOAT_EQ(panel_->formRect_->AnchoredPosition().y, form.y + extra * 0.5f);
  EXPECT_FLOAT_EQ(panel_->secondRect_->AnchoredPosition().y, second.y + extra * 0.5f);

  panel_->codeInput_->SetText("abc");
  panel_->ResetForm();
  EXPECT_FALSE(panel_->codeSection_->ActiveSelf());
  EXPECT_FLOAT_EQ(ArrowDegrees(), Texts::kArrowCollapsedDegrees);
  EXPECT_EQ(panel_->codeInput_->Text(), "");
  RunExpansion();
  EXPECT_FLOAT_EQ(panel_->ExpandFraction(), 0.0f);
  EXPECT_FLOAT_EQ(FormHeight(), 760.0f);
  EXPECT_FLOAT_EQ(panel_->formRect_->AnchoredPosition().y, form.y);
  EXPECT_FLOAT_EQ(panel_->secondRect_->AnchoredPosition().y, second.y);

  // Destroyed halfway through an expansion: the tween ends with it, nothing is written later.
  panel_->ToggleCode();
  world_.StepFrames(3);
  Engine::Object::Destroy(root_);
  RunExpansion();
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(RegistrationPanelTest, OpeningScrollsToTheEndOnlyOnAFormTallerThanItsView) {
  struct Case {
    const char* what;
    std::optional<float> formHeight;
    bool scrolls;
  };
  const Case cases[] = {
      {"the shipped form fits its view", std::nullopt, false},
      {"a short view under the same content", 300.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.formHeight);
    Engine::Ref<Engine::ScrollRect> scroll = panel_->scrollView_;
    // Scrolling moves the content in its view; its offset tells, also while the growing view
    // is still shorter than the opened content.
    const auto offset = [&] { return scroll->Content()->AnchoredPosition().y; };
    const float before = offset();
    panel_->ToggleCode();
    world_.StepFrames(12);  // the expansion is still running: no scroll yet
    EXPECT_FLOAT_EQ(offset(), before);
    RunExpansion();
    if (c.scrolls) {
      EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    } else {
      EXPECT_FLOAT_EQ(offset(), before);
    }
    Engine::Object::Destroy(root_);
    world_.Step();
  }
}

TEST_F(RegistrationPanelTest, TypedAndClickedThroughThePrefabItRegisters) {
  AddEventSystem();
  Open();
  ASSERT_TRUE(world_.Type(Path("NameField"), "Walker"));
  ASSERT_TRUE(world_.Type(Path("MailField"), "w@example.org"));
  ASSERT_TRUE(world_.Type(Path("PasswordField"), "pw12"));
  ASSERT_TRUE(world_.Type(Path("ConfirmField"), "pw12"));
  ASSERT_TRUE(world_.Click(Path("CodeToggle")));
  RunExpansion();
  ASSERT_TRUE(world_.Type(Path("CodeSection/CodeField"), "x1"));
  ASSERT_TRUE(world_.Click(Path("SubmitButton")));
  Settle();
  const std::vector<TestSupport::SessionRequest> requests = session_.Requests("POST", kRegister);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(
      requests[0].Json,
      R"({"mail488":"w@example.org","password488":"pw12","name488":"walker","code488":"X1"})");
  EXPECT_EQ(AlertMessage(), Texts::kSuccessText);
}

TEST_F(RegistrationPanelTest, BackReturnsToTheFirstSceneAndTermsOpenTheAddress) {
  auto urls = std::make_shared<Engine::RecordingUrlOpener>();
  Engine::Application::SetUrlOpener(urls);
  Open();
  panel_->OpenTermsLink();
  EXPECT_EQ(urls->Opened(), std::vector<std::string>{std::string(Texts::kTermsAddress)});

  panel_->backButton_->Press();
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(10);
  // The tests have no such scene: the request ends in the scene manager's line naming it.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error,
                            "Scene '" + SceneOf(&Core::ScreenNavigator::OpenFirstScene) + "'"));
}

}  // namespace
}  // namespace Tarv::UI
