#include "Tarv.UI/Start/EntrySelect/EntrySlotView.h"

#include <string>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.UI/Start/EntrySelect/EntrySelectTexts.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Math/Vector3.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::BattleKeys;
namespace Texts = EntrySelectTexts;

Engine::Event<Engine::Ref<EntrySlotView>>& SelectedEvent() {
  static Engine::Event<Engine::Ref<EntrySlotView>> event;
  return event;
}

}  // namespace

ENGINE_STATIC_RESET("Tarv::UI::EntrySlotView", { SelectedEvent().Clear(); })

std::string_view EntryRecordLabels::VariantLabel(const EntryRecord& entry) {
  return entry.variant == Keys::VariantB ? Keys::VariantLabelB : Keys::VariantLabelA;
}

Engine::Event<Engine::Ref<EntrySlotView>>& EntrySlotView::Selected() { return SelectedEvent(); }

void EntrySlotView::Awake() { image_ = GetComponent<Engine::Image>(); }

void EntrySlotView::Clear() {
  if (emptyState_) emptyState_->SetActive(true);
  if (filledState_) filledState_->SetActive(false);
  entry_.reset();
  filled_ = false;
  for (const Engine::Ref<Engine::Text>& text : {nameText_, variantText_, numberText_}) {
    if (text) text->SetText(std::string());
  }
  selected_ = false;
  ShowSprite(normalSprite_);
  SetScale(1.0f, 1.0f, 1.0f);
}

void EntrySlotView::Set(std::shared_ptr<const EntryRecord> entry) {
  // A null element of the list has nothing to show: the slot stays empty.
  if (!entry) {
    Clear();
    return;
  }
  if (emptyState_) emptyState_->SetActive(false);
  if (filledState_) filledState_->SetActive(true);
  entry_ = std::move(entry);
  filled_ = true;
  if (nameText_) nameText_->SetText(entry_->name.value_or(std::string()));
  if (variantText_) variantText_->SetText(std::string(EntryRecordLabels::VariantLabel(*entry_)));
  if (numberText_) numberText_->SetText(std::to_string(entry_->number));
}

void EntrySlotView::Deselect() {
  selected_ = false;
  ShowSprite(normalSprite_);
  SetScale(1.0f, 1.0f, 1.0f);
}

std::uint64_t EntrySlotView::GetId() const { return entry_ ? entry_->id : 0; }

void EntrySlotView::OnPointerClick(Engine::PointerEventData&) {
  if (!Reacts()) return;
  selected_ = true;
  ShowSprite(highlightSprite_);
  SetScale(Texts::kPressedScale, Texts::kPressedScale, Texts::kPressedScale);
  SelectedEvent().Invoke(Engine::Ref<EntrySlotView>(this));
}

void EntrySlotView::OnPointerEnter(Engine::PointerEventData&) {
  if (!Reacts()) return;
  ShowSprite(highlightSprite_);
  SetScale(Texts::kHoverScaleX, Texts::kHoverScaleY, Texts::kHoverScaleZ);
}

void EntrySlotView::OnPointerExit(Engine::PointerEventData&) {
  if (!Reacts()) return;
  ShowSprite(normalSprite_);
  SetScale(1.0f, 1.0f, 1.0f);
}

void EntrySlotView::ShowSprite(const Engine::Ref<Engine::Sprite>& sprite) {
  if (image_) image_->SetSprite(sprite);
}

void EntrySlotView::SetScale(float x, float y, float z) {
  GetTransform()->SetLocalScale(Engine::Vector3(x, y, z));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EntrySlotView)
