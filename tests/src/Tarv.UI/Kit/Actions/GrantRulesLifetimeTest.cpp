// The grant applier reads a screen's rule table at the call and keeps its own copy for work
// that outlives it: a table gone before an item's definition arrives still decides what the
// missing definition does and how the later entries are credited.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Debug.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using Definition = std::shared_ptr<Data::DataDefinition>;

TEST(GrantRulesLifetimeTest, ATableGoneBeforeTheLookupEndsStillRulesTheRestOfTheAnswer) {
  struct Case {
    const char* name;
    MissingDefinition missing;
    bool faults;
    std::int64_t balance;  // the entry after the item
  };
  const Case cases[] = {
      {"skipped with a warning", MissingDefinition::SkipWithWarning, false, 5},
      {"failing the action", MissingDefinition::FailAction, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orlith::Testing::TestWorld world;
    Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Managers::PlayerProfile>();
    Engine::TaskCompletionSource<Definition> lookup;
    Engine::Task<void> applied;
    {
      GrantRules rules = GrantPresets::ScreenLoop({});
      rules.showDialog = false;
      rules.missing = c.missing;
      rules.lookup = [lookup](std::optional<std::string>) { return lookup.GetTask(); };
      std::vector<GrantEntry> entries = {{"unnamed kind", "item_1", 1},
                                         {std::string(Keys::kGrantBalance), "", 5}};
      applied = GrantApplier::ApplyAndShowAsync(rules, std::move(entries));
    }  // the screen's table is gone; the item's definition has not come yet
    world.Step();
    EXPECT_FALSE(applied.IsCompleted());
    EXPECT_EQ(account->Balance, 0);
    lookup.TrySetResult(Definition());
    ASSERT_TRUE(world.RunUntil([&] { return applied.IsCompleted(); }, 1.0));
    EXPECT_EQ(applied.IsFaulted(), c.faults);
    EXPECT_EQ(account->Balance, c.balance);
    EXPECT_EQ(world.Logged(Engine::LogType::Warning, "item_1"), !c.faults);
  }
}

}  // namespace
}  // namespace Tarv::UI
