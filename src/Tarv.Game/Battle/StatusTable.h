#pragma once
// The statuses of every unit of the running battle: timed buffs and debuffs, the permanent
// third table the controller fills from a unit's data and a fourth table of the same shape.
// Every unit gets the whole status catalogue (inactive) on InitUnit; entries are reset in
// place, never taken out, and only ClearAll drops units (buffs and debuffs only, so unit ids
// must not repeat across battles). Registered, it also sits in registry slot 1.
// Owned by: its GameObject (a single-instance component); entries are shared with readers.
// Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Core/StatusEntry.h"
#include "engine/runtime/OrderedMap.h"

namespace Tarv::Game {

class StatusTable final : public Core::SingletonBehaviour<StatusTable>,
                          public Core::IStatusTableSlot {
  ENGINE_COMPONENT(StatusTable, Core::SingletonBehaviour<StatusTable>)

 public:
  using EntryPtr = std::shared_ptr<Core::StatusEntry>;
  using EntryList = std::vector<EntryPtr>;
  // Stored key -> entry, in catalogue order followed by instances in creation order.
  using UnitTable = Engine::OrderedMap<std::string, EntryPtr>;

  // Count of third and fourth entries, and the payload buff's turns.
  static constexpr std::int32_t kPermanentCount = 99999;
  static constexpr char kInstanceSeparator = '#';

  StatusTable() = default;

  // Hears every change of an entry's count: the unit, the stored key and the new count (turns
  // left + 1; 99999 for a permanent entry; 0: the status went). An apply is heard even when it
  // leaves the count as it was (the status was given again); a removal only of an active entry.
  // ClearAll drops units without a word. One listener; an empty one stops the reports.
  using ChangeListener =
      std::function<void(const std::string& unitId, const std::string& key, std::int32_t count)>;
  void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

  // Every per-unit operation below fails with KeyNotFoundError for a unit id that has no
  // tables (never entered, or its buffs and debuffs dropped by ClearAll), changing nothing.

  // ---- units
  // Enters the 186 catalogue kinds, all inactive. A second call for one id is an
  // ArgumentError (duplicate key); the tables added before the clash stay.
  void InitUnit(const std::string& unitId);
  // Drops every unit's buffs and debuffs; third and fourth tables stay.
  void ClearAll();
  // Whether the unit's buff and debuff tables exist (entered, not dropped by ClearAll), and
  // whether its third and fourth tables do; the effect rules ask first, since to them an
  // unknown unit simply holds nothing.
  bool HasUnit(const std::string& unitId) const;
  bool HasPermanentUnit(const std::string& unitId) const;

  // ---- apply
  // turns 0 does nothing at all. Stores turns + 1; replaces value, source and origin; keeps
  // the detail unless one is given. A multi-instance key with an instance source goes to its
  // own instance entry. A plain key the catalogue did not enter is a KeyNotFoundError.
  void ApplyBuff(const std::string& unitId, const std::string& key, std::int32_t turns, float value,
                 const std::string& source, const std::optional<std::string>& detail,
                 const std::string& origin, const std::string& instanceSource);
  // As ApplyBuff, but a warded debuff does nothing while the unit's ward buff is active.
  void ApplyDebuff(const std::string& unitId, const std::string& key, std::int32_t turns,
                   float value, const std::string& source, const std::optional<std::string>& detail,
                   const std::string& origin, const std::string& instanceSource);
  // Permanent (count 99999); a plain key the catalogue did not enter is ignored.
  void ApplyThird(const std::string& unitId, const std::string& key, float value, float chance,
                  const std::optional<std::string>& detail, const std::string& origin,
                  const std::string& instanceSource);
  void ApplyFourth(const std::string& unitId, const std::string& key, float value, float chance,
                   const std::optional<std::string>& detail, const std::string& origin,
                   const std::string& instanceSource);

  // ---- find: the active entry, or null. For a multi-instance key the plain entry while it is
  // active, else the earliest active instance.
  EntryPtr FindBuff(const std::string& unitId, const std::string& key) override;
  EntryPtr FindDebuff(const std::string& unitId, const std::string& key) override;
  EntryPtr FindThird(const std::string& unitId, const std::string& key) override;
  EntryPtr FindFourth(const std::string& unitId, const std::string& key);

  // Find results for each key in order, leaving out keys that find nothing.
  EntryList FindBuffs(const std::string& unitId, const std::vector<std::string>& keys);
  EntryList FindDebuffs(const std::string& unitId, const std::vector<std::string>& keys);
  EntryList FindThirds(const std::string& unitId, const std::vector<std::string>& keys);
  EntryList FindFourths(const std::string& unitId, const std::vector<std::string>& keys);

  // Active entries in table order.
  EntryList ActiveBuffs(const std::string& unitId);
  EntryList ActiveDebuffs(const std::string& unitId);
  // Active entries whose base key is baseKey (the plain entry and every instance).
  EntryList BuffInstances(const std::string& unitId, const std::string& baseKey);
  EntryList DebuffInstances(const std::string& unitId, const std::string& baseKey);
  EntryList ThirdInstances(const std::string& unitId, const std::string& baseKey);
  EntryList FourthInstances(const std::string& unitId, const std::string& baseKey);

  // ---- count down and remove (exact stored keys; an absent key is a KeyNotFoundError)
  // Lowers every active buff, then every active debuff, by one.
  void TickUnit(const std::string& unitId);
  // An active entry loses n turns, never going below 0; the entry either way.
  EntryPtr ReduceBuffTurns(const std::string& unitId, const std::string& key, std::int32_t n);
  EntryPtr ReduceDebuffTurns(const std::string& unitId, const std::string& key, std::int32_t n);
  void RemoveBuff(const std::string& unitId, const std::string& key);
  void RemoveDebuff(const std::string& unitId, const std::string& key);
  void RemoveThird(const std::string& unitId, const std::string& key);
  void RemoveFourth(const std::string& unitId, const std::string& key);
  // Resets every entry with that base key, active or not.
  void ClearBuffInstances(const std::string& unitId, const std::string& baseKey);
  void ClearDebuffInstances(const std::string& unitId, const std::string& baseKey);
  // Resets every buff but the dispel-exempt one; answers how many of them were active.
  std::int32_t DispelBuffs(const std::string& unitId);
  // Resets every debuff but the cleanse-exempt one.
  void CleanseDebuffs(const std::string& unitId);

  // ---- payload buff
  // amount <= 0 does nothing; else the payload buff for 99999 turns holding amount.
  void StorePayload(const std::string& unitId, std::int64_t amount);
  // The held payload (0 when none), removing the buff.
  std::int64_t TakePayload(const std::string& unitId);

  // ---- keys
  bool HasWard(const std::string& unitId);
  static bool IsWardedDebuff(std::string_view key);
  // Membership of the buff / debuff key lists, ignoring letter case (the only comparisons of
  // the status rules that do).
  static bool IsBuffKey(std::string_view key);
  static bool IsDebuffKey(std::string_view key);
  static std::string InstanceKey(const std::string& key, const std::string& instanceSource,
                                 const std::string& second);
  static std::string BaseKey(const std::string& storedKey);
  // The name table's text for the key, else for its base key, else the default name.
  static std::string TextKeyFor(const std::string& key);

  // ---- status texts (read entries, never change them; StatusTexts.cpp)
  // The display name; for the category bonus kind (Buff76, also Third04) the category names
  // of its detail. Null gives the empty text. That kind without detail is a NullReferenceError,
  // a detail item that is no integer a FormatError.
  static std::string EntryName(const EntryPtr& entry);
  // The name of the entry under key, else under its base key, active or not; else TextKeyFor.
  std::string BuffText(const std::string& unitId, const std::string& key);
  std::string DebuffText(const std::string& unitId, const std::string& key);
  // Name and remaining count, or the filled description template; empty when not active (or,
  // for buffs, not visible).
  std::string BuffDescription(const std::string& unitId, const std::string& key,
                              const std::vector<std::string>& arguments);
  std::string DebuffDescription(const std::string& unitId, const std::string& key,
                                const std::vector<std::string>& arguments);
  // Categories 1 to 7 by name; any other number the eighth text.
  static std::string CategoryName(std::int32_t category);
  static std::vector<std::string> CategoryLines(const std::vector<std::int32_t>& categories);
  std::string Buff42CountText(const std::string& unitId);
  std::string Buff08CountText(const std::string& unitId);
  std::vector<std::string> Debuff33Lines(const std::string& unitId);
  std::vector<std::string> Debuff32Lines(const std::string& unitId);
  std::vector<std::string> Debuff48Lines(const std::string& unitId);
  std::vector<std::string> Debuff78Lines(const std::string& unitId);
  std::vector<std::string> Buff83Lines(const std::string& unitId);
  // One line per category of the active entry's detail; without detail a NullReferenceError.
  std::vector<std::string> Debuff82Lines(const std::string& unitId);
  // Popups shown when the effect rules apply the named kind.
  static std::vector<std::string> Debuff32Texts();
  static std::vector<std::string> Debuff33Texts();
  static std::vector<std::string> Debuff34Texts();
  static std::vector<std::string> Debuff35Texts();
  static std::vector<std::string> Debuff36Texts();
  static std::vector<std::string> Debuff48Texts();
  static std::vector<std::string> Debuff78Texts();
  static std::vector<std::string> Buff43Texts();
  static std::vector<std::string> Buff44Texts();
  static std::vector<std::string> Buff81Texts();
  static std::vector<std::string> Buff83Texts();
  static std::vector<std::string> Buff08Texts();
  // The stance (StanceBuff is Buff08): its popups when it is granted, the display text keys of
  // AttackUp and AccuracyUp; its countdown at turn start, Buff08's count text with the accuracy
  // buff's text key in front (the two texts of Buff08's popup list stand for those two buffs).
  // Empty without an active stance.
  std::string StanceCountdownText(const std::string& unitId);
  static std::vector<std::string> StanceTexts();
  // The rally's two popups: the fixed names of Buff81's list (the rally is Buff78, which has no
  // list of its own; Buff81's holder shows none).
  static std::vector<std::string> RallyTexts() { return Buff81Texts(); }

  // The entries of one unit table, for the status texts and for diagnostics.
  const UnitTable& BuffTable(const std::string& unitId) const;
  const UnitTable& DebuffTable(const std::string& unitId) const;
  const UnitTable& ThirdTable(const std::string& unitId) const;
  const UnitTable& FourthTable(const std::string& unitId) const;

 protected:
  // Stores the table in registry slot 1.
  void OnRegistered() override;

 private:
  // A unit's entries, and its instance entries again in creation order: they follow the
  // catalogue in table order, so the multi-instance fallback of a find need not walk the
  // whole catalogue.
  struct UnitStatuses {
    UnitTable Entries;
    std::vector<std::pair<std::string, EntryPtr>> Instances;
  };
  // The units of one table kind. The last unit looked up is remembered: the rules ask about one
  // unit many times in a row, and comparing its id is cheaper than hashing it. Units are only
  // dropped all at once (ClearAll), which forgets it.
  struct Tables {
    Engine::OrderedMap<std::string, UnitStatuses> Units;
    std::string LastId;
    UnitStatuses* Last = nullptr;
  };

  static UnitStatuses& UnitOf(Tables& tables, const std::string& unitId);
  static const UnitStatuses& UnitOf(const Tables& tables, const std::string& unitId);
  static void EnsureInstance(UnitStatuses& unit, const std::string& key,
                             const std::string& storedKey);
  static EntryPtr& EntryOf(UnitTable& table, const std::string& unitId, const std::string& key);
  static EntryPtr Find(Tables& tables, const std::string& unitId, const std::string& key);
  static EntryList FindMany(Tables& tables, const std::string& unitId,
                            const std::vector<std::string>& keys);
  static EntryList Active(Tables& tables, const std::string& unitId);
  static EntryList Instances(Tables& tables, const std::string& unitId, const std::string& baseKey);
  void ApplyTimed(Tables& tables, const std::string& unitId, const std::string& key,
                  std::int32_t turns, float value, const std::string& source,
                  const std::optional<std::string>& detail, const std::string& origin,
                  const std::string& instanceSource);
  void ApplyPermanent(Tables& tables, const std::string& unitId, const std::string& key,
                      float value, float chance, const std::optional<std::string>& detail,
                      const std::string& origin, const std::string& instanceSource);
  EntryPtr ReduceTurns(Tables& tables, const std::string& unitId, const std::string& key,
                       std::int32_t n);
  void Changed(const std::string& unitId, const std::string& storedKey, std::int32_t count) const {
    if (listener_) listener_(unitId, storedKey, count);
  }

  Tables buffs_;
  Tables debuffs_;
  Tables thirds_;
  Tables fourths_;
  ChangeListener listener_;
};

}  // namespace Tarv::Game
