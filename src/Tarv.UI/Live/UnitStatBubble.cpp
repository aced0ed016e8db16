/*
 * Writes two value pairs and a row of skill icons into the bubble, then activates its object. Show
 * sets the content before the activation, so the bubble does not appear with old values.
 */
#include "Tarv.UI/Live/UnitStatBubble.h"

#include <string>
#include <utility>

#include "Tarv.Data/DataDefinition.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

void UnitStatBubble::SetParts(Engine::Ref<Engine::Text> firstPair,
                              Engine::Ref<Engine::Text> secondPair,
                              std::vector<Engine::Ref<Engine::Image>> icons) {
  firstPair_ = std::move(firstPair);
  secondPair_ = std::move(secondPair);
  icons_ = std::move(icons);
}

void UnitStatBubble::Show(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                          const std::vector<Engine::Ref<Engine::ScriptableObject>>& icons) {
  if (firstPair_) firstPair_->SetText(std::to_string(a) + "/" + std::to_string(b));
  if (secondPair_) secondPair_->SetText(std::to_string(c) + "/" + std::to_string(d));
  SetIcons(icons);
  GetGameObject()->SetActive(true);
}

void UnitStatBubble::SetIcons(const std::vector<Engine::Ref<Engine::ScriptableObject>>& definitions) {
  iconCount_ = 0;
  for (const auto& entry : definitions) {
    if (iconCount_ >= kMaxIcons) break;
    auto definition = entry.As<Data::DataDefinition>();
    // An entry of another type is skipped without using up a place: definition, other, definition
    // fill places 0 and 1.
    if (!definition) continue;
    if (iconCount_ < icons_.size() && icons_[iconCount_]) {
      icons_[iconCount_]->SetSprite(definition->Icon);
      icons_[iconCount_]->GetGameObject()->SetActive(true);
    }
    // Counts accepted definitions even where the image is missing, so four definitions over three
    // images give 4.
    ++iconCount_;
  }
  // Hides images left over from an earlier, longer list.
  for (std::size_t i = iconCount_; i < icons_.size(); ++i) {
    if (icons_[i]) icons_[i]->GetGameObject()->SetActive(false);
  }
}

void UnitStatBubble::Hide() { GetGameObject()->SetActive(false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::UnitStatBubble)
