#pragma once
// The fixed texts of the units' actions that the content and the battle controller share:
// an enemy action's kinds and scopes, the weapon kinds with their attack animations, the
// summon's restricted action kinds, and the few popup and log texts of the actions. The texts
// are content's; only their roles are fixed here. The rest of the battle vocabulary is in
// Tarv.Config/BattleKeys.h.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

namespace Tarv::Game::ActionKeys {

// ---- an enemy action's kind and scope (any other kind is offensive)
inline constexpr std::string_view SelfKind = "self";
inline constexpr std::string_view SupportKind = "support";
inline constexpr std::string_view AllTargetsScope = "all";
inline constexpr std::string_view HealScope = "heal";
// The unit kind whose self heal grows below a quarter of its HP.
inline constexpr std::string_view LowHpHealKind = "LowHpHealKind";
// An offensive action's effect line of this key is applied to the acting enemy itself.
inline constexpr std::string_view SelfEffectKey = "SelfEffect";

// ---- the basic attack
// The presentation kind every basic attack move and effect plays with.
inline constexpr std::string_view BasicAttackPresentation = "BasicAttackPresentation";
// Weapon kinds and the attack animation each plays, one to one; any other kind plays the
// first one's.
inline constexpr std::array<std::string_view, 6> WeaponKinds = {
    "WeaponKindA", "WeaponKindB", "WeaponKindC", "WeaponKindD", "WeaponKindE", "WeaponKindF"};
inline constexpr std::array<std::string_view, 6> WeaponAnimations = {
    "AttackAnimA", "AttackAnimB", "AttackAnimC", "AttackAnimD", "AttackAnimE", "AttackAnimF"};

// ---- party skills
// The category whose skills cost their user 5 % of its maximum HP.
inline constexpr std::string_view SelfCostCategory = "SelfCostCategory";

// ---- summons
// Action kinds a summon under a control debuff may not use.
inline constexpr std::string_view RestrictedKindA = "RestrictedKindA";
inline constexpr std::string_view RestrictedKindB = "RestrictedKindB";
// A summon's heal popup: prefix + amount + suffix, in the heal style.
inline constexpr std::string_view SummonHealPrefix = "+";
inline constexpr std::string_view SummonHealSuffix = " HP";
inline constexpr std::string_view SummonHealStyle = "popup-hp-gain";

// ---- log texts
inline constexpr std::string_view ViewWarningPrefix = "Battle unit view: ";

}  // namespace Tarv::Game::ActionKeys
