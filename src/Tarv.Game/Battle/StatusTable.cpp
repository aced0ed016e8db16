/*
 * Keeps the battle statuses of each unit as shared entries in four tables: buffs, debuffs, thirds
 * and fourths. InitUnit must run first for a unit, since looking up an unknown unit throws; it
 * fills the first three tables from the catalogue. An entry is active while its Count is above
 * zero, and ending a status resets the entry in place instead of erasing it, so the next
 * application reuses it. A multi-instance key can also have one entry per source, stored under a
 * longer key and created on first application. Applying sets the Count, TickUnit lowers it for
 * buffs and debuffs only, and changes are reported under the stored key.
 */
#include "Tarv.Game/Battle/StatusTable.h"

#include <algorithm>
#include <cctype>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/StatusKeyConfig.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Battle/StatusCatalog.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;

// What a removal resets besides count and value, which every removal clears.
struct Reset {
  // The flags map to entry fields in this order: Payload clears Amount, Source clears SourceA,
  // Chance clears Value2 and Origin clears SourceB.
  bool Payload;
  bool Source;
  bool Chance;
  bool Origin;
};
// The flags are positional, so reordering the struct's fields would silently change all six sets.
// A removed buff, for example, loses Amount, SourceA and SourceB but keeps Value2.
constexpr Reset kRemoveBuff{true, true, false, true};
constexpr Reset kRemoveDebuff{false, true, false, true};
// Permanent statuses are the ones applied with a chance, so this is the set that clears Value2.
// SourceA is left alone because ApplyPermanent does not write it either.
constexpr Reset kRemovePermanent{false, false, true, true};
constexpr Reset kClearInstances{false, true, false, true};
// Dispel and cleanse differ from a plain removal in that SourceB, the origin, stays readable on
// the ended entry.
constexpr Reset kDispel{true, true, false, false};
constexpr Reset kCleanse{false, true, false, false};

// IdList, Extra and Enabled survive every reset, which is why a later application without a detail
// can fall back on the kept IdList. Value becomes 0, not the starting value the catalogue gave the
// entry.
void ResetEntry(Core::StatusEntry& entry, const Reset& reset) {
  entry.Count = 0;
  entry.Value = 0.0f;
  if (reset.Payload) entry.Amount = 0;
  if (reset.Source) entry.SourceA = std::string();
  if (reset.Chance) entry.Value2 = 0.0f;
  if (reset.Origin) entry.SourceB = std::string();
}

// Resets the entry; an active one is reported gone.
void ResetReported(const StatusTable::ChangeListener& listener, const std::string& unitId,
                   const std::string& storedKey, Core::StatusEntry& entry, const Reset& reset) {
  // Must be read before the reset, which sets Count to 0. An inactive entry still has its fields
  // cleared, but the listener hears nothing about it.
  const bool active = entry.Count > 0;
  ResetEntry(entry, reset);
  if (active && listener) listener(unitId, storedKey, 0);
}

// Only these configured keys can have separate entries per source; any other key is stored under
// its own text.
bool IsMultiInstance(const std::string& key) {
  const auto& keys = Config::StatusKeyConfig::MultiInstanceKeys();
  return keys.find(key) != keys.end();
}

// The stored key up to its first '#'.
std::string_view BaseOf(std::string_view storedKey) {
  // With no separator, find returns npos and substr yields the whole text, so a plain key is its
  // own base.
  return storedKey.substr(0, storedKey.find(StatusTable::kInstanceSeparator));
}

// The two category-list kinds (one key text each, in whichever table) read their detail as a
// comma-separated list of category numbers whenever a damage step or a status text meets them.
bool IsCategoryListKey(std::string_view key) {
  // Comparing the base lets a stored instance key match as well as the plain one.
  const std::string_view base = BaseOf(key);
  return base == K::Buff76 || base == K::Debuff82;
}

// Every piece a decimal 32-bit integer (an empty piece is none), as those readers need it.
bool IsReadableCategoryList(const std::optional<std::string>& list) {
  // A missing list is unreadable, not empty. "3,12" passes; "3,,12" and "3," fail, because each
  // leaves an empty piece to parse.
  if (!list) return false;
  std::string_view rest = *list;
  while (true) {
    const std::size_t comma = rest.find(',');
    if (!Engine::NumberFormat::TryParseInt32(rest.substr(0, comma))) return false;
    // The last piece has no comma after it, so reaching this point means every piece has parsed.
    if (comma == std::string_view::npos) return true;
    rest.remove_prefix(comma + 1);
  }
}

// A category-list status whose list cannot be read would fail every hit and every text that
// meets it for as long as it lasts: it is not entered (nor changed), with one warning.
bool RefusesCategoryList(const std::string& unitId, const std::string& key,
                         const std::optional<std::string>& detail,
                         const std::optional<std::string>& kept) {
  if (!IsCategoryListKey(key)) return false;
  // The new detail wins whenever it is present, even if it is an empty text, which then fails the
  // check. The kept list counts only when no detail was given, matching how the apply methods
  // write IdList.
  const std::optional<std::string>& list = detail ? detail : kept;
  if (IsReadableCategoryList(list)) return false;
  Engine::Debug::LogWarning("StatusTable: the status " + key + " of '" + unitId +
                            "' is skipped: its category list " +
                            (list ? "\"" + *list + "\" is not a list of whole numbers"
                                  : std::string("is missing")));
  return true;
}

// The size test comes first because std::equal is given no end for b and would read past a shorter
// one. The casts to unsigned char keep negative char values out of std::tolower, where they are
// undefined.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// A linear scan, since the comparison ignores case while the table lookups match keys exactly.
bool ListHolds(const std::vector<std::string>& list, std::string_view key) {
  return std::any_of(list.begin(), list.end(),
                     [key](const std::string& item) { return EqualsIgnoringCase(item, key); });
}

// An entry every table creates: sources empty, not StatusEntry's own default.
StatusTable::EntryPtr NewEntry(std::string_view key, std::string name, std::string_view mode) {
  // Each call makes a separate object, so no two units share a status entry, though callers who
  // obtain one hold the same live object as the table.
  auto entry = std::make_shared<Core::StatusEntry>();
  entry->Key = std::string(key);
  entry->TextKey = std::move(name);
  entry->UnitText = std::string(mode);
  entry->SourceA = std::string();
  entry->SourceB = std::string();
  return entry;
}

}  // namespace

// Creates the instance entry of a multi-instance key on first use.
void StatusTable::EnsureInstance(UnitStatuses& unit, const std::string& key,
                                 const std::string& storedKey) {
  // When both keys are equal the status uses the plain entry, which InitUnit creates and this
  // method does not. An instance that has ended is still in Entries, so it is reused and not
  // listed twice.
  if (storedKey == key || unit.Entries.contains(storedKey)) return;
  // The entry's Key is the base key; only the map key carries the source. Instances get the
  // percent mode whatever mode the plain kind has, and no description template.
  EntryPtr entry = NewEntry(key, TextKeyFor(key), StatusCatalog::kPercentMode);
  unit.Entries.try_emplace(storedKey, entry);
  // Instances holds the same shared entry as Entries, so a change through one is seen through the
  // other. Find relies on this to search instances without walking the whole table.
  unit.Instances.emplace_back(storedKey, std::move(entry));
}

// ---- units ---------------------------------------------------------------------------------

void StatusTable::OnRegistered() { Core::SceneReferenceRegistry::SetSlot1(this); }

void StatusTable::InitUnit(const std::string& unitId) {
  // All four tables get the unit, but no catalogue kind goes into the fourth, which therefore
  // starts empty. Entering a unit twice throws instead of resetting its statuses.
  for (Tables* tables : {&buffs_, &debuffs_, &thirds_, &fourths_}) {
    if (!tables->Units.try_emplace(unitId).second) {
      throw Engine::ArgumentError("status table: unit '" + unitId + "' is already entered");
    }
  }
  UnitTable& buffs = buffs_.Units.at(unitId).Entries;
  UnitTable& debuffs = debuffs_.Units.at(unitId).Entries;
  UnitTable& thirds = thirds_.Units.at(unitId).Entries;
  for (const StatusKind& kind : StatusCatalog::Kinds()) {
    EntryPtr entry = NewEntry(kind.Key, kind.Name, kind.Mode);
    // The template text is copied for each entry, so changing it on one unit does not reach the
    // catalogue or another unit.
    if (kind.Template) entry->Extra = std::make_shared<std::string>(*kind.Template);
    entry->Value = kind.Value;
    entry->Enabled = kind.Visible;
    // Any table kind other than Buff and Debuff lands in the third table.
    UnitTable& table = kind.Table == K::StatusTableKind::Buff     ? buffs
                       : kind.Table == K::StatusTableKind::Debuff ? debuffs
                                                                  : thirds;
    table.try_emplace(std::string(kind.Key), std::move(entry));
  }
}

void StatusTable::ClearAll() {
  // The cached unit has to go together with the map: Last points into Units and would dangle after
  // the clear. The third and fourth tables are not touched.
  for (Tables* tables : {&buffs_, &debuffs_}) {
    tables->Units.clear();
    tables->LastId.clear();
    tables->Last = nullptr;
  }
}

bool StatusTable::HasUnit(const std::string& unitId) const {
  // The cache can answer without a search because Last is set only by a successful lookup and
  // dropped when the units are cleared.
  return (buffs_.Last != nullptr && buffs_.LastId == unitId) || buffs_.Units.contains(unitId);
}

bool StatusTable::HasPermanentUnit(const std::string& unitId) const {
  // Asks the third table alone; InitUnit enters a unit in the third and fourth tables together.
  return (thirds_.Last != nullptr && thirds_.LastId == unitId) || thirds_.Units.contains(unitId);
}

// ---- lookups -------------------------------------------------------------------------------

StatusTable::UnitStatuses& StatusTable::UnitOf(Tables& tables, const std::string& unitId) {
  // Repeated calls for the same unit skip the map search. Each table group has its own cache, so
  // switching between buffs and debuffs of one unit does not defeat it.
  if (tables.Last != nullptr && tables.LastId == unitId) return *tables.Last;
  auto it = tables.Units.find(unitId);
  if (it == tables.Units.end()) {
    throw Engine::KeyNotFoundError("status table: no unit '" + unitId + "'");
  }
  // Written only after the unit is found, so a failed lookup leaves the previous cache valid. It
  // also means that plain lookups modify the table object.
  tables.LastId = unitId;
  tables.Last = &it->second;
  return it->second;
}

const StatusTable::UnitStatuses& StatusTable::UnitOf(const Tables& tables,
                                                     const std::string& unitId) {
  // The const overload cannot update the cache, so it searches the map each time.
  auto it = tables.Units.find(unitId);
  if (it == tables.Units.end()) {
    throw Engine::KeyNotFoundError("status table: no unit '" + unitId + "'");
  }
  return it->second;
}

StatusTable::EntryPtr& StatusTable::EntryOf(UnitTable& table, const std::string& unitId,
                                            const std::string& key) {
  // Takes the exact stored key and does not fall back to instances, unlike Find. An inactive entry
  // is returned too; only an absent one throws.
  auto it = table.find(key);
  if (it == table.end()) {
    throw Engine::KeyNotFoundError("status table: unit '" + unitId + "' has no status '" + key +
                                   "'");
  }
  return it->second;
}

StatusTable::EntryPtr StatusTable::Find(Tables& tables, const std::string& unitId,
                                        const std::string& key) {
  // An unknown unit throws, while an unknown or inactive status gives null.
  UnitStatuses& unit = UnitOf(tables, unitId);
  auto it = unit.Entries.find(key);
  if (it != unit.Entries.end() && it->second->Count > 0) return it->second;
  if (!IsMultiInstance(key)) return nullptr;
  // The plain entry is inactive or absent; instances follow it in table order.
  for (const auto& [storedKey, entry] : unit.Instances) {
    // Returns the first active instance only; callers that need every one use Instances.
    if (entry->Count >= 1 && BaseOf(storedKey) == key) return entry;
  }
  return nullptr;
}

StatusTable::EntryList StatusTable::FindMany(Tables& tables, const std::string& unitId,
                                             const std::vector<std::string>& keys) {
  EntryList found;
  // Results follow the order of the keys, not of the table. Keys without an active entry are
  // skipped, so positions in the result do not line up with positions in the list, and a repeated
  // key yields its entry twice.
  for (const std::string& key : keys) {
    if (EntryPtr entry = Find(tables, unitId, key)) found.push_back(std::move(entry));
  }
  return found;
}

StatusTable::EntryList StatusTable::Active(Tables& tables, const std::string& unitId) {
  EntryList active;
  for (const auto& [storedKey, entry] : UnitOf(tables, unitId).Entries) {
    if (entry->Count >= 1) active.push_back(entry);
  }
  return active;
}

StatusTable::EntryList StatusTable::Instances(Tables& tables, const std::string& unitId,
                                              const std::string& baseKey) {
  EntryList found;
  for (const auto& [storedKey, entry] : UnitOf(tables, unitId).Entries) {
    // The plain entry is included when active, since its base is itself. For a key without
    // instances the result therefore holds at most one entry.
    if (entry->Count >= 1 && BaseOf(storedKey) == baseKey) found.push_back(entry);
  }
  return found;
}

StatusTable::EntryPtr StatusTable::FindBuff(const std::string& unitId, const std::string& key) {
  return Find(buffs_, unitId, key);
}
StatusTable::EntryPtr StatusTable::FindDebuff(const std::string& unitId, const std::string& key) {
  return Find(debuffs_, unitId, key);
}
StatusTable::EntryPtr StatusTable::FindThird(const std::string& unitId, const std::string& key) {
  return Find(thirds_, unitId, key);
}
StatusTable::EntryPtr StatusTable::FindFourth(const std::string& unitId, const std::string& key) {
  return Find(fourths_, unitId, key);
}

StatusTable::EntryList StatusTable::FindBuffs(const std::string& unitId,
                                              const std::vector<std::string>& keys) {
  return FindMany(buffs_, unitId, keys);
}
StatusTable::EntryList StatusTable::FindDebuffs(const std::string& unitId,
                                                const std::vector<std::string>& keys) {
  return FindMany(debuffs_, unitId, keys);
}
StatusTable::EntryList StatusTable::FindThirds(const std::string& unitId,
                                               const std::vector<std::string>& keys) {
  return FindMany(thirds_, unitId, keys);
}
StatusTable::EntryList StatusTable::FindFourths(const std::string& unitId,
                                                const std::vector<std::string>& keys) {
  return FindMany(fourths_, unitId, keys);
}

StatusTable::EntryList StatusTable::ActiveBuffs(const std::string& unitId) {
  return Active(buffs_, unitId);
}
StatusTable::EntryList StatusTable::ActiveDebuffs(const std::string& unitId) {
  return Active(debuffs_, unitId);
}

StatusTable::EntryList StatusTable::BuffInstances(const std::string& unitId,
                                                  const std::string& baseKey) {
  return Instances(buffs_, unitId, baseKey);
}
StatusTable::EntryList StatusTable::DebuffInstances(const std::string& unitId,
                                                    const std::string& baseKey) {
  return Instances(debuffs_, unitId, baseKey);
}
StatusTable::EntryList StatusTable::ThirdInstances(const std::string& unitId,
                                                   const std::string& baseKey) {
  return Instances(thirds_, unitId, baseKey);
}
StatusTable::EntryList StatusTable::FourthInstances(const std::string& unitId,
                                                    const std::string& baseKey) {
  return Instances(fourths_, unitId, baseKey);
}

// Gives the live table, inactive entries included, so readers must test Count themselves. The
// reference does not outlive a ClearAll.
const StatusTable::UnitTable& StatusTable::BuffTable(const std::string& unitId) const {
  return UnitOf(buffs_, unitId).Entries;
}
const StatusTable::UnitTable& StatusTable::DebuffTable(const std::string& unitId) const {
  return UnitOf(debuffs_, unitId).Entries;
}
const StatusTable::UnitTable& StatusTable::ThirdTable(const std::string& unitId) const {
  return UnitOf(thirds_, unitId).Entries;
}
const StatusTable::UnitTable& StatusTable::FourthTable(const std::string& unitId) const {
  return UnitOf(fourths_, unitId).Entries;
}

// ---- apply ---------------------------------------------------------------------------------

void StatusTable::ApplyTimed(Tables& tables, const std::string& unitId, const std::string& key,
                             std::int32_t turns, float value, const std::string& source,
                             const std::optional<std::string>& detail, const std::string& origin,
                             const std::string& instanceSource) {
  // Zero turns is a no-op that does not even look up the unit, so it neither throws nor ends a
  // status already running.
  if (turns == 0) return;
  UnitStatuses& unit = UnitOf(tables, unitId);
  // The same source and origin lead to the same stored key and so overwrite the running instance;
  // a different one gets an entry beside it.
  const std::string storedKey = InstanceKey(key, instanceSource, origin);
  // Checked before EnsureInstance, so that a refused status leaves no new entry behind. For a
  // first-time instance there is no kept list, so the detail must supply it.
  if (IsCategoryListKey(key)) {
    const auto kept = unit.Entries.find(storedKey);
    if (RefusesCategoryList(unitId, key, detail,
                            kept != unit.Entries.end() && kept->second ? kept->second->IdList
                                                                       : std::nullopt)) {
      return;
    }
  }
  EnsureInstance(unit, key, storedKey);
  // For a plain key that is not in the table this throws, because EnsureInstance creates instances
  // only.
  EntryPtr& entry = EntryOf(unit.Entries, unitId, storedKey);
  // turns + 1 in 64 bits: content may hand the largest 32-bit turns, which would wrap to an
  // inactive count; it saturates instead.
  const std::int64_t count = static_cast<std::int64_t>(turns) + 1;
  // With 3 turns Count becomes 4: after three ticks it is 1 and still active, and the fourth tick
  // ends it. Applying again replaces the count and value; nothing is added up.
  entry->Count = static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX));
  entry->Value = value;
  entry->SourceA = source;
  entry->SourceB = origin;
  // Without a detail the earlier list stays, even one left from an application that has since
  // ended.
  if (detail) entry->IdList = *detail;
  Changed(unitId, storedKey, entry->Count);
}

void StatusTable::ApplyPermanent(Tables& tables, const std::string& unitId, const std::string& key,
                                 float value, float chance,
                                 const std::optional<std::string>& detail,
                                 const std::string& origin, const std::string& instanceSource) {
  UnitStatuses& unit = UnitOf(tables, unitId);
  const std::string storedKey = InstanceKey(key, instanceSource, origin);
  // An unknown plain key is ignored here, where ApplyTimed would throw. As InitUnit puts nothing
  // in the fourth table, a status usually enters it as an instance, with a multi-instance key and
  // a source.
  if (storedKey == key && !unit.Entries.contains(key)) return;
  if (IsCategoryListKey(key)) {
    const auto kept = unit.Entries.find(storedKey);
    if (RefusesCategoryList(unitId, key, detail,
                            kept != unit.Entries.end() && kept->second ? kept->second->IdList
                                                                       : std::nullopt)) {
      return;
    }
  }
  EnsureInstance(unit, key, storedKey);
  EntryPtr& entry = unit.Entries.at(storedKey);
  // TickUnit does not visit the third and fourth tables, so this count stays until the status is
  // removed or applied again.
  entry->Count = kPermanentCount;
  entry->Value = value;
  entry->Value2 = chance;
  entry->SourceB = origin;
  if (detail) entry->IdList = *detail;
  Changed(unitId, storedKey, entry->Count);
}

void StatusTable::ApplyBuff(const std::string& unitId, const std::string& key, std::int32_t turns,
                            float value, const std::string& source,
                            const std::optional<std::string>& detail, const std::string& origin,
                            const std::string& instanceSource) {
  ApplyTimed(buffs_, unitId, key, turns, value, source, detail, origin, instanceSource);
}

void StatusTable::ApplyDebuff(const std::string& unitId, const std::string& key, std::int32_t turns,
                              float value, const std::string& source,
                              const std::optional<std::string>& detail, const std::string& origin,
                              const std::string& instanceSource) {
  if (turns == 0) return;
  // An active ward blocks the listed debuffs entirely and silently. The lookup does not use the
  // ward up, and a warded debuff that is already running stays as it is.
  if (IsWardedDebuff(key) && FindBuff(unitId, std::string(K::Buff28))) return;
  ApplyTimed(debuffs_, unitId, key, turns, value, source, detail, origin, instanceSource);
}

void StatusTable::ApplyThird(const std::string& unitId, const std::string& key, float value,
                             float chance, const std::optional<std::string>& detail,
                             const std::string& origin, const std::string& instanceSource) {
  ApplyPermanent(thirds_, unitId, key, value, chance, detail, origin, instanceSource);
}

void StatusTable::ApplyFourth(const std::string& unitId, const std::string& key, float value,
                              float chance, const std::optional<std::string>& detail,
                              const std::string& origin, const std::string& instanceSource) {
  ApplyPermanent(fourths_, unitId, key, value, chance, detail, origin, instanceSource);
}

// ---- count down and remove -----------------------------------------------------------------

void StatusTable::TickUnit(const std::string& unitId) {
  // Both tables are fetched before any count changes, so an unknown unit throws with nothing half
  // ticked.
  UnitTable& buffs = UnitOf(buffs_, unitId).Entries;
  UnitTable& debuffs = UnitOf(debuffs_, unitId).Entries;
  for (UnitTable* table : {&buffs, &debuffs}) {
    for (auto& [storedKey, entry] : *table) {
      // Inactive entries are skipped, which keeps counts from drifting below zero and reports each
      // ending once. On reaching 0 only Count changes; value and sources stay until a reset or a
      // new application.
      if (entry->Count > 0) {
        --entry->Count;
        Changed(unitId, storedKey, entry->Count);
      }
    }
  }
}

StatusTable::EntryPtr StatusTable::ReduceTurns(Tables& tables, const std::string& unitId,
                                               const std::string& key, std::int32_t n) {
  // The key must be the stored key, so one instance can be shortened without affecting the others.
  EntryPtr entry = EntryOf(UnitOf(tables, unitId).Entries, unitId, key);
  // An ended status cannot be revived by a negative n, because only active entries are changed.
  if (entry->Count > 0) {
    // In 64 bits: a negative n from content must not overflow the count.
    const std::int64_t left = static_cast<std::int64_t>(entry->Count) - n;
    const std::int32_t before = entry->Count;
    // From a count of 4, n = 2 leaves 2, n = 9 stops at 0, and n = -3 extends it to 7. Nothing is
    // reported when the count stays the same, as with n = 0.
    entry->Count = static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
    if (entry->Count != before) Changed(unitId, key, entry->Count);
  }
  return entry;
}

StatusTable::EntryPtr StatusTable::ReduceBuffTurns(const std::string& unitId,
                                                   const std::string& key, std::int32_t n) {
  return ReduceTurns(buffs_, unitId, key, n);
}
StatusTable::EntryPtr StatusTable::ReduceDebuffTurns(const std::string& unitId,
                                                     const std::string& key, std::int32_t n) {
  return ReduceTurns(debuffs_, unitId, key, n);
}

// Ends exactly one entry, named by its stored key. Removing a plain multi-instance key leaves its
// instances running, and a key that is not in the table throws.
void StatusTable::RemoveBuff(const std::string& unitId, const std::string& key) {
  ResetReported(listener_, unitId, key, *EntryOf(UnitOf(buffs_, unitId).Entries, unitId, key),
                kRemoveBuff);
}
void StatusTable::RemoveDebuff(const std::string& unitId, const std::string& key) {
  ResetReported(listener_, unitId, key, *EntryOf(UnitOf(debuffs_, unitId).Entries, unitId, key),
                kRemoveDebuff);
}
void StatusTable::RemoveThird(const std::string& unitId, const std::string& key) {
  ResetReported(listener_, unitId, key, *EntryOf(UnitOf(thirds_, unitId).Entries, unitId, key),
                kRemovePermanent);
}
void StatusTable::RemoveFourth(const std::string& unitId, const std::string& key) {
  ResetReported(listener_, unitId, key, *EntryOf(UnitOf(fourths_, unitId).Entries, unitId, key),
                kRemovePermanent);
}

void StatusTable::ClearBuffInstances(const std::string& unitId, const std::string& baseKey) {
  for (auto& [storedKey, entry] : UnitOf(buffs_, unitId).Entries) {
    // Matches the plain entry as well as the instances. Amount is not cleared here, unlike in
    // RemoveBuff.
    if (BaseOf(storedKey) == baseKey)
      ResetReported(listener_, unitId, storedKey, *entry, kClearInstances);
  }
}

void StatusTable::ClearDebuffInstances(const std::string& unitId, const std::string& baseKey) {
  for (auto& [storedKey, entry] : UnitOf(debuffs_, unitId).Entries) {
    if (BaseOf(storedKey) == baseKey)
      ResetReported(listener_, unitId, storedKey, *entry, kClearInstances);
  }
}

std::int32_t StatusTable::DispelBuffs(const std::string& unitId) {
  std::int32_t cleared = 0;
  for (auto& [storedKey, entry] : UnitOf(buffs_, unitId).Entries) {
    // This one buff, in plain or instance form, survives a dispel and is not counted.
    if (storedKey == K::Buff29 || BaseOf(storedKey) == K::Buff29) continue;
    // Counted before the reset clears Count, so the result is the number of buffs that were
    // active, not of entries visited.
    if (entry->Count > 0) ++cleared;
    ResetReported(listener_, unitId, storedKey, *entry, kDispel);
  }
  return cleared;
}

void StatusTable::CleanseDebuffs(const std::string& unitId) {
  for (auto& [storedKey, entry] : UnitOf(debuffs_, unitId).Entries) {
    // The one debuff that a cleanse leaves in place, in plain or instance form.
    if (storedKey == K::Debuff14 || BaseOf(storedKey) == K::Debuff14) continue;
    ResetReported(listener_, unitId, storedKey, *entry, kCleanse);
  }
}

// ---- payload -------------------------------------------------------------------------------

void StatusTable::StorePayload(const std::string& unitId, std::int64_t amount) {
  // A zero or negative amount changes nothing, so a payload stored earlier remains.
  if (amount <= 0) return;
  const std::string key(K::Buff54);
  // The empty instance source makes InstanceKey return the plain key, which the next statement
  // relies on. The unit is recorded as its own source.
  ApplyBuff(unitId, key, kPermanentCount, 0.0f, unitId, std::nullopt, std::string(), std::string());
  // ApplyBuff does not write Amount, so it is set afterwards. A second store replaces the first:
  // 50 and then 30 leaves 30, not 80.
  buffs_.Units.at(unitId).Entries.at(key)->Amount = amount;
}

std::int64_t StatusTable::TakePayload(const std::string& unitId) {
  const std::string key(K::Buff54);
  EntryPtr entry = FindBuff(unitId, key);
  if (!entry) return 0;
  // Read before RemoveBuff, which zeroes Amount on this same shared entry. A second call finds the
  // buff inactive and returns 0.
  const std::int64_t amount = entry->Amount;
  RemoveBuff(unitId, key);
  return amount;
}

// ---- keys ----------------------------------------------------------------------------------

bool StatusTable::HasWard(const std::string& unitId) {
  return FindBuff(unitId, std::string(K::Buff28)) != nullptr;
}

bool StatusTable::IsWardedDebuff(std::string_view key) {
  // Compares the whole text, so it expects the base key as passed to ApplyDebuff, not a stored
  // instance key.
  return key == K::Debuff09 || key == K::Debuff11 || key == K::Debuff12;
}

bool StatusTable::IsBuffKey(std::string_view key) {
  // Stored instance keys do not match, since the whole text is compared; reduce them with BaseKey
  // first.
  return ListHolds(StatusCatalog::BuffKeyList(), key);
}

bool StatusTable::IsDebuffKey(std::string_view key) {
  return ListHolds(StatusCatalog::DebuffKeyList(), key);
}

std::string StatusTable::InstanceKey(const std::string& key, const std::string& instanceSource,
                                     const std::string& second) {
  // Without a source even a multi-instance key uses its plain entry.
  if (instanceSource.empty() || !IsMultiInstance(key)) return key;
  std::string stored;
  stored.reserve(key.size() + 1 + instanceSource.size() + second.size());
  // A multi-instance key "k" with source "u1" and second part "s2" gives "k#u1s2". The separator
  // directly after the key is what lets BaseOf recover "k".
  stored.append(key).push_back(kInstanceSeparator);
  stored.append(instanceSource).append(second);
  return stored;
}

std::string StatusTable::BaseKey(const std::string& storedKey) {
  return std::string(BaseOf(storedKey));
}

std::string StatusTable::TextKeyFor(const std::string& key) {
  const auto& names = StatusCatalog::NameTable();
  // The full text is tried first and then the base, so an instance key such as "k#u1s2" gets the
  // name of "k". A key unknown both ways gets the default name, so the result never signals
  // failure.
  auto it = names.find(key);
  if (it != names.end()) return it->second;
  it = names.find(BaseKey(key));
  if (it != names.end()) return it->second;
  return std::string(StatusCatalog::kDefaultName);
}

}  // namespace Tarv::Game
