// The hub's link router over the loopback backend, with its screens placed as the hub places
// them: each slot a root that puts a copy of the screen's document in place, hidden, so the
// screen has never woken when its link is opened. Every route brings its screen up with its
// list; an unknown key and a route whose slot is missing open nothing and say so. Back in the
// hub after a mode session the router opens the opponent lobby once its slot placed it.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/CoreServiceTexts.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/WidgetPaths.h"
#include "Tarv.UI/Hub/LinkRouterTexts.h"
#include "Tarv.UI/Kit/Popups/ActionPopupEntries.h"
#include "Tarv.UI/Rewards/Prizes/CheckInCalendarPopup.h"
#include "Tarv.UI/Character/Profile/EntryPopups.h"
#include "Tarv.UI/Character/Sheet/SheetNoticePopups.h"
#include "Tarv.UI/Shop/Bundles/PackPurchasePopup.h"
#include "Tarv.UI/Rewards/Prizes/SpinWheelPopup.h"
#include "Tarv.UI/Social/Chat/PolledChatPanel.h"
#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"
#include "Tarv.UI/Character/Profile/PaidChoicePopup.h"
#include "Tarv.UI/Character/Profile/PartChangePopup.h"
#include "Tarv.UI/Social/Mail/RewardRecordListScreen.h"
#include "Tarv.UI/Hub/ActionPopupLinks.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Live/ModeStore.h"
#include "Tarv.UI/Hub/ScreenLinkRouter.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace Keys = Config::KeyTexts;

class ScreenLinkRouterTest : public Testing::PooledShopFixture {
 protected:
  ScreenLinkRouterTest() {
    session_.Route("GET", "pooled-list/1206",
                   SessionAnswer::Json(R"([{"id1206":"offer-frame","title1206":"Golden frame","price1206":100,)"
                                       R"("purchasable1206":true,"contents1206":[]}])"));
    session_.Route("GET", "pooled-list/1204",
                   SessionAnswer::Json(R"({"endTime1204":"2099-01-01T00:00:00Z","entries1204":[)"
                                       R"({"entryKind1204":"owned","entryId1204":"frame_blue",)"
                                       R"("entryAmount1204":1,"entryPrice1204":5}]})"));
    session_.Route("GET", "pooled-list/1198", SessionAnswer::Json(R"({"points1198":120})"));
    session_.Route("GET", "menu-list/526",
                   SessionAnswer::Json(R"({"offers525":[{"id525":"f","name525":"Frost","price525":200}]})"));
    session_.Route("GET", "pooled-list/1202",
                   SessionAnswer::Json(R"([{"number1202":1,"purchaseId1202":"buy-ticket",)"
                                       R"("inventoryId1202":"item_points_ticket","count1202":3,)"
                                       R"("pointsPrice1202":50,"balancePrice1202":20,"style1202":1}])"));
    session_.Route("GET", "pooled-list-a/994",
                   SessionAnswer::Json(R"({"ranking994":{"entries994":[{"name994":"Aria","rank994":1,)"
                                       R"("score994":9820}]}})"));
    router_ = world_.CreateWith<ScreenLinkRouter>("Canvas");
    ModeStore::ResetStatics();
  }
  ~ScreenLinkRouterTest() override { ModeStore::ResetStatics(); }

  static std::string_view AddressOf(std::string_view key) {
    for (const ScreenLinkRouter::Route& r : ScreenLinkRouter::Routes()) {
      if (r.key == key) return r.address;
    }
    return {};
  }

  // A root slot of the address, woken as the hub's are, handed to the router.
  Engine::Ref<BuiltinPrefabSlot> PlaceSlot(std::string_view address) { return PlaceSlot(address, router_); }
  Engine::Ref<BuiltinPrefabSlot> PlaceSlot(std::string_view address, const Engine::Ref<ScreenLinkRouter>& router) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Slot");
    object->SetActive(false);
    Engine::Ref<BuiltinPrefabSlot> slot = object->AddComponent<BuiltinPrefabSlot>();
    slot->SetAddress(std::string(address));
    object->SetActive(true);
    router->FindField<std::vector<Engine::Ref<BuiltinPrefabSlot>>>("slots")->push_back(slot);
    return slot;
  }

  Engine::Ref<ScreenLinkRouter> router_;
};

TEST_F(ScreenLinkRouterTest, EveryRouteBringsUpItsScreenPlacedFromAHiddenDocument) {
  struct Case {
    std::string_view key;
    const char* path;      // an object of the opened screen that its list fills, or nothing
                           // to test only that the route finds its screen
    const char* text;      // that object's text, or nothing to test only that it has children
  };
  const Case cases[] = {
      {Keys::kLinkOfferShop, "Panel/Offer0/Title", "Golden frame"},
      {Keys::kLinkTokenExchange, "Panel/List/Entry0", nullptr},
      {Keys::kLinkPointsShop, "Panel/Points", "120"},
      {Keys::kLinkRankRewards, "Panel/Viewport/Content", nullptr},
      {Keys::kLinkRanking, "Panel/TabA/List/Row0/Name", "Aria"},
      {Keys::kLinkNoticeKind, nullptr, nullptr},
      {Keys::kLinkTimedSummary, nullptr, nullptr},
      {Keys::kLinkItemSpend, nullptr, nullptr},
      {Keys::kLinkEntryCounter, nullptr, nullptr},
      {Keys::kLinkClaimChoice, nullptr, nullptr},
      {Keys::kLinkTimedRows, nullptr, nullptr},
      {Keys::kLinkOpponentLobby, nullptr, nullptr},
      {Keys::kLinkOwnStatus, nullptr, nullptr},
      {Keys::kLinkAppearanceShop, "Panel/Content/Name", "Frost"},
      {ActionPopupLinks::kClaimTrackScreen, "Window/Panel/Title", "Event track"},
      {ActionPopupLinks::kGiftClaimScreen, "Window/Panel/Title", "Event gift"},
  };
  // Every route placed from a document has its case; the hub's results have no document of
  // their own (they open the screen their mode names once fetched).
  std::size_t placedRoutes = 0;
  for (const ScreenLinkRouter::Route& r : ScreenLinkRouter::Routes()) placedRoutes += r.address.empty() ? 0 : 1;
  ASSERT_EQ(placedRoutes, std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    const ScreenLinkRouter::Route* route = nullptr;
    for (const ScreenLinkRouter::Route& r : ScreenLinkRouter::Routes()) {
      if (r.key == c.key) route = &r;
    }
    ASSERT_TRUE(route);
    Engine::Ref<BuiltinPrefabSlot> slot = PlaceSlot(route->address);
    world_.Step();
    ASSERT_TRUE(slot->Placed());
    ASSERT_FALSE(slot->Placed()->ActiveSelf()) << "placed hidden, as the hub places it";

    EXPECT_TRUE(router_->OpenLink(c.key));
    Settle();
    // The event and message screens show once their own loads end; their screen runs show them.
    if (!c.path) continue;
    EXPECT_TRUE(slot->Placed()->ActiveInHierarchy());
    Engine::Ref<Engine::Transform> shown = slot->Placed()->GetTransform()->Find(c.path);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->GetGameObject()->ActiveInHierarchy());
    if (c.text) EXPECT_EQ(shown->GetGameObject()->GetComponent<Engine::Text>()->GetText(), c.text);
    else EXPECT_GT(shown->ChildCount(), 0);
  }
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, LinkRouterTexts::kRouterNoScreenLog));
}

TEST_F(ScreenLinkRouterTest, KeysAreUniqueAndEachRouteNamesItsDocument) {
  std::set<std::string_view> keys;
  for (const ScreenLinkRouter::Route& route : ScreenLinkRouter::Routes()) {
    EXPECT_TRUE(keys.insert(route.key).second) << route.key;
    EXPECT_TRUE(route.open) << route.key;
  }
}

// The action popups' routes take no slot: each fetches its popup from the registry by type and
// opens it; without the registry's entries a route opens nothing and says so.
TEST_F(ScreenLinkRouterTest, TheActionPopupRoutesOpenTheirPopupsFromTheRegistry) {
  for (std::string_view key : {ActionPopupLinks::kPolledChat, ActionPopupLinks::kPartChange,
                               ActionPopupLinks::kRewardRecords, ActionPopupLinks::kPaidChoice}) {
    EXPECT_TRUE(AddressOf(key).empty()) << key;
    EXPECT_FALSE(router_->OpenLink(key)) << key << " opened with no entry in the registry";
  }
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, LinkRouterTexts::kRouterNoScreenLog));
  AddHubPopupEntries(*registry_);
  // The reward records show once their list has loaded.
  session_.Route("GET", std::string(Http::EndpointPaths::kActionPopupD1190), SessionAnswer::Json("[]"));
  const auto opened = [&](std::string_view key, auto popup) {
    SCOPED_TRACE(std::string(key));
    EXPECT_TRUE(router_->OpenLink(key));
    Settle();
    ASSERT_TRUE(popup());
    EXPECT_TRUE(popup()->GetGameObject()->ActiveInHierarchy());
  };
  opened(ActionPopupLinks::kPolledChat, [&] { return registry_->Get<PolledChatPanel>(); });
  opened(ActionPopupLinks::kPartChange, [&] { return registry_->Get<PartChangePopup>(); });
  opened(ActionPopupLinks::kRewardRecords, [&] { return registry_->Get<RewardRecordListScreen>(); });
  opened(ActionPopupLinks::kPaidChoice, [&] { return registry_->Get<PaidChoicePopup>(); });
}

// The one-action popups' routes fetch each popup by its name and open it (the loaded ones once
// their load answered); the popups are shared, so a closed callback an earlier opener left does
// not run when the route's opening closes.
TEST_F(ScreenLinkRouterTest, TheOneActionRoutesOpenTheirPopupsByNameAndDropAnEarlierCallback) {
  struct Case {
    std::string_view key;
    std::function<Engine::Ref<Engine::Behaviour>()> popup;
    // Leaves a callback on the popup that sets the flag, and closes the popup.
    std::function<void(bool&)> leaveCallback;
    std::function<void()> close;
  };
  const auto byName = [this](auto* type, std::string_view name) {
    using T = std::remove_pointer_t<decltype(type)>;
    return [this, name]() -> Engine::Ref<Engine::Behaviour> { return registry_->GetByName<T>(name); };
  };
  const Case cases[] = {
      {ActionPopupLinks::kRename, byName(static_cast<RenamePopup*>(nullptr), PopupNames::kRenamePopup), {}, {}},
      {ActionPopupLinks::kCodeEntry, byName(static_cast<CodeEntryPopup*>(nullptr), PopupNames::kCodeEntryPopup), {}, {}},
      {ActionPopupLinks::kPackPurchase, byName(static_cast<PackPurchasePopup*>(nullptr), PopupNames::kPackPurchasePopup), {}, {}},
      {ActionPopupLinks::kLinkNotice, byName(static_cast<LinkNoticePopup*>(nullptr), PopupNames::kLinkNoticePopup),
       [&](bool& ran) { registry_->GetByName<LinkNoticePopup>(PopupNames::kLinkNoticePopup)->onClosed = [&ran] { ran = true; }; },
       [&] { registry_->GetByName<LinkNoticePopup>(PopupNames::kLinkNoticePopup)->Close(); }},
      {ActionPopupLinks::kCheckInCalendar, byName(static_cast<CheckInCalendarPopup*>(nullptr), PopupNames::kCheckInCalendarPopup),
       [&](bool& ran) { registry_->GetByName<CheckInCalendarPopup>(PopupNames::kCheckInCalendarPopup)->closed = [&ran] { ran = true; }; },
       [&] { registry_->GetByName<CheckInCalendarPopup>(PopupNames::kCheckInCalendarPopup)->OnClosed(); }},
      {ActionPopupLinks::kSpinWheel, byName(static_cast<SpinWheelPopup*>(nullptr), PopupNames::kSpinWheelPopup),
       [&](bool& ran) { registry_->GetByName<SpinWheelPopup>(PopupNames::kSpinWheelPopup)->onClosed = [&ran] { ran = true; }; },
       [&] { registry_->GetByName<SpinWheelPopup>(PopupNames::kSpinWheelPopup)->Close(); }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(AddressOf(c.key).empty()) << c.key;
    EXPECT_FALSE(router_->OpenLink(c.key)) << c.key << " opened with no entry in the registry";
  }
  AddActionPopupEntries(*registry_);
  session_.Route("GET", std::string(Http::WidgetPaths::kCheckIn),
                 SessionAnswer::Json(R"({"startDate":"2027-01-01T09:00:00Z","endDate":"2027-01-03T09:00:00Z",)"
                                     R"("checkInDates":["2027-01-02T09:00:00Z"],"checkInCount":1,"milestones":[]})"));
  session_.Route("GET", std::string(Http::WidgetPaths::kWheel), SessionAnswer::Json(R"({"tier":0,"spinsLeft":2})"));
  session_.Route("GET", std::string(Http::WidgetPaths::kLinkNotice),
                 SessionAnswer::Json(R"({"notice":"The festival begins","linkSuffix":"news"})"));
  session_.Route("POST", std::string(Http::WidgetPaths::kLinkNoticeShown), SessionAnswer::Json("{}"));
  session_.Route("GET", std::string(Http::WidgetPaths::kOffers), SessionAnswer::Json("[]"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    bool earlierCallbackRan = false;
    if (c.leaveCallback) c.leaveCallback(earlierCallbackRan);
    EXPECT_TRUE(router_->OpenLink(c.key));
    Settle();
    ASSERT_TRUE(c.popup());
    EXPECT_TRUE(c.popup()->GetGameObject()->ActiveInHierarchy());
    if (c.close) {
      c.close();
      EXPECT_FALSE(earlierCallbackRan);
    }
  }
}

// The hub action reads the event status first: a status whose notice flag is set brings up the
// grant notice with its record, a status without the flag does not (its record aside), and the
// results are fetched after the status either way.
TEST_F(ScreenLinkRouterTest, TheHubActionShowsTheGrantNoticeOnlyWhenTheStatusFlagsIt) {
  session_.Route("GET", std::string(Http::EndpointPaths::kPooledList1198),
                 std::vector<SessionAnswer>{
                     SessionAnswer::Json(R"({"points1198":120,"status1198":{"notice1198":true},)"
                                         R"("grantNotice1198":{"noticeKey1198":"notice-frame","granted1198":)"
                                         R"({"kind1198":"item","id1198":"rename_ticket","amount1198":1}}})"),
                     SessionAnswer::Json(R"({"points1198":120,"status1198":{"notice1198":false},)"
                                         R"("grantNotice1198":{"noticeKey1198":"notice-frame"}})")});
  Engine::Ref<BuiltinPrefabSlot> slot = PlaceSlot("UI/PooledLists/GrantNoticePopup");
  world_.Step();
  ASSERT_TRUE(slot->Placed());
  EXPECT_TRUE(router_->OpenLink(Keys::kLinkHubResults));
  Settle();
  EXPECT_TRUE(slot->Placed()->ActiveInHierarchy()) << "the flagged notice did not show";
  ASSERT_TRUE(router_->Status() && router_->Status()->GrantNotice && router_->Status()->GrantNotice->Granted);
  EXPECT_EQ(router_->Status()->GrantNotice->Granted->Id, "rename_ticket");
  EXPECT_EQ(router_->Status()->GrantNotice->Granted->Amount, 1);
  Engine::Ref<Engine::Transform> title = slot->Placed()->GetTransform()->Find("Panel/Title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->GetGameObject()->GetComponent<Engine::Text>()->GetText(), Core::CoreServiceTexts::kNoticeTitleB);
  EXPECT_EQ(session_.Requests("GET", std::string(Http::EndpointPaths::kMessageLink883)).size(), 1u);
  slot->Placed()->SetActive(false);
  EXPECT_TRUE(router_->OpenLink(Keys::kLinkHubResults));
  Settle();
  EXPECT_FALSE(slot->Placed()->ActiveInHierarchy()) << "a notice the status does not flag showed";
  EXPECT_EQ(session_.Requests("GET", std::string(Http::EndpointPaths::kMessageLink883)).size(), 2u);
}

TEST_F(ScreenLinkRouterTest, AnUnknownKeyOrAMissingSlotOpensNothingAndSaysSo) {
  EXPECT_FALSE(router_->OpenLink("no-such-link"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, LinkRouterTexts::kRouterUnknownKeyLog));
  EXPECT_FALSE(router_->OpenLink(Keys::kLinkOfferShop));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, LinkRouterTexts::kRouterNoScreenLog));
  EXPECT_EQ(session_.Requests("GET", "pooled-list/1206").size(), 0u);
}

// The hub as it loads after a session: the slots place the screens as the scene wakes, the
// router starts on the first frame after. Only a session's ended flag opens the lobby, once.
TEST_F(ScreenLinkRouterTest, AfterAModeSessionTheHubOpensTheOpponentLobby) {
  session_.Route("GET", "message-screen/857", SessionAnswer::Json(R"({"attemptsLeft857":3})"));
  world_.Step();  // the fixture's router has started: each case's hub has a router of its own
  struct Case {
    const char* what;
    bool ended;
  };
  const Case cases[] = {{"a session ended", true}, {"no session", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session_.ClearJournal();
    if (c.ended) {
      // What the flow leaves when the session ends.
      ModeStore::SetEndedFlag(true);
      ModeStore::SetEndedValue(true);
    }
    Engine::Ref<ScreenLinkRouter> router = world_.CreateWith<ScreenLinkRouter>("Canvas");
    Engine::Ref<BuiltinPrefabSlot> slot = PlaceSlot(AddressOf(Keys::kLinkOpponentLobby), router);
    ASSERT_TRUE(slot->Placed());
    ASSERT_FALSE(slot->Placed()->ActiveSelf());
    world_.Step();
    Settle();
    EXPECT_EQ(Sent("GET", "message-screen/857"), c.ended ? 1u : 0u);
    EXPECT_EQ(slot->Placed()->ActiveInHierarchy(), c.ended);
    EXPECT_FALSE(ModeStore::EndedFlag()) << "the flag is taken";
    EXPECT_FALSE(ModeStore::EndedValue()) << "the lobby took the ended value";
    world_.StepFrames(10);
    Settle();
    EXPECT_EQ(Sent("GET", "message-screen/857"), c.ended ? 1u : 0u) << "opened once";
  }
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, LinkRouterTexts::kRouterNoScreenLog));
}

}  // namespace
}  // namespace Tarv::UI
