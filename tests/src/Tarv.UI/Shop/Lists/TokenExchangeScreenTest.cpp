// The token exchange over the loopback backend: the token count at the price offers the
// confirmation, one less (or no token entry at all) the not-enough popup with nothing sent;
// an exchange credits the entry, takes the price off the token stack and rebinds the kept
// list (not fetched again); the rows are pooled and the filter toggles.

#include <gtest/gtest.h>

#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "Tarv.UI/Shop/Lists/TokenExchangeScreen.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace Texts = ListShopTexts;

// The list load (GET) and the exchange (POST) share this path, so the tests tell them apart by
// method alone.
constexpr const char* kExchangePath = "pooled-list/1204";
// The order and kinds of the entries matter. The tests click row 0 (price 5) and row 2 (price 1)
// by index, and the filter test counts two "owned" rows out of three.
constexpr const char* kExchangeList =
    R"({"endTime1204":"2099-01-01T00:00:00Z","entries1204":[)"
    R"({"entryKind1204":"owned","entryId1204":"frame_blue","entryAmount1204":1,"entryPrice1204":5},)"
    R"({"entryKind1204":"owned","entryId1204":"frame_red","entryAmount1204":1,"entryPrice1204":9},)"
    R"({"entryKind1204":"item","entryId1204":"potion","entryAmount1204":2,"entryPrice1204":1}]})";

class TokenExchangeScreenTest : public Testing::PooledShopFixture {
 protected:
  // The tokens go in before the screen is shown, because its first texts and the offer check
  // depend on them. They are added to whatever the inventory already holds, so a test that opens
  // twice must call ClearTokens in between.
  Engine::Ref<TokenExchangeScreen> Open(std::int64_t tokens) {
    if (tokens > 0) state_->Inventory->AddStackable(std::string(Texts::kTokenItemId), tokens);
    session_.Route("GET", kExchangePath, SessionAnswer::Json(kExchangeList));
    Engine::Ref<TokenExchangeScreen> screen = Make<TokenExchangeScreen>("UI/PooledLists/TokenExchangeScreen");
    screen->Show("event");
    Settle();
    return screen;
  }
  // Takes the stack to zero by adding its negative. Without this the second case below would hold
  // 5 + 4 = 9 tokens instead of 4.
  void ClearTokens() {
    const std::int64_t count = TokenExchangeView::TokenCount();
    if (count != 0) state_->Inventory->AddStackable(std::string(Texts::kTokenItemId), -count);
  }
  std::string TokenText(const Engine::Ref<TokenExchangeScreen>& screen) {
    return screen->GetTransform()->Find("Panel/Tokens")->GetGameObject()->GetComponent<Engine::Text>()->GetText();
  }
};

TEST_F(TokenExchangeScreenTest, TheTokenCountMustReachThePrice) {
  struct Case {
    std::int64_t tokens;
    bool offered;
  };
  // The price of row 0 is 5, so 5 tokens are just enough and 4 are one short. With 0 the label
  // shows a text of its own instead of a number.
  for (const Case& c : {Case{5, true}, Case{4, false}, Case{0, false}}) {
    ClearTokens();
    Engine::Ref<TokenExchangeScreen> screen = Open(c.tokens);
    Engine::Ref<TokenExchangeView> view = screen->GetComponent<TokenExchangeView>();
    EXPECT_EQ(TokenText(screen), c.tokens > 0 ? std::to_string(c.tokens) : std::string(Texts::kTokenNoneText));
    view->OnRowClicked(view->Rows()[0]->Entry());
    EXPECT_EQ(NoticeWaiting(), c.offered) << c.tokens;
    EXPECT_EQ(InfoShown(), !c.offered) << c.tokens;
    // Either popup may be up here, depending on the case. Both are closed so that the next round's
    // checks see only what its own click opened.
    if (Engine::Ref<NoticePopup> notice = Notice()) notice->Close();
    CloseInfo();
    Engine::Object::Destroy(screen->GetGameObject());
    world_.Step();
  }
  // Even the case with enough tokens sends nothing, because opening the confirmation is not yet
  // the exchange; only OnConfirm leads to the POST.
  EXPECT_EQ(Sent("POST", kExchangePath), 0u);
}

TEST_F(TokenExchangeScreenTest, AnExchangeCreditsTheEntryAndTakesThePriceOffTheTokens) {
  Engine::Ref<TokenExchangeScreen> screen = Open(7);
  Engine::Ref<TokenExchangeView> view = screen->GetComponent<TokenExchangeView>();
  ASSERT_EQ(view->Rows().size(), 3u);
  // The answer has no body, so the credited entry and the new token count come from the list entry
  // the client already holds: 7 - 5 = 2.
  session_.Route("POST", kExchangePath, SessionAnswer::Empty());
  view->OnRowClicked(view->Rows()[0]->Entry());
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(LastBody("POST", kExchangePath), R"({"text408":"frame_blue"})");
  EXPECT_TRUE(state_->IsOwned("frame_blue"));
  EXPECT_EQ(TokenExchangeView::TokenCount(), 2);
  EXPECT_EQ(TokenText(screen), "2");
  EXPECT_EQ(Sent("GET", kExchangePath), 1u) << "the kept list is bound again";
  EXPECT_FALSE(OverlayOpen());

  // A refused exchange changes nothing.
  CloseInfo();
  // Row 2 costs 1 and 2 tokens are left, so the confirmation still opens and the refusal comes
  // from the backend, not from the token check.
  session_.Route("POST", kExchangePath, SessionAnswer::Error(500, "SERVER", "down"));
  view->OnRowClicked(view->Rows()[2]->Entry());
  ASSERT_TRUE(NoticeWaiting());
  Notice()->OnConfirm();
  Settle();
  EXPECT_EQ(TokenExchangeView::TokenCount(), 2);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(TokenExchangeScreenTest, TheFilterTogglesAndRowsArePooled) {
  Engine::Ref<TokenExchangeScreen> screen = Open(1);
  Engine::Ref<TokenExchangeView> view = screen->GetComponent<TokenExchangeView>();
  // Counts active objects because Rows() also holds pooled rows that are switched off.
  auto activeRows = [&view] {
    int count = 0;
    for (const auto& row : view->Rows()) count += row->GetGameObject()->ActiveSelf() ? 1 : 0;
    return count;
  };
  EXPECT_EQ(activeRows(), 3);
  view->OnFilter("owned");
  EXPECT_EQ(activeRows(), 2);
  view->OnFilter("owned");
  EXPECT_EQ(view->FilterKey(), "") << "a second click clears the filter";
  EXPECT_EQ(activeRows(), 3);
  // Bound with the filter already cleared. One entry against three pooled rows leaves one active
  // and two kept for reuse.
  view->Bind(TokenExchangeList{std::nullopt, {ExchangeListEntry{"owned", "x", 1, 1}}});
  EXPECT_EQ(view->Rows().size(), 3u) << "rows are never removed";
  EXPECT_EQ(activeRows(), 1);
}

}  // namespace
}  // namespace Tarv::UI
