#pragma once
// The kind shop's purchase conditions, shared by the list cell and the detail panel: status A,
// the prerequisite item, the required value E, the price (balance or wallet B), the kind's
// selection slot and the limit of selected kinds (3 with status A, 2 without). Each figure
// is read from the player state the caller passes, so the rules hold without a scene.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.UI/Shop/KindShop/KindShopItemDefinition.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class KindShopCatalogue;

// What the conditions read of the player.
struct KindShopPlayer {
  bool statusA = false;
  std::int64_t valueE = 0;
  std::int64_t balance = 0;
  std::int64_t walletB = 0;
  std::int32_t selectionCount = 0;
  // Whether the profile has selected the kind key (as the caller passes it).
  std::function<bool(std::string_view)> isSelected;
  // Whether the player owns the id.
  std::function<bool(std::string_view)> isOwned;

  // From the live managers (empty figures without them).
  static KindShopPlayer FromManagers();
};

enum class KindShopPrice { None, Balance, WalletB };

struct KindShopConditions {
  bool requiresStatus = false;
  bool statusMet = true;
  // The prerequisite item found in the catalogue (none: the condition counts as met).
  Engine::Ref<KindShopItemDefinition> prerequisite;
  bool prerequisiteMet = true;
  bool valueMet = false;
  KindShopPrice price = KindShopPrice::None;
  std::int64_t priceAmount = 0;
  bool affordable = false;
  bool kindTaken = false;
  std::int32_t metCount = 0;
  bool selectionFull = false;
};

class KindShopRules {
 public:
  KindShopRules() = delete;
  static constexpr std::int32_t kPageSize = 7;

  static std::string PrerequisiteId(std::int64_t number);
  static std::int32_t SelectionLimit(bool statusA) { return statusA ? 3 : 2; }
  // ceil(n / 7) in single precision; 0 for none.
  static std::int32_t PageCount(std::size_t items);
  static bool IsSlotFreeKind(std::string_view kindKey);
  // trimKind: the cell tests the kind key trimmed, the detail panel as it is.
  static KindShopConditions Evaluate(const KindShopItemDefinition& item,
                                     const KindShopCatalogue* catalogue,
                                     const KindShopPlayer& player, bool trimKind);
  // The cell's overlay: fewer than four conditions met, or a new kind with the slots full.
  static bool IsBlocked(const KindShopConditions& conditions);
};

}  // namespace Tarv::UI
