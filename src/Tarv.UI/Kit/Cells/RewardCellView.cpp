/*
 * Drives an embedded ItemSlotView in two modes: Show stores a definition and displays its value,
 * ShowByKind drops the definition and displays an entry by kind. The pair definition_ and
 * currency_ records the mode, and both the tooltip and the click handler decide by it. Slot clicks
 * are heard only while the cell is enabled.
 */
#include "Tarv.UI/Kit/Cells/RewardCellView.h"

#include <string>
#include <utility>

#include "Tarv.Data/CatalogItemDefinition.h"
#include "Tarv.Data/PresetItemDefinition.h"
#include "Tarv.Data/WrappedItemDefinition.h"
#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

// The three run-time item classes carry no value of their own.
bool CarriesValue(const Data::DataDefinition& definition) {
  // The casts match derived classes too, so a subclass of any of the three also counts as having
  // no value.
  return !dynamic_cast<const Data::CatalogItemDefinition*>(&definition) &&
         !dynamic_cast<const Data::PresetItemDefinition*>(&definition) &&
         !dynamic_cast<const Data::WrappedItemDefinition*>(&definition);
}

}  // namespace

void RewardCellView::Start() {
  TooltipTrigger::Start();
  cached_ = GetComponent<Engine::Component>();
}

// Subscribing here and unsubscribing in OnDisable keeps one listener per enabled period; otherwise
// each re-enable would add another and a click would be reported several times.
void RewardCellView::OnEnable() {
  TooltipTrigger::OnEnable();
  slot_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RewardCellView::OnSlotClicked));
}

void RewardCellView::OnDisable() {
  // The slot may already be destroyed when the cell is disabled during teardown.
  if (slot_) {
    slot_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &RewardCellView::OnSlotClicked));
  }
  TooltipTrigger::OnDisable();
}

void RewardCellView::Show(const Engine::Ref<Data::DataDefinition>& definition,
                          std::string_view identifier, std::int64_t count) {
  (void)identifier;
  const Data::DataDefinition& d = *definition;  // NullReferenceError for none
  definition_ = definition;
  currency_ = false;
  slot_->Setup(d.Icon, d.Image2.As<Engine::GameObject>(), d.Extra.As<Engine::Sprite>(),
               Data::DataDefinition::GetAssetKey(definition));
  // After the slot's setup, whose reset hides every marker: set first, the marker would
  // never show.
  slot_->SetMarkerC(d.Flag);
  // For a count of 1 or less the badge is left as the slot's setup made it.
  if (count > 1) slot_->SetCount(count);
  const bool valued = CarriesValue(d);
  valueText_->GetGameObject()->SetActive(valued);
  valueFrame_->SetActive(valued);
  if (valued) valueText_->SetText(std::to_string(d.Value));
}

void RewardCellView::ShowByKind(std::string kind, Engine::Ref<Engine::Sprite> sprite,
                                Engine::Ref<Engine::GameObject> prefab, std::int64_t count,
                                Engine::Ref<Engine::Sprite> frameSprite,
                                std::optional<std::string> key) {
  slot_->SetMarkerC(false);
  // Without this the tooltip and clicks would still refer to the definition from an earlier Show.
  definition_ = {};
  // Must be worked out before kind is moved into SetupKind below.
  currency_ = kind == CellTexts::kCurrencyKindA || kind == CellTexts::kCurrencyKindB;
  HideValue();
  slot_->SetupKind(std::move(kind), std::move(sprite), std::move(prefab), count,
                   std::move(frameSprite), std::move(key));
}

// Leaves definition_, currency_ and the value display untouched; the tooltip keeps following the
// last Show or ShowByKind.
void RewardCellView::SetFramed(Engine::Ref<Engine::Sprite> sprite,
                               Engine::Ref<Engine::GameObject> prefab, std::string_view frameKey,
                               std::optional<std::string> key) {
  if (frameLevelled_) frameLevelled_->SetActive(frameKey == CategoryKeys::kLevelled);
  if (frameStackable_) {
    frameStackable_->SetActive(frameKey == CategoryKeys::kStackable ||
                               frameKey == CategoryKeys::kStackVariant);
  }
  if (frameSpecial_) frameSpecial_->SetActive(frameKey == CategoryKeys::kSpecialFrameKey);
  slot_->Setup(std::move(sprite), std::move(prefab), nullptr, std::move(key));
}

void RewardCellView::SetSorting(std::string_view layerName, std::int32_t order) {
  slot_->SetSorting(layerName, order);
}

void RewardCellView::HideValue() {
  valueText_->GetGameObject()->SetActive(false);
  valueFrame_->SetActive(false);
}

void RewardCellView::SetSelected(bool value) { slot_->SetSelected(value); }

std::optional<Core::DisplayRecord> RewardCellView::GetTooltipData() {
  if (currency_ || !definition_) return std::nullopt;
  return Core::DisplayRecord::FromDefinition(definition_);
}

void RewardCellView::OnSlotClicked() {
  // An entry of a non-currency kind has neither a definition nor the currency flag, so its clicks
  // stop here.
  if (!definition_ && !currency_) return;
  onClick_.Invoke();
  // Runs after the listeners, so keepSelected_ has the last word on this slot's selection,
  // whatever a listener set.
  slot_->SetSelected(keepSelected_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardCellView)
