#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "Tarv.Core/Content/KeyTable.h"

namespace Tarv::Core {
namespace {

std::map<std::string, int> Contents(const KeyTable<int>& table) {
  std::map<std::string, int> contents;
  table.ForEach([&](const std::string& key, const int& value) { contents[key] = value; });
  return contents;
}

TEST(KeyTable, FindsWhatWasPutAndNothingElse) {
  KeyTable<int> table;
  EXPECT_EQ(table.Find("Art/Missing"), nullptr);  // an empty table has no index yet
  auto [value, made] = table.TryEmplace("Art/Banner");
  ASSERT_TRUE(made);
  EXPECT_EQ(*value, 0);  // value-initialised
  *value = 7;
  auto [again, madeAgain] = table.TryEmplace("Art/Banner");
  EXPECT_FALSE(madeAgain);
  EXPECT_EQ(again, value);
  EXPECT_EQ(*table.Find("Art/Banner"), 7);
  EXPECT_EQ(table.Find("Art/Banne"), nullptr);
  EXPECT_EQ(table.Find(""), nullptr);
  table.TryEmplace("");  // the empty text is a key like any other
  EXPECT_NE(table.Find(""), nullptr);
  EXPECT_EQ(table.Size(), 2u);
}

TEST(KeyTable, ValuesKeepTheirAddressWhileTheTableGrowsAndOthersAreErased) {
  KeyTable<int> table;
  int* first = table.TryEmplace("key-0").first;
  *first = 100;
  for (int i = 1; i < 1000; ++i) *table.TryEmplace("key-" + std::to_string(i)).first = i;
  for (int i = 1; i < 1000; i += 2) ASSERT_TRUE(table.Erase("key-" + std::to_string(i)));
  EXPECT_EQ(table.Find("key-0"), first);
  EXPECT_EQ(*first, 100);
  EXPECT_EQ(table.Size(), 500u);
}

// Random puts and erases against std::map: erasing shifts later rows of a probe run back,
// which is where a lookup could wrongly stop early or find a stale row.
TEST(KeyTable, RandomPutsAndErasesAgreeWithAnOrderedMap) {
  std::mt19937 random(12345);
  KeyTable<int> table;
  std::map<std::string, int> model;
  for (int step = 0; step < 20000; ++step) {
    // Few distinct keys, so runs collide and the same keys come and go.
    const std::string key = "Bundles/" + std::to_string(random() % 300);
    if (random() % 3 == 0) {
      ASSERT_EQ(table.Erase(key), model.erase(key) == 1) << key;
    } else {
      auto [value, made] = table.TryEmplace(key);
      ASSERT_EQ(made, model.count(key) == 0) << key;
      *value = step;
      model[key] = step;
    }
    if (step % 1000 == 0) {
      ASSERT_EQ(Contents(table), model);
    }
  }
  ASSERT_EQ(Contents(table), model);
  for (int i = 0; i < 300; ++i) {
    const std::string key = "Bundles/" + std::to_string(i);
    const int* found = table.Find(key);
    ASSERT_EQ(found != nullptr, model.count(key) == 1) << key;
    if (found != nullptr) {
      EXPECT_EQ(*found, model[key]);
    }
  }
}

TEST(KeyTable, ClearForgetsEveryKeyAndTheTableWorksAfterwards) {
  KeyTable<int> table;
  for (int i = 0; i < 50; ++i) table.TryEmplace(std::to_string(i));
  table.Clear();
  EXPECT_TRUE(table.Empty());
  EXPECT_EQ(table.Find("3"), nullptr);
  EXPECT_FALSE(table.Erase("3"));
  *table.TryEmplace("3").first = 3;
  EXPECT_EQ(Contents(table), (std::map<std::string, int>{{"3", 3}}));
}

// A value whose destructor uses the table, as a cache row's release of its content may.
struct Probe {
  KeyTable<Probe>* table = nullptr;
  std::vector<std::string>* seen = nullptr;
  ~Probe() {
    if (table == nullptr) return;
    seen->push_back(table->Find("kept") != nullptr ? "kept found" : "kept missing");
    table->TryEmplace("added while erasing");
  }
};

TEST(KeyTable, AValueDestroyedByEraseOrClearSeesAWholeTable) {
  std::vector<std::string> seen;
  KeyTable<Probe> table;
  table.TryEmplace("kept");
  for (int i = 0; i < 20; ++i) table.TryEmplace("filler-" + std::to_string(i));
  Probe* gone = table.TryEmplace("gone").first;
  gone->table = &table;
  gone->seen = &seen;
  ASSERT_TRUE(table.Erase("gone"));
  EXPECT_EQ(seen, (std::vector<std::string>{"kept found"}));
  EXPECT_NE(table.Find("added while erasing"), nullptr);
  EXPECT_EQ(table.Find("gone"), nullptr);
  EXPECT_EQ(table.Size(), 22u);

  Probe* kept = table.Find("kept");
  kept->table = &table;
  kept->seen = &seen;
  table.Clear();
  EXPECT_EQ(seen.back(), "kept missing");
  EXPECT_EQ(table.Size(), 1u);  // what a destructor adds after the clear stays
}

}  // namespace
}  // namespace Tarv::Core
