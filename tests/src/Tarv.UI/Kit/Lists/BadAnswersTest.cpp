// What the backend may answer wrongly, against every screen of the pooled lists that reads an
// answer when it opens, one table per screen family: an absent record or list, a list of
// absent or empty entries, a body that is not JSON, an error without JSON or without a code, a
// code in neither error table, a refusal the client cannot read. Whatever comes, the screen
// takes the path its answer leads to: no crash and no unobserved failure, the overlay down,
// nothing sent, nothing credited, the screen still there to be closed.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Shop/Lists/AppearanceShopScreen.h"
#include "Tarv.UI/Rewards/Events/ClaimScreens.h"
#include "Tarv.UI/Maps/EntryListPopup.h"
#include "Tarv.UI/Rewards/Events/EventRecords.h"
#include "Tarv.UI/Rewards/Events/ItemSpendScreen.h"
#include "Tarv.UI/Rewards/Events/MessageListScreens.h"
#include "Tarv.UI/Shop/Lists/OfferShopScreen.h"
#include "Tarv.UI/Live/OpponentLobby.h"
#include "Tarv.UI/Rewards/Events/OwnStatusScreen.h"
#include "Tarv.UI/Shop/Lists/PointsShopScreen.h"
#include "Tarv.UI/Social/Ranking/RankingScreen.h"
#include "Tarv.UI/Maps/SpotDetailPanel.h"
#include "Tarv.UI/Maps/SpotMapView.h"
#include "Tarv.UI/Shop/Lists/TokenExchangeScreen.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

// A screen as a player opens it: made from its document (placed hidden, as the hub places the
// screens), the routes it reads answered by the case's answer, then opened.
struct Screen {
  const char* name;
  const char* document;
  std::vector<const char*> reads;
  std::function<void(const Engine::Ref<Engine::GameObject>&)> open;
};

struct BadAnswer {
  const char* name;
  SessionAnswer answer;
};

std::vector<BadAnswer> BadAnswers() {
  return {
      {"null", SessionAnswer::Json("null")},
      {"empty object", SessionAnswer::Json("{}")},
      {"empty list", SessionAnswer::Json("[]")},
      {"list of null", SessionAnswer::Json("[null]")},
      {"list of empty entries", SessionAnswer::Json("[{},{}]")},
      {"not JSON", SessionAnswer::Json("<html>oops</html>")},
      {"500 without JSON", SessionAnswer::Json("Internal Server Error", 500)},
      {"400 without a code", SessionAnswer::Json("{}", 400)},
      {"a code in neither table", SessionAnswer::Error(409, "NOT_A_KNOWN_CODE", "refused")},
      {"a body the session cannot open", SessionAnswer::Raw(200, "plain text")},
  };
}

template <class T>
std::function<void(const Engine::Ref<Engine::GameObject>&)> With(std::function<void(T&)> open) {
  return [open](const Engine::Ref<Engine::GameObject>& made) {
    Engine::Ref<T> screen = made->GetComponent<T>();
    ASSERT_TRUE(screen);
    open(*screen);
  };
}

class BadAnswersTest : public Testing::PooledShopFixture {
 protected:
  // Every screen against every bad answer.
  void Play(const std::vector<Screen>& screens, const std::vector<BadAnswer>& answers = BadAnswers()) {
    for (const Screen& screen : screens) {
      for (const BadAnswer& bad : answers) {
        SCOPED_TRACE(std::string(screen.name) + ", " + bad.name);
        account_->SetBalance(500);
        for (const char* path : screen.reads) session_.Route("GET", path, bad.answer);
        session_.ClearJournal();
        world_.ClearLog();
        Engine::Ref<Engine::GameObject> prefab = Engine::Resources::Load<Engine::GameObject>(screen.document);
        ASSERT_TRUE(prefab) << screen.document;
        Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(prefab);
        made->SetActive(false);
        screen.open(made);
        Settle();
        EXPECT_FALSE(OverlayOpen());
        for (const Engine::LogEntry& entry : world_.Logs()) {
          EXPECT_NE(entry.type, Engine::LogType::Exception) << entry.text;
          EXPECT_NE(entry.type, Engine::LogType::Assert) << entry.text;
        }
        EXPECT_FALSE(session_.Journal().empty()) << "the screen read nothing";
        for (const auto& request : session_.Journal()) {
          EXPECT_EQ(request.Http.Method, "GET") << request.Path << " was sent unasked";
        }
        EXPECT_EQ(account_->Balance, 500) << "nothing is credited or charged";
        EXPECT_TRUE(made) << "the screen is still there";
        Engine::Object::Destroy(made);
        CloseInfo();
        world_.Step();
      }
    }
  }
};

TEST_F(BadAnswersTest, TheShopsTakeAnyAnswerWithoutCreditingOrSending) {
  Play({
      {"offer shop", "UI/PooledLists/OfferShopScreen", {"pooled-list/1206"},
       With<OfferShopScreen>([](OfferShopScreen& s) { s.Open("offer-shop"); })},
      {"token exchange", "UI/PooledLists/TokenExchangeScreen", {"pooled-list/1204"},
       With<TokenExchangeScreen>([](TokenExchangeScreen& s) { s.Show("event"); })},
      {"points shop", "UI/PooledLists/PointsShopScreen", {"pooled-list/1202"},
       With<PointsShopScreen>([](PointsShopScreen& s) {
         auto points = std::make_shared<PointsRecord>();
         points->Points = 120;
         s.Open(points);
       })},
      {"appearance shop", "UI/PooledLists/AppearanceShopScreen", {"menu-list/526"},
       With<AppearanceShopScreen>([](AppearanceShopScreen& s) { s.Show(); })},
  });
}

TEST_F(BadAnswersTest, TheEventScreensTakeAnyAnswerWithoutCreditingOrSending) {
  Play({
      {"item spend", "UI/PooledLists/ItemSpendScreen", {"pooled-list/1211"},
       With<ItemSpendScreen>([](ItemSpendScreen& s) { s.Show(std::string(Config::KeyTexts::kGrantNoticeKeyB)); })},
      {"grant claims", "UI/PooledLists/GrantClaimScreen", {"grant-claim/grants"},
       With<GrantClaimScreen>([](GrantClaimScreen& s) { s.Show("evt"); })},
      {"cell claims", "UI/PooledLists/CellClaimScreen", {"pooled-list/1214"},
       With<CellClaimScreen>([](CellClaimScreen& s) {
         s.Show("evt", std::make_shared<PooledEventStatus>(PooledEventStatus{0, 0, 4}));
       })},
  });
}

TEST_F(BadAnswersTest, TheListsRankingAndLobbyTakeAnyAnswerWithoutCreditingOrSending) {
  Play({
      {"timed rows", "UI/PooledLists/TimedRowListScreen", {"pooled-list/1201"},
       With<TimedRowListScreen>([](TimedRowListScreen& s) { s.Open(std::string("2099-01-01T00:00:00Z")); })},
      {"entry list", "UI/PooledLists/EntryListPopup", {"message-link/883"},
       With<EntryListPopup>([](EntryListPopup& s) { s.Show(7, "Harbour"); })},
      {"ranking", "UI/PooledLists/RankingScreen", {"pooled-list-a/994", "pooled-list-a/995"},
       With<RankingScreen>([](RankingScreen& s) { s.Open(); })},
      {"opponent lobby", "UI/PooledLists/OpponentLobbyScreen", {"message-screen/857"},
       With<OpponentLobbyScreen>([](OpponentLobbyScreen& s) { s.Open(); })},
      {"own status", "UI/PooledLists/OwnStatusScreen", {"message-link/882", "pooled-list/1198"},
       With<OwnStatusScreen>([](OwnStatusScreen& s) { s.Open(); })},
  });
}

TEST_F(BadAnswersTest, TheSpotPanelTakesAnySpotAnswerWithoutCreditingOrSending) {
  Play({
      {"spot detail", "UI/PooledLists/SpotMap", {"message-link/885/1", "message-link/882"},
       [](const Engine::Ref<Engine::GameObject>& made) {
         made->SetActive(true);
         Engine::Ref<SpotMapView> map = made->GetComponent<SpotMapView>();
         ASSERT_TRUE(map && map->DetailPanel());
         map->DetailPanel()->Show(1, {});
       }},
  });
}

// Answers that read, with values no screen should trust: negative and huge prices and amounts,
// unknown kinds, blank ids, end times that do not parse or lie in the past, gauges above or
// without their maximum, brackets the wrong way round.
TEST_F(BadAnswersTest, ValuesOutOfRangeAreShownOrSkippedWithoutAFailure) {
  auto one = [](const char* name, const char* json) { return std::vector<BadAnswer>{{name, SessionAnswer::Json(json)}}; };
  const std::vector<std::pair<Screen, std::vector<BadAnswer>>> cases = {
      {{"offer shop", "UI/PooledLists/OfferShopScreen", {"pooled-list/1206"},
        With<OfferShopScreen>([](OfferShopScreen& s) { s.Open("offer-shop"); })},
       one("prices and contents",
           R"([{"id1206":"","title1206":"","price1206":-1,"purchasable1206":true,)"
           R"("contents1206":[{"kind751":"mystery","id751":"","amount751":-3},null]},)"
           R"({"id1206":"big","title1206":"Big","price1206":2147483647,"purchasable1206":true,)"
           R"("contents1206":[{"kind751":"owned","id751":"frame_x","amount751":9223372036854775807}]}])")},
      {{"token exchange", "UI/PooledLists/TokenExchangeScreen", {"pooled-list/1204"},
        With<TokenExchangeScreen>([](TokenExchangeScreen& s) { s.Show("event"); })},
       one("entries and end time",
           R"({"endTime1204":"not a time","entries1204":[)"
           R"({"entryKind1204":"mystery","entryId1204":"","entryAmount1204":-5,"entryPrice1204":-1},null,)"
           R"({"entryKind1204":"owned","entryId1204":"frame_x","entryAmount1204":1,"entryPrice1204":2147483647}]})")},
      {{"points shop", "UI/PooledLists/PointsShopScreen", {"pooled-list/1202"},
        With<PointsShopScreen>([](PointsShopScreen& s) {
          auto points = std::make_shared<PointsRecord>();
          points->Points = -7;
          s.Open(points);
        })},
       one("prices, counts and styles",
           R"([{"number1202":-1,"purchaseId1202":"","inventoryId1202":"","count1202":-4,)"
           R"("pointsPrice1202":-5,"balancePrice1202":2147483647,"style1202":99},null])")},
      {{"timed rows", "UI/PooledLists/TimedRowListScreen", {"pooled-list/1201"},
        With<TimedRowListScreen>([](TimedRowListScreen& s) { s.Open(std::string("yesterday-ish")); })},
       one("rows and summary",
           R"({"rows1201":[null,{"name1201":"","styleKey1201":"no-such-style","value1201":-9,)"
           R"("extra1201":2147483647}],"summary1201":{"first1201":-1,"second1201":-2}})")},
      {{"ranking", "UI/PooledLists/RankingScreen", {"pooled-list-a/994", "pooled-list-a/995"},
        With<RankingScreen>([](RankingScreen& s) { s.Open(); })},
       one("season and rows",
           R"({"ranking995":{"season995":{"end995":"never"},"entries995":[null,{"rank995":-3}]},)"
           R"("ranking994":{"entries994":[null,{"rank994":0,"score994":-1}],"own994":null}})")},
      {{"spot detail", "UI/PooledLists/SpotMap", {"message-link/885/1", "message-link/882"},
        [](const Engine::Ref<Engine::GameObject>& made) {
          made->SetActive(true);
          Engine::Ref<SpotMapView> map = made->GetComponent<SpotMapView>();
          ASSERT_TRUE(map && map->DetailPanel());
          map->DetailPanel()->Show(1, {});
        }},
       one("gauges and end time",
           R"({"refA885":"","refC885":"","endTime885":"garbage","entries885":[null],)"
           R"("firstValue885":900,"firstMaximum885":0,"secondValue885":-40,"secondMaximum885":-1})")},
  };
  for (const auto& [screen, answers] : cases) Play({screen}, answers);
}

}  // namespace
}  // namespace Tarv::UI
