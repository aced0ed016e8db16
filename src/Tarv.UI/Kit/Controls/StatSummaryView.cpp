/*
 * Fills a list cell from a shared record and sets the opacity that marks the cell as chosen or
 * not. Show first resets all variant indicators and then hides the excluded ones, so a cell can be
 * reused for another record. Click reports the cell to its listeners and then brightens its own
 * image; both static helpers go through the same image lookup, which throws when the object has no
 * image.
 */
#include "Tarv.UI/Kit/Controls/StatSummaryView.h"

#include <string_view>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Ui/GraphicAlpha.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

namespace {

namespace Keys = Config::KeyTexts;

// The image on the component's object; NullReferenceError when there is none.
void SetImageAlpha(const Engine::Ref<Engine::Component>& component, float alpha) {
  Engine::Ref<Engine::Image> image = component->GetComponent<Engine::Image>();
  if (!image) throw Engine::NullReferenceError("StatSummaryView: no image on the cell");
  Core::SetGraphicAlpha(image, alpha);
}

}  // namespace

void StatSummaryView::Show(std::shared_ptr<const StatSummaryRecord> record) {
  record_ = std::move(record);
  const std::pair<std::string_view, Engine::Ref<Engine::Component>> indicators[] = {
      {Keys::kVariant1, v1Indicator_},
      {Keys::kVariant2, v2Indicator_},
      {Keys::kVariant5, v5Indicator_},
      {Keys::kVariant3, v3Indicator_},
      {Keys::kVariant4, v4Indicator_}};
  for (const auto& [key, indicator] : indicators) indicator->GetGameObject()->SetActive(true);
  // The null record is already stored by now, so after this throw Record() returns null while the
  // texts still show the previous record.
  if (!record_) throw Engine::NullReferenceError("StatSummaryView.Show: no record");
  valueText_->SetText(std::to_string(record_->value));
  countText_->SetText(std::to_string(record_->count));
  labelText_->SetText(record_->label);
  flagObject_->SetActive(record_->flag);
  for (const auto& [key, indicator] : indicators) {
    // A key named in two of the fields hides its one indicator, and a key outside the table hides
    // nothing.
    if (record_->excludedKeyA == key || record_->excludedKeyB == key ||
        record_->excludedKeyC == key) {
      indicator->GetGameObject()->SetActive(false);
    }
  }
}

void StatSummaryView::Click() {
  clicked.Invoke(Engine::Ref<StatSummaryView>(this));
  // Must follow the event: a listener that dims every cell to 0.2 would otherwise leave the
  // clicked one dimmed too, instead of at 0.75.
  RestoreImage(Engine::Ref<Engine::Component>(this));
}

void StatSummaryView::DimImage(const Engine::Ref<Engine::Component>& component) {
  SetImageAlpha(component, kDimmedAlpha);
}

void StatSummaryView::RestoreImage(const Engine::Ref<Engine::Component>& component) {
  SetImageAlpha(component, kShownAlpha);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::StatSummaryView)
