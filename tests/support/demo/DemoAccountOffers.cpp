// The bundle routes of the demo account: the hub bar's bundle offer (PlayerDataApi.Post744 on
// the entry's activity id) and the fixed bar's bundles (PlayerScreenApi.Post1009), each bundle
// once per entry, paid from wallet B or the account's balance, its items added to the entry's
// inventory and its owned content unlocked, so that a state read agrees with what the client
// applied; the bundle flags of the entry status say which were bought.

#include <set>
#include <string>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord735.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest744.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Kit/MenuBar/BundleOfferTable.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Battle = Tarv::Config::BattleKeys;
namespace Table = Tarv::UI::BundleOfferTable;
namespace Panel = Tarv::UI::BundleOfferTexts;

// What the entry bought: the payment texts of each route.
struct OffersState {
  std::set<std::string> bundles;       // Post744
  std::set<std::string> fixedBundles;  // Post1009
};

constexpr bool kStatusA = DemoTexts::kAccountStatus == Tarv::Config::ProtocolTexts::kAccountStatusA;

// Where the client's inventory keeps an item of the category.
Dto::InventoryPartRecord::Entries* ItemArray(Dto::InventoryPartRecord& inventory,
                                             std::string_view category) {
  if (category == Battle::AttackActionKind) return &inventory.categoryA;
  if (category == Battle::ItemCategoryB) return &inventory.categoryB;
  if (category == Battle::ItemCategoryC) return &inventory.categoryC;
  if (category == Battle::ItemCategoryD) return &inventory.categoryD;
  if (category == Battle::ItemCategoryE) return &inventory.categoryE;
  return nullptr;
}

void AddBundleItem(Entry& entry, std::string_view category, std::string id) {
  if (id.empty()) return;
  if (auto* array = ItemArray(entry.Inventory(), category)) AddItem(*array, id, 1);
}

bool IsVariantB(Entry& entry) {
  return entry.Profile().variant.value_or(std::string()) == Battle::VariantB;
}

// Takes the price from the payment's currency; false, nothing taken, when it does not pay.
bool Charge(Account& account, Entry& entry, bool wallet, std::int64_t price) {
  std::int64_t& funds = wallet ? entry.Profile().amount1 : account.balance;
  if (!CanPay(funds, price, 1)) return false;
  funds -= price;
  return true;
}

// The payment text of a body: the wallet's, the balance's, or none (a bad request).
std::optional<bool> WalletPayment(const SessionRequest& request) {
  const std::string payment = Body<Dto::PlayerDataRequest744>(request).text.value_or(std::string());
  if (payment == Panel::kBundleWalletPayment) return true;
  if (payment == Panel::kBundleBalancePayment) return false;
  return std::nullopt;
}

SessionAnswer BuyBundle(Account& account, const SessionRequest& request, Entry* entry) {
  if (PlayerKey(request) != DemoTexts::kAttemptId) {
    return NotFound(DemoTexts::kUnknownOffer, "bundle offer");
  }
  const std::optional<bool> wallet = WalletPayment(request);
  if (!wallet) return Refused(400, DemoTexts::kBadRequest, "no such payment");
  std::set<std::string>& bought = entry->Family<OffersState>().bundles;
  const std::string key(*wallet ? Panel::kBundleWalletPayment : Panel::kBundleBalancePayment);
  if (bought.contains(key)) return Refused(409, DemoTexts::kAlreadyOwned, "bought already");
  const std::int64_t price = *wallet    ? Table::kWalletPrice
                             : kStatusA ? Table::kStatusABalancePrice
                                        : Table::kBalancePrice;
  if (!Charge(account, *entry, *wallet, price)) {
    return Refused(409, DemoTexts::kInsufficientFunds, "not enough to pay for the bundle");
  }
  bought.insert(key);
  const Table::Bundle& bundle = *wallet ? Table::kWalletBundle : Table::kBalanceBundle;
  const std::string_view ending = IsVariantB(*entry) ? Table::kVariantBEnding : Table::kVariantAEnding;
  for (std::size_t i = 0; i < bundle.items.size(); ++i) {
    AddBundleItem(*entry, Table::kCategories[i],
                  std::string(bundle.items[i]) + std::string(i < 2 ? ending : std::string_view()));
  }
  if (!bundle.owned.empty()) {
    entry->Inventory().unlocks->push_back({std::string(bundle.owned), 1, std::nullopt});
  }
  return SessionAnswer::Empty();
}

SessionAnswer BuyFixedBundle(Account& account, const SessionRequest& request, Entry* entry) {
  const std::optional<bool> wallet = WalletPayment(request);
  if (!wallet) return Refused(400, DemoTexts::kBadRequest, "no such payment");
  std::set<std::string>& bought = entry->Family<OffersState>().fixedBundles;
  const std::string key(*wallet ? Panel::kBundleWalletPayment : Panel::kBundleBalancePayment);
  if (bought.contains(key)) return Refused(409, DemoTexts::kAlreadyOwned, "bought already");
  const std::int64_t price = *wallet    ? Panel::kBundleWalletPrice
                             : kStatusA ? Panel::kBundleStatusABalancePrice
                                        : Panel::kBundleBalancePrice;
  if (!Charge(account, *entry, *wallet, price)) {
    return Refused(409, DemoTexts::kInsufficientFunds, "not enough to pay for the bundle");
  }
  bought.insert(key);
  // The fixed bundles' categories in position order: the two outfits (which take the variant
  // ending), then the third and the fourth item.
  constexpr std::string_view kFixedCategories[4] = {
      Battle::ItemCategoryC, Battle::ItemCategoryD, Battle::ItemCategoryB, Battle::ItemCategoryE};
  const auto& ids = *wallet ? Panel::kBundleWalletIds : Panel::kBundleBalanceIds;
  const std::string_view ending = IsVariantB(*entry) ? Table::kVariantBEnding : Table::kVariantAEnding;
  for (std::size_t i = 0; i < 4; ++i) {
    AddBundleItem(*entry, kFixedCategories[i],
                  std::string(ids[i]) + std::string(i < 2 ? ending : std::string_view()));
  }
  return SessionAnswer::Empty();
}

}  // namespace

void MarkBundleStatus(Entry& entry, std::string_view key, Dto::PlayerDataRecord735& status) {
  const OffersState& state = entry.Family<OffersState>();
  const std::set<std::string>& bought =
      key == Tarv::Config::KeyTexts::kMenuFixedEntryKey ? state.fixedBundles : state.bundles;
  status.boughtWallet = bought.contains(std::string(Panel::kBundleWalletPayment));
  status.boughtBalance = bought.contains(std::string(Panel::kBundleBalancePayment));
}

void AddOffersRoutes(Routes& routes) {
  routes.Player("POST", std::string(Tarv::Http::EndpointPaths::kPlayerData744), BuyBundle);
  routes.On("POST", std::string(Tarv::Http::EndpointPaths::kPlayerScreen1009), Takes::Entry,
            BuyFixedBundle);
}

}  // namespace TestSupport::Demo
