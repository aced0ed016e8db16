// The pooled list screens as the program runs them: launch to the hub over the loopback
// backend with the demo account, then the pooled list screen run's own step file played one
// include at a time (clicks through the UI driver). After each walk the request journal shows
// what the walk sent (paths and bodies, a fresh request id per spot action, nothing retried or
// refused), and the account the client holds (balance, stackables, owned ids) agrees with a
// re-read from the backend, as does a re-read of the list the walk changed. The event screens'
// run does the same for the claims on an account of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/AccountRequest408.h"
#include "Tarv.Dto/Endpoints/MessageLinkRequest881.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest744.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest747.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1203.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Hub/LinkRouterTexts.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Guid.h"
#include "engine/records/Record.h"
#include "engine/runtime/Task.h"
#include "engine/scene/PlayerPrefs.h"
#include "tests/support/inprocess/InProcessProgram.h"
#include "tests/support/session/SessionRequest.h"

namespace {

namespace fs = std::filesystem;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::EndpointPaths;
namespace Texts = Tarv::UI::PooledListTexts;
using TestSupport::SessionRequest;

constexpr const char* kSecret = "5e2b7c9a1d3f4e6a8b0c2d4e6f8a0b1c3d5e7f9a2b4c6d8e0f1a3b5c7d9e1f20";
constexpr std::uint64_t kStoreUserId = 76561198000004545ull;

// The step file's lines that name another step file, in order.
std::vector<std::string> IncludesOf(const fs::path& stepFile) {
  std::vector<std::string> includes;
  std::istringstream lines(TestSupport::ReadWholeFile(stepFile));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("include ", 0) == 0) includes.push_back(line.substr(8));
  }
  return includes;
}

// "../steps/walk-lobby.steps" -> "walk-lobby"
std::string WalkName(const std::string& include) { return fs::path(include).stem().string(); }

template <class R>
R BodyOf(const SessionRequest& request) {
  return Engine::FromJson<R>(request.Json.empty() ? std::string_view("{}") : std::string_view(request.Json));
}

bool IsRequestId(const std::optional<std::string>& text) {
  if (!text || text->size() != 36) return false;
  if (std::any_of(text->begin(), text->end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return false;
  return Engine::Guid::TryParse(*text).has_value();
}

class PooledListsTest : public TestSupport::InProcessProgram {
 protected:
  PooledListsTest()
      : InProcessProgram("orlith-pooled-lists",
                         {ORLITH_SERVED_CONTENT_DIR, ORLITH_PLAYER_DATA_DIR, ORLITH_SCRIPTS_DIR},
                         {kSecret, kStoreUserId}) {}
  ~PooledListsTest() override {
    // The objects, then every static, as a new process would have: each test is a run of the
    // program of its own.
    Engine::PlayerPrefs::Save();
    Engine::ProtectedPrefs::Save();
    world_.reset();
    Engine::StaticReset::ResetAll();
  }

  void PrepareProcess() {
    InProcessProgram::PrepareProcess();
    StartProgram();
  }

  // The requests since the journal was last cleared; every one answered 2xx and none a retry.
  std::vector<SessionRequest> WalkRequests() {
    std::vector<SessionRequest> journal = session_.Journal();
    for (const SessionRequest& request : journal) {
      EXPECT_GE(request.Status, 200) << request.Http.Method << " " << request.Path;
      EXPECT_LT(request.Status, 300) << request.Http.Method << " " << request.Path << " " << request.Json;
      EXPECT_FALSE(request.Retransmission) << request.Http.Method << " " << request.Path;
    }
    return journal;
  }
  static std::vector<SessionRequest> Posts(const std::vector<SessionRequest>& journal) {
    std::vector<SessionRequest> posts;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(posts),
                 [](const SessionRequest& request) { return request.Http.Method == "POST"; });
    return posts;
  }

  // The client's account against the backend's, read again: the balance (the header too),
  // every stackable the backend holds at the client's amount, every owned id owned by the
  // client; then the unchanged opening amounts of what no walk here touches.
  void ExpectAccountAgrees() {
    Engine::Ref<Tarv::Managers::AccountManager> account = Tarv::Managers::AccountManager::TryGetInstance();
    Engine::Ref<Tarv::Managers::PlayerStateManager> client = Tarv::Managers::PlayerStateManager::Instance();
    ASSERT_TRUE(account && client && client->Inventory);
    EXPECT_EQ(account->Balance, demo_->Balance());
    EXPECT_EQ(TextAt("Home/Header/Balance"), std::to_string(demo_->Balance()));

    std::shared_ptr<Tarv::Dto::StateRecord> state = Await(Tarv::Http::AccountApi::GetState());
    ASSERT_TRUE(state && state->inventory);
    std::map<std::string, std::int64_t> backendStacks;
    if (state->inventory->stackables) {
      for (const auto& item : *state->inventory->stackables) {
        if (item.id) backendStacks[*item.id] += item.amount;
      }
    }
    for (const auto& [id, amount] : backendStacks) {
      EXPECT_EQ(client->Inventory->GetAmount(id), amount) << "stackable " << id;
    }
    if (state->inventory->unlocks) {
      for (const auto& item : *state->inventory->unlocks) {
        if (item.id) {
          EXPECT_TRUE(client->IsOwned(*item.id)) << "owned " << *item.id;
        }
      }
    }
    stacks_ = backendStacks;
  }
  // No screen of the walk failed where nobody saw it (an exception out of a component or
  // an unobserved task).
  void ExpectNoFailureSince(std::size_t logged) {
    const std::vector<Engine::LogEntry> logs = world_->Logs();
    for (std::size_t i = logged; i < logs.size(); ++i) {
      EXPECT_NE(logs[i].type, Engine::LogType::Exception) << logs[i].text;
      EXPECT_NE(logs[i].type, Engine::LogType::Assert) << logs[i].text;
    }
  }
  std::int64_t BackendStack(std::string_view id) const {
    const auto found = stacks_.find(std::string(id));
    return found == stacks_.end() ? 0 : found->second;
  }

  std::map<std::string, std::int64_t> stacks_;
};

TEST_F(PooledListsTest, EveryWalkOfTheScreenRunAgreesWithTheBackendAfterIt) {
  ASSERT_FALSE(root_.empty());
  const std::vector<std::string> includes =
      IncludesOf(fs::path(ORLITH_SCRIPTS_DIR) / "screens" / "pooled-lists.steps");
  ASSERT_FALSE(includes.empty());
  ASSERT_EQ(WalkName(includes.front()), "to-hub");
  PrepareProcess();
  ASSERT_EQ(Play("include " + includes.front() + "\n"), "");
  ExpectAccountAgrees();
  const std::int64_t startBalance = demo_->Balance();
  const std::int64_t startTokens = BackendStack(Tarv::UI::ListShopTexts::kTokenItemId);
  const std::int64_t startTickets = BackendStack(Keys::kPointsItemA);
  const std::int64_t startCharms = BackendStack(Texts::kSpecialItemId);
  Engine::Ref<Tarv::Managers::PlayerStateManager> client = Tarv::Managers::PlayerStateManager::Instance();
  std::set<std::string> requestIds;

  // What each walk of the run sent and changed; a walk the run holds and this table does not
  // fails the test, so a new walk gets its checks.
  const std::map<std::string, std::function<void(const std::vector<SessionRequest>&)>> checks = {
      {"walk-offer-shop",
       [&](const std::vector<SessionRequest>& journal) {
         const std::vector<SessionRequest> posts = Posts(journal);
         ASSERT_EQ(posts.size(), 1u);
         EXPECT_EQ(posts[0].Path, Paths::kPooledList1206);
         EXPECT_EQ(BodyOf<Tarv::Dto::PlayerDataRequest744>(posts[0]).text, "offer-frame");
         EXPECT_EQ(demo_->Balance(), startBalance - 300);
         EXPECT_TRUE(client->IsOwned("frame_gold"));
         auto offers = Await(Tarv::Http::PooledListApi::Get1206());
         ASSERT_TRUE(offers);
         for (const auto& offer : *offers) {
           EXPECT_EQ(offer->Purchasable, offer->Id != "offer-frame") << offer->Id.value_or("");
         }
       }},
      {"walk-token-exchange",
       [&](const std::vector<SessionRequest>& journal) {
         const std::vector<SessionRequest> posts = Posts(journal);
         ASSERT_EQ(posts.size(), 1u);
         EXPECT_EQ(posts[0].Path, Paths::kPooledList1204);
         EXPECT_EQ(BodyOf<Tarv::Dto::AccountRequest408>(posts[0]).text, "frame_blue");
         EXPECT_EQ(BackendStack(Tarv::UI::ListShopTexts::kTokenItemId), startTokens - 5);
         EXPECT_TRUE(client->IsOwned("frame_blue"));
         auto list = Await(Tarv::Http::PooledListApi::Get1204());
         ASSERT_TRUE(list && list->Entries);
         for (const auto& entry : *list->Entries) {
           EXPECT_NE(entry->Id, "frame_blue");
         }
         EXPECT_EQ(list->Entries->size(), 2u);
       }},
      {"walk-points-shop",
       [&](const std::vector<SessionRequest>& journal) {
         const std::vector<SessionRequest> posts = Posts(journal);
         ASSERT_EQ(posts.size(), 1u);
         EXPECT_EQ(posts[0].Path, Paths::kPooledList1202);
         const auto body = BodyOf<Tarv::Dto::PooledListRequest1203>(posts[0]);
         EXPECT_EQ(body.first, "points-ticket");
         EXPECT_EQ(body.second, std::string(Keys::kPointsPayPoints));
         // Paid with points: the balance stays, the points fall by the price.
         EXPECT_EQ(demo_->Balance(), startBalance - 300);
         EXPECT_EQ(BackendStack(Keys::kPointsItemA), startTickets + 3);
         auto status = Await(Tarv::Http::PooledListApi::Get1198());
         ASSERT_TRUE(status);
         EXPECT_EQ(status->Points, 70);
       }},
      {"walk-rank-rewards",
       [&](const std::vector<SessionRequest>& journal) { EXPECT_TRUE(Posts(journal).empty()); }},
      {"walk-pooled-ranking",
       [&](const std::vector<SessionRequest>& journal) {
         EXPECT_TRUE(Posts(journal).empty());
         EXPECT_FALSE(session_.Requests("GET", Paths::kPooledListA994).empty());
         EXPECT_FALSE(session_.Requests("GET", Paths::kPooledListA995).empty());
       }},
      {"walk-spot-boost",
       [&](const std::vector<SessionRequest>& journal) {
         const std::vector<SessionRequest> posts = Posts(journal);
         ASSERT_EQ(posts.size(), 1u);
         EXPECT_EQ(posts[0].Path, Engine::Format(Paths::kMessageLink888, 1));
         const auto body = BodyOf<Tarv::Dto::MessageLinkRequest881>(posts[0]);
         EXPECT_TRUE(IsRequestId(body.text)) << body.text.value_or("<none>");
         EXPECT_TRUE(requestIds.insert(body.text.value_or("")).second);
         EXPECT_EQ(BackendStack(Texts::kSpecialItemId), startCharms - 1);
         auto spot = Await(Tarv::Http::MessageLinkApi::Get885(1));
         ASSERT_TRUE(spot);
         EXPECT_EQ(spot->FirstValue, 400);
       }},
      {"walk-lobby",
       [&](const std::vector<SessionRequest>& journal) {
         const std::vector<SessionRequest> posts = Posts(journal);
         ASSERT_EQ(posts.size(), 1u);
         EXPECT_EQ(posts[0].Path, Paths::kMessageScreen858);
         auto lobby = Await(Tarv::Http::MessageScreenApi::Get857());
         ASSERT_TRUE(lobby && lobby->Counts && lobby->Opponent);
         // The lobby keeps its own count: one find spends one of its four charms.
         EXPECT_EQ(lobby->Counts->SpecialItems, 3);
         EXPECT_EQ(lobby->Opponent->Name, "Rival Vex");
       }},
  };

  for (std::size_t i = 1; i < includes.size(); ++i) {
    const std::string walk = WalkName(includes[i]);
    SCOPED_TRACE(walk);
    const auto check = checks.find(walk);
    ASSERT_NE(check, checks.end()) << "no checks for " << walk;
    session_.ClearJournal();
    const std::size_t logged = world_->Logs().size();
    ASSERT_EQ(Play("include " + includes[i] + "\n"), "");
    ASSERT_TRUE(world_->RunUntilRealTime([] { return !OverlayOpen(); }, kRealSeconds));
    const std::vector<SessionRequest> journal = WalkRequests();
    ExpectAccountAgrees();
    check->second(journal);
    ExpectNoFailureSince(logged);
    if (HasFatalFailure()) return;
  }

  // A second boost on the same spot, outside the run: the map opens with the charms the first
  // boost left, the next action carries a request id of its own, and the gauge and the charms
  // move once more.
  session_.ClearJournal();
  ASSERT_EQ(Play("click Home/HubTabs/Lists\nclick Home/HubButtons/Lists/SpotMapButton\nwait-scene SpotMap 60\n"
                 "click SpotMap/Map/Markers/Spot1\nwait-active SpotMap/SpotDetailPanel/Panel 30\n"
                 "expect-text SpotMap/SpotDetailPanel/Panel/FirstGauge/Percent 40% 30\n"
                 "expect-text SpotMap/SpotDetailPanel/Panel/Count x2\n"
                 "click SpotMap/SpotDetailPanel/Panel/FirstAction\nwait-active BoostDialog(Clone)/Panel 30\n"
                 "wait 1\nclick BoostDialog(Clone)/Panel/ConfirmButton\n"
                 "expect-text SpotMap/SpotDetailPanel/Panel/FirstGauge/Percent 50% 30\n"
                 "expect-text SpotMap/SpotDetailPanel/Panel/Count x1\n"
                 "click SpotMap/SpotDetailPanel/Panel/CloseButton\nwait 1\n"
                 "click BackBar/BackButton\nwait-scene Home 60\n"),
            "");
  const std::vector<SessionRequest> posts = Posts(WalkRequests());
  ASSERT_EQ(posts.size(), 1u);
  const auto body = BodyOf<Tarv::Dto::MessageLinkRequest881>(posts[0]);
  EXPECT_TRUE(IsRequestId(body.text));
  EXPECT_TRUE(requestIds.insert(body.text.value_or("")).second) << "the request id was used before";
  ExpectAccountAgrees();
  EXPECT_EQ(BackendStack(Texts::kSpecialItemId), startCharms - 2);
  auto spot = Await(Tarv::Http::MessageLinkApi::Get885(1));
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->FirstValue, 500);
}

// The event screens' run (scripts/screens/pooled-b.steps) on an account of its own: the spend,
// the refill and the one cell claim are each sent once, and the claimed cells, the balance and
// the stackables read again agree with the client.
TEST_F(PooledListsTest, TheEventWalkClaimsOnceAndTheClaimedCellsAgree) {
  ASSERT_FALSE(root_.empty());
  const std::vector<std::string> includes =
      IncludesOf(fs::path(ORLITH_SCRIPTS_DIR) / "screens" / "pooled-b.steps");
  ASSERT_EQ(includes.size(), 2u);
  ASSERT_EQ(WalkName(includes[0]), "to-hub");
  ASSERT_EQ(WalkName(includes[1]), "walk-pooled-b");
  PrepareProcess();
  ASSERT_EQ(Play("include " + includes[0] + "\n"), "");
  ExpectAccountAgrees();
  const std::int64_t startBalance = demo_->Balance();
  auto before = Await(Tarv::Http::PooledListApi::Get1214());
  ASSERT_TRUE(before);

  session_.ClearJournal();
  const std::size_t logged = world_->Logs().size();
  ASSERT_EQ(Play("include " + includes[1] + "\n"), "");
  ASSERT_TRUE(world_->RunUntilRealTime([] { return !OverlayOpen(); }, kRealSeconds));
  const std::vector<SessionRequest> posts = Posts(WalkRequests());
  std::vector<std::string> paths;
  for (const SessionRequest& post : posts) paths.push_back(post.Path);
  const std::string refill = std::string(Paths::kPlayerDataPrefix) +
                             std::string(Tarv::UI::LinkRouterTexts::kRouterEventKey) +
                             std::string(Paths::kPlayerData732Suffix);
  EXPECT_EQ(paths, (std::vector<std::string>{std::string(Paths::kPooledList1213), refill,
                                              std::string(Paths::kPooledList1215)}));
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(BodyOf<Tarv::Dto::PlayerDataRequest747>(posts[2]).number, 2) << "the second cell is claimed";
  // The spend gives 10 gems back, the refill costs 30.
  EXPECT_EQ(demo_->Balance(), startBalance + 10 - 30);
  ExpectAccountAgrees();
  ExpectNoFailureSince(logged);

  // The cells read again: only the claimed one changed, to claimed and no longer claimable.
  auto after = Await(Tarv::Http::PooledListApi::Get1214());
  ASSERT_TRUE(after);
  ASSERT_EQ(after->size(), before->size());
  for (std::size_t i = 0; i < after->size(); ++i) {
    const Tarv::Dto::PlayerDataRecord745& was = *(*before)[i];
    const Tarv::Dto::PlayerDataRecord745& now = *(*after)[i];
    SCOPED_TRACE(now.number);
    EXPECT_EQ(now.number, was.number);
    EXPECT_EQ(now.flagA, was.flagA || now.number == 2);
    EXPECT_EQ(now.flagB, was.flagB && now.number != 2);
  }
}

}  // namespace
