#pragma once
// What a screen family's demo routes build on, so each family keeps its state and routes in a
// file of its own instead of growing DemoAccount.cpp.
//
// Family files: a family's routes live in tests/support/demo/DemoAccount<Family>.cpp, which
// defines the one function `void Add<Family>Routes(Routes&)` declared at the end of this
// header; DemoAccount.cpp's `kFamilies` list calls it (one line per family). A family's
// per-entry state is a struct of its own in its file, reached with `entry.Family<T>()` (made
// empty on first use). Handlers run under the account's lock, after their route's token
// check; a body that does not decode (`Body<R>`) answers 400. docs/wire-schema.md lists every
// route; a family adds its rows there.
// Thread: the routes run on the backend's thread, one at a time.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord735.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord984.h"
#include "Tarv.Dto/StateRecord.h"
#include "engine/records/Record.h"
#include "tests/support/demo/DemoAccountSettings.h"
#include "tests/support/session/SessionBackend.h"

namespace TestSupport::Demo {

// Which token a route takes.
enum class Takes {
  Nothing,  // open: the prefetch, the name-and-password sign-in, the registration
  Account,  // the account token
  AccountOrEntry,
  Entry,  // an entry token: the entry's own data
};

// One entry of the account: its player state and the families' own state.
class Entry {
 public:
  Tarv::Dto::StateRecord state;

  Tarv::Dto::ProfilePartRecord& Profile() { return *state.profile; }
  Tarv::Dto::InventoryPartRecord& Inventory() { return *state.inventory; }
  std::int64_t PlayerNumber() const { return state.profile->amount5; }

  template <class T>
  T& Family() {
    std::shared_ptr<void>& slot = families_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> families_;
};

// The account the entries belong to.
class Account {
 public:
  explicit Account(DemoAccountSettings given)
      : settings(std::move(given)), balance(settings.StartingBalance) {}
  virtual ~Account() = default;

  DemoAccountSettings settings;
  std::int64_t balance;

  // Credits a grant by kind: A the account's balance, B and C the entry's two wallets; other
  // kinds are the caller's (items go to the inventory).
  void Grant(Entry& entry, std::string_view kind, std::int64_t amount);
  // Debits price x quantity from the balance when it pays; false, nothing taken, when not.
  bool Pay(std::int64_t price, std::int64_t quantity = 1);
  // Appends an entry made from the starting state with this name and variant (a character the
  // creation screen made); answers the new entry's id, which signs it in, and the entry.
  virtual std::pair<std::uint64_t, Entry*> AddEntry(std::string name, std::string variant) = 0;
};

using Handler = std::function<SessionAnswer(Account&, const SessionRequest&, Entry*)>;

// A family whose per-entry state must outlive a restart of the local backend (a battle
// started before it and finished after it) names itself and writes and reads its state as
// text; DemoAccount::SaveState keeps that text per entry. Registering a name again replaces
// it. Families not kept start afresh after a restart.
struct KeptFamily {
  std::string name;
  std::function<std::string(Entry&)> save;  // "" when there is nothing to keep
  std::function<void(Entry&, std::string_view)> load;
};
void KeepFamily(KeptFamily family);
std::vector<KeptFamily> KeptFamilies();

// The time this many seconds from now (negative: ago), as the backend writes times
// ("2027-01-04T07:00:00Z"): for the demo's event starts and ends.
std::string TimeFromNow(std::int64_t seconds);

class Routes {
 public:
  virtual ~Routes() = default;
  // A route of its own; a path ending in '*' takes every path that starts with the rest.
  virtual void On(std::string method, std::string path, Takes takes, Handler handler) = 0;
  // A route under the player-data prefix "<prefix><key>/<sub>", with an entry token; sub may
  // end in '*'. Families' routes are tried before the account's own.
  virtual void Player(std::string method, std::string sub, Handler handler) = 0;
};

// ---- answers and bodies

template <class R>
SessionAnswer Answer(const R& record) {
  return SessionAnswer::Json(Engine::ToJson(record));
}
SessionAnswer Refused(int status, std::string_view code, std::string message);
SessionAnswer NotFound(std::string_view code, std::string_view what);

// A body that did not decode: the route answers 400, not a server failure.
struct BadBody : std::runtime_error {
  using std::runtime_error::runtime_error;
};
template <class R>
R Body(const SessionRequest& request) {
  try {
    return Engine::FromJson<R>(request.Json.empty() ? std::string_view("{}") : request.Json);
  } catch (const std::exception& e) {
    throw BadBody(e.what());
  }
}

// The key of a player-data path (the part after the prefix, before the next '/'), trimmed.
std::string PlayerKey(const SessionRequest& request);
// Whether have pays for quantity items at price: divided, not multiplied, so a huge quantity
// cannot wrap the product around into a small price.
bool CanPay(std::int64_t have, std::int64_t price, std::int64_t quantity);
// Adds amount of the item to the array (a new entry when there is none; an entry that falls
// below 1 goes, as the client's inventory does it).
void AddItem(Tarv::Dto::InventoryPartRecord::Entries& array, const std::string& id,
             std::int64_t amount);

// ---- the families (DemoAccount.cpp's kFamilies calls each)
void AddBattlesRoutes(Routes& routes);

// The progress track, the pick screen and its pool, the grant track (DemoAccountPicks.cpp).
void AddPicksRoutes(Routes& routes);
// Character creation: AccountApi.Post392 (DemoAccountCreation.cpp).
void AddCreationRoutes(Routes& routes);
// Crafting (DemoAccountCrafting.cpp); its materials go on the first entry at its making.
void AddCraftingRoutes(Routes& routes);
void AddCraftingMaterials(Tarv::Dto::InventoryPartRecord& inventory);

// The shop screens: the collection shop (DemoAccountShops.cpp).
void AddShopsRoutes(Routes& routes);

// The small menus: the bundle offer catalogues (DemoAccountMenus.cpp).
void AddMenusRoutes(Routes& routes);
// The one-action panels: code entry, claim grant, balance exchange, attempts refill
// (DemoAccountPanels.cpp).
void AddPanelsRoutes(Routes& routes);
// The bundle offers (DemoAccountOffers.cpp): the hub bar's bundles (Post744) and the fixed
// bar's (Post1009); MarkBundleStatus sets the bundle flags of the status of the entry's menu
// entry of this key (the fixed bar's key, or any other).
void AddOffersRoutes(Routes& routes);
void MarkBundleStatus(Entry& entry, std::string_view key, Tarv::Dto::PlayerDataRecord735& status);
// The candidate hub: pages, the pick list, summaries, fixed candidates, ids
// (DemoAccountCandidates.cpp).
void AddCandidatesRoutes(Routes& routes);
// The stage series: state, enter and claim of modes A, B and C (DemoAccountSeries.cpp).
void AddSeriesRoutes(Routes& routes);
// The encounter selection: the counts and the start record (DemoAccountEncounter.cpp).
void AddEncounterRoutes(Routes& routes);
// The catalogue screen: counts and blocked entries, the battle start (DemoAccountCatalogue.cpp).
void AddCatalogueRoutes(Routes& routes);
// The item shop and the unlock shop: offers, unlocks, their purchases
// (DemoAccountPanelShop.cpp).
void AddPanelShopRoutes(Routes& routes);
// The collection scene's purchase, AccountApi.Post406 (DemoAccountCollection.cpp).
void AddCollectionRoutes(Routes& routes);

// The battle modes: the duel's registration and opponent, the group battle's victory report
// (DemoAccountBattleModes.cpp).
void AddBattleModesRoutes(Routes& routes);
// The group scenes: the group state, founding, the list and joining, the notice
// (DemoAccountGroups.cpp; the shared model in DemoAccountGroups.h).
void AddGroupsRoutes(Routes& routes);
// The group panels: energy, upgrades, deposits, the notice, requests and the logs
// (DemoAccountGroupPanels.cpp, on the shared group model).
void AddGroupPanelsRoutes(Routes& routes);

// The group home's info tab, member list and battle lobby: the battle list, candidates,
// settled and started battles, the banner pick, leaving, dissolving, the members, removing and
// handing over (DemoAccountGroupLobby.cpp).
void AddGroupLobbyRoutes(Routes& routes);
// The mode run, the stage run and the challenge (DemoAccountModeRuns.cpp).
void AddModeRunsRoutes(Routes& routes);
// The mode lobby and the upgrade screen (DemoAccountModeLobby.cpp); the first entry's gear
// and materials to upgrade with.
void AddModeLobbyRoutes(Routes& routes);
void AddUpgradeHoldings(Tarv::Dto::InventoryPartRecord& inventory);

// The live session road: the slot selection, the session ticket and result, the mode ticket
// and status (DemoAccountLive.cpp).
void AddLiveRoutes(Routes& routes);
// The kind shop, the goal board and the share code (DemoAccountKindShop.cpp).
void AddKindShopRoutes(Routes& routes);
// The overlay popups (DemoAccountOverlay.cpp): the item sale (PostOnce1043), the consumable
// use (Post359), the timed entries (Get551) and the time skip (Post360).
void AddOverlayRoutes(Routes& routes);
// Their starting stackables: items to sell, the consumable and boosters of the three kinds.
void AddOverlayHoldings(Tarv::Dto::InventoryPartRecord& inventory);
// The pooled list screens: the offer shop, the token exchange, the points shop and the event
// status (DemoAccountPooledScreens.cpp).
void AddPooledScreensRoutes(Routes& routes);
// The first entry's event tokens for the exchange.
void AddPooledScreenHoldings(Tarv::Dto::InventoryPartRecord& inventory);
// The ranking screen's two rankings (DemoAccountPooledRanking.cpp).
void AddPooledRankingRoutes(Routes& routes);
// The event screens: item spend with its reward preview, entry counter and refill, timed
// summary, cell claims (DemoAccountPooledEvents.cpp).
void AddPooledEventsRoutes(Routes& routes);
// The first entry's spend keys for the item spend screen.
void AddPooledEventHoldings(Tarv::Dto::InventoryPartRecord& inventory);
// The message lists and the opponent lobby: the timed rows, the hub's result record, the
// refill and the lobby's state and actions (DemoAccountPooledLobby.cpp).
void AddPooledLobbyRoutes(Routes& routes);
// The spot map and the own status: the spots, their visit and boosts, the special item
// purchase (DemoAccountPooledSpots.cpp); the first entry's special items.
void AddPooledSpotsRoutes(Routes& routes);
void AddPooledSpotHoldings(Tarv::Dto::InventoryPartRecord& inventory);
// The shop popups: the balance offer's read (bought through the first bundle catalogue's
// purchase) and the appearance offer with its purchase (DemoAccountPooledShops.cpp).
void AddPooledShopsRoutes(Routes& routes);
// The offers of the first bundle catalogue the entry owns (DemoAccountMenus.cpp keeps them).
const std::set<std::string>& OwnedFirstBundles(Entry& entry);

// The hub's mail family: the mailbox's page, read, claim and delete, the link claims
// (DemoAccountHubMail.cpp).
void AddHubMailRoutes(Routes& routes);
// The loadout editor: the entry's item presets, picking and renaming one, and saving the
// loadout's items (DemoAccountHubLoadout.cpp).
void AddHubLoadoutRoutes(Routes& routes);

// The polled chat's room: its header and messages, and a posted line (DemoAccountHubChat.cpp).
void AddHubChatRoutes(Routes& routes);
// The hub's prize popups: the draw board and its draw (DemoAccountHubPrize.cpp).
void AddHubPrizeRoutes(Routes& routes);
// The hub: the session entry (MenuActionsApi.Get571) and the link reward claims
// (AccountApi.Post407) (DemoAccountHub.cpp).
void AddHubRoutes(Routes& routes);
// The roster of four companions and its calls (DemoAccountHubRoster.cpp); the first entry's
// rename tickets and skill materials.
void AddHubRosterRoutes(Routes& routes);
void AddHubRosterHoldings(Tarv::Dto::InventoryPartRecord& inventory);
// The settings and data screens' step reward track: its state (AccountApi.Get400) and the claim
// of the current step (Post401) (DemoAccountDataSettings.cpp).
void AddDataSettingsRoutes(Routes& routes);

// The pooled list families' routes, made through this, answer the failure the settings name for
// their family (DemoAccountSettings::PooledFaults) before their own handler
// (DemoAccountPooledFaults.cpp).
class PooledFaultRoutes final : public Routes {
 public:
  PooledFaultRoutes(Routes& inner, std::string_view family) : inner_(inner), family_(family) {}
  void On(std::string method, std::string path, Takes takes, Handler handler) override;
  void Player(std::string method, std::string sub, Handler handler) override;

 private:
  Handler Guarded(const std::string& method, Handler handler) const;

  Routes& inner_;
  std::string family_;
  // The re-entry answer is given once for the whole family.
  std::shared_ptr<bool> reentryGiven_ = std::make_shared<bool>(false);
};
// The loadout editing screen: its slot save, the slot presets (also the sign-in catalogue's
// list), picking and renaming one (DemoAccountDataLoadout.cpp).
void AddDataLoadoutRoutes(Routes& routes);
std::vector<Tarv::Dto::StateBootstrapRecord984> DataLoadoutPresets(Entry& entry);
// The hub's choice screens: the part change, the reward records, the titles and their pick,
// the name colour and the paid choice (DemoAccountHubChoices.cpp); the first entry's owned name
// colours.
void AddHubChoicesRoutes(Routes& routes);
void AddHubChoiceHoldings(Tarv::Dto::StateRecord& state);

// The character sheet's save: the five attributes, stored so that the next state read shows
// them (DemoAccountDataSheet.cpp).
void AddDataSheetRoutes(Routes& routes);

// The player detail: two players' details by id, 404 for any other (DemoAccountDataDetail.cpp).
void AddDataDetailRoutes(Routes& routes);
// The loadout editing screen's lists: the first entry's items of slot categories 1 to 4
// (DemoAccountDataLoadout.cpp).
void AddDataLoadoutHoldings(Tarv::Dto::InventoryPartRecord& inventory);
// The loadout screen's single use of a stackable it lists as usable, on the sale's path: none
// for any other id (the sale goes on).
std::optional<SessionAnswer> DataLoadoutUse(Entry& entry, const std::string& id);
// The data crafting screen's recipe lists and craft, under the screen's own key
// (DemoAccountDataCraft.cpp).
void AddDataCraftRoutes(Routes& routes);

// The stage battle: one stage's battle data (two units) and its win report, which pays once per
// fetch and answers the gains and a state (DemoAccountDataStage.cpp).
void AddDataStageRoutes(Routes& routes);

}  // namespace TestSupport::Demo
