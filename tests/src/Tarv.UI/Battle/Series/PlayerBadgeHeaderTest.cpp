/*
 * Checks a player header component in two fixtures, one for its avatar and one for its tiers and
 * series badge. The avatar tests replace the header's static loader with one that hands out
 * unanswered tasks, so a test decides when, and in which order, each load completes. The tier
 * tests hand the header real switchers and pictures, then read back which child or sprite is
 * showing. Tiers must be set before the series badge is shown, because the badge call receives
 * just the key and relies on the stored tier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Battle/Series/PlayerBadgeHeader.h"
#include "Tarv.UI/Battle/Series/SeriesTexts.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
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
  // The header's object is deactivated before the component goes on and is not activated again, so
  // the loads a test counts come from its own Refresh calls.
  PlayerBadgeHeaderAvatarTest() {
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->Profile->TextA = "Mira";
    auto loadout = std::make_shared<Managers::UnitLoadout>();
    loadout->TextA = "avatar_1";
    loadout->LabelC = "#ff0000";
    state_->SetLoadout(loadout);
    // The loader is static and captures this fixture, which is why the destructor has to reset it.
    // Entry i of loads_ belongs to entry i of requested_, and a missing id is recorded as an empty
    // string.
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
    // Both holders start hidden, so a holder found active was switched on by the header.
    holderA_->SetActive(false);
    holderB_->SetActive(false);
    header_->SetAvatarParts(anchorA_, holderA_, anchorB_, holderB_);
    header_->SetLabels(Label("Name"), Label("Tier"));
  }
  // Without the reset the static loader would keep a pointer to a destroyed fixture and the next
  // header to load would call through it.
  ~PlayerBadgeHeaderAvatarTest() override { Header::ResetStatics(); }

  Ref<Engine::Text> Label(const char* name) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    return object->AddComponent<Engine::Text>();
  }
  int Avatars(const Ref<GameObject>& anchor) const {
    return static_cast<int>(anchor->GetTransform()->ChildCount());
  }

  // Declared first and therefore destroyed last: the references below go away while the world
  // still exists.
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
  // The same header serves both rounds, so the second starts with the avatar of the first still in
  // place and has to move over to the other anchor.
  for (const Case c : {Case{"VariantA", false}, Case{Tarv::Config::BattleKeys::VariantB.data(), true}}) {
    SCOPED_TRACE(c.variant);
    state_->Profile->VariantText = std::string(c.variant);
    const Ref<GameObject>& anchor = c.variantB ? anchorB_ : anchorA_;
    const Ref<GameObject>& holder = c.variantB ? holderB_ : holderA_;
    const Ref<GameObject>& other = c.variantB ? holderA_ : holderB_;
    // Taken before the refresh, so the check is for exactly one new load: 0 becomes 1 in the first
    // round, 1 becomes 2 in the second.
    const std::size_t load = loads_.size();
    header_->Refresh();
    ASSERT_EQ(loads_.size(), load + 1);
    EXPECT_EQ(requested_.back(), "avatar_1");
    // The holder is switched while the load is still unanswered; it does not wait for the avatar.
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
    // Hidden again for the next round, otherwise the holder shown in this one would fail the check
    // on the other holder.
    holderA_->SetActive(false);
    holderB_->SetActive(false);
  }
}

TEST_F(PlayerBadgeHeaderAvatarTest, AnOlderLoadAnsweringLateChangesNothingAndAHeaderWithoutAnchorsShowsNone) {
  // Two refreshes with no answer between them leave two loads open, and the second one is current.
  // The variant is left at its default, for which the avatar is expected under anchor A.
  header_->Refresh();
  header_->Refresh();
  ASSERT_EQ(loads_.size(), 2u);
  loads_[0].TrySetResult(prefab_);
  world_.Step();
  EXPECT_FALSE(header_->AvatarInstance()) << "the first load was overtaken";
  // The current load still works after the stale answer, and a count of 1 shows that the stale one
  // added no avatar of its own.
  loads_[1].TrySetResult(prefab_);
  world_.StepFrames(2);
  EXPECT_EQ(Avatars(anchorA_), 1);

  header_->SetAvatarParts({}, {}, {}, {});
  EXPECT_NO_THROW(header_->ShowAvatar());
}

// The tiers and the series badge: the two tier badges and the switcher follow SetTiers, and the
// badge and course pictures show only for the two tiers the third series grants.
class PlayerBadgeHeaderTiersTest : public testing::Test {
 protected:
  PlayerBadgeHeaderTiersTest() {
    header_ = world_.CreateObject("Header")->AddComponent<Header>();
    first_ = Badge("FirstTier");
    second_ = Badge("SecondTier");
    switcher_ = Switcher("TierSwitcher");
    badge_ = Picture("Badge");
    course_ = Picture("Course");
    // The position in this list is what ties a sprite to its key: kBadgeKeys[2] shows
    // badgeSprites_[2].
    for (int k = 0; k < 5; ++k) badgeSprites_.push_back(NewSprite());
    firstCourse_ = NewSprite();
    secondCourse_ = NewSprite();
    header_->SetTierParts(first_, second_, switcher_);
    header_->SetBadgeParts(badge_, badgeSprites_, course_, firstCourse_, secondCourse_);
  }

  // The test holds what it makes: a reference does not keep a sprite alive.
  Ref<Engine::Sprite> NewSprite() {
    sprites_.push_back(Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 2, 2)));
    return sprites_.back();
  }
  // A switcher over nine children, one per tier 0 to 8.
  Ref<Tarv::UI::ChildSwitcher> Switcher(const char* name) {
    Ref<GameObject> object = world_.CreateObject(name);
    std::vector<Ref<GameObject>> children;
    for (int tier = 0; tier <= 8; ++tier) {
      Ref<GameObject> child = world_.CreateObject("Tier" + std::to_string(tier));
      child->GetTransform()->SetParent(object->GetTransform());
      children.push_back(child);
    }
    Ref<Tarv::UI::ChildSwitcher> switcher = object->AddComponent<Tarv::UI::ChildSwitcher>();
    // Children are handed over in tier order, so the switcher's index equals the tier.
    switcher->SetObjects(children);
    return switcher;
  }
  // The badge sits on its switcher's own object and is wired by hand, as no scene document does it
  // here.
  Ref<Tarv::UI::TierBadge> Badge(const char* name) {
    Ref<Tarv::UI::ChildSwitcher> switcher = Switcher(name);
    Ref<Tarv::UI::TierBadge> badge = switcher->GetGameObject()->AddComponent<Tarv::UI::TierBadge>();
    badge->switcher_ = switcher;
    return badge;
  }
  Ref<Engine::Image> Picture(const char* name) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
    // Hidden from the start, so a visible picture means the header showed it.
    object->SetActive(false);
    return image;
  }

  Orlith::Testing::TestWorld world_;
  // Initialised before the constructor body runs, which already cuts sprites from it.
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(2, 2);
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
  Ref<Header> header_;
  Ref<Tarv::UI::TierBadge> first_, second_;
  Ref<Tarv::UI::ChildSwitcher> switcher_;
  Ref<Engine::Image> badge_, course_;
  std::vector<Ref<Engine::Sprite>> badgeSprites_;
  Ref<Engine::Sprite> firstCourse_, secondCourse_;
};

TEST_F(PlayerBadgeHeaderTiersTest, TheBadgeAndCourseShowForTiersFiveAndSixOnly) {
  namespace SeriesTexts = Tarv::UI::Panels::SeriesTexts;
  struct Case {
    const char* name;
    int from, to;
    std::string key;
    int badge;   // index of the badge sprite shown, -1: the badge picture stays hidden
    int course;  // 1 or 2: that course's picture, 0: hidden
  };
  // The second tier decides the course: 5 gives the first, 6 the second, 7 none. The key decides
  // the badge, but just when the tier qualifies: the last case has a valid key and still shows
  // nothing, while the unknown key at tier 5 keeps its course picture.
  const Case cases[] = {
      {"the first course's tier with the third key", 3, 5, std::string(SeriesTexts::kBadgeKeys[2]), 2, 1},
      {"the second course's tier with the last key", 5, 6, std::string(SeriesTexts::kBadgeKeys[4]), 4, 2},
      {"a key that is no badge key shows the course only", 3, 5, "badge-unknown", -1, 1},
      {"another tier shows neither", 5, 7, std::string(SeriesTexts::kBadgeKeys[0]), -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sprites and visibility are cleared so that one case cannot pass on what the case before it
    // left.
    badge_->GetGameObject()->SetActive(false);
    badge_->SetSprite({});
    course_->GetGameObject()->SetActive(false);
    course_->SetSprite({});

    // With 3 and 5 the first badge goes to 3, while the second badge, the switcher and the stored
    // tier all go to 5.
    header_->SetTiers(c.from, c.to);
    EXPECT_EQ(header_->StoredTier(), c.to);
    EXPECT_EQ(first_->switcher_->Index(), c.from);
    EXPECT_EQ(second_->switcher_->Index(), c.to);
    EXPECT_EQ(switcher_->Index(), c.to);
    EXPECT_TRUE(switcher_->objects_[static_cast<std::size_t>(c.to)]->ActiveSelf());

    header_->ShowSeriesBadge(c.key);
    EXPECT_EQ(badge_->GetGameObject()->ActiveSelf(), c.badge >= 0);
    if (c.badge >= 0) {
      EXPECT_EQ(badge_->Sprite(), badgeSprites_[static_cast<std::size_t>(c.badge)]);
    }
    EXPECT_EQ(course_->GetGameObject()->ActiveSelf(), c.course != 0);
    if (c.course != 0) {
      EXPECT_EQ(course_->Sprite(), c.course == 1 ? firstCourse_ : secondCourse_);
    }
  }
}

TEST_F(PlayerBadgeHeaderTiersTest, AHeaderWithoutBadgesOrSwitcherOnlyStoresTheTier) {
  // The header loses its references but the fixture keeps its own, so the checks below can tell
  // that the parts were not touched. Tier 6 with a valid key would otherwise show both pictures.
  header_->SetTierParts({}, {}, {});
  header_->SetBadgeParts({}, {}, {}, {}, {});
  header_->SetTiers(3, 6);
  EXPECT_EQ(header_->StoredTier(), 6);
  EXPECT_NO_THROW(header_->ShowSeriesBadge(Tarv::UI::Panels::SeriesTexts::kBadgeKeys[1]));
  EXPECT_EQ(first_->switcher_->Index(), 0);
  EXPECT_EQ(switcher_->Index(), 0);
  EXPECT_FALSE(badge_->GetGameObject()->ActiveSelf());
}

}  // namespace
