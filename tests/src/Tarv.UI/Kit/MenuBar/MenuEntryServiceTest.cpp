// The menu entry service over the loopback backend: the detail joins the entry, its track (by
// step, whatever order the rows come in) and the keyed row of the definition's code, with the
// defaults of an answer without parts; the offer is the first owned-content row, which the
// purchase then sends (an empty id before any offer was read); a list without one fails.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Kit/MenuBar/MenuEntryService.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

MenuEntryDefinition Definition() {
  MenuEntryDefinition definition;
  definition.Id = "ev";
  definition.Code = "spring";
  definition.Title = "Spring event";
  definition.Number = 7;
  definition.Rewards = {{"gold", "gold", 50}, {"item", "s1", 2}};
  return definition;
}

class MenuEntryServiceTest : public Testing::ActivityFixture {
 public:
  template <class T>
  T Await(Engine::Task<T> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10));
    return std::move(task).Result();
  }
  void Await(Engine::Task<void> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10));
    std::move(task).Result();
  }

  MenuEntryService service_{Definition()};
};

TEST_F(MenuEntryServiceTest, TheDetailJoinsTheEntryItsTrackAndItsKeyedRow) {
  struct Case {
    const char* name;
    const char* entry;
    const char* keyed;
    bool active;
    std::int32_t counter, progress;
    std::optional<std::int32_t> valueA;
    bool endTime;
  };
  const std::vector<Case> cases = {
      {"full", R"({"info733":{"open733":true,"endTime733":"12/30/2026 10:10:20"},
          "state733":{"remaining735":3,"progress735":40}})",
       R"([{"key746":"winter","valueA746":1,"valueB746":1},
           {"key746":"spring","valueA746":5,"valueB746":9}])",
       true, 3, 40, 5, true},
      {"no parts, no row", "{}", R"([{"key746":"winter"}])", false, 0, 0, std::nullopt, false},
  };
  session_.Route("GET", "player/ev/745", SessionAnswer::Json(R"([
      {"number745":3,"kind745":"gold","itemId745":"gold","amount745":30},
      {"number745":1,"kind745":"item","itemId745":"s1","amount745":1,"flagA745":true},
      {"number745":2,"kind745":"gold","itemId745":"gold","amount745":20}])"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("GET", "player/ev", SessionAnswer::Json(c.entry));
    session_.Route("GET", "player/ev/742", SessionAnswer::Json(c.keyed));
    world_.ClearLog();
    MenuEntryDetail detail = Await(service_.LoadDetailAsync());
    EXPECT_EQ(detail.Active, c.active);
    EXPECT_EQ(detail.CounterA, c.counter);
    EXPECT_EQ(detail.Progress, c.progress);
    EXPECT_EQ(detail.Number, 7);
    EXPECT_EQ(detail.Header.Title, "Spring event");
    EXPECT_EQ(detail.Keyed.ValueA, c.valueA);
    EXPECT_EQ(detail.EndTime.has_value(), c.endTime);
    // A code no row carries is logged once, and the detail still comes.
    EXPECT_EQ(world_.Logged(Engine::LogType::Error, std::string(MenuTexts::kNoKeyedRowLog)),
              !c.valueA);
    ASSERT_EQ(detail.Keyed.Rewards.size(), 2u);
    EXPECT_EQ(detail.Keyed.Rewards[1].Id, "s1");
    EXPECT_EQ(detail.Keyed.Rewards[1].Amount, 2);
    ASSERT_EQ(detail.Track.size(), 3u);
    EXPECT_EQ(detail.Track[0].Step, 1);
    EXPECT_TRUE(detail.Track[0].Claimed);
    EXPECT_EQ(detail.Track[0].Grant.Id, "s1");
    EXPECT_EQ(detail.Track[1].Step, 2);
    EXPECT_EQ(detail.Track[2].Step, 3);
    EXPECT_EQ(detail.Track[2].Grant.Amount, 30);
  }
}

TEST_F(MenuEntryServiceTest, TheOfferIsTheFirstOwnedContentRowAndThePurchaseSendsIt) {
  const std::string owned(Config::KeyTexts::kGrantOwned);
  session_.Route("POST", "player/ev/749", SessionAnswer::Json("{}"));
  // Before any offer was read the purchase sends an empty id.
  Await(service_.BuyOfferAsync(true));
  ASSERT_EQ(Sent("POST", "player/ev/749"), 1u);
  EXPECT_NE(session_.Requests("POST", "player/ev/749")[0].Json.find(R"("text524":"")"),
            std::string::npos)
      << session_.Requests("POST", "player/ev/749")[0].Json;

  state_->Inventory->Unlock(std::string("look_b"));
  session_.Route("GET", "player/ev/748", SessionAnswer::Json(R"([
      {"id748":"pack_a","category748":"item","price748":5},
      {"id748":"look_b","category748":")" + owned + R"(","price748":40,"secondPrice748":30},
      {"id748":"look_c","category748":")" + owned + R"(","price748":10}])"));
  EntryOffer offer = Await(service_.GetOfferAsync());
  EXPECT_EQ(offer.Id, "look_b");
  EXPECT_EQ(offer.Price, 40);
  EXPECT_EQ(offer.SecondPrice, 30);
  EXPECT_TRUE(offer.Unlocked);
  EXPECT_EQ(service_.OfferId(), "look_b");
  Await(service_.BuyOfferAsync(false));
  EXPECT_NE(session_.Requests("POST", "player/ev/749")[1].Json.find(R"("text524":"look_b")"),
            std::string::npos);

  // No owned-content row: the read fails, naming the entry, and the id read before stays.
  session_.Route("GET", "player/ev/748",
                 SessionAnswer::Json(R"([{"id748":"pack_a","category748":"item"}])"));
  Engine::Task<EntryOffer> none = service_.GetOfferAsync();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return none.IsCompleted(); }, 10));
  ASSERT_TRUE(none.IsFaulted());
  try {
    std::move(none).Result();
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("'ev'"), std::string::npos);
  }
  EXPECT_EQ(service_.OfferId(), "look_b");
}

TEST_F(MenuEntryServiceTest, TheEndTimeIsNoneWithoutOne) {
  session_.Route("GET", "player/ev/734", SessionAnswer::Json(R"({"endTime734":"x"})"));
  EXPECT_EQ(Await(service_.GetEndTimeAsync()), std::optional<std::string>("x"));
  session_.Route("GET", "player/ev/734", SessionAnswer::Json("{}"));
  EXPECT_EQ(Await(service_.GetEndTimeAsync()), std::nullopt);
}

}  // namespace
}  // namespace Tarv::UI
