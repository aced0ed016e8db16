#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "Tarv.Config/KindLabels.h"
#include "Tarv.Core/CoreRecordTexts.h"
#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.Core/LevelScaling.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Data/DefinitionKind6.h"
#include "engine/runtime/Dispatcher.h"

namespace Tarv::Core {
namespace {

TEST(LevelScalingTest, AmountsGrowAboveLevelSixty) {
  EXPECT_EQ(LevelScaling::AmountA(60), 1000);
  EXPECT_EQ(LevelScaling::AmountA(1), 1000);
  EXPECT_EQ(LevelScaling::AmountA(-100), 1000);
  EXPECT_EQ(LevelScaling::AmountA(61), 1070);
  EXPECT_EQ(LevelScaling::AmountB(60), 700);
  EXPECT_EQ(LevelScaling::AmountB(61), 764);
  EXPECT_EQ(LevelScaling::AmountB(70), 1340);
  EXPECT_EQ(LevelScaling::AmountA(std::numeric_limits<std::int64_t>::max()),
            std::numeric_limits<std::int64_t>::max());
}

TEST(LevelScalingTest, ShareOfAmountBIsNegativeAndRoundsHalvesToEven) {
  EXPECT_EQ(LevelScaling::ShareOfAmountB(70, 1, 2), -670);
  EXPECT_EQ(LevelScaling::ShareOfAmountB(60, 1, 0), 0);
  EXPECT_EQ(LevelScaling::ShareOfAmountB(60, 1, -3), 0);
  EXPECT_EQ(LevelScaling::ShareOfAmountB(60, 1, 8), -88);   // -87.5
  EXPECT_EQ(LevelScaling::ShareOfAmountB(60, 3, 8), -262);  // -262.5
  EXPECT_EQ(LevelScaling::ShareOfAmountB(60, 0, 8), 0);
}

class DescriptionTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Dispatcher::SetMainThread(); }

  std::shared_ptr<Data::DefinitionKind6> Relic(std::optional<std::string> kind,
                                               std::optional<std::string> description,
                                               std::optional<std::string> alt = std::nullopt) {
    auto d = std::make_shared<Data::DefinitionKind6>();
    d->KindKey = std::move(kind);
    d->Description = std::move(description);
    d->AltDescription = std::move(alt);
    return d;
  }
};

TEST_F(DescriptionTest, FillDescriptionQuotesTheAmountOfTheKind) {
  const std::string k1(Config::KindLabels::K1);
  const std::string k5(Config::KindLabels::K5);
  auto a = Relic(k1, "Heals [amount], then [amount].");
  EXPECT_EQ(LevelScaling::FillDescription(a.get(), 61), "Heals 1070, then 1070.");
  auto b = Relic(k5, "", "Shields [amount].");
  EXPECT_EQ(LevelScaling::FillDescription(b.get(), 61), "Shields 764.");
  auto c = Relic(std::string(Config::KindLabels::K2), "Keeps [amount].");
  EXPECT_EQ(LevelScaling::FillDescription(c.get(), 61), "Keeps [amount].");
  EXPECT_EQ(LevelScaling::FillDescription(Relic(k1, std::nullopt).get(), 61), "");
  EXPECT_EQ(LevelScaling::FillDescription(nullptr, 61), "");
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(a.get()));
  EXPECT_EQ(LevelScaling::FillDescription(a.get(), 61), "");
}

TEST_F(DescriptionTest, DisplayRecordsOfKindSixUseTheValueAsLevelWithoutALevelOption) {
  auto relic = Relic(std::string(Config::KindLabels::K1), "[amount]");
  relic->Name = "Relic";
  relic->Value = 61;
  relic->Number1 = 1;
  relic->Number2 = 2;
  relic->Number3 = 3;
  const auto record = DisplayRecord::FromDefinition(relic.get());
  EXPECT_EQ(record.Description, "1070");
  EXPECT_EQ(record.Number1, 1);
  EXPECT_EQ(record.Number2, 2);
  EXPECT_EQ(record.Number3, 3);
  EXPECT_EQ(record.ShownValue, 2);  // Number2 without a shown option
  EXPECT_EQ(record.Title, "Relic");
  EXPECT_EQ(record.Value, 61);
  EXPECT_EQ(record.Category, std::string(Data::DataTexts::kCategory5));
  EXPECT_EQ(DisplayRecord::FromDefinition(relic.get(), 9, 62).Description, "1140");
  EXPECT_EQ(DisplayRecord::FromDefinition(relic.get(), 9, 62).ShownValue, 9);
}

TEST_F(DescriptionTest, DisplayRecordsOfOtherKindsAndOfNone) {
  auto gear = std::make_shared<Data::DefinitionKind1>();
  gear->Number1 = 5;
  gear->Description = "[amount] {0}";
  gear->Asset = std::make_shared<Data::AssetReference>("0123456789abcdef0123456789abcdef");
  const auto record = DisplayRecord::FromDefinition(gear.get(), std::nullopt, 70);
  EXPECT_EQ(record.Number1, 5);
  EXPECT_EQ(record.Description, "[amount] {0}");  // kind 1: not scaled, not formatted
  EXPECT_EQ(record.AssetKey, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(record.ShownValue, 0);
  EXPECT_FALSE(record.FlagA || record.FlagB || record.FlagC || record.FlagD);
  EXPECT_EQ(record.Mode, 0);

  auto rune = std::make_shared<Data::DefinitionKind5>();
  rune->Subkind = std::string(CoreRecordTexts::kSubkind1);
  EXPECT_TRUE(DisplayRecord::FromDefinition(rune.get()).FlagA);
  EXPECT_FALSE(DisplayRecord::FromDefinition(rune.get()).FlagC);
  rune->Subkind = std::string(CoreRecordTexts::kSubkind2);
  EXPECT_FALSE(DisplayRecord::FromDefinition(rune.get()).FlagA);
  EXPECT_TRUE(DisplayRecord::FromDefinition(rune.get()).FlagC);
  EXPECT_EQ(DisplayRecord::FromDefinition(rune.get()).Category,
            std::string(Data::DataTexts::kCategoryDefault));

  const auto empty = DisplayRecord::FromDefinition(nullptr);
  EXPECT_FALSE(empty.ShownValue.has_value());
  EXPECT_FALSE(empty.Title.has_value());
  EXPECT_FALSE(empty.Category.has_value());
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(gear.get()));
  EXPECT_FALSE(DisplayRecord::FromDefinition(gear.get()).Category.has_value());
}

}  // namespace
}  // namespace Tarv::Core
