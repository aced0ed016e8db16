#pragma once
// EntryIconView: the small view of one material cost of an exchange offer: the material's
// icon, the amount the offer asks for and the amount the player has, the owned amount
// coloured by whether it covers the required one. A disabled view is hidden. Only the
// newest icon load writes the icon.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class EntryIconView final : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryIconView, Engine::Behaviour)
  ENGINE_FIELDS(iconImage_, requiredText_, ownedText_, coveredColour_, shortColour_)

 public:
  EntryIconView() = default;

  void ClearTexts();
  void SetDisabled(bool disabled);
  // Writes both amounts and the colour at once, then loads the material's icon.
  Engine::Task<void> SetIconAsync(std::string materialId, std::int32_t required,
                                  std::int64_t owned);

  bool Disabled() const { return disabled_; }
  const std::string& MaterialId() const { return materialId_; }
  const Engine::Ref<Engine::Image>& IconImage() const { return iconImage_; }
  const Engine::Ref<Engine::Text>& RequiredText() const { return requiredText_; }
  const Engine::Ref<Engine::Text>& OwnedText() const { return ownedText_; }
  Engine::Color CoveredColour() const { return coveredColour_; }
  Engine::Color ShortColour() const { return shortColour_; }

 private:
  Engine::Ref<Engine::Image> iconImage_;
  Engine::Ref<Engine::Text> requiredText_;
  Engine::Ref<Engine::Text> ownedText_;
  Engine::Color coveredColour_ = Engine::Color::White();
  Engine::Color shortColour_ = Engine::Color::Red();
  bool disabled_ = false;
  std::string materialId_;
  std::int64_t loads_ = 0;
};

}  // namespace Tarv::UI
