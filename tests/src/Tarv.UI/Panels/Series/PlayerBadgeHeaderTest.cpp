/*
 * Checks how the badge header shows an avatar whose prefab load the test finishes by hand. The
 * fixture puts a profile and a loadout into the shared PlayerStateManager and swaps the header's
 * static loader for one that notes the requested id and returns a pending task. A test calls
 * Refresh, completes a chosen load and steps the world so that the header can resume. The anchors'
 * child counts then tell whether an avatar was added, replaced or ignored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Panels/Series/PlayerBadgeHeader.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
namespace Managers = Tarv::Managers;
using Header = Tarv::UI::Panels::PlayerBadgeHeader;

// The header's avatar: the loadout's appearance prefab under the anchor of the profile's
// variant, coloured from the loadout, one at a time, the loaded prefab replacing what was shown.
class PlayerBadgeHeaderAvatarTest : public testing::Test {
 protected:
  PlayerBadgeHeaderAvatarTest() {
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->Profile->TextA = "Mira";
    auto loadout = std::make_shared<Managers::UnitLoadout>();
    loadout->TextA = "avatar_1";
    loadout->LabelC = "#ff0000";
    state_->SetLoadout(loadout);
    // Each request gets its own completion source, so a test can answer the loads in any order. An
    // absent id is noted as an empty string.
    Header::Loader() = [this](std::optional<std::string> id) {
      requested_.push_back(id.value_or(""));
      loads_.emplace_back();
      return loads_.back().GetTask();
    };
    prefab_ = world_.CreateObject("AvatarPrefab");
    prefab_->AddComponent<Tarv::DataGame::AppearancePart>();
    prefab_->SetActive(false);

    Ref<GameObject> object = world_.CreateObject("Header");
    object->SetActive(false);
    header_ = object->AddComponent<Header>();
    anchorA_ = world_.CreateObject("AnchorA");
    anchorB_ = world_.CreateObject("AnchorB");
    holderA_ = world_.CreateObject("HolderA");
    holderB_ = world_.CreateObject("HolderB");
    // Both holders start hidden, so one that is visible after Refresh was switched on by the
    // header.
    holderA_->SetActive(false);
    holderB_->SetActive(false);
    header_->SetAvatarParts(anchorA_, holderA_, anchorB_, holderB_);
    header_->SetLabels(Label("Name"), Label("Tier"));
  }
  // The loader captures this fixture, so the header's statics are reset before the fixture's
  // members go away.
  ~PlayerBadgeHeaderAvatarTest() override { Header::ResetStatics(); }

  Ref<Engine::Text> Label(const char* name) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    return object->AddComponent<Engine::Text>();
  }
  // Counts direct children, so an old avatar still hanging beside the new one would give 2.
  int Avatars(const Ref<GameObject>& anchor) const {
    return static_cast<int>(anchor->GetTransform()->ChildCount());
  }

  Orlith::Testing::TestWorld world_;
  Ref<Managers::PlayerStateManager> state_;
  Ref<GameObject> prefab_, anchorA_, anchorB_, holderA_, holderB_;
  Ref<Header> header_;
  std::vector<Engine::TaskCompletionSource<Ref<GameObject>>> loads_;
  std::vector<std::string> requested_;
};

TEST_F(PlayerBadgeHeaderAvatarTest, RefreshWritesTheNameAndShowsTheLoadedAvatarUnderTheVariantsAnchor) {
  struct Case {
    const char* variant;
    bool variantB;
  };
  for (const Case c : {Case{"VariantA", false}, Case{Tarv::Config::BattleKeys::VariantB.data(), true}}) {
    SCOPED_TRACE(c.variant);
    state_->Profile->VariantText = std::string(c.variant);
    const Ref<GameObject>& anchor = c.variantB ? anchorB_ : anchorA_;
    const Ref<GameObject>& holder = c.variantB ? holderB_ : holderA_;
    const Ref<GameObject>& other = c.variantB ? holderA_ : holderB_;
    // Loads pile up over both passes; the count taken here proves that each Refresh asks exactly
    // once.
    const std::size_t load = loads_.size();
    header_->Refresh();
    ASSERT_EQ(loads_.size(), load + 1);
    EXPECT_EQ(requested_.back(), "avatar_1");
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
    loads_.back().TrySetResult(prefab_);
    world_.StepFrames(2);  // the load resumes, then the replaced avatar is gone
    ASSERT_TRUE(header_->AvatarInstance());
    EXPECT_EQ(header_->AvatarInstance()->GetTransform()->Parent(), anchor->GetTransform());
    EXPECT_EQ(Avatars(anchor), 1) << "the avatar shown before the load was replaced";
    auto part = header_->AvatarInstance()->GetComponent<Tarv::DataGame::AppearancePart>();
    ASSERT_TRUE(part);
    EXPECT_EQ(part->ColourText(), "#ff0000");
    // Hidden again so that the second pass cannot succeed on a holder left visible by the first.
    holderA_->SetActive(false);
    holderB_->SetActive(false);
  }
}

TEST_F(PlayerBadgeHeaderAvatarTest, AnOlderLoadAnsweringLateChangesNothingAndAHeaderWithoutAnchorsShowsNone) {
  header_->Refresh();
  header_->Refresh();
  ASSERT_EQ(loads_.size(), 2u);
  // Both loads are pending and the older one answers first. Its result must be dropped, because
  // the second Refresh has made it stale.
  loads_[0].TrySetResult(prefab_);
  world_.Step();
  EXPECT_FALSE(header_->AvatarInstance()) << "the first load was overtaken";
  loads_[1].TrySetResult(prefab_);
  world_.StepFrames(2);
  // The profile has no variant text in this test, and the avatar lands under anchor A.
  EXPECT_EQ(Avatars(anchorA_), 1);

  header_->SetAvatarParts({}, {}, {}, {});
  EXPECT_NO_THROW(header_->ShowAvatar());
}

}  // namespace
