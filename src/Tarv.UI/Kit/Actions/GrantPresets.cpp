/*
 * Builds rule tables as plain values: each preset starts from a default GrantRules, names some
 * kinds with their credit and display, then sets its flags. Nothing is credited or shown here;
 * GrantApplier acts on the table later. A kind left out of a table goes down the item path unless
 * creditsItems is false, so an omission changes behaviour as much as a rule does.
 */
#include "Tarv.UI/Kit/Actions/GrantPresets.h"

#include <optional>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using Game::GrantCredit;

// Fills GrantRule by position, so the arguments must keep the struct's field order. The kind text
// is copied into the rule; an icon left out stays unassigned.
GrantRule Rule(std::string_view kind, GrantCredit credit, GrantShow show,
               Engine::Ref<Engine::Sprite> icon = {}, Engine::Ref<Engine::Sprite> picture = {}) {
  return GrantRule{std::string(kind), credit, show, std::move(icon), std::move(picture)};
}

}  // namespace

GrantRules GrantPresets::ScreenLoop(const GrantIcons& icons) {
  GrantRules rules;
  rules.rules = {
      Rule(Keys::kGrantBalance, GrantCredit::Balance, GrantShow::ByKind, icons.balance),
      Rule(Keys::kGrantWalletB, GrantCredit::WalletB, GrantShow::ByKind, icons.walletB),
      Rule(Keys::kGrantWalletC, GrantCredit::WalletC, GrantShow::ByKind, icons.walletC),
      Rule(Keys::kGrantStatusA, GrantCredit::StatusA, GrantShow::ByKind, icons.statusA,
           icons.statusPicture),
      Rule(Keys::kGrantOwned, GrantCredit::Owned, GrantShow::Hidden),
  };
  // Wallet D has no rule above, so such an entry is looked up as an item and stops the action when
  // it has no definition.
  rules.missing = MissingDefinition::FailAction;
  return rules;
}

GrantRules GrantPresets::PlayerInline(const GrantIcons& icons, bool walletC, bool statusA) {
  GrantRules rules;
  rules.rules = {
      Rule(Keys::kGrantBalance, GrantCredit::Balance, GrantShow::ByKind, icons.balance),
      Rule(Keys::kGrantWalletB, GrantCredit::WalletB, GrantShow::ByKind, icons.walletB),
  };
  // Kind C is credited and then handled as an item of category C.
  if (walletC)
    rules.rules.push_back(Rule(Keys::kGrantWalletC, GrantCredit::WalletC, GrantShow::AsItem));
  // Without this rule a status entry would be looked up as an item, and skipped with an error line
  // if none is found.
  if (statusA) {
    rules.rules.push_back(Rule(Keys::kGrantStatusA, GrantCredit::StatusA, GrantShow::ByKind,
                               icons.statusA, icons.statusPicture));
  }
  rules.missing = MissingDefinition::SkipWithError;
  return rules;
}

GrantRules GrantPresets::PlayerStatic() {
  GrantRules rules;
  rules.rules = {
      Rule(Keys::kGrantBalance, GrantCredit::Balance, GrantShow::Hidden),
      Rule(Keys::kGrantWalletB, GrantCredit::WalletB, GrantShow::Hidden),
      Rule(Keys::kGrantOwned, GrantCredit::Owned, GrantShow::Hidden),
  };
  rules.missing = MissingDefinition::SkipWithError;
  rules.resolveVariant = true;
  // Hidden covers only the kinds named above; item entries still give display lines, so this flag
  // is what keeps the dialog closed.
  rules.showDialog = false;
  return rules;
}

GrantRules GrantPresets::PanelAction(const GrantIcons& icons, bool testsMissing) {
  GrantRules rules;
  rules.rules = {
      Rule(Keys::kGrantBalance, GrantCredit::Balance, GrantShow::ByKind, icons.balance),
      Rule(Keys::kGrantWalletB, GrantCredit::WalletB, GrantShow::ByKind, icons.walletB),
      Rule(Keys::kGrantWalletC, GrantCredit::WalletC, GrantShow::ByKind, icons.walletC),
      Rule(Keys::kGrantWalletD, GrantCredit::WalletD, GrantShow::ByKind, icons.walletD),
  };
  // For balance, an undefined item, then wallet B: true credits both currencies, false stops at
  // the item with only the balance credited.
  rules.missing = testsMissing ? MissingDefinition::SkipWithWarning : MissingDefinition::FailAction;
  return rules;
}

GrantRules GrantPresets::ItemSpend(const GrantIcons& icons) {
  // Takes over all four rules and the missing-item setting, so a change to PlayerInline reaches
  // this preset too.
  GrantRules rules = PlayerInline(icons, true, true);
  rules.itemOverlayFromDefinition = true;
  return rules;
}

GrantRules GrantPresets::PlainRouting() {
  GrantRules rules;
  rules.rules = {
      Rule(Keys::kGrantBalance, GrantCredit::Balance, GrantShow::Hidden),
      Rule(Keys::kGrantWalletB, GrantCredit::WalletB, GrantShow::Hidden),
      Rule(Keys::kGrantWalletC, GrantCredit::WalletC, GrantShow::Hidden),
  };
  rules.missing = MissingDefinition::FailAction;
  rules.showDialog = false;
  return rules;
}

GrantRules GrantPresets::BoughtContent() {
  GrantRules rules;
  rules.rules = {Rule(Keys::kGrantOwned, GrantCredit::Owned, GrantShow::Hidden)};
  rules.missing = MissingDefinition::FailAction;
  rules.resolveVariant = true;
  // The lookup ignores the entry's kind, so even a balance entry would be searched for by its id
  // here.
  rules.lookupByCompositeId = true;
  rules.showDialog = false;
  return rules;
}

GrantRules GrantPresets::OverlayClaim() {
  GrantRules rules;
  rules.rules = {
      Rule(Keys::kOverlayCurrencyA, GrantCredit::Balance, GrantShow::Hidden),
      Rule(Keys::kOverlayCurrencyB, GrantCredit::WalletB, GrantShow::Hidden),
      Rule(Keys::kOverlayCurrencyC, GrantCredit::WalletC, GrantShow::Hidden),
  };
  // No entry is looked up, so the missing setting, left at its default, plays no part.
  rules.creditsItems = false;
  rules.showDialog = false;
  rules.raiseToOne = true;
  return rules;
}

GrantRules GrantPresets::OverlayShop() {
  GrantRules rules;
  rules.rules = {
      Rule(Keys::kOverlayCurrencyA, GrantCredit::Balance, GrantShow::Hidden),
      Rule(Keys::kOverlayCurrencyB, GrantCredit::WalletB, GrantShow::Hidden),
  };
  // kOverlayCurrencyC is a wallet in OverlayClaim but has no rule here: its entries are treated as
  // items.
  rules.missing = MissingDefinition::SkipWithWarning;
  rules.showDialog = false;
  // An amount of 0 or -5 is applied as 1; 3 stays 3.
  rules.raiseToOne = true;
  rules.itemId = [](std::string_view kind, std::optional<std::string> id) {
    return OverlayUiUtil::ApplyVariantSuffix(kind, id);
  };
  return rules;
}

GrantRules GrantPresets::StepReward(const GrantIcons& icons, Engine::Ref<Engine::Sprite> percentIcon) {
  GrantRules rules;
  rules.rules = {
      Rule(Keys::kGrantWalletB, GrantCredit::WalletB, GrantShow::ByKind, icons.walletB),
      Rule(Keys::kGrantBalance, GrantCredit::Balance, GrantShow::ByKind, icons.balance),
      Rule(Keys::kStepRewardPercentKind, GrantCredit::WalletAPercent, GrantShow::ByKind,
           std::move(percentIcon)),
  };
  rules.missing = MissingDefinition::FailAction;
  rules.addsItems = false;
  // The kind is not passed on: every kind without a rule is looked up among the stackables. AsItem
  // adapts the result to the task type the field expects.
  rules.lookup = [](std::optional<std::string> id) {
    return Services::ContentGetters::AsItem(
        Services::ContentGetters::GetStackableDefinitionAsync(std::move(id)));
  };
  return rules;
}

GrantRules GrantPresets::BattleGains() {
  GrantRules rules;
  rules.rules = {
      Rule(GrantPresets::kBattleGainKindA, GrantCredit::WalletA, GrantShow::Hidden),
      Rule(Keys::kGrantWalletB, GrantCredit::WalletB, GrantShow::Hidden),
  };
  // raiseToOne stays false, so a gain of 0 is not raised to 1 as in the overlay presets.
  rules.creditsItems = false;
  rules.showDialog = false;
  return rules;
}

}  // namespace Tarv::UI
