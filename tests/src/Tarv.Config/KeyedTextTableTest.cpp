#include <gtest/gtest.h>

#include <set>

#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Config/KeyedTextTable.h"

namespace Tarv::Config {
namespace {

TEST(KeyedTextTableTest, HoldsFiveEntriesWithDistinctKeysAndAPlaceholderInEachTemplate) {
  const auto& entries = KeyedTextTable::Entries();
  ASSERT_EQ(entries.size(), 5u);
  std::set<std::string> keys;
  for (const auto& entry : entries) {
    keys.insert(entry.Key);
    EXPECT_FALSE(entry.Title.empty());
    EXPECT_NE(entry.Template.find(ConfigTexts::kKeyedTextPlaceholder), std::string::npos)
        << entry.Key;
  }
  EXPECT_EQ(keys.size(), 5u);
}

TEST(KeyedTextTableTest, FindMatchesTheKeyExactly) {
  for (const auto& entry : KeyedTextTable::Entries()) {
    auto found = KeyedTextTable::Find(entry.Key);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Title, entry.Title);
    EXPECT_EQ(found->Template, entry.Template);
  }
  const std::string first = KeyedTextTable::Entries().front().Key;
  std::string upper = first;
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_FALSE(KeyedTextTable::Find(upper).has_value());
  EXPECT_FALSE(KeyedTextTable::Find(first + " ").has_value());
  EXPECT_FALSE(KeyedTextTable::Find("").has_value());
  EXPECT_FALSE(KeyedTextTable::Find(std::nullopt).has_value());
}

}  // namespace
}  // namespace Tarv::Config
