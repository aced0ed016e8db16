#pragma once
// The coded trigger behaviours of the action sets, run as the unit's hit points fall: the
// staged unlocks (entries by list position, stage by stage) and the low-health boost of the
// unit's stats (with set 108's visual and event). Registered once for their trigger kinds
// with ActionSetBase::RegisterTriggerBehaviour; the declarations carry the thresholds.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.DataGame/ActionSets/ActionSetDeclaration.h"

namespace Tarv::DataGame::ActionSets {

// Published by set 108's boost (through Core's TypeEventBus); the text is the empty text.
struct LowHpBoostEvent {
  std::string Text;
};

// currentHp × 100 / maxHp, truncated toward zero, exact for every currentHp (no overflow:
// the product is taken in 128 bits and the quotient clamped to 64). maxHp must be above 0.
std::int64_t HealthPercent(std::int64_t currentHp, std::int32_t maxHp);

// Both staged unlocks: each stage in order clears Locked of its entries (by list position)
// while pct is below its threshold (StagedUnlockBelow) or at most it (StagedUnlockAtOrBelow)
// and returns at the first stage it does not pass. The at-or-below kind sets Fired after
// its last stage; the other never does. MaxHp not above 0: nothing, the trigger stays
// armed. NullReferenceError without stats; an entry position beyond the list is the list's
// ArgumentOutOfRangeError.
void StagedUnlock(ActionSetBase& set, const TriggerDecl& trigger, const TriggerInfo& info,
                  DefinitionTrigger& self);

// At or below the threshold: the first 64-bit stat += FirstStat, the fourth += FourthStat
// (both wrapping, never undefined), the base value += Base (32-bit wrap), Fired = true; then,
// for a set with a boost visual, the visual (when it has an Animator) and the event.
void LowHpBoost(ActionSetBase& set, const TriggerDecl& trigger, const TriggerInfo& info,
                DefinitionTrigger& self);

// Registers the three kinds (done at library load; calling it again changes nothing).
void RegisterTriggerBehaviours();

}  // namespace Tarv::DataGame::ActionSets
