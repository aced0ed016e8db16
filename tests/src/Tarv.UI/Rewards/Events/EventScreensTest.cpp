// The event screens the hub's link router opens, each made from its built-in document over the
// loopback backend: the notice kind panel's groups, the timed summary's rows rebuilt per open,
// the item spend screen's buttons by the owned keys and its spend, the reward preview's pages
// (and a grid without cells), the entry counter's countdown, entry and refill, the grant claim
// screen's order and claim, and the cell claim screen's looks, single claim, local credit and
// the cell id the claim body cannot carry.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.UI/Rewards/Events/ClaimScreens.h"
#include "Tarv.UI/Rewards/Events/EntryCounterScreen.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.UI/Rewards/Events/EventTexts.h"
#include "Tarv.UI/Rewards/Events/ItemSpendScreen.h"
#include "Tarv.UI/Rewards/Events/SummaryPanels.h"
#include "Tarv.Core/SharedIcons.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = EventTexts;
using TestSupport::SessionAnswer;

// Each test routes its answers on the session, makes a screen from its document, shows it, lets
// the world settle, and then reads child objects by their path. An answer has to be routed before
// the call that asks for it. Routing the same method and path again replaces the earlier answer,
// which is how a test turns a working call into a refused one.
class EventScreensTest : public Testing::PooledShopFixture {
 protected:
  // The spend key is the one definition served: the spend takes it off by its definition.
  EventScreensTest() { Testing::ServeStackableItems(source_, {{Texts::kSpendItemId, "Key"}}); }

  // Reads the object's own switch, so an inactive parent does not make the result false. A path
  // that finds nothing fails the test besides returning false, so a misspelt path cannot pass an
  // EXPECT_FALSE unnoticed.
  bool Active(const Engine::Ref<Engine::Behaviour>& owner, const char* path) {
    Engine::Ref<Engine::Transform> found = owner->GetTransform()->Find(path);
    EXPECT_TRUE(found) << path;
    return found && found->GetGameObject()->ActiveSelf();
  }
  // A missing object fails the test. An object without a Text component gives an empty string and
  // no failure, so for a comparison with "" the path must lead to a real text.
  std::string TextAt(const Engine::Ref<Engine::Behaviour>& owner, const char* path) {
    Engine::Ref<Engine::Transform> found = owner->GetTransform()->Find(path);
    EXPECT_TRUE(found) << path;
    Engine::Ref<Engine::Text> text = found ? found->GetComponent<Engine::Text>() : Engine::Ref<Engine::Text>();
    return text ? text->GetText() : std::string();
  }
  // Loads an empty record first, so the count is the whole stack and not an addition to what an
  // earlier call left: after 4, a call with 5 leaves 5, not 9. With 0 no stack is added at all.
  void GiveKeys(std::int64_t count) {
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    if (count > 0) state_->Inventory->AddStackable(std::string(Texts::kSpendItemId), count);
  }

  // The initializer runs before the constructor body, which hands this source to the item
  // definitions, so the pointer is already set there.
  std::shared_ptr<Engine::MemoryContentSource> source_ = std::make_shared<Engine::MemoryContentSource>();
};

// ---- notice kind panel

TEST_F(EventScreensTest, TheNoticePanelShowsOnlyTheGroupOfAKnownKey) {
  Engine::Ref<NoticeKindPanel> panel = Make<NoticeKindPanel>("UI/PooledLists/NoticeKindPanel");
  // Switched off first, so the active state read below can only come from Show.
  panel->GetGameObject()->SetActive(false);
  EXPECT_FALSE(panel->Show("not-a-notice"));
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf()) << "an unknown key leaves the panel hidden";

  // Key A belongs to the status group and key B to the frame group. Showing B while A is up
  // therefore checks that the old group goes off as well as that the new one comes on.
  ASSERT_TRUE(panel->Show(Keys::kGrantNoticeKeyA));
  world_.StepFrames(2);
  EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Active(panel, "Panel/GroupStatus"));
  EXPECT_TRUE(panel->Show(Keys::kGrantNoticeKeyB));
  EXPECT_FALSE(Active(panel, "Panel/GroupStatus"));
  EXPECT_TRUE(Active(panel, "Panel/GroupFrame"));
  // The empty key counts as unknown too. Show returns false and leaves the frame group of the
  // previous call standing.
  EXPECT_FALSE(panel->Show(""));
  EXPECT_TRUE(Active(panel, "Panel/GroupFrame")) << "an unknown key changes no group";
  // Together with the status group checked above, these are the four groups that must be off while
  // the frame group is on.
  for (const char* other : {"Panel/GroupTitle", "Panel/GroupUnit", "Panel/GroupPass"}) EXPECT_FALSE(Active(panel, other));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

// ---- timed summary

TEST_F(EventScreensTest, EachSummaryOpenFetchesAgainAndLeavesOneSetOfRows) {
  // The second and third entries leave out the marker field, which has to read as false. The
  // picture key is empty, so there is no picture to ask for.
  session_.Route("GET", "message-link/884",
                 SessionAnswer::Json(R"({"endTime884":"2099-01-01T00:00:00Z","imageKey884":"","title884":"Week",)"
                                     R"("numberC884":7,"numberA884":12,"numberB884":3400,"entries884":[)"
                                     R"({"entryExtra884":1,"entryValue884":900,"entryName884":"Forest","entryMarker884":true},)"
                                     R"({"entryExtra884":2,"entryValue884":600,"entryName884":"Cave"},)"
                                     R"({"entryExtra884":3,"entryValue884":300,"entryName884":"Peak"}]})"));
  Engine::Ref<TimedSummaryPanel> panel = Make<TimedSummaryPanel>("UI/PooledLists/TimedSummaryPanel");
  panel->GetGameObject()->SetActive(false);
  // Opens the same panel twice without closing it. If the second open kept the rows of the first,
  // the count below would be 6 instead of 3.
  for (int open = 0; open < 2; ++open) {
    panel->Open().Forget();
    Settle();
  }
  world_.StepFrames(2);  // the first open's rows go at the end of a frame
  // One request per open: the second open does not reuse the first answer.
  EXPECT_EQ(Sent("GET", "message-link/884"), 2u);
  Engine::Ref<Engine::Transform> rows = panel->GetTransform()->Find("Panel/Entries");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->ChildCount(), 3);
  EXPECT_EQ(TextAt(panel, "Panel/Entries/Row0/Name"), "Forest");
  EXPECT_EQ(TextAt(panel, "Panel/Entries/Row0/Value"), "900");
  // Row0 has the marker set in the answer, while Row1 comes from an entry without the field.
  EXPECT_TRUE(Active(panel, "Panel/Entries/Row0/Marker"));
  EXPECT_FALSE(Active(panel, "Panel/Entries/Row1/Marker"));
  EXPECT_EQ(TextAt(panel, "Panel/Title"), "Week");
  EXPECT_EQ(TextAt(panel, "Panel/Wins"), "12");
  EXPECT_EQ(TextAt(panel, "Panel/Rank"), "7");
  EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u) << "an empty picture key loads and logs nothing";
}

// ---- item spend screen

constexpr const char* kSpendList =
    R"([{"id1211":"e1","name1211":"forge chest","noticeKey1211":"notice-frame"},)"
    R"({"id1211":"e2","name1211":"star vault","noticeKey1211":"notice-status"}])";

TEST_F(EventScreensTest, TheSpendButtonsFollowTheOwnedKeys) {
  // Routed once for all four cases, since each Show below binds the screen again from this list.
  session_.Route("GET", "pooled-list/1211", SessionAnswer::Json(kSpendList));
  Engine::Ref<ItemSpendScreen> screen = Make<ItemSpendScreen>("UI/PooledLists/ItemSpendScreen");
  screen->GetGameObject()->SetActive(false);
  struct Case {
    std::int64_t owned;
    bool one, five, ten;
    const char* shown;
  };
  // The counts sit on the limits: 4 is one short of the five-key button, while 5 and 10 are just
  // enough for theirs. They rise from case to case, so buttons that one show switched off must be
  // switched on again by a later one.
  for (const Case& c : {Case{0, false, false, false, "0"}, Case{4, true, false, false, "4"},
                        Case{5, true, true, false, "5"}, Case{10, true, true, true, "10"}}) {
    // The keys are set before Show, because the buttons and the shown count are checked as that
    // bind leaves them.
    GiveKeys(c.owned);
    screen->Show(std::string(Keys::kGrantNoticeKeyC));
    Settle();
    EXPECT_EQ(screen->GetTransform()->Find("Panel/SpendOne")->GetComponent<Engine::Button>()->Interactable(), c.one) << c.owned;
    EXPECT_EQ(screen->GetTransform()->Find("Panel/SpendFive")->GetComponent<Engine::Button>()->Interactable(), c.five) << c.owned;
    EXPECT_EQ(screen->GetTransform()->Find("Panel/SpendTen")->GetComponent<Engine::Button>()->Interactable(), c.ten) << c.owned;
    EXPECT_EQ(TextAt(screen, "Panel/Keys"), c.shown);
  }
  // Two entries on four buttons: the surplus buttons hidden; the given key's look shown.
  EXPECT_TRUE(Active(screen, "Panel/Entry1"));
  EXPECT_FALSE(Active(screen, "Panel/Entry2"));
  // The label raises the first letter of the name, while the title below uses the name as the
  // answer gives it, followed by the suffix.
  EXPECT_EQ(TextAt(screen, "Panel/Entry0/Label"), "Forge chest");
  EXPECT_TRUE(Active(screen, "Panel/LookTitle"));
  // No entry was chosen, so the title shows that a bind selects the first entry of the list.
  EXPECT_EQ(TextAt(screen, "Panel/Title"), std::string("forge chest") + std::string(Texts::kSpendTitleSuffix));

  Engine::Ref<ItemSpendView> view = screen->GetComponent<ItemSpendView>();
  // Choosing an entry replaces the look given to Show with that entry's own. The notice key of e2
  // is "notice-status", so the status look comes on and the title look goes off.
  view->SelectByName("star vault");
  EXPECT_EQ(view->Selected()->Id, "e2");
  EXPECT_TRUE(Active(screen, "Panel/LookStatus"));
  EXPECT_FALSE(Active(screen, "Panel/LookTitle"));
  // The selection is compared by id, which must still be that of the entry chosen before.
  view->SelectByName("no such entry");
  EXPECT_EQ(view->Selected()->Id, "e2") << "a name no entry has changes nothing";
}

TEST_F(EventScreensTest, ASpendTakesTheKeysCreditsTheGrantAndIsRefusedWithoutEnoughKeys) {
  session_.Route("GET", "pooled-list/1211", SessionAnswer::Json(kSpendList));
  // Two grants with different targets: 10 go to the account's balance and 5 to wallet B of the
  // profile, so each credit can be checked on its own.
  session_.Route("POST", "pooled-list/1213",
                 SessionAnswer::Json(R"([{"kind751":")" + std::string(Keys::kGrantBalance) +
                                     R"(","id751":"","amount751":10},{"kind751":")" + std::string(Keys::kGrantWalletB) +
                                     R"(","id751":"","amount751":5}])"));
  // Four keys are enough for a spend of one and too few for a spend of five, so one setup serves
  // both outcomes.
  GiveKeys(4);
  Engine::Ref<ItemSpendScreen> screen = Make<ItemSpendScreen>("UI/PooledLists/ItemSpendScreen");
  screen->Show(std::string(Keys::kGrantNoticeKeyB));
  Settle();
  Engine::Ref<ItemSpendView> view = screen->GetComponent<ItemSpendView>();

  // The count is checked before the player is asked to confirm. With 5 wanted and 4 owned, the
  // info popup takes the place of the confirmation.
  view->RequestSpend(5);
  EXPECT_FALSE(NoticeWaiting()) << "five of four keys: no confirmation";
  EXPECT_TRUE(InfoShown());
  CloseInfo();

  // The request only raises the confirmation. The spend is sent from OnConfirm, so a test that
  // skips the confirm sends nothing.
  view->RequestSpend(1);
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  // The body names the entry by its id, here the first one because nothing was selected, and
  // carries the number of keys to spend.
  EXPECT_EQ(LastBody("POST", "pooled-list/1213"), R"({"text1213":"e1","number1213":1})");
  // The answer lists only the grants, so the 3 comes from taking the one spent key off the 4 held
  // locally.
  EXPECT_EQ(ItemSpendView::OwnedCount(), 3);
  EXPECT_EQ(TextAt(screen, "Panel/Keys"), "3");
  EXPECT_EQ(account_->Balance, 10);
  EXPECT_EQ(state_->Profile->WalletB, 5);
  EXPECT_FALSE(OverlayOpen());

  // A refused spend leaves the keys and the balance; its buttons stay off until the next bind.
  session_.Route("POST", "pooled-list/1213", SessionAnswer::Error(409, "NOT_ENOUGH_ITEMS", "no"));
  // Three keys are left, so the local check passes and the refusal comes from the backend's
  // answer.
  view->RequestSpend(1);
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(ItemSpendView::OwnedCount(), 3);
  EXPECT_EQ(account_->Balance, 10);
  // Three owned keys would allow a spend of one, so the button is off because of the refused spend
  // and not because of the count.
  EXPECT_FALSE(screen->GetTransform()->Find("Panel/SpendOne")->GetComponent<Engine::Button>()->Interactable());
  EXPECT_FALSE(OverlayOpen());
}

// ---- reward preview

TEST_F(EventScreensTest, ThePageCountHasNoPagesWithoutItemsOrCells) {
  struct Case {
    std::size_t items, cells;
    std::int32_t pages;
  };
  // The count rounds up: 9 items on 4 cells need 3 pages, the last with a single item, while 8
  // fill exactly 2. No items or no cells give 0 pages, and the case without cells must be settled
  // before any division by the cell count.
  for (const Case& c : {Case{7, 4, 2}, Case{8, 4, 2}, Case{9, 4, 3}, Case{1, 4, 1}, Case{0, 4, 0}, Case{5, 0, 0}, Case{0, 0, 0}}) {
    EXPECT_EQ(PagedRewardView::PageCount(c.items, c.cells), c.pages) << c.items << " on " << c.cells;
  }
}

TEST_F(EventScreensTest, ThePreviewPagesItsRewardsAndMarksLargeBalances) {
  session_.Route("GET", "pooled-list/1211", SessionAnswer::Json(kSpendList));
  std::string listA;
  // Seven rewards with the amounts 1 to 7, against four slots in the first grid, make two pages
  // with the second one partly filled.
  for (int i = 1; i <= 7; ++i) {
    listA += std::string(i > 1 ? "," : "") + R"({"kind751":")" + std::string(Keys::kGrantWalletB) + R"(","amount751":)" + std::to_string(i) + "}";
  }
  // The second list holds 1000 and 999, the two amounts on either side of the limit for the accent
  // frame.
  session_.Route("GET", "pooled-list/1212/e1",
                 SessionAnswer::Json(R"({"listA750":[)" + listA + R"(],"listB750":[{"kind751":")" + std::string(Keys::kGrantBalance) +
                                     R"(","amount751":1000},{"kind751":")" + std::string(Keys::kGrantBalance) + R"(","amount751":999}]})"));
  GiveKeys(1);
  std::shared_ptr<Engine::Texture2D> texture = Engine::Texture2D::Create(4, 4);
  std::shared_ptr<Engine::Sprite> sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4));
  // The reference is made from the raw pointer, so the shared pointers above must stay alive while
  // the icon is registered. The last line of the test takes it out of the shared icons before they
  // go.
  const Engine::Ref<Engine::Sprite> accent(sprite.get());
  Core::SharedIcons::Set(Core::SharedIcons::kAccentFrame, accent);
  Engine::Ref<ItemSpendScreen> screen = Make<ItemSpendScreen>("UI/PooledLists/ItemSpendScreen");
  screen->Show(std::string(Keys::kGrantNoticeKeyB));
  Settle();
  // Asks for the preview of the selected entry. Nothing was selected by hand, so the path ends in
  // e1, the first entry.
  screen->GetComponent<ItemSpendView>()->ShowDetails();
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(Sent("GET", "pooled-list/1212/e1"), 1u);
  Engine::Ref<PagedRewardView> view = screen->GetTransform()->Find("Preview")->GetComponent<PagedRewardView>();
  ASSERT_TRUE(view);
  EXPECT_TRUE(Active(screen, "Preview"));
  // The view keeps all seven items, and paging only changes which of them the four slots show.
  EXPECT_EQ(view->ItemsA().size(), 7u);
  EXPECT_EQ(TextAt(screen, "Preview/Panel/PagerA/Page"), "1 / 2");
  for (const char* slot : {"Preview/Panel/SlotA0", "Preview/Panel/SlotA3"}) EXPECT_TRUE(Active(screen, slot));
  // Pages count from 1. Page 2 starts at the fifth item, so items 5 to 7 fill the slots 0 to 2 and
  // slot 3 has to be hidden again after page 1 used it.
  view->ShowPageA(2);
  EXPECT_TRUE(Active(screen, "Preview/Panel/SlotA2"));
  EXPECT_FALSE(Active(screen, "Preview/Panel/SlotA3")) << "page 2 shows three of four";
  // The second list has two rewards, so its third cell has nothing to show.
  EXPECT_FALSE(Active(screen, "Preview/Panel/CellB2"));
  // Cells follow the order of the list: CellB0 holds the 1000 and CellB1 the 999.
  Engine::Ref<Engine::Image> large = screen->GetTransform()->Find("Preview/Panel/CellB0/Slot/Frame")->GetComponent<Engine::Image>();
  Engine::Ref<Engine::Image> small = screen->GetTransform()->Find("Preview/Panel/CellB1/Slot/Frame")->GetComponent<Engine::Image>();
  ASSERT_TRUE(large && small);
  EXPECT_EQ(large->Sprite(), accent) << "a balance above 999 carries the accent frame";
  EXPECT_FALSE(small->Sprite()) << "999 does not";
  EXPECT_FALSE(OverlayOpen());
  // The icon table is reached through a static call and is not part of the fixture, so the icon
  // would otherwise still be set for tests that run after this one.
  Core::SharedIcons::Set(Core::SharedIcons::kAccentFrame, {});
}

// A failed preview load is reported and hides the overlay, though the load did not show it;
// the preview stays closed.
TEST_F(EventScreensTest, AFailedPreviewLoadIsReportedHidesTheOverlayAndShowsNothing) {
  session_.Route("GET", "pooled-list/1211", SessionAnswer::Json(kSpendList));
  session_.Route("GET", "pooled-list/1212/e1", SessionAnswer::Error(400, "E400", "the preview broke"));
  GiveKeys(1);
  Engine::Ref<ItemSpendScreen> screen = Make<ItemSpendScreen>("UI/PooledLists/ItemSpendScreen");
  screen->Show(std::string(Keys::kGrantNoticeKeyB));
  Settle();
  // Confirms that the preview starts closed. Without this, the same check at the end could not
  // show that the failure is what kept it closed.
  ASSERT_FALSE(Active(screen, "Preview"));
  Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance();
  ASSERT_TRUE(overlay);
  overlay->Show();  // shown by something else
  // The overlay is already up when the load starts, so its going down below is the work of the
  // failing load.
  screen->GetComponent<ItemSpendView>()->ShowDetails();
  EXPECT_TRUE(world_.RunUntilRealTime([] { return !OverlayOpen(); }, 20)) << "the failure hides it";
  // The 400 is final: the request is sent once and not repeated.
  EXPECT_EQ(Sent("GET", "pooled-list/1212/e1"), 1u);
  EXPECT_FALSE(Active(screen, "Preview"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Texts::kPreviewLoadAction));
}

// An item reward whose definition is missing is left out, the others keep their order, and
// the page count is that of the items shown.
TEST_F(EventScreensTest, AnItemRewardWithoutADefinitionIsLeftOutOfTheGrid) {
  // The screen is never shown here. The preview is filled directly, so no entry list has to be
  // routed.
  Engine::Ref<ItemSpendScreen> screen = Make<ItemSpendScreen>("UI/PooledLists/ItemSpendScreen");
  Engine::Ref<PagedRewardView> view = screen->GetTransform()->Find("Preview")->GetComponent<PagedRewardView>();
  ASSERT_TRUE(view);
  const std::string category(Texts::kSpendItemCategory);
  Dto::PlayerDataRecord750 lists;
  // The amounts 1, 2 and 3 act as labels. After the missing item is dropped, 1 and 3 in this order
  // prove which rewards stayed and that they were not rearranged.
  lists.listA.emplace() = {Dto::PlayerDataRecord751{category, std::string(Texts::kSpendItemId), 1},
                           Dto::PlayerDataRecord751{category, "no_such_item", 2},
                           Dto::PlayerDataRecord751{std::string(Keys::kGrantWalletB), std::string(), 3}};
  Engine::Task<void> fill = view->Fill("three", lists);
  // The fill has to complete in spite of the missing definition, which is logged as an error and
  // does not fail the task.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return fill.IsCompleted(); }, 10));
  ASSERT_EQ(view->ItemsA().size(), 2u);
  EXPECT_EQ(view->ItemsA()[0].Entry.Amount, 1);
  EXPECT_EQ(view->ItemsA()[1].Entry.Amount, 3);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "no_such_item"));
  // Two items on four slots make one page. The missing one is not counted.
  EXPECT_EQ(TextAt(screen, "Preview/Panel/PagerA/Page"), "1 / 1");
}

TEST_F(EventScreensTest, AFillThatALaterOneOvertookChangesNothing) {
  source_->SetFrames(5);  // item lookups take frames; the kinds drawn by kind answer at once
  session_.Route("GET", "pooled-list/1211", SessionAnswer::Json(kSpendList));
  Engine::Ref<ItemSpendScreen> screen = Make<ItemSpendScreen>("UI/PooledLists/ItemSpendScreen");
  Engine::Ref<PagedRewardView> view = screen->GetTransform()->Find("Preview")->GetComponent<PagedRewardView>();
  ASSERT_TRUE(view);
  Dto::PlayerDataRecord750 slow;
  slow.listA.emplace().push_back(Dto::PlayerDataRecord751{std::string(Texts::kSpendItemCategory), std::string(Texts::kSpendItemId), 3});
  Dto::PlayerDataRecord750 fast;
  fast.listA.emplace().push_back(Dto::PlayerDataRecord751{std::string(Keys::kGrantWalletB), std::string(), 9});
  // The slow fill starts first and waits for its item lookup. The fast one needs no lookup, so it
  // has its result while the first is still waiting.
  Engine::Task<void> first = view->Fill("slow", slow);
  Engine::Task<void> second = view->Fill("fast", fast);
  // Waits for both fills. Checking after the second alone would be too early to catch the first
  // one writing its old result over the newer one.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return first.IsCompleted() && second.IsCompleted(); }, 10));
  EXPECT_FALSE(first.IsFaulted());
  ASSERT_EQ(view->ItemsA().size(), 1u);
  EXPECT_EQ(view->ItemsA()[0].Entry.Amount, 9) << "the first fill, finishing last, is dropped";
  // The title is guarded in the same way as the items: the overtaken fill does not put its own
  // back.
  EXPECT_EQ(TextAt(screen, "Preview/Panel/Title"), std::string("fast") + std::string(Texts::kPreviewTitleSuffix));

  // Destroyed mid-load: nothing changes and nothing fails.
  Engine::Task<void> orphan = view->Fill("slow", slow);
  // Destroyed while the item lookup is still running, so the fill resumes with its view gone. It
  // still has to complete, and without a fault.
  Engine::Object::Destroy(screen->GetGameObject());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return orphan.IsCompleted(); }, 10));
  EXPECT_FALSE(orphan.IsFaulted());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

// ---- entry counter

TEST_F(EventScreensTest, TheCountdownRunsToTheNextFullOrHalfHour) {
  struct Case {
    int hour, minute, second;
    std::int64_t minutes, seconds;
  };
  // A time exactly on the mark counts to the next one: 10:30:00 gives 30 minutes, not 0. From
  // 23:45:10 the countdown runs to midnight, 14 minutes and 50 seconds away, across the change of
  // day.
  for (const Case& c : {Case{10, 29, 40, 0, 20}, Case{10, 30, 0, 30, 0}, Case{10, 0, 0, 30, 0},
                        Case{10, 59, 59, 0, 1}, Case{23, 45, 10, 14, 50}}) {
    const auto [minutes, seconds] =
        EntryCounterView::UntilNextHalfHour(Engine::DateTime(2026, 3, 1, c.hour, c.minute, c.second));
    EXPECT_EQ(minutes, c.minutes) << c.hour << ":" << c.minute << ":" << c.second;
    EXPECT_EQ(seconds, c.seconds) << c.hour << ":" << c.minute << ":" << c.second;
  }
}

TEST_F(EventScreensTest, TheCounterGatesEntryAndARefillSetsItToEight) {
  // The second entry leaves out its three number fields and must still get a card.
  session_.Route("GET", "pooled-list/1208",
                 SessionAnswer::Json(R"([{"title1208":"Forest","id1208":"t1","first1208":1,"third1208":3,"second1208":2},)"
                                     R"({"title1208":"Cave","id1208":"t2"}])"));
  // The last value is the flag that switches the countdown on. It is false here, so the countdown
  // text stays empty.
  auto event = std::make_shared<PooledEventRecord>(PooledEventRecord{"evt", "", false});
  // Counter 0 with a maximum of 8. The screen works on this same shared object, so the test can
  // set the counter between clicks and read what a refill wrote.
  auto status = std::make_shared<PooledEventStatus>(PooledEventStatus{0, 8, 1});
  Engine::Ref<EntryCounterScreen> screen = Make<EntryCounterScreen>("UI/PooledLists/EntryCounterScreen");
  screen->GetGameObject()->SetActive(false);
  for (int open = 0; open < 2; ++open) {
    // The mode flag is true, which shows the special part and hides the standard one.
    screen->Open(event, status, std::make_shared<PooledModeFlag>(PooledModeFlag{true}));
    Settle();
  }
  world_.StepFrames(2);
  // Two opens with two entries each: four children would mean that the first set was left in
  // place.
  EXPECT_EQ(screen->GetTransform()->Find("Panel/Cards")->ChildCount(), 2) << "each load rebuilds the cards";
  EXPECT_EQ(TextAt(screen, "Panel/Cards/Card0/Title"), "Forest");
  EXPECT_EQ(TextAt(screen, "Panel/Maximum"), "8");
  EXPECT_TRUE(Active(screen, "Panel/Special"));
  EXPECT_FALSE(Active(screen, "Panel/Standard"));
  EXPECT_EQ(TextAt(screen, "Panel/Countdown"), "") << "no countdown without the event's flag";

  Engine::Ref<EntryCounterView> view = screen->GetComponent<EntryCounterView>();
  view->OnEntryClicked("t1");
  EXPECT_TRUE(InfoShown()) << "counter 0: the info popup, no entry";
  CloseInfo();

  // One below the refill price of 30. The refill offers the link popup and never gets as far as a
  // confirmation.
  account_->SetBalance(29);
  view->OnRefillClicked();
  EXPECT_TRUE(LinkShown());
  EXPECT_FALSE(NoticeWaiting());

  struct Case {
    std::int32_t before;
  };
  session_.Route("POST", "player/evt;visit", SessionAnswer::Empty());
  // Starts once below and once above 8, because from 0 alone adding 8 and setting 8 look the same.
  // From 12 an addition would give 20.
  for (const Case& c : {Case{0}, Case{12}}) {
    status->Counter = c.before;
    account_->SetBalance(30);
    view->OnRefillClicked();
    ASSERT_TRUE(NoticeWaiting());
    Notice()->OnConfirm();
    ASSERT_TRUE(world_.RunForSettled(0.5));
    EXPECT_EQ(account_->Balance, 0) << "exactly 30 pays";
    EXPECT_EQ(status->Counter, 8) << "from " << c.before;
    EXPECT_EQ(TextAt(screen, "Panel/Counter"), "8");
  }
  // One request for each confirmed refill. The attempt with a balance of 29 sent none.
  EXPECT_EQ(Sent("POST", "player/evt;visit"), 2u);

  // A refused refill changes neither the counter nor the balance, and takes down an overlay
  // that something else left up.
  session_.Route("POST", "player/evt;visit", SessionAnswer::Error(409, "INSUFFICIENT_FUNDS", "no"));
  status->Counter = 2;
  // 40 covers the price, so the refill reaches the backend and the refusal comes from there.
  account_->SetBalance(40);
  view->OnRefillClicked();
  Notice()->OnConfirm();
  // Raised after the confirm, while the answer is still outstanding, so it is the failure that has
  // to take it down.
  Core::LoadingOverlay::Instance()->Show();
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(status->Counter, 2);
  EXPECT_EQ(account_->Balance, 40);
  EXPECT_FALSE(OverlayOpen()) << "the failure hides the overlay after its report";
}

// ---- grant claim

constexpr const char* kGrants =
    R"({"progressRecord":{"progress":20,"claimedKeys":["g10"]},"tiers":[)"
    R"({"kind":"gems","id":"","amount":30,"key":"g30","threshold":30},)"
    R"({"kind":"gems","id":"","amount":10,"key":"g10","threshold":10},)"
    R"({"kind":"gems","id":"","amount":20,"key":"g20","threshold":20}]})";

TEST_F(EventScreensTest, GrantsAreShownByRequirementAndSurplusCellsHidden) {
  // Only the last value matters for the sort. The input is neither rising nor falling, so an order
  // left alone or merely reversed would be noticed.
  std::vector<ProgressGrantRecord> grants = {{"k", "", 0, "a", 30}, {"k", "", 0, "b", 10}, {"k", "", 0, "c", 20}};
  GrantClaimView::SortByRequirement(grants);
  EXPECT_EQ(grants[0].RequiredProgress, 30);
  EXPECT_EQ(grants[1].RequiredProgress, 20);
  EXPECT_EQ(grants[2].RequiredProgress, 10);

  std::string answer = kGrants;
  // The quotes are part of the pattern, so only the complete value "gems" is swapped for the real
  // balance kind.
  answer = std::regex_replace(answer, std::regex("\"gems\""), "\"" + std::string(Keys::kGrantBalance) + "\"");
  session_.Route("GET", "grant-claim/grants", SessionAnswer::Json(answer));
  Engine::Ref<GrantClaimScreen> screen = Make<GrantClaimScreen>("UI/PooledLists/GrantClaimScreen");
  screen->GetGameObject()->SetActive(false);
  screen->Show("evt");
  Settle();
  EXPECT_EQ(TextAt(screen, "Panel/Progress"), "20");
  // The answer lists 30, 10 and 20, and the cells show the highest requirement first.
  EXPECT_EQ(TextAt(screen, "Panel/Grant0/Required"), "30");
  EXPECT_EQ(TextAt(screen, "Panel/Grant1/Required"), "20");
  EXPECT_EQ(TextAt(screen, "Panel/Grant2/Required"), "10");
  EXPECT_TRUE(Active(screen, "Panel/Grant0/LockedMark")) << "30 needs more than 20";
  EXPECT_TRUE(Active(screen, "Panel/Grant1/Claim")) << "20 of 20 is claimable";
  EXPECT_TRUE(Active(screen, "Panel/Grant2/Claimed")) << "in the claimed list";
  EXPECT_FALSE(Active(screen, "Panel/Grant3")) << "three grants on four cells: the fourth has none";

  // The balance grant is credited once and never reaches the inventory; the list comes again.
  session_.Route("POST", "grant-claim/claim", SessionAnswer::Empty());
  // Calls the claim directly with the record of the one grant that is reached and not yet claimed.
  screen->OnClaim(ProgressGrantRecord{std::string(Keys::kGrantBalance), "", 20, "g20", 20});
  Settle();
  // The body carries the grant's key, not its kind or its empty id.
  EXPECT_EQ(LastBody("POST", "grant-claim/claim"), R"({"entryId":"g20"})");
  EXPECT_EQ(account_->Balance, 20);
  // One request from Show and one after the claim.
  EXPECT_EQ(Sent("GET", "grant-claim/grants"), 2u);
  EXPECT_FALSE(OverlayOpen());
}

// ---- cell claim

std::string Cell(std::int32_t number, std::string_view kind, std::string_view item, std::int32_t amount, bool claimed,
                 bool claimable) {
  // flagA carries the claimed state and flagB the claimable one. The texts go in without escaping,
  // so the kind and the item must not contain quotes or backslashes.
  return R"({"number745":)" + std::to_string(number) + R"(,"kind745":")" + std::string(kind) + R"(","itemId745":")" +
         std::string(item) + R"(","amount745":)" + std::to_string(amount) + R"(,"flagA745":)" + (claimed ? "true" : "false") +
         R"(,"flagB745":)" + (claimable ? "true" : "false") + "}";
}

TEST_F(EventScreensTest, CellsShowTheirStateAndAClaimIsSentOnceAndCreditedLocally) {
  // One cell for each case: already claimed, claimable with an item id, and claimable with the id
  // left empty.
  session_.Route("GET", "pooled-list/1214",
                 SessionAnswer::Json("[" + Cell(1, Keys::kGrantBalance, "gems", 50, true, false) + "," +
                                     Cell(2, Keys::kGrantWalletC, "tokens", 7, false, true) + "," +
                                     Cell(3, Keys::kGrantBalance, "", 100, false, true) + "]"));
  session_.Route("POST", "pooled-list/1215", SessionAnswer::Empty());
  Engine::Ref<CellClaimScreen> screen = Make<CellClaimScreen>("UI/PooledLists/CellClaimScreen");
  screen->GetGameObject()->SetActive(false);
  // The third number is the one that appears in the title, as "Event 4 rewards".
  auto status = std::make_shared<PooledEventStatus>(PooledEventStatus{0, 0, 4});
  for (int open = 0; open < 2; ++open) {
    screen->Show("evt", status);
    Settle();
  }
  EXPECT_EQ(TextAt(screen, "Panel/Title"), "Event 4 rewards");
  EXPECT_TRUE(Active(screen, "Panel/Cell0/Claimed"));
  EXPECT_FALSE(Active(screen, "Panel/Cell0/Claim"));
  EXPECT_TRUE(Active(screen, "Panel/Cell1/Claim"));
  EXPECT_FALSE(Active(screen, "Panel/Cell3")) << "three records on four cells: the fourth is hidden";

  // Opened twice, one click: one claim. Wallet C is credited and not added as an item.
  Engine::Ref<RewardListView> second = screen->GetComponent<CellClaimView>()->Cells()[1];
  // Index 1 is the cell with number 2. The claim body has to carry that number and not the index.
  second->OnClaimClicked();
  Settle();
  EXPECT_EQ(Sent("POST", "pooled-list/1215"), 1u);
  EXPECT_EQ(LastBody("POST", "pooled-list/1215"), R"({"number747":2})");
  EXPECT_EQ(state_->Profile->WalletC, 7);
  EXPECT_EQ(state_->Inventory->GetAmount(std::string("tokens")), 0);
  // The routed list still reports cell 2 as unclaimed, so the claimed look comes from the screen
  // marking the cell itself.
  EXPECT_TRUE(Active(screen, "Panel/Cell1/Claimed"));
  EXPECT_TRUE(InfoShown());
  CloseInfo();

  // Without an item id the claim is sent and marked, and nothing is credited.
  screen->GetComponent<CellClaimView>()->Cells()[2]->OnClaimClicked();
  Settle();
  EXPECT_EQ(Sent("POST", "pooled-list/1215"), 2u);
  // Cell 3 is worth 100 of the balance, so a credit made in spite of the empty item id would show
  // here.
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_TRUE(Active(screen, "Panel/Cell2/Claimed"));
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(EventScreensTest, ACellIdTheClaimCannotCarryIsRefusedBeforeAnythingIsSent) {
  struct Case {
    std::int64_t id;
    bool fits;
  };
  // Both ends of the signed 32-bit range still fit, and the first value beyond either end does
  // not. 4294967298 is 2^32 + 2, which cut to 32 bits would become a plausible 2.
  for (const Case& c : {Case{2147483647, true}, Case{-2147483648LL, true}, Case{2147483648LL, false},
                        Case{4294967298LL, false}, Case{-2147483649LL, false}}) {
    EXPECT_EQ(CellClaimScreen::ClaimableId(c.id), c.fits) << c.id;
  }
  // The served cell has the number 2, the very value the wide id would be cut down to, so a
  // wrongly sent claim would hit an existing cell.
  session_.Route("GET", "pooled-list/1214", SessionAnswer::Json("[" + Cell(2, Keys::kGrantBalance, "gems", 5, false, true) + "]"));
  session_.Route("POST", "pooled-list/1215", SessionAnswer::Empty());
  Engine::Ref<CellClaimScreen> screen = Make<CellClaimScreen>("UI/PooledLists/CellClaimScreen");
  // The status may be null. The cells are loaded and bound all the same.
  screen->Show("evt", nullptr);
  Settle();
  // A cell whose model carries an id past 32 bits (4294967298 would be sent as 2).
  ClaimCellModel wide;
  wide.CellId = 4294967298LL;
  wide.Kind = std::string(Keys::kGrantBalance);
  wide.ItemId = "gems";
  wide.Amount = 5;
  wide.Claimable = true;
  Engine::Ref<CellClaimView> view = screen->GetComponent<CellClaimView>();
  // Replaces the cells bound from the answer, so index 0 is now the wide one.
  view->BindCells({wide});
  // Cleared just before the click, so the error found below belongs to the refused claim.
  world_.ClearLog();
  view->Cells()[0]->OnClaimClicked();
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(Sent("POST", "pooled-list/1215"), 0u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "4294967298"));
  // Besides the log entry the player gets the info popup, so the refused click is not silent.
  EXPECT_TRUE(InfoShown());
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_TRUE(Active(screen, "Panel/Cell0/Claim")) << "the cell stays claimable";
}

}  // namespace
}  // namespace Tarv::UI
