// The roster store over the loopback backend and served definitions: one entry per record
// whose definition loads, in the answer's order; shared and fresh loads; the in-place changes
// the screens make after their calls.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/DataModel.h"
#include "Tarv.UI/Character/Roster/RosterStore.h"
#include "tests/src/Tarv.UI/Character/Roster/RosterFixture.h"

namespace Tarv::UI {
namespace {

using Testing::RosterRecordJson;

// Calls the store directly, with no screen in between, and steps the world until the returned load
// tasks finish. Definitions and the roster answer are routed first, since a load draws on both.
// Entries are shared handles: one taken from Entries() shows later changes made through the store,
// which is how the tests check edits in place.
class RosterStoreTest : public Testing::RosterFixture {
 protected:
  RosterStoreTest() { store_ = RosterStore::Instance(); }

  bool Load() {
    // False covers both a load that ran past ten seconds and one that faulted. The fault is looked
    // at only after completion, so a test that must tell the two apart calls EnsureLoaded itself.
    Engine::Task<void> load = store_->EnsureLoaded();
    return world_.RunUntilRealTime([&] { return load.IsCompleted(); }, 10) && !load.IsFaulted();
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : store_->Entries()) keys.push_back(entry->Key());
    return keys;
  }

  Engine::Ref<RosterStore> store_;
};

TEST_F(RosterStoreTest, EntriesCopyTheRecordsAndAMissingDefinitionIsLeftOutWithAWarning) {
  ServeDefinitions({"a", "c"});
  // Record b has no served definition, so it is skipped and c moves up to index 1. The maximum is
  // sent as the text "50" and read back as the number 50.
  RouteRoster({{"a", "Ash", 7, false, {"stage_1"}, "50"}, {"b", "", 3}, {"c", "", 4, true, {}}});
  ASSERT_TRUE(Load());
  EXPECT_EQ(Keys(), (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "roster entry b"));
  // Exactly one warning means that c, with neither a name nor a maximum, loads without complaint.
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);

  const RosterStore::Entry a = store_->Entries()[0];
  EXPECT_EQ(a->DisplayName(), "Ash");
  EXPECT_EQ(a->Level, 7);
  // The 30 here, like 11, 16, look_a and the tag t below, is not set in this test but comes with
  // the fixture, so a change to its defaults shows up in these checks.
  EXPECT_EQ(a->Progress, 30);
  EXPECT_EQ(a->ProgressMax, 50);
  EXPECT_EQ(a->ValueA, 11);
  EXPECT_EQ(a->ValueD2, 16);
  EXPECT_FALSE(a->Active);
  EXPECT_EQ(a->Variant, "look_a");
  EXPECT_EQ(a->Tags, (std::vector<std::string>{"t"}));
  EXPECT_TRUE(a->HasSkill("stage_1"));
  EXPECT_FALSE(a->HasSkill("stage_2"));
  // Without a given name the definition's name shows; an absent maximum stays absent.
  const RosterStore::Entry c = store_->Entries()[1];
  EXPECT_EQ(c->DisplayName(), "Unit c");
  EXPECT_FALSE(c->ProgressMax.has_value());
  EXPECT_TRUE(c->Active);
}

TEST_F(RosterStoreTest, LoadsInFlightAreSharedAndACompletedLoadIsNeverReused) {
  ServeDefinitions({"a"});
  RouteRoster({{"a"}});
  Engine::Task<void> first = store_->EnsureLoaded();
  // The world has not run since the first call, so that load is still in flight and this call
  // joins it: both tasks finish on a single GET.
  Engine::Task<void> second = store_->EnsureLoaded();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return first.IsCompleted(); }, 10));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return second.IsCompleted(); }, 10));
  EXPECT_EQ(RosterGets(), 1u);
  EXPECT_EQ(store_->Entries().size(), 1u);

  // After completion a call loads again and empties the list before anything is sent.
  Engine::Task<void> third = store_->EnsureLoaded();
  // Read before the world runs again, so the list is seen empty while the new load is still
  // pending.
  EXPECT_TRUE(store_->Entries().empty());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return third.IsCompleted(); }, 10));
  EXPECT_EQ(RosterGets(), 2u);
  EXPECT_EQ(store_->Entries().size(), 1u);
}

TEST_F(RosterStoreTest, AnAbsentListIsAnEmptyRosterAndAFailedGetFailsTheLoad) {
  // An object without the list is a successful answer: the load completes, leaves no entries and
  // only logs a warning.
  session_.Route("GET", std::string(Http::EndpointPaths::kBattleFlow1097),
                 TestSupport::SessionAnswer::Json("{}"));
  ASSERT_TRUE(Load());
  EXPECT_TRUE(store_->Entries().empty());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no entry list"));

  session_.Route("GET", std::string(Http::EndpointPaths::kBattleFlow1097),
                 TestSupport::SessionAnswer::Error(500, "BOOM", "x"));
  // Started without Load() so that a fault can be told from a time-out.
  Engine::Task<void> load = store_->EnsureLoaded();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return load.IsCompleted(); }, 10));
  EXPECT_TRUE(load.IsFaulted());
  EXPECT_TRUE(store_->Entries().empty());
}

TEST_F(RosterStoreTest, ChangesApplyToTheFirstEntryOfTheKeyAndUnknownKeysChangeNothing) {
  ServeDefinitions({"a", "b"});
  RouteRoster({{"a", "", 1, true, {"stage_1"}}, {"b", "Bo", 2}});
  ASSERT_TRUE(Load());
  // Both handles are taken before any change, and the checks below read through them. A store that
  // swapped in new entry objects would fail here.
  const RosterStore::Entry a = store_->Entries()[0];
  const RosterStore::Entry b = store_->Entries()[1];

  store_->SetActiveKey("b");
  EXPECT_FALSE(a->Active);
  EXPECT_TRUE(b->Active);
  // The mark is moved, not just set: a key that matches no entry still takes it from b, and nobody
  // is active afterwards. An absent key ends the same way.
  store_->SetActiveKey("nobody");
  EXPECT_FALSE(a->Active || b->Active);
  store_->SetActiveKey(std::nullopt);
  EXPECT_FALSE(a->Active || b->Active);

  // Two blanks count as a given name and are shown as they are; the definition's name steps in for
  // an empty one.
  store_->Rename("a", "  ");
  EXPECT_EQ(a->DisplayName(), "  ");
  // Absent skills empty the list instead of leaving stage_1 in place. The changed entry is
  // returned, or null when the key is unknown.
  EXPECT_EQ(store_->SetSkills("a", std::nullopt), a);
  EXPECT_TRUE(a->Skills.empty());
  EXPECT_EQ(store_->SetSkills("nobody", std::vector<std::string>{"x"}), nullptr);

  Dto::DataModel record;
  record.Id = "b";
  // The record's Variant is what becomes the entry's Name, so "Bolt" is expected there and not in
  // the entry's own Variant.
  record.Variant = "Bolt";
  record.Level = 9;
  record.Selected = true;
  // The null element is dropped in the copy, which leaves only stage_2.
  record.ListA = std::vector<std::optional<std::string>>{"stage_2", std::nullopt};
  record.VisualVariant = "other";
  EXPECT_EQ(store_->ReplaceFromRecord(record), b);
  EXPECT_EQ(b->Name, "Bolt");
  EXPECT_EQ(b->Level, 9);
  EXPECT_TRUE(b->Active);
  EXPECT_EQ(b->Skills, (std::vector<std::string>{"stage_2"}));
  // The visual variant and the tags are the loaded ones.
  EXPECT_EQ(b->Variant, "look_b");
  EXPECT_EQ(b->Tags, (std::vector<std::string>{"t"}));
  record.Id = "nobody";
  EXPECT_EQ(store_->ReplaceFromRecord(record), nullptr);

  EXPECT_EQ(store_->ClearActive("b"), b);
  EXPECT_FALSE(b->Active);
  store_->Remove("a");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace Tarv::UI
