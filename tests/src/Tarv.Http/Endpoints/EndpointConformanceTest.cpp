// The conformance table: every endpoint operation called once against the loopback backend,
// with the method, path (encoded arguments included), decrypted body, canned answer and
// delivered result it must produce, and the shared store's state afterwards where it commits.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/AccountRequest392.h"
#include "Tarv.Dto/Endpoints/AccountRequest394.h"
#include "Tarv.Dto/Endpoints/AccountRequest415Entry.h"
#include "Tarv.Dto/Endpoints/BattleEventRecord.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord882.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord890.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord891.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord892.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord770.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest742.h"
#include "Tarv.Dto/MenuActionsEntry.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/ActionPanelApi.h"
#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "Tarv.Http/Endpoints/ActionPanelApiC.h"
#include "Tarv.Http/Endpoints/ActionPopupApiA.h"
#include "Tarv.Http/Endpoints/ActionPopupApiB.h"
#include "Tarv.Http/Endpoints/ActionPopupApiC.h"
#include "Tarv.Http/Endpoints/ActionPopupApiD.h"
#include "Tarv.Http/Endpoints/ActionPopupApiE.h"
#include "Tarv.Http/Endpoints/ActionPopupApiF.h"
#include "Tarv.Http/Endpoints/AuthApi.h"
#include "Tarv.Http/Endpoints/BattleFlowApi.h"
#include "Tarv.Http/Endpoints/BattleRulesApi.h"
#include "Tarv.Http/Endpoints/BootPrefetchApi.h"
#include "Tarv.Http/Endpoints/CollectionPanelApi.h"
#include "Tarv.Http/Endpoints/GrantClaimApi.h"
#include "Tarv.Http/Endpoints/HubApi.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiA.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiB.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiC.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiD.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "Tarv.Http/Endpoints/MenuPanelApi.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.Http/Endpoints/OverlayDetailApi.h"
#include "Tarv.Http/Endpoints/OverlayStateApi.h"
#include "Tarv.Http/Endpoints/OverlayViewApi.h"
#include "Tarv.Http/Endpoints/PlatformTicketApi.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Http/Endpoints/PooledListApiA.h"
#include "Tarv.Http/Endpoints/PopupFrameworkApiA.h"
#include "Tarv.Http/Endpoints/PopupFrameworkApiB.h"
#include "Tarv.Http/Endpoints/PopupFrameworkApiC.h"
#include "Tarv.Http/Endpoints/PopupFrameworkApiD.h"
#include "Tarv.Http/Endpoints/SessionViewApi.h"
#include "Tarv.Http/Endpoints/SessionViewApiB.h"
#include "Tarv.Http/Endpoints/SingleAttemptApi.h"
#include "Tarv.Http/Endpoints/SpareLookupApi.h"
#include "Tarv.Http/Endpoints/StateBootstrapApi.h"
#include "Tarv.Http/Endpoints/StateBootstrapApiB.h"
#include "Tarv.Http/Endpoints/WidgetDataApi.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "tests/src/Tarv.Http/Endpoints/EndpointCatalog.h"
#include "tests/src/Tarv.Http/Endpoints/EndpointFixture.h"
#include "tests/support/session/SessionAnswer.h"

namespace Tarv::Http::Testing {
namespace {

using TestSupport::SessionAnswer;

struct Row {
  const char* call;
  std::function<Engine::Task<std::string>()> run;
  std::string method;
  std::string target;  // after the API prefix, the query included
  std::string body;    // the JSON the backend decrypted; empty: no body was uploaded
  SessionAnswer answer;
  std::string expected;     // the delivered result as text (EndpointFixture.h)
  std::string stored = "";  // the store's state afterwards; empty: not looked at
};

// The call as text (for the trace and the coverage check) and as a task of its rendered result.
#define OP(...) #__VA_ARGS__, [] { return Rendered(__VA_ARGS__); }

SessionAnswer Ok(std::string json) { return SessionAnswer::Json(std::move(json)); }
SessionAnswer NoContent() { return SessionAnswer::Empty(); }

const std::string kEmpty = "{}";
// The mode's match status and the slot selection, as their records write them back.
const std::string kMatchStatus =
    R"({"status863":"finished","outcome863":"win","rating863":{"before863":1,"after863":2},)"
    R"("tier863":null,"bonus863":null,"grants863":[{"kind863":"currency","name863":"Coins",)"
    R"("amount863":30}]})";
const std::string kSlotSelection =
    R"({"ownedIds553":["a:1"],"slots553":[null,"a:1",null,null,null,null,null,null,null]})";
// The mode lobby's and the upgrade screen's answers, as their records write them back.
const std::string kModeStatus =
    R"({"name502":"p","reference502":"r","score502":7,"remaining502":2,"counterB502":1,)"
    R"("position502":3,"counterA502":4,"cooldownEnd502":""})";
const std::string kModeRanking = R"({"rows503":[{"position503":1,"name503":"a","score503":9}]})";
const std::string kUpgradeOffers =
    R"({"offers418":[{"itemId418":"x","walletCost418":1,"materials418":["ore:1"],)"
    R"("balanceCost418":2,"baseItemId418":"y"}]})";
const std::string kList = "[{}]";
// The hub prize popups' answers, every member set.
const std::string kMilestone416 =
    R"({"milestone416":{"id416":"m","text416":"t","progress416":4,"tiers416":[{"tier416":1,)"
    R"("requirement416":3,"reached416":true,"rewards416":[{"kind416":"coin","amount416":5,)"
    R"("id416":""}]}],"endTime416":"2030-01-02T03:04:05Z","flagA416":false,"flagB416":true},)"
    R"("claims416":[{"milestoneId416":"m","tier416":1}]})";
const std::string kGrants417 = R"([{"kind417":"coin","id417":"","amount417":5}])";
const std::string kEvent501 =
    R"({"id501":"e","startTime501":"2030-01-01T00:00:00Z","endTime501":"2030-01-08T00:00:00Z",)"
    R"("running501":true,"entries501":["a","b"]})";
const std::string kBoard564 =
    R"({"entries564":[{"kind564":"coin","id564":"","amount564":50,"drawn564":true}],"canDraw564":true})";
const std::string kDraw565 =
    R"({"drawnCount565":25,"kind565":"gem","id565":"","amount565":5})";
const std::string kTickets1259 = R"({"count1259":3,"second1259":1})";
const std::string kPrizes1260 = R"([{"id1260":"i","kind1260":"item"}])";
// The hub's session entry, every member set.
const std::string kEntry571 = R"({"code571":"7","time571":"2026-01-01T09:00:00+00:00","open571":true})";
// The group battle's answers, every member set.
const std::string kTargets580 =
    R"({"groups580":[{"groupId580":7,"name580":"Ash","text580":"t","value1_580":1,"value2_580":2,)"
    R"("value3_580":3}],"banner580":{"image580":"QUJD"},"id580":"x1"})";
const std::string kCandidates581 =
    R"([{"id581":4,"name581":"Kit","value1_581":1,"value2_581":2,"value3_581":3}])";
const std::string kBattle582 =
    R"({"kind582":"finished","ownName582":"Tide","ownValue582":3,"otherValue582":40,)"
    R"("otherName582":"Ash","extraValue582":5,"energy582":20,"spareValue582":6,"number1_582":1,)"
    R"("number2_582":2,"slotF582":70,"flag582":true,"battleId582":"b1","party582":[],)"
    R"("opponents582":[],"facilityLevels582":[1,2,3,0,0,1,2,3]})";
const std::string kMembers596 =
    R"([{"id596":5,"name596":"Mira","value596":3,"number1_596":1,"number2_596":2,)"
    R"("number3_596":3,"number4_596":-4,"flag596":true}])";
// The group panels' answers, every member set.
const std::string kEnergy578 = R"({"current578":40,"cap578":150})";
const std::string kLevel585 = R"({"level585":2})";
const std::string kTotal586 = R"({"total586":9000000000})";
const std::string kTotal587 = R"({"total587":12})";
const std::string kRequests590 =
    R"([{"id590":8,"name590":"Ivo","value590":12,"flag590":true,"tagA590":"a","tagB590":"b",)"
    R"("tagC590":"c"}])";
const std::string kContributions598 =
    R"([{"kind598":"coin","amount598":{"value598":500},"time598":"2031-03-21T09:05:00"}])";
const std::string kHistory599 =
    R"([{"groupId599":31,"groupText599":"Reef","detailText599":"Hall","amount599":2,)"
    R"("memberName599":"Ann","secondAmount599":375000,"time599":"2031-03-21T09:05:00"}])";
// The boot prefetch list's record: its four texts, in order.
const std::string kPrefetchList =
    R"([{"key1180":"k","title1180":"t","value1180":"v","detail1180":"d"}])";
// The prefetch list as it is written back: the flag the boot screen does not send is false.
const std::string kPrefetchListOut =
    R"([{"key1180":"k","title1180":"t","value1180":"v","detail1180":"d","current1180":false}])";
// The hub's choice screens' answers, every member set.
const std::string kTitleList =
    R"([{"key1180":"k","title1180":"t","value1180":"gold","detail1180":"d","current1180":true}])";
const std::string kPartIds357 = R"({"partA357":"v1","partB357":"v2","partC357":"v3"})";
const std::string kRewardRecords1190 =
    R"([{"rewardType1190":"balance","rewardId1190":"i","rewardAmount1190":5,"iconKey1190":"k",)"
    R"("title1190":"t","number1190":2,"date1190":"2026-12-21T09:00:00Z"}])";
const std::string kTimedEntries =
    R"([{"key":"k","level":2,"start":"s","end":"e","remainingSeconds":5}])";
const std::string kDone = "done";
// A battle start answer and a unit entry with every member at its default, as they decode
// from an empty object; a battle result decoded from a bare state result.
const std::string kBattleStart = Render(Dto::PlayerDataRecord742{});
const std::string kUnitList = "[" + Render(Dto::AccountRecord395{}) + "]";
std::string BattleResultJson(const std::string& id) {
  std::string json = StateResultJson(id);
  json.pop_back();
  return json + R"(,"playerValueE743":0,"playerValueA743":0,"amountB743":0,"applyValues743":false,)"
                R"("profileValue743":0,"amountA743":0,"grantedItems743":null})";
}
// A state result of the account's kind (AccountRecord415) decoded from a bare state result: its
// amounts and level values at their defaults.
std::string AccountResultJson(const std::string& id) {
  std::string json = StateResultJson(id);
  json.pop_back();
  return json + R"(,"amountA415":0,"amountB415":0,"amountD415":0,"apply415":false,)"
                R"("valueA415":0,"valueB415":0,"valueC415":0})";
}
// A finished mode run and a submitted stage result decoded from a bare state result: their
// gains and keys at their defaults.
std::string ModeRunResultJson(const std::string& id) {
  std::string json = StateResultJson(id);
  json.pop_back();
  return json + R"(,"playerValue1_507":0,"playerValue3_507":0,"walletBGain507":0,)"
                R"("applyValues507":false,"playerValue2_507":0,"walletAGain507":0,)"
                R"("rewardAmount507":0,"cooldownEnd507":null})";
}
std::string StageResultJson(const std::string& id) {
  std::string json = StateResultJson(id);
  json.pop_back();
  return json + R"(,"walletBGain893":0,"walletAGain893":0,"rewardCountOne893":0,)"
                R"("rewardCountTwo893":0,"rewardVisualKey893":null,"grantedItems893":null})";
}
// A stage run and a challenge decoded from an empty object.
const std::string kStageRun = Render(Dto::MessageLinkRecord892{});
// The own status, a spot action's result and the special item purchase's counts, as decoded
// from an empty answer.
const std::string kOwnStatus = Render(Dto::MessageLinkRecord882{});
const std::string kSpotAction = Render(Dto::MessageLinkRecord891{});
const std::string kSpotCounts = Render(Dto::MessageLinkRecord890{});
const std::string kChallenge = Render(Dto::PlayerDataRecord770{});
// Activities: the activity answers decoded from an empty object (or a list of one).
const std::string kActivity =
    R"({"info733":null,"state733":null,"list733":null,"grant733":null,"standing733":null})";
// A menu entry's keyed row and its offer row, all members defaulted.
const std::string kKeyedRows = R"([{"key746":null,"valueA746":0,"valueB746":0}])";
const std::string kEntryOffers =
    R"([{"id748":null,"category748":null,"price748":0,"secondPrice748":0,"currency748":null}])";
const std::string kActivityState =
    R"({"remaining735":0,"progress735":0,"numberA735":0,"numberB735":0,"claimed735":false,)"
    R"("reward735":null,"boughtWallet735":false,"boughtBalance735":false})";
const std::string kActivityReward = R"({"kind738":null,"id738":null,"amount738":0})";
const std::string kTrackEntries =
    R"([{"number745":0,"kind745":null,"itemId745":null,"amount745":0,"flagA745":false,)"
    R"("flagB745":false}])";
const std::string kPointsItems =
    R"([{"number1202":0,"purchaseId1202":null,"inventoryId1202":null,"count1202":0,)"
    R"("pointsPrice1202":0,"balancePrice1202":0,"style1202":0}])";
const std::string kTokenExchange = R"({"endTime1204":"e","entries1204":[{"entryPrice1204":4}]})";
const std::string kTokenExchangeOut =
    R"({"endTime1204":"e","entries1204":[{"entryKind1204":null,"entryId1204":null,)"
    R"("entryAmount1204":0,"entryPrice1204":4}]})";
// The event screens' timed summary, entry cards and spend entries, and as they come back.
const std::string kSummary = R"({"title884":"t","numberA884":3,"entries884":[{"entryName884":"n"}]})";
const std::string kSummaryOut =
    R"({"endTime884":null,"imageKey884":null,"title884":"t","numberC884":0,"numberA884":3,)"
    R"("numberB884":0,"entries884":[{"entryExtra884":0,"entryValue884":0,"entryName884":"n",)"
    R"("entryMarker884":false}]})";
const std::string kEntryCards = R"([{"title1208":"t","first1208":2}])";
const std::string kEntryCardsOut =
    R"([{"title1208":"t","id1208":null,"first1208":2,"third1208":0,"second1208":0}])";
const std::string kSpendEntries = R"([{"id1211":"i"}])";
const std::string kSpendEntriesOut = R"([{"id1211":"i","name1211":null,"noticeKey1211":null}])";
const std::string kOffers = R"([{"id1206":"o","contents1206":[{"kind751":"k"}]}])";
const std::string kOffersOut =
    R"([{"id1206":"o","title1206":null,"price1206":0,"purchasable1206":false,)"
    R"("contents1206":[{"kind751":"k","id751":null,"amount751":0}]}])";
const std::string kAppearanceOffers = R"({"entries772":null,"ownedIds772":null})";
const std::string kCollection = R"({"entries370":[{"id":2,"open":true,"done":false}]})";
const std::string kCollectionOut =
    R"({"entries370":[{"id":2,"open":true,"tag":null,"grant":null,"progress":null,"done":false}]})";
const std::string kPurchased = R"({"success371":true})";
const std::string kOfferList = R"({"Offers":[{"Key":"k","Price":5}],"PurchasedKeys":["k"]})";
const std::string kOfferListOut =
    R"({"Offers":[{"Key":"k","Title":null,"Description":null,"Subtitle":null,"ItemKey1B":null,)"
    R"("ItemKey1A":null,"ItemKey2B":null,"ItemKey2A":null,"ItemKey3":null,"ItemKey4":null,)"
    R"("ItemKey5":null,"ItemKey6":null,"Price":5,"EndTime":null,"RequiredOfferKey":null}],)"
    R"("PurchasedKeys":["k"]})";
const std::string kBundleCatalogue =
    R"({"offers525":[{"id525":"b","price525":120,"endDate525":"2031-03-21"}],"ownedIds525":["b"]})";
const std::string kBalanceOffer =
    R"({"offer523":{"name523":"Frame","price523":300},"owned523":true})";
const std::string kBalanceOfferOut =
    R"({"offer523":{"name523":"Frame","definitionId523":null,"price523":300},"owned523":true})";
const std::string kBundleCatalogueOut =
    R"({"offers525":[{"id525":"b","name525":null,"slot4B525":null,"slot4A525":null,)"
    R"("slot3B525":null,"slot3A525":null,"slot2525":null,"slot1525":null,"extra525":null,)"
    R"("price525":120,"endDate525":"2031-03-21","slot5525":null}],"ownedIds525":["b"]})";
const std::string kUnlocks =
    R"([{"key1167":"k","title1167":null,"price1167":3,"currency1167":null,"type1167":null,)"
    R"("statusRequired1167":false,"description1167":null,"subRecords1167":null}])";
const std::string kGroup =
    R"({"name758":"g","leaderNumber758":0,"leaderName758":null,"members758":null,)"
    R"("number758":2,"groupId758":7})";
const std::string kGroups = "[" + kGroup + "]";
// The group state: a part of each kind (the status part with its picture), the 64-bit session
// values; what the answer leaves out decodes to its default.
const std::string kGroupStateIn =
    R"({"status573":{"value1":8101,"text1":"Tide","keyed4":3,"picture":"p"},)"
    R"("capacity573":{"current":40,"maximum":100,"flagA":true},)"
    R"("entry573":{"id":"8101","timestamp":"2031-03-20T18:30:00+00:00"},"costKind573":"",)"
    R"("costAmount573":20,"linkedA573":2,"linkedB573":9000000000})";
const std::string kGroupStateOut =
    R"({"status573":{"value1":8101,"text1":"Tide","value2":0,"text2":null,"text3":null,)"
    R"("counter1":0,"counter2":0,"counter3":0,"counter4":0,"counter5":0,"counter6":0,)"
    R"("flag":false,"keyed1":0,"keyed2":0,"keyed3":0,"keyed4":3,"small1":0,"small2":0,)"
    R"("picture":"p"},"capacity573":{"current":40,"maximum":100,"value1":0,"value2":0,)"
    R"("value3":0,"value4":0,"flagA":true,"flagB":false},)"
    R"("entry573":{"id":"8101","timestamp":"2031-03-20T18:30:00+00:00","value":0},)"
    R"("costKind573":"","costAmount573":20,"linkedA573":2,"linkedB573":9000000000})";
const std::string kGroupListIn = R"([{"id576":7101,"name576":"Iron Tide","valueB576":20}])";
const std::string kGroupListOut =
    R"([{"id576":7101,"name576":"Iron Tide","text576":null,"valueA576":0,"valueB576":20,)"
    R"("valueC576":0}])";
const std::string kGroupRows =
    R"([{"id760":"i","firstName760":null,"number760":0,"secondName760":null,)"
    R"("valueText760":null,"count760":1,"kind760":null}])";
const std::string kRanking = R"({"entries":[{"rank":1,"name":"ann","score":300}],"total":1})";
const std::string kRankSummary = R"({"rank":4,"score":90})";
const std::string kAccount = R"({"account387":{"status":"ok","linkFlags":null,"kind":"k",)"
                             R"("balance":5,"loginName":"u","linked":null},"token387":"t"})";
const std::string kGrant = R"({"kind751":"k","id751":"i","amount751":3})";
const std::string kProgressTrack =
    R"({"claimedKeys753":["a"],"tiers753":[{"itemId753":"i","threshold753":5,"claimKey753":"a",)"
    R"("amount753":2,"kind753":"k"}],"progress753":7})";
const std::string kPickState =
    R"({"featured755":)" + kGrant + R"(,"stepProgress755":2,"freeCount755":1})";
const std::string kGrantLists =
    R"({"listA750":[)" + kGrant + R"(],"listB750":[],"listC750":null})";
const std::string kGrantTrack =
    R"({"progressRecord":{"progress":3,"claimedKeys":null},"tiers":[{"kind":"k","id":"i",)"
    R"("amount":2,"key":"a","threshold":1}]})";
const std::string kGrantModel = R"({"First":"k","Second":"i","Number":3})";
const std::string kStatus = R"({"id1067":1,"ref1067":"r","flagA1067":true,"flagB1067":false,)"
                            R"("flagC1067":true,"flagD1067":false,"number1067":5,"refB1067":"b",)"
                            R"("refC1067":null})";
const std::string kStatusModel = R"({"Id":1,"Ref":"r","FlagA":true,"FlagB":false,"FlagC":true,)"
                                 R"("FlagD":false,"Number":5,"RefB":"b","RefC":null})";
const std::string kEntryJson = R"({"entryId":1,"intA":2,"intB":3,"intC":4,"textA":"x",)"
                               R"("textB":null,"intD":5,"intE":6,"intF":7,"intG":8,"intH":9,)"
                               R"("floatA":0.5,"floatB":1.0})";
// The selection body {a, amount, b, entries, c, d} of ("a", "b", ["x"], "c", "d", 8).
const std::string kSelection =
    R"({"a507":"a","amount507":8,"b507":"b","entries507":["x"],"c507":"c","d507":"d"})";
const std::string kSubmission = R"({"d415":"d","c415":"c","a415":"a","amount415":5,)"
                                R"("extra415":null,"entries415":["x"],"b415":"b"})";

std::optional<std::vector<Dto::MenuActionsEntry>> Entries() {
  Dto::MenuActionsEntry entry{1, 2, 3, 4, "x", std::nullopt, 5, 6, 7, 8, 9, 0.5f, 1.0f};
  return std::vector<Dto::MenuActionsEntry>{entry};
}
Dto::BattleEventRecord Event() { return {"b1", "00ff", 3, "kind", "x", 1, 2, {}}; }
std::optional<std::vector<Dto::AccountRequest415Entry>> Extra() {
  return std::vector<Dto::AccountRequest415Entry>{{1, "one"}};
}
Dto::TextArray Nine() { return Texts({"1", "2", "3", "4", "5", "6", "7", "8", "9"}); }

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      // ---- PlatformTicketApi, AuthApi
      {OP(PlatformTicketApi::Post1163("0A1B")), "POST", "platform-ticket/1163",
       R"({"ticket1163":"0A1B"})", Ok(R"({"textA1163":"a","textB1163":"b"})"),
       R"({"textA1163":"a","textB1163":"b"})"},
      {OP(AuthApi::Post487("user", "pass")), "POST", "auth/487",
       R"({"id390":0,"password390":"pass","spare390":null,"name390":"user"})", Ok(kAccount),
       kAccount},
      {OP(AuthApi::Post488("user", "pass", "m@x.y", std::nullopt)), "POST", "auth/488",
       R"({"mail488":"m@x.y","password488":"pass","name488":"user","code488":null})", Ok(kEmpty),
       kEmpty},
      {OP(AuthApi::Post489("text")), "POST", "auth/489", R"({"text489":"text"})", Ok(kEmpty),
       kDone},
      // ---- StateBootstrapApi, StateBootstrapApiB, BootPrefetchApi, HubApi
      {OP(StateBootstrapApi::Get984()), "GET", "state-bootstrap/984", "", Ok(kList),
       R"([{"key984":null,"value984":null,"slots984":null}])"},
      {OP(StateBootstrapApi::Post985("v")), "POST", "state-bootstrap/985", R"({"text524":"v"})",
       Ok(kEmpty), kDone},
      {OP(StateBootstrapApi::Post986("a", "b")), "POST", "state-bootstrap/986",
       R"({"first986":"a","second986":"b"})", Ok(kEmpty), kDone},
      {OP(StateBootstrapApiB::Get1146()), "GET", "state-bootstrap-b/1146", "", Ok(kList),
       R"([{"key1146":null,"first1146":null,"second1146":null}])"},
      {OP(StateBootstrapApiB::Post1147("v")), "POST", "state-bootstrap-b/1147",
       R"({"text524":"v"})", Ok(kEmpty), kDone},
      {OP(StateBootstrapApiB::Post1148("a", "b")), "POST", "state-bootstrap-b/1148",
       R"({"first986":"a","second986":"b"})", Ok(kEmpty), kDone},
      {OP(BootPrefetchApi::Get1180()), "GET", "boot-prefetch/1180", "", Ok(kPrefetchList),
       kPrefetchListOut},
      {OP(BootPrefetchApi::Get1181()), "GET", "boot-prefetch/1181", "", Ok(kTitleList),
       kTitleList},
      {OP(BootPrefetchApi::Post1182("e1")), "POST", "boot-prefetch/1182", R"({"text524":"e1"})",
       Ok(kEmpty), kDone},
      {OP(HubApi::Get1167()), "GET", "hub/1167", "", Ok(kUnlocks), kUnlocks},
      {OP(HubApi::Post1168("h")), "POST", "hub/1168", R"({"text1168":"h"})", Ok(kEmpty), kDone},
      {OP(HubApi::Post1169("a", "b")), "POST", "hub/1169", R"({"first1169":"a","second1169":"b"})",
       Ok(kEmpty), kDone},
      {OP(HubApi::Post1170(Texts({"x", std::nullopt}))), "POST", "hub/1170",
       R"({"texts1170":["x",null]})", Ok(kEmpty), kDone},
      // ---- BattleRulesApi, BattleFlowApi, SingleAttemptApi
      {OP(BattleRulesApi::Post1047("a", "b", 7, "t")), "POST", "battle-rules/1047",
       R"({"first1047":"a","second1047":"b","amount1047":7,"text1047":"t"})", Ok(kEmpty), kDone},
      {OP(BattleRulesApi::Post1048(Event())), "POST", "battle-rules/1048",
       R"({"battleId":"b1","eventId":"00ff","sequence":3,"kind":"kind","text":"x","valueA":1,"valueB":2,"entries":[]})",
       Ok(kEmpty), kDone},
      {OP(BattleFlowApi::Call1096()), "GET", "battle-flow/1096", "", Ok(StateResultJson("k1")),
       StateJson("k1"), StateJson("k1")},
      {OP(BattleFlowApi::Get1097()), "GET", "battle-flow/1097", "",
       Ok(R"({"states1097":[)" + StateJson("k0") + "," + StateJson("k1", true) + "]}"),
       R"({"states1097":[)" + StateJson("k0") + "," + StateJson("k1", true) + "]}",
       StateJson("k1", true)},
      {OP(BattleFlowApi::Post1098("k1")), "POST", "battle-flow/1098", R"({"key1100":"k1"})",
       Ok(StateResultJson("k1")), StateResultJson("k1"), StateJson("k1")},
      {OP(BattleFlowApi::Post1099("k1")), "POST", "battle-flow/1099", R"({"key1100":"k1"})",
       Ok(kEmpty), kDone, "null"},
      {OP(BattleFlowApi::Post1100("k1")), "POST", "battle-flow/1100", R"({"key1100":"k1"})",
       Ok(kEmpty), kDone, "null"},
      {OP(BattleFlowApi::Post1101("k1", "t")), "POST", "battle-flow/1101",
       R"({"key1101":"k1","text1101":"t"})", Ok(kEmpty), kDone, "null"},
      {OP(BattleFlowApi::Post1102("k1", "s", "t")), "POST", "battle-flow/1102",
       R"({"key1102":"k1","second1102":"s","third1102":"t"})",
       Ok(R"({"key1102":"k1","list1102":["x"]})"), R"({"key1102":"k1","list1102":["x"]})", "null"},
      {OP(SingleAttemptApi::PostOnce1043("t", 5)), "POST", "single-attempt/1043",
       R"({"text1043":"t","number1043":5})", Ok(kEmpty), kDone},
      // ---- ActionPanelApi, ActionPanelApiC
      {OP(ActionPanelApi::Post941(9)), "POST", "action-panel/941", R"({"value397":9})",
       Ok(R"({"name941":"Vale","level941":14,"attributes941":{"a941":5},"appearance941":{"itemIds941":["x"]},"slots941":[{"iconId941":2}]})"),
       R"({"name941":"Vale","level941":14,"partId941":null,"frameIndex941":0,"badgeKey1941":null,"badgeKey2941":null,"badgeKey3941":null,"attributes941":{"a941":5,"b941":0,"c941":0,"d941":0,"e941":0},"appearance941":{"partIdC941":null,"firstText941":null,"partIdB941":null,"itemIds941":["x"],"secondText941":null,"partIdD941":null,"colourName941":null},"flag941":false,"pictureUrl941":null,"slots941":[{"iconId941":2}]})"},
      {OP(ActionPanelApi::Post942(9)), "POST", "action-panel/942", R"({"value397":9})", Ok(kEmpty),
       kDone},
      {OP(ActionPanelApi::Post943(4)), "POST", "action-panel/943", R"({"number718":4})",
       Ok(R"([{"id943":9001,"required943":3,"name943":"Ardent Vale","tier943":2,"selectGate943":1,"detailGate943":0,"picture943":{"address943":"vale","flag943":true}}])"),
       R"([{"id943":9001,"required943":3,"name943":"Ardent Vale","tier943":2,"selectGate943":1,"detailGate943":0,"picture943":{"address943":"vale","flag943":true}}])"},
      {OP(ActionPanelApi::Post944(9)), "POST", "action-panel/944", R"({"value397":9})", Ok(kEmpty),
       kDone},
      {OP(ActionPanelApi::Get945()), "GET", "action-panel/945", "",
       Ok(R"([{"id945":8101,"required945":2,"price945":40}])"),
       R"([{"id945":8101,"required945":2,"price945":40}])"},
      {OP(ActionPanelApi::Post946(12)), "POST", "action-panel/946", R"({"amount946":12})",
       Ok(kEmpty), kDone},
      {OP(ActionPanelApi::Post947()), "POST", "action-panel/947", kEmpty, Ok(kEmpty), kDone},
      {OP(ActionPanelApi::Post948(7)), "POST", "action-panel/948", R"({"value397":7})", Ok(kEmpty),
       kDone},
      {OP(ActionPanelApi::Post949(4)), "POST", "action-panel/949", R"({"number718":4})",
       Ok(R"({"records949":null,"total949":7})"), R"({"records949":null,"total949":7})"},
      {OP(ActionPanelApi::Post950(9)), "POST", "action-panel/950", R"({"value397":9})", Ok(kEmpty),
       kDone},
      {OP(ActionPanelApi::Post951()), "POST", "action-panel/951", "", Ok(R"({"count951":3})"),
       R"({"count951":3})"},
      {OP(ActionPanelApi::Post952(9)), "POST", "action-panel/952", R"({"value397":9})", Ok(kEmpty),
       kDone},
      {OP(ActionPanelApi::Post953()), "POST", "action-panel/953", kEmpty, Ok(kEmpty), kDone},
      {OP(ActionPanelApi::Post954(3)), "POST", "action-panel/954", R"({"id954":3})", Ok(kEmpty),
       kDone},
      {OP(ActionPanelApiC::Get1122()), "GET", "action-panel-c/1122", "",
       Ok(R"({"entries1122":[{"id1122":"s1","priceB1122":5,"priceA1122":10,"kind1122":"coin","statusA1122":true,"owned1122":false}]})"),
       R"({"entries1122":[{"id1122":"s1","priceB1122":5,"priceA1122":10,"kind1122":"coin","statusA1122":true,"owned1122":false}]})"},
      {OP(ActionPanelApiC::Post1123("v")), "POST", "action-panel-c/1122", R"({"value1123":"v"})",
       Ok(kEmpty), kDone},
      // ---- AccountApi
      {OP(AccountApi::Get387()), "GET", "account/387", "", Ok(kAccount), kAccount},
      {OP(AccountApi::Get388()), "GET", "account/388", "", Ok(kList),
       R"([{"id388":0,"variant388":null,"number388":0,"name388":null}])"},
      {OP(AccountApi::Delete389(42)), "DELETE", "account/389/42", "", NoContent(), "true"},
      {OP(AccountApi::PostSignIn(7)), "POST", "account/sign-in",
       R"({"id390":7,"password390":null,"spare390":null,"name390":null})", Ok(kAccount), kAccount},
      {OP(AccountApi::GetState()), "GET", "account/state", "", Ok(kEmpty),
       Render(Dto::StateRecord{})},
      {OP(AccountApi::Post392(Dto::AccountRequest392{"a", "b", "c", "d", "e"})), "POST",
       "account/388", R"({"a392":"a","b392":"b","c392":"c","d392":"d","e392":"e"})",
       Ok(R"({"id392":4242})"), R"({"id392":4242})"},
      {OP(AccountApi::Get393()), "GET", "account/393", "", Ok(kEmpty),
       R"({"counts393":null,"blocked393":null})"},
      {OP(AccountApi::Patch394(Dto::AccountRequest394{1, 2, 3, 4, 5})), "PATCH", "account/394",
       R"({"a394":1,"b394":2,"c394":3,"d394":4,"e394":5})", Ok(kEmpty), kDone},
      {OP(AccountApi::GetEntries()), "GET", "account/entries", "", Ok(kList), kUnitList},
      {OP(AccountApi::Get396("q")), "GET", "account/396/q", "", Ok(kList), kUnitList},
      {OP(AccountApi::Post397(5)), "POST", "account/397", R"({"value397":5})", Ok(kEmpty),
       Render(Dto::AccountRecord395{})},
      {OP(AccountApi::Get398()), "GET", "account/398", "",
       Ok(R"({"unlockIds398":["a"],"counters398":[{"itemId398":"a","remaining398":60,"end398":"2027-01-01T00:00:00Z"}]})"),
       R"({"unlockIds398":["a"],"counters398":[{"kind398":null,"amount398":0,"itemId398":"a","remaining398":60,"start398":null,"end398":"2027-01-01T00:00:00Z"}]})"},
      {OP(AccountApi::Post399("item")), "POST", "account/399", R"({"value399":"item"})", Ok(kEmpty),
       kEmpty},
      {OP(AccountApi::Get400()), "GET", "account/400", "",
       Ok(R"({"step400":3,"entries400":[{"step400":1,"kind400":"coin","amount400":5}],"claimed400":true})"),
       R"({"step400":3,"entries400":[{"step400":1,"id400":null,"kind400":"coin","amount400":5}],"claimed400":true})"},
      {OP(AccountApi::Post401()), "POST", "account/400", kEmpty,
       Ok(R"({"newLevel401":4,"newExperience401":10,"levelUp401":true,"kind401":"gem","amount401":2})"),
       R"({"newLevel401":4,"newExperience401":10,"id401":null,"levelUp401":true,"newExperienceNeeded401":0,"kind401":"gem","amount401":2})"},
      {OP(AccountApi::Patch402(Texts({"a", "b"}))), "PATCH", "account/402",
       R"({"entries402":["a","b"]})", NoContent(), "true"},
      {OP(AccountApi::Patch403("a", "b", "c", "d", "e", "f")), "PATCH", "account/403",
       R"({"a403":"a","b403":"b","c403":"c","d403":"d","e403":"e","f403":"f"})", NoContent(),
       "true"},
      {OP(AccountApi::Post404("sword", 2)), "POST", "account/404",
       R"({"itemId404":"sword","quantity404":2})", NoContent(), "true"},
      {OP(AccountApi::Post405("sword", 2)), "POST", "account/405",
       R"({"itemId404":"sword","quantity404":2})", NoContent(), "true"},
      {OP(AccountApi::Post406("sword", 2)), "POST", "account/406",
       R"({"itemId404":"sword","quantity404":2})", NoContent(), "true"},
      {OP(AccountApi::Post407("v")), "POST", "account/407", R"({"value407":"v"})", Ok(kEmpty),
       kDone},
      {OP(AccountApi::Post408("t")), "POST", "account/408", R"({"text408":"t"})", Ok(kEmpty),
       kDone},
      {OP(AccountApi::Post409()), "POST", "account/409", kEmpty, Ok(kEmpty), kDone},
      {OP(AccountApi::Post410()), "POST", "account/410", kEmpty, Ok(kEmpty), kDone},
      {OP(AccountApi::Post411()), "POST", "account/411", kEmpty, Ok(kEmpty), kDone},
      {OP(AccountApi::Post412("t")), "POST", "account/412", R"({"text412":"t"})", Ok(kEmpty),
       kDone},
      {OP(AccountApi::ReportItemUse("i")), "POST", "account/items/use", R"({"id":"i"})", Ok(kEmpty),
       kDone},
      {OP(AccountApi::PostBuyItem("sword", 2)), "POST", "account/items/buy",
       R"({"itemId":"sword","quantity":2})", NoContent(), "true"},
      {OP(AccountApi::PostSellItem("sword", 2)), "POST", "account/items/sell",
       R"({"itemId":"sword","quantity":2})", NoContent(), "true"},
      {OP(AccountApi::Patch413("t")), "PATCH", "account/413", R"({"text413":"t"})", Ok(kEmpty),
       kDone},
      {OP(AccountApi::Post414("v")), "POST", "account/414", R"({"value414":"v"})", Ok(kEmpty),
       kBattleStart},
      {OP(AccountApi::Post415("a", "b", Texts({"x"}), "c", "d", 5)), "POST", "account/415",
       kSubmission, Ok(StateResultJson("k1")), AccountResultJson("k1"), StateJson("k1")},
      {OP(AccountApi::Get416()), "GET", "account/416", "", Ok(kMilestone416), kMilestone416},
      {OP(AccountApi::Post417("gift", 3)), "POST", "account/416",
       R"({"number417":3,"text417":"gift"})", Ok(kGrants417), kGrants417},
      {OP(AccountApi::Get418()), "GET", "account/418", "", Ok(kUpgradeOffers), kUpgradeOffers},
      {OP(AccountApi::Post419("a", "b")), "POST", "account/419", R"({"a419":"a","b419":"b"})",
       Ok(kEmpty), kDone},
      // ---- MenuPanelApi, MenuListApi
      {OP(MenuPanelApi::Get501()), "GET", "menu-panel/501", "", Ok(kEvent501), kEvent501},
      {OP(MenuPanelApi::Post502("t")), "POST", "menu-panel/502", R"({"text502":"t"})", Ok(kModeStatus),
       kModeStatus},
      {OP(MenuPanelApi::Post503("t", 4)), "POST", "menu-panel/503",
       R"({"text503":"t","number503":4})", Ok(kModeRanking), kModeRanking},
      {OP(MenuPanelApi::Post504("t")), "POST", "menu-panel/504", R"({"text502":"t"})", Ok(kModeStatus),
       kModeStatus},
      {OP(MenuPanelApi::Post505("t")), "POST", "menu-panel/505", R"({"text502":"t"})", Ok(kModeStatus),
       kModeStatus},
      {OP(MenuPanelApi::Post506("t")), "POST", "menu-panel/506", R"({"text502":"t"})", Ok(kEmpty),
       kBattleStart},
      {OP(MenuPanelApi::Post507("a", "b", Texts({"x"}), "c", "d", 8)), "POST", "menu-panel/507",
       kSelection, Ok(StateResultJson("k1")), ModeRunResultJson("k1"), StateJson("k1")},
      {OP(MenuListApi::Get523("x")), "GET", "menu-list/523/x", "", Ok(kBalanceOffer),
       kBalanceOfferOut},
      {OP(MenuListApi::Post524("t")), "POST", "menu-list/524", R"({"text524":"t"})", Ok(kEmpty),
       kDone},
      {OP(MenuListApi::Get525()), "GET", "menu-list/525", "", Ok(kBundleCatalogue),
       kBundleCatalogueOut},
      {OP(MenuListApi::Get526()), "GET", "menu-list/526", "", Ok(kBundleCatalogue),
       kBundleCatalogueOut},
      {OP(MenuListApi::Post527("t")), "POST", "menu-list/527", R"({"text524":"t"})", Ok(kEmpty),
       kDone},
      {OP(MenuListApi::Get528(-3)), "GET", "menu-list/528/-3", "", Ok(kOfferList), kOfferListOut},
      {OP(MenuListApi::Post529("t")), "POST", "menu-list/529", R"({"text524":"t"})", Ok(kEmpty),
       kDone},
      {OP(MenuListApi::Get530()), "GET", "menu-list/530", "", Ok(kBundleCatalogue),
       kBundleCatalogueOut},
      {OP(MenuListApi::Post531()), "POST", "menu-list/531", "", Ok(kEmpty), kDone},
      // ---- OverlayViewApi, CollectionPanelApi, SessionViewApi, WidgetDataApi
      {OP(OverlayViewApi::Post357("t")), "POST", "overlay-view/357", R"({"text357":"t"})",
       Ok(kPartIds357), kPartIds357},
      {OP(OverlayViewApi::Get358()), "GET", "overlay-view/358", "",
       Ok(R"({"kindIds358":{"kind1Ids358":["a"]},"flaggedIds358":["b"]})"),
       R"({"kindIds358":{"kind4Ids358":null,"kind2Ids358":null,"kind7Ids358":null,"kind5Ids358":null,)"
       R"("kind6Ids358":null,"kind3Ids358":null,"kind1Ids358":["a"]},"flaggedIds358":["b"]})"},
      {OP(OverlayViewApi::Post359("t")), "POST", "overlay-view/359", R"({"text359":"t"})",
       Ok(kEmpty), kDone},
      {OP(OverlayViewApi::Post360("a", "b", 2)), "POST", "overlay-view/360",
       R"({"a360":"a","b360":"b","number360":2})",
       Ok(R"({"result360":"reduced","finished360":true})"),
       R"({"result360":"reduced","finished360":true})"},
      {OP(CollectionPanelApi::Get370()), "GET", "collection-panel/370", "", Ok(kCollection),
       kCollectionOut},
      {OP(CollectionPanelApi::Post371("v")), "POST", "collection-panel/371", R"({"value371":"v"})",
       Ok(kPurchased), kPurchased},
      {OP(SessionViewApi::Get377()), "GET", "session-view/377", "",
       Ok(R"([{"groupId377":"g","goals377":[{"goalId377":1,"target377":3,"rewards377":[{"kind377":"coin","amount377":5}]}]}])"),
       R"([{"groupId377":"g","title377":null,"category377":0,"goals377":[{"goalId377":1,"name377":null,)"
       R"("description377":null,"value377":0,"target377":3,"rewards377":[{"kind377":"coin","itemId377":null,)"
       R"("amount377":5}]}]}])"},
      {OP(SessionViewApi::Get378()), "GET", "session-view/378", "",
       Ok(R"({"counter378":2,"progress378":[{"groupId378":"g","value378":3,"entries378":[{"goalId378":1,"claimed378":true}]}],"pinned378":[{"pinnedId378":1}]})"),
       R"({"counter378":2,"progress378":[{"groupId378":"g","value378":3,"entries378":[{"goalId378":1,"claimed378":true}]}],"pinned378":[{"pinnedId378":1}]})"},
      {OP(SessionViewApi::Post379(2, "t")), "POST", "session-view/379",
       R"({"number379":2,"text379":"t"})", Ok(kEmpty), kDone},
      {OP(WidgetDataApi::Get497()), "GET", "widget-data/497", "", Ok(kTimedEntries), kTimedEntries},
      // ---- MenuActionsApi
      {OP(MenuActionsApi::Get571()), "GET", "menu-actions/571", "", Ok(kEntry571), kEntry571},
      {OP(MenuActionsApi::Call572()), "GET", "menu-actions/571", "", Ok(kEntry571), kEntry571},
      {OP(MenuActionsApi::Get573()), "GET", "menu-actions/573", "", Ok(kGroupStateIn),
       kGroupStateOut},
      {OP(MenuActionsApi::Get574()), "GET", "menu-actions/574", "", Ok(R"({"value574":1500})"),
       R"({"value574":1500})"},
      {OP(MenuActionsApi::Post575("t")), "POST", "menu-actions/575", R"({"text575":"t"})",
       Ok(kEmpty), kDone},
      {OP(MenuActionsApi::Get576()), "GET", "menu-actions/576", "", Ok(kGroupListIn),
       kGroupListOut},
      {OP(MenuActionsApi::Post577(5)), "POST", "menu-actions/577", R"({"value577":5})", Ok(kEmpty),
       kDone},
      {OP(MenuActionsApi::Post578()), "POST", "menu-actions/578", "", Ok(kEnergy578), kEnergy578},
      {OP(MenuActionsApi::Post579("t")), "POST", "menu-actions/579", R"({"text579":"t"})",
       Ok(kEnergy578), kEnergy578},
      {OP(MenuActionsApi::Post580(Entries())), "POST", "menu-actions/580",
       R"({"entries580":[)" + kEntryJson + "]}", Ok(kTargets580), kTargets580},
      {OP(MenuActionsApi::Post581("k", Entries())), "POST", "menu-actions/581",
       R"({"key581":"k","entries581":[)" + kEntryJson + "]}", Ok(kCandidates581), kCandidates581},
      {OP(MenuActionsApi::Post582("k", 5, std::nullopt)), "POST", "menu-actions/582",
       R"({"key582":"k","value582":5,"entries582":null})", Ok(kBattle582), kBattle582},
      {OP(MenuActionsApi::Post583("k", 5, std::vector<std::int64_t>{1, 2})), "POST",
       "menu-actions/583", R"({"key583":"k","value583":5,"ids583":[1,2]})", Ok(kBattle582),
       kBattle582},
      {OP(MenuActionsApi::Post584("a", "b", "c", Texts({"e", std::nullopt}), "d", "e", 9)), "POST",
       "menu-actions/584",
       R"({"a584":"a","b584":"b","amount584":9,"c584":"c","entries584":["e",null],"d584":"d","e584":"e"})",
       Ok(kBattle582), kBattle582},
      {OP(MenuActionsApi::Post585("t")), "POST", "menu-actions/585", R"({"text585":"t"})",
       Ok(kLevel585), kLevel585},
      {OP(MenuActionsApi::Post586(5)), "POST", "menu-actions/586", R"({"value586":5})",
       Ok(kTotal586), kTotal586},
      {OP(MenuActionsApi::Post587(5)), "POST", "menu-actions/587", R"({"value587":5})",
       Ok(kTotal587), kTotal587},
      {OP(MenuActionsApi::Post588("t")), "POST", "menu-actions/588", R"({"text588":"t"})",
       Ok(kEmpty), kDone},
      {OP(MenuActionsApi::Post589()), "POST", "menu-actions/589", kEmpty, Ok(kEmpty), kDone},
      {OP(MenuActionsApi::Get590()), "GET", "menu-actions/590", "", Ok(kRequests590), kRequests590},
      {OP(MenuActionsApi::Post591(1)), "POST", "menu-actions/591", R"({"value591":1})", Ok(kEmpty),
       kDone},
      {OP(MenuActionsApi::Post592(2)), "POST", "menu-actions/592", R"({"value591":2})", Ok(kEmpty),
       kDone},
      {OP(MenuActionsApi::Post593()), "POST", "menu-actions/593", "", Ok(kEmpty), kDone},
      {OP(MenuActionsApi::Post594()), "POST", "menu-actions/594", "", Ok(kEmpty), kDone},
      {OP(MenuActionsApi::Post595()), "POST", "menu-actions/595", "", Ok(kEmpty), kDone},
      {OP(MenuActionsApi::Get596()), "GET", "menu-actions/596", "", Ok(kMembers596), kMembers596},
      {OP(MenuActionsApi::Post597(3)), "POST", "menu-actions/597", R"({"value591":3})", Ok(kEmpty),
       kDone},
      {OP(MenuActionsApi::Get598()), "GET", "menu-actions/598", "", Ok(kContributions598),
       kContributions598},
      {OP(MenuActionsApi::Get599()), "GET", "menu-actions/599", "", Ok(kHistory599), kHistory599},
      {OP(MenuActionsApi::Post600("t")), "POST", "menu-actions/600", R"({"text600":"t"})",
       Ok(kEmpty), kDone},
      {OP(MenuActionsApi::Post601(6)), "POST", "menu-actions/601", R"({"value397":6})", Ok(kEmpty),
       kDone},
      // ---- MessageScreenApi, OverlayDetailApi, OverlayStateApi
      {OP(MessageScreenApi::Get857()), "GET", "message-screen/857", "", Ok(kEmpty),
       R"({"statusCode857":null,"attemptsLeft857":0,"opponent857":null,"requirement857":null,)"
       R"("pendingSession857":null,"counts857":null,"price857":null,"candidates857":null,"wins857":0,)"
       R"("losses857":0,"rating857":0,"costs857":null})"},
      {OP(MessageScreenApi::Post858()), "POST", "message-screen/858", kEmpty, Ok(kEmpty),
       R"({"counts858":null,"first858":0,"second858":0,"opponent858":null,"requirement858":null})"},
      {OP(MessageScreenApi::Post859(4)), "POST", "message-screen/859", R"({"number859":4})",
       Ok(kEmpty), R"({"counts859":null,"first859":0,"second859":0})"},
      {OP(MessageScreenApi::Post860(4)), "POST", "message-screen/860", R"({"number860":4})",
       Ok(kEmpty), R"({"counts860":null})"},
      {OP(MessageScreenApi::Post861()), "POST", "message-screen/861", kEmpty,
       Ok(R"({"ticket861":"t-1"})"), R"({"ticket861":"t-1","entryFlag861":false})"},
      {OP(MessageScreenApi::Post862()), "POST", "message-screen/862", kEmpty, Ok(kEmpty),
       R"({"candidates862":null,"points862":0})"},
      {OP(MessageScreenApi::Get863("x")), "GET", "message-screen/863/x", "", Ok(kMatchStatus),
       kMatchStatus},
      {OP(OverlayDetailApi::Get551()), "GET", "overlay-detail/551", "",
       Ok(R"({"entries551":[{"endTime551":"2030-01-02T03:04:05Z","entryId551":"e","duration551":60}]})"),
       R"({"entries551":[{"endTime551":"2030-01-02T03:04:05Z","entryId551":"e","duration551":60}]})"},
      {OP(OverlayDetailApi::Post552("t")), "POST", "overlay-detail/552", R"({"text552":"t"})",
       Ok(kEmpty), kDone},
      {OP(OverlayDetailApi::Get553()), "GET", "overlay-detail/553", "", Ok(kSlotSelection),
       kSlotSelection},
      {OP(OverlayDetailApi::Patch554(Nine())), "PATCH", "overlay-detail/554",
       R"({"texts554":["1","2","3","4","5","6","7","8","9"]})", Ok(kSlotSelection),
       kSlotSelection},
      {OP(OverlayStateApi::Get925()), "GET", "overlay-state/925", "",
       Ok(R"({"ownCode925":"C","firstCount925":1,"secondCount925":2})"),
       R"({"ownCode925":"C","firstCount925":1,"secondCount925":2})"},
      {OP(OverlayStateApi::Get926(2)), "GET", "overlay-state/926/2", "",
       Ok(R"({"page926":2,"pageCount926":3,"entries926":[{"name926":"n"}]})"),
       R"({"page926":2,"pageCount926":3,"entries926":[{"name926":"n","picture926":null,"status926":null,"date926":null}]})"},
      {OP(OverlayStateApi::Post927("t")), "POST", "overlay-state/927", R"({"text927":"t"})",
       Ok(R"({"remaining927":1})"), R"({"remaining927":1})"},
      {OP(OverlayStateApi::Get928()), "GET", "overlay-state/928", "",
       Ok(R"({"balance928":7,"progress928":{"goal928":10,"current928":3,"banners928":["b"]},"counts928":{"first928":3,"second928":1},"entries928":[{"entryId928":"e","kind928":"k","amount928":1,"price928":9,"badge928":true,"featured928":false,"requirement928":5,"owned928":false,"locked928":true}]})"),
       R"({"balance928":7,"progress928":{"goal928":10,"current928":3,"banners928":["b"]},"counts928":{"first928":3,"second928":1},"entries928":[{"entryId928":"e","kind928":"k","amount928":1,"price928":9,"badge928":true,"featured928":false,"requirement928":5,"owned928":false,"locked928":true}]})"},
      {OP(OverlayStateApi::PostOnce929("t")), "POST", "overlay-state/929", R"({"text524":"t"})",
       Ok(R"({"balance929":4,"grant929":{"grantId929":"g","grantKind929":"k","grantAmount929":2}})"),
       R"({"balance929":4,"grant929":{"grantId929":"g","grantKind929":"k","grantAmount929":2}})"},
      // ---- ActionPopupApiA/B/C, GrantClaimApi, MarkerPanelApiA, SpareLookupApi
      {OP(ActionPopupApiB::Get711()), "GET", "action-popup-b/711", "",
       Ok(R"({"claimedA711":true})"), R"({"claimedB711":false,"claimedA711":true})"},
      {OP(ActionPopupApiA::Get564()), "GET", "action-popup-a/564", "", Ok(kBoard564), kBoard564},
      {OP(ActionPopupApiA::Post565()), "POST", "action-popup-a/565", "", Ok(kDraw565), kDraw565},
      {OP(ActionPopupApiB::Post712("t")), "POST", "action-popup-b/711", R"({"text712":"t"})",
       Ok(kEmpty), kDone},
      {OP(ActionPopupApiC::Post718(3)), "POST", "action-popup-c/718", R"({"number718":3})",
       Ok(R"({"mails718":[{"id718":"m","read718":true,"attachment718":{"kind718":"coin","amount718":5}}],"total718":9})"),
       R"({"mails718":[{"id718":"m","title718":null,"body718":null,"read718":true,"note718":null,"date718":null,)"
       R"("attachment718":{"kind718":"coin","amount718":5,"id718":null,"extra718":null}}],"total718":9})"},
      {OP(ActionPopupApiC::Post719("t")), "POST", "action-popup-c/719", R"({"text719":"t"})",
       Ok(kEmpty), kDone},
      {OP(ActionPopupApiC::Post720("t")), "POST", "action-popup-c/720", R"({"text719":"t"})",
       Ok(kEmpty), kDone},
      {OP(ActionPopupApiC::Post721("t")), "POST", "action-popup-c/721", R"({"text719":"t"})",
       Ok(kEmpty), kDone},
      {OP(GrantClaimApi::GetGrants()), "GET", "grant-claim/grants", "", Ok(kGrantTrack),
       kGrantTrack},
      {OP(GrantClaimApi::ClaimGrant("e1")), "POST", "grant-claim/claim", R"({"entryId":"e1"})",
       Ok(kEmpty), kDone},
      {OP(MarkerPanelApiA::Post917(4)), "POST", "marker-panel-a/917", R"({"value917":4})",
       Ok(kEmpty), kDone},
      {OP(SpareLookupApi::Get921()), "GET", "spare-lookup/921", "", Ok(kList), kList},
      // ---- PlayerDataApi
      {OP(PlayerDataApi::Post732("p1")), "POST", "player/p1;visit", "", Ok(kEmpty), kDone},
      {OP(PlayerDataApi::Get733("p1")), "GET", "player/p1", "", Ok(kEmpty), kActivity},
      {OP(PlayerDataApi::Get734("p1")), "GET", "player/p1/734", "", Ok(kEmpty),
       R"({"endTime734":null})"},
      {OP(PlayerDataApi::Get735("p1")), "GET", "player/p1/735", "", Ok(kEmpty), kActivityState},
      {OP(PlayerDataApi::Get736("p1", -2)), "GET", "player/p1/736/-2", "", Ok(kRanking), kRanking},
      {OP(PlayerDataApi::Get737("p1")), "GET", "player/p1/737", "", Ok(kRankSummary), kRankSummary},
      {OP(PlayerDataApi::Get738("p1")), "GET", "player/p1/738", "", Ok(kEmpty), kActivityReward},
      {OP(PlayerDataApi::Get739("p1")), "GET", "player/p1/739", "", Ok(kEmpty),
       R"({"offersA739":null,"offersB739":null,"offersC739":null,"offersD739":null,)"
       R"("offersE739":null,"offersF739":null})"},
      {OP(PlayerDataApi::Post740("p1", "t")), "POST", "player/p1/740", R"({"text408":"t"})",
       Ok(R"([1,"a",{"k":null},[true]])"), R"([1,"a",{"k":null},[true]])"},
      {OP(PlayerDataApi::Post741("p1")), "POST", "player/p1/741", "", Ok(kEmpty), kDone},
      {OP(PlayerDataApi::Post742("p1", "t")), "POST", "player/p1/742", R"({"text742":"t"})",
       Ok(kEmpty), kBattleStart},
      {OP(PlayerDataApi::Post743("p1", "a", "b", Texts({"x"}), "c", "d", 8)), "POST",
       "player/p1/743", kSelection, Ok(StateResultJson("k1")), BattleResultJson("k1"),
       StateJson("k1")},
      {OP(PlayerDataApi::Post744("p1", "t")), "POST", "player/p1/744", R"({"text744":"t"})",
       Ok(kEmpty), kDone},
      {OP(PlayerDataApi::Get745("p1")), "GET", "player/p1/745", "", Ok(kList), kTrackEntries},
      {OP(PlayerDataApi::Get746("p1")), "GET", "player/p1/742", "", Ok(kList), kKeyedRows},
      {OP(PlayerDataApi::Post747("p1", 3)), "POST", "player/p1/747", R"({"number747":3})",
       Ok(kEmpty), kDone},
      {OP(PlayerDataApi::Get748("p1")), "GET", "player/p1/748", "", Ok(kList), kEntryOffers},
      {OP(PlayerDataApi::Post749("p1", "t")), "POST", "player/p1/749", R"({"text524":"t"})",
       Ok(kEmpty), kDone},
      {OP(PlayerDataApi::Get750("p1")), "GET", "player/p1/750", "", Ok(kGrantLists), kGrantLists},
      {OP(PlayerDataApi::Post751("p1", "t", 2)), "POST", "player/p1/751",
       R"({"text751":"t","number751":2})", Ok("[" + kGrant + "]"), "[" + kGrant + "]"},
      {OP(PlayerDataApi::Get752("p1")), "GET", "player/p1/752", "", Ok("17"), "17"},
      {OP(PlayerDataApi::Get753("p1")), "GET", "player/p1/753", "", Ok(kProgressTrack),
       kProgressTrack},
      {OP(PlayerDataApi::Post754("p1", "t")), "POST", "player/p1/754", R"({"text719":"t"})",
       Ok(kGrant), kGrant},
      {OP(PlayerDataApi::Get755("p1")), "GET", "player/p1/755", "", Ok(kPickState), kPickState},
      {OP(PlayerDataApi::Get756("p1")), "GET", "player/p1/756", "", Ok(kGrantLists), kGrantLists},
      {OP(PlayerDataApi::Post757("p1", "t")), "POST", "player/p1/757", R"({"text757":"t"})",
       Ok(kGrant), kGrant},
      {OP(PlayerDataApi::Get758("p1")), "GET", "player/p1/758", "", Ok(kGroup), kGroup},
      {OP(PlayerDataApi::Get759("p1", "f")), "GET", "player/p1/759?filter=f", "", Ok(kGroups),
       kGroups},
      {OP(PlayerDataApi::Get760("p1")), "GET", "player/p1/760", "", Ok(kGroupRows), kGroupRows},
      {OP(PlayerDataApi::Get761("p1")), "GET", "player/p1/761", "", Ok(kGroupRows), kGroupRows},
      {OP(PlayerDataApi::Post762("p1", "t")), "POST", "player/p1/762", R"({"text762":"t"})",
       Ok(kGroup), kGroup},
      {OP(PlayerDataApi::Post763("p1")), "POST", "player/p1/763", kEmpty, Ok(R"("s")"), R"("s")"},
      {OP(PlayerDataApi::Call764("p1")), "DELETE", "player/p1/762", "", Ok(R"("d")"), R"("d")"},
      {OP(PlayerDataApi::Post765("p1", 5)), "POST", "player/p1/765", R"({"value397":5})",
       Ok(R"("r")"), R"("r")"},
      {OP(PlayerDataApi::Post766("p1", 5)), "POST", "player/p1/766", R"({"amount766":5})",
       Ok(R"("r")"), R"("r")"},
      {OP(PlayerDataApi::Post767("p1", "primary", "a", "b")), "POST", "player/p1/767/primary/send",
       R"({"a767":"a","b767":"b"})", Ok(R"("r")"), R"("r")"},
      {OP(PlayerDataApi::Post768("p1", "other", "a")), "POST", "player/p1/767/secondary/send",
       R"({"a767":"a","b767":"standard"})", Ok(R"("r")"), R"("r")"},
      {OP(PlayerDataApi::Get769("p1")), "GET", "player/p1/761", "", Ok(kGroupRows), kGroupRows},
      {OP(PlayerDataApi::Post770("p1")), "POST", "player/p1/770", kEmpty, Ok(kEmpty), kChallenge},
      {OP(PlayerDataApi::Post771("p1", "a", "b", Texts({"x"}), "c", "d", 8)), "POST",
       "player/p1/771", kSelection, Ok(StateResultJson("k1")), BattleResultJson("k1"),
       StateJson("k1")},
      {OP(PlayerDataApi::Get772("p1")), "GET", "player/p1/772", "", Ok(kEmpty), kAppearanceOffers},
      {OP(PlayerDataApi::Post773("p1", "t")), "POST", "player/p1/773", R"({"text524":"t"})",
       Ok(kEmpty), kDone},
      // ---- MessageLinkApi
      {OP(MessageLinkApi::Get879()), "GET", "message-link/879", "",
       Ok(R"({"number879":2,"kind879":1,"entries879":[{"number885":1,"refA885":"a","refB885":null,"refC885":"c","count885":4}]})"),
       R"({"number879":2,"kind879":1,"entries879":[{"number885":1,"refA885":"a","refB885":null,"refC885":"c","count885":4,)"
       R"("ownerName885":null,"endTime885":null,"entries885":null,"firstValue885":0,"firstMaximum885":0,)"
       R"("secondValue885":0,"secondMaximum885":0}]})"},
      {OP(MessageLinkApi::Post881("t")), "POST", "message-link/881", R"({"text881":"t"})",
       Ok(kEmpty), kDone},
      {OP(MessageLinkApi::Get882()), "GET", "message-link/882", "", Ok(kEmpty), kOwnStatus},
      {OP(MessageLinkApi::Get883()), "GET", "message-link/883", "", Ok(kEmpty),
       R"({"mode883":0,"entries883":null,"total883":0,"position883":0,"headerFirst883":0,)"
       R"("headerSecond883":0,"endTime883":null})"},
      {OP(MessageLinkApi::Get884()), "GET", "message-link/884", "", Ok(kSummary), kSummaryOut},
      {OP(MessageLinkApi::Get885(-1)), "GET", "message-link/885/-1", "",
       Ok(R"({"number885":1,"refA885":"a","refB885":"b","refC885":"c","count885":4,"ownerName885":"o",)"
          R"("endTime885":"2030-01-01T00:00:00Z","entries885":[{"first885":1,"second885":2,"text885":"x"}],)"
          R"("firstValue885":3,"firstMaximum885":8,"secondValue885":5,"secondMaximum885":9})"),
       R"({"number885":1,"refA885":"a","refB885":"b","refC885":"c","count885":4,"ownerName885":"o",)"
       R"("endTime885":"2030-01-01T00:00:00Z","entries885":[{"first885":1,"second885":2,"text885":"x"}],)"
       R"("firstValue885":3,"firstMaximum885":8,"secondValue885":5,"secondMaximum885":9})"},
      {OP(MessageLinkApi::Get886()), "GET", "message-link/886", "", Ok(kEmpty), kEmpty},
      {OP(MessageLinkApi::Call887(3, "t")), "POST", "message-link/887/3", R"({"text881":"t"})",
       Ok(kEmpty), kSpotAction},
      {OP(MessageLinkApi::Call888(3, "t")), "POST", "message-link/888/3", R"({"text881":"t"})",
       Ok(kEmpty), kSpotAction},
      {OP(MessageLinkApi::Call889(3, "t")), "POST", "message-link/889/3", R"({"text881":"t"})",
       Ok(kEmpty), kSpotAction},
      {OP(MessageLinkApi::Post890(2, "t")), "POST", "message-link/890",
       R"({"number890":2,"text890":"t"})", Ok(kEmpty), kSpotCounts},
      {OP(MessageLinkApi::Post891("message-link/custom", "t")), "POST", "message-link/custom",
       R"({"text881":"t"})", Ok(kEmpty), kSpotAction},
      {OP(MessageLinkApi::Post892(2)), "POST", "message-link/892", R"({"number892":2})", Ok(kEmpty),
       kStageRun},
      {OP(MessageLinkApi::Post893("a", "b", Texts({"x"}), "c", "d", 8)), "POST", "message-link/893",
       kSelection, Ok(StateResultJson("k1")), StageResultJson("k1"), StateJson("k1")},
      // ---- PooledListApiA, PooledListApi
      {OP(PooledListApiA::Get994()), "GET", "pooled-list-a/994", "", Ok(kEmpty), R"({"ranking994":null})"},
      {OP(PooledListApiA::Get995()), "GET", "pooled-list-a/995", "", Ok(kEmpty), R"({"ranking995":null})"},
      {OP(PooledListApi::Get1198()), "GET", "pooled-list/1198", "", Ok(kEmpty), R"({"points1198":0,"event1198":null,"status1198":null,"grantNotice1198":null})"},
      {OP(PooledListApi::Get1199()), "GET", "pooled-list/1199", "", Ok(kList), kList},
      {OP(PooledListApi::Get1200("i1")), "GET", "pooled-list/1200/i1", "", Ok(kEmpty), kEmpty},
      {OP(PooledListApi::Get1201()), "GET", "pooled-list/1201", "", Ok(kEmpty),
       R"({"rows1201":null,"summary1201":null})"},
      {OP(PooledListApi::Get1202()), "GET", "pooled-list/1202", "", Ok(kList), kPointsItems},
      {OP(PooledListApi::Post1203("a", "b")), "POST", "pooled-list/1202",
       R"({"first1203":"a","second1203":"b"})", Ok(kEmpty), kDone},
      {OP(PooledListApi::Get1204()), "GET", "pooled-list/1204", "", Ok(kTokenExchange),
       kTokenExchangeOut},
      {OP(PooledListApi::Post1205("t")), "POST", "pooled-list/1204", R"({"text408":"t"})",
       Ok(kEmpty), kDone},
      {OP(PooledListApi::Get1206()), "GET", "pooled-list/1206", "", Ok(kOffers), kOffersOut},
      {OP(PooledListApi::Post1207("t")), "POST", "pooled-list/1206", R"({"text744":"t"})",
       Ok(kEmpty), kDone},
      {OP(PooledListApi::Get1208()), "GET", "pooled-list/1208", "", Ok(kEntryCards), kEntryCardsOut},
      {OP(PooledListApi::Post1209("i")), "POST", "pooled-list/1209", R"({"id1209":"i"})",
       Ok(kEmpty), kChallenge},
      {OP(PooledListApi::Post1210("k", "a", "b", Texts({}), "c", "d", 7)), "POST",
       "pooled-list/1210",
       R"({"key1210":"k","a1210":"a","amount1210":7,"b1210":"b","entries1210":[],"c1210":"c","d1210":"d"})",
       Ok(StateResultJson("k1")), BattleResultJson("k1"), StateJson("k1")},
      {OP(PooledListApi::Get1211()), "GET", "pooled-list/1211", "", Ok(kSpendEntries), kSpendEntriesOut},
      {OP(PooledListApi::Get1212("i")), "GET", "pooled-list/1212/i", "", Ok(kGrantLists),
       kGrantLists},
      {OP(PooledListApi::Post1213("t", 2)), "POST", "pooled-list/1213",
       R"({"text1213":"t","number1213":2})", Ok("[" + kGrant + "]"), "[" + kGrant + "]"},
      {OP(PooledListApi::Get1214()), "GET", "pooled-list/1214", "", Ok(kList), kTrackEntries},
      {OP(PooledListApi::Post1215(3)), "POST", "pooled-list/1215", R"({"number747":3})", Ok(kEmpty),
       kDone},
      {OP(PooledListApi::Get1216()), "GET", "pooled-list/1216", "", Ok(kEmpty),
       R"({"title1216":null,"iconId1216":null,"messages1216":null})"},
      {OP(PooledListApi::Post1217("t")), "POST", "pooled-list/1216", R"({"text1217":"t"})",
       Ok(kEmpty), kDone},
      // ---- PlayerScreenApi
      {OP(PlayerScreenApi::Get1001()), "GET", "player-screen/1001", "", Ok(kEmpty), kEmpty},
      {OP(PlayerScreenApi::Get1002(-5)), "GET", "player-screen/1001/page/-5", "", Ok(kEmpty),
       kEmpty},
      {OP(PlayerScreenApi::Get1003()), "GET", "player-screen/1003", "",
       Ok(R"({"kind1003":"coin","id1003":"","amount1003":5})"),
       R"({"kind1003":"coin","id1003":"","amount1003":5})"},
      {OP(PlayerScreenApi::Get1004()), "GET", "player-screen/1004", "", Ok(kEmpty),
       R"({"recipesA1004":null,"recipesB1004":null,"recipesC1004":null,"recipesD1004":null,)"
       R"("recipesE1004":null})"},
      {OP(PlayerScreenApi::Post1005("t")), "POST", "player-screen/1005", R"({"text408":"t"})",
       Ok("[]"), "[]"},
      {OP(PlayerScreenApi::Post1006()), "POST", "player-screen/1006", "", Ok(kEmpty), kDone},
      {OP(PlayerScreenApi::Post1007("i")), "POST", "player-screen/1007", R"({"text742":"i"})",
       Ok(kEmpty), kBattleStart},
      {OP(PlayerScreenApi::Post1008("a", "b", Texts({"x"}), "c", "d", 8)), "POST",
       "player-screen/1008", kSelection, Ok(StateResultJson("k1")), BattleResultJson("k1"),
       StateJson("k1")},
      {OP(PlayerScreenApi::Post1009("t")), "POST", "player-screen/1009", R"({"text744":"t"})",
       Ok(kEmpty), kDone},
      // ---- ActionPanelApiB
      {OP(ActionPanelApiB::Get1067("custom/status")), "GET", "custom/status", "", Ok(kStatus),
       kStatusModel},
      {OP(ActionPanelApiB::Call1064()), "GET", "action-panel-b/1064", "", Ok(kStatus),
       kStatusModel},
      {OP(ActionPanelApiB::Call1065()), "GET", "action-panel-b/1065", "", Ok(kStatus),
       kStatusModel},
      {OP(ActionPanelApiB::Call1066()), "GET", "action-panel-b/1066", "", Ok(kStatus),
       kStatusModel},
      {OP(ActionPanelApiB::Post1071("custom/text", "t", true)), "POST", "custom/text",
       R"({"text1071":"t","flag1071":true})", Ok(kEmpty), kBattleStart},
      {OP(ActionPanelApiB::Call1068("t", false)), "POST", "action-panel-b/1068",
       R"({"text1071":"t","flag1071":false})", Ok(kEmpty), kBattleStart},
      {OP(ActionPanelApiB::Call1069("t", false)), "POST", "action-panel-b/1069",
       R"({"text1071":"t","flag1071":false})", Ok(kEmpty), kBattleStart},
      {OP(ActionPanelApiB::Call1070("t", false)), "POST", "action-panel-b/1070",
       R"({"text1071":"t","flag1071":false})", Ok(kEmpty), kBattleStart},
      {OP(ActionPanelApiB::Post1075("custom/submit", "a", "b", Texts({"x"}), "c", "d", 5, Extra())),
       "POST", "custom/submit",
       R"({"d415":"d","c415":"c","a415":"a","amount415":5,"extra415":[{"entryNumber415":1,"entryText415":"one"}],"entries415":["x"],"b415":"b"})",
       Ok(StateResultJson("k1")), AccountResultJson("k1"), StateJson("k1")},
      {OP(ActionPanelApiB::Call1072("a", "b", Texts({"x"}), "c", "d", 5, std::nullopt)), "POST",
       "action-panel-b/1072", kSubmission, Ok(StateResultJson("k1")), AccountResultJson("k1"),
       StateJson("k1")},
      {OP(ActionPanelApiB::Call1073("a", "b", Texts({"x"}), "c", "d", 5, std::nullopt)), "POST",
       "action-panel-b/1073", kSubmission, Ok(StateResultJson("k1")), AccountResultJson("k1"),
       StateJson("k1")},
      {OP(ActionPanelApiB::Call1074("a", "b", Texts({"x"}), "c", "d", 5, std::nullopt)), "POST",
       "action-panel-b/1074", kSubmission, Ok(StateResultJson("k1")), AccountResultJson("k1"),
       StateJson("k1")},
      {OP(ActionPanelApiB::Post1079("custom/claim")), "POST", "custom/claim", "",
       Ok("[" + kGrant + "]"), "[" + kGrant + "]"},
      {OP(ActionPanelApiB::Call1076()), "POST", "action-panel-b/1076", "", Ok("[" + kGrant + "]"),
       "[" + kGrant + "]"},
      {OP(ActionPanelApiB::Call1077()), "POST", "action-panel-b/1077", "", Ok("[" + kGrant + "]"),
       "[" + kGrant + "]"},
      {OP(ActionPanelApiB::Post1078("t")), "POST", "action-panel-b/1078", R"({"text552":"t"})",
       Ok("[" + kGrant + "]"), "[" + kGrant + "]"},
      // ---- MarkerPanelApiB/C/D
      {OP(MarkerPanelApiB::Post1029("t")), "POST", "marker-panel-b/1029", R"({"text524":"t"})",
       Ok("[" + kGrant + "]"), "[" + kGrant + "]"},
      {OP(MarkerPanelApiC::Get1033()), "GET", "marker-panel-c/1033", "",
       Ok(R"({"countA1033":3,"countH1033":1})"),
       R"({"countA1033":3,"countB1033":0,"countC1033":0,"countD1033":0,"countE1033":0,"countF1033":0,"countG1033":0,"countH1033":1})"},
      {OP(MarkerPanelApiC::Post1034("t")), "POST", "marker-panel-c/1034", R"({"text1034":"t"})",
       Ok(R"({"encounterId1034":"t","opponents1034":[{"opponentId742":"w","value3_742":1}]})"),
       R"({"encounterId1034":"t","opponents1034":[{"opponentId742":"w","value1_742":0,)"
       R"("value2_742":0,"value3_742":1,"speed742":null,"value4_742":0}]})"},
      {OP(MarkerPanelApiC::Post1035("a", "b", Texts({"x"}), "c", "d", 5)), "POST",
       "marker-panel-c/1035", kSubmission, Ok(StateResultJson("k1")), BattleResultJson("k1"),
       StateJson("k1")},
      {OP(MarkerPanelApiD::Get1054()), "GET", "marker-panel-d/1054", "",
       Ok(R"({"entries1054":[{"key1054":"u2","price1054":150,"statusPrice1054":120,"requiredKey1054":"u1"}]})"),
       R"({"entries1054":[{"key1054":"u2","price1054":150,"statusPrice1054":120,"requiredKey1054":"u1"}]})"},
      {OP(MarkerPanelApiD::Get1055()), "GET", "marker-panel-d/1055", "", Ok(R"([{"key1055":"u1"}])"),
       R"([{"key1055":"u1"}])"},
      {OP(MarkerPanelApiD::Post1056("t")), "POST", "marker-panel-d/1056", R"({"text1056":"t"})",
       Ok(kEmpty), kDone},
      // ---- PopupFrameworkApiA/B/C/D
      {OP(PopupFrameworkApiA::Get1091()), "GET", "popup-framework-a/1091", "", Ok(kEmpty), kEmpty},
      {OP(PopupFrameworkApiB::Get1139()), "GET", "popup-framework-b/1139", "", Ok(kEmpty), kEmpty},
      {OP(PopupFrameworkApiB::Post1140()), "POST", "popup-framework-b/1139", "", Ok(kGrant),
       kGrantModel},
      {OP(PopupFrameworkApiC::Get1156()), "GET", "popup-framework-c/1156", "", Ok(kEmpty), kEmpty},
      {OP(PopupFrameworkApiC::Post1157(2)), "POST", "popup-framework-c/1157", R"({"number1157":2})",
       Ok(kGrant), kGrantModel},
      {OP(PopupFrameworkApiD::Get1269()), "GET", "popup-framework-d/1269", "", Ok(kList), kList},
      {OP(PopupFrameworkApiD::Post1270("t")), "POST", "popup-framework-d/1270",
       R"({"text1270":"t"})", Ok(kEmpty), kDone},
      // ---- SessionViewApiB, ActionPopupApiD/E/F
      {OP(SessionViewApiB::Post1131("session-view-b/raw",
                                    JsonTextCodec::Serialize(Dto::PlayerDataRequest742{"x"}))),
       "POST", "session-view-b/raw", R"({"text742":"x"})", Ok(R"({"any":1})"),
       R"(envelope {"any":1})"},
      {OP(SessionViewApiB::Call1129("t")), "POST", "session-view-b/1129", R"({"text742":"t"})",
       Ok(R"({"result1129":"ok","error1129":null})"), R"({"result1129":"ok","error1129":null})"},
      {OP(SessionViewApiB::Call1130("t")), "POST", "session-view-b/1130", R"({"text1130":"t"})",
       Ok(StateResultJson("k1")), AccountResultJson("k1"), StateJson("k1")},
      {OP(ActionPopupApiD::Get1190()), "GET", "action-popup-d/1190", "", Ok(kRewardRecords1190),
       kRewardRecords1190},
      {OP(ActionPopupApiE::Post1194()), "POST", "action-popup-e/1194", kEmpty, Ok(kEmpty), kDone},
      {OP(ActionPopupApiF::Get1259()), "GET", "action-popup-f/1259", "", Ok(kTickets1259), kTickets1259},
      {OP(ActionPopupApiF::Get1260()), "GET", "action-popup-f/1260", "", Ok(kPrizes1260), kPrizes1260},
      {OP(ActionPopupApiF::Post1261()), "POST", "action-popup-f/1259", kEmpty, Ok(kGrant), kGrant},
  };
  return rows;
}

// "AccountApi::Post404("sword", 2)" -> "AccountApi.Post404"
std::string OperationOf(const char* call) {
  std::string name(call);
  name = name.substr(0, name.find('('));
  name.replace(name.find("::"), 2, ".");
  return name;
}

class EndpointConformanceTest : public EndpointFixture {};

TEST_F(EndpointConformanceTest, TheTableHasOneRowForEveryOperation) {
  std::map<std::string, int> rows;
  for (const Row& row : Rows()) ++rows[OperationOf(row.call)];
  std::map<std::string, int> declared;
  for (const auto& info : EndpointCatalog::All()) ++declared[info.FullName()];
  EXPECT_EQ(rows, declared);
  EXPECT_EQ(declared.size(), 289u);
}

TEST_F(EndpointConformanceTest, EveryOperationSendsItsRequestAndDeliversItsResult) {
  const std::string prefix = std::string(Config::ProtocolTexts::kPathPrefix) +
                             std::string(Config::ProtocolTexts::kPathSeparator);
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.call);
    session_.ClearJournal();
    SessionStateStore::Install(std::make_shared<SessionStateStore::Store>());
    session_.Route(row.method, row.target.substr(0, row.target.find('?')), row.answer);

    Engine::Task<std::string> task = row.run();
    Drive(task);
    std::string result;
    try {
      result = std::move(task).Result();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "failed: " << failure.what();
      continue;
    }

    const auto journal = Journal();
    ASSERT_EQ(journal.size(), 1u);
    const auto& request = journal.front();
    EXPECT_EQ(request.Http.Method, row.method);
    EXPECT_EQ(request.Http.Target, prefix + row.target);
    if (row.body.empty()) {
      EXPECT_TRUE(request.Http.Body.empty()) << "a body was uploaded: " << request.Json;
    } else {
      EXPECT_GT(request.Counter, 0) << "the body was not an envelope of the session";
      EXPECT_EQ(request.Json, row.body);
    }
    EXPECT_EQ(result, row.expected);
    if (!row.stored.empty()) {
      EXPECT_EQ(StoredJson(), row.stored);
    }
  }
}

}  // namespace
}  // namespace Tarv::Http::Testing
