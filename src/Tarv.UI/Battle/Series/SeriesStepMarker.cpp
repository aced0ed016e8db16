/*
 * Draws step markers and course tabs from states pushed in by callers, and turns presses into
 * events. A marker keeps the three flags of its last SetState, and both SetProgress and OnClick
 * decide by them, so SetState has to come before SetProgress. The tab switch binds its two buttons
 * once, and both presses run through Select, which stores the key, changes the looks and raises
 * the event.
 */
#include "Tarv.UI/Battle/Series/SeriesStepMarker.h"

#include <cmath>

#include "Tarv.UI/Battle/Series/SeriesTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Math/ColorUtility.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = SeriesTexts;

// Text that does not parse as a colour gives opaque white instead of an error.
Engine::Color ParsedOrWhite(std::string_view html) {
  return Engine::ColorUtility::ParseHtmlString(html).value_or(Engine::Color(1.f, 1.f, 1.f, 1.f));
}

}  // namespace

// ---- SeriesStepMarker ----------------------------------------------------------------------

Engine::Color SeriesStepMarker::HighlightOn() {
  return Engine::Color(0.99f, 200.f / 255.f, 19.f / 255.f, 1.f);
}
Engine::Color SeriesStepMarker::HighlightOff() { return Engine::Color(0.f, 0.f, 0.f, 1.f); }

void SeriesStepMarker::SetState(bool locked, bool passed, bool current) {
  locked_ = locked;
  passed_ = passed;
  current_ = current;
  lockedObject_->SetActive(locked);
  passedObject_->SetActive(passed);
  // Passed outranks current: a step that is both gets the off colour, and OnClick ignores it too.
  SetHighlight(current && !passed);
  // A step that is not passed gets an empty, hidden label, so a current step shows its percent
  // only once SetProgress has followed.
  if (label_) {
    label_->SetText(passed ? std::string(Texts::kPassedText) : std::string());
    label_->GetGameObject()->SetActive(passed);
  }
}

void SeriesStepMarker::SetProgress(std::int32_t done, std::int32_t total) {
  if (!label_) return;
  // Tested before the total, so a passed step shows its text even with a total of 0.
  if (passed_) {
    label_->SetText(std::string(Texts::kPassedText));
    label_->GetGameObject()->SetActive(true);
    return;
  }
  // Also keeps the division below from meeting a zero total.
  if (!current_ || total <= 0) return;
  // Single precision on purpose: 53 of 100 shows 52, as the series screens always have.
  const float ratio = static_cast<float>(done) / static_cast<float>(total) * 100.0f;
  // 1 of 3 gives 33.33 and shows 33. Nothing is clamped: 3 of 2 shows 150.
  const auto percent = static_cast<std::int32_t>(std::floor(ratio));
  label_->SetText(Engine::Format(Texts::kPercentFormat, percent));
  label_->GetGameObject()->SetActive(true);
}

void SeriesStepMarker::SetHighlight(bool on) {
  GetComponent<Engine::Graphic>()->SetColor(on ? HighlightOn() : HighlightOff());
}

// Hides the objects but keeps the flags and the highlight, so OnClick still answers by the last
// SetState.
void SeriesStepMarker::HideAll() {
  lockedObject_->SetActive(false);
  passedObject_->SetActive(false);
  if (label_) label_->GetGameObject()->SetActive(false);
}

void SeriesStepMarker::OnClick() {
  if (current_ && !locked_ && !passed_) clicked_.Invoke(step_);
}

// ---- CourseTabButton -----------------------------------------------------------------------

void CourseTabButton::ShowLook(Engine::Vector2 size, std::string_view background,
                               std::string_view label) {
  GetGameObject()->GetTransform().As<Engine::RectTransform>()->SetSizeDelta(size);
  background_->SetColor(ParsedOrWhite(background));
  label_->SetColor(ParsedOrWhite(label));
}

void CourseTabButton::ShowSelected() {
  ShowLook(Engine::Vector2(390.f, 100.f), Texts::kSelectedBackground, Texts::kSelectedLabel);
}

void CourseTabButton::ShowUnselected() {
  ShowLook(Engine::Vector2(390.f, 80.f), Texts::kUnselectedBackground, Texts::kUnselectedLabel);
}

void CourseTabButton::Enable() { button_->SetInteractable(true); }
void CourseTabButton::Disable() { button_->SetInteractable(false); }

// ---- CourseTabSwitch -----------------------------------------------------------------------

CourseTabSwitch::CourseTabSwitch() : currentKey_(Texts::kFirstCourse) {}

void CourseTabSwitch::Start() {
  // Binding twice would run Select twice for one press, and listeners would hear each change
  // twice.
  if (wired_) return;
  wired_ = true;
  firstTab_->GetButton()->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &CourseTabSwitch::SelectFirst));
  secondTab_->GetButton()->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &CourseTabSwitch::SelectSecond));
}

void CourseTabSwitch::Select(std::string key, const Engine::Ref<CourseTabButton>& deselected,
                             const Engine::Ref<CourseTabButton>& selected) {
  // Stored first, so a listener that reads CurrentKey during the event already gets the new
  // course.
  currentKey_ = key;
  deselected->ShowUnselected();
  selected->ShowSelected();
  // The looks are set before any listener hears of the change.
  changed_.Invoke(key);
}

void CourseTabSwitch::SelectFirst() {
  Select(std::string(Texts::kFirstCourse), secondTab_, firstTab_);
}

void CourseTabSwitch::SelectSecond() {
  Select(std::string(Texts::kSecondCourse), firstTab_, secondTab_);
}

// An unknown key gives an empty reference, which turns DisableTab and EnableTab into no-ops.
Engine::Ref<CourseTabButton> CourseTabSwitch::TabFor(std::string_view key) const {
  if (key == Texts::kFirstCourse) return firstTab_;
  if (key == Texts::kSecondCourse) return secondTab_;
  return {};
}

void CourseTabSwitch::DisableTab(std::string_view key) {
  if (Engine::Ref<CourseTabButton> tab = TabFor(key)) tab->Disable();
}

void CourseTabSwitch::EnableTab(std::string_view key) {
  if (Engine::Ref<CourseTabButton> tab = TabFor(key)) tab->Enable();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::SeriesStepMarker)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CourseTabButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CourseTabSwitch)
