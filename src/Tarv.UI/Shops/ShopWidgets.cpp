/*
 * Fills small shop widgets from definitions, keys and amounts handed in by their owner. Unset
 * scene references are skipped, so a prefab may leave parts out. The item cell alone keeps its
 * definition, because its click handlers later pass it to whichever callbacks the owner has set.
 */
#include "Tarv.UI/Shops/ShopWidgets.h"

#include <cstdlib>
#include <string>

#include "Tarv.UI/Shops/ShopsTexts.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetTextOf(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

// ---- ProgressItemCell

void ProgressItemCell::Setup(Engine::Ref<Data::DataDefinition> definition, std::int32_t progress,
                             std::int32_t goal, bool owned, bool locked) {
  // All three state groups go off first, so a reused cell cannot keep its earlier state. One is
  // then shown, and owned wins over locked when both are true. The highlight is not touched here:
  // a reused cell stays selected until Deselect.
  SetShown(ownedObject_, false);
  SetShown(lockedObject_, false);
  SetShown(progressGroup_, false);
  definition_ = std::move(definition);
  if (icon_) {
    if (definition_) {
      icon_->Set(definition_);
    } else {
      icon_->Clear();
    }
  }
  SetTextOf(nameText_, definition_ ? definition_->Name.value_or(std::string()) : std::string());
  if (owned) {
    SetShown(ownedObject_, true);
  } else if (locked) {
    SetShown(lockedObject_, true);
  } else {
    SetShown(progressGroup_, true);
    SetTextOf(progressText_, std::to_string(progress) +
                                 std::string(ShopsTexts::kProgressSeparator) +
                                 std::to_string(goal));
    if (progressFill_) {
      // A goal of 0 or less gives an empty bar instead of a division by zero. Progress 3 of 4
      // gives 0.75.
      progressFill_->SetFillAmount(
          goal < 1 ? 0.0f : static_cast<float>(progress) / static_cast<float>(goal));
    }
  }
}

void ProgressItemCell::Select() { SetShown(highlight_, true); }
void ProgressItemCell::Deselect() { SetShown(highlight_, false); }
bool ProgressItemCell::Highlighted() const { return highlight_ && highlight_->ActiveSelf(); }

void ProgressItemCell::OnEnable() {
  if (selectButton_) {
    selectButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &ProgressItemCell::OnSelectClicked));
  }
  if (goButton_) {
    goButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &ProgressItemCell::OnGoClicked));
  }
}

// Removes what OnEnable added, by binding the same object and method again. Without this, each
// re-enable would add another listener and one click would be reported several times.
void ProgressItemCell::OnDisable() {
  if (selectButton_) {
    selectButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &ProgressItemCell::OnSelectClicked));
  }
  if (goButton_) {
    goButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &ProgressItemCell::OnGoClicked));
  }
}

void ProgressItemCell::OnSelectClicked() {
  if (SelectRequested) SelectRequested(definition_);
}

void ProgressItemCell::OnGoClicked() {
  if (GoRequested) GoRequested(definition_);
}

// ---- DefinitionDetailView

void DefinitionDetailView::Set(const Engine::Ref<Data::DataDefinition>& definition) {
  // Without a definition the view keeps showing the previous one.
  if (!definition) return;
  if (icon_) icon_->SetSprite(definition->Icon);
  SetTextOf(firstValue_, std::to_string(definition->Value));
  SetTextOf(secondValue_, std::to_string(definition->Grade));
  SetTextOf(thirdValue_, std::to_string(definition->RequiredLevel));
  SetTextOf(description_, definition->Description.value_or(std::string()));
  // The sign is shown by the two objects and the text holds only the magnitude: -250 gives "250"
  // with the negative object on. Zero counts as positive.
  const std::int64_t signedValue = definition->SellPrice;
  // The magnitude of the most negative value does not fit its own type: show it unsigned.
  const std::uint64_t magnitude = signedValue < 0 ? 0 - static_cast<std::uint64_t>(signedValue)
                                                  : static_cast<std::uint64_t>(signedValue);
  SetTextOf(signedValue_, std::to_string(magnitude));
  SetShown(positiveObject_, signedValue >= 0);
  SetShown(negativeObject_, signedValue < 0);
}

// ---- KeyedSpriteBadge

void KeyedSpriteBadge::SetKey(const std::string& key) {
  // The first entry with the key wins and later duplicates are ignored. An unknown key, a missing
  // sprite or an empty label leaves the matching part as it was.
  for (const KeyedSprite& entry : sprites_) {
    if (entry.key != key) continue;
    if (image_ && entry.sprite) image_->SetSprite(entry.sprite);
    if (label_ && !entry.label.empty()) label_->SetText(entry.label);
    return;
  }
}

// ---- AmountLabel

void AmountLabel::Awake() {
  if (!text_) text_ = GetComponent<Engine::Text>();
}

void AmountLabel::SetValue(std::int64_t value) {
  // Looked up here too, so a value set before Awake still reaches the label.
  if (!text_) text_ = GetComponent<Engine::Text>();
  SetTextOf(text_, std::to_string(value));
}

}  // namespace Tarv::UI
