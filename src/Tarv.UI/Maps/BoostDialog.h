#pragma once
// The confirmation that raises one of a caller's two gauges by a step: which gauge (title,
// icon and bar by the selector), the bar of the current value against its maximum, the value
// before and after, the gain, the step and the special items held with their icon. It can be
// confirmed only below the maximum with at least one special item; the confirm runs the
// caller's action through the screen action runner (busy flag, overlay, logged report); on
// success the dialog closes at once and a toast names the gain.
// Owned by: its prefab (the opener holds a reference). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct BoostOutcome {
  bool Success = false;
  std::int32_t Gained = 0;
  static BoostOutcome Failed() { return {}; }
};

using BoostAction = std::function<Engine::Task<BoostOutcome>()>;

class BoostDialogView final : public Engine::Behaviour {
  ENGINE_COMPONENT(BoostDialogView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, stepText_, valueIcon_, fillImage_, rangeText_, gainText_,
                itemCountText_, itemIcon_, closeButton_, confirmButton_, firstIcon_, secondIcon_,
                firstFill_, secondFill_)

 public:
  void Bind(bool second, std::int32_t current, std::int32_t maximum, std::int32_t step,
            std::int32_t itemCount);
  void SetCallbacks(std::function<void()> close, std::function<void()> confirm);
  void SetItemIcon(Engine::Ref<Engine::Sprite> sprite);
  // The value after one boost: current + step, at most the maximum (in 64 bits).
  static std::int64_t After(std::int32_t current, std::int32_t maximum, std::int32_t step);
  static bool CanConfirm(std::int32_t current, std::int32_t maximum, std::int32_t itemCount);

  const Engine::Ref<Engine::Button>& ConfirmButton() const { return confirmButton_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Close();
  void Confirm();

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> stepText_;
  Engine::Ref<Engine::Image> valueIcon_;
  Engine::Ref<Engine::Image> fillImage_;
  Engine::Ref<Engine::Text> rangeText_;
  Engine::Ref<Engine::Text> gainText_;
  Engine::Ref<Engine::Text> itemCountText_;
  Engine::Ref<Engine::Image> itemIcon_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Sprite> firstIcon_;
  Engine::Ref<Engine::Sprite> secondIcon_;
  Engine::Ref<Engine::Sprite> firstFill_;
  Engine::Ref<Engine::Sprite> secondFill_;
  GenerationCounter iconGeneration_;
  std::function<void()> close_;
  std::function<void()> confirm_;
};

class BoostDialog final : public Engine::Behaviour {
  ENGINE_COMPONENT(BoostDialog, Engine::Behaviour)
  ENGINE_INVOKABLE(Close, OnConfirm)

 public:
  // second: 0 raises the first gauge, anything else the second.
  void Show(std::int32_t second, std::int32_t current, std::int32_t maximum, std::int32_t step,
            std::int32_t itemCount, BoostAction action);
  void Close();
  void HideNow();
  void OnConfirm();
  bool Busy() const { return busy_; }
  // The toast after a boost of the gauge that gained `gained`.
  static std::string ToastFor(bool second, std::int32_t gained);

 protected:
  void Awake() override { EnsureWired(); }

 private:
  void EnsureWired();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<BoostDialogView> view_;
  BoostAction action_;
  std::int32_t second_ = 0;
  bool busy_ = false;
};

}  // namespace Tarv::UI
