#pragma once
// BattleScenario: everything one headless battle needs, as plain values: the seed, both sides'
// units, summons, statuses set before the start, session flags, side percents, presentation
// timings and the leader's script. Read from a JSON file (docs/battle-transcript.md lists every
// field); the harness turns it into engine objects and game records. A replay of a reported
// battle is one of these files.
// Owned by: whoever read it (the harness copies what it needs). Thread: any (no engine objects).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Errors.h"

namespace Orlith::Testing {

// A scenario that does not parse or names something unknown. The message starts with the
// place in the file: a JSON pointer ("/party/0/skills/1/cost: ..."), a line and column for
// text that is not JSON, or the file's path when it cannot be read.
class ScenarioError : public Engine::FormatError {
 public:
  ScenarioError(const std::string& place, const std::string& what)
      : Engine::FormatError(place + ": " + what), place_(place) {}
  const std::string& Place() const { return place_; }

 private:
  std::string place_;
};

// One effect definition (an item's, a skill's, a summon skill's or an action's line).
struct ScenarioEffect {
  std::string Key;
  std::int32_t Turns = 0;
  float Value = 0.0f;
  float Chance = 0.0f;
  std::int32_t ExtraA = 0;
  std::int32_t ExtraB = 0;
  std::string Params;
  std::string Tag;
};

struct ScenarioSkill {
  std::string Id;
  std::string Name;
  std::string Kind;
  std::string TargetKind;
  std::optional<std::string> Type;
  std::int64_t Level = 1;
  std::int64_t Cost = 0;
  std::int64_t Cooldown = 0;
  std::int64_t TargetCount = 1;
  std::int64_t KindNumber = 0;
  std::int64_t Power = 0;
  std::int64_t HitCount = 1;
  // The effect prefab the skill plays; a key not in the scenario's effects is a missing asset.
  std::optional<std::string> Presentation;
  std::vector<ScenarioEffect> Effects;
};

struct ScenarioWeapon {
  std::int64_t BaseDamage = 0;
  bool LevelScaled = false;
  std::int64_t RequiredLevel = 0;
  std::string Kind;
  // The effect prefab of the basic attack; absent plays the stand-in timers.
  std::optional<std::string> Presentation;
};

// An item of the leader's item popup.
struct ScenarioItem {
  std::string Id;
  std::string Name;
  std::string UseKind;
  std::int64_t UseValue = 0;
  std::vector<ScenarioEffect> Effects;
};

// A unit of the player's party (the first one is the leader): its profile numbers.
struct ScenarioPartyUnit {
  std::string Name;
  std::int64_t Level = 1;
  std::int64_t MaxHp = 100;
  std::int64_t MaxEnergy = 0;
  std::int32_t Speed = 100;
  std::int64_t Power = 0;
  std::int32_t AttributeA = 0;
  std::int32_t AttributeB = 0;
  std::int32_t AttributeC = 0;
  std::int32_t AttributeD = 0;
  std::int32_t AttributeE = 0;
  float RecoveryChance = 0.0f;
  float CritChance = 0.0f;
  float EvasionChance = 0.0f;
  std::int32_t CategoryBonus3 = 0;
  std::int32_t CategoryBonus4 = 0;
  std::int32_t CategoryBonus5 = 0;
  std::int32_t CategoryBonus6 = 0;
  std::int32_t CategoryBonus7 = 0;
  // Start values; absent means full.
  std::optional<std::int64_t> Hp;
  std::optional<std::int64_t> Energy;
  std::vector<ScenarioSkill> Skills;
  std::optional<ScenarioWeapon> Weapon;
  // The leader's item popup.
  std::vector<ScenarioItem> Items;
  // Effects the unit carries all battle (its equipment's definitions): traits, the follow-up
  // entry.
  std::vector<ScenarioEffect> Passives;
};

// One entry of an enemy's action set.
struct ScenarioAction {
  std::int32_t Id = 0;
  std::string Name;
  std::string Animation;
  std::int32_t Weight = 1;
  std::int32_t Order = 0;
  std::int32_t Cooldown = 0;
  std::int32_t RemainingCooldown = 0;
  bool FlagA = false;
  bool FlagB = false;
  bool Locked = false;
  bool LowHp = false;
  std::string Kind;
  std::int64_t Value = 0;
  std::optional<std::int64_t> MaxValue;
  std::string Scope;
  std::vector<ScenarioEffect> EffectLines;
};

// An opponent: its stats record and its action set.
struct ScenarioEnemy {
  std::string Key;
  std::string Name;
  std::int32_t Level = 1;
  std::int32_t Speed = 100;
  std::int32_t MaxHp = 100;
  std::int32_t MaxEnergy = 0;
  std::int32_t BaseValue = 0;
  std::int64_t RecoveryChance = 0;
  std::int64_t ReflectChance = 0;
  std::int64_t CritChance = 0;
  std::int64_t EvasionChance = 0;
  std::int64_t Accuracy = 0;
  bool UseRotation = false;
  std::optional<std::int64_t> Hp;
  std::vector<ScenarioAction> Actions;
};

struct ScenarioSummonSkill {
  std::int32_t Number = 0;
  std::string Name;
  std::int64_t RequiredLevel = 0;
  std::int64_t Cooldown = 0;
  float Multiplier = 0.0f;
  std::string TargetStyle;
  // The animation key; empty: the skill number's default key.
  std::string Animation;
  // SummonPresentationKind's number.
  std::int32_t Presentation = 0;
  std::vector<ScenarioEffect> Effects;
};

// A summon brought in by a party unit or an opponent.
struct ScenarioSummon {
  // The owner's transcript name: "P1", "E2".
  std::string Owner;
  std::string Id;
  std::string Name;
  std::int64_t Level = 1;
  std::int64_t MaxHp = 100;
  std::int64_t Speed = 100;
  // The base of its skills' damage (each skill adds its multiplier's share).
  std::int64_t Attack = 0;
  float EvasionChance = 0.0f;
  float CritChance = 0.0f;
  // Start HP; absent means full.
  std::optional<std::int64_t> Hp;
  std::vector<ScenarioSummonSkill> Skills;
};

enum class StatusTableKind { Buff, Debuff, Third };

// A status set on a unit before the start.
struct ScenarioStatus {
  std::string Unit;
  // The key's role name ("HasteBuff") or its catalogue key ("Buff37").
  std::string Key;
  // Absent: the table of the role name.
  std::optional<StatusTableKind> Table;
  std::int32_t Turns = 1;
  float Value = 0.0f;
};

struct ScenarioFlags {
  bool KeepUnitsAlive = false;
  bool LetOpponentsFall = false;
  bool CommandTimerOff = false;
  bool AnyPartyLossLoses = false;
  bool FirstOpponentDecides = false;
};

// Seconds of the presentation stand-ins.
struct ScenarioEffectTiming {
  std::string Key;
  double Hit = 0.3;
  double End = 0.8;
};

struct ScenarioTimings {
  // A party figure's action: its hit event and its end event after the start.
  double FigureHit = 0.3;
  double FigureEnd = 0.6;
  // A reaction (hurt, defeat, evade, guard, turn skipped) of a party figure.
  double FigureReaction = 0.4;
  // The effect prefabs the content holds; keys not listed are missing assets.
  std::vector<ScenarioEffectTiming> Effects;
};

enum class LeaderAction { Attack, Skill, Guard, Wait, Item, Escape, Timeout };

// What the leader does at one of its turns.
struct LeaderCommand {
  LeaderAction Action = LeaderAction::Attack;
  // The skill's id (Skill) or the item's id (Item).
  std::string Use;
  // Frames after the command phase opens; 1 is the next frame.
  std::int32_t DelayFrames = 1;
  // Frames after the command until an escape request arrives mid-action; absent: none.
  std::optional<std::int32_t> EscapeAfterFrames;
};

struct BattleScenario {
  std::int32_t Seed = 1;
  std::vector<ScenarioPartyUnit> Party;
  std::vector<ScenarioEnemy> Opponents;
  std::vector<ScenarioSummon> Summons;
  std::vector<ScenarioStatus> Statuses;
  ScenarioFlags Flags;
  std::int32_t PartyAttackPercent = 0;
  std::int32_t OpponentAttackPercent = 0;
  ScenarioTimings Timings;
  // One entry per leader turn; turns past the end attack.
  std::vector<LeaderCommand> Leader;
  // With a battle id, the battle's events are reported to the backend.
  std::optional<std::string> BattleId;
  // The run stops here when the battle has not finished.
  std::int32_t FrameLimit = 36000;

  // Throws ScenarioError naming the place in the text.
  static BattleScenario Parse(std::string_view json);
  // Reads a file; a file that cannot be read is a ScenarioError with an empty pointer.
  static BattleScenario Load(const std::string& path);
};

// The transcript name of a unit ("P1", "E2", "S1": side letter and 1-based slot).
std::string UnitName(char side, std::size_t index);

}  // namespace Orlith::Testing
