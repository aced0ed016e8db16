/*
 * Decides whether an item can be bought. FromManagers takes a snapshot of the player's figures
 * together with two lookup functions, Evaluate tests an item against it and counts the met
 * conditions, and IsBlocked reduces the result to one answer. A condition that does not apply to
 * an item counts as met, which is why the full count is four for each item.
 */
#include "Tarv.UI/Shop/KindShop/KindShopRules.h"

#include <cmath>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/KindShop/KindShopCatalogue.h"
#include "Tarv.UI/Shop/KindShop/KindShopTexts.h"

namespace Tarv::UI {
namespace {

// Returns a view into the argument without copying, so the text has to outlive the result. Text
// made of spaces alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

}  // namespace

// A missing manager leaves its figures at 0 and its functions empty, so the functions have to be
// tested before a call, as Evaluate does.
KindShopPlayer KindShopPlayer::FromManagers() {
  KindShopPlayer player;
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  if (account) {
    player.statusA = account->HasStatusA();
    player.balance = account->Balance;
  }
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (state) {
    player.walletB = state->WalletValueB();
    std::shared_ptr<Managers::PlayerProfile> profile = state->Profile;
    if (profile) {
      player.valueE = profile->WalletE;
      player.selectionCount = profile->SelectionCount();
      // Captures the shared pointer by value, so the profile lives as long as a copy of this
      // function.
      player.isSelected = [profile](std::string_view key) { return profile->IsSelected(key); };
    }
    player.isOwned = [state](std::string_view id) { return state && state->IsOwned(id); };
  }
  return player;
}

std::string KindShopRules::PrerequisiteId(std::int64_t number) {
  std::string id(KindShopTexts::kPrerequisitePrefix);
  // Number 7 becomes prefix, pad, "7"; number 12 becomes prefix, "12".
  if (number <= 9) id += KindShopTexts::kPrerequisitePad;
  id += std::to_string(number);
  return id;
}

// The division is done in float because an integer one would drop the last, partly filled page: 15
// items give 2.14 and so 3 pages, 14 give exactly 2.
std::int32_t KindShopRules::PageCount(std::size_t items) {
  return static_cast<std::int32_t>(
      std::ceil(static_cast<float>(items) / static_cast<float>(kPageSize)));
}

bool KindShopRules::IsSlotFreeKind(std::string_view kindKey) {
  return kindKey == Config::KeyTexts::kKindKey6 || kindKey == Config::KeyTexts::kKindKey7;
}

KindShopConditions KindShopRules::Evaluate(const KindShopItemDefinition& item,
                                           const KindShopCatalogue* catalogue,
                                           const KindShopPlayer& player, bool trimKind) {
  KindShopConditions c;
  c.requiresStatus = item.StatusOnly;
  c.statusMet = !item.StatusOnly || player.statusA;
  if (c.statusMet) ++c.metCount;

  if (item.PrerequisiteNumber > 0 && catalogue != nullptr) {
    c.prerequisite = catalogue->FindById(PrerequisiteId(item.PrerequisiteNumber));
  }
  // Without a found prerequisite, prerequisiteMet keeps its default of true.
  if (c.prerequisite) {
    const std::string& id = c.prerequisite->Id.value();
    c.prerequisiteMet = player.isOwned && player.isOwned(id);
  }
  if (c.prerequisiteMet) ++c.metCount;

  c.valueMet = player.valueE >= item.RequiredLevel;
  if (c.valueMet) ++c.metCount;

  // An item in neither category keeps price None and affordable false, so it reaches three
  // conditions at most and stays blocked.
  if (Data::DataDefinition::IsCategoryB(item)) {
    c.price = KindShopPrice::Balance;
    c.priceAmount = item.BalancePrice;
    c.affordable = player.balance >= item.BalancePrice;
  } else if (Data::DataDefinition::IsCategoryA(item)) {
    c.price = KindShopPrice::WalletB;
    c.priceAmount = item.WalletPrice;
    c.affordable = player.walletB >= item.WalletPrice;
  }
  if (c.affordable) ++c.metCount;

  const std::string key = item.KindKey.value_or(std::string());
  // The view points into key, which therefore has to stay a named local until the lookup is done.
  const std::string_view tested = trimKind ? Trimmed(key) : std::string_view(key);
  c.kindTaken = (player.isSelected && player.isSelected(tested)) || IsSlotFreeKind(key);
  c.selectionFull = player.selectionCount >= SelectionLimit(player.statusA);
  return c;
}

bool KindShopRules::IsBlocked(const KindShopConditions& conditions) {
  // With all four met, two kinds selected and no status A, an item of a third kind is blocked,
  // while one of an already selected kind is not, since it needs no new slot.
  return conditions.metCount < 4 || (!conditions.kindTaken && conditions.selectionFull);
}

}  // namespace Tarv::UI
