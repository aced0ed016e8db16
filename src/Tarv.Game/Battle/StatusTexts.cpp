// The status table's texts: names, descriptions, count texts, line lists and popup lists.
#include "Tarv.Game/Battle/StatusTexts.h"

#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Game/Battle/StatusCatalog.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/NumberFormat.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
namespace T = StatusTexts;

// The detail's numbers, split at ','; every item must be a 32-bit integer.
std::vector<std::int32_t> DetailNumbers(const std::optional<std::string>& detail,
                                        std::string_view what) {
  // A missing detail throws, but an empty one does not stop here: it yields one empty item, which
  // goes to the parser.
  if (!detail) {
    throw Engine::NullReferenceError("status texts: " + std::string(what) + " has no detail");
  }
  std::vector<std::int32_t> numbers;
  std::size_t start = 0;
  // For "1,4" the first pass finds the comma at 1, parses "1" and moves start to 2; the second
  // finds no comma, parses the rest, "4", and ends, giving 1 and 4. The parse comes before the
  // exit test so that the last item is not lost.
  while (true) {
    const std::size_t comma = detail->find(',', start);
    numbers.push_back(Engine::NumberFormat::ParseInt32(
        std::string_view(*detail).substr(start, comma == std::string::npos ? std::string::npos
                                                                           : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return numbers;
}

// The prefix must bring its own opening bracket, since only the number and the closing text are
// added: "Sealed (" with count 3 gives "Sealed (3)". The count is the stored one, turns left + 1.
std::string CountLine(std::string_view prefix, std::int32_t count) {
  return std::string(prefix) + std::to_string(count) + std::string(T::kCloseText);
}

// Reads the catalogue and no unit's table, so the static popup lists can use it without a unit.
std::string NameOf(const char* label) { return StatusCatalog::KindOf(label).Name; }

std::string Placeholder(std::size_t i) {
  return std::string(StatusCatalog::kPlaceholderOpen) + std::to_string(i) +
         std::string(StatusCatalog::kPlaceholderClose);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty search text matches at every position, so without this exit the loop below would
  // never end.
  if (from.empty()) return;
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Resumes behind the inserted text; otherwise a replacement that contains the search text
    // would be matched again without end.
    at += to.size();
  }
}

// Steps 3 and 4 of a description: name and count, or the template filled in order.
std::string Describe(const StatusTable::EntryPtr& entry, const std::vector<std::string>& args) {
  // The entry must not be null here; both callers check first. The name is built even when the
  // template is used, so a category bonus entry without detail throws in either case.
  const std::string name = StatusTable::EntryName(entry);
  if (!entry->Extra) {
    return name + std::string(T::kPairSeparator) + std::to_string(entry->Count) +
           std::string(T::kCloseText);
  }
  // Extra has lost its type and the cast is not checked at run time, so whatever sets it must
  // store a string. The text is copied, which keeps the template in the shared entry unchanged
  // while it is filled.
  std::string text = *std::static_pointer_cast<const std::string>(entry->Extra);
  // Argument 0 fills placeholder 0, and so on, each pass running over the text already filled.
  // Placeholders beyond the last argument stay in the text, and surplus arguments have no effect.
  for (std::size_t i = 0; i < args.size(); ++i) ReplaceAll(text, Placeholder(i), args[i]);
  return text;
}

std::vector<std::string> Lines(const StatusTable::EntryPtr& entry,
                               std::initializer_list<std::string_view> prefixes) {
  std::vector<std::string> lines;
  // Callers hand in a find result directly, so null means the status is not active and gives no
  // lines.
  if (!entry) return lines;
  for (std::string_view prefix : prefixes) lines.push_back(CountLine(prefix, entry->Count));
  return lines;
}

// Takes the prefix arrays and deduces their size; a braced list cannot deduce N, so it goes to the
// overload above.
template <std::size_t N>
std::vector<std::string> Lines(const StatusTable::EntryPtr& entry,
                               const std::array<std::string_view, N>& prefixes) {
  std::vector<std::string> lines;
  if (!entry) return lines;
  for (std::string_view prefix : prefixes) lines.push_back(CountLine(prefix, entry->Count));
  return lines;
}

std::string TableText(const StatusTable::UnitTable& table, const std::string& key) {
  auto it = table.find(key);
  if (it == table.end()) {
    // An instance key with no entry of its own falls back to the plain entry's name. Lookups go
    // through find on a const table, so asking for a name never adds an entry.
    const std::string base = StatusTable::BaseKey(key);
    it = table.find(base);
    if (it == table.end()) return StatusTable::TextKeyFor(base);
  }
  return StatusTable::EntryName(it->second);
}

}  // namespace

std::string StatusTable::EntryName(const EntryPtr& entry) {
  if (!entry) return std::string();
  // Tested before TextKey, so this kind's own display text is never used. Detail "1,4" gives
  // "Slash, Fire bonus".
  if (entry->Key == K::Buff76) {
    std::string text;
    bool first = true;
    for (std::int32_t category : DetailNumbers(entry->IdList, "the category bonus status")) {
      if (!first) text += T::kCategoryJoin;
      text += CategoryName(category);
      first = false;
    }
    return text + std::string(T::kCategoryEnd);
  }
  return entry->TextKey.value_or(std::string());
}

std::string StatusTable::BuffText(const std::string& unitId, const std::string& key) {
  // Reads the table itself rather than FindBuff, which would hide inactive entries; their names
  // are wanted too.
  return TableText(BuffTable(unitId), key);
}

std::string StatusTable::DebuffText(const std::string& unitId, const std::string& key) {
  return TableText(DebuffTable(unitId), key);
}

std::string StatusTable::BuffDescription(const std::string& unitId, const std::string& key,
                                         const std::vector<std::string>& arguments) {
  EntryPtr entry = FindBuff(unitId, key);
  // The find already leaves out inactive entries; Enabled additionally hides active buffs. Debuffs
  // have no such test.
  if (!entry || !entry->Enabled) return std::string();
  return Describe(entry, arguments);
}

std::string StatusTable::DebuffDescription(const std::string& unitId, const std::string& key,
                                           const std::vector<std::string>& arguments) {
  EntryPtr entry = FindDebuff(unitId, key);
  if (!entry) return std::string();
  // This kind has a fixed text, so its template and the arguments are ignored. The comparison uses
  // the key as passed in.
  if (key == K::Debuff25) return CountLine(T::kDebuff25Prefix, entry->Count);
  return Describe(entry, arguments);
}

std::string StatusTable::CategoryName(std::int32_t category) {
  // Categories start at 1 and the array at 0, so 4 reads index 3, "Fire". The range test also
  // keeps 0, negative and large numbers from indexing outside the array.
  if (category >= 1 && category <= 7) return std::string(T::kCategoryNames[category - 1]);
  return std::string(T::kCategoryNames[7]);
}

std::vector<std::string> StatusTable::CategoryLines(const std::vector<std::int32_t>& categories) {
  std::vector<std::string> lines;
  for (std::int32_t category : categories) {
    lines.push_back(std::string(T::kCategoryWeakPrefix) + CategoryName(category) +
                    std::string(T::kCloseText));
  }
  return lines;
}

std::string StatusTable::Buff42CountText(const std::string& unitId) {
  EntryPtr entry = FindBuff(unitId, std::string(K::Buff42));
  return entry ? CountLine(T::kBuff42Prefix, entry->Count) : std::string();
}

std::string StatusTable::Buff08CountText(const std::string& unitId) {
  EntryPtr entry = FindBuff(unitId, std::string(K::Buff08));
  if (!entry) return std::string();
  // The name is Buff21's while the count is Buff08's. The lookup is static, so the unit need not
  // hold Buff21.
  return TextKeyFor(std::string(K::Buff21)) + std::string(T::kPairSeparator) +
         std::to_string(entry->Count) + std::string(T::kCloseText);
}

std::string StatusTable::StanceCountdownText(const std::string& unitId) {
  EntryPtr entry = FindBuff(unitId, std::string(K::StanceBuff));
  if (!entry) return std::string();
  return TextKeyFor(std::string(K::AccuracyUp)) + std::string(T::kPairSeparator) +
         std::to_string(entry->Count) + std::string(T::kCloseText);
}

std::vector<std::string> StatusTable::StanceTexts() {
  return {TextKeyFor(std::string(K::AttackUp)), TextKeyFor(std::string(K::AccuracyUp))};
}

std::vector<std::string> StatusTable::Debuff33Lines(const std::string& unitId) {
  // All lines repeat the one entry's count: at 3 they are "Cannot attack (3)", "Cannot use skills
  // (3)" and "Cannot use items (3)".
  return Lines(FindDebuff(unitId, std::string(K::Debuff33)), {T::kLineP1, T::kLineP2, T::kLineP3});
}
std::vector<std::string> StatusTable::Debuff32Lines(const std::string& unitId) {
  return Lines(FindDebuff(unitId, std::string(K::Debuff32)), {T::kLineP1, T::kLineP3, T::kLineP4});
}
std::vector<std::string> StatusTable::Debuff48Lines(const std::string& unitId) {
  // The prefix array alone decides how many lines appear and in which order.
  return Lines(FindDebuff(unitId, std::string(K::Debuff48)), T::kDebuff48Prefixes);
}
std::vector<std::string> StatusTable::Debuff78Lines(const std::string& unitId) {
  return Lines(FindDebuff(unitId, std::string(K::Debuff78)), T::kDebuff78Prefixes);
}
std::vector<std::string> StatusTable::Buff83Lines(const std::string& unitId) {
  return Lines(FindBuff(unitId, std::string(K::Buff83)), T::kBuff83Prefixes);
}

std::vector<std::string> StatusTable::Debuff82Lines(const std::string& unitId) {
  std::vector<std::string> lines;
  EntryPtr entry = FindDebuff(unitId, std::string(K::Debuff82));
  // Returns before the detail is read, so a missing detail throws only while the status is active.
  // With detail "2,5" and count 3 the lines are "Weak to Pierce (3)" and "Weak to Ice (3)".
  if (!entry) return lines;
  for (std::int32_t category : DetailNumbers(entry->IdList, "the category weakness status")) {
    lines.push_back(std::string(T::kCategoryWeakPrefix) + CategoryName(category) +
                    std::string(T::kCategoryWeakMiddle) + std::to_string(entry->Count) +
                    std::string(T::kCloseText));
  }
  return lines;
}

std::vector<std::string> StatusTable::Debuff32Texts() {
  return {std::string(T::kQ1), std::string(T::kQ2), std::string(T::kQ3)};
}
std::vector<std::string> StatusTable::Debuff33Texts() {
  return {std::string(T::kQ1), std::string(T::kQ4), std::string(T::kQ2)};
}
std::vector<std::string> StatusTable::Debuff34Texts() {
  return {NameOf("Debuff34"), std::string(T::kQ5), std::string(T::kQ6)};
}
std::vector<std::string> StatusTable::Debuff35Texts() {
  // Debuff34's catalogue name opens this list as well as those of Debuff34 and Debuff36, so
  // renaming that kind changes all three.
  return {NameOf("Debuff34"), std::string(T::kQ6)};
}
std::vector<std::string> StatusTable::Debuff36Texts() {
  return {NameOf("Debuff34"), NameOf("Debuff36")};
}
std::vector<std::string> StatusTable::Debuff48Texts() {
  // These names come from the catalogue, whereas Debuff48Lines uses its own prefixes; rewording
  // one leaves the other as it was.
  return {NameOf("Debuff02"), NameOf("Debuff75"), NameOf("Debuff77")};
}
std::vector<std::string> StatusTable::Debuff78Texts() {
  return {NameOf("Debuff26"), NameOf("Debuff69")};
}
std::vector<std::string> StatusTable::Buff43Texts() { return {NameOf("Buff34"), NameOf("Buff06")}; }
std::vector<std::string> StatusTable::Buff44Texts() { return {NameOf("Buff20")}; }
// RallyTexts returns this same list, so a change here also changes the rally's popups.
std::vector<std::string> StatusTable::Buff81Texts() { return {NameOf("Buff01"), NameOf("Buff12")}; }
std::vector<std::string> StatusTable::Buff83Texts() {
  return {NameOf("Buff01"), std::string(T::kQ7), std::string(T::kQ8), std::string(T::kQ9),
          NameOf("Buff62"), NameOf("Buff10")};
}
std::vector<std::string> StatusTable::Buff08Texts() {
  return {TextKeyFor(std::string(K::Buff06)), TextKeyFor(std::string(K::Buff21))};
}

}  // namespace Tarv::Game
