#pragma once
// Two tooltip-carrying buttons for something that can be locked behind a level:
//   LockableButton   shows a definition; tells the interface when the pointer (or a long
//                    press) starts and ends on it (HoverStartedMessage / HoverEndedMessage
//                    on TypeEventBus).
//   ButtonStateView  shows a backend record, with a disabled and an enabled look.
// A lock level above 0 shows the level, greys both icons (the material swap at the locked
// amount) and disables the button; while a level holds, SetLocked changes nothing, so a
// level lock is only lifted by SetLockLevel(0 or less).
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"
#include "Tarv.UI/Kit/Visuals/MaterialSwapCache.h"
#include "engine/runtime/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// Published by LockableButton; each carries the definition.
struct HoverStartedMessage {
  Engine::Ref<Data::DataDefinition> definition;
};
struct HoverEndedMessage {
  Engine::Ref<Data::DataDefinition> definition;
};

// The backend record a ButtonStateView shows (the fields it reads).
struct ButtonStateRecord {
  struct Entry {
    std::optional<std::string> key;
  };
  std::int64_t amount = 0;
  std::optional<std::string> title;
  std::int64_t second = 0;
  std::int64_t third = 0;
  std::vector<Entry> entries;
  std::int64_t fourth = 0;
};

class LockableButton final : public TooltipTrigger {
  ENGINE_COMPONENT(LockableButton, TooltipTrigger)
  ENGINE_FIELDS(icon_, secondIcon_, lockText_, button_, materialOverride_)
  ENGINE_INVOKABLE(OnClick)

 public:
  LockableButton() = default;

  void SetLocked(bool locked);
  void SetLockLevel(std::int32_t level);
  void SetVisible(bool visible);
  // Without an icon image: a warning, nothing else.
  void SetIcon(Engine::Ref<Engine::Sprite> sprite);
  void SetDefinition(Engine::Ref<Data::DataDefinition> definition) {
    definition_ = std::move(definition);
  }
  // The selected event fires with the held definition.
  void OnClick();

  bool Visible() const { return visible_; }
  std::int32_t LockLevel() const { return lockLevel_; }
  std::optional<Core::DisplayRecord> GetTooltipData() override;

  Engine::Event<Engine::Ref<Data::DataDefinition>> Selected;

  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::Image> secondIcon_;
  Engine::Ref<Engine::Text> lockText_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<MaterialSwapCache> materialOverride_;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // With a definition whose key is not the excluded category key.
  bool Reportable() const;
  std::string KeyText() const;
  void OnLongPress();
  void OnPressUp();

  bool visible_ = false;
  Engine::Ref<Data::DataDefinition> definition_;
  std::int32_t lockLevel_ = 0;
  Engine::EventToken longPressToken_;
  Engine::EventToken upToken_;
};

class ButtonStateView final : public TooltipTrigger {
  ENGINE_COMPONENT(ButtonStateView, TooltipTrigger)
  ENGINE_FIELDS(disabledLook_, enabledLook_, icon_, secondIcon_, lockText_, button_,
                materialOverride_)
  ENGINE_INVOKABLE(OnClick)

 public:
  ButtonStateView() = default;

  void SetLocked(bool locked);
  void SetLockLevel(std::int32_t level);
  // The looks switch; the button's own object stays active.
  void SetVisible(bool visible);
  // A missing icon image raises NullReferenceError.
  void SetIcon(Engine::Ref<Engine::Sprite> sprite);
  void SetDescription(std::string description) { description_ = std::move(description); }
  void SetRecord(std::shared_ptr<ButtonStateRecord> record) { record_ = std::move(record); }
  void OnClick();

  bool Visible() const { return visible_; }
  std::int32_t LockLevel() const { return lockLevel_; }
  // A missing icon image or record raises NullReferenceError.
  std::optional<Core::DisplayRecord> GetTooltipData() override;

  Engine::Event<std::shared_ptr<ButtonStateRecord>> Selected;

  Engine::Ref<Engine::GameObject> disabledLook_;
  Engine::Ref<Engine::GameObject> enabledLook_;
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::Image> secondIcon_;
  Engine::Ref<Engine::Text> lockText_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<MaterialSwapCache> materialOverride_;

 private:
  bool visible_ = false;
  std::shared_ptr<ButtonStateRecord> record_;
  std::string description_;
  std::int32_t lockLevel_ = 0;
};

}  // namespace Tarv::UI
