#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/EffectRecord.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/Debug.h"

namespace Tarv::Data {
namespace {
namespace Keys = Config::BattleKeys;

void ExpectNoExtras(const EffectRecord& record) {
  EXPECT_EQ(record.ExtraA, 0);
  EXPECT_EQ(record.ExtraB, 0);
  EXPECT_EQ(record.Key, Keys::EmptyText);
  EXPECT_EQ(record.Params, Keys::EmptyText);
  EXPECT_EQ(record.Tag, Keys::EmptyText);
}

TEST(EffectRecordTest, ParseReadsValueChanceAndTurnsAndSkipsTheRest) {
  struct Case {
    const char* text;
    float value;
    float chance;
    std::int32_t turns;
  };
  const Case cases[] = {
      {"a:1.5, C:20 ,d:3,X:9,B2", 1.5f, 20.0f, 3},  // X unknown, B2 too short
      {"", 0.0f, 0.0f, 0},
      {"D:x", 0.0f, 0.0f, 0},                  // no number: the field stays as it was
      {"A:4,A:bad", 4.0f, 0.0f, 0},            // a failed later parse keeps the earlier value
      {"A:4,a:6", 6.0f, 0.0f, 0},              // a later item overrides
      {"A:1,234.5", 1.0f, 0.0f, 0},            // the comma splits before any number is read
      {"A: 2.5 ,D: -3 ", 2.5f, 0.0f, -3},      // white space and a sign around numbers
      {"A=5,:A:5,A5", 0.0f, 0.0f, 0},          // no colon as second character
      {"D:2.5,D:99999999999", 0.0f, 0.0f, 0},  // not a 32-bit integer
      {"C:1e2", 0.0f, 100.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const EffectRecord record = EffectRecord::Parse(c.text);
    EXPECT_EQ(record.Value, c.value);
    EXPECT_EQ(record.Chance, c.chance);
    EXPECT_EQ(record.Turns, c.turns);
    ExpectNoExtras(record);
  }
  ExpectNoExtras(EffectRecord::Parse(std::nullopt));
}

// A process locale whose decimal separator is the comma.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

// The culture of the process must not change what content means: "2,5" is never two and a half.
TEST(EffectRecordTest, ParseIsInvariantWhateverTheProcessLocale) {
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const EffectRecord record = EffectRecord::Parse("A:1.5,C:2,5");
  std::locale::global(previous);
  EXPECT_EQ(record.Value, 1.5f);
  EXPECT_EQ(record.Chance, 2.0f);
}

TEST(EffectRecordTest, ParseOfNonFiniteNumbersKeepsThem) {
  const EffectRecord record = EffectRecord::Parse("A:NaN,C:-Infinity");
  EXPECT_TRUE(std::isnan(record.Value));
  EXPECT_EQ(record.Chance, -INFINITY);
}

class EffectDefinitionsTest : public ::testing::Test {
 protected:
  std::shared_ptr<EffectDefinition> Make(const char* key, std::int32_t turns) {
    auto definition = Engine::ScriptableObject::CreateInstance<EffectDefinition>();
    definition->Key = key;
    definition->Turns = turns;
    definition->Value = 2.5f;
    definition->Chance = 40.0f;
    definition->ExtraA = 7;
    definition->ExtraB = -8;
    definition->Params = "A:1";
    definition->Tag = "tag";
    owned_.push_back(definition);
    return definition;
  }

  std::vector<std::shared_ptr<EffectDefinition>> owned_;
};

TEST_F(EffectDefinitionsTest, NoListGivesNoList) {
  Engine::Debug::Capture log;
  EXPECT_FALSE(EffectRecord::FromDefinitions(nullptr).has_value());
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

TEST_F(EffectDefinitionsTest, EveryFieldIsCopiedInOrder) {
  const std::vector<Engine::Ref<EffectDefinition>> list = {Make("first", 1), Make("second", 2)};
  const auto records = EffectRecord::FromDefinitions(&list);
  ASSERT_TRUE(records.has_value());
  ASSERT_EQ(records->size(), 2u);
  const EffectRecord& first = *(*records)[0];
  EXPECT_EQ(first.Key, "first");
  EXPECT_EQ(first.Turns, 1);
  EXPECT_EQ(first.Value, 2.5f);
  EXPECT_EQ(first.Chance, 40.0f);
  EXPECT_EQ(first.ExtraA, 7);
  EXPECT_EQ(first.ExtraB, -8);
  EXPECT_EQ(first.Params, "A:1");
  EXPECT_EQ(first.Tag, "tag");
  EXPECT_EQ((*records)[1]->Key, "second");
}

TEST_F(EffectDefinitionsTest, DestroyedAndEmptyDefinitionsAreLeftOutWithOneWarningEach) {
  auto middle = Make("middle", 2);
  std::vector<Engine::Ref<EffectDefinition>> list = {Make("a", 1), middle, Make("c", 3)};
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(middle.get()));
  Engine::Debug::Capture log;
  auto records = EffectRecord::FromDefinitions(list);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->Key, "a");
  EXPECT_EQ(records[1]->Key, "c");
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, Keys::WarnMissingEffectDefinition));

  list.push_back(nullptr);
  log.Clear();
  EXPECT_EQ(EffectRecord::FromDefinitions(list).size(), 2u);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
}

}  // namespace
}  // namespace Tarv::Data
