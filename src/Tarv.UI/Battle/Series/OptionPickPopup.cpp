/*
 * Offers one button per badge key and reports the pick through a callback given to Show. The
 * callback is held until Pick hands it the key or Close drops it, and both hide the popup.
 */
#include "Tarv.UI/Battle/Series/OptionPickPopup.h"

#include <utility>

#include "Tarv.UI/Battle/Series/SeriesTexts.h"

namespace Tarv::UI::Panels {

void OptionPickPopup::Awake() {
  if (wired_) return;
  wired_ = true;
  Engine::Ref<OptionPickPopup> self(this);
  for (std::size_t i = 0; i < optionButtons_.size(); ++i) {
    // An empty slot is skipped but still counts, so later buttons keep the index of their own key.
    if (!optionButtons_[i]) continue;
    optionButtons_[i]->OnClick().AddListener(Engine::Delegate<>([self, i] {
      if (self) self->Pick(i);
    }));
  }
  if (closeButton_)
    closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &OptionPickPopup::Close));
}

// A second Show replaces a callback still waiting, which is then not called.
void OptionPickPopup::Show(std::function<void(std::string)> onPicked) {
  onPicked_ = std::move(onPicked);
  GetGameObject()->SetActive(true);
}

void OptionPickPopup::Pick(std::size_t index) {
  // An index without a key leaves the popup open and the callback in place.
  if (index >= SeriesTexts::kBadgeKeys.size()) return;
  // Taken before the close, so a second click cannot pick twice.
  std::function<void(std::string)> picked = std::move(onPicked_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  onPicked_ = nullptr;
  GetGameObject()->SetActive(false);
  // Runs last, so a callback that calls Show again keeps its new callback and the popup it
  // reopened.
  if (picked) picked(std::string(SeriesTexts::kBadgeKeys[index]));
}

void OptionPickPopup::Close() {
  onPicked_ = nullptr;
  GetGameObject()->SetActive(false);
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::OptionPickPopup)
