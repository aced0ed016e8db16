/*
 * Pins down how StatusTable keeps a unit's buffs, debuffs and its third and fourth tables: a unit
 * is registered once, applies write into entries, ticks count buffs and debuffs down, and removals
 * reset entries in place. An applied buff or debuff stores its turns plus one as Count and becomes
 * inactive at zero without leaving the table. The tests therefore read entries in two ways: the
 * Find calls show what is active, while the raw tables show what an inactive entry still holds.
 * One table and unit serve all steps of a test, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;

const std::string kUnit = "unit-a";
const std::string kBuff(K::Buff01);
const std::string kDebuff(K::Debuff01);
// While this buff is active, applying a warded debuff such as kWarded is refused; kDebuff is not
// warded and still gets through.
const std::string kWard(K::Buff28);
const std::string kWarded(K::Debuff11);
const std::string kPayload(K::Buff54);
const std::string kExemptBuff(K::Buff29);
const std::string kExemptDebuff(K::Debuff14);
// A kind that may hold several entries at once, stored under suffixed keys. kBuff is not such a
// kind and serves as the contrast.
const std::string kMultiBuff(K::Buff86);
const std::string kMultiThird(K::Third14);
const std::string kThird(K::Third02);

class StatusTableTest : public testing::Test {
 protected:
  StatusTableTest() { table_->InitUnit(kUnit); }

  // The instance source comes before the origin here, but ApplyBuff takes the origin first, so the
  // two strings swap places in the call.
  void Buff(const std::string& key, std::int32_t turns, float value = 1.0f,
            const std::string& instanceSource = "", const std::string& origin = "") {
    table_->ApplyBuff(kUnit, key, turns, value, "src", std::nullopt, origin, instanceSource);
  }
  void Debuff(const std::string& key, std::int32_t turns) {
    table_->ApplyDebuff(kUnit, key, turns, 1.0f, "src", std::nullopt, "", "");
  }
  // Reads the raw table, so it also reaches inactive entries, for which FindBuff returns null. The
  // key has to be in the table already, since the result of find is dereferenced directly.
  Core::StatusEntry& BuffEntry(const std::string& key) {
    return *table_->BuffTable(kUnit).find(key)->second;
  }
  Core::StatusEntry& DebuffEntry(const std::string& key) {
    return *table_->DebuffTable(kUnit).find(key)->second;
  }

  Orlith::Testing::TestWorld world_;
  // Has to stay below world_: members are initialized in declaration order and this initializer
  // calls into world_.
  Engine::Ref<StatusTable> table_ = world_.CreateWith<StatusTable>("Status table");
};

TEST_F(StatusTableTest, ATwoTurnBuffLastsTwoTicksAndEndsOnTheThird) {
  Buff(kBuff, 2);
  // Count is the turns plus one, here 2 + 1. Three ticks bring it to 0, so the buff is still found
  // after the second and gone after the third.
  EXPECT_EQ(BuffEntry(kBuff).Count, 3);
  table_->TickUnit(kUnit);
  table_->TickUnit(kUnit);
  EXPECT_NE(table_->FindBuff(kUnit, kBuff), nullptr);
  table_->TickUnit(kUnit);
  EXPECT_EQ(table_->FindBuff(kUnit, kBuff), nullptr);
  // It stays present, inactive, with its value.
  EXPECT_EQ(BuffEntry(kBuff).Count, 0);
  EXPECT_EQ(BuffEntry(kBuff).Value, 1.0f);
}

TEST_F(StatusTableTest, ReapplyingReplacesCountValueSourceAndOriginButKeepsDetail) {
  table_->ApplyDebuff(kUnit, kDebuff, 3, 5.0f, "first", std::string("A:1"), "o1", "");
  // The second apply is shorter, yet it wins: the count goes from 4 to 1 + 1 = 2 instead of
  // keeping the longer time. The absent list leaves "A:1" in place, while the origin is
  // overwritten.
  table_->ApplyDebuff(kUnit, kDebuff, 1, 7.0f, "second", std::nullopt, "", "");
  const Core::StatusEntry& entry = DebuffEntry(kDebuff);
  EXPECT_EQ(entry.Count, 2);
  EXPECT_EQ(entry.Value, 7.0f);
  EXPECT_EQ(entry.SourceA, "second");
  EXPECT_EQ(entry.SourceB, "");
  EXPECT_EQ(entry.IdList, "A:1");
}

// The two category-list kinds are read as lists of whole numbers at every hit and in their
// texts: a list that cannot be read is refused with one warning (nothing entered or changed),
// in whichever table the kind's text is applied; a later apply without a list keeps the one
// held.
TEST_F(StatusTableTest, CategoryListStatusesWhoseListCannotBeReadAreRefusedWithOneWarning) {
  struct Case {
    const char* name;
    std::function<void(const std::optional<std::string>&)> apply;
    std::function<std::shared_ptr<Core::StatusEntry>()> find;
  };
  const std::string listBuff(K::Buff76);
  const std::string listDebuff(K::Debuff82);
  const std::string listThird(K::Third04);
  const Case cases[] = {
      {"buff",
       [&](const std::optional<std::string>& list) {
         table_->ApplyBuff(kUnit, listBuff, 2, 10.0f, "src", list, "", "");
       },
       [&] { return table_->FindBuff(kUnit, listBuff); }},
      {"debuff",
       [&](const std::optional<std::string>& list) {
         table_->ApplyDebuff(kUnit, listDebuff, 2, 10.0f, "src", list, "", "");
       },
       [&] { return table_->FindDebuff(kUnit, listDebuff); }},
      {"third",
       [&](const std::optional<std::string>& list) {
         table_->ApplyThird(kUnit, listThird, 10.0f, 0.0f, list, "", "");
       },
       [&] { return table_->FindThird(kUnit, listThird); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lists to refuse include a missing one, a trailing comma, a wrong separator and a number
    // beyond 32 bits. Nothing is held yet in this loop, so even the missing list is refused.
    for (const std::optional<std::string>& bad :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("3,"), std::optional<std::string>("3;5"),
          std::optional<std::string>("99999999999")}) {
      SCOPED_TRACE(bad.value_or("(none)"));
      world_.ClearLog();
      c.apply(bad);
      EXPECT_EQ(c.find(), nullptr);
      EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
    }
    world_.ClearLog();
    // Spaces before the numbers are accepted, and the text is stored as given, not normalized: the
    // check below expects both spaces.
    c.apply(std::string(" 3, 5"));
    ASSERT_NE(c.find(), nullptr);
    // With a list already held, the missing list is accepted silently and the unreadable one is
    // refused, so the two applies together log one warning.
    c.apply(std::nullopt);
    c.apply(std::string("x"));
    ASSERT_NE(c.find(), nullptr);
    EXPECT_EQ(c.find()->IdList, " 3, 5");
    EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u) << "only the unreadable list warns";
  }
  // Other kinds keep whatever detail they are given.
  table_->ApplyDebuff(kUnit, kDebuff, 2, 1.0f, "src", std::string("x"), "", "");
  EXPECT_EQ(DebuffEntry(kDebuff).IdList, "x");
}

TEST_F(StatusTableTest, ZeroTurnsChangeNothingNegativeTurnsStayInactiveHugeTurnsSaturate) {
  // The entry already exists from InitUnit with value 0, so a 9 in it would show that the
  // zero-turn apply had written something.
  Buff(kBuff, 0, 9.0f);
  EXPECT_EQ(BuffEntry(kBuff).Value, 0.0f);
  EXPECT_EQ(BuffEntry(kBuff).SourceA, "");
  // Zero turns return before the unit is even looked up.
  EXPECT_NO_THROW(table_->ApplyBuff("nobody", kBuff, 0, 1.0f, "", std::nullopt, "", ""));
  Buff(kBuff, -3);
  EXPECT_EQ(table_->FindBuff(kUnit, kBuff), nullptr);
  // Adding one to the largest 32-bit value would overflow, so the count stays at that value
  // instead of turning negative.
  Buff(kBuff, INT32_MAX);
  EXPECT_EQ(BuffEntry(kBuff).Count, INT32_MAX);
}

TEST_F(StatusTableTest, TheWardBlocksOnlyWardedDebuffsWhileActive) {
  // One turn gives the ward a count of 2, which is why two ticks are needed below before it is
  // down.
  Buff(kWard, 1);
  EXPECT_TRUE(table_->HasWard(kUnit));
  Debuff(kWarded, 2);
  EXPECT_EQ(DebuffEntry(kWarded).Count, 0);
  EXPECT_EQ(DebuffEntry(kWarded).SourceA, "");
  Debuff(kDebuff, 2);
  EXPECT_EQ(DebuffEntry(kDebuff).Count, 3);
  table_->TickUnit(kUnit);
  table_->TickUnit(kUnit);
  EXPECT_FALSE(table_->HasWard(kUnit));
  Debuff(kWarded, 2);
  EXPECT_EQ(DebuffEntry(kWarded).Count, 3);
  for (std::string_view key : {K::Debuff09, K::Debuff11, K::Debuff12})
    EXPECT_TRUE(StatusTable::IsWardedDebuff(key));
  EXPECT_FALSE(StatusTable::IsWardedDebuff(K::Debuff10));
}

TEST_F(StatusTableTest, MultiInstanceBuffsKeepOneEntryPerInstanceSource) {
  Buff(kMultiBuff, 2, 1.0f, "x", "t");
  Buff(kMultiBuff, 2, 2.0f, "y", "t");
  // The stored key is the kind, a "#", then instance source and origin joined without a separator:
  // "x" and "t" give "#xt".
  const std::string first = kMultiBuff + "#xt";
  ASSERT_TRUE(table_->BuffTable(kUnit).contains(first));
  ASSERT_TRUE(table_->BuffTable(kUnit).contains(kMultiBuff + "#yt"));
  // The entry's Key stays the plain kind although it is stored under the suffixed key, so an entry
  // still tells its kind.
  EXPECT_EQ(BuffEntry(first).Key, kMultiBuff);
  EXPECT_EQ(BuffEntry(first).TextKey, StatusTable::TextKeyFor(kMultiBuff));
  EXPECT_EQ(BuffEntry(first).UnitText, std::string(K::PercentMode));
  // The plain entry is inactive: the earliest instance answers.
  EXPECT_EQ(table_->FindBuff(kUnit, kMultiBuff)->Value, 1.0f);
  EXPECT_EQ(table_->BuffInstances(kUnit, kMultiBuff).size(), 2u);
  // No instance source: the plain entry, which then wins.
  Buff(kMultiBuff, 2, 3.0f);
  EXPECT_EQ(table_->FindBuff(kUnit, kMultiBuff)->Value, 3.0f);
  EXPECT_EQ(table_->BuffInstances(kUnit, kMultiBuff).size(), 3u);
  // An instance source on a key that is not multi-instance changes nothing of the key.
  Buff(kBuff, 2, 4.0f, "x", "t");
  EXPECT_FALSE(table_->BuffTable(kUnit).contains(kBuff + "#xt"));
  EXPECT_EQ(BuffEntry(kBuff).Value, 4.0f);

  // Clears the kind's plain entry along with both instances, and leaves kBuff, another kind,
  // active.
  table_->ClearBuffInstances(kUnit, kMultiBuff);
  EXPECT_TRUE(table_->BuffInstances(kUnit, kMultiBuff).empty());
  EXPECT_NE(table_->FindBuff(kUnit, kBuff), nullptr);
}

TEST_F(StatusTableTest, ThirdEntriesArePermanentAndUnknownPlainKeysAreIgnored) {
  table_->ApplyThird(kUnit, kThird, 5.0f, 40.0f, std::string("1,2"), "o", "");
  const auto entry = table_->FindThird(kUnit, kThird);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Count, StatusTable::kPermanentCount);
  EXPECT_EQ(entry->Value2, 40.0f);
  EXPECT_EQ(entry->SourceB, "o");
  // TickUnit counts down buffs and debuffs; the third entry has no turns and keeps its permanent
  // count.
  table_->TickUnit(kUnit);
  EXPECT_EQ(entry->Count, StatusTable::kPermanentCount);
  // An unknown plain kind is dropped silently here, unlike in RemoveBuff and ReduceBuffTurns,
  // which throw for one.
  EXPECT_NO_THROW(table_->ApplyThird(kUnit, "NoSuchKind", 1.0f, 1.0f, std::nullopt, "", ""));
  EXPECT_FALSE(table_->ThirdTable(kUnit).contains("NoSuchKind"));
  table_->ApplyThird(kUnit, kMultiThird, 1.0f, 50.0f, std::nullopt, "b", "a");
  EXPECT_EQ(table_->ThirdInstances(kUnit, kMultiThird).size(), 1u);
  // The fourth table starts empty: plain keys are ignored, instances created.
  table_->ApplyFourth(kUnit, kThird, 1.0f, 1.0f, std::nullopt, "", "");
  EXPECT_EQ(table_->FourthTable(kUnit).size(), 0u);
  table_->ApplyFourth(kUnit, kMultiThird, 1.0f, 1.0f, std::nullopt, "b", "a");
  EXPECT_EQ(table_->FindFourth(kUnit, kMultiThird)->Count, StatusTable::kPermanentCount);
}

TEST_F(StatusTableTest, DispelCountsActiveBuffsAndLeavesTheExemptOne) {
  Buff(kBuff, 2);
  Buff(std::string(K::Buff02), 2);
  Buff(std::string(K::Buff03), 2);
  Buff(kExemptBuff, 2, 8.0f);
  BuffEntry(std::string(K::Buff04)).Value = 1.0f;  // inactive, still reset
  // The three are kBuff, Buff02 and Buff03. The exempt buff is skipped, and Buff04 is reset
  // without being counted because it was inactive.
  EXPECT_EQ(table_->DispelBuffs(kUnit), 3);
  EXPECT_TRUE(table_->ActiveBuffs(kUnit).size() == 1u);
  EXPECT_EQ(BuffEntry(kExemptBuff).Count, 3);
  EXPECT_EQ(BuffEntry(kExemptBuff).Value, 8.0f);
  EXPECT_EQ(BuffEntry(std::string(K::Buff04)).Value, 0.0f);

  Debuff(kDebuff, 2);
  Debuff(kExemptDebuff, 2);
  table_->CleanseDebuffs(kUnit);
  ASSERT_EQ(table_->ActiveDebuffs(kUnit).size(), 1u);
  EXPECT_EQ(table_->ActiveDebuffs(kUnit)[0]->Key, kExemptDebuff);
}

TEST_F(StatusTableTest, PayloadIsHeldForNinetyNineThousandTurnsAndTakenOnce) {
  table_->StorePayload(kUnit, 0);
  table_->StorePayload(kUnit, -5);
  EXPECT_EQ(table_->FindBuff(kUnit, kPayload), nullptr);
  table_->StorePayload(kUnit, 500);
  // 99,999 turns plus the usual one. The unit itself is entered as the source.
  EXPECT_EQ(BuffEntry(kPayload).Count, 100000);
  EXPECT_EQ(BuffEntry(kPayload).SourceA, kUnit);
  // Taking reads the amount and removes the buff in one go, so a second take gets 0 instead of
  // paying out twice.
  EXPECT_EQ(table_->TakePayload(kUnit), 500);
  EXPECT_EQ(table_->TakePayload(kUnit), 0);
  EXPECT_EQ(BuffEntry(kPayload).Amount, 0);
}

TEST_F(StatusTableTest, ReducingTurnsStopsAtZeroAndLeavesInactiveEntries) {
  Debuff(kDebuff, 2);  // count 3
  // 3 - 5 would be -2; the count is floored at 0. The call returns the entry, so the result can be
  // read directly.
  EXPECT_EQ(table_->ReduceDebuffTurns(kUnit, kDebuff, 5)->Count, 0);
  // An entry that is already inactive is returned unchanged, neither lowered further nor raised to
  // 0.
  DebuffEntry(kDebuff).Count = -2;
  EXPECT_EQ(table_->ReduceDebuffTurns(kUnit, kDebuff, 1)->Count, -2);
  Buff(kBuff, 3);  // count 4
  EXPECT_EQ(table_->ReduceBuffTurns(kUnit, kBuff, 1)->Count, 3);
  // Subtracting the most negative 32-bit value adds 2147483648 to the count of 3, which no longer
  // fits, so the result is capped at the maximum.
  EXPECT_EQ(table_->ReduceBuffTurns(kUnit, kBuff, INT32_MIN)->Count, INT32_MAX);
  EXPECT_THROW(table_->ReduceBuffTurns(kUnit, "NoSuchKind", 1), Engine::KeyNotFoundError);
}

// What each removal resets; every other field keeps the value it was given.
TEST_F(StatusTableTest, EachRemovalResetsExactlyItsFields) {
  // A true flag means the operation resets that field. Payload stands for Amount, Source for
  // SourceA, Chance for Value2 and Origin for SourceB, as the checks at the end show.
  struct Case {
    const char* Operation;
    bool Count, Value, Payload, Source, Chance, Origin;
  };
  const Case cases[] = {
      {"RemoveBuff", true, true, true, true, false, true},
      {"RemoveDebuff", true, true, false, true, false, true},
      {"RemoveThird", true, true, false, false, true, true},
      {"RemoveFourth", true, true, false, false, true, true},
      {"ClearBuffInstances", true, true, false, true, false, true},
      {"ClearDebuffInstances", true, true, false, true, false, true},
      {"DispelBuffs", true, true, true, true, false, false},
      {"CleanseDebuffs", true, true, false, true, false, false},
  };
  const std::string key = kMultiThird;  // a key of every table once instances exist
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Operation);
    const std::string op = c.Operation;
    // A unit per operation keeps the rows independent, since the dispel and the cleanse act on a
    // whole unit.
    const std::string unit = std::string("unit-") + c.Operation;
    table_->InitUnit(unit);
    // A plain buff and debuff key, and the fourth table's instance entry.
    const bool fourth = op == "RemoveFourth";
    const bool third = op == "RemoveThird";
    // The search is case-sensitive: "RemoveBuff" matches, while "RemoveDebuff" has a lower-case
    // "buff" and falls through to the debuff table.
    const bool buff = op.find("Buff") != std::string::npos;
    std::string stored = third ? kThird : buff ? kBuff : kDebuff;
    if (fourth) {
      // The fourth table has no entries at first, so one has to be created; the other tables
      // already hold the plain key.
      table_->ApplyFourth(unit, key, 1.0f, 1.0f, std::nullopt, "b", "a");
      stored = key + "#ab";
    }
    const auto& map = fourth  ? table_->FourthTable(unit)
                      : third ? table_->ThirdTable(unit)
                      : buff  ? table_->BuffTable(unit)
                              : table_->DebuffTable(unit);
    // The reference stays usable after the removal because entries are reset in place and not
    // erased from the map.
    Core::StatusEntry& e = *map.find(stored)->second;
    // The fields get values that differ from their reset values, so a field left alone and a field
    // reset cannot be confused.
    e.Count = 4;
    e.Value = 2.0f;
    e.Amount = 77;
    e.SourceA = "source";
    e.Value2 = 30.0f;
    e.SourceB = "origin";
    e.IdList = "A:1";
    if (op == "RemoveBuff") table_->RemoveBuff(unit, stored);
    if (op == "RemoveDebuff") table_->RemoveDebuff(unit, stored);
    if (op == "RemoveThird") table_->RemoveThird(unit, stored);
    if (op == "RemoveFourth") table_->RemoveFourth(unit, stored);
    if (op == "ClearBuffInstances") table_->ClearBuffInstances(unit, stored);
    if (op == "ClearDebuffInstances") table_->ClearDebuffInstances(unit, stored);
    if (op == "DispelBuffs") table_->DispelBuffs(unit);
    if (op == "CleanseDebuffs") table_->CleanseDebuffs(unit);
    EXPECT_EQ(e.Count, c.Count ? 0 : 4);
    EXPECT_EQ(e.Value, c.Value ? 0.0f : 2.0f);
    EXPECT_EQ(e.Amount, c.Payload ? 0 : 77);
    EXPECT_EQ(e.SourceA, c.Source ? "" : "source");
    EXPECT_EQ(e.Value2, c.Chance ? 0.0f : 30.0f);
    EXPECT_EQ(e.SourceB, c.Origin ? "" : "origin");
    EXPECT_EQ(e.IdList, "A:1");  // detail is never reset
  }
}

// The listener hears each count change with the stored key, and a removal only of what was
// active; a refused apply (zero turns, a warded debuff, an unknown third) is not heard.
TEST_F(StatusTableTest, TheListenerHearsEveryCountChangeAndOnlyRealRemovals) {
  std::vector<std::string> heard;
  // The lambda refers to a local vector, while the table belongs to the fixture and outlives it,
  // so the listener has to be removed before the test returns.
  table_->SetChangeListener(
      [&heard](const std::string& unit, const std::string& key, std::int32_t count) {
        heard.push_back(unit + " " + key + " " + std::to_string(count));
      });
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> expected;
  };
  const std::string u = kUnit + " ";
  // The rows run in order and build on one another. The buff is applied with count 3, ticked to 2
  // and reduced to 0, and the next two rows rely on it being inactive. Inserting or moving a row
  // can change what later rows hear.
  const Case cases[] = {
      {"apply", [&] { Buff(kBuff, 2); }, {u + kBuff + " 3"}},
      {"apply again", [&] { Buff(kBuff, 2); }, {u + kBuff + " 3"}},
      {"zero turns", [&] { Buff(kBuff, 0); }, {}},
      {"debuff", [&] { Debuff(kDebuff, 1); }, {u + kDebuff + " 2"}},
      {"tick: buffs, then debuffs",
       [&] { table_->TickUnit(kUnit); },
       {u + kBuff + " 2", u + kDebuff + " 1"}},
      {"reduce", [&] { table_->ReduceBuffTurns(kUnit, kBuff, 5); }, {u + kBuff + " 0"}},
      {"reduce an inactive entry", [&] { table_->ReduceBuffTurns(kUnit, kBuff, 1); }, {}},
      {"remove an inactive entry", [&] { table_->RemoveBuff(kUnit, kBuff); }, {}},
      {"cleanse", [&] { table_->CleanseDebuffs(kUnit); }, {u + kDebuff + " 0"}},
      {"ward up", [&] { Buff(kWard, 1); }, {u + kWard + " 2"}},
      {"warded debuff", [&] { Debuff(kWarded, 1); }, {}},
      {"dispel", [&] { table_->DispelBuffs(kUnit); }, {u + kWard + " 0"}},
      {"third",
       [&] { table_->ApplyThird(kUnit, kThird, 5.0f, 0.0f, std::nullopt, "", ""); },
       {u + kThird + " 99999"}},
      {"unknown third",
       [&] { table_->ApplyThird(kUnit, "NoSuchKey", 5.0f, 0.0f, std::nullopt, "", ""); },
       {}},
      {"remove third", [&] { table_->RemoveThird(kUnit, kThird); }, {u + kThird + " 0"}},
      {"instance",
       [&] { Buff(kMultiBuff, 1, 1.0f, "caster"); },
       {u + StatusTable::InstanceKey(kMultiBuff, "caster", "") + " 2"}},
      {"clear instances",
       [&] { table_->ClearBuffInstances(kUnit, kMultiBuff); },
       {u + StatusTable::InstanceKey(kMultiBuff, "caster", "") + " 0"}},
      {"payload",
       [&] {
         table_->StorePayload(kUnit, 40);
         EXPECT_EQ(table_->TakePayload(kUnit), 40);
       },
       {u + kPayload + " 100000", u + kPayload + " 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    c.change();
    EXPECT_EQ(heard, c.expected);
  }
  heard.clear();
  table_->SetChangeListener({});
  Buff(kBuff, 1);
  EXPECT_TRUE(heard.empty()) << "an empty listener hears nothing";
}

TEST_F(StatusTableTest, KeyListsIgnoreCaseButLookupsDoNot) {
  std::string lower = kBuff;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Guards the test: if the key had no upper-case letters, the checks below would say nothing
  // about case.
  ASSERT_NE(lower, kBuff);
  EXPECT_TRUE(StatusTable::IsBuffKey(lower));
  Buff(kBuff, 2);
  // The tables are searched with the exact text, so a key in the wrong case passes IsBuffKey and
  // still finds nothing.
  EXPECT_EQ(table_->FindBuff(kUnit, lower), nullptr);
  EXPECT_FALSE(StatusTable::IsBuffKey("NoSuchKind"));
  EXPECT_TRUE(StatusTable::IsDebuffKey(K::Debuff88));
}

TEST_F(StatusTableTest, UnknownUnitsFailAndClearAllKeepsThirdAndFourthTables) {
  EXPECT_THROW(table_->FindBuff("nobody", kBuff), Engine::KeyNotFoundError);
  EXPECT_THROW(table_->TickUnit("nobody"), Engine::KeyNotFoundError);
  EXPECT_THROW(table_->InitUnit(kUnit), Engine::ArgumentError);
  EXPECT_THROW(table_->RemoveBuff(kUnit, "NoSuchKind"), Engine::KeyNotFoundError);
  table_->ApplyThird(kUnit, kThird, 1.0f, 1.0f, std::nullopt, "", "");
  // Drops the unit from the buff and debuff tables altogether, so a lookup throws as for an
  // unknown unit instead of returning null. The third and fourth tables still know the unit.
  table_->ClearAll();
  EXPECT_THROW(table_->FindBuff(kUnit, kBuff), Engine::KeyNotFoundError);
  EXPECT_THROW(table_->FindDebuff(kUnit, kDebuff), Engine::KeyNotFoundError);
  EXPECT_NE(table_->FindThird(kUnit, kThird), nullptr);
  EXPECT_NO_THROW(table_->FindFourth(kUnit, kThird));
}

TEST_F(StatusTableTest, InstanceAndBaseKeys) {
  // Without an instance source there is no suffix, even when an origin is given.
  EXPECT_EQ(StatusTable::InstanceKey(kMultiBuff, "", "t"), kMultiBuff);
  EXPECT_EQ(StatusTable::InstanceKey(kMultiBuff, "s", "t"), kMultiBuff + "#st");
  EXPECT_EQ(StatusTable::InstanceKey(kBuff, "s", "t"), kBuff);
  EXPECT_EQ(StatusTable::BaseKey("a#b#c"), "a");
  EXPECT_EQ(StatusTable::BaseKey("abc"), "abc");
}

TEST_F(StatusTableTest, TheRegisteredTableAnswersStatusQueriesThroughSlotOne) {
  Buff(kBuff, 2);
  // Creating the table through the world is enough to make it the slot's answer; the test
  // registers nothing itself.
  auto slot = Core::SceneReferenceRegistry::GetSlot1();
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->FindBuff(kUnit, kBuff), table_->FindBuff(kUnit, kBuff));
  EXPECT_EQ(slot->FindDebuff(kUnit, kDebuff), nullptr);
}

}  // namespace
}  // namespace Tarv::Game
