/*
 * Draws a definition or an entry asset through the ItemVisualView on the same object. Set and
 * SetFromEntry each fill one source ref, empty the other and end in SetContent, which also hides
 * the placeholder. The state methods then decide between static icon and visual by what is active
 * at that moment, and swap the materials.
 */
#include "Tarv.UI/Kit/Cells/ItemIconView.h"

#include "Tarv.UI/Kit/Visuals/ItemVisualView.h"

namespace Tarv::UI {

void ItemIconView::Set(const Engine::Ref<Data::DataDefinition>& definition) {
  // Dereferenced before any field changes, so a call without a definition leaves the view as it
  // was.
  const Data::DataDefinition& d = *definition;  // NullReferenceError for none
  definition_ = definition;
  entry_ = {};
  SetContent(d.Icon, d.Image2.As<Engine::GameObject>(),
             Data::DataDefinition::GetAssetKey(definition));
}

void ItemIconView::SetFromEntry(const Engine::Ref<EntryAsset>& entry) {
  const EntryAsset& e = *entry;  // NullReferenceError for none
  definition_ = {};
  entry_ = entry;
  SetContent(e.Icon, e.Prefab, std::nullopt);
}

void ItemIconView::SetContent(Engine::Ref<Engine::Sprite> sprite,
                              Engine::Ref<Engine::GameObject> prefab,
                              std::optional<std::string> key) {
  // The two null arguments are the places where ItemSlotView passes its status object and frame
  // image; this view has neither.
  ItemVisualView::GetOrAdd(GetGameObject())
      ->Setup(iconImage_, anchor_, std::move(sprite), std::move(prefab), std::move(key), nullptr,
              nullptr);
  placeholder_->SetActive(false);
}

// The state material stays as it was until the next state call.
void ItemIconView::Clear() {
  ItemVisualView::GetOrAdd(GetGameObject())->Reset();
  definition_ = {};
  entry_ = {};
  iconImage_->GetGameObject()->SetActive(false);
  placeholder_->SetActive(true);
}

void ItemIconView::ShowState(bool stateMaterial) {
  // A shown visual keeps the static icon hidden.
  iconImage_->GetGameObject()->SetActive(iconImage_->Sprite() && !anchor_->ActiveSelf());
  placeholder_->SetActive(false);
  ApplyStateMaterial(stateMaterial);
}

void ItemIconView::ShowStateA() { ShowState(true); }
void ItemIconView::ShowStateB() { ShowState(false); }
void ItemIconView::ShowStateC() { ShowState(false); }

void ItemIconView::ApplyStateMaterial(bool on) {
  materialOverride_->Apply(iconImage_, on, MaterialSwapCache::kStateAmount);
  for (const Engine::Ref<Engine::Graphic>& graphic : stateGraphics_) {
    materialOverride_->Apply(graphic, on, MaterialSwapCache::kStateAmount);
  }
}

std::optional<Core::DisplayRecord> ItemIconView::ToDisplayRecord() const {
  // The entry is asked first and wins when SetEntry and SetDefinition, which do not empty each
  // other's ref, have left both filled.
  if (entry_) {
    Core::DisplayRecord record;
    record.Title = entry_->Name;
    record.Description = entry_->Description;
    record.Icon = entry_->Icon;
    record.Image2 = entry_->Prefab;
    record.Value = entry_->Number;
    record.Number3 = entry_->Number2;
    record.Mode = 1;
    return record;
  }
  if (definition_) return Core::DisplayRecord::FromDefinition(definition_);
  return std::nullopt;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ItemIconView)
