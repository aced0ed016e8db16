/*
 * Drives two buttons that grey out and stop taking clicks when locked, and that supply the data
 * for their own tooltips. Both hand their fields and stored level to the same lock steps, so a
 * level set first decides whether a later plain lock request has any effect. The lock steps and
 * SetVisible share the button's interactable flag, and the last of them to write it wins. The
 * definition button also turns pointer and long-press input into hover messages on the event bus;
 * the record button publishes nothing there.
 */
#include "Tarv.UI/Kit/Controls/LockableButtons.h"

#include <algorithm>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Libs/Platform.h"
#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "Tarv.UI/Kit/Controls/CardTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

// The lock steps both buttons share, on their own fields.
struct LockParts {
  // References to the caller's fields, so a LockParts is meant to be used within the expression
  // that builds it. The initialisers go by position, and icon and secondIcon share a type, so
  // swapping them would still compile.
  const Engine::Ref<Engine::Image>& icon;
  const Engine::Ref<Engine::Image>& secondIcon;
  const Engine::Ref<Engine::Text>& lockText;
  const Engine::Ref<Engine::Button>& button;
  const Engine::Ref<MaterialSwapCache>& swap;

  void Icons(bool on) const {
    swap->Apply(icon, on, MaterialSwapCache::kLockedAmount);
    swap->Apply(secondIcon, on, MaterialSwapCache::kLockedAmount);
  }
  void Locked(std::int32_t level, bool locked) const {
    // A level of 1 or more owns the look: after SetLockLevel(5), SetLocked(false) returns here and
    // the button stays disabled, showing 5.
    if (level >= 1) return;
    lockText->GetGameObject()->SetActive(!locked);
    button->SetInteractable(!locked);
    Icons(locked);
  }
  void Level(std::int32_t level) const {
    // Both branches write every part, so this also replaces what an earlier SetLocked left:
    // SetLocked(true) followed by level 0 ends enabled and without greying.
    if (level > 0) {
      button->SetInteractable(false);
      lockText->SetText(std::to_string(level));
      lockText->GetGameObject()->SetActive(true);
      Icons(true);
    } else {
      button->SetInteractable(true);
      lockText->SetText("");
      lockText->GetGameObject()->SetActive(false);
      Icons(false);
    }
  }
};

const char* YesNo(bool value) { return value ? "true" : "false"; }

}  // namespace

// ---- LockableButton

void LockableButton::Awake() {
  TooltipTrigger::Awake();
  // The callbacks capture a bare this, so the tokens are kept for OnDestroy to take both off
  // before the button is gone.
  longPressToken_ = LongPressCallback.Add([this] { OnLongPress(); });
  upToken_ = UpCallback.Add([this] { OnPressUp(); });
}

void LockableButton::OnDestroy() {
  LongPressCallback.Remove(longPressToken_);
  UpCallback.Remove(upToken_);
  TooltipTrigger::OnDestroy();
}

void LockableButton::SetLocked(bool locked) {
  LockParts{icon_, secondIcon_, lockText_, button_, materialOverride_}.Locked(lockLevel_, locked);
}

void LockableButton::SetLockLevel(std::int32_t level) {
  // Kept as well as applied, because a later SetLocked reads it to learn whether a level holds.
  lockLevel_ = level;
  LockParts{icon_, secondIcon_, lockText_, button_, materialOverride_}.Level(level);
}

void LockableButton::SetVisible(bool visible) {
  // Switches the whole object off, where ButtonStateView swaps two looks instead.
  GetGameObject()->SetActive(visible);
  button_->SetInteractable(visible);
  visible_ = visible;
}

void LockableButton::SetIcon(Engine::Ref<Engine::Sprite> sprite) {
  if (!icon_) {
    Engine::Debug::LogWarning(CardTexts::kNoIconWarning, this);
    return;
  }
  icon_->SetSprite(std::move(sprite));
}

void LockableButton::OnClick() {
  if (definition_) Selected.Invoke(definition_);
}

std::string LockableButton::KeyText() const {
  // A missing definition and a definition without a kind key both read as empty text, so the log
  // lines can call this unchecked.
  return definition_ ? definition_->KindKey.value_or("") : std::string();
}

bool LockableButton::Reportable() const {
  return definition_ && KeyText() != Config::KeyTexts::kLockableExcludedCategory;
}

void LockableButton::OnPointerEnter(Engine::PointerEventData& eventData) {
  TooltipTrigger::OnPointerEnter(eventData);
  const bool mobile = Libs::Platform::IsMobile();
  Engine::Debug::Log(
      Engine::Format(CardTexts::kEnterLog, KeyText(), YesNo(mobile), YesNo(visible_)), this);
  ShowTooltip();
  // A definition is enough here, so one of the excluded category is still announced; the
  // long-press path goes through Reportable and leaves it out. On mobile this path publishes
  // nothing and long press does the announcing.
  if (!mobile && definition_) Core::TypeEventBus::Publish(HoverStartedMessage{definition_});
}

void LockableButton::OnPointerExit(Engine::PointerEventData& eventData) {
  TooltipTrigger::OnPointerExit(eventData);
  Engine::Debug::Log(Engine::Format(CardTexts::kExitLog, KeyText()), this);
  HideTooltip();
  // The same condition as on enter, so a start gets its end as long as the definition is not
  // changed in between.
  if (!Libs::Platform::IsMobile() && definition_) {
    Core::TypeEventBus::Publish(HoverEndedMessage{definition_});
  }
}

void LockableButton::OnLongPress() {
  Engine::Debug::Log(Engine::Format(CardTexts::kLongPressLog, KeyText(), YesNo(visible_)), this);
  if (Reportable()) Core::TypeEventBus::Publish(HoverStartedMessage{definition_});
}

void LockableButton::OnPressUp() {
  // Nothing records whether OnLongPress published, so listeners have to accept an end that had no
  // start.
  if (Reportable()) Core::TypeEventBus::Publish(HoverEndedMessage{definition_});
}

std::optional<Core::DisplayRecord> LockableButton::GetTooltipData() {
  // Passing this check also proves that a definition is held, which the reads below rely on.
  if (!Reportable()) return std::nullopt;
  const std::int64_t value = definition_->Value;
  Core::DisplayRecord record;
  record.Mode = 1;  // the detail view's plain form
  if (icon_) record.Icon = icon_->Sprite();
  record.Title = definition_->Name.value_or("") + std::string(CardTexts::kTitleOpening) +
                 Data::DataDefinition::GetKindLabel(definition_) +
                 std::string(CardTexts::kTitleClosing);
  // The description as it reads for the value (level-scaled kinds fill in their numbers).
  record.Description =
      Core::DisplayRecord::FromDefinition(definition_, std::nullopt, value).Description;
  return record;
}

// ---- ButtonStateView

void ButtonStateView::SetLocked(bool locked) {
  LockParts{icon_, secondIcon_, lockText_, button_, materialOverride_}.Locked(lockLevel_, locked);
}

void ButtonStateView::SetLockLevel(std::int32_t level) {
  lockLevel_ = level;
  LockParts{icon_, secondIcon_, lockText_, button_, materialOverride_}.Level(level);
}

void ButtonStateView::SetVisible(bool visible) {
  disabledLook_->SetActive(!visible);
  enabledLook_->SetActive(visible);
  button_->SetInteractable(visible);
  visible_ = visible;
}

void ButtonStateView::SetIcon(Engine::Ref<Engine::Sprite> sprite) {
  icon_->SetSprite(std::move(sprite));
}

void ButtonStateView::OnClick() {
  if (record_) Selected.Invoke(record_);
}

std::optional<Core::DisplayRecord> ButtonStateView::GetTooltipData() {
  if (!record_) throw Engine::NullReferenceError("ButtonStateView: no record is set");
  const ButtonStateRecord& shown = *record_;
  Core::DisplayRecord record;
  record.Icon = icon_->Sprite();
  record.Title = shown.title;
  record.Description = description_;
  record.Category = std::string(CellTexts::kFrameKindA);
  record.Value = shown.amount;
  // The slots do not follow the field order: second 20, third 10 and fourth 30 give Number3 10,
  // Number2 and ShownValue 20, and Number1 30.
  record.Number3 = shown.third;  // first value
  record.Number2 = shown.second;
  record.ShownValue = shown.second;
  record.Number1 = shown.fourth;  // third value
  // An empty list gives false, and an entry without a key matches nothing, since an empty optional
  // is unequal to any value.
  record.FlagB = std::any_of(shown.entries.begin(), shown.entries.end(),
                             [](const ButtonStateRecord::Entry& entry) {
                               return entry.key == Config::KeyTexts::kMarkedEntryKey;
                             });
  record.FlagD = true;
  return record;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::LockableButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::ButtonStateView)
