#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Tarv.Dto/MenuActionsEntry.h"
#include "Tarv.Dto/MenuActionsRequest575.h"
#include "Tarv.Dto/MenuActionsRequest577.h"
#include "Tarv.Dto/MenuActionsRequest579.h"
#include "Tarv.Dto/MenuActionsRequest580.h"
#include "Tarv.Dto/MenuActionsRequest581.h"
#include "Tarv.Dto/MenuActionsRequest582.h"
#include "Tarv.Dto/MenuActionsRequest583.h"
#include "Tarv.Dto/MenuActionsRequest585.h"
#include "Tarv.Dto/MenuActionsRequest586.h"
#include "Tarv.Dto/MenuActionsRequest587.h"
#include "Tarv.Dto/MenuActionsRequest588.h"
#include "Tarv.Dto/MenuActionsRequest591.h"
#include "Tarv.Libs/EncodedNameContractResolver.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {
namespace {

template <typename T>
std::vector<std::string> NamesOf() {
  const auto& names = Libs::EncodedNameContractResolver().ContractOf<T>();
  std::vector<std::string> result;
  for (std::size_t i = 0; i < Engine::kRecordFieldCount<T>; ++i) {
    result.emplace_back(names.Name(i));
  }
  return result;
}

TEST(MenuActionsRequestsTest, ListRecordsStartWithAnEmptyListAndTheOthersAtZero) {
  EXPECT_EQ(MenuActionsRequest583().ids, std::vector<std::int64_t>{});
  EXPECT_EQ(MenuActionsRequest582().entries, std::vector<MenuActionsEntry>{});
  EXPECT_EQ(MenuActionsRequest581().entries, std::vector<MenuActionsEntry>{});
  EXPECT_EQ(MenuActionsRequest580().entries, std::vector<MenuActionsEntry>{});
  EXPECT_FALSE(MenuActionsRequest583().key.has_value());
  EXPECT_EQ(MenuActionsRequest591().value, 0);
  EXPECT_FALSE(MenuActionsRequest575().text.has_value());
  EXPECT_EQ(Engine::ToJson(MenuActionsRequest583()), R"({"key583":null,"value583":0,"ids583":[]})");
}

TEST(MenuActionsRequestsTest, AListNotGivenTravelsAsNullAndEntriesKeepTheirOrder) {
  MenuActionsRequest582 request;
  request.key = "k";
  request.value = 9007199254740993;  // above 2^53: must stay exact
  request.entries = std::nullopt;
  EXPECT_EQ(Engine::ToJson(request),
            R"({"key582":"k","value582":9007199254740993,"entries582":null})");

  MenuActionsEntry entry;
  entry.Id = 1;
  entry.IntA = 2;
  entry.TextA = "a";
  entry.FloatB = 0.5f;
  request.entries = std::vector<MenuActionsEntry>{entry, entry};
  const auto json = Engine::ToJson(request);
  EXPECT_EQ(Engine::FromJson<MenuActionsRequest582>(json), request) << json;
  EXPECT_EQ(NamesOf<MenuActionsEntry>().size(), 13u);
}

TEST(MenuActionsRequestsTest, NoTwoBodiesShareAMemberName) {
  std::vector<std::vector<std::string>> all{
      NamesOf<MenuActionsRequest583>(), NamesOf<MenuActionsRequest582>(),
      NamesOf<MenuActionsRequest581>(), NamesOf<MenuActionsRequest580>(),
      NamesOf<MenuActionsRequest591>(), NamesOf<MenuActionsRequest577>(),
      NamesOf<MenuActionsRequest586>(), NamesOf<MenuActionsRequest587>(),
      NamesOf<MenuActionsRequest575>(), NamesOf<MenuActionsRequest579>(),
      NamesOf<MenuActionsRequest585>(), NamesOf<MenuActionsRequest588>()};
  std::set<std::string> seen;
  std::size_t count = 0;
  for (const auto& names : all) {
    for (const auto& name : names) {
      seen.insert(name);
      ++count;
    }
  }
  EXPECT_EQ(seen.size(), count);
  EXPECT_EQ(count, 17u);
}

}  // namespace
}  // namespace Tarv::Dto
