/*
 * Fills the texts and icons, then scales the bubble up from a fraction of its base scale; Hide
 * shrinks it to zero and switches it off when the tween ends. Both tweens and PlaceAt work on the
 * same transform scale, with baseScale_ as the resting size.
 */
#include "Tarv.UI/Kit/Cells/RewardPreviewBubble.h"

#include "Tarv.Libs/NumberFormat.h"
#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"

namespace Tarv::UI {

// Reads the scale once only, since a later reading could catch a tween midway and make that the
// resting size.
void RewardPreviewBubble::CaptureBaseScale() {
  if (baseScaleCaptured_) return;
  baseScale_ = GetTransform()->LocalScale();
  baseScaleCaptured_ = true;
}

void RewardPreviewBubble::Start() {
  CaptureBaseScale();
  GetGameObject()->SetActive(false);
}

void RewardPreviewBubble::SetRewards(
    const std::vector<Engine::Ref<Data::DataDefinition>>& definitions) {
  std::size_t shown = 0;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    // Cells match definitions by index, so an empty entry leaves a gap and surplus entries are
    // dropped: with three cells, [A, none, C, D] shows A and C.
    const bool visible = i < definitions.size() && static_cast<bool>(definitions[i]);
    cells_[i]->GetGameObject()->SetActive(visible);
    if (!visible) continue;
    cells_[i]->Set(definitions[i]);
    ++shown;
  }
  rewardsRow_->SetActive(shown > 0);
}

void RewardPreviewBubble::Show(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
                               const std::vector<Engine::Ref<Data::DataDefinition>>& definitions) {
  CaptureBaseScale();
  const std::string separator(CellTexts::kPairSeparator);
  firstPairText_->SetText(Libs::NumberFormat::Compact(a) + separator +
                          Libs::NumberFormat::Compact(b));
  secondPairText_->SetText(Libs::NumberFormat::Compact(c) + separator +
                           Libs::NumberFormat::Compact(d));
  SetRewards(definitions);
  GetGameObject()->SetActive(true);
  // Stops a hide still running, which would go on shrinking the bubble and then switch it off.
  Engine::Tweens::Kill(GetTransform());
  GetTransform()->SetLocalScale(baseScale_ * 0.4f);
  Engine::TransformTweens::LocalScaleTo(GetTransform(), baseScale_, popSeconds_)
      .SetEase(Engine::Ease::OutBack)
      .SetUnscaledTime(true)
      .SetLink(GetGameObject());
}

void RewardPreviewBubble::Hide() {
  if (!GetGameObject()->ActiveSelf()) return;
  Engine::Tweens::Kill(GetTransform());
  Engine::TransformTweens::LocalScaleTo(GetTransform(), Engine::Vector3::Zero(), hideSeconds_)
      .SetEase(Engine::Ease::InBack)
      .SetUnscaledTime(true)
      .SetLink(GetGameObject())
      .OnComplete([self = Engine::Ref<RewardPreviewBubble>(this)] {
        if (self) self->OnHidden();
      });
}

void RewardPreviewBubble::OnHidden() {
  GetGameObject()->SetActive(false);
  // The shrink ended at zero, so the resting size is put back for the next activation.
  GetTransform()->SetLocalScale(baseScale_);
}

void RewardPreviewBubble::PlaceAt(std::int32_t slot) {
  // Widened before subtracting so the lowest 32-bit slot cannot overflow. Slot 1 gives index 0;
  // slot 0 gives -1 and is ignored.
  const std::int64_t index = static_cast<std::int64_t>(slot) - 1;
  if (index < 0 || index >= static_cast<std::int64_t>(positions_.size())) return;
  const auto i = static_cast<std::size_t>(index);
  GetTransform()->SetLocalPosition(positions_[i]);
  if (i < scales_.size()) {
    GetTransform()->SetLocalScale(scales_[i]);
    // Keeps the resting size in step, so the next Show pops to this position's scale.
    baseScale_ = scales_[i];
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardPreviewBubble)
