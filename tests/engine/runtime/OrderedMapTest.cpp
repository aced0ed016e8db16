#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/OrderedMap.h"

namespace {

using Map = Engine::OrderedMap<std::string, int>;

std::vector<std::pair<std::string, int>> Entries(const Map& map) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [key, value] : map) out.emplace_back(key, value);
  return out;
}

using Order = std::vector<std::pair<std::string, int>>;

TEST(OrderedMap, IteratesInInsertionOrderNotHashOrder) {
  Map map;
  const char* keys[] = {"zeta", "alpha", "mu", "beta", "omega", "delta", "kappa", "gamma"};
  int i = 0;
  for (const char* key : keys) map.insert_or_assign(key, i++);
  Order expected;
  i = 0;
  for (const char* key : keys) expected.emplace_back(key, i++);
  EXPECT_EQ(Entries(map), expected);
}

TEST(OrderedMap, AssigningKeepsThePositionAndReinsertingMovesToTheEnd) {
  Map map{{"a", 1}, {"b", 2}, {"c", 3}};
  EXPECT_FALSE(map.insert_or_assign("a", 10).second);
  map["b"] = 20;
  EXPECT_FALSE(map.insert({"c", 99}).second);  // insert leaves a present key alone
  EXPECT_EQ(Entries(map), (Order{{"a", 10}, {"b", 20}, {"c", 3}}));

  EXPECT_EQ(map.erase("a"), 1u);
  EXPECT_EQ(map.erase("a"), 0u);
  map["a"] = 1;
  EXPECT_EQ(Entries(map), (Order{{"b", 20}, {"c", 3}, {"a", 1}}));
}

TEST(OrderedMap, FindAtAndEraseByIterator) {
  Map map{{"a", 1}, {"b", 2}, {"c", 3}};
  ASSERT_NE(map.find("b"), map.end());
  EXPECT_EQ(map.find("b")->second, 2);
  EXPECT_EQ(map.find("x"), map.end());
  EXPECT_TRUE(map.contains("c"));
  EXPECT_EQ(map.at("c"), 3);
  EXPECT_THROW(map.at("x"), Engine::KeyNotFoundError);

  auto next = map.erase(map.find("b"));
  EXPECT_EQ(next->first, "c");
  EXPECT_FALSE(map.contains("b"));
  EXPECT_EQ(map.size(), 2u);
  // Erasing while iterating, the usual way.
  for (auto it = map.begin(); it != map.end();) it = it->second == 1 ? map.erase(it) : ++it;
  EXPECT_EQ(Entries(map), (Order{{"c", 3}}));
}

TEST(OrderedMap, CopiesAreIndependentAndMovesKeepTheIndex) {
  Map original{{"a", 1}, {"b", 2}};
  Map copy = original;
  copy["a"] = 100;
  copy.erase("b");
  EXPECT_EQ(original.at("a"), 1);
  EXPECT_TRUE(original.contains("b"));
  EXPECT_EQ(copy.find("a")->second, 100);

  Map moved = std::move(original);
  moved["c"] = 3;
  moved.erase("a");
  EXPECT_EQ(Entries(moved), (Order{{"b", 2}, {"c", 3}}));
  EXPECT_EQ(moved.find("b")->second, 2);

  copy = moved;
  EXPECT_EQ(copy, moved);
  copy.erase("b");
  EXPECT_EQ(moved.find("b")->second, 2);
}

}  // namespace
