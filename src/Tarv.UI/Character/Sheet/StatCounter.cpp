/*
 * Keeps one row's number and its text in step, and leaves raising the number to the owner. Setters
 * store what they are given without clamping; the range is tested only by the step methods.
 */
#include "Tarv.UI/Character/Sheet/StatCounter.h"

#include <string>

#include "Tarv.Core/Ui/TextHelpers.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::DataScreens {

void StatCounter::SetValue(std::int32_t value) {
  value_ = value;
  DrawText();
  Notify();
}

void StatCounter::SetValueQuiet(std::int32_t value) {
  value_ = value;
  DrawText();
}

void StatCounter::Increase() {
  if (value_ >= max_) return;
  if (!IncreaseHandler) throw Engine::NullReferenceError("StatCounter: no increase handler");
  // At value 4 with maximum 5 the handler receives 5, while the row stays at 4 until the owner
  // sets it.
  IncreaseHandler(*this, value_ + 1);
}

void StatCounter::Fill() {
  if (value_ >= max_) return;
  if (!FillHandler) throw Engine::NullReferenceError("StatCounter: no fill handler");
  FillHandler(*this, value_);
}

void StatCounter::Decrease() {
  // At the minimum nothing is drawn or notified.
  if (min_ >= value_) return;
  value_ -= 1;
  Redraw();
}

void StatCounter::Redraw() {
  DrawText();
  Notify();
}

void StatCounter::DrawText() {
  if (!valueText_) throw Engine::NullReferenceError("StatCounter: no value text");
  Core::TextHelpers::SetScaledIconText(valueText_, std::to_string(value_));
}

void StatCounter::Notify() {
  if (OnChanged) OnChanged(key_, value_);
}

void StatCounter::SetPart(const Engine::Ref<Engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::StatCounter)
