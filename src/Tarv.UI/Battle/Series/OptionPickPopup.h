#pragma once
// OptionPickPopup: the third series' reward choice, one button per badge key (in the order of
// SeriesTexts::kBadgeKeys); a pick closes the popup and hands the key to the callback of the
// Show that opened it (once). The close button closes it without a pick. A least form: the
// options' pictures and texts are the document's.
// Owned by: its GameObject (a registry popup). Thread: main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

namespace Tarv::UI::Panels {

class OptionPickPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(OptionPickPopup, Engine::Behaviour)
  ENGINE_FIELDS(optionButtons_, closeButton_)
  ENGINE_INVOKABLE(Close)

 public:
  OptionPickPopup() = default;

  void Show(std::function<void(std::string)> onPicked);
  void Pick(std::size_t index);
  void Close();

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<Engine::Button>> optionButtons_;
  Engine::Ref<Engine::Button> closeButton_;
  std::function<void(std::string)> onPicked_;
  bool wired_ = false;
};

}  // namespace Tarv::UI::Panels
