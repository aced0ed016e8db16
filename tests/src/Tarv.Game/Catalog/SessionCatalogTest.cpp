#include "Tarv.Game/Catalog/SessionCatalog.h"

#include <gtest/gtest.h>

#include "Tarv.Managers/PlayerStateManager.h"
#include "tests/src/Tarv.Game/StateRecords.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

std::shared_ptr<CatalogSlotRecord> Slots(std::array<std::optional<std::string>, 5> slots) {
  auto record = std::make_shared<CatalogSlotRecord>();
  record->Slots = std::move(slots);
  return record;
}

class SessionCatalogTest : public testing::Test {
 protected:
  Engine::Ref<Data::DataDefinition> Item(const std::string& id) {
    auto item = std::make_shared<Data::DataDefinition>();
    item->Engine::Object::SetName(id);
    items_.push_back(item);
    return Engine::Ref<Data::DataDefinition>(item);
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Data::DataDefinition>> items_;
};

TEST_F(SessionCatalogTest, LookupsFallBackAsEachCatalogueSays) {
  EXPECT_EQ(SessionCatalog::FindB("x"), nullptr);
  EXPECT_EQ(SessionCatalog::FindC("x"), nullptr);
  SessionCatalog::SetEntriesA({{"a1", "b", "c", "d"}});
  SessionCatalog::SetEntriesB({{"b1", "1", "2"}, {"b2", "3", "4"}});
  EXPECT_EQ(SessionCatalog::FindA("a1").TextD, "d");
  CatalogEntryA fallback = SessionCatalog::FindA("missing");
  EXPECT_EQ(fallback.Key, "default");
  EXPECT_EQ(SessionCatalog::EntriesA().size(), 1u);
  EXPECT_EQ(SessionCatalog::FindB("b2")->ValueA, "3");
  EXPECT_EQ(SessionCatalog::FindB("B2")->Key, "b1");
  SessionCatalog::SetSecondValueB("b2", "new");
  SessionCatalog::SetSecondValueB("none", "ignored");
  EXPECT_EQ(SessionCatalog::FindB("b2")->ValueB, "new");
}

TEST_F(SessionCatalogTest, SellingTheLastUnitReplacesItInEverySlotByTheEquippedItem) {
  Dto::StateRecord state =
      Testing::FullState({"sword", "plate", std::nullopt, std::nullopt, std::nullopt}, {});
  Managers::PlayerStateManager::Instance()->LoadFromState(&state);
  SessionCatalog::SetEntriesB({{"b1", "old", "x"}});
  SessionCatalog::SetEntriesC(
      {{"c1", "v", Slots({"axe", "axe", "ring", std::nullopt, std::nullopt})},
       {"c2", "v", nullptr},
       {"c3", "v", Slots({"bow", std::nullopt, std::nullopt, std::nullopt, "axe"})}});
  SessionCatalog::ReleaseItemFromSlots(Item("axe"));
  const auto& entries = SessionCatalog::EntriesC();
  EXPECT_EQ(entries[0].SlotRecord->Slots,
            (std::array<std::optional<std::string>, 5>{"sword", "plate", "ring", std::nullopt,
                                                       std::nullopt}));
  EXPECT_EQ(entries[2].SlotRecord->Slots[0], "bow");
  EXPECT_EQ(entries[2].SlotRecord->Slots[4], std::nullopt);
  EXPECT_EQ(SessionCatalog::FindB("b1")->ValueA, "old");
}

TEST_F(SessionCatalogTest, AnItemStillOwnedChangesNothing) {
  Dto::StateRecord state = Testing::FullState(
      {"sword", std::nullopt, std::nullopt, std::nullopt, std::nullopt}, {{"axe", 1}});
  Managers::PlayerStateManager::Instance()->LoadFromState(&state);
  SessionCatalog::SetEntriesC(
      {{"c1", "v", Slots({"axe", std::nullopt, std::nullopt, std::nullopt, std::nullopt})}});
  SessionCatalog::ReleaseItemFromSlots(Item("axe"));
  EXPECT_EQ(SessionCatalog::EntriesC()[0].SlotRecord->Slots[0], "axe");
}

TEST_F(SessionCatalogTest, WithoutAPlayerStateNothingHappens) {
  SessionCatalog::SetEntriesC(
      {{"c1", "v", Slots({"axe", std::nullopt, std::nullopt, std::nullopt, std::nullopt})}});
  SessionCatalog::ReleaseItemFromSlots(Item("axe"));
  EXPECT_EQ(SessionCatalog::EntriesC()[0].SlotRecord->Slots[0], "axe");
  EXPECT_FALSE(Managers::PlayerStateManager::HasInstance());
}

}  // namespace
}  // namespace Tarv::Game
