#pragma once
// The part change popup: the player picks some of the profile's three part ids on toggles (in
// the order picked, each id once), pays with a stackable item (5, or 1 with status A), types the
// kit's confirmation word and sends the picked ids; the backend answers the profile's three new
// part ids, which replace the old ones, and the price is spent locally. The popup plays its open
// state when shown and its close state when closing, and goes half a second (unscaled) later.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Kit/Controls/ToggleCards.h"
#include "Tarv.UI/Kit/Popups/ChoicePopups.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class PartChangePopup : public Engine::Behaviour {
  ENGINE_COMPONENT(PartChangePopup, Engine::Behaviour)
  ENGINE_FIELDS(payButton_, statusPayButton_, linkButton_, contentButton_, countLabel_, toggles_,
                extra_, slots_, confirm_)
  ENGINE_INVOKABLE(Show, PlayOpenAnimation, PlayCloseAnimation)

 public:
  PartChangePopup() = default;

  void Show();
  void PlayOpenAnimation();
  void PlayCloseAnimation();
  void Pay();
  void OpenLink();
  void OpenContent();

  // 1 with status A, else 5.
  static std::int64_t Price(bool statusA);

  // Invoked after a successful change.
  std::function<void()> done;
  const std::vector<std::string>& Chosen() const { return chosen_; }
  const std::vector<Engine::Ref<KeyedToggleButton>>& Toggles() const { return toggles_; }
  const std::vector<Engine::Ref<ImageSwitcher>>& Slots() const { return slots_; }
  const Engine::Ref<TypedConfirmPopup>& Confirm() const { return confirm_; }
  const Engine::Ref<Engine::Button>& PayButton() const { return payButton_; }
  const Engine::Ref<Engine::Button>& StatusPayButton() const { return statusPayButton_; }
  const Engine::Ref<Engine::Button>& LinkButton() const { return linkButton_; }
  const Engine::Ref<Engine::Text>& CountLabel() const { return countLabel_; }
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Reset();
  void Pick(const Engine::Ref<KeyedToggleButton>& toggle);
  void Unpick(const Engine::Ref<KeyedToggleButton>& toggle);
  void RedrawSlots();
  void Submit();
  void Closing();

  Engine::Ref<Engine::Button> payButton_;
  Engine::Ref<Engine::Button> statusPayButton_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::Button> contentButton_;
  Engine::Ref<Engine::Text> countLabel_;
  std::vector<Engine::Ref<KeyedToggleButton>> toggles_;
  Engine::Ref<Engine::GameObject> extra_;
  std::vector<Engine::Ref<ImageSwitcher>> slots_;
  Engine::Ref<TypedConfirmPopup> confirm_;

  std::vector<std::string> chosen_;
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<PopupWindow> window_;
  // The toggles' event tokens, so a reset unhooks exactly what Show hooked.
  std::vector<std::array<Engine::Event<Engine::Ref<KeyedToggleButton>>::Token, 2>> tokens_;
};

}  // namespace Tarv::UI
