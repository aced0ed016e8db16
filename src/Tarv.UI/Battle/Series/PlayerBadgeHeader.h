#pragma once
// PlayerBadgeHeader: who the player is and where they stand: the name, the tier code's text,
// a from/to pair of tier badges, a child switcher by tier and, for the two tiers the third
// series grants (5 and 6), the badge picture of the chosen badge key and the course picture.
// Placed on its own in a screen it refreshes itself 0.2 s (scaled) after it starts; a result
// view sets the tiers first and then the badge, which depends on the stored tier.
// The avatar is the appearance prefab of the player's loadout (the character model family,
// Items/EquipmentC/<id>/<id>), placed under the anchor of the profile's variant with its holder
// shown and its AppearancePart coloured from the loadout's body colours. Every reference is
// optional except the two labels Refresh writes.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class PlayerBadgeHeader final : public Engine::Behaviour {
  ENGINE_COMPONENT(PlayerBadgeHeader, Engine::Behaviour)
  ENGINE_FIELDS(nameLabel_, tierLabel_, avatarAnchorB_, avatarAnchorA_, avatarHolderB_,
                avatarHolderA_, firstTierBadge_, secondTierBadge_, tierSwitcher_, badgeImage_,
                badgeSprites_, courseImage_, firstCourseSprite_, secondCourseSprite_,
                refreshOnStart_)

 public:
  PlayerBadgeHeader() = default;

  using AvatarLoader =
      std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(std::optional<std::string>)>;

  void ScheduleRefresh();
  // The profile's name and tier text, then the avatar: its load started and whatever prefab
  // the header holds shown at once; the loaded one replaces it when the load completes.
  // Nothing without a player state.
  void Refresh();
  // Destroys the avatar shown, then loads the prefab of the loadout's appearance id.
  Engine::Task<void> LoadAvatarAsync();
  // The holder of the profile's variant shown and the held prefab placed under its anchor,
  // replacing the one shown; nothing for a header without that anchor.
  void ShowAvatar();
  void SetAvatarParts(Engine::Ref<Engine::GameObject> anchorA, Engine::Ref<Engine::GameObject> holderA,
                      Engine::Ref<Engine::GameObject> anchorB, Engine::Ref<Engine::GameObject> holderB) {
    avatarAnchorA_ = std::move(anchorA);
    avatarHolderA_ = std::move(holderA);
    avatarAnchorB_ = std::move(anchorB);
    avatarHolderB_ = std::move(holderB);
  }
  void SetLabels(Engine::Ref<Engine::Text> name, Engine::Ref<Engine::Text> tier) {
    nameLabel_ = std::move(name);
    tierLabel_ = std::move(tier);
  }
  void SetTierParts(Engine::Ref<TierBadge> first, Engine::Ref<TierBadge> second,
                    Engine::Ref<ChildSwitcher> switcher) {
    firstTierBadge_ = std::move(first);
    secondTierBadge_ = std::move(second);
    tierSwitcher_ = std::move(switcher);
  }
  void SetBadgeParts(Engine::Ref<Engine::Image> badge, std::vector<Engine::Ref<Engine::Sprite>> sprites,
                     Engine::Ref<Engine::Image> course, Engine::Ref<Engine::Sprite> firstCourse,
                     Engine::Ref<Engine::Sprite> secondCourse) {
    badgeImage_ = std::move(badge);
    badgeSprites_ = std::move(sprites);
    courseImage_ = std::move(course);
    firstCourseSprite_ = std::move(firstCourse);
    secondCourseSprite_ = std::move(secondCourse);
  }
  const Engine::Ref<Engine::GameObject>& AvatarInstance() const { return avatarInstance_; }
  // Loads the avatar prefab by the appearance id (replaceable in tests).
  static AvatarLoader& Loader();
  static void ResetStatics();
  void SetTiers(std::int32_t from, std::int32_t to);
  void ShowSeriesBadge(std::string_view key);

  std::int32_t StoredTier() const { return storedTier_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> tierLabel_;
  Engine::Ref<Engine::GameObject> avatarAnchorB_;
  Engine::Ref<Engine::GameObject> avatarAnchorA_;
  Engine::Ref<Engine::GameObject> avatarHolderB_;
  Engine::Ref<Engine::GameObject> avatarHolderA_;
  Engine::Ref<TierBadge> firstTierBadge_;
  Engine::Ref<TierBadge> secondTierBadge_;
  Engine::Ref<ChildSwitcher> tierSwitcher_;
  Engine::Ref<Engine::Image> badgeImage_;
  std::vector<Engine::Ref<Engine::Sprite>> badgeSprites_;
  Engine::Ref<Engine::Image> courseImage_;
  Engine::Ref<Engine::Sprite> firstCourseSprite_;
  Engine::Ref<Engine::Sprite> secondCourseSprite_;
  // A header inside a result view is set by its owner and does not refresh itself.
  bool refreshOnStart_ = true;
  std::int32_t storedTier_ = 0;
  Engine::Ref<Engine::GameObject> avatarInstance_;
  Engine::Ref<Engine::GameObject> avatarPrefab_;
  std::uint64_t avatarVersion_ = 0;
};

}  // namespace Tarv::UI::Panels
