/*
 * Shows one item with at most one of three decorations, picked by comparing the kind text with the
 * CellTexts labels. The picture goes through the ItemVisualView on this object, and the kind also
 * sets how far the icon sits inside its frame.
 */
#include "Tarv.UI/Kit/Cells/KindFrameView.h"

#include <utility>

#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "Tarv.UI/Kit/Visuals/ItemVisualView.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

void KindFrameView::Show(Engine::Ref<Engine::Sprite> sprite, Engine::Ref<Engine::GameObject> prefab,
                         Engine::Ref<Engine::Sprite> frameSprite, std::string_view kind,
                         std::optional<std::string> key) {
  decorationA_->SetActive(kind == CellTexts::kFrameKindA);
  decorationB_->SetActive(kind == CellTexts::kFrameKindB1 || kind == CellTexts::kFrameKindB2);
  decorationC_->SetActive(kind == CellTexts::kFrameKindC);
  ItemVisualView::GetOrAdd(GetGameObject())
      ->Setup(iconImage_, anchor_, std::move(sprite), std::move(prefab), std::move(key), nullptr,
              nullptr);
  // Any kind not matched below, B1 and B2 included, keeps 24. For kFrameKindC the offsets become
  // (20, 20) and (-20, -20).
  float inset = 24.0f;
  if (kind == CellTexts::kFrameKindA) {
    inset = 18.0f;
  } else if (kind == CellTexts::kFrameKindC) {
    inset = 20.0f;
  }
  Engine::Ref<Engine::RectTransform> rect = iconImage_->RectTransform();
  rect->SetOffsetMin(Engine::Vector2(inset, inset));
  rect->SetOffsetMax(Engine::Vector2(-inset, -inset));
  frameImage_->SetSprite(std::move(frameSprite));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::KindFrameView)
