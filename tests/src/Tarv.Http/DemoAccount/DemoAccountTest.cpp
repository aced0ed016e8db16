// The demo account over the real client: the endpoints' own calls through ApiClient, the
// session envelopes and the loopback backend, as the program meets the local backend.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/AuthApi.h"
#include "Tarv.Http/Endpoints/BootPrefetchApi.h"
#include "Tarv.Http/Endpoints/HubApi.h"
#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "Tarv.Http/Endpoints/PlatformTicketApi.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Http/Endpoints/StateBootstrapApi.h"
#include "Tarv.Http/Endpoints/StateBootstrapApiB.h"
#include "Tarv.Http/Endpoints/WidgetDataApi.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "Tarv.Steam/SteamTexts.h"
#include "Tarv.UI/Shop/Exchange/ExchangeTexts.h"
#include "engine/platform/SteamTicket.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoShopPrices.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;
using Settings = TestSupport::DemoAccountSettings;
namespace Protocol = Config::ProtocolTexts;

constexpr std::uint64_t kFirst = Demo::kEntries[0].id;
constexpr std::uint64_t kSecond = Demo::kEntries[1].id;

class DemoAccountTest : public DemoAccountFixture {
 protected:
  std::int64_t ReadBalance() {
    auto account = Await(AccountApi::Get387());
    EXPECT_TRUE(account && account->Account);
    return account && account->Account ? account->Account->balance : -1;
  }

  std::shared_ptr<Dto::StateRecord> ReadState() { return Await(AccountApi::GetState()); }

  static std::int64_t Held(const Dto::InventoryPartRecord::Entries& array, std::string_view id) {
    if (!array) return 0;
    for (const auto& entry : *array) {
      if (entry.id == id) return entry.amount;
    }
    return 0;
  }
};

// ---- signing in

TEST_F(DemoAccountTest, NameAndPasswordSignInAnswersTheAccountOrTheRefusal) {
  struct Case {
    const char* name;
    const char* password;
    bool locked;
    const char* outcome;
  };
  const Case cases[] = {
      {"demo", "demo-pass", false, "ok"},
      {"demo", "Demo-pass", false, "401 INVALID_CREDENTIALS"},  // the password as typed
      {"demox", "demo-pass", false, "401 INVALID_CREDENTIALS"},
      {"", "", false, "401 INVALID_CREDENTIALS"},
      {"demo", "demo-pass", true, "423 ACCOUNT_LOCKED"},
      {"demo", "wrong", true, "401 INVALID_CREDENTIALS"},  // a lock says nothing to strangers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.password + (c.locked ? " locked" : ""));
    Settings settings;
    settings.Locked = c.locked;
    TestSupport::DemoAccount& demo = Start(settings);
    EXPECT_EQ(OutcomeOf(AuthApi::Post487(c.name, c.password)), c.outcome);
    if (std::string(c.outcome) != "ok") continue;
    auto answer = Await(AuthApi::Post487(c.name, c.password));
    ASSERT_TRUE(answer && answer->Account && answer->Token);
    EXPECT_EQ(*answer->Token, demo.AccountToken());
    EXPECT_EQ(answer->Account->balance, Demo::kStartingBalance);
    EXPECT_EQ(answer->Account->loginName, std::string(Demo::kUserName));
  }
}

TEST_F(DemoAccountTest, TokensAreRandomPerAccount) {
  const std::string first = Start().AccountToken();
  const std::string second = Start().AccountToken();
  EXPECT_GE(first.size(), 32u);
  EXPECT_NE(first, second);
}

TEST_F(DemoAccountTest, TokenSignInTakesTheAccountOrAnEntryTokenAndAnswersTheAccountToken) {
  TestSupport::DemoAccount& demo = Start();
  ApiClient::SetAuthToken(demo.AccountToken());
  auto byAccount = Await(AccountApi::Get387());
  ASSERT_TRUE(byAccount && byAccount->Token && byAccount->Account);
  EXPECT_EQ(*byAccount->Token, demo.AccountToken());

  // The entry select keeps the entry token as the remembered one.
  EnterFirstEntry();
  auto byEntry = Await(AccountApi::Get387());
  ASSERT_TRUE(byEntry && byEntry->Token);
  EXPECT_EQ(*byEntry->Token, demo.AccountToken());
}

// Every route but the open ones refuses an absent or wrong token, and a token of the other
// kind: the account routes take the account token, the entry routes an entry token.
TEST_F(DemoAccountTest, EveryGuardedRouteRefusesAWrongOrAbsentToken) {
  enum class Takes { Account, Entry };
  struct Route {
    const char* name;
    Takes takes;
    std::function<std::string()> call;
  };
  const std::string key = "guild";
  const std::vector<Route> routes = {
      {"Post1163", Takes::Account, [] { return OutcomeOf(PlatformTicketApi::Post1163("00")); }},
      {"Get388", Takes::Account, [] { return OutcomeOf(AccountApi::Get388()); }},
      {"Delete389", Takes::Account, [] { return OutcomeOf(AccountApi::Delete389(kSecond)); }},
      {"PostSignIn", Takes::Account, [] { return OutcomeOf(AccountApi::PostSignIn(kFirst)); }},
      {"GetState", Takes::Entry, [] { return OutcomeOf(AccountApi::GetState()); }},
      {"Get984", Takes::Entry, [] { return OutcomeOf(StateBootstrapApi::Get984()); }},
      {"Get1146", Takes::Entry, [] { return OutcomeOf(StateBootstrapApiB::Get1146()); }},
      {"Get528", Takes::Entry, [] { return OutcomeOf(MenuListApi::Get528(1)); }},
      {"Post529", Takes::Entry, [] { return OutcomeOf(MenuListApi::Post529("offer_starter")); }},
      {"Get1167", Takes::Entry, [] { return OutcomeOf(HubApi::Get1167()); }},
      {"Post1168", Takes::Entry, [] { return OutcomeOf(HubApi::Post1168("unlock_scout")); }},
      {"PostBuyItem", Takes::Entry,
       [] { return OutcomeOf(AccountApi::PostBuyItem("plain_01", 1)); }},
      {"PostSellItem", Takes::Entry,
       [] { return OutcomeOf(AccountApi::PostSellItem("plain_01", 1)); }},
      {"Get497", Takes::Entry, [] { return OutcomeOf(WidgetDataApi::Get497()); }},
      {"Get733", Takes::Entry, [key] { return OutcomeOf(PlayerDataApi::Get733(key)); }},
      {"Post741", Takes::Entry, [] { return OutcomeOf(PlayerDataApi::Post741("attempt-1")); }},
      {"Post747", Takes::Entry, [key] { return OutcomeOf(PlayerDataApi::Post747(key, 1)); }},
      {"Get746", Takes::Entry, [key] { return OutcomeOf(PlayerDataApi::Get746(key)); }},
      {"Get748", Takes::Entry, [key] { return OutcomeOf(PlayerDataApi::Get748(key)); }},
      {"Post749", Takes::Entry,
       [key] {
         return OutcomeOf(PlayerDataApi::Post749(key, std::string(Demo::kMenuEntryOfferId)));
       }},
      {"Get758", Takes::Entry, [key] { return OutcomeOf(PlayerDataApi::Get758(key)); }},
      {"Post762", Takes::Entry, [key] { return OutcomeOf(PlayerDataApi::Post762(key, "Owls")); }},
      {"Call764", Takes::Entry, [key] { return OutcomeOf(PlayerDataApi::Call764(key)); }},
  };
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  const std::string entryToken = demo.EntryTokens().at(0);
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    ApiClient::SetAuthToken("");
    EXPECT_EQ(route.call(), "401 UNAUTHORIZED") << "no token";
    ApiClient::SetAuthToken("not-a-token");
    EXPECT_EQ(route.call(), "401 UNAUTHORIZED") << "a wrong token";
    ApiClient::SetAuthToken(route.takes == Takes::Account ? entryToken : demo.AccountToken());
    EXPECT_EQ(route.call(), "401 UNAUTHORIZED") << "the other kind of token";
  }
  // Nothing was changed by the refused calls.
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance);
  ApiClient::SetAuthToken(demo.AccountToken());
  auto entries = Await(AccountApi::Get388());
  ASSERT_TRUE(entries);
  EXPECT_EQ(entries->size(), Demo::kEntries.size());
}

TEST_F(DemoAccountTest, OpenRoutesNeedNoToken) {
  Start();
  auto prefetch = Await(BootPrefetchApi::Get1180());
  ASSERT_TRUE(prefetch);
  ASSERT_EQ(prefetch->size(), Demo::kPrefetch.size());
  EXPECT_EQ((*prefetch)[0]->key, std::string(Demo::kPrefetch[0].key));
  EXPECT_EQ(OutcomeOf(AuthApi::Post487("demo", "demo-pass")), "ok");
  EXPECT_EQ(OutcomeOf(AuthApi::Post488("newcomer", "pw12345", "new@example.org", std::nullopt)),
            "ok");
  // The account's own name and one registered before are taken, whatever their case.
  EXPECT_EQ(OutcomeOf(AuthApi::Post488("Demo", "pw12345", "x@example.org", std::nullopt)),
            "409 name_taken");
  EXPECT_EQ(OutcomeOf(AuthApi::Post488("NEWCOMER", "pw12345", "y@example.org", std::nullopt)),
            "409 name_taken");
}

// ---- the store ticket

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

TEST_F(DemoAccountTest, TheTicketIsCheckedWithTheSharedSecretAndTheStoreUserId) {
  struct Case {
    const char* what;
    std::string backendSecret;
    std::uint64_t backendUser;
    std::string ticketSecret;
    std::uint64_t ticketUser;
    std::string identity;
    const char* outcome;
  };
  const std::string identity(Steam::SteamTexts::kTicketIdentity);
  const Case cases[] = {
      {"good", "s3cret", 76561, "s3cret", 76561, identity, "ok"},
      {"any user when none is set", "s3cret", 0, "s3cret", 42, identity, "ok"},
      {"bad secret", "s3cret", 76561, "other", 76561, identity, "403 TICKET_INVALID"},
      {"another user", "s3cret", 76561, "s3cret", 76562, identity, "403 TICKET_INVALID"},
      {"another service", "s3cret", 76561, "s3cret", 76561, "elsewhere", "403 TICKET_INVALID"},
      {"no secret on the backend", "", 76561, "s3cret", 76561, identity,
       "403 STORE_NOT_CONFIGURED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings settings;
    settings.StoreTicketSecret = c.backendSecret;
    settings.StoreUserId = c.backendUser;
    TestSupport::DemoAccount& demo = Start(settings);
    ApiClient::SetAuthToken(demo.AccountToken());
    Engine::SteamTicketClaims claims;
    claims.steamId = c.ticketUser;
    claims.identity = c.identity;
    claims.issuedAtUnixSeconds = 1'700'000'000;
    const std::string ticket = Hex(Engine::SteamTicket::Issue(claims, c.ticketSecret));
    EXPECT_EQ(OutcomeOf(PlatformTicketApi::Post1163(ticket)), c.outcome);
    if (std::string(c.outcome) != "ok") continue;
    auto answer = Await(PlatformTicketApi::Post1163(ticket));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->TextA, std::to_string(c.ticketUser));
    EXPECT_EQ(answer->TextB, std::string(Demo::kUserName));
  }
  // A ticket that is no hexadecimal text at all.
  Settings settings;
  settings.StoreTicketSecret = "s3cret";
  ApiClient::SetAuthToken(Start(settings).AccountToken());
  EXPECT_EQ(OutcomeOf(PlatformTicketApi::Post1163("zz-not-hex")), "403 TICKET_INVALID");
}

// ---- entries and state

TEST_F(DemoAccountTest, EntriesListSignInAndDeleteAndTheStateOfTheEntry) {
  TestSupport::DemoAccount& demo = Start();
  ApiClient::SetAuthToken(demo.AccountToken());
  auto entries = Await(AccountApi::Get388());
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0]->id, kFirst);
  EXPECT_EQ((*entries)[0]->name, demo.DisplayName());
  EXPECT_EQ((*entries)[1]->id, kSecond);
  EXPECT_EQ((*entries)[1]->name, std::string(Demo::kEntries[1].name));
  EXPECT_EQ((*entries)[1]->number, Demo::kEntries[1].number);

  EXPECT_EQ(OutcomeOf(AccountApi::PostSignIn(999)), "404 ENTRY_NOT_FOUND");
  auto second = Await(AccountApi::PostSignIn(kSecond));
  ASSERT_TRUE(second && second->Token && second->Account);
  ASSERT_EQ(demo.EntryTokens().size(), 1u);
  EXPECT_EQ(*second->Token, demo.EntryTokens()[0]);
  EXPECT_NE(*second->Token, demo.AccountToken());

  ApiClient::SetAuthToken(*second->Token);
  auto state = ReadState();
  ASSERT_TRUE(state && state->profile && state->inventory && state->loadout);
  EXPECT_EQ(state->profile->name, std::string(Demo::kEntries[1].name));
  EXPECT_EQ(state->profile->amount1, Demo::kEntries[1].walletB);
  EXPECT_EQ(state->profile->amount5, static_cast<std::int64_t>(kSecond));
  EXPECT_FALSE(state->flags && state->flags->flag);  // nothing leaves the enter flow
  auto listA = Await(StateBootstrapApi::Get984());
  auto listB = Await(StateBootstrapApiB::Get1146());
  // The entry's slot presets: two, the second in its own colour.
  ASSERT_TRUE(listA);
  ASSERT_EQ(listA->size(), 2u);
  EXPECT_EQ((*listA)[0]->key, std::string(Demo::kDataPresetKeyA));
  ASSERT_TRUE((*listA)[1]->slots);
  EXPECT_EQ((*listA)[1]->slots->colour, std::string(Demo::kDataPresetColourB));
  // The entry's item presets: three, the first holding the starting loadout.
  ASSERT_TRUE(listB);
  ASSERT_EQ(listB->size(), 3u);
  EXPECT_EQ((*listB)[0]->second, std::string("demo_strike,demo_tonic,demo_ward"));

  // Deleting the entry ends its token too.
  ApiClient::SetAuthToken(demo.AccountToken());
  EXPECT_EQ(OutcomeOf(AccountApi::Delete389(kSecond)), "ok");
  EXPECT_EQ(OutcomeOf(AccountApi::Delete389(kSecond)), "404 ENTRY_NOT_FOUND");
  entries = Await(AccountApi::Get388());
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ((*entries)[0]->id, kFirst);
  ApiClient::SetAuthToken(*second->Token);
  EXPECT_EQ(OutcomeOf(AccountApi::GetState()), "401 UNAUTHORIZED");
}

// The first entry's state holds what a battle with the player's own units is prepared from:
// the attributes, the name colour and carried items, the battle item, an effect source and a
// team of two members (with the character, three units).
TEST_F(DemoAccountTest, TheFirstEntrysStateCarriesTheCharacterAndItsTeam) {
  Start();
  EnterFirstEntry();
  auto state = ReadState();
  ASSERT_TRUE(state && state->profile && state->loadout && state->attributes);
  const Dto::AttributePartRecord& attributes = *state->attributes;
  EXPECT_EQ((std::array<std::int32_t, 5>{attributes.attribute0, attributes.attribute1,
                                         attributes.attribute2, attributes.attribute3,
                                         attributes.attribute4}),
            Demo::kAttributes);
  const Dto::LoadoutPartRecord& loadout = *state->loadout;
  EXPECT_EQ(loadout.labelB, std::string(Demo::kNameColour));
  // The hub dresses its figure from the equipment slots, for which the demo has no parts; the
  // weapon slot holds the leader's weapon, which its basic attack deals its damage with.
  EXPECT_FALSE(loadout.equippedA || loadout.equippedB || loadout.equippedC || loadout.equippedD);
  EXPECT_EQ(loadout.equippedE, std::optional<std::string>(std::string(Demo::kLeaderWeapon)));
  ASSERT_TRUE(loadout.ids);
  EXPECT_EQ(loadout.ids->size(), std::size(Demo::kLoadoutIds));
  EXPECT_EQ(state->profile->equipped, std::string(Demo::kBattleItem));
  ASSERT_TRUE(state->effectSources && state->effectSources->size() == 1u);
  ASSERT_TRUE((*state->effectSources)[0].effects);
  EXPECT_EQ((*(*state->effectSources)[0].effects)[0].key, std::string(Demo::kEffectSourceKey));
  ASSERT_TRUE(state->pickList);
  EXPECT_EQ(*state->pickList, std::vector<std::int64_t>(Demo::kTeam.begin(), Demo::kTeam.end()));
}

// ---- actions whose re-read agrees with what the client computes

TEST_F(DemoAccountTest, ShopTradesChangeTheWalletsAndTheInventoryAsTheShopComputesThem) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  const std::int64_t wallet = Demo::kEntries[0].walletB;
  // plain_02: second of its list, 100 + 10 per place from wallet B, sold for 25 + 2.
  EXPECT_EQ(OutcomeOf(AccountApi::PostBuyItem("plain_02", 2)), "ok");
  // plain_05: fifth of its list, so paid from the balance: 20 + 5 * 4.
  EXPECT_EQ(OutcomeOf(AccountApi::PostBuyItem("plain_05", 3)), "ok");
  // supply_01 is a stackable.
  EXPECT_EQ(OutcomeOf(AccountApi::PostBuyItem("supply_01", 1)), "ok");
  EXPECT_EQ(OutcomeOf(AccountApi::PostSellItem("plain_02", 1)), "ok");

  auto state = ReadState();
  ASSERT_TRUE(state && state->profile && state->inventory);
  EXPECT_EQ(state->profile->amount1, wallet - 2 * 110 - 100 + 27);
  EXPECT_EQ(Held(state->inventory->categoryA, "plain_02"), 1);
  EXPECT_EQ(Held(state->inventory->categoryA, "plain_05"), 3);
  EXPECT_EQ(Held(state->inventory->stackables, "supply_01"), 1);
  EXPECT_EQ(ReadBalance(), Demo::kStartingBalance - 3 * 40);
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - 3 * 40);

  // Refusals change nothing.
  struct Refusal {
    bool buy;
    const char* id;
    std::int64_t quantity;
    const char* outcome;
  };
  const Refusal refusals[] = {
      {true, "no_such_item", 1, "404 ITEM_NOT_FOUND"},
      {true, "plain_01", 0, "400 BAD_QUANTITY"},
      {true, "plain_01", -3, "400 BAD_QUANTITY"},
      {true, "plain_01", 1'000'000'000'000'000, "409 INSUFFICIENT_FUNDS"},  // no wrap-around
      {false, "plain_02", 2, "409 NOT_ENOUGH_ITEMS"},
      {false, "plain_03", 1, "409 NOT_ENOUGH_ITEMS"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(OutcomeOf(r.buy ? AccountApi::PostBuyItem(r.id, r.quantity)
                              : AccountApi::PostSellItem(r.id, r.quantity)),
              r.outcome);
  }
  auto after = ReadState();
  ASSERT_TRUE(after && after->profile);
  EXPECT_EQ(after->profile->amount1, state->profile->amount1);
  // Selling the last one takes the entry away, as the client's inventory does.
  EXPECT_EQ(OutcomeOf(AccountApi::PostSellItem("plain_02", 1)), "ok");
  after = ReadState();
  EXPECT_FALSE(std::any_of(after->inventory->categoryA->begin(), after->inventory->categoryA->end(),
                           [](const auto& e) { return e.id == "plain_02"; }));
}

TEST_F(DemoAccountTest, OffersUnlocksAndRefillsArePaidFromTheBalanceOnce) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  std::int64_t balance = Demo::kStartingBalance;

  EXPECT_EQ(OutcomeOf(MenuListApi::Post529("offer_follow_up")), "409 REQUIREMENT_MISSING");
  EXPECT_EQ(OutcomeOf(MenuListApi::Post529("offer_starter")), "ok");
  balance -= Demo::kOffers[0].price;
  EXPECT_EQ(OutcomeOf(MenuListApi::Post529("offer_starter")), "409 ALREADY_OWNED");
  EXPECT_EQ(OutcomeOf(MenuListApi::Post529("no_such_offer")), "404 OFFER_NOT_FOUND");
  auto offers = Await(MenuListApi::Get528(1));
  ASSERT_TRUE(offers && offers->Offers && offers->PurchasedKeys);
  EXPECT_EQ(offers->Offers->size(), Demo::kOffers.size());
  EXPECT_EQ(*offers->PurchasedKeys, std::vector<std::string>{"offer_starter"});
  auto state = ReadState();
  // Each item lands in its family's array.
  for (std::string_view key : {Demo::kOffers[0].itemKey1A, Demo::kOffers[0].itemKey3}) {
    const auto price = TestSupport::DemoShopPrices::Find(key);
    ASSERT_TRUE(price) << key;
    EXPECT_EQ(Held((*state->inventory).*(price->array), key), 1) << key;
  }

  EXPECT_EQ(OutcomeOf(HubApi::Post1168("unlock_scout")), "ok");
  balance -= Demo::kUnlocks[0].price;
  EXPECT_EQ(OutcomeOf(HubApi::Post1168("unlock_scout")), "409 ALREADY_OWNED");

  auto before = Await(PlayerDataApi::Get733("hub"));
  ASSERT_TRUE(before && before->info && before->state);
  EXPECT_EQ(before->state->remaining, Demo::kStartingAttempts);
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post741(*before->info->id)), "ok");
  balance -= 30;
  auto after = Await(PlayerDataApi::Get733("hub"));
  ASSERT_TRUE(after && after->state);
  EXPECT_EQ(after->state->remaining, 8);

  EXPECT_EQ(ReadBalance(), balance);
  EXPECT_EQ(demo.Balance(), balance);
}

// The hub's menu entry carries all four parts, its status follows the activity (a reveal shows
// as claimed); another key answers the plain activity without grant or standing.
TEST_F(DemoAccountTest, TheHubsMenuEntryCarriesItsGrantAndStanding) {
  Start();
  EnterFirstEntry();
  auto entry = Await(PlayerDataApi::Get733(std::string(Demo::kMenuEntryKey)));
  ASSERT_TRUE(entry && entry->info && entry->state && entry->grant && entry->standing);
  EXPECT_TRUE(entry->info->open);
  // Its end is days ahead of the backend's clock, as a running event's is.
  const std::string soonest = TestSupport::Demo::TimeFromNow(Demo::kMenuEntryEndSeconds - 60);
  const std::string latest = TestSupport::Demo::TimeFromNow(Demo::kMenuEntryEndSeconds + 60);
  EXPECT_GE(entry->info->endTime.value_or(""), soonest);
  EXPECT_LE(entry->info->endTime.value_or(""), latest);
  EXPECT_EQ(entry->info->furtherReference, std::string(Demo::kMenuEntryState));
  EXPECT_EQ(entry->grant->number, Demo::kMenuEntryGrantNumber);
  EXPECT_EQ(entry->standing->rank, std::optional<std::int32_t>(Demo::kOwnRank));
  EXPECT_EQ(entry->state->numberA, Demo::kOwnScore);
  EXPECT_FALSE(entry->state->claimed);
  ASSERT_TRUE(Await(PlayerDataApi::Get738(std::string(Demo::kMenuEntryKey))));
  entry = Await(PlayerDataApi::Get733(std::string(Demo::kMenuEntryKey)));
  ASSERT_TRUE(entry && entry->state);
  EXPECT_TRUE(entry->state->claimed);

  auto other = Await(PlayerDataApi::Get733("attempts-a"));
  ASSERT_TRUE(other && other->info);
  EXPECT_FALSE(other->grant);
  EXPECT_FALSE(other->standing);

  // Every entry ranks on the one board the ranking pages answer, so the fixed bar's entry
  // (its status read both ways) shows the same rank and score as the menu entry.
  const std::string fixedKey(Config::KeyTexts::kMenuFixedEntryKey);
  auto fixedEntry = Await(PlayerDataApi::Get733(fixedKey));
  auto fixedStatus = Await(PlayerDataApi::Get735(fixedKey));
  ASSERT_TRUE(fixedEntry && fixedEntry->state && fixedStatus);
  for (const Dto::PlayerDataRecord735* status : {&*fixedEntry->state, &*fixedStatus}) {
    EXPECT_EQ(status->numberA, entry->state->numberA);
    EXPECT_EQ(status->numberB, entry->state->numberB);
    EXPECT_EQ(status->numberB, Demo::kOwnRank);
  }
}

// The entry's keyed row and its one offer: bought once from the balance, then owned in the
// state's unlocks; an unknown offer is not found.
TEST_F(DemoAccountTest, TheMenuEntryOfferIsBoughtOnceAndThenOwned) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  const std::string key(Demo::kMenuEntryKey);
  auto rows = Await(PlayerDataApi::Get746(key));
  ASSERT_TRUE(rows && rows->size() == 1u);
  EXPECT_EQ((*rows)[0]->key, std::string(Demo::kMenuEntryCode));
  auto offers = Await(PlayerDataApi::Get748(key));
  ASSERT_TRUE(offers && offers->size() == 1u);
  const std::string id = (*offers)[0]->id.value_or(std::string());
  EXPECT_EQ((*offers)[0]->price, Demo::kMenuEntryOfferPrice);

  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post749(key, "no_such_offer")), "404 OFFER_NOT_FOUND");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post749(key, id)), "ok");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post749(key, id)), "409 ALREADY_OWNED");
  const std::int64_t balance = Demo::kStartingBalance - Demo::kMenuEntryOfferPrice;
  EXPECT_EQ(ReadBalance(), balance);
  EXPECT_EQ(demo.Balance(), balance);
  EXPECT_EQ(Held(ReadState()->inventory->unlocks, id), 1);
}

// The offers as the exchange shop lists them, and the exchanges in an order that meets each
// refusal once: the replacing offer before its item is owned, a material the entry lacks, the
// owned look a second time, then the first material spent to the last piece. The look is
// unlocked, not added to an item list.
TEST_F(DemoAccountTest, TheExchangeTakesTheMaterialsAndTheItemAnOfferReplaces) {
  Start();
  EnterFirstEntry();
  const std::string shop = "exchange-main";
  auto offers = Await(PlayerDataApi::Get739(shop));
  ASSERT_TRUE(offers && offers->offersA && offers->offersE);
  const auto ids = [](const std::vector<Dto::ExchangeOfferRecord739>& list) {
    std::vector<std::string> out;
    for (const auto& offer : list) out.push_back(offer.id.value_or("?"));
    return out;
  };
  EXPECT_EQ(ids(*offers->offersA),
            (std::vector<std::string>{"twosided_07", "twosided_12", "twosided_20"}));
  EXPECT_EQ(ids(*offers->offersE),
            (std::vector<std::string>{"plain_03", std::string(Demo::kExchangeLook)}));
  EXPECT_EQ((*offers->offersA)[2].requiredId, "twosided_07");
  EXPECT_EQ((*offers->offersE)[1].category, std::string(Tarv::Config::KeyTexts::kGrantOwned));

  const std::string shard(Tarv::UI::ExchangeTexts::kMaterialA);
  const std::string look(Demo::kExchangeLook);
  EXPECT_EQ(Held(ReadState()->inventory->stackables, shard), Demo::kStartingMaterial);
  struct Step {
    std::string id;
    const char* outcome;
    std::int64_t shardsAfter;
  };
  for (const Step& step : std::vector<Step>{
           {"twosided_20", "409 REQUIREMENT_MISSING", 18},  // its twosided_07 is not owned
           {"twosided_12", "409 NOT_ENOUGH_ITEMS", 18},     // the entry holds no second material
           {"twosided_07", "ok", 14},
           {"twosided_20", "ok", 12},
           {look, "ok", 6},
           {look, "409 ALREADY_OWNED", 6},  // nothing taken for a look owned already
           {"plain_03", "ok", 0},           // the exact rest
           {"plain_03", "409 NOT_ENOUGH_ITEMS", 0},
           {"no_such_offer", "404 OFFER_NOT_FOUND", 0}}) {
    EXPECT_EQ(OutcomeOf(PlayerDataApi::Post740(shop, step.id)), step.outcome) << step.id;
    EXPECT_EQ(Held(ReadState()->inventory->stackables, shard), step.shardsAfter) << step.id;
  }
  auto state = ReadState();
  EXPECT_EQ(Held(state->inventory->categoryE, "twosided_07"), 0) << "replaced";
  EXPECT_EQ(Held(state->inventory->categoryE, "twosided_20"), 1);
  EXPECT_EQ(Held(state->inventory->categoryE, "twosided_12"), 0);
  EXPECT_EQ(Held(state->inventory->categoryA, "plain_03"), 1);
  EXPECT_EQ(Held(state->inventory->unlocks, look), 1);
}

TEST_F(DemoAccountTest, APurchaseTheBalanceCannotPayIsRefused) {
  Settings settings;
  settings.StartingBalance = 29;
  TestSupport::DemoAccount& demo = Start(settings);
  EnterFirstEntry();
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post741("attempt-1")), "409 INSUFFICIENT_FUNDS");
  EXPECT_EQ(OutcomeOf(MenuListApi::Post529("offer_starter")), "409 INSUFFICIENT_FUNDS");
  EXPECT_EQ(OutcomeOf(HubApi::Post1168("unlock_scout")), "409 INSUFFICIENT_FUNDS");
  EXPECT_EQ(demo.Balance(), 29);
}

TEST_F(DemoAccountTest, ATrackClaimAndARevealArePaidOnce) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  auto track = Await(PlayerDataApi::Get745("hub"));
  ASSERT_TRUE(track);
  ASSERT_EQ(track->size(), Demo::kTrack.size());
  // Wire flag A is "claimed", flag B "claimable now": every step not claimed yet.
  EXPECT_FALSE((*track)[0]->flagA);
  EXPECT_TRUE((*track)[0]->flagB);
  EXPECT_EQ((*track)[0]->kind, std::string(Protocol::kGrantKindA));

  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post747("hub", 1)), "ok");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post747("hub", 1)), "409 ALREADY_CLAIMED");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post747("hub", 2)), "ok");  // wallet B
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post747("hub", 99)), "404 OFFER_NOT_FOUND");
  track = Await(PlayerDataApi::Get745("hub"));
  EXPECT_TRUE((*track)[0]->flagA);
  EXPECT_TRUE((*track)[1]->flagA);
  EXPECT_FALSE((*track)[2]->flagA);
  EXPECT_FALSE((*track)[0]->flagB);
  EXPECT_FALSE((*track)[1]->flagB);
  EXPECT_TRUE((*track)[2]->flagB);

  auto reveal = Await(PlayerDataApi::Get738("hub"));
  auto again = Await(PlayerDataApi::Get738("hub"));
  ASSERT_TRUE(reveal && again);
  EXPECT_EQ(reveal->amount, Demo::kRevealAmount);
  auto activity = Await(PlayerDataApi::Get735("hub"));
  ASSERT_TRUE(activity);
  EXPECT_TRUE(activity->claimed);

  const std::int64_t balance =
      Demo::kStartingBalance + Demo::kTrack[0].amount + Demo::kRevealAmount;
  EXPECT_EQ(ReadBalance(), balance);
  EXPECT_EQ(demo.Balance(), balance);
  EXPECT_EQ(ReadState()->profile->amount1, Demo::kEntries[0].walletB + Demo::kTrack[1].amount);
}

TEST_F(DemoAccountTest, GroupActionsChangeTheGroupTheNextReadShows) {
  Start();
  EnterFirstEntry();
  const std::string key = "guild";
  auto none = Await(PlayerDataApi::Get758(key));
  EXPECT_FALSE(none);
  auto invites = Await(PlayerDataApi::Get761(key));
  ASSERT_TRUE(invites);
  EXPECT_EQ(invites->size(), 1u);
  for (const auto& [filter, found] :
       {std::pair{"", 1u}, {"OWL", 1u}, {"night o", 1u}, {"zzz", 0u}}) {
    SCOPED_TRACE(filter);
    auto groups = Await(PlayerDataApi::Get759(key, filter));
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->size(), found);
  }

  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post762(key, "  ")), "409 GROUP_NAME_EMPTY");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post762(key, "night owls")), "409 GROUP_NAME_TAKEN");
  auto created = Await(PlayerDataApi::Post762(key, "Owls"));
  ASSERT_TRUE(created);
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post762(key, "Owls again")), "409 GROUP_ALREADY_MEMBER");
  auto group = Await(PlayerDataApi::Get758(key));
  ASSERT_TRUE(group && group->members);
  EXPECT_EQ(group->name, "Owls");
  EXPECT_EQ(group->leaderNumber, static_cast<std::int64_t>(kFirst));
  EXPECT_EQ(group->members->size(), 1u);
  EXPECT_EQ(group->groupId, created->groupId);

  // A player asks to join (kind K); accepting adds the member.
  auto requests = Await(PlayerDataApi::Get760(key));
  ASSERT_TRUE(requests && requests->size() == 1u);
  const auto request = (*requests)[0];
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post767(key, request->kind.value_or(""), request->id,
                                             std::optional<std::string>("accept"))),
            "ok");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post767(key, request->kind.value_or(""), request->id,
                                             std::optional<std::string>("accept"))),
            "409 GROUP_REQUEST_NOT_FOUND");
  group = Await(PlayerDataApi::Get758(key));
  EXPECT_EQ(group->members->size(), 2u);
  EXPECT_TRUE(Await(PlayerDataApi::Get760(key))->empty());

  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post765(key, static_cast<std::int64_t>(kFirst))),
            "409 GROUP_PLAYER_IS_SELF");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post763(key)), "409 GROUP_LEADER_CANNOT_LEAVE");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Call764(key)), "ok");
  EXPECT_FALSE(Await(PlayerDataApi::Get758(key)));
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Call764(key)), "409 GROUP_NOT_MEMBER");

  // Without a group, the other group's invitation can be taken.
  invites = Await(PlayerDataApi::Get761(key));
  ASSERT_TRUE(invites && invites->size() == 1u);
  const auto invite = (*invites)[0];
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post767(key, invite->kind.value_or(""), invite->id,
                                             std::optional<std::string>("accept"))),
            "ok");
  group = Await(PlayerDataApi::Get758(key));
  ASSERT_TRUE(group);
  EXPECT_EQ(group->name, std::string(Demo::kOtherGroupName));
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Call764(key)), "409 GROUP_NOT_LEADER");
  EXPECT_EQ(OutcomeOf(PlayerDataApi::Post763(key)), "ok");
  EXPECT_FALSE(Await(PlayerDataApi::Get758(key)));
}

TEST_F(DemoAccountTest, EachEntryKeepsItsOwnStateAndTheAccountOneBalance) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  EXPECT_EQ(OutcomeOf(AccountApi::PostBuyItem("plain_02", 1)), "ok");
  EXPECT_EQ(OutcomeOf(AccountApi::PostBuyItem("plain_05", 1)), "ok");
  ApiClient::SetAuthToken(demo.AccountToken());
  auto second = Await(AccountApi::PostSignIn(kSecond));
  ApiClient::SetAuthToken(*second->Token);
  auto state = ReadState();
  EXPECT_EQ(state->profile->amount1, Demo::kEntries[1].walletB);
  EXPECT_EQ(Held(state->inventory->categoryA, "plain_02"), 0);
  EXPECT_EQ(ReadBalance(), Demo::kStartingBalance - 40);
}

// ---- the failure options

TEST_F(DemoAccountTest, FailureOptionsShapeTheKeyExchangeAndThePrefetch) {
  struct Case {
    const char* what;
    Settings::Notice notice;
    std::optional<std::string> version;
    std::string_view status;
    const char* contentVersion;
  };
  const Case cases[] = {
      {"normal", Settings::Notice::None, std::nullopt, Protocol::kKeyExchangeAccepted, "1"},
      {"status A", Settings::Notice::StatusA, std::nullopt, Protocol::kKeyExchangeNoticeD, "1"},
      {"status B", Settings::Notice::StatusB, std::nullopt, Protocol::kKeyExchangeNoticeB, "1"},
      {"a content version", Settings::Notice::None, "0.2.0", Protocol::kKeyExchangeAccepted,
       "0.2.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings settings;
    settings.KeyExchangeNotice = c.notice;
    settings.ContentVersion = c.version;
    demo_.emplace(session_, settings);
    auto answer = Await(SecureSessionHandshake::Run());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status.value_or(""), std::string(c.status));
    EXPECT_EQ(answer->contentVersion, std::string(c.contentVersion));
    // The notice answers one exchange: the next gets through.
    auto next = Await(SecureSessionHandshake::Run());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, std::string(Protocol::kKeyExchangeAccepted));
  }

  Settings failing;
  failing.FailingPrefetch = true;
  Start(failing);
  EXPECT_EQ(OutcomeOf(BootPrefetchApi::Get1180()), "500 PREFETCH_UNAVAILABLE");
}

}  // namespace
}  // namespace Tarv::Http::Testing
