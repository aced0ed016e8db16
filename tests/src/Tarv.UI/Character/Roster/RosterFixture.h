#pragma once
// What the roster tests share: the screen session fixture, roster definitions served from
// memory content at their addresses, the roster GET answered from a list of records, and the
// record JSON the backend writes.
// Owned by: each test. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {

struct RosterRecordJson {
  RosterRecordJson(std::string k, std::string n = "", std::int64_t l = 1, bool a = false,
                   std::vector<std::string> s = {}, std::string max = "null")
      : key(std::move(k)), name(std::move(n)), level(l), active(a), skills(std::move(s)),
        progressMax(std::move(max)) {}

  std::string key;
  std::string name;
  std::int64_t level = 1;
  bool active = false;
  std::vector<std::string> skills;
  std::string progressMax = "null";

  std::string Text() const {
    std::string list;
    for (const std::string& skill : skills) list += (list.empty() ? "\"" : ",\"") + skill + "\"";
    return R"({"id":")" + key + R"(","variant":")" + name + R"(","listA":[)" + list +
           R"(],"listB":["t"],"selected":)" + (active ? "true" : "false") +
           R"(,"level":)" + std::to_string(level) +
           R"(,"progress":30,"progressMax":)" + progressMax +
           R"(,"valueA":11,"valueB":12,"valueC":13,"valueC2":14,"valueD":15,"valueD2":16,)"
           R"("visualVariant":"look_)" + key + R"("})";
  }
};

class RosterFixture : public SessionScreenFixture {
 protected:
  RosterFixture() {
    StartSession();
    source_ = std::make_shared<Engine::MemoryContentSource>();
  }

  // One definition per key, named "Unit <key>", with two skills: 1 (level 1) and 2 (level 5);
  // skill 1 costs 40 coins, 30 gems and 3 of the second material, skill 2 costs 10 and 20.
  void ServeDefinitions(const std::vector<std::string>& keys) {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("roster");
    for (const std::string& key : keys) {
      packager.AddTextFile(
          "roster", key + ".asset.json",
          R"({"type":"RosterDefinition","fields":{"Key":")" + key + R"(","DisplayName":"Unit )" +
              key +
              R"(","Skills":[{"Number":1,"Name":"Slash","RequiredLevel":1},)"
              R"({"Number":2,"Name":"Guard","RequiredLevel":5}],)"
              R"("BalancePrices":[30,20],"WalletPrices":[40,10],)"
              R"("MaterialCosts":[{"Amount2":3}]}})",
          "Roster/" + key + ".def");
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
  }

  void RouteRoster(const std::vector<RosterRecordJson>& records) {
    std::string list;
    for (const RosterRecordJson& record : records) list += (list.empty() ? "" : ",") + record.Text();
    session_.Route("GET", std::string(Http::EndpointPaths::kBattleFlow1097),
                   TestSupport::SessionAnswer::Json(R"({"states1097":[)" + list + "]}"));
  }
  std::size_t RosterGets() const { return Sent("GET", Http::EndpointPaths::kBattleFlow1097); }

  std::shared_ptr<Engine::MemoryContentSource> source_;
};

}  // namespace Tarv::UI::Testing
