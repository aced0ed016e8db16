#pragma once
// PlayerBadgeHeader: who the player is and where they stand: the name, the tier code's text,
// a from/to pair of tier badges, a child switcher by tier and, for the two tiers the third
// series grants (5 and 6), the badge picture of the chosen badge key and the course picture.
// Placed on its own in a screen it refreshes itself 0.2 s (scaled) after it starts; a result
// view sets the tiers first and then the badge, which depends on the stored tier.
// Every reference is optional except the two labels Refresh writes.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "Tarv.UI/Controls/Switchers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class PlayerBadgeHeader final : public Engine::Behaviour {
  ENGINE_COMPONENT(PlayerBadgeHeader, Engine::Behaviour)
  ENGINE_FIELDS(nameLabel_, tierLabel_, firstTierBadge_, secondTierBadge_, tierSwitcher_,
                badgeImage_, badgeSprites_, courseImage_, firstCourseSprite_, secondCourseSprite_,
                refreshOnStart_)

 public:
  PlayerBadgeHeader() = default;

  void ScheduleRefresh();
  // The profile's name and tier text; nothing without a player state.
  void Refresh();
  void SetTiers(std::int32_t from, std::int32_t to);
  void ShowSeriesBadge(std::string_view key);

  std::int32_t StoredTier() const { return storedTier_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> tierLabel_;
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
};

}  // namespace Tarv::UI::Panels
