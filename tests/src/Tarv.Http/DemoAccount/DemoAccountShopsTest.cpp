// The demo account's shop routes over the real client: the collection shop's catalogue and its
// purchases, which a re-read agrees with.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/CollectionPanelApi.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

class DemoAccountShopsTest : public DemoAccountFixture {
 protected:
  std::shared_ptr<Dto::CollectionPanelRecord370> Catalogue() {
    return Await(CollectionPanelApi::Get370());
  }
  // Whether the row of the item is owned in a fresh read.
  bool Owned(std::string_view item) {
    auto catalogue = Catalogue();
    EXPECT_TRUE(catalogue && catalogue->entries);
    for (const auto& entry : *catalogue->entries) {
      if (entry.tag && entry.tag->tagValue == item) return entry.done;
    }
    ADD_FAILURE() << "no row for " << item;
    return false;
  }
  bool Bought(std::string_view offer) {
    auto answer = Await(CollectionPanelApi::Post371(std::string(offer)));
    return answer && answer->success;
  }
};

// The catalogue carries every row with its item, offer and progress; an owned row shows its goal
// reached.
TEST_F(DemoAccountShopsTest, TheCatalogueListsTheCollectionRows) {
  Start();
  EnterFirstEntry();
  auto catalogue = Catalogue();
  ASSERT_TRUE(catalogue && catalogue->entries);
  ASSERT_EQ(catalogue->entries->size(), Demo::kCollectionRows.size());
  const Dto::CollectionEntryRecord& first = (*catalogue->entries)[0];
  const Demo::CollectionRow& row = Demo::kCollectionRows[0];
  ASSERT_TRUE(first.tag && first.grant && first.progress);
  EXPECT_EQ(first.tag->tagValue, std::string(row.item));
  EXPECT_EQ(first.grant->grantId, std::string(row.offer));
  EXPECT_EQ(first.grant->kind, std::string(row.kind));
  EXPECT_EQ(first.grant->amount, row.price);
  EXPECT_EQ(first.progress->done, row.progress);
  EXPECT_EQ(first.open, row.available);
  const Dto::CollectionEntryRecord& owned = (*catalogue->entries)[1];
  EXPECT_TRUE(owned.done);
  EXPECT_EQ(owned.progress->done, owned.progress->target);
}

// A purchase pays once in the offer's currency and owns the row; the shop refuses (success
// false, nothing taken) what is owned, not available, above the entry's level or beyond its
// funds, and does not know an offer no row has.
TEST_F(DemoAccountShopsTest, PurchasesPayOnceAndRefusalsTakeNothing) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  const Demo::CollectionRow& oak = Demo::kCollectionRows[0];   // coin, level 5
  const Demo::CollectionRow& dawn = Demo::kCollectionRows[4];  // gem, level 2
  const std::int64_t gems = Await(AccountApi::GetState())->profile->amount1;
  EXPECT_TRUE(Bought(oak.offer));
  EXPECT_FALSE(Bought(oak.offer)) << "owned now";
  EXPECT_TRUE(Bought(dawn.offer));
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - oak.price);
  EXPECT_EQ(Await(AccountApi::GetState())->profile->amount1, gems - dawn.price);
  EXPECT_TRUE(Owned(oak.item));
  EXPECT_TRUE(Owned(dawn.item));
  for (const std::size_t refused : {1u, 2u, 3u, 5u}) {  // owned, locked, level 15, 900 coins
    SCOPED_TRACE(Demo::kCollectionRows[refused].item);
    EXPECT_FALSE(Bought(Demo::kCollectionRows[refused].offer));
  }
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - oak.price);
  EXPECT_FALSE(Owned(Demo::kCollectionRows[3].item));
  EXPECT_EQ(OutcomeOf(CollectionPanelApi::Post371("no_such_offer")), "404 NO_OFFER");
}

// The ticket shop pays in coins (the unit price each) or in tickets (one each), gives the
// grant item per item bought and a ticket from three items on; a count below 1, short funds and
// short tickets are refused and take nothing.
TEST_F(DemoAccountShopsTest, TicketPurchasesPayInCoinsOrTicketsAndGrantTheItems) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  const std::string key = "ticket-shop";
  EXPECT_EQ(Await(PlayerDataApi::Get752(key)), Demo::kStartingTickets);
  auto granted = Await(PlayerDataApi::Post751(key, "coin", 3));
  ASSERT_TRUE(granted && granted->size() == 2u);
  EXPECT_EQ((*granted)[0]->Id, std::string(Demo::kTicketGrantId));
  EXPECT_EQ((*granted)[0]->Amount, 3);
  EXPECT_EQ((*granted)[1]->Id, std::string(Demo::kTicketItemId));
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - 3 * Demo::kTicketUnitPrice);
  EXPECT_EQ(Await(PlayerDataApi::Get752(key)), Demo::kStartingTickets + 1);
  granted = Await(PlayerDataApi::Post751(key, "ticket", 1));
  ASSERT_TRUE(granted && granted->size() == 1u);
  EXPECT_EQ(Await(PlayerDataApi::Get752(key)), Demo::kStartingTickets);

  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post751(key, "ticket", 0)), "400 BAD_QUANTITY");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post751(key, "ticket", 99)), "409 NOT_ENOUGH_ITEMS");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post751(key, "coin", 3)), "409 INSUFFICIENT_FUNDS");
  EXPECT_EQ(Await(PlayerDataApi::Get752(key)), Demo::kStartingTickets);
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - 3 * Demo::kTicketUnitPrice);
}

}  // namespace
}  // namespace Tarv::Http::Testing
