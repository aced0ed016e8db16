// The rename and code entry popups over the loopback backend: what is sent or refused
// locally, the fee paid in the fee item, the link popup when the fee cannot be paid, the
// messages of the code refusals, and the overlay gone at the end of every case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.UI/Character/Profile/ActionPopupTexts.h"
#include "Tarv.UI/Character/Profile/EntryPopups.h"
#include "Tarv.UI/Character/Profile/ProfileStandins.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = ActionPopupTexts;
namespace Keys = Config::KeyTexts;
namespace Paths = Http::WidgetPaths;
using TestSupport::SessionAnswer;

// Builds names from a unit longer than one byte, which the std::string count constructor cannot
// do; zero times gives an empty text.
std::string Repeat(std::string_view unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}
// The pair is four bytes in UTF-8, so the three ways to count a name disagree. Two pairs are 8
// bytes, 2 code points and 4 units; ten pairs are 40 bytes, 10 code points and 20 units. Counting
// code points would refuse the first as too short, counting bytes would refuse the second as too
// long.
constexpr std::string_view kPair = "\xF0\x9F\x98\x80";  // one code point, two UTF-16 units

class EntryPopupsTest : public Testing::ActionPopupFixture {
 protected:
  // The base constructor has already started the session and filled the registry, so both lookups
  // can run here. Renames succeed by default; a test that needs another answer routes the same
  // path again, and the later route is the one used.
  EntryPopupsTest() {
    rename_ = registry_->GetByName<RenamePopup>(PopupNames::kRenamePopup);
    code_ = registry_->GetByName<CodeEntryPopup>(PopupNames::kCodeEntryPopup);
    session_.Route("POST", std::string(Paths::kProfileName), SessionAnswer::Empty());
  }

  // A popup that the registry does not return counts as not shown, so this can be asked before the
  // link popup has ever been opened.
  bool FeeLinkShown() {
    auto link = registry_->GetByName<ContentLinkPopupB>(PopupNames::kContentLinkPopupB);
    return link && link->GetGameObject()->ActiveSelf();
  }

  Engine::Ref<RenamePopup> rename_;
  Engine::Ref<CodeEntryPopup> code_;
};

TEST_F(EntryPopupsTest, NamesAreCountedInUtf16UnitsAndOnlyValidOnesAreSent) {
  struct Case {
    const char* name;
    std::string text;
    bool sent;
    std::string_view message;
  };
  // Both limits are inclusive: 4 and 20 units pass, 3 and 21 are refused. Six blanks would fit the
  // length but are reported as empty, so the blank check decides before the length does.
  const std::vector<Case> cases = {
      {"3 units", "abc", false, Texts::kNameTooShort},
      {"4 units", "abcd", true, Texts::kRenameSuccess},
      {"20 units", std::string(20, 'n'), true, Texts::kRenameSuccess},
      {"21 units", std::string(21, 'n'), false, Texts::kNameTooLong},
      {"empty", "", false, Texts::kNameEmpty},
      {"blanks only", "      ", false, Texts::kNameEmpty},
      {"one pair and one unit: 3 units", "a" + std::string(kPair), false, Texts::kNameTooShort},
      {"two pairs: 4 units", Repeat(kPair, 2), true, Texts::kRenameSuccess},
      {"ten pairs: 20 units", Repeat(kPair, 10), true, Texts::kRenameSuccess},
      {"eleven pairs: 22 units", Repeat(kPair, 11), false, Texts::kNameTooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row starts from the same 100 items and the same old name, so an accepted name leaves
    // 95 (the fee is 5 without status A) and a refused one leaves both untouched.
    SetFeeItems(100);
    state_->Profile->TextA = std::string("before");
    // An alert left by the previous row could otherwise satisfy this row's message check.
    CloseAlert();
    // The session keeps counting across rows, so the check below uses the difference from this
    // value.
    const std::size_t before = Sent("POST", Paths::kProfileName);
    rename_->Show();
    rename_->NameInput()->SetText(c.text);
    rename_->Submit();
    Settle();
    EXPECT_EQ(Sent("POST", Paths::kProfileName) - before, c.sent ? 1u : 0u);
    EXPECT_EQ(AlertMessage(), c.message);
    EXPECT_EQ(state_->Profile->TextA, c.sent ? c.text : std::string("before"));
    EXPECT_EQ(FeeItems(), c.sent ? 95 : 100);
    // Only an accepted name closes the popup; after a refusal it stays open with its message in
    // the alert.
    EXPECT_EQ(rename_->GetGameObject()->ActiveSelf(), !c.sent);
    EXPECT_FALSE(OverlayOpen());
    // The request list is read only after a send: the first row sends nothing, and back() on an
    // empty list is undefined.
    if (c.sent) {
      const auto requests = session_.Requests("POST", Paths::kProfileName);
      EXPECT_NE(requests.back().Json.find("\"name\""), std::string::npos) << requests.back().Json;
    }
  }
}

// The input field drops control characters as they are typed; a text that reaches the check
// with one (set in code) is still refused, and blanks only count as empty.
TEST(CheckNameTest, ControlCharactersAndBlankOnlyNamesAreRefused) {
  struct Case {
    std::string text;
    NameProblem problem;
  };
  // The split literals are needed because a hex escape takes in every hex digit that follows:
  // unsplit, the c and d after \x01 would become part of the escape. Four tabs are control
  // characters too, yet the result is Empty, so blankness wins over bad characters. One visible
  // character is enough to make a name non-empty, and blanks before or between the others are
  // accepted.
  const std::vector<Case> cases = {
      {"ab\x01"
       "cd",
       NameProblem::BadCharacters},
      {"ab\tcd", NameProblem::BadCharacters},
      {"abc\x7F"
       "d",
       NameProblem::BadCharacters},
      {"\t\t\t\t", NameProblem::Empty},
      {"\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80", NameProblem::Empty},
      {"a b c", NameProblem::None},
      {" abc", NameProblem::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckName(c.text), c.problem) << c.text;
  }
}

TEST_F(EntryPopupsTest, TheFeeDependsOnStatusAAndTooFewItemsOpenTheLinkPopup) {
  struct Case {
    const char* name;
    bool statusA;
    std::int64_t owned;
    bool sent;
    std::int64_t left;
    bool buttonA, buttonB, linkButton;
  };
  // The fee is 5 without status A and 3 with it. Each pair of rows has exactly the fee and then
  // one item less: 5 owned leaves 0, 4 owned sends nothing and leaves 4. The status also picks
  // which submit button is shown, and the link button appears only without it.
  const std::vector<Case> cases = {
      {"no status, 5 owned", false, 5, true, 0, true, false, true},
      {"no status, 4 owned", false, 4, false, 4, true, false, true},
      {"status A, 3 owned", true, 3, true, 0, false, true, false},
      {"status A, 2 owned", true, 2, false, 2, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The account is shared by the rows, so the status is cleared first and each row stands on its
    // own.
    account_->Status.clear();
    if (c.statusA) account_->SetStatusA();
    SetFeeItems(c.owned);
    // A refused row leaves the link popup open. Without this close, the third row, which can pay,
    // would still find the second row's popup shown.
    if (auto link = registry_->GetByName<ContentLinkPopupB>(PopupNames::kContentLinkPopupB)) {
      link->Close();
    }
    const std::size_t before = Sent("POST", Paths::kProfileName);
    // Status and item count are set before Show, because the owned count and the buttons are
    // checked right after it, before anything is submitted.
    rename_->Show();
    EXPECT_EQ(rename_->OwnedCount(), c.owned);
    EXPECT_EQ(rename_->SubmitButtonA()->GetGameObject()->ActiveSelf(), c.buttonA);
    EXPECT_EQ(rename_->SubmitButtonB()->GetGameObject()->ActiveSelf(), c.buttonB);
    EXPECT_EQ(rename_->LinkButton()->GetGameObject()->ActiveSelf(), c.linkButton);
    rename_->NameInput()->SetText("kestrel");
    // Submit is called directly rather than through a button, so the same step serves the rows
    // with button A and those with button B.
    rename_->Submit();
    Settle();
    EXPECT_EQ(Sent("POST", Paths::kProfileName) - before, c.sent ? 1u : 0u);
    EXPECT_EQ(FeeItems(), c.left);
    EXPECT_EQ(FeeLinkShown(), !c.sent);
    EXPECT_FALSE(OverlayOpen());
  }
}

// A refused rename goes to the general handler: nothing is paid or renamed and the popup stays.
TEST_F(EntryPopupsTest, AFailedRenameChangesNothingAndHidesTheOverlay) {
  // Replaces the success answer routed by the fixture's constructor.
  session_.Route("POST", std::string(Paths::kProfileName), SessionAnswer::Error(400, "BOOM", "x"));
  SetFeeItems(10);
  state_->Profile->TextA = std::string("before");
  const int notices = NoticeA();
  rename_->Show();
  rename_->NameInput()->SetText("kestrel");
  rename_->Submit();
  Settle();
  // The request did go out, unlike a name refused locally; the fee and the new name therefore have
  // to wait for a successful answer.
  EXPECT_EQ(Sent("POST", Paths::kProfileName), 1u);
  EXPECT_EQ(NoticeA() - notices, 1);
  EXPECT_EQ(FeeItems(), 10);
  EXPECT_EQ(state_->Profile->TextA, std::string("before"));
  EXPECT_TRUE(rename_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "ScreenAction rename: the action failed"));
}

// The preview is spawned under the anchor of the player's variant; a newer Show replaces it,
// and a load that fails leaves a log line and no preview.
TEST_F(EntryPopupsTest, ThePreviewIsSpawnedOnceAndAFailedLoadIsLogged) {
  auto model = world_.LoadPrefab(R"({"objects": [{"name": "Model"}]})");
  int loads = 0;
  // The source outlives a single popup call and its lambda refers to this test's locals; assigning
  // the empty source further down also drops those references.
  Standins::RenamePreviewSource::Current() =
      [&]() -> Engine::Task<Engine::Ref<Engine::GameObject>> {
    ++loads;
    co_return model->Root();
  };
  // Two calls with no frame between them: both start a load, but only one model may remain under
  // the anchor.
  rename_->Show();
  rename_->Show();
  world_.StepFrames(2);
  EXPECT_EQ(loads, 2);
  ASSERT_TRUE(rename_->PreviewInstance());
  EXPECT_EQ(rename_->PreviewInstance()->GetTransform()->Parent()->GetGameObject()->Name(),
            "AnchorA");
  // The count catches a first model left beside the second, which PreviewInstance alone would not
  // reveal.
  EXPECT_EQ(rename_->PreviewInstance()->GetTransform()->Parent()->ChildCount(), 1);

  // An empty source stands for a load that fails. The model from the earlier Show must be gone as
  // well, not left as an outdated preview.
  Standins::RenamePreviewSource::Current() = {};
  rename_->Show();
  world_.StepFrames(2);
  EXPECT_FALSE(rename_->PreviewInstance());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "RenamePopup: the preview did not load"));
}

TEST_F(EntryPopupsTest, CodeRefusalsShowTheirOwnMessageAndTheRestIsReported) {
  struct Case {
    const char* name;
    std::string code;
    SessionAnswer answer;
    std::size_t sent;
    std::string_view message;
    int noticeA;
    bool closed;
  };
  // A refusal gets its own message in two ways: by status alone for 429, whatever its code, or by
  // a known code together with status 400. K1 sent with 404 is therefore treated like an unknown
  // code or an empty body: no alert text, one general notice. Three characters are refused before
  // anything is sent.
  const std::vector<Case> cases = {
      {"3 characters", "abc", SessionAnswer::Empty(), 0, Texts::kCodeTooShort, 0, false},
      {"accepted", "SPRING", SessionAnswer::Empty(), 1, Texts::kCodeSuccess, 0, true},
      {"429", "SPRING", SessionAnswer::Error(429, "SLOW", "wait"), 1, Texts::kCodeTooManyAttempts,
       0, false},
      {"400 K1", "SPRING", SessionAnswer::Error(400, std::string(Keys::kCodeErrorK1), "m"), 1,
       Texts::kCodeK1Message, 0, false},
      {"400 K2", "SPRING", SessionAnswer::Error(400, std::string(Keys::kCodeErrorK2), "m"), 1,
       Texts::kCodeK2Message, 0, false},
      {"400 K3", "SPRING", SessionAnswer::Error(400, std::string(Keys::kCodeErrorK3), "m"), 1,
       Texts::kCodeK3Message, 0, false},
      {"400 other code", "SPRING", SessionAnswer::Error(400, "OTHER", "m"), 1, "", 1, false},
      {"400 without a record", "SPRING", SessionAnswer::Raw(400, ""), 1, "", 1, false},
      {"404 with a known code", "SPRING",
       SessionAnswer::Error(404, std::string(Keys::kCodeErrorK1), "m"), 1, "", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Alert and notices are cleared and the answer is routed anew for each row, so what is checked
    // below comes from this row's submit.
    CloseAlert();
    HideNotices();
    session_.Route("POST", std::string(Paths::kCode), c.answer);
    const std::size_t before = Sent("POST", Paths::kCode);
    const int notices = NoticeA();
    code_->Open();
    code_->CodeInput()->SetText(c.code);
    code_->Submit();
    Settle();
    EXPECT_EQ(Sent("POST", Paths::kCode) - before, c.sent);
    EXPECT_EQ(AlertMessage(), c.message);
    EXPECT_EQ(NoticeA() - notices, c.noticeA);
    EXPECT_EQ(code_->GetGameObject()->ActiveSelf(), !c.closed);
    // The typed code survives a refusal and can be corrected; it is cleared only when the code was
    // accepted.
    EXPECT_EQ(code_->CodeInput()->Text(), c.closed ? std::string() : c.code);
    EXPECT_FALSE(OverlayOpen());
  }
}

}  // namespace
}  // namespace Tarv::UI
