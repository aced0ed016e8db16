// The loadout editing screen's routes of the demo account over loopback: the first entry holds
// items of slot categories 1 to 4, a saved loadout comes back in the next state read slot by
// slot, and the single use of a usable stackable answers the client's not-usable code when
// none is held (nothing changes), while the overlay's sale on the same path still sells.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/SingleAttemptApi.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditingTexts.h"
#include "Tarv.UI/Character/Loadout/SpecialItemIds.h"
#include "tests/src/Tarv.UI/Character/Profile/HubChoiceDemoFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::DataScreens {
namespace {

namespace Demo = TestSupport::DemoTexts;

// The ids of the list that the category does not hold.
template <std::size_t N>
std::vector<std::string> Missing(const Dto::InventoryPartRecord::Entries& entries,
                                 const std::string_view (&ids)[N]) {
  std::vector<std::string> missing;
  for (std::string_view id : ids) {
    const bool held = entries && std::any_of(entries->begin(), entries->end(),
                                             [&](const auto& entry) { return entry.id == id; });
    if (!held) missing.emplace_back(id);
  }
  return missing;
}

std::int64_t Held(const Dto::InventoryPartRecord::Entries& entries, const std::string& id) {
  std::int64_t held = 0;
  if (entries) {
    for (const auto& entry : *entries) held += entry.id == id ? entry.amount : 0;
  }
  return held;
}

class LoadoutDemoTest : public Testing::HubChoiceDemoFixture {
 protected:
  // The failure of a call: its status and error code; {0, ""} when it succeeded.
  template <class T>
  std::pair<std::int32_t, std::string> Outcome(Engine::Task<T> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    try {
      (void)std::move(task).Result();
    } catch (const Http::ApiException& error) {
      const auto& body = error.ErrorBody();
      return {error.StatusCode(), body && body->Code ? *body->Code : std::string()};
    }
    return {0, ""};
  }
};

TEST_F(LoadoutDemoTest, TheSlotCategoriesAreHeldAndASavedLoadoutComesBackSlotBySlot) {
  Enter();
  std::shared_ptr<Dto::StateRecord> state = ReRead();
  ASSERT_TRUE(state && state->inventory && state->loadout);
  // Slots 1 to 4 are the categories A, B, D and C (other families hold items there too).
  EXPECT_EQ(Missing(state->inventory->categoryA, Demo::kDataHeldSlot1), std::vector<std::string>{});
  EXPECT_EQ(Missing(state->inventory->categoryB, Demo::kDataHeldSlot2), std::vector<std::string>{});
  EXPECT_EQ(Missing(state->inventory->categoryD, Demo::kDataHeldSlot3), std::vector<std::string>{});
  EXPECT_EQ(Missing(state->inventory->categoryC, Demo::kDataHeldSlot4), std::vector<std::string>{});

  // Slots 1 to 5 (slot 4 empty), then the colour code.
  EXPECT_EQ(Outcome(Http::AccountApi::Patch403("plain_04", "tinted_12", "IncludedIdB10",
                                               std::nullopt, "twosided_35", "#F2C14E")),
            std::make_pair(0, std::string()));
  std::shared_ptr<Dto::StateRecord> after = ReRead();
  ASSERT_TRUE(after && after->loadout);
  EXPECT_EQ(after->loadout->equippedA, "plain_04");
  EXPECT_EQ(after->loadout->equippedB, "tinted_12");
  EXPECT_EQ(after->loadout->equippedD, "IncludedIdB10");
  EXPECT_EQ(after->loadout->equippedC, std::nullopt);
  EXPECT_EQ(after->loadout->equippedE, "twosided_35");
  EXPECT_EQ(after->loadout->textA, "#F2C14E");
}

TEST_F(LoadoutDemoTest, AUseWithNoneLeftAnswersTheNotUsableCodeAndTheSaleStillSells) {
  Enter();
  const std::string usable(SpecialItemIds::kUseSet[0]);
  std::shared_ptr<Dto::StateRecord> before = ReRead();
  ASSERT_TRUE(before && before->inventory);
  ASSERT_EQ(Held(before->inventory->stackables, usable), 0);
  EXPECT_EQ(Outcome(Http::SingleAttemptApi::PostOnce1043(usable, 1)),
            std::make_pair(LoadoutTexts::kNotUsableStatus,
                           std::string(LoadoutTexts::kNotUsableCode)));
  std::shared_ptr<Dto::StateRecord> after = ReRead();
  ASSERT_TRUE(after && after->inventory);
  EXPECT_EQ(Held(after->inventory->stackables, usable), 0);

  // The overlay's sale goes through the same path: one of its items is still sold.
  const std::int64_t shards = Held(after->inventory->stackables, "shard");
  ASSERT_GT(shards, 0);
  EXPECT_EQ(Outcome(Http::SingleAttemptApi::PostOnce1043("shard", 1)),
            std::make_pair(0, std::string()));
  EXPECT_EQ(Held(ReRead()->inventory->stackables, "shard"), shards - 1);
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
