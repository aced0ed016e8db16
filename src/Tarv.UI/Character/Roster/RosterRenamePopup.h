#pragma once
// RosterRenamePopup: gives a roster entry a new name of 1 to 20 UTF-16 units, typed as is (not
// trimmed). A rename costs rename tickets, 3 with status A and 5 without; the popup shows the
// tickets held when it opened, the entry's visual, a web link (without status A) and a way to
// the scene where tickets are found. A confirmed rename is one call; on success the tickets
// are taken locally and the roster screen gets the new name through OnRenamed.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Kit/Widgets/SpawnedVisualView.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RosterRenamePopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(RosterRenamePopup, Engine::Behaviour)
  ENGINE_FIELDS(visualHost_, confirmButton_, confirmButtonA_, linkButton_, shopButton_, nameInput_,
                amountText_)

 public:
  static constexpr float kVisualScale = 100.0f;
  static constexpr std::int32_t kVisualOrder = 7;

  enum class NameCheck { Ok, Empty, TooLong };

  RosterRenamePopup() = default;

  // Opens the popup for the entry of this key with an empty name.
  void Show(std::string key);
  // Checks the typed name and the tickets, then sends the rename.
  void Confirm();
  void OpenLink();
  void OpenShop();

  // Empty, longer than 20 UTF-16 units, or fine (spaces count as typed).
  static NameCheck CheckName(std::string_view name);
  // The tickets a rename costs.
  static std::int64_t Price(bool statusA);

  std::function<void(const std::string&)> OnRenamed;

  const std::string& Key() const { return key_; }
  std::int64_t Amount() const { return amount_; }
  const Engine::Ref<PopupWindow>& Window() const { return window_; }
  const Engine::Ref<Engine::InputField>& NameInput() const { return nameInput_; }
  const Engine::Ref<Engine::Text>& AmountText() const { return amountText_; }
  const Engine::Ref<Engine::Button>& ConfirmButton() const { return confirmButton_; }
  const Engine::Ref<Engine::Button>& ConfirmButtonA() const { return confirmButtonA_; }
  const Engine::Ref<Engine::Button>& LinkButton() const { return linkButton_; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void LoadVisual();
  void ClearVisual();
  std::string TypedName() const;

  Engine::Ref<Engine::GameObject> visualHost_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Button> confirmButtonA_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::Button> shopButton_;
  Engine::Ref<Engine::InputField> nameInput_;
  Engine::Ref<Engine::Text> amountText_;
  Engine::Ref<PopupWindow> window_;
  Engine::Ref<SpawnedVisualView> visual_;
  std::string key_;
  std::int64_t amount_ = 0;
};

}  // namespace Tarv::UI
