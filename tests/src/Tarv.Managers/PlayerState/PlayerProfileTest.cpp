/*
 * Checks how the profile takes over a loaded record and keeps its owned ids, its three selection
 * slots and its variant. The owned list has the default id in front exactly once, whether it came
 * from a load or from the first accepted add. The selection list is filled in slot order by a load
 * or a set, but a later selection is appended, so its order can then differ from the slots. The
 * expected ids are built from the key constants and follow any change of those texts.
 */
#include "Tarv.Managers/PlayerState/PlayerProfile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Managers {
namespace {

namespace Keys = Config::BattleKeys;
using Ids = std::vector<std::string>;
using Text = std::optional<std::string>;

const std::string kDefault(Keys::DefaultOwnedId);
const std::string kPrefix(Keys::OwnedIdPrefix);

TEST(PlayerProfileTest, TheDefaultOwnedIdStartsWithTheOwnedIdPrefix) {
  EXPECT_TRUE(kDefault.starts_with(kPrefix));
}

// Nearly all values differ, so two swapped assignments cannot cancel out. The first one is above
// the 32-bit range to prove that no narrowing happens on the way.
TEST(PlayerProfileTest, LoadFromCopiesEveryValueInRecordOrder) {
  Dto::ProfilePartRecord record;
  record.name = "pat";
  record.value1 = 5'000'000'001;
  record.value2 = 2;
  record.variant = "v";
  record.value3 = 3;
  record.amount1 = 11;
  record.amount2 = 12;
  record.amount3 = 13;
  record.amount4 = 14;
  record.amount5 = 15;
  record.amount6 = 16;
  record.lastValue = 17;
  record.number = -18;
  record.flagsA = Dto::ProfileFlagsRecord{true, false, true};
  record.flagsC = Dto::ProfileFlagsRecord{false, true, false};
  record.textB = "b";
  record.textC = "c";
  PlayerProfile profile;
  profile.LoadFrom(&record);
  EXPECT_EQ(profile.TextA, "pat");
  EXPECT_EQ(profile.WalletE, 5'000'000'001);
  // Loading also publishes this value outside the profile, so a load changes state that other code
  // reads through SessionValues.
  EXPECT_EQ(SessionValues::ProfileValue(), 5'000'000'001);
  EXPECT_EQ(profile.WalletA, 2);
  EXPECT_EQ(profile.VariantText, "v");
  EXPECT_EQ(profile.ValueF, 3);
  // The array lists the fields in the order of amount1 to amount6, which alternates between the
  // Wallet and Value names. Entry i must hold 11 + i.
  const std::int64_t balances[] = {profile.WalletB, profile.ValueG,  profile.WalletC,
                                   profile.WalletD, profile.ValueH, profile.ValueI};
  for (std::int64_t i = 0; i < 6; ++i) EXPECT_EQ(balances[i], 11 + i) << i;
  EXPECT_EQ(profile.ValueJ, 17);
  EXPECT_EQ(profile.NumberA, -18);
  ASSERT_NE(profile.FlagsA, nullptr);
  EXPECT_TRUE(profile.FlagsA->First && !profile.FlagsA->Second && profile.FlagsA->Third);
  // The record leaves this group unset, and it has to stay null instead of becoming a group of
  // false flags.
  EXPECT_EQ(profile.FlagsB, nullptr);
  ASSERT_NE(profile.FlagsC, nullptr);
  EXPECT_TRUE(profile.FlagsC->Second);
  EXPECT_EQ(profile.TextB, "b");
  EXPECT_EQ(profile.TextC, "c");
  EXPECT_THROW(profile.LoadFrom(nullptr), Engine::NullReferenceError);
}

// A default id found later in the list is moved to the front, not doubled. Loading filters nothing
// else: repeats stay, and so do ids without the prefix such as "x", which AddOwnedId would refuse.
TEST(PlayerProfileTest, OwnedIdsAlwaysStartWithTheDefaultIdOnce) {
  struct Case {
    const char* name;
    std::optional<Ids> given;
    Ids expected;
  };
  const Case cases[] = {
      {"none", std::nullopt, {kDefault}},
      {"empty", Ids{}, {kDefault}},
      {"default listed later", Ids{kPrefix + "a", kDefault, kPrefix + "b"},
       {kDefault, kPrefix + "a", kPrefix + "b"}},
      {"other repeats stay", Ids{"x", "x"}, {kDefault, "x", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dto::ProfilePartRecord record;
    record.ownedIds = c.given;
    PlayerProfile profile;
    profile.LoadFrom(&record);
    ASSERT_TRUE(profile.OwnedIds.has_value());
    EXPECT_EQ(*profile.OwnedIds, c.expected);
  }
}

TEST(PlayerProfileTest, AddOwnedIdKeepsOnlyNewPrefixedIds) {
  PlayerProfile profile;
  profile.AddOwnedId("plain");
  profile.AddOwnedId(std::nullopt);
  EXPECT_FALSE(profile.OwnedIds.has_value());  // still none: nothing was created
  // The first accepted id creates the list, and the default id goes in before it. That is why
  // adding the default afterwards changes nothing.
  profile.AddOwnedId(kPrefix + "a");
  profile.AddOwnedId(kPrefix + "a");
  profile.AddOwnedId(kDefault);
  EXPECT_EQ(*profile.OwnedIds, (Ids{kDefault, kPrefix + "a"}));
  profile.AddOwnedId(kPrefix.substr(0, kPrefix.size() - 1) + "x");  // a partial prefix
  EXPECT_EQ(profile.OwnedIds->size(), 2u);
}

TEST(PlayerProfileTest, SelectionsListOnlyPresentSlotsInSlotOrder) {
  PlayerProfile profile;
  // The arguments are slots A, B and C, so only B is taken here.
  profile.SetSelections(std::nullopt, "x", std::nullopt);
  EXPECT_EQ(profile.SelectionList(), (Ids{"x"}));
  EXPECT_EQ(profile.SelectionCount(), 1);
  EXPECT_TRUE(profile.IsSelected("x"));
  EXPECT_FALSE(profile.IsSelected("X"));

  // The free slot A is filled although B is taken; the id is appended at the end.
  profile.SelectIntoFreeSlot("y");
  EXPECT_EQ(profile.SelectedA, "y");
  EXPECT_EQ(profile.SelectionList(), (Ids{"x", "y"}));
  // With A and B taken the next free slot is C, and after that a further id is ignored without an
  // error. The slots end as y, x, z while the list reads x, y, z, the order of selection.
  profile.SelectIntoFreeSlot("z");
  EXPECT_EQ(profile.SelectedC, "z");
  profile.SelectIntoFreeSlot("w");  // all taken
  EXPECT_EQ(profile.SelectionList(), (Ids{"x", "y", "z"}));
  EXPECT_EQ((std::vector<Text>{profile.SelectedA, profile.SelectedB, profile.SelectedC}),
            (std::vector<Text>{"y", "x", "z"}));

  Dto::ProfilePartRecord record;
  record.selectedA = "a";
  record.selectedC = "c";
  PlayerProfile loaded;
  loaded.LoadFrom(&record);
  EXPECT_EQ(loaded.SelectionList(), (Ids{"a", "c"}));
  EXPECT_EQ(loaded.SelectedB, std::nullopt);
}

// A variant text that is missing, or differs from the key in the case of one letter, counts as
// variant A, so A is the fallback for unknown texts.
TEST(PlayerProfileTest, TheVariantIsBOnlyForTheExactKeyText) {
  PlayerProfile profile;
  EXPECT_FALSE(profile.IsVariantB());
  EXPECT_EQ(profile.VariantLabel(), Keys::VariantLabelA);
  std::string lower(Keys::VariantB);
  lower[0] = static_cast<char>(lower[0] ^ 0x20);  // the other letter case
  profile.VariantText = lower;
  EXPECT_FALSE(profile.IsVariantB());
  profile.VariantText = std::string(Keys::VariantB);
  EXPECT_TRUE(profile.IsVariantB());
  EXPECT_EQ(profile.VariantLabel(), Keys::VariantLabelB);
}

}  // namespace
}  // namespace Tarv::Managers
