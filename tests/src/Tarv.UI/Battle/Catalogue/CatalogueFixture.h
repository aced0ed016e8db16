/*
 * Builds a small content bundle in memory, signs a session in over it and opens the shipped
 * catalogue screen for a test. The constructor writes each definition as JSON text, packs it under
 * the content key the game loads it by, and starts the session only once the source is filled.
 * OpenScreen then routes the counts answer, instantiates the prefab and waits for its start to
 * end. From that screen the static helpers reach the pager, the detail and the cells, while Entry
 * and Entries supply lists that need no served content.
 */
#pragma once
// What the catalogue screen tests share: the screen session fixture with a small catalogue
// served (the entries "wild_01" to "wild_03" and "ruin_01", a live "depth_01", the team member
// AltFamilyCompanionA's definition, and a stage definition for "wild_01" and "ruin_01"), the
// shipped screen document opened over a counts answer, and entries made in code for the
// paged list.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Battle/Catalogue/CatalogueScreen.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueTable.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/Resources.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Panels::Testing {

// The text is joined without escaping, so key and name must hold no quotes or backslashes. ValueA
// and ValueB are the same for each entry; ("wild_02", "Mossy Ford", 12, 0) gives Level 12, ValueC
// 0 and Live false.
inline std::string EntryAsset(std::string_view key, std::string_view name, int level, int valueC,
                              bool live = false) {
  return R"({"type":"CatalogueEntry","fields":{"Key":")" + std::string(key) + R"(","Name":")" +
         std::string(name) + R"(","Description":"d","Level":)" + std::to_string(level) +
         R"(,"ValueC":)" + std::to_string(valueC) + R"(,"ValueA":50,"ValueB":5,"Live":)" +
         (live ? "true" : "false") + "}}";
}

class CatalogueFixture : public UI::Testing::SessionScreenFixture {
 protected:
  CatalogueFixture() {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("catalogue");
    const struct {
      const char* key;
      const char* name;
      int level;
      int valueC;
      bool live;
    } entries[] = {{"wild_01", "Thornwood", 1, 2, false},
                   {"wild_02", "Mossy Ford", 12, 0, false},
                   {"wild_03", "Hollow Oak", 3, 1, false},
                   {"ruin_01", "Old Gate", 5, 4, false},
                   {"depth_01", "Deep Well", 2, 3, true}};
    for (const auto& e : entries) {
      // The file name only has to be unique in the bundle; loads go by the content key, which for
      // "wild_01" is "Catalogue/Entries/wild_01.entry".
      packager.AddTextFile("catalogue", std::string(e.key) + ".asset.json",
                           EntryAsset(e.key, e.name, e.level, e.valueC, e.live),
                           EntryCatalogue::ContentKey(e.key));
    }
    packager.AddTextFile(
        "catalogue", "team.asset.json",
        R"({"type":"CatalogueTeamDefinition","fields":{"Name":"Brannoc","KindIndex":0,"Number":101,"Key":"AltFamilyCompanionA"}})",
        "Enemies/Alt/AltFamilyCompanionA.team");
    for (const char* stage : {"wild_01", "ruin_01"}) {
      packager.AddTextFile(
          "catalogue", std::string(stage) + ".stage.asset.json",
          R"({"type":"StageDefinitionAsset","fields":{"OpponentIds":["enemy_024"]}})",
          "Battles/" + std::string(stage) + ".def");
    }
    // Build takes the files added so far, so a new definition has to be added above this line to
    // be served.
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    StartSession();
    state_->PickList = std::vector<std::int64_t>();
    // The pager reads this as the player's level. At 10, "wild_02" with level 12 is blocked by
    // level and the other served entries, at 5 or below, are not.
    state_->Profile->WalletE = 10;
  }

  // The shipped screen over this counts answer, its start ended.
  Engine::Ref<CatalogueScreen> OpenScreen(
      TestSupport::SessionAnswer counts = TestSupport::SessionAnswer::Json("{}")) {
    // Routed before the screen exists, because its start asks for the counts. The default "{}"
    // names no entry, and an entry the counts lack counts 0.
    session_.Route("GET", "account/393", std::move(counts));
    auto prefab =
        Engine::Resources::Load<Engine::GameObject>("UI/Panels/Catalogue/CatalogueScreen");
    EXPECT_TRUE(prefab);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing prefab fails the
    // test and hands the caller an empty Ref.
    if (!prefab) return {};
    Engine::Ref<CatalogueScreen> screen =
        Engine::Object::Instantiate(prefab)->GetComponent<CatalogueScreen>();
    world_.Step();
    Settle();
    return screen;
  }

  // An entry made in code (kept alive by the fixture).
  Engine::Ref<CatalogueEntry> Entry(std::string key, int level = 1, std::int64_t valueC = 1) {
    auto entry = Engine::ScriptableObject::CreateInstance<CatalogueEntry>();
    entry->Key = key;
    entry->Name = "Entry " + key;
    entry->Level = level;
    entry->ValueC = valueC;
    // Kept until the fixture ends, so entries of an earlier list stay valid after a test sets a
    // new one.
    made_.push_back(entry);
    return Engine::Ref<CatalogueEntry>(entry);
  }
  // Keys count from 1: Entries(3) gives "e1", "e2", "e3", each at level 1 and so open to the
  // fixture's player. A count of 0 gives an empty list.
  EntryCatalogue::Entries Entries(int count) {
    EntryCatalogue::Entries list;
    for (int i = 1; i <= count; ++i) list.push_back(Entry("e" + std::to_string(i)));
    return list;
  }

  static Engine::Ref<CatalogueEntryPager> PagerOf(const Engine::Ref<CatalogueScreen>& screen) {
    return screen->ListObject()->GetComponent<CatalogueEntryPager>();
  }
  static Engine::Ref<CatalogueEntryDetail> DetailOf(const Engine::Ref<CatalogueScreen>& screen) {
    return screen->DetailObject()->GetComponent<CatalogueEntryDetail>();
  }
  // The index is the slot on the current page, not the place in the list: after one NextPage, slot
  // 0 shows the fourth entry. An index past the slots throws from at().
  static Engine::Ref<CatalogueEntryCell> CellOf(const Engine::Ref<CatalogueEntryPager>& pager,
                                                std::size_t i) {
    return pager->Slots().at(i)->GetComponent<CatalogueEntryCell>();
  }
  // An empty Ref counts as not shown, so a false answer does not prove that the object exists.
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
    return object && object->ActiveSelf();
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  std::vector<std::shared_ptr<CatalogueEntry>> made_;
};

}  // namespace Tarv::UI::Panels::Testing
