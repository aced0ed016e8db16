/*
 * Draws one member's loading progress: ParticipantProgressTable supplies the label and the
 * fraction, and the entry's kind picks the colours. A part whose reference is not set is skipped.
 */
#include "Tarv.UI/Live/LoadProgressBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::UI {

namespace {
constexpr std::int32_t kComplete = 3;
constexpr std::int32_t kFailed = 4;
}  // namespace

Engine::Color LoadProgressBar::GetFillColour(const Game::ProgressEntry& progress) const {
  if (progress.kind == kComplete) return completeColour_;
  if (progress.kind == kFailed) return failedColour_;
  return inProgressColour_;
}

void LoadProgressBar::Show(const Game::ProgressEntry& progress) {
  GetGameObject()->SetActive(true);
  if (label_) label_->SetText(Game::ParticipantProgressTable::Label(progress));
  const float fraction = Game::ParticipantProgressTable::Fraction(progress);
  if (fill_) {
    // The comparison is strict, so a fraction of exactly 0.02 still hides the fill. The width
    // comes from the right anchor: 0.5 ends halfway across the parent, and 1.3 is clamped to 1.
    fill_->GetGameObject()->SetActive(fraction > kVisibleFill);
    fill_->SetAnchorMax(Engine::Vector2(std::clamp(fraction, 0.0f, 1.0f), 1.0f));
  }
  if (fillGraphic_) fillGraphic_->SetColor(GetFillColour(progress));
  if (labelGraphic_) labelGraphic_->SetColor(progress.kind == kFailed ? failedColour_ : labelColour_);
}

void LoadProgressBar::Hide() { GetGameObject()->SetActive(false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::LoadProgressBar)
