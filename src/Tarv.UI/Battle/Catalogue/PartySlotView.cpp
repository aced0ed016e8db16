/*
 * Switches one party slot between its empty look, a content-defined member and a built unit. Both
 * async shows fill the labels and badges first and only then await the slower figure or
 * appearance, so the text does not wait for it. ShowFilled and HideBadges reset the parts that
 * both shows share, and shown_ records which look was set last.
 */
#include "Tarv.UI/Battle/Catalogue/PartySlotView.h"

#include <array>
#include <optional>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueTexts.h"
#include "engine/scene/Object.h"

namespace Tarv::UI::Panels {
namespace {

// An object the prefab leaves unassigned is skipped, so callers can switch optional parts without
// testing them.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The key goes in twice: for a key "k" the result is prefix, "k", middle, "k".
std::string CatalogueTeamDefinition::FigureKey(std::string_view key) {
  std::string text(CatalogueTexts::kTeamPrefix);
  text += key;
  text += CatalogueTexts::kTeamMiddle;
  text += key;
  return text;
}

void PartySlotView::ShowEmpty() {
  SetShown(firstEmptyObject_, true);
  SetShown(secondEmptyObject_, true);
  SetShown(filledObject_, false);
  SetShown(unitOnlyObject_, false);
  SetShown(modelParent_, false);
  shown_ = 0;
}

void PartySlotView::ShowFilled() {
  SetShown(firstEmptyObject_, false);
  SetShown(secondEmptyObject_, false);
  SetShown(filledObject_, true);
}

void PartySlotView::HideBadges() {
  for (const Engine::Ref<Engine::GameObject>& badge : badgeObjects_) SetShown(badge, false);
}

Engine::Task<void> PartySlotView::ShowDefinitionAsync(
    Engine::Ref<CatalogueTeamDefinition> definition) {
  if (!definition) throw Engine::ArgumentNullError("PartySlotView: no definition");
  ShowFilled();
  SetShown(modelParent_, true);
  SetShown(unitFlagObject_, false);
  HideBadges();
  if (kindSwitcher_) kindSwitcher_->SetIndex(definition->KindIndex);
  nameLabel_->SetText(definition->Name);
  numberLabel_->SetText(std::to_string(definition->Number));
  shown_ = 1;
  // The key is copied before the await because it is needed again afterwards for the scale lookup.
  const std::string key = definition->Key;
  Engine::Ref<PartySlotView> self(this);
  Engine::Ref<Engine::GameObject> prefab = co_await Core::AssetCache::LoadAsync<Engine::GameObject>(
      CatalogueTeamDefinition::FigureKey(key));
  // The slot or its model parent may have been destroyed during the load, and a figure may be
  // missing; the labels set above then stand without a model.
  if (!self || !prefab || !modelParent_) co_return;
  // A figure shown before (a second show) makes way for this one.
  if (model_) Engine::Object::Destroy(model_);
  model_ = Engine::Object::Instantiate(prefab, modelParent_->GetTransform());
  const Managers::LabelScale scale = Managers::LabelLookup::GetScale(key);
  model_->GetTransform()->SetLocalPosition(Engine::Vector3(0, 0, 0));
  model_->GetTransform()->SetLocalScale(Engine::Vector3(scale.x, scale.y, 1));
}

Engine::Task<void> PartySlotView::ShowUnitAsync(std::shared_ptr<Managers::UnitProfile> unit) {
  if (!unit) throw Engine::ArgumentNullError("PartySlotView: no unit");
  ShowFilled();
  SetShown(unitOnlyObject_, true);
  if (kindSwitcher_) kindSwitcher_->SetIndex(unit->BadgeIndex);
  SetShown(unitFlagObject_, unit->IsOwnUnit);
  nameLabel_->SetText(unit->Name.value_or(std::string()));
  numberLabel_->SetText(std::to_string(unit->Level));
  HideBadges();
  // Pointers into the unit, valid while the shared pointer parameter keeps it alive.
  const std::array<const std::optional<std::string>*, 3> badges{&unit->TextA, &unit->TextB,
                                                                &unit->TextC};
  for (std::size_t i = 0; i < badges.size() && i < badgeObjects_.size(); ++i) {
    // Text i belongs to badge i, and a missing text does not move the later ones up: with only
    // TextA and TextC set, badges 0 and 2 show and badge 1 stays hidden.
    if (!*badges[i] || !badgeObjects_[i]) continue;
    badgeObjects_[i]->SetActive(true);
    if (Engine::Ref<ImageSwitcher> switcher = badgeObjects_[i]->GetComponent<ImageSwitcher>()) {
      switcher->SetByKey(**badges[i]);
    }
  }
  shown_ = 2;
  // The appearance is optional; without a target the slot is already complete at this point.
  if (!appearanceTarget_) co_return;
  co_await DataGame::AppearanceLoader::ApplyAsync(
      appearanceTarget_, unit->Variant.value_or(std::string()), std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, unit->Colours, std::nullopt);
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::PartySlotView)
