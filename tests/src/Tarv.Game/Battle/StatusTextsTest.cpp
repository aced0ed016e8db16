/*
 * Checks the texts that StatusTable produces for statuses: one-line descriptions, names, line
 * lists and short count texts. The tests apply a status through the fixture's table and compare
 * the result mostly with strings built from the same name catalog and text constants, so they fix
 * how the pieces are joined and not the wording itself. The number shown in descriptions and lines
 * is the stored count, which is the applied turns plus one.
 */
#include "Tarv.Game/Battle/StatusTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Game/Battle/StatusCatalog.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
namespace T = StatusTexts;

const std::string kUnit = "unit-a";

class StatusTextsTest : public testing::Test {
 protected:
  StatusTextsTest() { table_->InitUnit(kUnit); }

  // The optional detail becomes the entry's list, which the category kinds need. The key is a view
  // and is copied because the table takes strings.
  void Buff(std::string_view key, std::int32_t turns, std::optional<std::string> detail = {}) {
    table_->ApplyBuff(kUnit, std::string(key), turns, 1.0f, "s", detail, "", "");
  }
  void Debuff(std::string_view key, std::int32_t turns, std::optional<std::string> detail = {}) {
    table_->ApplyDebuff(kUnit, std::string(key), turns, 1.0f, "s", detail, "", "");
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<StatusTable> table_ = world_.CreateWith<StatusTable>("Status table");
};

TEST_F(StatusTextsTest, DescriptionWithoutTemplateIsNameSeparatorCountClose) {
  Buff(K::Buff01, 2);  // count 3
  EXPECT_EQ(table_->BuffDescription(kUnit, std::string(K::Buff01), {}),
            StatusCatalog::KindOf("Buff01").Name + std::string(T::kPairSeparator) + "3" +
                std::string(T::kCloseText));
  // Not active, or not visible: nothing.
  EXPECT_EQ(table_->BuffDescription(kUnit, std::string(K::Buff02), {}), "");
  // This buff is active with count 3, so the empty description comes from its kind being hidden
  // and not from a missing status.
  Buff(K::Buff86, 2);
  EXPECT_EQ(table_->BuffDescription(kUnit, std::string(K::Buff86), {}), "");
}

TEST_F(StatusTextsTest, TemplatePlaceholdersAreReplacedInOrderAndMissingOnesStay) {
  Debuff(K::Debuff15, 2);
  const std::string templ = *StatusCatalog::KindOf("Debuff15").Template;
  ASSERT_NE(templ.find("{0}"), std::string::npos);
  ASSERT_NE(templ.find("{1}"), std::string::npos);
  std::string expected = templ;
  // Arguments are put in one after another over the whole text, so a placeholder brought in by
  // argument 0 is filled by argument 1. A template "{0} and {1}" with "{1}" and "B" becomes "{1}
  // and {1}", then "B and B".
  expected.replace(expected.find("{0}"), 3, "{1}");  // argument 0 brings a placeholder along
  expected.replace(expected.find("{1}"), 3, "B");
  expected.replace(expected.find("{1}"), 3, "B");
  EXPECT_EQ(table_->DebuffDescription(kUnit, std::string(K::Debuff15), {"{1}", "B"}), expected);
  // With one argument the "{1}" is left standing in the text instead of being blanked or causing
  // an error.
  std::string partial = templ;
  partial.replace(partial.find("{0}"), 3, "A");
  EXPECT_EQ(table_->DebuffDescription(kUnit, std::string(K::Debuff15), {"A"}), partial);
  // An empty template describes nothing.
  Debuff(K::Debuff63, 2);
  EXPECT_EQ(table_->DebuffDescription(kUnit, std::string(K::Debuff63), {"A"}), "");
}

TEST_F(StatusTextsTest, Debuff25HasItsFixedPrefix) {
  // Four turns give a count of 5, the number expected after the prefix.
  Debuff(K::Debuff25, 4);
  EXPECT_EQ(table_->DebuffDescription(kUnit, std::string(K::Debuff25), {}),
            std::string(T::kDebuff25Prefix) + "5" + std::string(T::kCloseText));
}

TEST_F(StatusTextsTest, CategoryNamesAndTheCategoryBonusName) {
  // Zero and a negative number do not fail; they get the same name as 8.
  EXPECT_EQ(StatusTable::CategoryName(0), StatusTable::CategoryName(8));
  EXPECT_EQ(StatusTable::CategoryName(-1), StatusTable::CategoryName(8));
  EXPECT_NE(StatusTable::CategoryName(1), StatusTable::CategoryName(7));
  Buff(K::Buff76, 2, std::string("3, 5"));
  EXPECT_EQ(table_->BuffText(kUnit, std::string(K::Buff76)),
            StatusTable::CategoryName(3) + std::string(T::kCategoryJoin) +
                StatusTable::CategoryName(5) + std::string(T::kCategoryEnd));
  // A list that cannot be read is refused (one warning): the held list stays.
  Buff(K::Buff76, 2, std::string("3,x"));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
  EXPECT_EQ(table_->BuffText(kUnit, std::string(K::Buff76)),
            StatusTable::CategoryName(3) + std::string(T::kCategoryJoin) +
                StatusTable::CategoryName(5) + std::string(T::kCategoryEnd));
}

TEST_F(StatusTextsTest, TextsOfUnknownKeysAndInstancesFallBackToTheNameTable) {
  EXPECT_EQ(table_->BuffText(kUnit, std::string(K::Buff01)), StatusCatalog::KindOf("Buff01").Name);
  EXPECT_EQ(table_->BuffText(kUnit, "NoSuchKind"), StatusCatalog::kDefaultName);
  // The part from "#" on is ignored, so an instance key gets the name of its base kind even with
  // no such entry applied.
  EXPECT_EQ(table_->DebuffText(kUnit, std::string(K::Debuff01) + "#x"),
            StatusCatalog::KindOf("Debuff01").Name);
  EXPECT_THROW(table_->BuffText("nobody", std::string(K::Buff01)), Engine::KeyNotFoundError);
}

TEST_F(StatusTextsTest, LineListsAndCountTexts) {
  EXPECT_TRUE(table_->Debuff33Lines(kUnit).empty());
  EXPECT_EQ(table_->Buff42CountText(kUnit), "");
  // One turn gives a count of 2, and the three lines below repeat it. Whole vectors are compared,
  // so the order of the lines counts too.
  Debuff(K::Debuff32, 1);
  const std::string close(T::kCloseText);
  EXPECT_EQ(table_->Debuff32Lines(kUnit),
            (std::vector<std::string>{std::string(T::kLineP1) + "2" + close,
                                      std::string(T::kLineP3) + "2" + close,
                                      std::string(T::kLineP4) + "2" + close}));
  Buff(K::Buff83, 1);
  EXPECT_EQ(table_->Buff83Lines(kUnit).size(), 6u);
  Buff(K::Buff08, 2);
  // Buff08's count text opens with the text key of Buff21, not its own; two turns show as 3.
  EXPECT_EQ(table_->Buff08CountText(kUnit), StatusTable::TextKeyFor(std::string(K::Buff21)) +
                                                std::string(T::kPairSeparator) + "3" + close);
  Debuff(K::Debuff82, 1, std::string("1,9"));
  // One line per listed category, in list order, both with the status's count of 2.
  EXPECT_EQ(table_->Debuff82Lines(kUnit),
            (std::vector<std::string>{
                std::string(T::kCategoryWeakPrefix) + StatusTable::CategoryName(1) +
                    std::string(T::kCategoryWeakMiddle) + "2" + close,
                std::string(T::kCategoryWeakPrefix) + StatusTable::CategoryName(9) +
                    std::string(T::kCategoryWeakMiddle) + "2" + close}));
}

// Its lines (and every hit's category step) read the list: without one it is not entered.
TEST_F(StatusTextsTest, ADebuff82WithoutItsListIsNotEntered) {
  Debuff(K::Debuff82, 1);
  EXPECT_EQ(table_->FindDebuff(kUnit, std::string(K::Debuff82)), nullptr);
  EXPECT_TRUE(table_->Debuff82Lines(kUnit).empty());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "category list is missing"));
}

TEST_F(StatusTextsTest, PopupListsNameTheirKinds) {
  // These lists are static and need no unit or active status.
  EXPECT_EQ(StatusTable::Debuff78Texts(),
            (std::vector<std::string>{StatusCatalog::KindOf("Debuff26").Name,
                                      StatusCatalog::KindOf("Debuff69").Name}));
  EXPECT_EQ(StatusTable::Debuff33Texts(),
            (std::vector<std::string>{std::string(T::kQ1), std::string(T::kQ4),
                                      std::string(T::kQ2)}));
  EXPECT_EQ(StatusTable::Buff83Texts().size(), 6u);
}

}  // namespace
}  // namespace Tarv::Game
