#pragma once
// The grant rule tables of the kit's screen forms (docs/ui.md maps the letters the screens
// use for grant kinds to these roles). A screen picks one and writes no loop of its own.
// Owned by: stateless. Thread: main thread.

#include <string_view>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"

namespace Tarv::UI {

// The icons and the picture a screen holds for the kinds it shows by kind.
struct GrantIcons {
  Engine::Ref<Engine::Sprite> balance;
  Engine::Ref<Engine::Sprite> walletB;
  Engine::Ref<Engine::Sprite> walletC;
  Engine::Ref<Engine::Sprite> walletD;
  Engine::Ref<Engine::Sprite> statusA;
  Engine::Ref<Engine::Sprite> statusPicture;
};

class GrantPresets {
 public:
  GrantPresets() = delete;

  // The kit's own screen loops: balance, wallets B and C shown by kind, status A, ownership
  // by id; a missing item definition fails the action.
  static GrantRules ScreenLoop(const GrantIcons& icons);
  // The player screens' inline form: balance and wallet B by kind; with walletC, kind C is
  // credited to wallet C and also handled as an item; with statusA, the status kind sets
  // status A and shows one line by kind. A missing item is skipped with an error line.
  static GrantRules PlayerInline(const GrantIcons& icons, bool walletC, bool statusA);
  // The player screens' one-entry static form: balance, wallet B, ownership by id; every
  // other kind is an item resolved for the player's variant, a missing one skipped with an
  // error line; nothing is shown.
  static GrantRules PlayerStatic();
  // The action panels' form: the four currencies by kind (wallet D included); a missing
  // item skipped with a warning when the panel tests for it, else the action fails.
  static GrantRules PanelAction(const GrantIcons& icons, bool testsMissing);
  // The item spend screen's display routing: balance, wallet B and status A shown by kind
  // (status with its picture), wallet C credited and shown as an item; item lines carry
  // the definition's extra picture as overlay; a missing item skipped with an error line.
  static GrantRules ItemSpend(const GrantIcons& icons);
  // Plain routing (the cell claim screen): balance, wallets B and C credited, every other
  // kind an item added to the inventory; nothing shown; a missing item fails the action.
  static GrantRules PlainRouting();
  // Bought-item content (offer shop, token exchange): an owned-kind entry marks its id
  // owned, every other entry is an item looked up by its whole id (the variant suffix added
  // unless either suffix already ends it) and added; nothing shown; a missing item fails
  // the action, what was applied before it stays.
  static GrantRules BoughtContent();
  // The goal board's claim: balance, wallets B and C by kind, nothing shown; every other kind
  // is left alone (the backend delivers items itself).
  static GrantRules OverlayClaim();
  // The overlay shops' grant: balance and wallet B (OverlayUiUtil::GrantCurrency's rule), every
  // other kind an item under the player's variant suffix (OverlayUiUtil::ApplyVariantSuffix),
  // added to the inventory, a missing one skipped with a warning; amounts below 1 count as 1;
  // nothing is shown.
  static GrantRules OverlayShop();
  // The step reward's claim: balance and wallet B by kind, the experience percent kind raises
  // wallet value A by that percentage of itself (KeyTexts::kStepRewardPercentKind), each shown
  // by kind with the icon given; every other kind is a stackable item that is shown and not
  // added (the backend keeps it), a missing one failing the action.
  static GrantRules StepReward(const GrantIcons& icons, Engine::Ref<Engine::Sprite> percentIcon);
  // The kind a battle's gain A is handed over under (wallet value A, the experience); gain B
  // goes under KeyTexts::kGrantWalletB. Only BattleGains' table reads it.
  static constexpr std::string_view kBattleGainKindA = "battle_gain_a";
  // A battle's two gains (kBattleGainKindA, KeyTexts::kGrantWalletB): wallet values A and B
  // credited, nothing shown; every other kind is left alone.
  static GrantRules BattleGains();
};

}  // namespace Tarv::UI
