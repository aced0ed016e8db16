#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Core/CoreRecordTexts.h"
#include "Tarv.Core/DefinitionTexts.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind2.h"
#include "Tarv.Data/DefinitionKind3.h"
#include "Tarv.Data/DefinitionKind4.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.Data/DefinitionKind7.h"
#include "Tarv.Data/DefinitionKind8.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Core {
namespace {

using Data::DataDefinition;

class DefinitionTextsTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Dispatcher::SetMainThread(); }

  template <class Kind>
  std::shared_ptr<Kind> Make(std::optional<std::string> description, std::int64_t value = 100) {
    auto d = std::make_shared<Kind>();
    d->Name = "Thing";
    d->Description = std::move(description);
    d->Value = value;
    return d;
  }
};

TEST_F(DefinitionTextsTest, SimpleKindsShowTheValueLineAndTheDescriptionWithItsPlaceholders) {
  auto pet = Make<Data::DefinitionKind3>("Worth {0} coins; says {{hi}}.");
  const auto texts = DefinitionTexts::ForDefinition(*pet);
  EXPECT_EQ(texts[0], "Thing (Pet)");
  EXPECT_EQ(texts[1], "Value: 100\n\nWorth 100 coins; says {hi}.");

  auto badge = Make<Data::DefinitionKind7>(std::nullopt);
  EXPECT_EQ(DefinitionTexts::ForDefinition(*badge)[1], "Value: 100");  // no blank line
  EXPECT_EQ(DefinitionTexts::ForDefinition(*Make<Data::DefinitionKind2>(""))[0], "Thing (Costume)");
  EXPECT_EQ(DefinitionTexts::ForDefinition(*Make<Data::DefinitionKind4>(""))[0], "Thing (Mount)");

  auto rune = Make<Data::DefinitionKind5>("");
  rune->Subkind = std::string(CoreRecordTexts::kSubkind1);
  EXPECT_EQ(DefinitionTexts::ForDefinition(*rune)[0], "Thing (Rune)");
  rune->Subkind = "anything else";
  EXPECT_EQ(DefinitionTexts::ForDefinition(*rune)[0], "Thing (Shard)");
}

TEST_F(DefinitionTextsTest, KindsOneAndSixAddTheirNumberLinesAndArguments) {
  auto gear = Make<Data::DefinitionKind1>("{0}/{1}/{2}");
  gear->Number1 = 7;
  EXPECT_EQ(DefinitionTexts::ForDefinition(*gear)[1], "Value: 100\nPower: 7\n\n100/7/{0}/{1}/{2}");

  auto relic = Make<Data::DefinitionKind6>("{1}-{2}-{3}");
  relic->Number1 = 1;
  relic->Number2 = 2;
  relic->Number3 = 3;
  const auto texts = DefinitionTexts::ForDefinition(*relic);
  EXPECT_EQ(texts[0], "Thing (Relic)");
  EXPECT_EQ(texts[1], "Value: 100\nPower: 1\nLevel: 2\nLimit: 3\n\n1-2-3");

  auto other = Make<Data::DefinitionKind8>("{9} stays as it is");
  EXPECT_EQ(DefinitionTexts::ForDefinition(*other),
            (DefinitionTexts::TitleAndBody{"Thing", "{9} stays as it is"}));
}

TEST_F(DefinitionTextsTest, ForValuesAlwaysEndsWithTheDescriptionAndLeavesTheValueOut) {
  EXPECT_EQ(DefinitionTexts::ForValues("T", 5, 1, 2, 3, "{0}{1}{2}"),
            (DefinitionTexts::TitleAndBody{"T", "Value: 5\nPower: 1\nLevel: 2\nLimit: 3\n\n123"}));
  EXPECT_EQ(DefinitionTexts::ForValues(std::nullopt, 5, 1, 2, 3, std::nullopt),
            (DefinitionTexts::TitleAndBody{"", "Value: 5\nPower: 1\nLevel: 2\nLimit: 3\n\n"}));
  EXPECT_THROW(DefinitionTexts::ForValues("T", 5, 1, 2, 3, "{4}"), Engine::FormatError);
}

TEST_F(DefinitionTextsTest, LineTexts) {
  EXPECT_EQ(DefinitionTexts::ChangeLine(3, 5), "Level: 3 > 5");
  EXPECT_EQ(DefinitionTexts::ChangeLine(3, 3), "Level: 3");
  EXPECT_EQ(DefinitionTexts::ChangeLine(3, std::nullopt), "Level: 3");
  EXPECT_EQ(DefinitionTexts::ValueLine(-9), "Value: -9");
  EXPECT_EQ(DefinitionTexts::SpareLine(4), "Bonus: 4");
}

// Descriptions come from content: whatever they hold, the caller gets a FormatError and
// never a crash, an overrun or an unbounded allocation.
TEST_F(DefinitionTextsTest, MalformedOrHostileDescriptionsAreFormatErrors) {
  std::string thousandPads;
  for (int i = 0; i < 1000; ++i) thousandPads += "{0,9999999}";
  for (const std::string& description :
       {std::string("{3}"),  // beyond the three arguments of kind 1
        std::string("{"), std::string("}"), std::string("{0"), std::string("{0:"),
        std::string("{0,"), std::string("{-1}"), std::string("{ 0}"),
        std::string("{99999999999999999999}"), std::string("{0:D999}"), std::string("{0:{}"),
        std::string("{{0}"), std::string("{0}}"), std::string("{0,10000000}"), std::string("{0:\\"),
        std::string("text {") + std::string(100000, 'x'), thousandPads, std::string("{0,10001}"),
        std::string("\xFF{\xFE")}) {
    auto gear = Make<Data::DefinitionKind1>(description);
    EXPECT_THROW(DefinitionTexts::ForDefinition(*gear), Engine::FormatError)
        << description.substr(0, 40);
  }
  // Within bounds, padding and item formats work as the platform's formatting does.
  auto gear = Make<Data::DefinitionKind1>("[{0,6}][{1,-3}][{0:N0}][{2:x}]");
  gear->Number1 = 7;
  gear->Value = 1234;
  EXPECT_EQ(DefinitionTexts::ForDefinition(*gear)[1],
            "Value: 1234\nPower: 7\n\n[  1234][7  ][1,234][[{0,6}][{1,-3}][{0:N0}][{2:x}]]");
}

}  // namespace
}  // namespace Tarv::Core
