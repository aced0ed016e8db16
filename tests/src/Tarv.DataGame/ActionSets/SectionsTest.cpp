// Set 139's sections: built all locked; a section key opens exactly its section object and
// its three entries, anything else changes nothing; an empty section field or a short list
// fail where the steps reach them.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "Tarv.DataGame/ActionSets/ActionSetSections.h"
#include "tests/src/Tarv.DataGame/ActionSets/Sets058_141Kit.h"

namespace Tarv::DataGame::ActionSets {
namespace {

namespace K = ActionSetKeys;
namespace M = ActionSetMembers;
using Ids = std::vector<std::int32_t>;

// The unit prefab: the set with its five section objects (a missing number leaves that
// field empty), each section active.
std::string UnitPrefab(int missingSection = 0) {
  // Puts the prefab's JSON together by hand. The sections get the ids 11 to 15, which the set's
  // fields refer to.
  std::string fields;
  std::string children;
  for (int i = 1; i <= 5; ++i) {
    const std::string id = std::to_string(10 + i);
    // A missing section loses only its field. Its child object is still written below, so a test
    // can see whether the set touched it.
    if (i != missingSection) {
      // The comma depends on the fields written so far and not on i: with section 1 missing, the
      // first field is Section2 and must have no comma before it.
      fields += std::string(fields.empty() ? "" : ", ") + "\"Section" + std::to_string(i) +
                "\": {\"ref\": " + id + "}";
    }
    children += std::string(i > 1 ? ", " : "") + "{\"name\": \"Section" + std::to_string(i) +
                "\", \"id\": " + id + "}";
  }
  return R"({"objects": [{"name": "Unit", "components": [{"type": "ActionSet139", "fields": {)" +
         fields + "}}], \"children\": [" + children + "]}]}";
}

// Holds set 139 through its base type, since the section functions and the members called by name
// work on that type.
class SectionsTest : public testing::Test {
 protected:
  void Make(int missingSection = 0) {
    unit_ = world_.InstantiateJson(UnitPrefab(missingSection));
    set_ = unit_->GetComponent<ActionSetBase>();
    stats_ = Testing::MakeStats(100);
    set_->SetStats(stats_);
    // Needs the stats linked first, as a build of this set without them throws.
    set_->BuildEntries();
  }
  std::array<bool, 5> Active() const {
    std::array<bool, 5> active{};
    for (int i = 0; i < 5; ++i) {
      // Looks the children up by name instead of through the set's fields, so a section whose
      // field was left empty can be read too. Index 0 stands for Section1.
      active[i] = unit_->GetTransform()
                      ->Find("Section" + std::to_string(i + 1))
                      ->GetGameObject()
                      ->ActiveSelf();
    }
    return active;
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> unit_;
  Engine::Ref<ActionSetBase> set_;
  std::shared_ptr<EnemyStats> stats_;
};

TEST_F(SectionsTest, BuildsEveryEntryLockedAndLeavesTheSectionObjects) {
  Make();
  // Five sections with three entries each. Section n owns the Ids 3n - 2 to 3n, so section 3 has
  // 7, 8 and 9.
  ASSERT_EQ(set_->Entries().size(), 15u);
  EXPECT_EQ(Testing::UnlockedIds(*set_), Ids{});
  EXPECT_EQ(Active(), (std::array<bool, 5>{true, true, true, true, true}));
}

TEST_F(SectionsTest, AKeyOpensOnlyItsSectionAndTheNextOneCloses) {
  Make();
  SelectSection(*set_, K::Unlock03);
  EXPECT_EQ(Active(), (std::array<bool, 5>{false, false, true, false, false}));
  EXPECT_EQ(Testing::UnlockedIds(*set_), (Ids{7, 8, 9}));
  SelectSection(*set_, K::Unlock05);
  EXPECT_EQ(Active(), (std::array<bool, 5>{false, false, false, false, true}));
  EXPECT_EQ(Testing::UnlockedIds(*set_), (Ids{13, 14, 15}));
  // A new build closes every entry again and leaves the sections as they are.
  set_->BuildEntries();
  EXPECT_EQ(Testing::UnlockedIds(*set_), Ids{});
  EXPECT_EQ(Active(), (std::array<bool, 5>{false, false, false, false, true}));
}

TEST_F(SectionsTest, KeysThatNameNoSectionChangeNothing) {
  Make();
  // Section 2 is opened first, so that an unknown key which hid the sections or locked the entries
  // would show. The keys below differ in case, number, length or a leading space: only an exact
  // match counts.
  SelectSection(*set_, K::Unlock02);
  for (const std::string key : {"", "unlock02", "Unlock06", "Unlock0", " Unlock01"}) {
    SelectSection(*set_, key);
    EXPECT_EQ(Active(), (std::array<bool, 5>{false, true, false, false, false})) << key;
    EXPECT_EQ(Testing::UnlockedIds(*set_), (Ids{4, 5, 6})) << key;
  }
}

TEST_F(SectionsTest, TheAnimationEventMembersOpenTheirSection) {
  Make();
  EXPECT_TRUE(set_->CallMember(M::SelectSection, std::string(K::Unlock01)));
  EXPECT_EQ(Testing::UnlockedIds(*set_), (Ids{1, 2, 3}));
  EXPECT_TRUE(set_->CallMember(M::SelectSection4));
  EXPECT_EQ(Active(), (std::array<bool, 5>{false, false, false, true, false}));
  EXPECT_EQ(Testing::UnlockedIds(*set_), (Ids{10, 11, 12}));
  // The two halves of closing are separate members: this one locks the entries, and HideSections
  // switches the section objects off.
  EXPECT_TRUE(set_->CallMember(M::LockAllEntries));
  EXPECT_EQ(Testing::UnlockedIds(*set_), Ids{});
  EXPECT_TRUE(set_->CallMember(M::HideSections));
  EXPECT_EQ(Active(), (std::array<bool, 5>{false, false, false, false, false}));
}

TEST_F(SectionsTest, AnEmptySectionFieldFailsAfterHidingTheEarlierOnes) {
  Make(4);
  // Unlocked by hand, because a fresh build has every entry locked and a lock pass before the
  // failure would leave no trace.
  set_->Entries()[0]->Locked = false;
  // The failure comes although the key asks for section 1, whose field is set: all sections are
  // hidden before the chosen one is shown. Section 1 therefore ends up hidden as well.
  EXPECT_THROW(SelectSection(*set_, K::Unlock01), Engine::NullReferenceError);
  // Sections 1 to 3 hidden on the way, section 5 not reached, the entries untouched.
  EXPECT_EQ(Active(), (std::array<bool, 5>{false, false, false, true, true}));
  EXPECT_EQ(Testing::UnlockedIds(*set_), (Ids{1}));
}

TEST_F(SectionsTest, AShortListFailsAfterLockingEveryEntry) {
  Make();
  SelectSection(*set_, K::Unlock01);
  // Leaves the Ids 1 to 8, so section 3 finds its first two entries and misses Id 9.
  set_->Entries().resize(8);
  EXPECT_THROW(SelectSection(*set_, K::Unlock03), Engine::ArgumentOutOfRangeError);
  // The Ids 1 to 3 from the earlier selection are locked again, and 7 and 8 are opened before the
  // access to the third entry throws. The section objects have already changed by then.
  EXPECT_EQ(Testing::UnlockedIds(*set_), (Ids{7, 8}));
  EXPECT_EQ(Active(), (std::array<bool, 5>{false, false, true, false, false}));
}

TEST(SectionKeys, EachUnlockKeyNamesItsSection) {
  // Section numbers start at 1. A key that names no section gives an empty optional and not 0.
  EXPECT_EQ(SectionOfKey(K::Unlock01), 1u);
  EXPECT_EQ(SectionOfKey(K::Unlock05), 5u);
  EXPECT_EQ(SectionOfKey(""), std::nullopt);
}

}  // namespace
}  // namespace Tarv::DataGame::ActionSets
