/*
 * Fills a player header from the shared player state and places an avatar that is loaded
 * asynchronously. Refresh writes the labels, starts the load and shows the prefab already held;
 * when the load finishes, ShowAvatar runs again with the new one. A version counter decides which
 * of several overlapping loads may store its result. The tier and badge pictures are a separate
 * path: SetTiers stores the tier that ShowSeriesBadge then reads.
 */
#include "Tarv.UI/Battle/Series/PlayerBadgeHeader.h"

#include <algorithm>
#include <string>

#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/scene/Object.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Series/SeriesTexts.h"

namespace Tarv::UI::Panels {

void PlayerBadgeHeader::Start() {
  if (refreshOnStart_) ScheduleRefresh();
}

void PlayerBadgeHeader::ScheduleRefresh() {
  // The header may be destroyed during the delay, so the callback checks the reference before
  // using it.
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
  // Without a profile the labels keep their present text and no load starts.
  if (!manager || !manager->Profile) return;
  const Managers::PlayerProfile& profile = *manager->Profile;
  nameLabel_->SetText(profile.TextA.value_or(std::string()));
  tierLabel_->SetText(std::string(Data::TextUtil::LiteralForCodePair(profile.NumberA)));
  // The load comes first because it destroys the avatar on display; after ShowAvatar it would
  // remove the one just placed.
  LoadAvatarAsync().Forget();
  ShowAvatar();
}

// Returns a reference to the one static loader, so assigning to the result replaces it for all
// headers until ResetStatics puts the default back.
PlayerBadgeHeader::AvatarLoader& PlayerBadgeHeader::Loader() {
  static AvatarLoader loader = [](std::optional<std::string> id) {
    return Services::ContentGetters::GetEquipmentCPrefabAsync(std::move(id));
  };
  return loader;
}

void PlayerBadgeHeader::ResetStatics() {
  Loader() = [](std::optional<std::string> id) {
    return Services::ContentGetters::GetEquipmentCPrefabAsync(std::move(id));
  };
}

Engine::Task<void> PlayerBadgeHeader::LoadAvatarAsync() {
  const Engine::Ref<PlayerBadgeHeader> self(this);
  if (avatarInstance_) Engine::Object::Destroy(avatarInstance_);
  avatarInstance_ = {};
  // Each load takes its own number. If a second load raises the counter from 1 to 2 while the
  // first is waiting, the first resumes with 1, sees 2 and drops its prefab.
  const std::uint64_t version = ++avatarVersion_;
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  std::optional<std::string> id;
  // Without a loadout the id stays empty and is passed to the loader as such.
  if (manager && manager->Loadout()) id = manager->Loadout()->TextA;
  Engine::Ref<Engine::GameObject> prefab = co_await Loader()(std::move(id));
  // A newer load owns the result; a destroyed header has none.
  if (!self || version != avatarVersion_) co_return;
  // An empty result is stored too, so a later ShowAvatar has no prefab to place.
  avatarPrefab_ = std::move(prefab);
  // The header was shown with the prefab it held when the load began: the loaded one now.
  if (avatarPrefab_) ShowAvatar();
}

void PlayerBadgeHeader::ShowAvatar() {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  // Without a manager or a profile the header falls back to the A anchor and holder.
  const bool variantB = manager && manager->Profile && manager->Profile->IsVariantB();
  const Engine::Ref<Engine::GameObject>& anchor = variantB ? avatarAnchorB_ : avatarAnchorA_;
  const Engine::Ref<Engine::GameObject>& holder = variantB ? avatarHolderB_ : avatarHolderA_;
  // A header placed without avatar anchors (a text-only header) shows no avatar.
  if (!anchor) return;
  // The holder is shown even while no prefab is held, so it is already visible when the avatar
  // arrives.
  if (holder) holder->SetActive(true);
  if (!avatarPrefab_) return;  // nothing loaded yet, or no prefab for the id
  // One avatar at a time: a second showing replaces the first.
  if (avatarInstance_) Engine::Object::Destroy(avatarInstance_);
  avatarInstance_ = Engine::Object::Instantiate(avatarPrefab_, anchor->GetTransform());
  if (const auto part = avatarInstance_->GetComponent<DataGame::AppearancePart>()) {
    // The const reference keeps the temporary empty pointer alive when there is no manager, so the
    // test below is valid in both cases.
    const std::shared_ptr<Managers::UnitLoadout>& loadout =
        manager ? manager->Loadout() : std::shared_ptr<Managers::UnitLoadout>();
    part->SetColours(loadout ? loadout->LabelC.value_or(std::string()) : std::string());
    part->HideExtraObject();
  }
}

void PlayerBadgeHeader::SetTiers(std::int32_t from, std::int32_t to) {
  // Stored even when the badges and the switcher are absent, since ShowSeriesBadge depends on it
  // alone.
  storedTier_ = to;
  if (firstTierBadge_) firstTierBadge_->SetTier(from);
  if (secondTierBadge_) secondTierBadge_->SetTier(to);
  if (tierSwitcher_) tierSwitcher_->SetIndex(to);
}

void PlayerBadgeHeader::ShowSeriesBadge(std::string_view key) {
  // Any other tier leaves both pictures untouched, including the initial 0 before SetTiers has
  // run.
  if (storedTier_ != 5 && storedTier_ != 6) return;
  const auto& keys = SeriesTexts::kBadgeKeys;
  const auto found = std::find(keys.begin(), keys.end(), key);
  // The key's position in kBadgeKeys is also the index of its sprite, so both lists must keep the
  // same order. An unknown key leaves the badge picture alone, but the course picture below is
  // still set.
  if (found != keys.end()) {
    const auto index = static_cast<std::size_t>(found - keys.begin());
    if (badgeImage_ && index < badgeSprites_.size() && badgeSprites_[index]) {
      badgeImage_->SetSprite(badgeSprites_[index]);
      badgeImage_->GetGameObject()->SetActive(true);
    }
  }
  // Tier 5 takes the first course's sprite; 6, the only other value that gets here, takes the
  // second's.
  const Engine::Ref<Engine::Sprite>& course =
      storedTier_ == 5 ? firstCourseSprite_ : secondCourseSprite_;
  if (courseImage_ && course) {
    courseImage_->SetSprite(course);
    courseImage_->GetGameObject()->SetActive(true);
  }
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::PlayerBadgeHeader)
