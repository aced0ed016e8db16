#include "Tarv.UI/Kit/Widgets/ItemRecordCell.h"

#include <cstdint>
#include <string>
#include <utility>

#include "Tarv.Libs/TextUtil.h"
#include "Tarv.UI/Kit/Popups/ObjectPreviewPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The amount without its sign, also for the one value whose negation does not fit 64 bits.
std::string Magnitude(std::int64_t value) {
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                : static_cast<std::uint64_t>(value);
  return std::to_string(magnitude);
}

}  // namespace

// ---- ItemRecordTexts

void ItemRecordTexts::SetValueA(std::string text) { SetText(valueA_, std::move(text)); }
void ItemRecordTexts::SetValueB(std::string text) { SetText(valueB_, std::move(text)); }
void ItemRecordTexts::SetValueC(std::string text) { SetText(valueC_, std::move(text)); }
void ItemRecordTexts::SetDescription(std::string text) { SetText(description_, std::move(text)); }

void ItemRecordTexts::ShowPositive(std::string text) {
  SetShown(negativeMark_, false);
  SetShown(positiveMark_, true);
  SetText(positiveValue_, std::move(text));
}

void ItemRecordTexts::ShowNegative(std::string text) {
  SetShown(negativeMark_, true);
  SetShown(positiveMark_, false);
  SetText(negativeValue_, std::move(text));
}

// ---- ItemRecordCell

void ItemRecordCell::Set(const Engine::Ref<Data::DefinitionKind6>& item) {
  if (!item) throw Engine::NullReferenceError("ItemRecordCell: no item to show");
  item_ = item;
  if (icon_) icon_->Set(Engine::Ref<Data::DataDefinition>(item));
  if (!texts_) return;
  texts_->SetValueA(std::to_string(item->Value));
  texts_->SetValueB(std::to_string(item->Number1));
  texts_->SetValueC(std::to_string(item->Number3));
  // A definition without a description shows an empty one rather than failing the list.
  texts_->SetDescription(Libs::TextUtil::ReplaceMarkers(item->Description.value_or(std::string())));
  if (item->Number2 < 0) {
    texts_->ShowNegative(Magnitude(item->Number2));
  } else {
    texts_->ShowPositive(Magnitude(item->Number2));
  }
}

void ItemRecordCell::OnClick() {
  if (!item_) {
    Engine::Debug::LogWarning(kNoItem, this);
    return;
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<ObjectPreviewPopup> popup =
      registry ? registry->Get<ObjectPreviewPopup>() : Engine::Ref<ObjectPreviewPopup>();
  if (!popup) {
    Engine::Debug::LogError(kNoPreviewPopup, this);
    return;
  }
  popup->SetReference(GetTransform());
  popup->RaiseAboveReference();
  popup->Show(Engine::Ref<Data::DataDefinition>(item_));
}

void ItemRecordCell::Start() {
  listened_ = texts_ ? texts_->button_ : Engine::Ref<Engine::Button>();
  if (listened_) {
    listened_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ItemRecordCell::OnClick));
  }
}

void ItemRecordCell::OnDestroy() {
  if (listened_) {
    listened_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &ItemRecordCell::OnClick));
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ItemRecordTexts)
ENGINE_DEFINE_FIELDS(Tarv::UI::ItemRecordCell)
