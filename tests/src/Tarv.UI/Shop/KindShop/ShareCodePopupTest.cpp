// The share code popup: the abbreviated counts, the two counts' sum in 64 bits, the share bar
// (thin and full), the code pattern (a code that fails it is never sent), the clipboard copy
// with its toast, stale page answers dropped, the entry rows' dates, names and picture loads;
// and against the demo account the load, paging and submits with the backend's codes.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"
#include "Tarv.UI/Shop/KindShop/ShareCodeEntryRow.h"
#include "Tarv.UI/Shop/KindShop/ShareCodePopup.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "Tarv.UI/Shop/KindShop/ShareCodeTexts.h"
#include "engine/platform/Clipboard.h"
#include "engine/runtime/Clock.h"
#include "tests/src/Tarv.UI/Shop/KindShop/KindShopDemoFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// Two roundings meet here. Below ten thousand, and in millions, one decimal is kept and rounded,
// so 9999 becomes 10.0 and shows as "10K". From ten thousand up the thousands are cut, not
// rounded: 13845 shows "13K" and 999999 stays "999K" instead of turning into a million.
TEST(ShareCodeViewTest, CountsAreAbbreviatedByThousandsAndMillions) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},        {999, "999"},     {1000, "1K"},       {1500, "1.5K"},       {9999, "10K"},
      {12345, "12K"},  {13845, "13K"},   {999999, "999K"},   {1000000, "1M"},      {2500000, "2.5M"},
      {-5, "-5"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(ShareCodeView::FormatCount(count), text) << count;
}

TEST(ShareCodePatternTest, OnlyEightCapitalsOrDigitsAreACode) {
  // "friend01" and "FRIEND 1" have the right length, so only the character rule can refuse them;
  // the seven and nine character codes test the length alone.
  const std::pair<const char*, bool> cases[] = {{"FRIEND01", true}, {"friend01", false},
                                                {"FRIEND0", false}, {"FRIEND012", false},
                                                {"FRIEND 1", false}, {"", false}};
  for (const auto& [code, ok] : cases) EXPECT_EQ(ShareCodePopup::IsWellFormed(code), ok) << code;
}

TEST(ShareCodeEntryRowTest, DatesAreReadAsUniversalTimeWhenTheyCarryNoZone) {
  // Shown in the local zone (one hour ahead of universal time in December).
  Engine::Clock::SetTimeZone("Europe/Berlin");
  // With the zone at +1, 08:00Z reads 09:00, and the text without a zone must match it.
  // 08:00+02:00 is 06:00 universal time, hence 07:00. Text that is no date gives an empty string.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-01T08:00:00Z", "2026-12-01 09:00"},
      {"2026-12-01T08:00:00", "2026-12-01 09:00"},
      {"2026-12-01T08:00:00+02:00", "2026-12-01 07:00"},
      {"yesterday", ""}};
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(ShareCodeEntryRow::FormatDate(std::string(text)), shown) << text;
  }
  EXPECT_EQ(ShareCodeEntryRow::FormatDate(std::nullopt), "");
  // The zone set above is shared by the whole process, so it is put back for later tests. The
  // checks before it are EXPECTs, which don't return early, so this line is reached even when one
  // fails.
  Engine::Clock::UseSystemTimeZone();
}

class ShareCodePopupTest : public Testing::KindShopDemoFixture {
 protected:
  Engine::Ref<ShareCodePopup> Popup() { return registry_->Get<ShareCodePopup>(); }
  Engine::Ref<ShareCodePopup> OpenPopup(TestSupport::DemoAccountSettings settings = {}) {
    Enter(settings);
    Engine::Ref<ShareCodePopup> popup = Popup();
    // ASSERT macros need a void function, so a missing popup is recorded here and returned as
    // null; callers assert on the result before using it.
    EXPECT_TRUE(popup);
    if (!popup) return popup;
    popup->Show();
    Quiet();
    return popup;
  }
  // Joins the info popup's texts with "|" so that neighbouring labels can't run together into a
  // false match. A missing or inactive popup gives an empty string.
  static std::string Info() {
    Engine::Ref<InfoPopup> info = PopupRegistry::Instance()->Get<InfoPopup>();
    if (!info || !info->GetGameObject()->ActiveSelf()) return {};
    std::string all;
    for (auto text : info->GetComponentsInChildren<Engine::Text>(false)) all += text->GetText() + "|";
    return all;
  }
};

TEST_F(ShareCodePopupTest, CountsAboveThirtyTwoBitsAreSummedWithoutWrapping) {
  Enter();
  auto popup = Popup();
  ASSERT_TRUE(popup);
  // The popup is never shown in this test, so its view is wired by hand and the counts come from
  // the cases alone.
  popup->EnsureWired();
  Engine::Ref<ShareCodeView> view = popup->View();
  ASSERT_TRUE(view);
  struct Case {
    std::int32_t first, second;
    const char *total, *a, *b;
    bool bar;
  };
  const std::string suffix(ShareCodeTexts::kTotalSuffix);
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  // Negative counts are raised to zero before adding: -5 and 3 total 3, not -2, and the bar is
  // hidden because the first share is zero. The largest pair sums to 4294967294, which would wrap
  // to -2 in 32 bits.
  const Case cases[] = {{1500, 12345, "13K", "1.5K", "12K", true},
                        {0, 0, "0", "0", "0", false},
                        {-5, 3, "3", "0", "3", false},
                        {most, most, "4295M", "2147.5M", "2147.5M", true}};
  for (const Case& c : cases) {
    view->SetCounts(c.first, c.second);
    EXPECT_EQ(view->TotalLabel()->GetText(), c.total + suffix) << c.first;
    EXPECT_EQ(view->FirstCountLabel()->GetText(), c.a);
    EXPECT_EQ(view->SecondCountLabel()->GetText(), c.b);
    EXPECT_EQ(view->ShareFill()->GetGameObject()->ActiveSelf(), c.bar);
  }
}

TEST_F(ShareCodePopupTest, TheBarIsNeverThinnerThanItsHeightNorWiderThanItsTrack) {
  Enter();
  auto popup = Popup();
  ASSERT_TRUE(popup);
  popup->EnsureWired();
  Engine::Ref<ShareCodeView> view = popup->View();
  const float height = view->ShareFill()->SizeDelta().y;
  // The second argument is the whole, not the other share. 1 of 100000 on a 760 wide track would
  // be 0.0076 wide, so the bar's own height takes over as the minimum; 50 of 50 fills the track.
  view->SetShareBar(1, 100000);
  EXPECT_FLOAT_EQ(view->ShareFill()->SizeDelta().x, height);
  view->SetShareBar(50, 50);
  EXPECT_FLOAT_EQ(view->ShareFill()->SizeDelta().x, 760.0f);
  // A zero share hides the bar and does not fall back to the minimum width.
  view->SetShareBar(0, 50);
  EXPECT_FALSE(view->ShareFill()->GetGameObject()->ActiveSelf());
}

TEST_F(ShareCodePopupTest, ShowLoadsTheOwnCodeAndTheFirstPage) {
  auto popup = OpenPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->OwnCode(), "DEMO7K2Q");
  EXPECT_EQ(popup->View()->OwnCodeLabel()->GetText(), "DEMO7K2Q");
  EXPECT_EQ(popup->View()->TotalLabel()->GetText(), "13K" + std::string(ShareCodeTexts::kTotalSuffix));
  EXPECT_EQ(popup->CurrentPage(), 1);
  EXPECT_EQ(popup->PageCount(), 3);
  EXPECT_EQ(popup->View()->EntryRows()[0]->NameText()->GetText(), "Invited 1");
  EXPECT_FALSE(popup->View()->SubmitButton()->Interactable());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(ShareCodePopupTest, CopyPutsTheOwnCodeOnTheClipboardAndShowsTheToast) {
  auto popup = OpenPopup();
  ASSERT_TRUE(popup);
  Engine::Clipboard::Clear();
  popup->CopyCode();
  EXPECT_EQ(Engine::Clipboard::GetText(), "DEMO7K2Q");
  Engine::Ref<AnimatedPanel> toast = AnimatedPanel::TryGetInstance();
  ASSERT_TRUE(toast);
  EXPECT_TRUE(toast->Shown());
  // Up for 1.3 s of game time.
  EXPECT_FALSE(world_.RunUntil([&] { return !toast->Shown(); }, 1.2));
  // Together with the wait above, this places the end of the toast between 1.2 and 1.4 seconds.
  EXPECT_TRUE(world_.RunUntil([&] { return !toast->Shown(); }, 0.2));
}

TEST_F(ShareCodePopupTest, AnEmptyOwnCodeCopiesNothing) {
  Enter();
  auto popup = Popup();
  ASSERT_TRUE(popup);
  Engine::Clipboard::Clear();
  // No Show came before this, so no own code has been loaded yet.
  popup->CopyCode();
  // The text alone could not tell an untouched clipboard from one that was given an empty string;
  // the write count can.
  EXPECT_EQ(Engine::Clipboard::SetCount(), 0);
  EXPECT_EQ(Engine::Clipboard::GetText(), "");
}

TEST_F(ShareCodePopupTest, OnlyTheLatestPageRequestIsApplied) {
  auto popup = OpenPopup();
  ASSERT_TRUE(popup);
  // Page 2 is asked for, then page 3 before page 2's answer: page 2's answer is dropped.
  Engine::Task<void> second = popup->LoadPage(2);
  Engine::Task<void> third = popup->LoadPage(3);
  // Both tasks must end before the checks, the dropped one too; otherwise its answer could still
  // arrive after the page was read.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return second.IsCompleted() && third.IsCompleted(); }, 20));
  EXPECT_EQ(popup->CurrentPage(), 3);
  // Pages hold four entries: page 1 starts at "Invited 1", page 2 at 5 and page 3 at 9.
  EXPECT_EQ(popup->View()->EntryRows()[0]->NameText()->GetText(), "Invited 9");
  // The same order the other way round: the older answer arriving last changes nothing.
  Engine::Task<void> first = popup->LoadPage(1);
  Engine::Task<void> again = popup->LoadPage(2);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return first.IsCompleted() && again.IsCompleted(); }, 20));
  // The order of requests decides, not the page number: page 2 replaces page 3, which was showing.
  EXPECT_EQ(popup->CurrentPage(), 2);
  EXPECT_EQ(popup->View()->EntryRows()[0]->NameText()->GetText(), "Invited 5");
}

TEST_F(ShareCodePopupTest, SubmitsSendOnlyWellFormedCodesAndFollowTheBackendsCodes) {
  auto popup = OpenPopup();
  ASSERT_TRUE(popup);
  struct Case {
    const char* code;
    std::size_t sent;       // submits sent so far
    bool allowedAfter;      // whether submitting stays allowed
    std::string_view shown; // a part of the info popup's texts
  };
  // The cases run in order on one account and the sent counts add up. "bad" fails the pattern and
  // stays local, while the own code is well formed and has to be refused by the backend. FRIEND03
  // is still sent after submitting was disallowed, so SubmitCode does not check that flag itself.
  const Case cases[] = {
      {"bad", 0, true, ShareCodeTexts::kBadCodeMessage},
      {"DEMO7K2Q", 1, true, *OverlayUiUtil::FindErrorMessage(Keys::kShareCodeOwnCode)},
      {"NOBODY00", 2, true, *OverlayUiUtil::FindErrorMessage(Keys::kShareCodeUnknownCode)},
      {"FRIEND01", 3, true, "You can enter 1 more."},
      {"FRIEND02", 4, false, "You cannot enter more codes."},
      {"FRIEND03", 5, false, *OverlayUiUtil::FindErrorMessage(Keys::kShareCodeLimitCode)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    popup->SubmitCode(c.code).Forget();
    Quiet();
    EXPECT_EQ(Sent("POST", "overlay-state/927"), c.sent);
    EXPECT_EQ(popup->View()->SubmitAllowed(), c.allowedAfter);
    EXPECT_NE(Info().find(std::string(c.shown)), std::string::npos) << Info();
    EXPECT_FALSE(OverlayOpen());
  }
  // The next read counts the accepted codes.
  popup->Show();
  Quiet();
  // Showing the popup again renews the flag, which was false after FRIEND03.
  EXPECT_TRUE(popup->View()->SubmitAllowed());
  EXPECT_EQ(popup->View()->FirstCountLabel()->GetText(), "1.5K");
}

TEST_F(ShareCodePopupTest, ARowDrawnAgainStopsItsEarlierPictureLoad) {
  auto popup = OpenPopup();
  ASSERT_TRUE(popup);
  std::vector<std::string> started;
  // The replacement loader notes each address as it starts, then waits an hour, so the first load
  // is still running when the row is drawn again.
  ShareCodeEntryRow::Loader() = [&started](std::string address, Engine::Ref<Engine::Image>) -> Engine::Coroutine {
    started.push_back(address);
    co_yield Engine::WaitForSeconds(3600.0f);
  };
  Engine::Ref<ShareCodeEntryRow> row = popup->View()->EntryRows()[0];
  // Opening the popup has already drawn this row, so the generation is compared with its value
  // here; each of the two Set calls below adds one.
  const std::int64_t before = row->PictureGeneration();
  Dto::ShareCodeEntry926 entry;
  // A name of blanks alone counts as missing and gives way to the fallback name.
  entry.name = std::string("  ");
  entry.pictureUrl = std::string("http://127.0.0.1:1/a.png");
  row->Set(entry);
  EXPECT_TRUE(row->LoadRunning());
  entry.pictureUrl = std::string("http://127.0.0.1:1/b.png");
  row->Set(entry);
  EXPECT_EQ(row->PictureGeneration(), before + 2);
  EXPECT_EQ(started, (std::vector<std::string>{"http://127.0.0.1:1/a.png", "http://127.0.0.1:1/b.png"}));
  EXPECT_TRUE(row->LoadRunning());
  EXPECT_EQ(row->NameText()->GetText(), ShareCodeTexts::kFallbackName);
  row->Set(std::nullopt);
  EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
  // The loader is static and holds a reference to the local list, so it must not outlive this
  // test.
  ShareCodeEntryRow::Loader() = nullptr;
}

}  // namespace
}  // namespace Tarv::UI
