/*
 * Two separate flows meet in this header. Refresh pulls the name and the tier text from the player
 * profile, while SetTiers and ShowSeriesBadge show what a caller hands in. The profile flow never
 * touches storedTier_, so only SetTiers can open the way for ShowSeriesBadge.
 */
#include "Tarv.UI/Panels/Series/PlayerBadgeHeader.h"

#include <algorithm>
#include <string>

#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Panels/Series/SeriesTexts.h"

namespace Tarv::UI::Panels {

void PlayerBadgeHeader::Start() {
  if (refreshOnStart_) ScheduleRefresh();
}

void PlayerBadgeHeader::ScheduleRefresh() {
  // The callback runs later, so it tests this Ref again before touching the header, which may be
  // gone by then.
  Engine::Ref<PlayerBadgeHeader> self(this);
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->Refresh();
      },
      0.2f);
}

void PlayerBadgeHeader::Refresh() {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  if (!manager || !manager->Profile) return;
  const Managers::PlayerProfile& profile = *manager->Profile;
  nameLabel_->SetText(profile.TextA.value_or(std::string()));
  tierLabel_->SetText(std::string(Data::TextUtil::LiteralForCodePair(profile.NumberA)));
}

void PlayerBadgeHeader::SetTiers(std::int32_t from, std::int32_t to) {
  storedTier_ = to;
  if (firstTierBadge_) firstTierBadge_->SetTier(from);
  if (secondTierBadge_) secondTierBadge_->SetTier(to);
  if (tierSwitcher_) tierSwitcher_->SetIndex(to);
}

void PlayerBadgeHeader::ShowSeriesBadge(std::string_view key) {
  // Any other tier leaves both images as they are; nothing is hidden here.
  if (storedTier_ != 5 && storedTier_ != 6) return;
  const auto& keys = SeriesTexts::kBadgeKeys;
  const auto found = std::find(keys.begin(), keys.end(), key);
  if (found != keys.end()) {
    // The key's position picks the sprite, so badgeSprites_ must follow the order of kBadgeKeys:
    // the key at position 2 shows badgeSprites_[2].
    const auto index = static_cast<std::size_t>(found - keys.begin());
    if (badgeImage_ && index < badgeSprites_.size() && badgeSprites_[index]) {
      badgeImage_->SetSprite(badgeSprites_[index]);
      badgeImage_->GetGameObject()->SetActive(true);
    }
  }
  // The course picture depends on the tier alone, so it appears even for an unknown key.
  const Engine::Ref<Engine::Sprite>& course =
      storedTier_ == 5 ? firstCourseSprite_ : secondCourseSprite_;
  if (courseImage_ && course) {
    courseImage_->SetSprite(course);
    courseImage_->GetGameObject()->SetActive(true);
  }
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::PlayerBadgeHeader)
