/*
 * Serves a game account from memory over the session backend: sign-in, a list of entries, and the
 * shop, group and state calls made for one entry. Routes pass through Run, which takes the lock,
 * lets Authorize tell from the token who is calling, runs the route's action and calls the change
 * listener once the lock is free. Player calls are split by sub-path, and the screen families'
 * handlers are asked before the built-in ones. The routes hold the state weakly, so the account
 * object decides how long it lives. Entries, tokens and balance can be saved as JSON and loaded
 * back.
 */
#include "tests/support/demo/DemoAccount.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/AccountRecord387.h"
#include "Tarv.Dto/Endpoints/AccountRecord388.h"
#include "Tarv.Dto/Endpoints/AccountRequest390.h"
#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/AccountRequest408.h"
#include "Tarv.Dto/Endpoints/AuthRecord488.h"
#include "Tarv.Dto/Endpoints/AuthRequest488.h"
#include "Tarv.Dto/Endpoints/BootPrefetchRecord1180.h"
#include "Tarv.Dto/Endpoints/HubRecord1167.h"
#include "Tarv.Dto/Endpoints/HubRequest1168.h"
#include "Tarv.Dto/Endpoints/ItemTradeRequest.h"
#include "Tarv.Dto/Endpoints/MenuListRecord528.h"
#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/PlatformTicketRecord1163.h"
#include "Tarv.Dto/Endpoints/PlatformTicketRequest1163.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord733.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord734.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord735.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord736.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord737.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord738.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord745.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord746.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord748.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord758.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord760.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord772.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest747.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest762.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest766.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest767.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord1146.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord984.h"
#include "Tarv.Dto/Endpoints/WidgetDataRecord497.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Steam/SteamTexts.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "Tarv.UI/Shop/Exchange/ExchangeTexts.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Start/Registration/RegistrationTexts.h"
#include "Tarv.UI/Character/Unlocks/UnlockTexts.h"
#include "engine/platform/SteamTicket.h"
#include "engine/records/Record.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/runtime/Utf8.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountKindShop.h"
#include "tests/support/demo/DemoShopPrices.h"
#include "tests/support/session/StateAnswer.h"

namespace TestSupport::Demo {
// The hub's one-action popups: the rename, the code entry, the notice, the crystal packs, the
// daily check-in and the prize wheel (DemoAccountHubActions.cpp). Declared here, its only
// caller, rather than in DemoAccountFamilies.h, which every family file includes.
void AddHubActionsRoutes(Routes& routes);
}  // namespace TestSupport::Demo

namespace TestSupport {
namespace {

namespace Paths = Tarv::Http::EndpointPaths;
namespace Protocol = Tarv::Config::ProtocolTexts;
namespace Texts = DemoTexts;
namespace Groups = Tarv::UI::GroupTexts;
namespace Unlocks = Tarv::UI::UnlockTexts;
namespace Exchange = Tarv::UI::ExchangeTexts;
namespace Keys = Tarv::Config::KeyTexts;
namespace Dto = Tarv::Dto;
using Demo::AddItem;
using Demo::Answer;
using Demo::BadBody;
using Demo::Body;
using Demo::CanPay;
using Demo::NotFound;
using Demo::PlayerKey;
using Demo::Refused;
using Demo::Takes;

// A refused group action: 409 with one of the group panel's codes.
SessionAnswer GroupRefusal(std::string_view code) {
  return Refused(409, code, "the group action was refused: " + std::string(code));
}

// Joins two new GUIDs and takes out the dashes. Used for the account token and for the token of
// each entry sign-in.
std::string NewToken() {
  std::string token = Engine::Guid::NewGuid().ToString() + Engine::Guid::NewGuid().ToString();
  std::erase(token, '-');
  return token;
}

// Trims as well as lowers, so names compare alike whatever their case or outer spaces: " Anna "
// and "anna" give the same text.
std::string Lower(std::string_view text) {
  return Engine::Utf8::ToLowerInvariant(Engine::Utf8::Trim(text));
}

using Engine::SaturatingAdd;

// Built anew at each call, so a member added to one copy does not show in the next. An entry that
// accepts the invite gets a group of two, while a group search still answers the group with its
// leader alone.
Dto::PlayerDataRecord758 OtherGroup() {
  Dto::PlayerDataRecord758 group;
  group.name = std::string(Texts::kOtherGroupName);
  group.leaderNumber = Texts::kOtherGroupLeader;
  group.leaderName = std::string(Texts::kOtherGroupLeaderName);
  group.members = std::vector<Dto::GroupMemberRecord>{{std::string(Texts::kOtherGroupLeaderName)}};
  group.number = 1;
  group.groupId = Texts::kOtherGroupId;
  return group;
}

// What one entry of the account holds beyond its player state.
struct EntryData : Demo::Entry {
  // Points into the built-in table or into createdEntries; neither may move or drop the record
  // while the entry lives.
  const Texts::Entry* entry = nullptr;
  std::int32_t attempts = Texts::kStartingAttempts;
  // Guards the single payout of the reveal and shows as claimed in the activity state.
  bool revealed = false;
  std::set<std::int32_t> claimedTrack;
  std::optional<Dto::PlayerDataRecord758> group;
  bool joinRequestOpen = true;  // a player asks to join the entry's group (while it leads one)
  bool inviteOpen = true;       // the other group invites the entry (while it has none)
  std::set<std::string> purchasedOffers;
  std::set<std::string> ownedUnlocks;
  std::set<std::string> ownedAppearances;
};

// Every screen family's routes, one line each (DemoAccountFamilies.h).
using AddFamilyRoutes = void (*)(Demo::Routes&);
// Called in this order when the account is installed. Player sub-paths are matched first come,
// first served, so if two families register the same method and overlapping sub-paths, the one
// listed earlier answers.
const std::vector<AddFamilyRoutes> kFamilies = {
    Demo::AddShopsRoutes,
    &Demo::AddPicksRoutes,
    &Demo::AddCreationRoutes,
    &Demo::AddCraftingRoutes,
    &Demo::AddBattlesRoutes,
    // the small menus
    &Demo::AddMenusRoutes,
    // the one-action panels
    &Demo::AddPanelsRoutes,
    // The bundle offer screen and the fixed bar's bundles.
    &Demo::AddOffersRoutes,
    // The candidate hub
    &Demo::AddCandidatesRoutes,
    // The collection scene's purchases
    &Demo::AddCollectionRoutes,
    // The stage series screens
    &Demo::AddSeriesRoutes,
    // The encounter selection
    &Demo::AddEncounterRoutes,
    // The catalogue screen
    &Demo::AddCatalogueRoutes,
    // The item shop and the unlock shop
    &Demo::AddPanelShopRoutes,
    // The battle modes
    &Demo::AddBattleModesRoutes,
    // The group scenes
    &Demo::AddGroupsRoutes,
    // The group home's info tab, member list and battle lobby
    &Demo::AddGroupLobbyRoutes,
    // The mode run, the stage run and the challenge
    &Demo::AddModeRunsRoutes,
    // The group panels
    &Demo::AddGroupPanelsRoutes,
    // The mode lobby and the upgrade screen
    &Demo::AddModeLobbyRoutes,
    // The live session road's slots, session result and mode status
    &Demo::AddLiveRoutes,
    // The kind shop, the goal board and the share code
    &Demo::AddKindShopRoutes,
    &Demo::AddOverlayRoutes,
    // The pooled list screens' shops and exchange
    &Demo::AddPooledScreensRoutes,
    // The ranking screen's two rankings
    &Demo::AddPooledRankingRoutes,
    // The pooled list event screens: item spend, entry counter, timed summary, cell claims
    &Demo::AddPooledEventsRoutes,
    // The message lists and the opponent lobby
    &Demo::AddPooledLobbyRoutes,
    // The spot map's spots and actions and the own status
    &Demo::AddPooledSpotsRoutes,
    // The hub's mailbox
    &Demo::AddHubMailRoutes,
    &Demo::AddHubLoadoutRoutes,
    // The balance offer, the appearance offer and its purchase
    &Demo::AddPooledShopsRoutes,
    // The polled chat's room
    &Demo::AddHubChatRoutes,
    // The hub's prize popups
    &Demo::AddHubPrizeRoutes,
    // The hub's one-action popups: rename, code, notice, packs, check-in, prize wheel
    &Demo::AddHubActionsRoutes,
    // The hub's session entry and link reward claims
    &Demo::AddHubRoutes,
    // The roster of four and its calls
    &Demo::AddHubRosterRoutes,
    // The loadout editing screen's save, presets and single use
    &Demo::AddDataLoadoutRoutes,
    // The step reward track
    &Demo::AddDataSettingsRoutes,
    // The hub's choice screens: part change, reward records, titles, name colour, paid choice
    &Demo::AddHubChoicesRoutes,
    // The character sheet's save
    &Demo::AddDataSheetRoutes,
    // The player detail
    &Demo::AddDataDetailRoutes,
    // The data crafting screen's recipes and craft
    &Demo::AddDataCraftRoutes,
    // The stage battle's data and win report
    &Demo::AddDataStageRoutes,
};

}  // namespace

// Everything the account holds, behind one mutex. Route actions, SaveLocked and LoadLocked run
// with that mutex already held and must not lock it again, as std::mutex is not recursive.
class DemoAccount::State : public Demo::Account {
 public:
  explicit State(DemoAccountSettings given)
      : Demo::Account(std::move(given)), accountToken(NewToken()) {
    // With NoEntries the account starts with an empty entry list, and entries then come from
    // AddEntry or a loaded state. NewEntry reads the settings, which the base class has taken over
    // by this point.
    if (!settings.NoEntries) {
      for (const Texts::Entry& entry : Texts::kEntries) entries.emplace(entry.id, NewEntry(entry));
    }
  }

  // The new id is one above the highest of the present entries and the last built-in one: with 12
  // as the last built-in id and 14 the highest present, it is 15. The number is one above the
  // highest number found.
  std::pair<std::uint64_t, Demo::Entry*> AddEntry(std::string name, std::string variant) override {
    std::uint64_t id = Texts::kEntries.back().id;
    std::int32_t number = 0;
    for (const auto& [known, data] : entries) {
      id = std::max(id, known);
      number = std::max(number, data.entry->number);
    }
    // Records of created entries stay after a deletion, so the number of a deleted one is not
    // handed out again.
    for (const Texts::Entry& created : createdEntries) number = std::max(number, created.number);
    ++id;
    // The entry's texts live as long as the account, as the built-in entries' do.
    const std::string& storedName = createdTexts.emplace_back(std::move(name));
    // Adding to the end of a deque leaves references to its elements valid, so storedName still
    // holds after this line.
    const std::string& storedVariant = createdTexts.emplace_back(std::move(variant));
    const Texts::Entry& entry = createdEntries.emplace_back(
        Texts::Entry{id, storedVariant, number + 1, storedName, 0, 0, 1});
    auto [at, added] = entries.emplace(id, NewEntry(entry));
    // Map nodes do not move, so the pointer stays good until this entry is deleted or a saved
    // state is loaded.
    return {id, &at->second};
  }

  // Builds an entry's starting data from its texts and keeps a pointer to them, so the record
  // passed in must outlive the result. LoadLocked uses it too, as the base on which the saved
  // values are laid.
  EntryData NewEntry(const Texts::Entry& entry) const {
    EntryData data;
    data.entry = &entry;
    data.state = StateAnswer::Minimal();
    Dto::ProfilePartRecord& profile = *data.state.profile;
    // An entry without a name of its own goes by the account's display name.
    profile.name = entry.name.empty() ? settings.DisplayName : std::string(entry.name);
    profile.variant = std::string(entry.variant);
    profile.value1 = entry.value1;
    profile.amount1 = entry.walletB;
    profile.amount3 = entry.walletC;
    profile.amount2 = Texts::kCollectionStartingWalletF;  // what collection prices are paid in
    profile.amount5 = static_cast<std::int64_t>(entry.id);
    Dto::InventoryPartRecord& inventory = *data.state.inventory;
    // Makes every one of these lists present, though empty. BuyMenuEntryOffer, for one, reads the
    // unlocks list without asking whether it is there.
    for (auto part : {&Dto::InventoryPartRecord::categoryA, &Dto::InventoryPartRecord::categoryB,
                      &Dto::InventoryPartRecord::categoryC, &Dto::InventoryPartRecord::categoryD,
                      &Dto::InventoryPartRecord::categoryE, &Dto::InventoryPartRecord::unlocks,
                      &Dto::InventoryPartRecord::extra, &Dto::InventoryPartRecord::stackables}) {
      (inventory.*part).emplace();
    }
    // Compared by address, so only the table's own first record gets the holdings and the team. On
    // a load the same record comes through here again, but its state is then replaced by the saved
    // one, so nothing is added twice.
    if (&entry == &Texts::kEntries[0]) {
      inventory.stackables->push_back(
          {std::string(Exchange::kMaterialA), Texts::kStartingMaterial, std::nullopt});
      Demo::AddCraftingMaterials(inventory);
      Demo::AddUpgradeHoldings(inventory);
      Demo::AddOverlayHoldings(inventory);
      Demo::AddPooledScreenHoldings(inventory);
      Demo::AddPooledEventHoldings(inventory);
      Demo::AddPooledSpotHoldings(inventory);
      if (settings.RosterMaterials) Demo::AddHubRosterHoldings(inventory);
      Demo::AddHubChoiceHoldings(data.state);
      Demo::AddDataLoadoutHoldings(inventory);
      AddTeam(data.state);
    }
    return data;
  }

  // The first entry's character and team: attributes, the name colour, the look and its body
  // colours, the carried items, the battle item, an effect source and the two team members.
  static void AddTeam(Dto::StateRecord& state) {
    Dto::AttributePartRecord& attributes = state.attributes.emplace();
    attributes.attribute0 = Texts::kAttributes[0];
    attributes.attribute1 = Texts::kAttributes[1];
    attributes.attribute2 = Texts::kAttributes[2];
    attributes.attribute3 = Texts::kAttributes[3];
    attributes.attribute4 = Texts::kAttributes[4];
    // The loadout must already be present in the state passed in; the attributes, the three flag
    // parts and the effect sources are made here.
    Dto::LoadoutPartRecord& loadout = *state.loadout;
    loadout.labelB = std::string(Texts::kNameColour);
    loadout.textA = std::string(Texts::kAvatarLook);
    loadout.labelC = std::string(Texts::kAvatarColours);
    loadout.ids = std::vector<std::string>(std::begin(Texts::kLoadoutIds),
                                           std::end(Texts::kLoadoutIds));
    state.profile->equipped = std::string(Texts::kBattleItem);
    // The three series' flags, none pending: a series' special victory marks its result there.
    state.profile->flagsA.emplace();
    state.profile->flagsB.emplace();
    state.profile->flagsC.emplace();
    loadout.equippedE = std::string(Texts::kLeaderWeapon);
    Dto::StateActionRecord source;
    source.effects.emplace().push_back(
        {std::string(Texts::kEffectSourceKey), Texts::kEffectSourceAmount});
    state.effectSources.emplace().push_back(std::move(source));
    state.pickList = std::vector<std::int64_t>(Texts::kTeam.begin(), Texts::kTeam.end());
  }

  // ---- records

  std::shared_ptr<Dto::AccountRecord> AccountPart() const {
    auto account = std::make_shared<Dto::AccountRecord>();
    account->status = std::string(Texts::kAccountStatus);
    account->kind = std::string(Texts::kAccountKind);
    // The balance belongs to the account, not to an entry, and is the amount at the moment of the
    // answer.
    account->balance = balance;
    account->loginName = settings.UserName;
    account->linkFlags.emplace();
    return account;
  }

  // Serves every sign-in: the password and the remembered token give the account token back, and
  // an entry sign-in gives that entry's new token.
  Dto::AccountRecord387 SignInAnswer(std::string token) const {
    Dto::AccountRecord387 answer;
    answer.Account = AccountPart();
    answer.Token = std::move(token);
    return answer;
  }

  // The price table knows which inventory list an item belongs in, as a pointer to member. An id
  // it does not know adds nothing and reports nothing, so an offer with only one listed item key
  // delivers just that item.
  void AddCatalogueItem(EntryData& data, std::string_view id, std::int64_t amount) {
    const auto price = DemoShopPrices::Find(id);
    if (!price) return;
    AddItem((*data.state.inventory).*(price->array), std::string(id), amount);
  }

  // A grant of one of the wallet kinds (balance, wallet B, wallet C).
  static std::string_view TrackKind(int grant) {
    // 1 and 2 give kinds B and C; any other number counts as kind A.
    switch (grant) {
      case 1:
        return Protocol::kGrantKindB;
      case 2:
        return Protocol::kGrantKindC;
      default:
        return Protocol::kGrantKindA;
    }
  }

  // Shared by the activity answer, its status answer and the menu entry, so a reveal or a refill
  // shows in all of them. The reward part is left unset until the reveal.
  Dto::PlayerDataRecord735 ActivityState(const EntryData& data) const {
    Dto::PlayerDataRecord735 state;
    state.remaining = data.attempts;
    state.progress = Texts::kActivityProgress;
    state.claimed = data.revealed;
    if (data.revealed) state.reward = Reveal();
    // Every entry's ranking reads the one board the ranking pages answer, so every entry's
    // status carries the player's standing on it: the menu bar's Standings and the fixed
    // bar's Ranking show the same rank and score.
    state.numberA = Texts::kOwnScore;
    state.numberB = Texts::kOwnRank;
    return state;
  }

  // Only describes the reward. The payout is made where the reveal happens, so this can be called
  // at each later read without paying again.
  static Dto::PlayerDataRecord738 Reveal() {
    Dto::PlayerDataRecord738 reward;
    reward.kind = std::string(Protocol::kGrantKindA);
    reward.id = std::string(Protocol::kGrantKindA);
    reward.amount = Texts::kRevealAmount;
    return reward;
  }

  static Dto::HubOfferRecord Offer(const Texts::Offer& offer) {
    Dto::HubOfferRecord record;
    record.Key = std::string(offer.key);
    record.Title = std::string(offer.title);
    record.Description = std::string(offer.title);
    record.ItemKey1A = std::string(offer.itemKey1A);
    record.ItemKey1B = std::string(offer.itemKey1A);  // the same item for either variant
    record.ItemKey3 = std::string(offer.itemKey3);
    record.Price = offer.price;
    // Counted from the moment of the answer, so each read moves the end on and the offer does not
    // run out during a long session.
    record.EndTime = Demo::TimeFromNow(Texts::kOfferEndSeconds);
    record.RequiredOfferKey = std::string(offer.requiredKey);
    return record;
  }

  // ---- the route table

  using Action = std::function<SessionAnswer(State&, const SessionRequest&, EntryData*)>;

  // Decides who the request speaks for; the refusal when its token does not fit.
  std::optional<SessionAnswer> Authorize(const SessionRequest& request, Takes takes,
                                         EntryData*& entry) {
    // No value means go on. Takes::Account accepts only the account token, Takes::Entry only an
    // entry token, and AccountOrEntry either. entry is set only when an entry token was matched,
    // so an action may use it without a check only on a Takes::Entry route.
    entry = nullptr;
    if (takes == Takes::Nothing) return std::nullopt;
    const std::optional<std::string> header = request.Http.Header(Protocol::kAuthorizationHeader);
    std::string token;
    // A header with another scheme leaves the token empty, and an empty token is refused without
    // being compared.
    if (header && header->starts_with(Protocol::kAuthorizationScheme)) {
      token = header->substr(Protocol::kAuthorizationScheme.size());
    }
    if (!token.empty()) {
      if (takes != Takes::Entry && token == accountToken) return std::nullopt;
      if (takes != Takes::Account) {
        auto found = entryTokens.find(token);
        if (found != entryTokens.end()) {
          auto data = entries.find(found->second);
          if (data != entries.end()) {
            entry = &data->second;
            return std::nullopt;
          }
        }
      }
    }
    // The answer is 401 in each case; only the message tells a missing header from a token that
    // does not fit.
    return Refused(401, Texts::kUnauthorized,
                   header ? "the token is not valid for this call" : "no token was sent");
  }

  // The lock is held while the token is checked and the action runs, and ends with the inner
  // function. The listener is called after that, so it can call SaveState, which takes the same
  // lock, without a deadlock.
  SessionAnswer Run(const SessionRequest& request, Takes takes, const Action& action) {
    std::function<void()> changed;
    SessionAnswer answer = [&] {
      std::lock_guard lock(mutex);
      // Copied under the lock, because OnChange may replace the listener while this request runs.
      changed = onChange;
      EntryData* entry = nullptr;
      if (auto refusal = Authorize(request, takes, entry)) return *refusal;
      // Only a body that does not read becomes a 400 here. Any other exception passes on to the
      // caller of the route, and the listener is then not called.
      try {
        return action(*this, request, entry);
      } catch (const BadBody& e) {
        return Refused(400, Texts::kBadRequest, std::string("the body does not read: ") + e.what());
      }
    }();
    // Called after plain reads and refusals as well: it says that a request was handled, not that
    // something changed.
    if (changed) changed();
    return answer;
  }

  // ---- the saved state: tokens and what the entries hold (DemoAccount::SaveState)

  std::string SaveLocked() const {
    // The caller holds the mutex. Settings, listener and routes are not part of the text; they
    // belong to the running account and are set up again by its owner.
    nlohmann::ordered_json saved = {{"version", 1},
                                    {"accountToken", accountToken},
                                    {"balance", balance},
                                    {"registered", registered},
                                    {"nextGroupId", nextGroupId}};
    nlohmann::ordered_json created = nlohmann::ordered_json::array();
    // Only these four values are written. The remaining three are 0, 0 and 1 for every created
    // entry, and LoadLocked fills them in again.
    for (const Texts::Entry& entry : createdEntries) {
      created.push_back({{"id", entry.id},
                         {"variant", entry.variant},
                         {"number", entry.number},
                         {"name", entry.name}});
    }
    saved["created"] = std::move(created);
    nlohmann::ordered_json tokens = nlohmann::ordered_json::array();
    // Walks the sign-in order, which the token map does not keep. DeleteEntry removes tokens from
    // the map only, so those of deleted entries are still in this list and are skipped here.
    for (const std::string& token : tokenOrder) {
      if (auto found = entryTokens.find(token); found != entryTokens.end()) {
        tokens.push_back({token, found->second});
      }
    }
    saved["entryTokens"] = std::move(tokens);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [id, data] : entries) {
      list.push_back(
          {{"id", id},
           {"state", nlohmann::ordered_json::parse(Engine::ToJson(data.state))},
           {"attempts", data.attempts},
           {"revealed", data.revealed},
           {"claimedTrack", data.claimedTrack},
           {"group", data.group ? nlohmann::ordered_json::parse(Engine::ToJson(*data.group))
                                : nlohmann::ordered_json()},
           {"joinRequestOpen", data.joinRequestOpen},
           {"inviteOpen", data.inviteOpen},
           {"purchasedOffers", data.purchasedOffers},
           {"ownedUnlocks", data.ownedUnlocks},
           {"ownedAppearances", data.ownedAppearances}});
      nlohmann::ordered_json families = nlohmann::ordered_json::object();
      for (const Demo::KeptFamily& family : Demo::KeptFamilies()) {
        // save takes a mutable entry, hence the cast, but it must leave the entry as it is, since
        // this runs in the middle of a save. A family with nothing to keep returns an empty text
        // and gets no key, and its load is then not called for this entry.
        const std::string text = family.save(const_cast<EntryData&>(data));
        if (!text.empty()) families[family.name] = text;
      }
      list.back()["families"] = std::move(families);
    }
    saved["entries"] = std::move(list);
    return saved.dump();
  }

  // The caller holds the mutex. A missing field, a wrong type or an unknown version throws, and
  // LoadState adds its own wording to the message. Settings, listener and family routes stay as
  // they are.
  void LoadLocked(std::string_view text) {
    const nlohmann::json saved = nlohmann::json::parse(text);
    if (saved.at("version").get<int>() != 1) throw std::runtime_error("unknown state version");
    std::string token = saved.at("accountToken").get<std::string>();
    if (token.empty()) throw std::runtime_error("no account token");
    std::map<std::uint64_t, EntryData> loaded;
    std::deque<Texts::Entry> made;
    std::deque<std::string> madeTexts;
    for (const auto& entry : saved.at("created")) {
      // The texts are stored first because the entry record made below refers to them and does not
      // hold them itself.
      const std::string& name = madeTexts.emplace_back(entry.at("name").get<std::string>());
      const std::string& variant = madeTexts.emplace_back(entry.at("variant").get<std::string>());
      made.push_back(Texts::Entry{entry.at("id").get<std::uint64_t>(), variant,
                                  entry.at("number").get<std::int32_t>(), name, 0, 0, 1});
    }
    for (const auto& item : saved.at("entries")) {
      const auto id = item.at("id").get<std::uint64_t>();
      const Texts::Entry* texts = nullptr;
      for (const Texts::Entry& known : Texts::kEntries) {
        if (known.id == id) texts = &known;
      }
      // Runs after the built-in table and does not stop at a match, so the last one wins. The id
      // of a deleted created entry can be given out again while its old record stays in the list;
      // the newer record is the later one and so supplies the texts.
      for (const Texts::Entry& known : made) {
        if (known.id == id) texts = &known;
      }
      if (texts == nullptr) throw std::runtime_error("entry " + std::to_string(id) + " is unknown");
      // NewEntry supplies the pointer to the texts; the starting state it builds is replaced on
      // the next line.
      EntryData data = NewEntry(*texts);
      data.state = Engine::FromJson<Dto::StateRecord>(item.at("state").dump());
      // The routes read both parts without asking whether they are there, so a state that lacks
      // either is refused here.
      if (!data.state.profile || !data.state.inventory) {
        throw std::runtime_error("entry " + std::to_string(id) + " has no profile or inventory");
      }
      data.attempts = item.at("attempts").get<std::int32_t>();
      data.revealed = item.at("revealed").get<bool>();
      data.claimedTrack = item.at("claimedTrack").get<std::set<std::int32_t>>();
      if (!item.at("group").is_null()) {
        data.group = Engine::FromJson<Dto::PlayerDataRecord758>(item.at("group").dump());
      }
      data.joinRequestOpen = item.at("joinRequestOpen").get<bool>();
      data.inviteOpen = item.at("inviteOpen").get<bool>();
      data.purchasedOffers = item.at("purchasedOffers").get<std::set<std::string>>();
      data.ownedUnlocks = item.at("ownedUnlocks").get<std::set<std::string>>();
      data.ownedAppearances = item.at("ownedAppearances").get<std::set<std::string>>();
      // The part may be missing altogether. A text whose family is not registered in this run is
      // passed over, and a registered family without a text is not called.
      if (item.contains("families")) {
        for (const Demo::KeptFamily& family : Demo::KeptFamilies()) {
          if (item["families"].contains(family.name)) {
            family.load(data, item["families"][family.name].get<std::string>());
          }
        }
      }
      loaded.emplace(id, std::move(data));
    }
    std::map<std::string, std::uint64_t> tokens;
    std::vector<std::string> order;
    for (const auto& pair : saved.at("entryTokens")) {
      const auto id = pair.at(1).get<std::uint64_t>();
      // A token is taken only for an entry that was just loaded, so each one kept leads to an
      // entry.
      if (!loaded.contains(id)) continue;
      order.push_back(pair.at(0).get<std::string>());
      tokens.emplace(order.back(), id);
    }
    // Everything read: only now does the account take it, so a bad file changes nothing.
    // The created entries' texts move with their deques, which keep their elements in place.
    accountToken = std::move(token);
    balance = saved.at("balance").get<std::int64_t>();
    registered = saved.at("registered").get<std::vector<std::string>>();
    nextGroupId = saved.at("nextGroupId").get<std::int64_t>();
    createdEntries = std::move(made);
    createdTexts = std::move(madeTexts);
    // This destroys the old entries, so a pointer to an entry taken before the load must not be
    // used after it.
    entries = std::move(loaded);
    entryTokens = std::move(tokens);
    tokenOrder = std::move(order);
  }

  // ---- account routes

  SessionAnswer SignIn(const SessionRequest& request) {
    const auto body = Body<Dto::AccountRequest390>(request);
    // The name ignores case and outer spaces; the password must match exactly.
    if (!body.name || !body.password || Lower(*body.name) != Lower(settings.UserName) ||
        *body.password != settings.Password) {
      return Refused(401, Texts::kBadCredentials, "wrong name or password");
    }
    // Looked at after the credentials, so a wrong password on a locked account gives 401 and only
    // the right one gives 423.
    if (settings.Locked) return Refused(423, Texts::kLocked, "the account is locked");
    return Answer(SignInAnswer(accountToken));
  }

  SessionAnswer Register(const SessionRequest& request) {
    const auto body = Body<Dto::AuthRequest488>(request);
    if (!body.name || !body.password || !body.mail || Engine::Utf8::Trim(*body.name).empty()) {
      return Refused(400, Texts::kBadRequest, "name, mail and password are needed");
    }
    // The account's own name counts as taken, as does any name registered before. The stored names
    // are already lowered, so after "Anna" a request for " anna" is refused.
    if (Lower(*body.name) == Lower(settings.UserName) ||
        std::any_of(registered.begin(), registered.end(),
                    [&](const std::string& n) { return n == Lower(*body.name); })) {
      return Refused(409, Tarv::UI::RegistrationTexts::kCodeNameTaken, "that name is taken");
    }
    // Registering only reserves the name. SignIn compares with the name in the settings, so the
    // demo still has one account that can sign in.
    registered.push_back(Lower(*body.name));
    return Answer(Dto::AuthRecord488());
  }

  SessionAnswer Ticket(const SessionRequest& request) {
    const auto body = Body<Dto::PlatformTicketRequest1163>(request);
    // Without a secret no ticket can be verified, so the call ends here with a code of its own
    // before the ticket is read.
    if (settings.StoreTicketSecret.empty()) {
      return Refused(403, Texts::kStoreNotConfigured, "the backend has no store ticket secret");
    }
    const Engine::SteamTicketCheck check = Engine::SteamTicket::VerifyHex(
        body.ticket.value_or(std::string()), settings.StoreTicketSecret,
        Tarv::Steam::SteamTexts::kTicketIdentity);
    if (!check.valid) return Refused(403, Texts::kTicketRefused, check.failure);
    // A StoreUserId of 0 sets no particular user, and any ticket that verifies is then taken.
    if (settings.StoreUserId != 0 && check.claims.steamId != settings.StoreUserId) {
      return Refused(403, Texts::kTicketRefused, "the ticket names another store user");
    }
    Dto::PlatformTicketRecord1163 answer;
    answer.TextA = std::to_string(check.claims.steamId);
    answer.TextB = settings.UserName;
    return Answer(answer);
  }

  SessionAnswer EntryList() const {
    std::vector<Dto::AccountRecord388> list;
    // The list comes out in rising id order, as the map keeps it. Name and variant are read from
    // the player state, so a change made there shows in the list, while the number comes from the
    // entry's fixed texts.
    for (const auto& [id, data] : entries) {
      Dto::AccountRecord388 record;
      record.id = id;
      record.variant = data.state.profile->variant;
      record.number = data.entry->number;
      record.name = data.state.profile->name;
      list.push_back(std::move(record));
    }
    return Answer(list);
  }

  SessionAnswer DeleteEntry(const SessionRequest& request) {
    const std::string_view path = request.Path;
    const std::string text(path.substr(Paths::kAccount389.size()));
    std::uint64_t id = 0;
    try {
      std::size_t used = 0;
      // stoull stops at the first character that is no digit: "12abc" gives 12 with used at 2
      // against a length of 5, and is refused. Text without a number and numbers too large throw,
      // and end in the same 404.
      id = std::stoull(text, &used);
      if (used != text.size()) return NotFound(Texts::kUnknownEntry, "entry");
    } catch (const std::exception&) {
      return NotFound(Texts::kUnknownEntry, "entry");
    }
    if (entries.erase(id) == 0) return NotFound(Texts::kUnknownEntry, "entry");
    // The entry's tokens go with it. AddEntry may give the same id to a later entry, and an old
    // token left in the map would then open that one.
    std::erase_if(entryTokens, [id](const auto& token) { return token.second == id; });
    return SessionAnswer::Empty();
  }

  SessionAnswer EntrySignIn(const SessionRequest& request) {
    const auto body = Body<Dto::AccountRequest390>(request);
    // This call uses the same request type as the password sign-in but reads only its id.
    if (!entries.contains(body.id)) return NotFound(Texts::kUnknownEntry, "entry");
    std::string token = NewToken();
    // Each sign-in adds a token and leaves earlier ones for the same entry valid, so several
    // sessions can use one entry side by side.
    entryTokens.emplace(token, body.id);
    tokenOrder.push_back(token);
    return Answer(SignInAnswer(std::move(token)));
  }

  // ---- shop, offers, unlocks

  SessionAnswer Trade(const SessionRequest& request, EntryData& data, bool buy) {
    // One method for both directions. Buying takes from the account's balance or from the entry's
    // amount1, whichever the price names; selling pays into amount1 in either case.
    const auto body = Body<Dto::ItemTradeRequest>(request);
    const std::string id = body.itemId.value_or(std::string());
    const auto price = DemoShopPrices::Find(id);
    if (!price) return NotFound(Texts::kUnknownItem, "item");
    // Refusing anything below 1 also keeps a negative quantity from turning a purchase into a
    // payout or a sale into a gain of items.
    if (body.quantity < 1)
      return Refused(400, Texts::kBadQuantity, "the quantity must be 1 or more");
    Dto::ProfilePartRecord& profile = data.Profile();
    Dto::InventoryPartRecord::Entries& array = (*data.state.inventory).*(price->array);
    if (buy) {
      // A reference, so the subtraction below reaches the account or the profile itself and not a
      // copy.
      std::int64_t& wallet = price->fromBalance ? balance : profile.amount1;
      // Price and quantity are handed over separately; they are multiplied only after CanPay has
      // agreed.
      if (!CanPay(wallet, price->buyPrice, body.quantity)) {
        return Refused(409, Texts::kInsufficientFunds, "not enough to pay for that");
      }
      wallet -= price->buyPrice * body.quantity;
      AddItem(array, id, body.quantity);
    } else {
      // Stays 0 when the list or the item is missing, and the sale is then refused.
      std::int64_t held = 0;
      if (array) {
        for (const auto& entry : *array) {
          if (entry.id == id) held = entry.amount;
        }
      }
      if (held < body.quantity) return Refused(409, Texts::kNotEnoughItems, "not that many held");
      // A huge stack held cannot wrap the proceeds around.
      constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
      // The test divides because the product itself could overflow. Selling 3 at 50 gives 150; a
      // quantity above kMost / 50 at that price gives kMost. A sell price of 0 divides by 1
      // instead and yields 0.
      const std::int64_t proceeds =
          body.quantity > kMost / std::max<std::int64_t>(price->sellPrice, 1)
              ? kMost
              : price->sellPrice * body.quantity;
      // The proceeds are within range by now, but their sum with the wallet need not be, so the
      // addition is capped as well.
      profile.amount1 = SaturatingAdd(profile.amount1, proceeds);
      AddItem(array, id, -body.quantity);
    }
    return SessionAnswer::Empty();
  }

  SessionAnswer OfferList(const EntryData& data) const {
    Dto::MenuListRecord528 answer;
    answer.Offers.emplace();
    // Offers already bought stay in the list; PurchasedKeys tells which they are.
    for (const Texts::Offer& offer : Texts::kOffers) answer.Offers->push_back(Offer(offer));
    answer.PurchasedKeys =
        std::vector<std::string>(data.purchasedOffers.begin(), data.purchasedOffers.end());
    return Answer(answer);
  }

  SessionAnswer BuyOffer(const SessionRequest& request, EntryData& data) {
    // All checks come before the first change, so a refused purchase leaves balance, keys and
    // inventory as they were.
    const std::string key = Body<Dto::MenuListRequest524>(request).text.value_or(std::string());
    const auto offer = std::find_if(Texts::kOffers.begin(), Texts::kOffers.end(),
                                    [&](const Texts::Offer& o) { return o.key == key; });
    if (offer == Texts::kOffers.end()) return NotFound(Texts::kUnknownOffer, "offer");
    if (data.purchasedOffers.contains(key)) {
      return Refused(409, Texts::kAlreadyOwned, "the offer was bought already");
    }
    // The required offer must have been bought by this same entry, although the money comes from
    // the balance that all entries share.
    if (!offer->requiredKey.empty() &&
        !data.purchasedOffers.contains(std::string(offer->requiredKey))) {
      return Refused(409, Texts::kRequirementMissing, "another offer must be bought first");
    }
    if (!CanPay(balance, offer->price, 1)) {
      return Refused(409, Texts::kInsufficientFunds, "not enough to pay for that");
    }
    balance -= offer->price;
    data.purchasedOffers.insert(key);
    // The offer's record shows this item for both variants, 1A and 1B, so it is handed over once;
    // the second call adds the other item of the bundle.
    AddCatalogueItem(data, offer->itemKey1A, 1);
    AddCatalogueItem(data, offer->itemKey3, 1);
    return SessionAnswer::Empty();
  }

  static SessionAnswer UnlockList() {
    std::vector<Dto::HubRecord1167> list;
    for (const Texts::Unlock& unlock : Texts::kUnlocks) {
      Dto::HubRecord1167 record;
      record.key = std::string(unlock.key);
      record.title = std::string(unlock.title);
      record.price = unlock.price;
      record.currency = std::string(Protocol::kGrantKindA);
      record.type = std::string(unlock.type);
      record.description = std::string(unlock.title);
      // Made present before it is known whether any follow, so an unlock with no sub-records
      // answers an empty list.
      record.subRecords.emplace();
      // Sub-records have one of two sources. An unlock with a subKey of its own gets exactly one;
      // otherwise each row of kSubKeyTable with the unlock's key supplies one per card.
      if (!unlock.subKey.empty()) {
        auto sub = std::make_shared<Dto::UnlockSubRecord>();
        sub->key = std::string(unlock.subKey);
        sub->title = std::string(unlock.title);
        sub->text = std::string(unlock.title);
        sub->description = std::string(unlock.title);
        sub->prerequisites.emplace();
        // The one step here has the same numbers as level 1 of the longer lists below: 10 * 1 and
        // 5 * 1.
        sub->levels =
            std::vector<Dto::UnlockLevelStep>{{1, 10, 5, std::vector<Dto::UnlockGrant>{}}};
        record.subRecords->push_back(sub);
      }
      // An entry of the unlock screens' sets: one sub-record per card of its key.
      for (const Unlocks::SubKeyRow& row : Unlocks::kSubKeyTable) {
        if (!unlock.subKey.empty() || row.entryKey != unlock.key) continue;
        for (std::size_t i = 0; i < row.count; ++i) {
          auto sub = std::make_shared<Dto::UnlockSubRecord>();
          sub->key = std::string(row.subKeys[i]);
          sub->title = std::string(unlock.title) + " " + std::to_string(i + 1);
          sub->text = *sub->title;
          sub->description = std::string(Unlocks::kLevelPlaceholder);
          sub->prerequisites.emplace();
          sub->levels.emplace();
          // The two numbers of a step grow with the level: level 1 has 10 and 5, and a level 3
          // would have 30 and 15.
          for (std::int32_t level = 1; level <= Texts::kUnlockLevels; ++level) {
            sub->levels->push_back({level, 10 * level, 5 * level, std::vector<Dto::UnlockGrant>{}});
          }
          record.subRecords->push_back(sub);
        }
      }
      list.push_back(std::move(record));
    }
    return Answer(list);
  }

  SessionAnswer BuyUnlock(const SessionRequest& request, EntryData& data) {
    // The price comes from the shared balance, but the unlock belongs to the entry that bought it.
    // As in BuyOffer, nothing changes until every check has passed.
    const std::string key = Body<Dto::HubRequest1168>(request).text.value_or(std::string());
    const auto unlock = std::find_if(Texts::kUnlocks.begin(), Texts::kUnlocks.end(),
                                     [&](const Texts::Unlock& u) { return u.key == key; });
    if (unlock == Texts::kUnlocks.end()) return NotFound(Texts::kUnknownOffer, "unlock");
    if (data.ownedUnlocks.contains(key)) {
      return Refused(409, Texts::kAlreadyOwned, "the unlock is owned already");
    }
    if (!CanPay(balance, unlock->price, 1)) {
      return Refused(409, Texts::kInsufficientFunds, "not enough to pay for that");
    }
    balance -= unlock->price;
    // Ownership is kept in this set alone; the inventory's own unlocks list is not touched by this
    // purchase.
    data.ownedUnlocks.insert(key);
    return SessionAnswer::Empty();
  }

  // ---- the player routes: player/<key>[/<sub-path>]

  SessionAnswer Player(const SessionRequest& request, EntryData& data) {
    const std::string_view rest =
        std::string_view(request.Path).substr(Paths::kPlayerDataPrefix.size());
    // Only the first slash splits: "7/a/b" has the sub-path "a/b", and "7" has an empty one.
    const std::size_t slash = rest.find('/');
    const std::string_view sub =
        slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    const std::string& method = request.Http.Method;
    for (const FamilyRoute& route : familyPlayerRoutes) {
      const bool prefix = route.sub.ends_with('*');
      const std::string_view pattern =
          prefix ? std::string_view(route.sub).substr(0, route.sub.size() - 1) : route.sub;
      if (route.method == method && (prefix ? sub.starts_with(pattern) : sub == pattern)) {
        // The first match answers. Families come before the built-in reads and actions below, so a
        // family can take over one of their sub-paths.
        return route.handler(*this, request, &data);
      }
    }
    if (method == "GET") return PlayerRead(request, data, sub);
    if (method == "POST") return PlayerAction(request, data, sub);
    if (method == "DELETE" && sub == Paths::kPlayerData762) return Disband(data);
    return NotFound(SessionBackend::kNotFound, "player resource");
  }

  SessionAnswer PlayerRead(const SessionRequest& request, EntryData& data, std::string_view sub) {
    // The menu entry shares its sub-path with the other activities and is told apart by its key,
    // so this test has to come before the general one.
    if (sub == Paths::kPlayerData733 && PlayerKey(request) == Texts::kMenuEntryKey) {
      return MenuEntry(data);
    }
    if (sub == Paths::kPlayerData733) {
      Dto::PlayerDataRecord733 answer;
      answer.info.emplace();
      answer.info->id = std::string(Texts::kAttemptId);
      answer.info->reference = std::string(Texts::kAttemptId);
      answer.info->open = true;
      answer.info->endTime = Demo::TimeFromNow(Texts::kAttemptEndSeconds);
      answer.state = ActivityState(data);
      Demo::MarkBundleStatus(data, PlayerKey(request), *answer.state);
      return Answer(answer);
    }
    if (sub == Paths::kPlayerData742) return MenuEntryKeyedRows();
    if (sub == Paths::kPlayerData748) return MenuEntryOffers();
    if (sub == Paths::kPlayerData734) {
      Dto::PlayerDataRecord734 answer;
      answer.endTime = Demo::TimeFromNow(Texts::kOfferEndSeconds);
      return Answer(answer);
    }
    if (sub == Paths::kPlayerData735) {
      Dto::PlayerDataRecord735 state = ActivityState(data);
      Demo::MarkBundleStatus(data, PlayerKey(request), state);
      return Answer(state);
    }
    // What follows the prefix is not read: each such request gets the whole ranking, and total is
    // its length.
    if (sub.starts_with(Paths::kPlayerData736Prefix)) {
      Dto::PlayerDataRecord736 answer;
      answer.entries.emplace();
      for (const Texts::Ranked& ranked : Texts::kRanking) {
        answer.entries->push_back(std::make_shared<Dto::RankingEntry>(
            Dto::RankingEntry{ranked.rank, std::string(ranked.name), ranked.score}));
      }
      answer.total = static_cast<std::int32_t>(Texts::kRanking.size());
      return Answer(answer);
    }
    if (sub == Paths::kPlayerData737) {
      return Answer(Dto::PlayerDataRecord737{Texts::kOwnRank, Texts::kOwnScore});
    }
    if (sub == Paths::kPlayerData738) {
      // The reveal is the claim: its reward is paid once, on the first reveal.
      if (!data.revealed) {
        // This read changes the entry. Flag and payout sit in the same branch, so later reads
        // answer the same reward without another Grant.
        data.revealed = true;
        Grant(data, Protocol::kGrantKindA, Texts::kRevealAmount);
      }
      return Answer(Reveal());
    }
    if (sub == Paths::kPlayerData739) {
      Dto::PlayerDataRecord739 answer;
      // Pointers to members let one loop make all six lists present, so those that receive no
      // offer are answered empty rather than missing.
      for (auto list : {&Dto::PlayerDataRecord739::offersA, &Dto::PlayerDataRecord739::offersB,
                        &Dto::PlayerDataRecord739::offersC, &Dto::PlayerDataRecord739::offersD,
                        &Dto::PlayerDataRecord739::offersE, &Dto::PlayerDataRecord739::offersF}) {
        (answer.*list).emplace();
      }
      // The first tab's offers in the first list, the unlock tab's and the owned look in the
      // fifth (the last read, so the look comes after the others).
      for (const Texts::ExchangeOffer& offer : Texts::kExchangeOffers) {
        auto& list = offer.category == Exchange::kCategoryLevelled ||
                             offer.category == Keys::kGrantOwned
                         ? answer.offersE
                         : answer.offersA;
        list->push_back(ExchangeOfferRecord(offer));
      }
      return Answer(answer);
    }
    if (sub == Paths::kPlayerData745) {
      std::vector<Dto::PlayerDataRecord745> list;
      for (const Texts::TrackEntry& entry : Texts::kTrack) {
        Dto::PlayerDataRecord745 record;
        record.number = entry.number;
        record.kind = std::string(TrackKind(entry.grant));
        record.itemId = std::string(TrackKind(entry.grant));
        record.amount = entry.amount;
        // The answer's first flag is "claimed", its second "claimable now".
        record.flagA = data.claimedTrack.contains(entry.number);
        // No progress is asked for: a step is claimable until it has been claimed.
        record.flagB = !record.flagA;
        list.push_back(std::move(record));
      }
      return Answer(list);
    }
    if (sub == Paths::kPlayerData758) {
      // No group: an empty answer, which the client reads as none.
      if (!data.group) return SessionAnswer::Empty();
      return Answer(*data.group);
    }
    if (sub == Paths::kPlayerData759) {
      // The query key of the join text "?<key>=".
      const std::string_view join = Paths::kPlayerData759Join;
      // Dropping the first and last character turns a join text such as "?q=" into "q". With no
      // filter the other group is found; otherwise any part of its name will do, in any case.
      const std::string filter =
          Lower(request.Http.QueryValue(join.substr(1, join.size() - 2)).value_or(std::string()));
      std::vector<Dto::PlayerDataRecord758> found;
      const Dto::PlayerDataRecord758 other = OtherGroup();
      if (filter.empty() || Lower(*other.name).find(filter) != std::string::npos) {
        found.push_back(other);
      }
      return Answer(found);
    }
    if (sub == Paths::kPlayerData760) {
      // Kind K: a player asks to join the group the entry leads.
      std::vector<Dto::PlayerDataRecord760> list;
      // Shown only to the leader and only until it is answered; CreateGroup opens the request
      // again for a new group.
      if (data.group && data.group->leaderNumber == data.PlayerNumber() && data.joinRequestOpen) {
        list.push_back({std::string(Texts::kJoinRequestId), std::string(Texts::kJoinRequestName),
                        Texts::kJoinRequestNumber, data.group->name, std::string(), 1,
                        std::string(Groups::kEntryKindK)});
      }
      return Answer(list);
    }
    if (sub == Paths::kPlayerData761) {
      // The other kind: the other group invites an entry that has none.
      std::vector<Dto::PlayerDataRecord760> list;
      // Membership hides the invite but does not use it up: an entry that leaves its group sees an
      // unanswered invite again.
      if (!data.group && data.inviteOpen) {
        list.push_back({std::string(Texts::kInviteId), std::string(Texts::kOtherGroupLeaderName),
                        Texts::kOtherGroupId, std::string(Texts::kOtherGroupName), std::string(), 1,
                        std::string(Paths::kPlayerData767Secondary)});
      }
      return Answer(list);
    }
    if (sub == Paths::kPlayerData772) {
      Dto::PlayerDataRecord772 answer;
      Dto::AppearanceOfferPart772 offer;
      offer.key = std::string(Texts::kAppearanceKey);
      offer.name = std::string(Texts::kAppearanceName);
      offer.description = std::string(Texts::kAppearanceName);
      offer.price = Texts::kAppearancePrice;
      offer.statusPrice = Texts::kAppearanceStatusPrice;
      // Shown on the player's figure, one variant each: the looks the built content holds.
      offer.preview = true;
      offer.variantAPart2 = std::string(Texts::kAppearanceVisualA);
      offer.variantBPart2 = std::string(Texts::kAppearanceVisualB);
      offer.commonPart2 = std::string(Texts::kAppearanceTwoSided);
      // The offer is listed even when owned; ownedIds is what tells the two cases apart.
      answer.entries = std::vector<Dto::AppearanceOfferPart772>{offer};
      answer.ownedIds =
          std::vector<std::string>(data.ownedAppearances.begin(), data.ownedAppearances.end());
      return Answer(answer);
    }
    return NotFound(SessionBackend::kNotFound, "player resource");
  }

  // The key of a player route: player/<key>[/<sub-path>], trimmed.
  // The hub's menu entry: open until its end time, with the entry's status (the activity
  // state, so a reveal shows as claimed here too), its grant part and the player's standing in
  // the ranking the ranking reads answer.
  SessionAnswer MenuEntry(EntryData& data) const {
    Dto::PlayerDataRecord733 answer;
    answer.info.emplace();
    // The demo's one activity instance: a refill sends this id.
    answer.info->id = std::string(Texts::kAttemptId);
    answer.info->reference = std::string(Texts::kAttemptId);
    answer.info->open = true;
    answer.info->endTime = Demo::TimeFromNow(Texts::kMenuEntryEndSeconds);
    // The ranking ends with the entry: the standings count down to it.
    answer.info->hasSecondTime = true;
    // Copied rather than worked out again, because two readings of the clock could fall into
    // different seconds.
    answer.info->secondTime = answer.info->endTime;
    answer.info->furtherReference = std::string(Texts::kMenuEntryState);
    answer.state = ActivityState(data);
    Demo::MarkBundleStatus(data, Texts::kMenuEntryKey, *answer.state);
    answer.grant.emplace();
    answer.grant->number = Texts::kMenuEntryGrantNumber;
    answer.standing.emplace();
    answer.standing->referenceA = std::string(Texts::kMenuEntryStandingRef);
    answer.standing->referenceB = std::string(Texts::kMenuEntryKey);
    answer.standing->score = Texts::kOwnScore;
    answer.standing->rank = Texts::kOwnRank;
    return Answer(answer);
  }

  static SessionAnswer MenuEntryKeyedRows() {
    Dto::PlayerDataRecord746 row;
    row.key = std::string(Texts::kMenuEntryCode);
    row.valueA = Texts::kMenuEntryKeyedValues[0];
    row.valueB = Texts::kMenuEntryKeyedValues[1];
    return Answer(std::vector<Dto::PlayerDataRecord746>{row});
  }

  static SessionAnswer MenuEntryOffers() {
    Dto::PlayerDataRecord748 offer;
    offer.id = std::string(Texts::kMenuEntryOfferId);
    // A costume the content ships (the content builder's shop catalogue), so the event
    // shop's cell reads its name and icon.
    offer.category = std::string(Tarv::Config::BattleKeys::ItemCategoryB);
    offer.price = Texts::kMenuEntryOfferPrice;
    offer.currency = std::string(Protocol::kGrantKindA);
    return Answer(std::vector<Dto::PlayerDataRecord748>{offer});
  }

  // The offer becomes an unlock of the entry's inventory, so a state read shows it owned.
  SessionAnswer BuyMenuEntryOffer(const SessionRequest& request, EntryData& data) {
    const std::string id = Body<Dto::MenuListRequest524>(request).text.value_or(std::string());
    if (id != Texts::kMenuEntryOfferId) return NotFound(Texts::kUnknownOffer, "entry offer");
    // The inventory list itself is the record of ownership here, not a set of its own as for the
    // appearance or the offers. It must be present, as NewEntry makes it.
    auto& unlocks = *data.state.inventory->unlocks;
    const bool owned = std::any_of(unlocks.begin(), unlocks.end(),
                                   [&](const auto& entry) { return entry.id == id; });
    if (owned) return Refused(409, Texts::kAlreadyOwned, "the offer is owned already");
    if (!CanPay(balance, Texts::kMenuEntryOfferPrice, 1)) {
      return Refused(409, Texts::kInsufficientFunds, "not enough to pay for that");
    }
    balance -= Texts::kMenuEntryOfferPrice;
    unlocks.push_back({id, 1, std::nullopt});
    return SessionAnswer::Empty();
  }

  SessionAnswer PlayerAction(const SessionRequest& request, EntryData& data, std::string_view sub) {
    if (sub == Paths::kPlayerData740) return TradeMaterials(request, data);
    if (sub == Paths::kPlayerData741) return Refill(request, data);
    if (sub == Paths::kPlayerData747) return ClaimTrack(request, data);
    if (sub == Paths::kPlayerData749) return BuyMenuEntryOffer(request, data);
    if (sub == Paths::kPlayerData762) return CreateGroup(request, data);
    if (sub == Paths::kPlayerData763) return LeaveGroup(data);
    if (sub == Paths::kPlayerData765) return Invite(request, data);
    if (sub == Paths::kPlayerData766) return AskToJoin(request, data);
    // The kind stands between a fixed start and a fixed end, so both are tested here and
    // AnswerPending cuts it out.
    if (sub.starts_with(Paths::kPlayerData767Start) && sub.ends_with(Paths::kPlayerData767End)) {
      return AnswerPending(request, data, sub);
    }
    if (sub == Paths::kPlayerData773) return BuyAppearance(request, data);
    return NotFound(SessionBackend::kNotFound, "player resource");
  }

  SessionAnswer Refill(const SessionRequest& request, EntryData& data) {
    const std::string_view rest =
        std::string_view(request.Path).substr(Paths::kPlayerDataPrefix.size());
    // Without a slash find gives npos, and substr then takes the whole rest as the key.
    const std::string key(rest.substr(0, rest.find('/')));
    // The refill names the activity by the id its info part carries.
    if (Engine::Utf8::Trim(key) != Texts::kAttemptId) {
      return NotFound(Texts::kUnknownOffer, "activity");
    }
    const std::int64_t price = Tarv::UI::ActivityTexts::kRefillPrice;
    if (!CanPay(balance, price, 1)) {
      return Refused(409, Texts::kInsufficientFunds, "not enough to pay for the refill");
    }
    balance -= price;
    // The count is set, not raised: if a refill stands for 5, an entry with 2 attempts left has 5
    // afterwards, not 7.
    data.attempts = Tarv::UI::ActivityTexts::kRefilledCount;
    return SessionAnswer::Empty();
  }

  SessionAnswer ClaimTrack(const SessionRequest& request, EntryData& data) {
    const std::int32_t number = Body<Dto::PlayerDataRequest747>(request).number;
    const auto entry = std::find_if(Texts::kTrack.begin(), Texts::kTrack.end(),
                                    [&](const Texts::TrackEntry& e) { return e.number == number; });
    if (entry == Texts::kTrack.end()) return NotFound(Texts::kUnknownOffer, "track entry");
    // insert reports whether the number was new, so the check and the mark are one step. It comes
    // before Grant, so each reward is paid once.
    if (!data.claimedTrack.insert(number).second) {
      return Refused(409, Texts::kAlreadyClaimed, "that reward was claimed already");
    }
    Grant(data, TrackKind(entry->grant), entry->amount);
    return SessionAnswer::Empty();
  }

  // Material A is listed as a cost in every case, material B only when its amount is above zero.
  // TradeMaterials charges from this same record, so the costs shown and the costs taken agree.
  static Dto::ExchangeOfferRecord739 ExchangeOfferRecord(const Texts::ExchangeOffer& entry) {
    Dto::ExchangeOfferRecord739 offer;
    offer.id = std::string(entry.id);
    offer.category = std::string(entry.category);
    offer.costs.emplace();
    offer.costs->push_back({std::string(Exchange::kMaterialA), entry.costA});
    if (entry.costB > 0) offer.costs->push_back({std::string(Exchange::kMaterialB), entry.costB});
    if (!entry.required.empty()) offer.requiredId = std::string(entry.required);
    return offer;
  }

  // A missing list and a missing item both count as 0 held.
  static std::int64_t Held(const Dto::InventoryPartRecord::Entries& array, std::string_view id) {
    if (!array) return 0;
    for (const auto& entry : *array) {
      if (entry.id == id) return entry.amount;
    }
    return 0;
  }

  // The materials go and the item comes, as the exchange shop does it on its own state: the
  // item it replaces must be owned and goes too.
  SessionAnswer TradeMaterials(const SessionRequest& request, EntryData& data) {
    // Every check runs before the first AddItem, so a refused exchange leaves the inventory as it
    // was.
    const std::string id = Body<Dto::AccountRequest408>(request).text.value_or(std::string());
    const auto entry =
        std::find_if(Texts::kExchangeOffers.begin(), Texts::kExchangeOffers.end(),
                     [&](const Texts::ExchangeOffer& offer) { return offer.id == id; });
    if (entry == Texts::kExchangeOffers.end()) {
      return NotFound(Texts::kUnknownOffer, "exchange offer");
    }
    const Dto::ExchangeOfferRecord739 offer = ExchangeOfferRecord(*entry);
    Dto::InventoryPartRecord& inventory = *data.state.inventory;
    // An owned look is unlocked once: a second exchange of it would take the materials for
    // nothing.
    const bool unlock = entry->category == Keys::kGrantOwned;
    if (unlock && Held(inventory.unlocks, id) > 0) {
      return Refused(409, Texts::kAlreadyOwned, "the look is owned already");
    }
    // Each cost is compared with its own stack. Taking them in this loop would lose material A
    // when material B turns out to be short, so a second loop does that later.
    for (const Dto::ExchangeCostRecord739& cost : *offer.costs) {
      if (Held(inventory.stackables, *cost.materialId) < cost.amount) {
        return Refused(409, Texts::kNotEnoughItems, "not enough material");
      }
    }
    // The price table tells which inventory list the replaced item is kept in.
    const auto replaced = entry->required.empty() ? std::optional<DemoShopPrices::Price>()
                                                  : DemoShopPrices::Find(entry->required);
    if (replaced && Held(inventory.*(replaced->array), entry->required) < 1) {
      return Refused(409, Texts::kRequirementMissing, "the item it replaces is not owned");
    }
    for (const Dto::ExchangeCostRecord739& cost : *offer.costs) {
      AddItem(inventory.stackables, *cost.materialId, -static_cast<std::int64_t>(cost.amount));
    }
    if (replaced) AddItem(inventory.*(replaced->array), std::string(entry->required), -1);
    // An owned look goes straight into the unlocks; anything else goes through the catalogue to
    // the list of its kind.
    if (unlock) {
      AddItem(inventory.unlocks, id, 1);
    } else {
      AddCatalogueItem(data, id, 1);
    }
    // Success is answered with an empty list here, not with the empty answer the other purchases
    // give.
    return Answer(std::vector<std::string>());
  }

  SessionAnswer BuyAppearance(const SessionRequest& request, EntryData& data) {
    const std::string key = Body<Dto::MenuListRequest524>(request).text.value_or(std::string());
    if (key != Texts::kAppearanceKey) return NotFound(Texts::kUnknownOffer, "appearance offer");
    if (data.ownedAppearances.contains(key)) {
      return Refused(409, Texts::kAlreadyOwned, "the appearance is owned already");
    }
    // The account has no status A, so the plain price applies.
    if (!CanPay(balance, Texts::kAppearancePrice, 1)) {
      return Refused(409, Texts::kInsufficientFunds, "not enough to pay for that");
    }
    balance -= Texts::kAppearancePrice;
    // Recorded only in this set, which the appearance read answers as ownedIds.
    data.ownedAppearances.insert(key);
    return SessionAnswer::Empty();
  }

  // ---- groups

  bool Leads(const EntryData& data) const {
    // Compares player numbers and not names, so a leader who changes name still leads and two
    // players with one name stay apart.
    return data.group && data.group->leaderNumber == data.PlayerNumber();
  }

  SessionAnswer CreateGroup(const SessionRequest& request, EntryData& data) {
    // Trimmed before the test, so a name of nothing but spaces counts as empty. The trimmed form
    // is also what the group keeps.
    const std::string name =
        Engine::Utf8::Trim(Body<Dto::PlayerDataRequest762>(request).text.value_or(std::string()));
    if (name.empty()) return GroupRefusal("GROUP_NAME_EMPTY");
    if (data.group) return GroupRefusal("GROUP_ALREADY_MEMBER");
    // The only name counted as taken is that of the other group, whatever the case.
    if (Lower(name) == Lower(Texts::kOtherGroupName)) return GroupRefusal("GROUP_NAME_TAKEN");
    Dto::PlayerDataRecord758 group;
    group.name = name;
    group.leaderNumber = data.PlayerNumber();
    group.leaderName = data.Profile().name;
    group.members = std::vector<Dto::GroupMemberRecord>{{data.Profile().name}};
    group.number = 1;
    // Counts up for the whole account and is saved with it, so an id used before a reload is not
    // given to a later group.
    group.groupId = nextGroupId++;
    data.group = group;
    // Each new group gets a join request to answer, even if the entry answered one in an earlier
    // group.
    data.joinRequestOpen = true;
    return Answer(group);
  }

  // Only the leader may disband, with any number of members. This is the way out for a leader whom
  // LeaveGroup refuses.
  SessionAnswer Disband(EntryData& data) {
    if (!data.group) return GroupRefusal("GROUP_NOT_MEMBER");
    if (!Leads(data)) return GroupRefusal("GROUP_NOT_LEADER");
    data.group.reset();
    return SessionAnswer::Empty();
  }

  // A leader alone may leave, and the group ends with that; with 2 members the same call is
  // refused, because no other member is made leader. A plain member can leave at any time.
  SessionAnswer LeaveGroup(EntryData& data) {
    if (!data.group) return GroupRefusal("GROUP_NOT_MEMBER");
    if (Leads(data) && data.group->members && data.group->members->size() > 1) {
      return GroupRefusal("GROUP_LEADER_CANNOT_LEAVE");
    }
    data.group.reset();
    return SessionAnswer::Empty();
  }

  // Nothing is stored: any number from 1 up, other than the leader's own, is answered as a sent
  // invite.
  SessionAnswer Invite(const SessionRequest& request, EntryData& data) {
    const std::int64_t number = Body<Dto::AccountRequest397>(request).value;
    if (!data.group) return GroupRefusal("GROUP_NOT_MEMBER");
    if (!Leads(data)) return GroupRefusal("GROUP_NOT_LEADER");
    if (number == data.PlayerNumber()) return GroupRefusal("GROUP_PLAYER_IS_SELF");
    if (number < 1) return GroupRefusal("GROUP_PLAYER_NOT_FOUND");
    return SessionAnswer::Empty();
  }

  // The only group that can be asked is the other one. The request is acknowledged but not kept,
  // and the entry stays without a group.
  SessionAnswer AskToJoin(const SessionRequest& request, EntryData& data) {
    const std::int64_t groupId = Body<Dto::PlayerDataRequest766>(request).amount;
    if (data.group) return GroupRefusal("GROUP_ALREADY_MEMBER");
    if (groupId != Texts::kOtherGroupId) return GroupRefusal("GROUP_NOT_FOUND");
    return SessionAnswer::Empty();
  }

  SessionAnswer AnswerPending(const SessionRequest& request, EntryData& data,
                              std::string_view sub) {
    const auto body = Body<Dto::PlayerDataRequest767>(request);
    // Takes what lies between the two fixed parts: with a start of 8 characters and an end of 7, a
    // sub-path of 22 leaves a kind of 7.
    const std::string_view kind = sub.substr(
        Paths::kPlayerData767Start.size(),
        sub.size() - Paths::kPlayerData767Start.size() - Paths::kPlayerData767End.size());
    const std::string id = body.a.value_or(std::string());
    const std::string action = body.b.value_or(std::string());
    const bool accept = action == Groups::kAcceptAction;
    // An unknown action is refused before the request is looked at, so it cannot use the request
    // up.
    if (!accept && action != Groups::kDeclineAction) return GroupRefusal("GROUP_ACTION_UNKNOWN");
    if (kind == Paths::kPlayerData767Primary) {
      // A wrong id, a request already answered and a caller who does not lead all give the same
      // code. Passing this test also proves that the group is there for the line that adds the
      // member.
      if (id != Texts::kJoinRequestId || !data.joinRequestOpen || !Leads(data)) {
        return GroupRefusal("GROUP_REQUEST_NOT_FOUND");
      }
      // Closed by a decline as well, so a request can be answered only once.
      data.joinRequestOpen = false;
      if (accept) data.group->members->push_back({std::string(Texts::kJoinRequestName)});
      return SessionAnswer::Empty();
    }
    if (kind != Paths::kPlayerData767Secondary) {
      return NotFound(SessionBackend::kNotFound, "player resource");
    }
    // An entry that already has a group cannot accept or decline; the invite stays open until it
    // is free.
    if (id != Texts::kInviteId || !data.inviteOpen || data.group) {
      return GroupRefusal("GROUP_INVITE_NOT_FOUND");
    }
    data.inviteOpen = false;
    if (accept) {
      // The entry joins its own copy of the group as a plain member: the leader number stays that
      // of the other leader, and LeaveGroup goes by it.
      data.group = OtherGroup();
      data.group->members->push_back({data.Profile().name});
    }
    return SessionAnswer::Empty();
  }

  // ---- the routes

  void Install(SessionBackend& backend, const std::shared_ptr<State>& self) {
    // Without a content version in the settings the backend keeps the one it has.
    if (settings.ContentVersion) backend.SetContentVersion(*settings.ContentVersion);
    // StatusA gives NoticeD, and any other notice except None gives NoticeB.
    if (settings.KeyExchangeNotice != DemoAccountSettings::Notice::None) {
      backend.ScriptKeyExchange(
          {KeyExchangeAnswer::Of(settings.KeyExchangeNotice == DemoAccountSettings::Notice::StatusA
                                     ? KeyExchangeAnswer::Kind::NoticeD
                                     : KeyExchangeAnswer::Kind::NoticeB)});
    }
    // The routes hold the state weakly: an account gone answers 404 as an unknown route.
    std::weak_ptr<State> weak = self;
    auto on = [&backend, weak](std::string method, std::string_view path, Takes takes,
                               Action action) {
      backend.Route(std::move(method), std::string(path),
                    [weak, takes, action = std::move(action)](const SessionRequest& request) {
                      // The shared pointer keeps the state alive until Run returns, even if the
                      // account object goes away during the request.
                      std::shared_ptr<State> state = weak.lock();
                      if (!state) {
                        return SessionAnswer::Error(404, std::string(SessionBackend::kNotFound),
                                                    "the demo account is gone");
                      }
                      return state->Run(request, takes, action);
                    });
    };
    // Turns a member function that works on an entry into a route action. It dereferences the
    // entry without a check, so it fits only routes with Takes::Entry, where Authorize has set it.
    auto entry = [](auto member) {
      return
          [member](State& s, const SessionRequest& r, EntryData* e) { return (s.*member)(r, *e); };
    };

    on("GET", Paths::kBootPrefetch1180, Takes::Nothing,
       [](State& s, const SessionRequest&, EntryData*) {
         if (s.settings.FailingPrefetch) {
           return Refused(500, Texts::kPrefetchFailed, "the prefetch is switched off");
         }
         std::vector<Dto::BootPrefetchRecord1180> list;
         for (const Texts::PrefetchEntry& e : Texts::kPrefetch) {
           list.push_back({std::string(e.key), std::string(e.title), std::string(e.value),
                           std::string(e.detail)});
         }
         return Answer(list);
       });
    on("POST", Paths::kAuth487, Takes::Nothing,
       [](State& s, const SessionRequest& r, EntryData*) { return s.SignIn(r); });
    on("POST", Paths::kAuth488, Takes::Nothing,
       [](State& s, const SessionRequest& r, EntryData*) { return s.Register(r); });
    // The remembered token may be an entry token (the entry select keeps the last one): the
    // answer hands back the account token either way.
    on("GET", Paths::kAccount387, Takes::AccountOrEntry,
       [](State& s, const SessionRequest&, EntryData*) {
         return Answer(s.SignInAnswer(s.accountToken));
       });
    on("POST", Paths::kPlatformTicket1163, Takes::Account,
       [](State& s, const SessionRequest& r, EntryData*) { return s.Ticket(r); });
    on("GET", Paths::kAccount388, Takes::Account,
       [](State& s, const SessionRequest&, EntryData*) { return s.EntryList(); });
    // The star stands for the id at the end of the path, which DeleteEntry reads from the request
    // itself.
    on("DELETE", std::string(Paths::kAccount389) + "*", Takes::Account,
       [](State& s, const SessionRequest& r, EntryData*) { return s.DeleteEntry(r); });
    on("POST", Paths::kAccountSignIn, Takes::Account,
       [](State& s, const SessionRequest& r, EntryData*) { return s.EntrySignIn(r); });

    on("GET", Paths::kAccountState, Takes::Entry,
       [](State&, const SessionRequest&, EntryData* e) { return Answer(e->state); });
    on("GET", Paths::kStateBootstrap984, Takes::Entry,
       [](State&, const SessionRequest&, EntryData* e) {
         return Answer(Demo::DataLoadoutPresets(*e));
       });
    on("GET", Paths::kStateBootstrapB1146, Takes::Entry,
       [](State&, const SessionRequest&, EntryData*) {
         return Answer(std::vector<Dto::StateBootstrapRecord1146>());
       });

    on("GET", std::string(Paths::kMenuList528).substr(0, Paths::kMenuList528.find('{')) + "*",
       Takes::Entry, [](State& s, const SessionRequest&, EntryData* e) { return s.OfferList(*e); });
    on("POST", Paths::kMenuList529, Takes::Entry, entry(&State::BuyOffer));
    on("GET", Paths::kHub1167, Takes::Entry,
       [](State&, const SessionRequest&, EntryData*) { return UnlockList(); });
    on("POST", Paths::kHub1168, Takes::Entry, entry(&State::BuyUnlock));
    on("POST", Paths::kAccountItemBuy, Takes::Entry,
       [](State& s, const SessionRequest& r, EntryData* e) {
         // The kind shop's items first (DemoAccountKindShop.cpp), then the shop's table.
         if (auto answer = Demo::KindShopBuy(s, r, *e)) return *answer;
         return s.Trade(r, *e, true);
       });
    on("POST", Paths::kAccountItemSell, Takes::Entry,
       [](State& s, const SessionRequest& r, EntryData* e) { return s.Trade(r, *e, false); });
    on("GET", Paths::kWidgetData497, Takes::Entry, [](State&, const SessionRequest&, EntryData*) {
      // Start, end and remaining seconds are worked out at each request, so the time left is the
      // same at every read and does not run down.
      std::vector<Dto::WidgetDataRecord497> list{
          {std::string(Texts::kTimedKey), Texts::kTimedLevel, Demo::TimeFromNow(Texts::kTimedStartSeconds),
           Demo::TimeFromNow(Texts::kTimedRemainingSeconds), Texts::kTimedRemainingSeconds}};
      return Answer(list);
    });
    for (const char* method : {"GET", "POST", "DELETE"}) {
      // One backend route per method covers the whole player prefix. Player does the finer split,
      // so a family's sub-path needs no backend route of its own as long as it uses one of these
      // methods.
      on(method, std::string(Paths::kPlayerDataPrefix) + "*", Takes::Entry, entry(&State::Player));
    }

    // The screen families' routes (DemoAccountFamilies.h).
    class FamilyRoutes final : public Demo::Routes {
     public:
      // Passes the families' registrations on: On makes a backend route with the usual lock and
      // token check, and Player only notes a sub-path to be matched later. The object lives no
      // longer than Install, so a family must not keep a reference to it.
      FamilyRoutes(State& state, std::function<void(std::string, std::string_view, Takes, Action)> on)
          : state_(state), on_(std::move(on)) {}
      void On(std::string method, std::string path, Takes takes, Demo::Handler handler) override {
        on_(std::move(method), path, takes,
            [handler = std::move(handler)](State& s, const SessionRequest& r, EntryData* e) {
              // EntryData is known only inside this file, so a family's handler receives the entry
              // as its base, Demo::Entry.
              return handler(s, r, e);
            });
      }
      void Player(std::string method, std::string sub, Demo::Handler handler) override {
        state_.familyPlayerRoutes.push_back({std::move(method), std::move(sub), std::move(handler)});
      }

     private:
      State& state_;
      std::function<void(std::string, std::string_view, Takes, Action)> on_;
    } families(*this, on);
    for (const auto add : kFamilies) add(families);
  }

  struct FamilyRoute {
    std::string method;
    std::string sub;
    Demo::Handler handler;
  };
  // Filled while Install runs and only read after that, in the order of registration.
  std::vector<FamilyRoute> familyPlayerRoutes;

  // Held through each request's action and by the save, load and listener calls.
  mutable std::mutex mutex;
  std::string accountToken;
  std::map<std::uint64_t, EntryData> entries;
  // Entries point to these records, and the records refer to createdTexts. Both are deques because
  // a deque keeps its elements in place as it grows, where a vector would move them.
  std::deque<Texts::Entry> createdEntries;
  std::deque<std::string> createdTexts;
  std::map<std::string, std::uint64_t> entryTokens;  // token -> entry id
  // The sign-ins from first to last, which the map above does not keep. Tokens of deleted entries
  // stay in here.
  std::vector<std::string> tokenOrder;
  // Names as Lower gives them, so that a later request can be compared directly.
  std::vector<std::string> registered;
  std::int64_t nextGroupId = Texts::kFirstOwnGroupId;
  std::function<void()> onChange;  // DemoAccount::OnChange
};

DemoAccount::DemoAccount(SessionBackend& backend, DemoAccountSettings settings)
    : state_(std::make_shared<State>(std::move(settings))) {
  // Install needs the shared pointer to make the weak one its routes hold; a strong one there
  // would keep the state alive as long as the backend.
  state_->Install(backend, state_);
}

// Lets go of the state. The routes stay in the backend and answer 404 from then on, while a
// request already running finishes on its own reference.
DemoAccount::~DemoAccount() = default;

std::int64_t DemoAccount::Balance() const {
  std::lock_guard lock(state_->mutex);
  return state_->balance;
}

std::string DemoAccount::DisplayName() const { return state_->settings.DisplayName; }

std::string DemoAccount::AccountToken() const { return state_->accountToken; }

// Runs from the first sign-in to the last. A token stays in the list after its entry is deleted,
// so not every one of them still opens an entry.
std::vector<std::string> DemoAccount::EntryTokens() const {
  std::lock_guard lock(state_->mutex);
  return state_->tokenOrder;
}

// The reference points into the state and must not be used after the account is gone.
const DemoAccountSettings& DemoAccount::Settings() const { return state_->settings; }

namespace {
// Guards the list of kept families, which all accounts of the process share, unlike the mutex
// inside each State.
std::mutex keptMutex;
std::vector<Demo::KeptFamily>& Kept() {
  // Made at first use, so a family can register even while another file's static objects are being
  // built.
  static std::vector<Demo::KeptFamily> kept;
  return kept;
}
}  // namespace

// A family with the same name is replaced, so registering again for each new account does not make
// it save twice.
void Demo::KeepFamily(KeptFamily family) {
  std::lock_guard lock(keptMutex);
  std::erase_if(Kept(), [&](const KeptFamily& known) { return known.name == family.name; });
  Kept().push_back(std::move(family));
}

// Returns a copy, so the families' save and load functions run without this lock and may register
// a family themselves.
std::vector<Demo::KeptFamily> Demo::KeptFamilies() {
  std::lock_guard lock(keptMutex);
  return Kept();
}

// Gives UTC in whole seconds: at 12:00:00 a value of 90 ends in T12:01:30Z, and a negative value
// lies in the past.
std::string Demo::TimeFromNow(std::int64_t seconds) {
  const std::time_t at = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) +
                         static_cast<std::time_t>(seconds);
  std::tm utc{};
  // Writes to a local tm, where gmtime would use one shared by all threads.
  gmtime_r(&at, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Takes the lock itself, so it can be called from the change listener but not from inside a
// route's action, where the lock is already held.
std::string DemoAccount::SaveState() const {
  std::lock_guard lock(state_->mutex);
  return state_->SaveLocked();
}

// Failures of any standard exception type reach the caller as one runtime_error with the cause at
// its end. A load does not call the change listener.
void DemoAccount::LoadState(std::string_view text) {
  std::lock_guard lock(state_->mutex);
  try {
    state_->LoadLocked(text);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("the saved demo account does not read: ") + e.what());
  }
}

// Replaces the earlier listener, and an empty function turns the calls off. A request that copied
// the old listener before this call still calls it once.
void DemoAccount::OnChange(std::function<void()> changed) {
  std::lock_guard lock(state_->mutex);
  state_->onChange = std::move(changed);
}

}  // namespace TestSupport
