/*
 * Shows a definition in one of three states and passes button clicks on to whichever callbacks the
 * owner has assigned. Setup stores the definition that both click handlers later hand over, so a
 * click refers to the latest Setup.
 */
#include "Tarv.UI/Kit/Cells/ProgressItemCell.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Delegate.h"

namespace Tarv::UI {

// The buttons are bound to the cell's own handlers, which look up GoRequested and SelectRequested
// at click time, so an owner may assign or replace those afterwards.
void ProgressItemCell::Awake() {
  if (goButton_)
    goButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ProgressItemCell::OnGo));
  if (selectButton_) {
    selectButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &ProgressItemCell::OnSelect));
  }
}

void ProgressItemCell::Setup(const Engine::Ref<Data::DataDefinition>& definition,
                             std::int32_t progress, std::int32_t goal, bool owned, bool locked) {
  // All three states are hidden first because a reused cell may still show an earlier one and the
  // branches below return early.
  if (ownedObject_) ownedObject_->SetActive(false);
  if (lockedObject_) lockedObject_->SetActive(false);
  if (progressGroup_) progressGroup_->SetActive(false);
  definition_ = definition;
  if (iconView_) {
    if (definition) {
      iconView_->Set(definition);
    } else {
      iconView_->Clear();
    }
  }
  if (nameText_) nameText_->SetText(definition ? definition->Name.value_or(std::string()) : std::string());
  if (owned) {
    if (ownedObject_) ownedObject_->SetActive(true);
    return;
  }
  if (locked) {
    if (lockedObject_) lockedObject_->SetActive(true);
    return;
  }
  if (progressGroup_) progressGroup_->SetActive(true);
  if (progressText_) progressText_->SetText(std::to_string(progress) + " / " + std::to_string(goal));
  if (progressFill_) {
    // The casts avoid integer division: 3 of 4 gives 0.75, not 0. Progress 5 of 4 fills to 1 while
    // the text still reads "5 / 4".
    const float fill = goal < 1 ? 0.0f : static_cast<float>(progress) / static_cast<float>(goal);
    progressFill_->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  }
}

void ProgressItemCell::Select() {
  if (highlight_) highlight_->SetActive(true);
}

void ProgressItemCell::Deselect() {
  if (highlight_) highlight_->SetActive(false);
}

bool ProgressItemCell::Highlighted() const { return highlight_ && highlight_->ActiveSelf(); }

void ProgressItemCell::OnGo() {
  if (GoRequested) GoRequested(definition_);
}

void ProgressItemCell::OnSelect() {
  if (SelectRequested) SelectRequested(definition_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ProgressItemCell)
