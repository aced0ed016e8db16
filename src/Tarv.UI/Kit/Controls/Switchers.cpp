/*
 * Turns an index, a tier or a key into active flags, or into a sprite on the component's own
 * image. TierBadge hands the whole choice to a ChildSwitcher when one is set, and picks sprite and
 * scale itself only without one. The keyed switchers compare whole strings and keep no record of
 * the last choice.
 */
#include "Tarv.UI/Kit/Controls/Switchers.h"

#include "Tarv.Config/KeyTexts.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

namespace Keys = Config::KeyTexts;

void ChildSwitcher::SetIndex(std::int32_t index) {
  const auto count = static_cast<std::int32_t>(objects_.size());
  // With three objects, index 3 or -1 becomes 0. An empty list stores 0 too, and the loop then has
  // nothing to do.
  index_ = index < 0 || index >= count ? 0 : index;
  for (std::int32_t k = 0; k < count; ++k)
    objects_[static_cast<std::size_t>(k)]->SetActive(k == index_);
}

void TierBadge::SetTier(std::int32_t tier) {
  if (switcher_) {
    switcher_->SetIndex(tier);
    return;
  }
  // The scale goes back to 1 before the range check, so a tier outside 0..8 loses an earlier
  // enlargement but keeps the sprite.
  SetScale(1.0f);
  const Engine::Ref<Engine::Sprite> sprites[] = {tier0_, tier1_, tier2_, tier3_, tier4_,
                                                 tier5_, tier6_, tier7_, tier8_};
  if (tier < 0 || tier > 8) return;
  Engine::Ref<Engine::Image> image = GetComponent<Engine::Image>();
  image->SetSprite(sprites[tier]);
  if (tier == 6 || tier == 7) SetScale(1.15f);
  if (tier == 8) SetScale(1.3f);
}

void TierBadge::SetScale(float scale) { GetTransform()->SetLocalScale({scale, scale, scale}); }

void ImageSwitcher::SetByKey(std::string_view key) {
  const std::pair<std::string_view, Engine::Ref<Engine::Sprite>> byKey[] = {
      {Keys::kVariant1, v1Sprite_},
      {Keys::kVariant3, v3Sprite_},
      {Keys::kVariant2, v2Sprite_},
      {Keys::kVariant4, v4Sprite_},
      {Keys::kVariant5, v5Sprite_}};
  for (const auto& [variant, sprite] : byKey) {
    if (variant == key) {
      GetComponent<Engine::Image>()->SetSprite(sprite);
      return;
    }
  }
}

void KeyedObjectSwitcher::HideAll() {
  for (const KeyedObjectEntry& entry : entries_) entry.object->SetActive(false);
}

void KeyedObjectSwitcher::ShowOnly(std::string_view key) {
  // Entries that share a key are shown together, and a key that no entry has hides them all.
  for (const KeyedObjectEntry& entry : entries_) entry.object->SetActive(entry.key == key);
}

void KeyedObjectSwitcher::ShowByAlias(std::string_view text) {
  for (const auto& [alias, category] : Keys::kCategoryAliases) {
    if (alias == text) {
      ShowOnly(category);
      return;
    }
  }
  ShowOnly(text);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ChildSwitcher)
ENGINE_DEFINE_FIELDS(Tarv::UI::TierBadge)
ENGINE_DEFINE_FIELDS(Tarv::UI::ImageSwitcher)
ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedObjectSwitcher)
