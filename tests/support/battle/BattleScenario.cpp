/*
 * Turns the JSON text of a scenario into a BattleScenario, or throws a ScenarioError that names
 * the place at fault. Load reads a file and hands its text to Parse, which builds the JSON tree,
 * fills the records through the overloaded Read functions and then runs CheckNames on the finished
 * result. A JSON pointer such as /party/0/hp grows on the way down the tree, so a failure deep
 * inside can still say where it happened. Type checks happen while reading; rules that compare
 * members or look up other units wait until everything is in. The first failure ends the work, and
 * no half-filled scenario is returned.
 */
#include "tests/support/battle/BattleScenario.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <type_traits>

namespace Orlith::Testing {

namespace {

using Json = nlohmann::json;

// Every reader, declared before the templates that call them.
void Read(const Json& value, const std::string& pointer, ScenarioEffect& out);
void Read(const Json& value, const std::string& pointer, ScenarioSkill& out);
void Read(const Json& value, const std::string& pointer, ScenarioWeapon& out);
void Read(const Json& value, const std::string& pointer, ScenarioItem& out);
void Read(const Json& value, const std::string& pointer, ScenarioPartyUnit& out);
void Read(const Json& value, const std::string& pointer, ScenarioAction& out);
void Read(const Json& value, const std::string& pointer, ScenarioEnemy& out);
void Read(const Json& value, const std::string& pointer, ScenarioSummonSkill& out);
void Read(const Json& value, const std::string& pointer, ScenarioSummon& out);
void Read(const Json& value, const std::string& pointer, ScenarioStatus& out);
void Read(const Json& value, const std::string& pointer, ScenarioFlags& out);
void Read(const Json& value, const std::string& pointer, ScenarioEffectTiming& out);
void Read(const Json& value, const std::string& pointer, ScenarioTimings& out);
void Read(const Json& value, const std::string& pointer, LeaderCommand& out);

// One pass over the input, so the tilde written for a slash is not escaped again: "a/b~c" becomes
// "a~1b~0c". Without this, a member name holding a slash would look like two levels of the
// pointer.
std::string EscapePointerToken(std::string_view token) {
  std::string out;
  for (char c : token) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

// The root pointer is the empty string, so the first level comes out as "/party" and not
// "//party".
std::string Child(const std::string& pointer, std::string_view name) {
  return pointer + "/" + EscapePointerToken(name);
}

// List positions in a pointer count from 0, while unit names count from 1: the unit P1 sits at
// /party/0.
std::string Child(const std::string& pointer, std::size_t index) {
  return pointer + "/" + std::to_string(index);
}

// Being noreturn, it lets the checks below stand as single lines, with the code after them relying
// on the condition. The empty root pointer is shown as "/" so that the message has a visible
// place.
[[noreturn]] void Fail(const std::string& pointer, const std::string& what) {
  throw ScenarioError(pointer.empty() ? std::string("/") : pointer, what);
}

// ---- values

void Read(const Json& value, const std::string& pointer, bool& out) {
  // Strict on purpose of type: 0, 1 and "true" are refused, not converted.
  if (!value.is_boolean()) Fail(pointer, "expected true or false");
  out = value.get<bool>();
}

// Serves the integer fields of any width. For bool the plain overload above wins over this
// template, although bool is an integral type too.
template <class Int>
requires std::is_integral_v<Int>
void Read(const Json& value, const std::string& pointer, Int& out) {
  // The JSON library stores 3.0 as a floating-point number, so it is refused here even though its
  // value is whole.
  if (!value.is_number_integer()) Fail(pointer, "expected a whole number");
  // The parser stores non-negative whole numbers as unsigned, so they are compared as uint64,
  // where the maximum of Int always fits. For a 32-bit signed field 2147483647 passes and
  // 2147483648 fails, instead of wrapping in the cast below.
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
      Fail(pointer, "number out of range");
    }
    out = static_cast<Int>(v);
    return;
  }
  // Negative numbers from parsed text arrive here. An unsigned field has a minimum of 0, so -1
  // fails the lower bound and does not turn into a huge value.
  const auto v = value.get<std::int64_t>();
  if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
      v > static_cast<std::int64_t>(std::numeric_limits<Int>::max())) {
    Fail(pointer, "number out of range");
  }
  out = static_cast<Int>(v);
}

// Whole numbers are accepted as well, so 1 and 1.0 read alike. The value is narrowed to float,
// which keeps fewer digits than the text may hold.
void Read(const Json& value, const std::string& pointer, float& out) {
  if (!value.is_number()) Fail(pointer, "expected a number");
  out = value.get<float>();
}

void Read(const Json& value, const std::string& pointer, double& out) {
  if (!value.is_number()) Fail(pointer, "expected a number");
  out = value.get<double>();
}

// A number is not turned into text, so an id written as 12 without quotes is an error. An empty
// text passes.
void Read(const Json& value, const std::string& pointer, std::string& out) {
  if (!value.is_string()) Fail(pointer, "expected a text");
  out = value.get<std::string>();
}

// Goes through the text reader first, so a value of another type fails with "expected a text"
// before any name is compared.
void Read(const Json& value, const std::string& pointer, LeaderAction& out) {
  std::string text;
  Read(value, pointer, text);
  static const std::pair<const char*, LeaderAction> kActions[] = {
      {"attack", LeaderAction::Attack},  {"skill", LeaderAction::Skill},
      {"guard", LeaderAction::Guard},    {"wait", LeaderAction::Wait},
      {"item", LeaderAction::Item},      {"escape", LeaderAction::Escape},
      {"timeout", LeaderAction::Timeout}};
  // The match is exact, including case: "Attack" is unknown. A new action needs its entry in the
  // table and its name in the message below.
  for (const auto& [name, action] : kActions) {
    if (text == name) {
      out = action;
      return;
    }
  }
  Fail(pointer, "unknown leader action '" + text +
                    "' (attack, skill, guard, wait, item, escape or timeout)");
}

// Exact names again; the message repeats the accepted ones and has to be kept in step with the
// branches.
void Read(const Json& value, const std::string& pointer, StatusTableKind& out) {
  std::string text;
  Read(value, pointer, text);
  if (text == "buff") {
    out = StatusTableKind::Buff;
  } else if (text == "debuff") {
    out = StatusTableKind::Debuff;
  } else if (text == "third") {
    out = StatusTableKind::Third;
  } else {
    Fail(pointer, "unknown status table '" + text + "' (buff, debuff or third)");
  }
}

// An explicit null clears the value, while a member left out never gets here and keeps what the
// record started with. The inner value is read completely before it is assigned, so a failure
// leaves the old one in place.
template <class T>
void Read(const Json& value, const std::string& pointer, std::optional<T>& out) {
  if (value.is_null()) {
    out.reset();
    return;
  }
  T inner{};
  Read(value, pointer, inner);
  out = std::move(inner);
}

// Declared ahead of Members, whose templates call it, and defined after the record readers.
// Argument-dependent lookup does not search this unnamed namespace, so a reader not declared
// before the template would not be found.
template <class T>
void Read(const Json& value, const std::string& pointer, std::vector<T>& out);

// ---- records: each lists its members once; a member the record does not have is an error,
// so a misspelt field never passes silently.

class Members {
 public:
  // Keeps a reference to the JSON value, which must outlive the object. The readers use it as a
  // temporary within one chained expression, where that holds.
  Members(const Json& value, std::string pointer) : value_(value), pointer_(std::move(pointer)) {
    if (!value_.is_object()) Fail(pointer_, "expected an object");
  }

  // Records the name even when the member is absent, since Done compares against this list. An
  // absent member leaves the field at the default its struct gives it.
  template <class T>
  Members& Optional(const char* name, T& out) {
    known_.insert(name);
    const auto it = value_.find(name);
    if (it != value_.end()) Read(*it, Child(pointer_, name), out);
    return *this;
  }

  // Checks presence alone and leaves the type to the reader, so a required text given as null
  // passes here and then fails as not being a text.
  template <class T>
  Members& Required(const char* name, T& out) {
    if (!value_.contains(name)) Fail(pointer_, std::string("missing member '") + name + "'");
    return Optional(name, out);
  }

  // Must end the chain, because a name not yet registered counts as unknown. For example "maxHP"
  // in the first party unit fails at /party/0/maxHP, since the registered name is "maxHp".
  void Done() const {
    for (auto it = value_.begin(); it != value_.end(); ++it) {
      if (known_.count(it.key()) == 0) Fail(Child(pointer_, it.key()), "unknown member");
    }
  }

 private:
  const Json& value_;
  std::string pointer_;
  // Filled by Optional and Required, read by Done.
  std::set<std::string, std::less<>> known_;
};

void Read(const Json& value, const std::string& pointer, ScenarioEffect& out) {
  Members(value, pointer)
      .Required("key", out.Key)
      .Optional("turns", out.Turns)
      .Optional("value", out.Value)
      .Optional("chance", out.Chance)
      .Optional("extraA", out.ExtraA)
      .Optional("extraB", out.ExtraB)
      .Optional("params", out.Params)
      .Optional("tag", out.Tag)
      .Done();
}

// The id is required because the party-wide duplicate check and the leader's skill commands both
// go by it; the name plays no part in either.
void Read(const Json& value, const std::string& pointer, ScenarioSkill& out) {
  Members(value, pointer)
      .Required("id", out.Id)
      .Optional("name", out.Name)
      .Optional("kind", out.Kind)
      .Optional("targetKind", out.TargetKind)
      .Optional("type", out.Type)
      .Optional("level", out.Level)
      .Optional("cost", out.Cost)
      .Optional("cooldown", out.Cooldown)
      .Optional("targetCount", out.TargetCount)
      .Optional("kindNumber", out.KindNumber)
      .Optional("power", out.Power)
      .Optional("hitCount", out.HitCount)
      .Optional("presentation", out.Presentation)
      .Optional("effects", out.Effects)
      .Done();
}

// Nothing is required: an empty object gives a weapon made of the struct's defaults.
void Read(const Json& value, const std::string& pointer, ScenarioWeapon& out) {
  Members(value, pointer)
      .Optional("baseDamage", out.BaseDamage)
      .Optional("levelScaled", out.LevelScaled)
      .Optional("requiredLevel", out.RequiredLevel)
      .Optional("kind", out.Kind)
      .Optional("presentation", out.Presentation)
      .Done();
}

// The id is what a leader's item command refers to, hence the one required member.
void Read(const Json& value, const std::string& pointer, ScenarioItem& out) {
  Members(value, pointer)
      .Required("id", out.Id)
      .Optional("name", out.Name)
      .Optional("useKind", out.UseKind)
      .Optional("useValue", out.UseValue)
      .Optional("effects", out.Effects)
      .Done();
}

// No member is required. Limits between members, such as hp against maxHp, are left to
// CheckStartPools, which sees the final values including defaults.
void Read(const Json& value, const std::string& pointer, ScenarioPartyUnit& out) {
  Members(value, pointer)
      .Optional("name", out.Name)
      .Optional("level", out.Level)
      .Optional("maxHp", out.MaxHp)
      .Optional("maxEnergy", out.MaxEnergy)
      .Optional("speed", out.Speed)
      .Optional("power", out.Power)
      .Optional("attributeA", out.AttributeA)
      .Optional("attributeB", out.AttributeB)
      .Optional("attributeC", out.AttributeC)
      .Optional("attributeD", out.AttributeD)
      .Optional("attributeE", out.AttributeE)
      .Optional("recoveryChance", out.RecoveryChance)
      .Optional("critChance", out.CritChance)
      .Optional("evasionChance", out.EvasionChance)
      .Optional("categoryBonus3", out.CategoryBonus3)
      .Optional("categoryBonus4", out.CategoryBonus4)
      .Optional("categoryBonus5", out.CategoryBonus5)
      .Optional("categoryBonus6", out.CategoryBonus6)
      .Optional("categoryBonus7", out.CategoryBonus7)
      .Optional("hp", out.Hp)
      .Optional("energy", out.Energy)
      .Optional("skills", out.Skills)
      .Optional("weapon", out.Weapon)
      .Optional("items", out.Items)
      .Optional("passives", out.Passives)
      .Done();
}

void Read(const Json& value, const std::string& pointer, ScenarioAction& out) {
  Members(value, pointer)
      .Optional("id", out.Id)
      .Optional("name", out.Name)
      .Optional("animation", out.Animation)
      .Optional("weight", out.Weight)
      .Optional("order", out.Order)
      .Optional("cooldown", out.Cooldown)
      .Optional("remainingCooldown", out.RemainingCooldown)
      .Optional("flagA", out.FlagA)
      .Optional("flagB", out.FlagB)
      .Optional("locked", out.Locked)
      .Optional("lowHp", out.LowHp)
      .Optional("kind", out.Kind)
      .Optional("value", out.Value)
      .Optional("maxValue", out.MaxValue)
      .Optional("scope", out.Scope)
      .Optional("effectLines", out.EffectLines)
      .Done();
}

void Read(const Json& value, const std::string& pointer, ScenarioEnemy& out) {
  Members(value, pointer)
      .Optional("key", out.Key)
      .Optional("name", out.Name)
      .Optional("level", out.Level)
      .Optional("speed", out.Speed)
      .Optional("maxHp", out.MaxHp)
      .Optional("maxEnergy", out.MaxEnergy)
      .Optional("baseValue", out.BaseValue)
      .Optional("recoveryChance", out.RecoveryChance)
      .Optional("reflectChance", out.ReflectChance)
      .Optional("critChance", out.CritChance)
      .Optional("evasionChance", out.EvasionChance)
      .Optional("accuracy", out.Accuracy)
      .Optional("useRotation", out.UseRotation)
      .Optional("hp", out.Hp)
      .Optional("actions", out.Actions)
      .Done();
}

// The number may be left out, but two skills of one summon that both do so share the default, and
// CheckNames refuses the second as a duplicate.
void Read(const Json& value, const std::string& pointer, ScenarioSummonSkill& out) {
  Members(value, pointer)
      .Optional("number", out.Number)
      .Optional("name", out.Name)
      .Optional("requiredLevel", out.RequiredLevel)
      .Optional("cooldown", out.Cooldown)
      .Optional("multiplier", out.Multiplier)
      .Optional("targetStyle", out.TargetStyle)
      .Optional("animation", out.Animation)
      .Optional("presentation", out.Presentation)
      .Optional("effects", out.Effects)
      .Done();
}

// The owner is a unit name such as P1 or E2, resolved in CheckNames once the party and the
// opponents are known.
void Read(const Json& value, const std::string& pointer, ScenarioSummon& out) {
  Members(value, pointer)
      .Required("owner", out.Owner)
      .Optional("id", out.Id)
      .Optional("name", out.Name)
      .Optional("level", out.Level)
      .Optional("maxHp", out.MaxHp)
      .Optional("speed", out.Speed)
      .Optional("attack", out.Attack)
      .Optional("evasionChance", out.EvasionChance)
      .Optional("critChance", out.CritChance)
      .Optional("hp", out.Hp)
      .Optional("skills", out.Skills)
      .Done();
}

// The unit and the key have no usable fallback and are required; the table falls back to the
// struct's default.
void Read(const Json& value, const std::string& pointer, ScenarioStatus& out) {
  Members(value, pointer)
      .Required("unit", out.Unit)
      .Optional("table", out.Table)
      .Required("key", out.Key)
      .Optional("turns", out.Turns)
      .Optional("value", out.Value)
      .Done();
}

void Read(const Json& value, const std::string& pointer, ScenarioFlags& out) {
  Members(value, pointer)
      .Optional("keepUnitsAlive", out.KeepUnitsAlive)
      .Optional("letOpponentsFall", out.LetOpponentsFall)
      .Optional("commandTimerOff", out.CommandTimerOff)
      .Optional("anyPartyLossLoses", out.AnyPartyLossLoses)
      .Optional("firstOpponentDecides", out.FirstOpponentDecides)
      .Done();
}

// If just one of hit and end is given, CheckNames compares it with the other's default, so the
// pair can still be refused.
void Read(const Json& value, const std::string& pointer, ScenarioEffectTiming& out) {
  Members(value, pointer)
      .Required("key", out.Key)
      .Optional("hit", out.Hit)
      .Optional("end", out.End)
      .Done();
}

void Read(const Json& value, const std::string& pointer, ScenarioTimings& out) {
  Members(value, pointer)
      .Optional("figureHit", out.FigureHit)
      .Optional("figureEnd", out.FigureEnd)
      .Optional("figureReaction", out.FigureReaction)
      .Optional("effects", out.Effects)
      .Done();
}

// The member is called "do" in the text and lands in Action. Whether "use" fits the action is
// decided in CheckNames, which has the leader's skills and items at hand.
void Read(const Json& value, const std::string& pointer, LeaderCommand& out) {
  Members(value, pointer)
      .Required("do", out.Action)
      .Optional("use", out.Use)
      .Optional("delayFrames", out.DelayFrames)
      .Optional("escapeAfterFrames", out.EscapeAfterFrames)
      .Done();
}

// Replaces the list instead of adding to it. An empty list is valid here, so "party": [] reads
// without error and is refused later by CheckNames. The index goes into the pointer, so a fault in
// the third element is reported under /2.
template <class T>
void Read(const Json& value, const std::string& pointer, std::vector<T>& out) {
  if (!value.is_array()) Fail(pointer, "expected a list");
  out.clear();
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    T element{};
    Read(value[i], Child(pointer, i), element);
    out.push_back(std::move(element));
  }
}

// ---- what the members name must exist

bool NamesUnit(const BattleScenario& scenario, const std::string& name, bool summonsToo) {
  // Accepts a side letter followed by a slot counted from 1: "P2" holds when the party has at
  // least two units. The shortest valid name has two characters.
  if (name.size() < 2) return false;
  std::size_t slot = 0;
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
    slot = slot * 10 + static_cast<std::size_t>(name[i] - '0');
    // Stops long digit runs before the multiplication could overflow. Slot 1000 still passes this
    // line, 1001 does not.
    if (slot > 1000) return false;
  }
  // Leading zeros are refused so that a unit has one spelling. The duplicate-owner check compares
  // names as text and would otherwise take "P01" and "P1" for two owners.
  if (slot == 0 || name[1] == '0') return false;
  switch (name[0]) {
    case 'P':
      return slot <= scenario.Party.size();
    case 'E':
      return slot <= scenario.Opponents.size();
    case 'S':
      // Summons count only where the caller allows them: a status may sit on one, but a summon may
      // not own another.
      return summonsToo && slot <= scenario.Summons.size();
    default:
      return false;
  }
}

// Start values a unit cannot hold: the run would start from a state no battle reaches (a
// unit below 1 HP still acting, HP above its maximum, energy outside its pool).
template <class Int>
void CheckLevel(const std::string& place, Int level) {
  if (level < 1) Fail(Child(place, "level"), "must be at least 1");
}

// An unset hp passes. With maxHp 100, the values 1 and 100 pass while 0 and 101 fail. Callers
// check maxHp first, so a bad maximum is reported at its own member and not as an impossible hp
// range.
template <class Int>
void CheckStartHp(const std::string& place, const std::optional<Int>& hp, Int maxHp) {
  if (hp && (*hp < 1 || *hp > maxHp)) {
    Fail(Child(place, "hp"), "must be between 1 and maxHp (" + std::to_string(maxHp) +
                                 "): a unit starts standing and never above its maximum");
  }
}

void CheckStartPools(const std::string& place, const ScenarioPartyUnit& unit) {
  CheckLevel(place, unit.Level);
  CheckStartHp(place, unit.Hp, unit.MaxHp);
  // Comes before the energy range, which would be empty with a negative maximum. Energy may start
  // at 0, unlike hp, so maxEnergy 0 leaves 0 as the one allowed start value.
  if (unit.MaxEnergy < 0) Fail(Child(place, "maxEnergy"), "must be at least 0");
  if (unit.Energy && (*unit.Energy < 0 || *unit.Energy > unit.MaxEnergy)) {
    Fail(Child(place, "energy"),
         "must be between 0 and maxEnergy (" + std::to_string(unit.MaxEnergy) + ")");
  }
}

// Holds the rules that need more than one value or more than one record, so it has to run after
// the whole document is read. Checks run from the party down to the frame limit and the first
// breach throws.
void CheckNames(const BattleScenario& s) {
  // The leader section further down takes the first party unit, which does not exist in an empty
  // list.
  if (s.Party.empty()) Fail("/party", "the party needs its leader (at least one unit)");
  // Skill ids name one definition each across the party (the content's skill lookup is by id).
  std::set<std::string> skillIds;
  for (std::size_t u = 0; u < s.Party.size(); ++u) {
    const auto& unit = s.Party[u];
    if (unit.MaxHp < 1) Fail(Child(Child("/party", u), "maxHp"), "must be at least 1");
    CheckStartPools(Child("/party", u), unit);
    for (std::size_t k = 0; k < unit.Skills.size(); ++k) {
      // insert reports false in second when the id is already there, so the error points at the
      // later of the two skills.
      if (!skillIds.insert(unit.Skills[k].Id).second) {
        Fail(Child(Child(Child(Child("/party", u), "skills"), k), "id"),
             "skill id '" + unit.Skills[k].Id + "' appears twice in the party");
      }
    }
    // Created anew for each unit, unlike skillIds: two units may carry the same item id, but one
    // unit may not list it twice.
    std::set<std::string> seen;
    for (std::size_t k = 0; k < unit.Items.size(); ++k) {
      if (!seen.insert(unit.Items[k].Id).second) {
        Fail(Child(Child(Child(Child("/party", u), "items"), k), "id"),
             "item id '" + unit.Items[k].Id + "' appears twice");
      }
    }
  }
  for (std::size_t u = 0; u < s.Opponents.size(); ++u) {
    const auto& opponent = s.Opponents[u];
    const std::string place = Child("/opponents", u);
    if (opponent.MaxHp < 1) Fail(Child(place, "maxHp"), "must be at least 1");
    if (opponent.MaxEnergy < 0) Fail(Child(place, "maxEnergy"), "must be at least 0");
    CheckLevel(place, opponent.Level);
    // The cast gives both arguments the same Int, which the template needs to deduce its type.
    CheckStartHp(place, opponent.Hp, static_cast<std::int64_t>(opponent.MaxHp));
  }
  std::set<std::string> owners;
  for (std::size_t i = 0; i < s.Summons.size(); ++i) {
    const auto& summon = s.Summons[i];
    const auto& owner = summon.Owner;
    // Passing false keeps summon names out, so "S1" is refused as an owner even when that summon
    // exists.
    if (!NamesUnit(s, owner, false)) {
      Fail(Child(Child("/summons", i), "owner"), "no unit '" + owner + "' in the scenario");
    }
    // The battle takes in one summon per owner (its id is made from the owner's).
    if (!owners.insert(owner).second) {
      Fail(Child(Child("/summons", i), "owner"), "'" + owner + "' already has a summon");
    }
    if (summon.MaxHp < 1) Fail(Child(Child("/summons", i), "maxHp"), "must be at least 1");
    CheckLevel(Child("/summons", i), summon.Level);
    CheckStartHp(Child("/summons", i), summon.Hp, summon.MaxHp);
    // Scoped to one summon, so another summon may use the same skill numbers.
    std::set<std::int32_t> numbers;
    for (std::size_t k = 0; k < summon.Skills.size(); ++k) {
      if (!numbers.insert(summon.Skills[k].Number).second) {
        Fail(Child(Child(Child(Child("/summons", i), "skills"), k), "number"),
             "skill number " + std::to_string(summon.Skills[k].Number) + " appears twice");
      }
    }
  }
  for (std::size_t i = 0; i < s.Statuses.size(); ++i) {
    const auto& status = s.Statuses[i];
    // Passing true lets a start status name a summon, as in "S1", besides party units and
    // opponents.
    if (!NamesUnit(s, status.Unit, true)) {
      Fail(Child(Child("/statuses", i), "unit"), "no unit '" + status.Unit + "' in the scenario");
    }
    if (status.Turns < 1) Fail(Child(Child("/statuses", i), "turns"), "must be at least 1");
  }
  std::set<std::string> effectKeys;
  for (std::size_t i = 0; i < s.Timings.Effects.size(); ++i) {
    const auto& effect = s.Timings.Effects[i];
    const std::string place = Child(Child("/timings/effects", i), "key");
    if (!effectKeys.insert(effect.Key).second)
      Fail(place, "effect '" + effect.Key + "' appears twice");
    // The two tests together also rule out a negative end. Hit and end may be equal: 0.5 and 0.5
    // pass, 0.5 and 0.2 fail. The error is placed at "end" whichever test caught it.
    if (effect.Hit < 0.0 || effect.End < effect.Hit) {
      Fail(Child(Child("/timings/effects", i), "end"), "needs 0 <= hit <= end");
    }
  }
  const auto& leader = s.Party.front();
  for (std::size_t i = 0; i < s.Leader.size(); ++i) {
    const auto& command = s.Leader[i];
    const std::string place = Child("/leader", i);
    // The count starts at 1 because a command is answered on a later frame, not on the one that
    // opens the phase.
    if (command.DelayFrames < 1) Fail(Child(place, "delayFrames"), "must be at least 1");
    if (command.EscapeAfterFrames && *command.EscapeAfterFrames < 1) {
      Fail(Child(place, "escapeAfterFrames"), "must be at least 1");
    }
    if (command.Action == LeaderAction::Skill) {
      bool found = false;
      // Looks through the leader's own skills by id; a skill of another party unit does not count.
      for (const auto& skill : leader.Skills) found = found || skill.Id == command.Use;
      if (!found) Fail(Child(place, "use"), "the leader has no skill '" + command.Use + "'");
    } else if (command.Action == LeaderAction::Item) {
      bool found = false;
      for (const auto& item : leader.Items) found = found || item.Id == command.Use;
      if (!found) Fail(Child(place, "use"), "the leader has no item '" + command.Use + "'");
    } else if (!command.Use.empty()) {
      // A "use" beside an action such as guard would have no effect, so it is refused instead of
      // being ignored.
      Fail(Child(place, "use"), "only a skill or an item command uses something");
    }
  }
  if (s.FrameLimit < 1) Fail("/frameLimit", "must be at least 1");
}

std::string LineAndColumn(std::string_view text, std::size_t byte) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + " column " + std::to_string(column);
}

}  // namespace

// Works in three steps: syntax, then members and types, then the rules across records. A later
// step can rely on what the earlier ones established.
BattleScenario BattleScenario::Parse(std::string_view json) {
  Json document;
  try {
    document = Json::parse(json.begin(), json.end());
  } catch (const Json::parse_error& error) {
    // The byte is one past the offending character.
    const std::size_t byte = error.byte > 0 ? error.byte - 1 : 0;
    // Without a parsed tree there is no pointer to report, so this error names a line and column
    // instead.
    throw ScenarioError(LineAndColumn(json, byte), "not JSON");
  }
  BattleScenario s;
  // The empty pointer marks the root. The party is the one required section; the others keep their
  // struct defaults when left out.
  Members(document, "")
      .Optional("seed", s.Seed)
      .Required("party", s.Party)
      .Optional("opponents", s.Opponents)
      .Optional("summons", s.Summons)
      .Optional("statuses", s.Statuses)
      .Optional("flags", s.Flags)
      .Optional("partyAttackPercent", s.PartyAttackPercent)
      .Optional("opponentAttackPercent", s.OpponentAttackPercent)
      .Optional("timings", s.Timings)
      .Optional("leader", s.Leader)
      .Optional("battleId", s.BattleId)
      .Optional("frameLimit", s.FrameLimit)
      .Done();
  CheckNames(s);
  return s;
}

BattleScenario BattleScenario::Load(const std::string& path) {
  // A folder opens as a stream on this system and reads as empty text, which would be
  // reported as "not JSON".
  std::error_code error;
  // The overload with an error code does not throw. For a missing path it returns false, and the
  // open below then reports the failure.
  if (std::filesystem::is_directory(path, error)) {
    throw ScenarioError(path, "not a file (a folder)");
  }
  // Binary mode keeps line endings as stored, so the offsets of a syntax error match the bytes of
  // the file.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ScenarioError(path, "cannot open the file");
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw ScenarioError(path, "cannot read the file");
  // Errors from Parse name the place in the text and do not carry the path.
  return Parse(text.str());
}

// Takes a 0-based index and gives the 1-based name that NamesUnit accepts: side 'P' with index 0
// is "P1". The side letter is not checked.
std::string UnitName(char side, std::size_t index) {
  return std::string(1, side) + std::to_string(index + 1);
}

}  // namespace Orlith::Testing
