#pragma once
// Least forms of two popups the character sheet opens, until their own screens land:
//   AmountPopup: Open shows the window with the pop-in; its close button hides it.
//   KeyPickerPopup: Open(current key, callback) keeps both and shows the picker; Pick(key)
//     (a picker button, or a caller) hands the key to the callback once and hides the picker.
// Owned by: their GameObjects (registry prefabs). Thread: main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class AmountPopup final : public PopupScreen {
  ENGINE_COMPONENT(AmountPopup, PopupScreen)

 public:
  AmountPopup() = default;
  void Open();
  std::int32_t OpenCount() const { return openCount_; }

 protected:
  void Awake() override;

 private:
  std::int32_t openCount_ = 0;
};

class KeyPickerPopup final : public PopupScreen {
  ENGINE_COMPONENT(KeyPickerPopup, PopupScreen)
  ENGINE_INVOKABLE(PickFirst)

 public:
  using Callback = std::function<void(const std::string& key)>;
  KeyPickerPopup() = default;
  void Open(std::string currentKey, Callback onPicked);
  void Pick(const std::string& key);
  // The first of the dictionary's keys (the stand-in's one button).
  void PickFirst();
  const std::string& CurrentKey() const { return currentKey_; }

 protected:
  void Awake() override;

 private:
  std::string currentKey_;
  Callback onPicked_;
};

}  // namespace Tarv::UI
