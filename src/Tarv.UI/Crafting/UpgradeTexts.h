#pragma once
// The fixed texts of the upgrade screen: its action ids, the confirmation, success and refusal
// texts, and the materials an upgrade can spend.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::UpgradeTexts {

// ---- Upgrade screen.
inline constexpr std::string_view kUpgradeOffersId = "upgrade offers";
inline constexpr std::string_view kUpgradePurchaseId = "upgrade purchase";
inline constexpr std::string_view kUpgradeConfirmTitleBalance = "Upgrade with coins";
inline constexpr std::string_view kUpgradeConfirmMessageBalance =
    "Upgrade this item with coins? The base item is given up.";
inline constexpr std::string_view kUpgradeConfirmTitleMaterials = "Upgrade with materials";
inline constexpr std::string_view kUpgradeConfirmMessageMaterials =
    "Upgrade this item with gems and materials? The base item is given up.";
inline constexpr std::string_view kUpgradeSuccessTitle = "Upgraded";
inline constexpr std::string_view kUpgradeSuccessBalance = "Your item was upgraded for coins.";
inline constexpr std::string_view kUpgradeSuccessMaterials =
    "Your item was upgraded with gems and materials.";
inline constexpr std::string_view kUpgradeLevelTitle = "Level too low";
inline constexpr std::string_view kUpgradeLevelMessage = "Reach the item's level first.";
inline constexpr std::string_view kUpgradeOwnedTitle = "Already yours";
inline constexpr std::string_view kUpgradeOwnedMessage = "You own this upgrade already.";
inline constexpr std::string_view kUpgradeBaseTitle = "Base item missing";
inline constexpr std::string_view kUpgradeBaseMessage = "You need the base item to upgrade it.";
inline constexpr std::string_view kUpgradeMaterialsTitle = "Not enough materials";
inline constexpr std::string_view kUpgradeMaterialsMessage = "Collect the materials first.";
inline constexpr std::string_view kUpgradeMaterialError =
    "an upgrade material \"{0}\" is not code:amount with a known code";
// The five materials, in the strip's order: the code an offer names each by, and its item id.
struct UpgradeMaterial {
  std::string_view code;
  std::string_view id;
};
inline constexpr UpgradeMaterial kUpgradeMaterials[] = {{"ore", "upgrade_ore"},
                                                        {"gem", "upgrade_gem"},
                                                        {"dust", "upgrade_dust"},
                                                        {"fang", "upgrade_fang"},
                                                        {"rune", "upgrade_rune"}};

}  // namespace Tarv::UI::UpgradeTexts
