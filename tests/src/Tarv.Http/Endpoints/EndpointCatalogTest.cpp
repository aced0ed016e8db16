// The declarations as a whole: how many operations call which verb, which paths are shared
// (and only those), and that docs/wire-schema.md lists what the declarations say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/src/Tarv.Http/Endpoints/EndpointCatalog.h"

namespace Tarv::Http::Testing {
namespace {

TEST(EndpointCatalogTest, OperationsCallTheVerbsTheGroupsDeclare) {
  std::map<std::string, int> verbs;
  int viaLoggedPost = 0;
  for (const auto& info : EndpointCatalog::All()) {
    if (info.notes.find("sent through") != std::string::npos) {
      ++viaLoggedPost;
    } else {
      ++verbs[info.verb];
    }
  }
  const std::map<std::string, int> expected = {{"GET", 104}, {"POST", 157}, {"POST once", 2},
                                               {"PATCH", 5}, {"DELETE", 2}, {"forwards", 17}};
  EXPECT_EQ(verbs, expected);
  EXPECT_EQ(viaLoggedPost, 2);
}

TEST(EndpointCatalogTest, OnlyTheDeclaredPairsShareAPath) {
  std::map<std::string, std::set<std::string>> byPath;
  for (const auto& info : EndpointCatalog::All()) {
    // A path the caller passes belongs to no operation; a forwarder without a path of its own
    // reaches its target's.
    if (info.path.empty() || info.path.find("{path}") != std::string::npos) continue;
    byPath[info.path].insert(info.FullName());
  }
  std::map<std::string, std::set<std::string>> shared;
  for (const auto& [path, operations] : byPath) {
    if (operations.size() > 1) shared[path] = operations;
  }
  const std::map<std::string, std::set<std::string>> expected = {
      {"account/388", {"AccountApi.Get388", "AccountApi.Post392"}},
      {"account/400", {"AccountApi.Get400", "AccountApi.Post401"}},
      {"account/416", {"AccountApi.Get416", "AccountApi.Post417"}},
      {"action-panel-c/1122", {"ActionPanelApiC.Get1122", "ActionPanelApiC.Post1123"}},
      {"action-popup-b/711", {"ActionPopupApiB.Get711", "ActionPopupApiB.Post712"}},
      {"action-popup-f/1259", {"ActionPopupApiF.Get1259", "ActionPopupApiF.Post1261"}},
      {"menu-actions/571", {"MenuActionsApi.Call572", "MenuActionsApi.Get571"}},
      {"player/{playerId}/742", {"PlayerDataApi.Get746", "PlayerDataApi.Post742"}},
      {"player/{playerId}/761", {"PlayerDataApi.Get761", "PlayerDataApi.Get769"}},
      {"player/{playerId}/762", {"PlayerDataApi.Call764", "PlayerDataApi.Post762"}},
      {"player/{playerId}/767/{primary|secondary}/send (primary when kind is \"primary\")",
       {"PlayerDataApi.Post767", "PlayerDataApi.Post768"}},
      {"pooled-list/1202", {"PooledListApi.Get1202", "PooledListApi.Post1203"}},
      {"pooled-list/1204", {"PooledListApi.Get1204", "PooledListApi.Post1205"}},
      {"pooled-list/1206", {"PooledListApi.Get1206", "PooledListApi.Post1207"}},
      {"pooled-list/1216", {"PooledListApi.Get1216", "PooledListApi.Post1217"}},
      {"popup-framework-b/1139", {"PopupFrameworkApiB.Get1139", "PopupFrameworkApiB.Post1140"}},
  };
  EXPECT_EQ(shared, expected);
}

// The section of docs/wire-schema.md between the markers is generated from the
// declarations. Run with ORLITH_UPDATE_WIRE_SCHEMA=1 to rewrite it after changing them.
TEST(EndpointCatalogTest, TheWireSchemaDocumentListsEveryPathAndMemberName) {
  const std::string begin = "<!-- endpoints: generated, do not edit -->\n";
  const std::string end = "<!-- endpoints: end -->\n";
  // The checkout's own path, not one made from __FILE__: the compiler may have been given
  // this file by a relative path (ccache hands it one relative to the build folder).
  const std::filesystem::path docs =
      std::filesystem::path(ORLITH_SOURCE_DIR) / "docs/wire-schema.md";
  std::ifstream in(docs);
  ASSERT_TRUE(in) << "cannot read " << docs;
  std::stringstream text;
  text << in.rdbuf();
  std::string document = text.str();

  const std::string generated = EndpointCatalog::WireSchemaSection();
  const std::size_t from = document.find(begin);
  const std::size_t to = document.find(end);
  const char* update = std::getenv("ORLITH_UPDATE_WIRE_SCHEMA");
  if (update != nullptr && std::string(update) == "1") {
    const std::string section = begin + generated + end;
    if (from == std::string::npos || to == std::string::npos) {
      document += "\n## Endpoints\n\n" + section;
    } else {
      document.replace(from, to + end.size() - from, section);
    }
    std::ofstream(docs) << document;
    return;
  }
  ASSERT_NE(from, std::string::npos) << "no generated endpoint section in " << docs;
  ASSERT_NE(to, std::string::npos);
  EXPECT_EQ(document.substr(from + begin.size(), to - from - begin.size()), generated)
      << "docs/wire-schema.md is out of date: run test_tarv_http with "
         "ORLITH_UPDATE_WIRE_SCHEMA=1";
}

}  // namespace
}  // namespace Tarv::Http::Testing
