/*
 * Turns shop data into what the optional UI references show: a definition's fields become texts
 * plus a sign object, a key picks one entry of a sprite list, and an amount becomes a label text.
 * Each write tests its reference first, so a missing one skips just its own part. The three
 * components share no state.
 */
#include "Tarv.UI/Shop/Lists/ShopWidgets.h"

#include <cstdlib>
#include <string>

#include "Tarv.UI/Shop/Lists/ShopsTexts.h"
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

// ---- DefinitionDetailView

void DefinitionDetailView::Set(const Engine::Ref<Data::DataDefinition>& definition) {
  if (!definition) return;
  if (icon_) icon_->SetSprite(definition->Icon);
  SetTextOf(firstValue_, std::to_string(definition->Value));
  SetTextOf(secondValue_, std::to_string(definition->Grade));
  SetTextOf(thirdValue_, std::to_string(definition->RequiredLevel));
  SetTextOf(description_, definition->Description.value_or(std::string()));
  const std::int64_t signedValue = definition->SellPrice;
  // The magnitude of the most negative value does not fit its own type: show it unsigned.
  const std::uint64_t magnitude = signedValue < 0 ? 0 - static_cast<std::uint64_t>(signedValue)
                                                  : static_cast<std::uint64_t>(signedValue);
  SetTextOf(signedValue_, std::to_string(magnitude));
  // Zero counts as positive, and exactly one of the two conditions holds: -250 shows the text 250
  // with negativeObject_, 0 shows 0 with positiveObject_.
  SetShown(positiveObject_, signedValue >= 0);
  SetShown(negativeObject_, signedValue < 0);
}

// ---- KeyedSpriteBadge

void KeyedSpriteBadge::SetKey(const std::string& key) {
  // The first entry with the key wins; a later duplicate is not reached.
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
  // Repeats the lookup of Awake, so a value set before Awake has run still finds its text; a
  // reference already set is kept.
  if (!text_) text_ = GetComponent<Engine::Text>();
  SetTextOf(text_, std::to_string(value));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::DefinitionDetailView)
ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedSpriteBadge)
ENGINE_DEFINE_FIELDS(Tarv::UI::AmountLabel)
