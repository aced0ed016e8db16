// The party a battle mode saves before it installs its own: given back once, whichever of the
// mode's restore and its scene's unloading comes first; another scene's unloading leaves it
// armed; a manager gone meanwhile is not touched.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Modes/PlayerStateSnapshot.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::BattleModes {
namespace {

using Profiles = Managers::PlayerStateManager::Profiles;

// Makes a new object on each call, so comparing pointers later tells the very profile from an
// equal copy.
std::shared_ptr<Managers::UnitProfile> Named(const char* name) {
  auto profile = std::make_shared<Managers::UnitProfile>();
  profile->Name = name;
  return profile;
}

// Starts from a known party, picks 11 and 12 with two profiles, and counts the pick list events to
// show how often a restore took effect.
class PlayerStateSnapshotTest : public testing::Test {
 protected:
  PlayerStateSnapshotTest() {
    state_ = Managers::PlayerStateManager::Instance();
    state_->PickList = std::vector<std::int64_t>{11, 12};
    saved_ = Profiles{Named("Kestrel"), Named("Wren")};
    state_->SetEntries(saved_);
    // Subscribed after the starting party is in place, so nothing that setting it up raises is
    // counted.
    Core::TypeEventBus::Subscribe<Managers::PickListChanged>(handler_);
  }
  ~PlayerStateSnapshotTest() override {
    // The handler is bound to this fixture and the bus outlives it, so it has to be taken off
    // here.
    Core::TypeEventBus::Unsubscribe<Managers::PickListChanged>(handler_);
  }

  // What a mode does after the snapshot: its own party.
  void InstallModeParty() {
    // Leaves pick 99 and one profile, so both halves differ from the saved party and a restore
    // that misses one of them is noticed.
    state_->ResetList();
    state_->AddPickedId(99);
    state_->RefreshFrom(std::make_unique<Profiles>(Profiles{Named("Guest")}).get());
    // Zeroed last: the tests count the events raised after the mode's party is in.
    changes_ = 0;
  }
  // Raises the unload event by hand; no scene is really unloaded, the handle's number alone tells
  // scenes apart.
  static void Unload(Engine::Scene scene) { Engine::SceneManager::SceneUnloaded().Invoke(scene); }

  // A fatal check here ends this method, not the test that called it.
  void ExpectSavedParty() const {
    ASSERT_TRUE(state_->PickList.has_value());
    EXPECT_EQ(*state_->PickList, (std::vector<std::int64_t>{11, 12}));
    ASSERT_TRUE(state_->Entries().has_value());
    ASSERT_EQ(state_->Entries()->size(), 2u);
    // Shallow: the very profiles the manager held.
    EXPECT_EQ((*state_->Entries())[0], saved_[0]);
    EXPECT_EQ((*state_->Entries())[1], saved_[1]);
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  Profiles saved_;
  int changes_ = 0;
  void OnChanged(const Managers::PickListChanged&) { ++changes_; }
  Core::TypeEventBus::Handler<Managers::PickListChanged> handler_ =
      Core::TypeEventBus::Handler<Managers::PickListChanged>::Bind(
          this, &PlayerStateSnapshotTest::OnChanged);
};

TEST_F(PlayerStateSnapshotTest, TheModesRestoreGivesThePartyBackOnceAndTheUnloadDoesNothingMore) {
  const Engine::Scene scene(41);
  PlayerStateSnapshot snapshot(scene);
  InstallModeParty();

  snapshot.Restore();
  ExpectSavedParty();
  // One event for the whole restore, although both the picks and the profiles are put back.
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(snapshot.Restored());

  // The party changes again after the restore: neither a second restore nor the unload undo it.
  InstallModeParty();
  snapshot.Restore();
  Unload(scene);
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{99});
  EXPECT_EQ(changes_, 0);
}

TEST_F(PlayerStateSnapshotTest, OnlyTheUnloadOfItsOwnSceneRestores) {
  const Engine::Scene mode(41);
  PlayerStateSnapshot snapshot(mode);
  InstallModeParty();

  Unload(Engine::Scene(42));
  EXPECT_FALSE(snapshot.Restored());
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{99});
  EXPECT_EQ(changes_, 0);

  Unload(mode);
  EXPECT_TRUE(snapshot.Restored());
  ExpectSavedParty();
  EXPECT_EQ(changes_, 1);
}

TEST_F(PlayerStateSnapshotTest, AManagerWithoutProfilesGetsNoneBack) {
  // No profiles is a state of its own: the restore must bring back the missing value, not an empty
  // list, and still return the picks.
  state_->SetEntries(std::nullopt);
  PlayerStateSnapshot snapshot(Engine::Scene(41));
  InstallModeParty();

  snapshot.Restore();
  EXPECT_FALSE(state_->Entries().has_value());
  EXPECT_EQ(*state_->PickList, (std::vector<std::int64_t>{11, 12}));
}

TEST_F(PlayerStateSnapshotTest, AManagerDestroyedMeanwhileIsLeftAloneAndTheSnapshotStopsListening) {
  // Counted against the number at the start, as other code may be listening as well.
  const std::size_t listeners = Engine::SceneManager::SceneUnloaded().Count();
  const Engine::Scene scene(41);
  PlayerStateSnapshot snapshot(scene);
  EXPECT_EQ(Engine::SceneManager::SceneUnloaded().Count(), listeners + 1);
  // Immediate, so the manager is already gone when the restore runs on the next line.
  Engine::Object::DestroyImmediate(state_->GetGameObject());

  snapshot.Restore();
  // The restore counts as done although there was nothing to write to, and it also ends the
  // listening.
  EXPECT_TRUE(snapshot.Restored());
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(Engine::SceneManager::SceneUnloaded().Count(), listeners);
  Unload(scene);
  EXPECT_EQ(changes_, 0);
}

TEST_F(PlayerStateSnapshotTest, ADroppedSnapshotNoLongerListens) {
  const std::size_t listeners = Engine::SceneManager::SceneUnloaded().Count();
  const Engine::Scene scene(41);
  {
    // The inner scope destroys the snapshot while the mode's party is installed; its end drops the
    // listener but restores nothing, so pick 99 stays.
    PlayerStateSnapshot replaced(scene);
    InstallModeParty();
  }
  EXPECT_EQ(Engine::SceneManager::SceneUnloaded().Count(), listeners);
  Unload(scene);
  EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{99});
}

}  // namespace
}  // namespace Tarv::UI::BattleModes
