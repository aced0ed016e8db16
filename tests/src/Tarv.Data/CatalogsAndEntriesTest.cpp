#include <gtest/gtest.h>

#include <memory>

#include "Tarv.Data/DataTexts.h"
#include "Tarv.Data/NumberedEntry.h"
#include "Tarv.Data/NumberedEntryList.h"
#include "Tarv.Data/PrefixedCatalog.h"
#include "Tarv.Data/ScriptableRecord.h"
#include "Tarv.Data/TextTableDefinition.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.Data/TypedSlotSet.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Data {
namespace {

class CatalogsAndEntriesTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Dispatcher::SetMainThread(); }

  std::shared_ptr<PrefixedCatalog::Entry> Entry(std::optional<std::string> key,
                                                std::int32_t kind = 0, bool live = true) {
    auto e = std::make_shared<PrefixedCatalog::Entry>();
    e->Key = std::move(key);
    e->KindNumber = kind;
    if (live) e->Target = target_.get();
    return e;
  }

  std::shared_ptr<ScriptableRecord> target_ = std::make_shared<ScriptableRecord>();
};

TEST_F(CatalogsAndEntriesTest, PrefixedCatalogFindsByExactIdAndValidatesItsKeys) {
  PrefixedCatalog catalog;
  catalog.Prefix = "tarv_fx";
  auto boom = Entry("tarv_fx/boom");
  catalog.Entries = {nullptr, boom, Entry("tarv_fx/spark", 1)};
  EXPECT_EQ(catalog.FindById("tarv_fx/boom"), boom);
  EXPECT_EQ(catalog.FindById("tarv_fx/Boom"), nullptr);
  catalog.Entries.erase(catalog.Entries.begin());
  EXPECT_NO_THROW(catalog.Validate());

  for (auto prefix : {std::optional<std::string>{}, std::optional<std::string>{" "},
                      std::optional<std::string>{"fx"}}) {
    PrefixedCatalog bad;
    bad.Prefix = prefix;
    EXPECT_THROW(bad.Validate(), Engine::InvalidOperationError);
  }

  const std::vector<std::shared_ptr<PrefixedCatalog::Entry>> badEntries{
      nullptr,
      Entry(std::nullopt),
      Entry(""),
      Entry("tarv_fx/"),         // nothing after the separator
      Entry("tarv_fxboom"),      // no separator
      Entry("tarv_other/boom"),  // another prefix
      Entry("tarv_fx/x", 99),    // unknown kind
      Entry("tarv_fx/x", -1),
      Entry("tarv_fx/x", 0, false)};
  for (const auto& entry : badEntries) {
    PrefixedCatalog one;
    one.Prefix = "tarv_fx";
    one.Entries = {entry};
    try {
      one.Validate();
      ADD_FAILURE() << "accepted " << (entry && entry->Key ? *entry->Key : "(none)");
    } catch (const Engine::InvalidOperationError& error) {
      EXPECT_TRUE(std::string_view(error.what()).ends_with("tarv_fx")) << error.what();
    }
  }
  PrefixedCatalog duplicate;
  duplicate.Prefix = "tarv_fx";
  duplicate.Entries = {Entry("tarv_fx/a"), Entry("tarv_fx/a")};
  EXPECT_THROW(duplicate.Validate(), Engine::InvalidOperationError);

  // A destroyed object counts as absent.
  PrefixedCatalog dead;
  dead.Prefix = "tarv_fx";
  dead.Entries = {Entry("tarv_fx/a")};
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(target_.get()));
  EXPECT_THROW(dead.Validate(), Engine::InvalidOperationError);
}

TEST_F(CatalogsAndEntriesTest, NumberedEntriesHaveIdsAndFallbackNames) {
  auto entry = std::make_shared<NumberedEntry>();
  EXPECT_EQ(entry->GetDisplayName(), "Stage 1");
  entry->Number = 999;
  EXPECT_EQ(entry->GetDisplayName(), "Stage 1,000");
  entry->Number = INT32_MAX;  // + 1 in 64 bits
  EXPECT_EQ(entry->GetDisplayName(), "Stage 2,147,483,648");
  entry->DisplayText = "  ";
  EXPECT_EQ(entry->GetDisplayName(), "Stage 2,147,483,648");
  entry->DisplayText = "Gate";
  EXPECT_EQ(entry->GetDisplayName(), "Gate");

  entry->Number = 7;
  EXPECT_EQ(TextUtil::PrefixedNumber(*entry), "stage_7");

  NumberedEntryList list;
  EXPECT_TRUE(DataDefinition::IsCategoryA(list));
  EXPECT_TRUE(list.Entries.empty());
  EXPECT_EQ(list.SlotRecords.size(), 6u);
  auto other = std::make_shared<NumberedEntry>();
  other->Number = 3;
  auto dead = std::make_shared<NumberedEntry>();
  dead->Number = 7;
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(dead.get()));
  list.Entries = {dead.get(), other.get(), entry.get()};
  EXPECT_EQ(list.FindIndexById("stage_7"), 2);
  EXPECT_EQ(list.FindIndexById("stage_3"), 1);
  EXPECT_EQ(list.FindIndexById("stage_4"), -1);
  EXPECT_EQ(list.FindIndexById(std::nullopt), -1);
}

TEST_F(CatalogsAndEntriesTest, TextTablesSkipBlankTextsAndFallBack) {
  TextTableDefinition table;
  EXPECT_EQ(table.Setting, 10);
  EXPECT_TRUE(table.Flag);
  EXPECT_EQ(table.GetText("a", "fallback"), "fallback");
  auto blank = std::make_shared<TextTableDefinition::Pair>();
  blank->Key = "a";
  blank->Text = " \t";
  auto real = std::make_shared<TextTableDefinition::Pair>();
  real->Key = "a";
  real->Text = "Hello";
  table.Pairs = {nullptr, blank, real};
  EXPECT_EQ(table.GetText("a", "fallback"), "Hello");
  EXPECT_EQ(table.GetText("b", "fallback"), "fallback");
}

TEST_F(CatalogsAndEntriesTest, SlotSetsAnswerSlotsOneToFiveOnly) {
  TypedSlotSet slots;
  slots.Slot3 = target_.get();
  EXPECT_EQ(slots.Get(3).Get(), target_.get());
  EXPECT_FALSE(slots.Get(1));
  EXPECT_FALSE(slots.Get(0));
  EXPECT_FALSE(slots.Get(6));
  ScriptableRecord record;
  EXPECT_EQ(record.TextA, "");
  EXPECT_EQ(record.TextB, "");
}

TEST(DataTextUtilTest, TextOperations) {
  EXPECT_EQ(TextUtil::JoinTrimmed("  a ", " b\t"), "- a: b");
  EXPECT_EQ(TextUtil::JoinTrimmed(" ", "b"), std::nullopt);
  EXPECT_EQ(TextUtil::JoinTrimmed("a", std::nullopt), std::nullopt);
  EXPECT_EQ(TextUtil::JoinTrimmed("", "b"), std::nullopt);

  EXPECT_TRUE(TextUtil::HasKnownPrefix("res_icon"));
  EXPECT_FALSE(TextUtil::HasKnownPrefix("Res_icon"));
  EXPECT_FALSE(TextUtil::HasKnownPrefix(std::nullopt));

  const std::string affix(DataTexts::kFixedAffixPrefix);
  EXPECT_TRUE(TextUtil::HasFixedAffix(affix));
  EXPECT_TRUE(TextUtil::HasFixedAffix(affix + "Goblin"));
  EXPECT_FALSE(TextUtil::HasFixedAffix("Goblin" + affix));
  EXPECT_FALSE(TextUtil::HasFixedAffix("Go" + affix + "blin"));
  EXPECT_FALSE(TextUtil::HasFixedAffix(""));

  const auto& labels = DataTexts::kCodeLabels;
  struct CodeCase {
    int code;
    std::string_view single, pair;
  };
  for (const CodeCase& c : {CodeCase{0, labels[0], labels[0]}, CodeCase{9, labels[0], labels[0]},
                            CodeCase{-1, labels[0], labels[0]}, CodeCase{1, labels[1], labels[1]},
                            CodeCase{2, labels[2], labels[1]}, CodeCase{6, labels[6], labels[5]},
                            CodeCase{8, labels[8], labels[7]}}) {
    EXPECT_EQ(TextUtil::LiteralForCode(c.code), c.single) << c.code;
    EXPECT_EQ(TextUtil::LiteralForCodePair(c.code), c.pair) << c.code;
  }

  struct Case {
    const char* text;
    const char* result;
  };
  for (const Case& c : {Case{"item_3", "item"}, Case{"item_12", "item_12"}, Case{"_3", "_3"},
                        Case{"item3", "item3"}, Case{"a_b_3", "a_b"}, Case{"item_", "item_"},
                        Case{"item_x", "item_x"}, Case{"", ""},
                        Case{"item_\xD9\xA3", "item"},  // an Arabic-Indic digit three
                        Case{"item_\xF0\x9D\x9F\x8E", "item_\xF0\x9D\x9F\x8E"}}) {
    EXPECT_EQ(TextUtil::StripIndexSuffix(c.text), c.result) << c.text;
  }
}

}  // namespace
}  // namespace Tarv::Data
