#include "Tarv.Config/BattleKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "Tarv.Config/StatusKeyConfig.h"

namespace Tarv::Config {
namespace {

namespace K = BattleKeys;

TEST(BattleKeysTest, TheRulesForcedStatusKeysNameTheirCatalogueKinds) {
  struct Case {
    std::string_view Key;
    std::string_view Label;
  };
  const Case cases[] = {
      {K::DebuffWard, K::Buff28},       {K::WardedDebuffA, K::Debuff09},
      {K::WardedDebuffB, K::Debuff11},  {K::WardedDebuffC, K::Debuff12},
      {K::ShieldBuff, K::Buff54},       {K::Frenzy, K::Buff31},
      {K::ReviveStatus, K::Third06},    {K::DisablingDebuffA, K::Debuff78},
      {K::DisablingDebuffB, K::Debuff26}, {K::RenewalBuff, K::Buff83},
      {K::ActorBuff, K::Buff72},        {K::OnStruckTrigger, K::Buff86},
      {K::OnHitTrigger, K::Third14},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Key, c.Label) << c.Key;
}

TEST(BattleKeysTest, TheMultiInstanceKindsAreTheConfiguredMultiInstanceKeys) {
  const auto& keys = StatusKeyConfig::MultiInstanceKeys();
  EXPECT_EQ(keys, (std::set<std::string, std::less<>>{std::string(K::Buff86),
                                                       std::string(K::Third14)}));
}

TEST(BattleKeysTest, KindsSharingAKeyTextHaveOneTextAndAllOthersDiffer) {
  const std::string_view shared[][3] = {
      {K::Debuff38, K::Buff26, K::Buff26}, {K::Debuff62, K::Buff55, K::Buff55},
      {K::Debuff66, K::Buff73, K::Third01}, {K::Debuff70, K::Buff79, K::Buff79},
      {K::Debuff71, K::Buff78, K::Buff78}, {K::Debuff80, K::Third11, K::Third11},
      {K::Buff76, K::Third04, K::Third04},
  };
  for (const auto& group : shared) {
    EXPECT_EQ(group[0], group[1]);
    EXPECT_EQ(group[0], group[2]);
  }
  // Every label, catalogue or not, by table.
  std::set<std::string_view> texts;
  std::size_t labels = 0;
#define KEY(label)        \
  texts.insert(K::label); \
  ++labels;
#define RANGE2(prefix, d) \
  KEY(prefix##d##0) KEY(prefix##d##1) KEY(prefix##d##2) KEY(prefix##d##3) KEY(prefix##d##4) \
  KEY(prefix##d##5) KEY(prefix##d##6) KEY(prefix##d##7) KEY(prefix##d##8) KEY(prefix##d##9)
  KEY(Buff01) KEY(Buff02) KEY(Buff03) KEY(Buff04) KEY(Buff05) KEY(Buff06) KEY(Buff07) KEY(Buff08)
  KEY(Buff09) RANGE2(Buff, 1) RANGE2(Buff, 2) RANGE2(Buff, 3) RANGE2(Buff, 4) RANGE2(Buff, 5)
  RANGE2(Buff, 6) RANGE2(Buff, 7) KEY(Buff80) KEY(Buff81) KEY(Buff82) KEY(Buff83) KEY(Buff84)
  KEY(Buff85) KEY(Buff86) KEY(Buff87) KEY(Buff88)
  KEY(Debuff01) KEY(Debuff02) KEY(Debuff03) KEY(Debuff04) KEY(Debuff05) KEY(Debuff06)
  KEY(Debuff07) KEY(Debuff08) KEY(Debuff09) RANGE2(Debuff, 1) RANGE2(Debuff, 2)
  RANGE2(Debuff, 3) RANGE2(Debuff, 4) RANGE2(Debuff, 5) RANGE2(Debuff, 6) RANGE2(Debuff, 7)
  KEY(Debuff80) KEY(Debuff81) KEY(Debuff82) KEY(Debuff83) KEY(Debuff84) KEY(Debuff85)
  KEY(Debuff86) KEY(Debuff87) KEY(Debuff88)
  KEY(Third01) KEY(Third02) KEY(Third03) KEY(Third04) KEY(Third05) KEY(Third06) KEY(Third07)
  KEY(Third08) KEY(Third09) KEY(Third10) KEY(Third11) KEY(Third12) KEY(Third13) KEY(Third14)
  KEY(NameOnly01) KEY(NameOnly02)
#undef RANGE2
#undef KEY
  EXPECT_EQ(labels, 88u + 88u + 14u + 2u);
  // 192 labels, 8 of them repeating a shared text.
  EXPECT_EQ(texts.size(), 184u);
}

TEST(BattleKeysTest, StatusKeysByRoleAreDistinctCatalogueKindsOfTheirTable) {
  std::set<std::string_view> names;
  std::set<std::string_view> keys;
  for (const auto& entry : K::kStatusKeyLabels) {
    EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name;
    // Two roles on one text would make them one key.
    EXPECT_TRUE(keys.insert(entry.Key).second) << entry.Name << " repeats " << entry.Key;
    const std::string_view prefix = entry.Table == K::StatusTableKind::Buff     ? "Buff"
                                    : entry.Table == K::StatusTableKind::Debuff ? "Debuff"
                                                                                : "Third";
    EXPECT_EQ(entry.Label.substr(0, prefix.size()), prefix) << entry.Name;
    // Kinds outside the catalogue cannot be applied.
    for (std::string_view outside : {K::Buff88, K::Debuff86, K::Debuff87, K::Debuff88}) {
      EXPECT_NE(entry.Label, outside) << entry.Name;
    }
  }
  EXPECT_EQ(K::kStatusKeyLabels.size(), 62u + 64u + 5u + 30u);
}

// The effect and trait keys read as statuses name kinds of their tables that no role holds, by
// text either (a shared text would make two keys one); the accuracy key's third-table row is its
// own text on purpose.
TEST(BattleKeysTest, EffectKeysReadAsStatusesHoldKindsNoRoleHolds) {
  std::set<std::string_view> roleTexts;
  for (const auto& entry : K::kStatusKeyLabels) roleTexts.insert(entry.Key);
  std::set<std::string_view> names;
  std::set<std::string_view> texts;
  for (const auto& entry : K::kStatusEffectLabels) {
    SCOPED_TRACE(entry.Name);
    EXPECT_TRUE(names.insert(entry.Name).second);
    const std::string_view prefix = entry.Table == K::StatusTableKind::Buff     ? "Buff"
                                    : entry.Table == K::StatusTableKind::Debuff ? "Debuff"
                                                                                : "Third";
    EXPECT_EQ(entry.Label.substr(0, prefix.size()), prefix);
    for (std::string_view outside : {K::Buff88, K::Debuff86, K::Debuff87, K::Debuff88}) {
      EXPECT_NE(entry.Label, outside);
    }
    if (entry.Key == K::AccuracyKey) {
      EXPECT_EQ(entry.Label, "Third01");
      EXPECT_EQ(K::AccuracyKey, K::Third01);
      continue;
    }
    EXPECT_EQ(entry.Key, entry.Label) << "an unshared kind's text is its label";
    EXPECT_TRUE(texts.insert(entry.Key).second);
    EXPECT_FALSE(roleTexts.contains(entry.Key)) << "a role holds " << entry.Key;
  }
}

TEST(BattleKeysTest, TheEmptyTextIsEmptyAndTheTwoAmountModesDiffer) {
  EXPECT_TRUE(K::EmptyText.empty());
  EXPECT_NE(K::PercentMode, K::FlatMode);
}

}  // namespace
}  // namespace Tarv::Config
