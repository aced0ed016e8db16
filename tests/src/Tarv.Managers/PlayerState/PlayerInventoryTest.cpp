/*
 * Exercises the inventory against a fake definition loader: filing items by category, the
 * differing add and remove rules, loading with time texts, and timers that end in unlocks. The
 * fixture loads an empty record first, because the entry arrays are null until then. A timer
 * definition is answered at once, or held back by a completion source so that a test can act while
 * a tick or a timer replacement is suspended; completing the source and then stepping the world
 * lets it go on. Each load also records the ambient lease scope, which shows when the assets are
 * released.
 */
#include "Tarv.Managers/PlayerState/PlayerInventory.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.Managers/PlayerState/ItemClasses.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/PlayerStateServices.h"
#include "Tarv.Managers/PlayerState/TimerItemDefinition.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Managers {
namespace {

namespace Keys = Config::BattleKeys;
using Text = std::optional<std::string>;
using Definition = Engine::Ref<TimerItemDefinition>;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The result is typed as the base class, so the inventory has to find the category from the object
// itself and not from the static type.
template <class T>
std::shared_ptr<Data::DataDefinition> ItemOf(std::string id) {
  std::shared_ptr<Data::DataDefinition> item = Engine::ScriptableObject::CreateInstance<T>();
  item->Id = std::move(id);
  return item;
}

// Keeps array order, repeats and none ids, so comparing the result checks membership and order
// together.
std::vector<Text> Ids(const InventoryArray& array) {
  std::vector<Text> ids;
  for (const auto& entry : *array) ids.push_back(entry->Id);
  return ids;
}

class PlayerInventoryTest : public testing::Test {
 protected:
  void SetUp() override {
    PlayerStateServices services;
    // Held-back ids are looked up before the ready definitions, so an id may be in both maps and
    // still wait. An id in neither map gives an empty reference in a completed task, not an error.
    services.GetTimerItemDefinition = [this](Text id) -> Engine::Task<Definition> {
      // The scope is taken at the moment of the call, before any waiting, because it is the
      // ambient one that matters for the lease.
      loadScopes_.push_back(Core::AssetCache::AmbientScope());
      const std::string key = id.value_or("");
      if (auto pending = pending_.find(key); pending != pending_.end()) {
        return pending->second.GetTask();
      }
      auto found = definitions_.find(key);
      return Engine::FromResult(found == definitions_.end() ? Definition()
                                                            : Definition(found->second));
    };
    PlayerStateServices::Install(services);
    inventory_->Profile = profile_;
    Dto::InventoryPartRecord empty;
    // A record without arrays turns the null arrays into empty ones; lookups in a known category
    // would throw before this.
    inventory_->LoadFrom(&empty);
  }

  // Registers a definition that the loader answers at once, unless the same id is also held back
  // in pending_.
  void Timed(const std::string& id, std::string linked, std::int32_t hours = 1) {
    auto definition = Engine::ScriptableObject::CreateInstance<TimerItemDefinition>();
    definition->LinkedId = std::move(linked);
    definition->DurationHours = hours;
    definitions_[id] = definition;
  }

  Engine::Task<void> Tick() { return PlayerInventory::TickTimersAsync(inventory_); }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<PlayerProfile> profile_ = std::make_shared<PlayerProfile>();
  std::shared_ptr<PlayerInventory> inventory_ = std::make_shared<PlayerInventory>();
  std::map<std::string, std::shared_ptr<TimerItemDefinition>> definitions_;
  // Naming an id with the subscript operator is enough to hold its load back, since that creates
  // the completion source. It has to happen before the call that loads the definition.
  std::map<std::string, Engine::TaskCompletionSource<Definition>> pending_;
  // One scope per load in call order, so front() belongs to the first load of a test and back() to
  // the latest.
  std::vector<std::shared_ptr<Core::AssetLeaseScope>> loadScopes_;
};

// ---- categories

TEST_F(PlayerInventoryTest, EachItemClassIsFiledUnderTheCategoryTextOfItsKindLabel) {
  struct Case {
    std::shared_ptr<Data::DataDefinition> item;
    std::string_view category;
    // A pointer to member lets each row name the array its item must land in, so one loop body
    // serves all six classes.
    InventoryArray PlayerInventory::*array;
  };
  const Case cases[] = {
      {ItemOf<CategoryAItemDefinition>("a"), Keys::AttackActionKind,
       &PlayerInventory::CategoryAEntries},
      {ItemOf<CategoryBItemDefinition>("b"), Keys::ItemCategoryB,
       &PlayerInventory::CategoryBEntries},
      {ItemOf<CategoryCItemDefinition>("c"), Keys::ItemCategoryC,
       &PlayerInventory::CategoryCEntries},
      {ItemOf<CategoryDItemDefinition>("d"), Keys::ItemCategoryD,
       &PlayerInventory::CategoryDEntries},
      {ItemOf<CategoryEItemDefinition>("e"), Keys::ItemCategoryE,
       &PlayerInventory::CategoryEEntries},
      {ItemOf<StackableItemDefinition>("s"), Keys::StackableCategory,
       &PlayerInventory::StackableEntries},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    EXPECT_EQ(Data::DataDefinition::GetKindLabel(c.item), c.category);
    inventory_->Add(c.item, 2);
    ASSERT_EQ(((*inventory_).*c.array)->size(), 1u);
    EXPECT_EQ(inventory_->FindEntry(c.item->Id, c.category), inventory_->FindEntryForItem(c.item));
    EXPECT_TRUE(inventory_->Has(c.item->Id, c.category));
    // Compares the array pointers, so the lookup must hand out the very array the inventory holds,
    // not an equal copy.
    EXPECT_EQ(inventory_->CollectionForItem(c.item), (*inventory_).*c.array);
  }
  // The unlock class is the unit family; the owned-id class is the preset items'.
  EXPECT_EQ(Data::DataDefinition::GetKindLabel(ItemOf<UnlockItemDefinition>("u")),
            Keys::TargetKindDefault);
  EXPECT_EQ(Data::DataDefinition::GetKindLabel(ItemOf<OwnedIdItemDefinition>("p")),
            Keys::OwnedIdCategory);
  EXPECT_TRUE(Data::TextUtil::HasKnownPrefix(std::string(Keys::OwnedIdPrefix) + "x"));
  EXPECT_FALSE(Data::TextUtil::HasKnownPrefix(std::string(Keys::OwnedIdPrefix).substr(1)));
  // The category texts are shared, not copied.
  EXPECT_EQ(Data::DataTexts::kCategory6.data(), Keys::AttackActionKind.data());
  EXPECT_EQ(Data::DataTexts::kCategory5.data(), Keys::TargetKindDefault.data());
  EXPECT_EQ(Data::DataTexts::kCategoryDefault.data(), Keys::StackableCategory.data());
}

TEST_F(PlayerInventoryTest, CategoriesAreExactTextsAndTheUnlockCategoryOnlyAnswersHas) {
  // The alternative category text files into the same array as the main one, so the entry is found
  // under either.
  inventory_->AddById("b1", Keys::ItemCategoryBAlt, 1);
  EXPECT_EQ(Ids(inventory_->CategoryBEntries), (std::vector<Text>{"b1"}));
  EXPECT_TRUE(inventory_->Has("b1", Keys::ItemCategoryB));
  std::string upper(Keys::ItemCategoryB);
  // Flipping bit 0x20 changes the case of an ASCII letter, which gives a text that differs from
  // the category in case alone.
  upper[0] = static_cast<char>(upper[0] ^ 0x20);
  EXPECT_FALSE(inventory_->Has("b1", upper));
  EXPECT_FALSE(inventory_->Has("B1", Keys::ItemCategoryB));

  // Unlocking is idempotent: the second call neither adds an entry nor raises the amount, which
  // stays 1.
  inventory_->Unlock("u1");
  inventory_->Unlock("u1");
  EXPECT_EQ(inventory_->UnlockEntries->size(), 1u);
  EXPECT_TRUE(inventory_->Has("u1", Keys::TargetKindDefault));
  EXPECT_EQ(inventory_->FindEntry("u1", Keys::TargetKindDefault), nullptr);
  EXPECT_EQ(inventory_->GetUnlock("u1")->Amount, 1);
  inventory_->AddById("u2", Keys::TargetKindDefault, 1);  // not an array of AddById
  EXPECT_EQ(inventory_->UnlockEntries->size(), 1u);

  // Two none ids are the same id.
  inventory_->AddStackable(std::nullopt, 2);
  inventory_->AddStackable(std::nullopt, 3);
  EXPECT_EQ(inventory_->GetAmount(std::nullopt), 5);

  // This inventory was never loaded. A known category reaches its null array and throws, while an
  // unknown text is answered with false before any array is touched.
  PlayerInventory unloaded;
  EXPECT_THROW((void)unloaded.Has("x", Keys::ItemCategoryC), Engine::NullReferenceError);
  EXPECT_FALSE(unloaded.Has("x", "no such category"));
}

// ---- changing items

TEST_F(PlayerInventoryTest, AddCountsUpAndRemovesBelowOneReplacingTheArray) {
  auto item = ItemOf<CategoryCItemDefinition>("c1");
  inventory_->Add(item, 0);  // not owned: nothing
  EXPECT_TRUE(inventory_->CategoryCEntries->empty());
  inventory_->Add(item, 1);
  const InventoryArray before = inventory_->CategoryCEntries;
  ASSERT_EQ(before->size(), 1u);
  // Entries made through Add carry a time text, unlike those AddStackable creates.
  EXPECT_TRUE(before->front()->TimeText.has_value());
  inventory_->Add(item, 2);
  EXPECT_EQ(inventory_->FindEntryForItem(item)->Amount, 3);
  EXPECT_EQ(before->front()->Amount, 3);  // amounts change on the shared entry
  // 3 - 3 gives 0, which is below 1, so the entry goes instead of staying with an amount of 0.
  inventory_->Add(item, -3);
  EXPECT_TRUE(inventory_->CategoryCEntries->empty());
  EXPECT_EQ(before->size(), 1u);  // the old array keeps its membership

  inventory_->Add(item, 1);
  inventory_->Add(item, -1);  // a count of 1 minus 1 removes it
  EXPECT_TRUE(inventory_->CategoryCEntries->empty());

  inventory_->Add(nullptr, 5);
  inventory_->Add(ItemOf<UnlockItemDefinition>("u"), 5);  // no array of its own
  EXPECT_TRUE(inventory_->UnlockEntries->empty());
}

// Ids with the owned prefix are routed to the profile even when the caller names the stackable
// category, so no entry appears in the inventory. An amount of 0 means not owned and leaves the
// list uncreated.
TEST_F(PlayerInventoryTest, OwnedIdItemsAndPrefixedIdsGoToTheProfile) {
  const std::string owned = std::string(Keys::OwnedIdPrefix) + "knight";
  inventory_->Add(ItemOf<OwnedIdItemDefinition>(owned), 0);
  EXPECT_FALSE(profile_->OwnedIds.has_value());
  inventory_->Add(ItemOf<OwnedIdItemDefinition>(owned), 1);
  EXPECT_EQ(profile_->OwnedIds->back(), owned);

  const std::string other = std::string(Keys::OwnedIdPrefix) + "mage";
  inventory_->AddById(other, Keys::StackableCategory, 4);
  EXPECT_EQ(profile_->OwnedIds->back(), other);
  EXPECT_TRUE(inventory_->StackableEntries->empty());
  inventory_->AddById("plain", Keys::OwnedIdCategory, 1);  // the profile keeps prefixed ids only
  // The three are the default id, which the profile puts in front when it creates the list, and
  // the two prefixed ones; "plain" was dropped.
  EXPECT_EQ(profile_->OwnedIds->size(), 3u);
  EXPECT_TRUE(inventory_->StackableEntries->empty());
}

TEST_F(PlayerInventoryTest, StackableChangesFollowEachOperationsOwnRule) {
  // The expected amount is checked after each step, not only at the end of a case.
  struct Step {
    enum Op { AddById, AddStackable, RemoveById } op;
    std::int64_t amount;
    std::optional<std::int64_t> expected;  // none: no entry left
  };
  struct Case {
    const char* name;
    std::optional<std::int64_t> start;
    std::vector<Step> steps;
  };
  // AddById accepts zero and negative results, so 3 - 10 stays as -7. AddStackable removes the
  // entry at 0 or below and creates one only for a positive amount. RemoveById keeps 1, as in 5 -
  // 2 - 2, but removes at 0. Sums stop at the 64-bit limits instead of wrapping: kMax - 1 + 5
  // gives kMax, and 1 - kMin, which has no 64-bit value, gives kMax as well.
  const Case cases[] = {
      {"AddById creates a negative entry", std::nullopt, {{Step::AddById, -3, -3}}},
      {"AddById never removes", 3, {{Step::AddById, -10, -7}, {Step::AddById, 0, -7}}},
      {"AddStackable -5 on 3 removes", 3, {{Step::AddStackable, -5, std::nullopt}}},
      {"AddStackable to exactly 0 removes", 3, {{Step::AddStackable, -3, std::nullopt}}},
      {"AddStackable on an absent id does nothing for -1", std::nullopt,
       {{Step::AddStackable, -1, std::nullopt}, {Step::AddStackable, 0, std::nullopt}}},
      {"AddStackable 2 creates", std::nullopt, {{Step::AddStackable, 2, 2}}},
      {"RemoveById counts down", 5, {{Step::RemoveById, 2, 3}, {Step::RemoveById, 2, 1}}},
      {"RemoveById removes below 1", 5, {{Step::RemoveById, 5, std::nullopt}}},
      {"additions saturate up", kMax - 1, {{Step::AddById, 5, kMax}, {Step::AddStackable, 1, kMax}}},
      {"additions saturate down", kMin + 1, {{Step::AddById, -5, kMin}}},
      {"a removal of the minimum saturates", 1, {{Step::RemoveById, kMin, kMax}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dto::InventoryPartRecord record;
    // A case without a start value loads no stackables at all, so its first step meets an absent
    // id.
    if (c.start) record.stackables = std::vector<Dto::InventoryEntryRecord>{{"s", *c.start, {}}};
    inventory_->LoadFrom(&record);
    for (const Step& step : c.steps) {
      switch (step.op) {
        case Step::AddById: inventory_->AddById("s", Keys::StackableCategory, step.amount); break;
        case Step::AddStackable: inventory_->AddStackable("s", step.amount); break;
        case Step::RemoveById: inventory_->RemoveById("s", Keys::StackableCategory, step.amount); break;
      }
      // Looked up again after each step, because a removal leaves an earlier pointer referring to
      // an entry that is no longer in the inventory.
      InventoryEntryPtr entry = inventory_->FindEntry("s", Keys::StackableCategory);
      if (!step.expected) {
        EXPECT_EQ(entry, nullptr);
        continue;
      }
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->Amount, *step.expected);
    }
  }
  inventory_->AddStackable("fresh", 2);
  EXPECT_FALSE(inventory_->FindEntry("fresh", Keys::StackableCategory)->TimeText.has_value());
  EXPECT_FALSE(inventory_->FindEntry("fresh", Keys::StackableCategory)->Time.has_value());
}

// Outside the stackables an id is either present or not. Adding 5 to a present id leaves its 7
// alone, and removing 1 takes out both entries with that id whatever their amounts; an unknown
// category changes nothing.
TEST_F(PlayerInventoryTest, OtherArraysActAsSetsAndLoseAnIdWhole) {
  Dto::InventoryPartRecord record;
  record.categoryD = std::vector<Dto::InventoryEntryRecord>{{"d", 7, {}}, {"x", 1, {}}, {"d", 2, {}}};
  inventory_->LoadFrom(&record);
  inventory_->AddById("d", Keys::ItemCategoryD, 5);
  EXPECT_EQ(inventory_->FindEntry("d", Keys::ItemCategoryD)->Amount, 7);
  inventory_->RemoveById("d", Keys::ItemCategoryD, 1);
  EXPECT_EQ(Ids(inventory_->CategoryDEntries), (std::vector<Text>{"x"}));
  inventory_->RemoveById("x", "no such category", 1);
  EXPECT_EQ(inventory_->CategoryDEntries->size(), 1u);
}

// The group filters return matches in the order of the array, so A3 comes before A1 because the
// record lists it first.
TEST_F(PlayerInventoryTest, StackableGroupsAndListsKeepArrayOrder) {
  Dto::InventoryPartRecord record;
  record.stackables = std::vector<Dto::InventoryEntryRecord>{
      {std::string(Keys::StackGroupA3), 1, {}}, {"other", 1, {}},
      {std::string(Keys::StackGroupB1), 1, {}}, {std::string(Keys::StackGroupA1), 1, {}}};
  inventory_->LoadFrom(&record);
  EXPECT_EQ(Ids(inventory_->GetStackableGroupA()),
            (std::vector<Text>{std::string(Keys::StackGroupA3), std::string(Keys::StackGroupA1)}));
  EXPECT_EQ(Ids(inventory_->GetStackableGroupB()),
            (std::vector<Text>{std::string(Keys::StackGroupB1)}));
  const std::vector<Text> wanted{"other", std::string(Keys::StackGroupA1)};
  EXPECT_EQ(Ids(inventory_->FindStackablesIn(&wanted)),
            (std::vector<Text>{"other", std::string(Keys::StackGroupA1)}));
  EXPECT_THROW((void)inventory_->FindStackablesIn(nullptr), Engine::NullReferenceError);
  // SetUnlocks takes the list as given, with repeats and none ids, whereas Unlock skips an id that
  // is already there.
  const std::vector<Text> unlocks{"a", "a", std::nullopt};
  inventory_->SetUnlocks(&unlocks);
  EXPECT_EQ(Ids(inventory_->UnlockEntries), unlocks);
  EXPECT_THROW(inventory_->SetUnlocks(nullptr), Engine::NullReferenceError);
}

// ---- loading and times

TEST_F(PlayerInventoryTest, LoadingAllNoneArraysGivesEightEmptyArrays) {
  PlayerInventory fresh;
  Dto::InventoryPartRecord record;
  fresh.LoadFrom(&record);
  for (const InventoryArray* array :
       {&fresh.CategoryAEntries, &fresh.CategoryBEntries, &fresh.CategoryCEntries,
        &fresh.CategoryDEntries, &fresh.CategoryEEntries, &fresh.UnlockEntries,
        &fresh.ExtraEntries, &fresh.StackableEntries}) {
    ASSERT_NE(*array, nullptr);
    EXPECT_TRUE((*array)->empty());
  }
  EXPECT_THROW(fresh.LoadFrom(nullptr), Engine::NullReferenceError);
}

// A text without an offset is taken as UTC and one with an offset is converted, so 14:00 at +02:00
// is noon. Blank, missing and unreadable texts parse to none, and the entry's time then reads as
// the minimum.
TEST_F(PlayerInventoryTest, TimeTextsAreReadAsUtcAndABadOneGivesTheMinimumTime) {
  struct Case {
    Text text;
    std::optional<Engine::DateTime> expected;
  };
  const Engine::DateTime noon(2026, 3, 4, 12, 0, 0, Engine::DateTimeKind::Utc);
  const Case cases[] = {
      {"2026-03-04 12:00:00", noon},
      {"2026-03-04T14:00:00+02:00", noon},
      {"2026-03-04T12:00:00Z", noon},
      {"  ", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
      {"yesterday", std::nullopt},
      {"2026-13-40 99:00:00", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<none>"));
    const std::optional<Engine::DateTime> parsed = PlayerInventory::ParseTime(c.text);
    EXPECT_EQ(parsed, c.expected);
    if (parsed) {
      EXPECT_EQ(parsed->Kind(), Engine::DateTimeKind::Utc);
    }
    Dto::InventoryPartRecord record;
    record.stackables = std::vector<Dto::InventoryEntryRecord>{{"s", 1, c.text}};
    inventory_->LoadFrom(&record);
    // The text is kept exactly as loaded even when it cannot be parsed, so a bad value is not
    // replaced or dropped.
    EXPECT_EQ(inventory_->StackableEntries->front()->TimeText, c.text);
    EXPECT_EQ(inventory_->GetEntryTime("s", Keys::StackableCategory),
              c.expected.value_or(Engine::DateTime::MinValue));
  }
  // An absent entry and the unlock category, which has no entry lookup, give the same minimum time
  // as a bad text, so a caller cannot tell these apart by the time alone.
  EXPECT_EQ(inventory_->GetEntryTime("absent", Keys::StackableCategory), Engine::DateTime::MinValue);
  EXPECT_EQ(inventory_->GetEntryTime("s", Keys::TargetKindDefault), Engine::DateTime::MinValue);
}

TEST_F(PlayerInventoryTest, NewEntriesAreStampedInTheInvariantFormatWhateverTheLocale) {
  // Day, minute and second have one digit, so the expected text also proves the zero padding.
  // Whole seconds are needed for the round trip, as the format has no fraction.
  const Engine::DateTime now(2026, 11, 2, 21, 5, 9, Engine::DateTimeKind::Utc);
  Engine::Clock::SetSource([now] { return now; });
  const std::locale previous = std::locale();
  // The first locale the machine has is made global and ends the search. With none of them
  // installed, the test runs under the locale that was already set.
  for (const char* name : {"de_DE.UTF-8", "ar_SA.UTF-8", "fa_IR.UTF-8"}) {
    try {
      std::locale::global(std::locale(name));
      break;
    } catch (const std::runtime_error&) {
      // Locales the machine lacks are skipped; the text must not depend on any of them.
    }
  }
  InventoryEntryPtr entry = PlayerInventory::NewEntry("n", 1);
  // The global locale belongs to the whole process, so it is put back before the checks and does
  // not leak into later tests.
  std::locale::global(previous);
  EXPECT_EQ(entry->TimeText, "2026-11-02 21:05:09");
  EXPECT_EQ(entry->Time, now);
  EXPECT_EQ(PlayerInventory::ParseTime(entry->TimeText), now);
}

// ---- timers

TEST_F(PlayerInventoryTest, AnEndedTimerUnlocksUnlessAClearMarkedIt) {
  inventory_->StartTimer("t", 1);
  inventory_->StartTimer("t", 99);  // a running timer keeps its value
  EXPECT_EQ(inventory_->GetTimer("t"), 1);
  inventory_->StartTimer("cleared", 5);
  EXPECT_TRUE(inventory_->ClearTimer("cleared"));
  EXPECT_FALSE(inventory_->ClearTimer("cleared"));
  EXPECT_EQ(inventory_->GetTimer("cleared"), std::nullopt);
  inventory_->StartTimer("cleared", 1);  // a new timer for the cleared id

  Engine::Task<void> tick = Tick();
  // No definition is registered for "t", so the loader answers at once with an empty reference and
  // the tick finishes without a world step.
  EXPECT_TRUE(tick.IsCompleted());
  EXPECT_FALSE(tick.IsFaulted());
  EXPECT_EQ(inventory_->GetTimer("t"), std::nullopt);
  EXPECT_NE(inventory_->GetUnlock("t"), nullptr);
  EXPECT_EQ(inventory_->GetUnlock("cleared"), nullptr);  // its end only took the mark away
  EXPECT_FALSE(inventory_->IsTimerCleared("cleared"));
  EXPECT_EQ(inventory_->TimerCount(), 0u);

  inventory_->StartTimer("cleared", 1);
  Tick().Forget();
  EXPECT_NE(inventory_->GetUnlock("cleared"), nullptr);
}

TEST_F(PlayerInventoryTest, APurchaseStartsATimerOfTheHoursAndLinksItsId) {
  Timed("pass", "zone", 3);
  inventory_->StartPurchaseTimer("pass", definitions_["pass"]);
  // Timers count seconds and definitions give hours, so 3 hours become 10800.
  EXPECT_EQ(inventory_->GetTimer("pass"), 3 * 3600);
  EXPECT_TRUE(inventory_->HasTimerLink("zone"));
  // Zero hours, like a missing definition, starts no timer and adds no link.
  Timed("free", "other", 0);
  inventory_->StartPurchaseTimer("free", definitions_["free"]);
  inventory_->StartPurchaseTimer("none", nullptr);
  EXPECT_EQ(inventory_->TimerCount(), 1u);
  EXPECT_FALSE(inventory_->HasTimerLink("other"));
}

// The first tick counts all timers down and then waits for the definition of "slow". Later ticks
// run meanwhile and must not handle "slow" again, while "long" goes from 10 to 9, 8 and 7, once
// per tick. Resuming the first tick only removes the link and counts nothing.
TEST_F(PlayerInventoryTest, ASlowTickNeverCountsAnIdTwiceAndSkipsIdsEndedMeanwhile) {
  Timed("slow", "slow-link");
  pending_["slow"];
  inventory_->AddTimerLink("slow-link");
  inventory_->StartTimer("slow", 1);
  inventory_->StartTimer("long", 10);
  inventory_->StartTimer("gone", 10);

  Engine::Task<void> first = Tick();  // "slow" ends and waits for its definition
  EXPECT_FALSE(first.IsCompleted());
  // The unlock is granted before the definition is awaited, so a slow or failing load cannot delay
  // or lose it.
  EXPECT_NE(inventory_->GetUnlock("slow"), nullptr);
  EXPECT_EQ(inventory_->GetTimer("long"), 9);
  inventory_->ClearTimer("gone");  // ended while the first tick still runs
  Engine::Task<void> second = Tick();
  Engine::Task<void> third = Tick();
  EXPECT_TRUE(second.IsCompleted() && third.IsCompleted());
  EXPECT_EQ(inventory_->GetTimer("long"), 7);  // one second per tick, whatever the first awaits

  pending_["slow"].SetResult(definitions_["slow"]);
  // Completing the source does not by itself finish the tick; the step runs the waiting
  // continuation.
  world_.Step();
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_FALSE(first.IsFaulted());
  EXPECT_FALSE(inventory_->HasTimerLink("slow-link"));
  EXPECT_EQ(inventory_->GetTimer("long"), 7);
  // The definition was leased only while it was read.
  ASSERT_FALSE(loadScopes_.empty());
  ASSERT_NE(loadScopes_.front(), nullptr);
  EXPECT_TRUE(loadScopes_.front()->IsDisposed());
}

// The failure of one load is kept until the other ended timers are done, and only then faults the
// tick. Both ids are unlocked and the link of "b" is removed, although the load of "a" threw.
TEST_F(PlayerInventoryTest, AFailedDefinitionLoadFailsTheTickButNotTheOtherTimers) {
  Timed("b", "b-link");
  pending_["a"];
  inventory_->AddTimerLink("b-link");
  inventory_->StartTimer("a", 1);
  inventory_->StartTimer("b", 1);
  Engine::Task<void> tick = Tick();
  pending_["a"].SetException(std::make_exception_ptr(Engine::InvalidOperationError("load")));
  world_.Step();
  ASSERT_TRUE(tick.IsFaulted());
  EXPECT_FALSE(inventory_->HasTimerLink("b-link"));
  EXPECT_NE(inventory_->GetUnlock("a"), nullptr);
  EXPECT_NE(inventory_->GetUnlock("b"), nullptr);
  // The lease scope is released on the failing path too, otherwise its assets would stay held
  // after an error.
  EXPECT_TRUE(loadScopes_.front()->IsDisposed());
}

// Replacing the timers drops the old ones and the clear marks but keeps the existing links, then
// adds the link of each definition that loads. An id whose definition comes back empty, such as
// "b" or "missing", still gets its timer, just no link.
TEST_F(PlayerInventoryTest, SetTimersReplacesTheTimersAndLinksTheLoadedDefinitions) {
  Timed("a", "a-link");
  inventory_->StartTimer("old", 50);
  inventory_->ClearTimer("cleared");
  inventory_->AddTimerLink("kept");
  pending_["b"];
  Engine::Task<void> set = inventory_->SetTimersAsync({{"a", 30}, {"b", 40}, {"missing", 5}});
  EXPECT_FALSE(set.IsCompleted());
  std::shared_ptr<Core::AssetLeaseScope> scope = loadScopes_.front();
  ASSERT_NE(scope, nullptr);
  // The scope has to stay open while a load is still pending, and is closed only when the whole
  // replacement is done.
  EXPECT_FALSE(scope->IsDisposed());
  pending_["b"].SetResult(Definition());
  world_.Step();
  ASSERT_TRUE(set.IsCompleted());
  EXPECT_FALSE(set.IsFaulted());
  EXPECT_EQ(inventory_->GetTimer("old"), std::nullopt);
  EXPECT_EQ(inventory_->GetTimer("a"), 30);
  EXPECT_EQ(inventory_->GetTimer("b"), 40);
  EXPECT_EQ(inventory_->GetTimer("missing"), 5);
  EXPECT_FALSE(inventory_->IsTimerCleared("cleared"));
  EXPECT_TRUE(inventory_->HasTimerLink("kept"));
  EXPECT_TRUE(inventory_->HasTimerLink("a-link"));
  EXPECT_TRUE(scope->IsDisposed());

  pending_.erase("b");
  pending_["c"];
  Engine::Task<void> failing = inventory_->SetTimersAsync({{"c", 1}});
  pending_["c"].SetException(std::make_exception_ptr(Engine::InvalidOperationError("load")));
  world_.Step();
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_TRUE(loadScopes_.back()->IsDisposed());

  // Unlike a replacement, a reset also drops the links.
  inventory_->ResetTimers();
  EXPECT_EQ(inventory_->TimerCount(), 0u);
  EXPECT_FALSE(inventory_->HasTimerLink("kept"));
}

}  // namespace
}  // namespace Tarv::Managers
