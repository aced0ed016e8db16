/*
 * Runs one shared clock over pairs of targets and clips, and mirrors the on state and the
 * selection in a display. Tick moves the clock and poses the targets. The methods that change the
 * on state or the selection end in Refresh, which redraws the whole display from the fields.
 */
#include "Tarv.DataGame/Figures/ClipSamplerPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/scene/Time.h"

namespace Tarv::DataGame {

namespace Texts = DataGameTexts;

void ClipSamplerPanel::SetTargets(std::vector<Engine::Ref<Engine::GameObject>> targets,
                                  std::vector<Engine::Ref<Engine::AnimationClip>> clips) {
  targets_ = std::move(targets);
  clips_ = std::move(clips);
}

// Takes effect on screen at the next Refresh, which is not called here.
void ClipSamplerPanel::SetDisplay(Engine::Ref<Core::ToggleItem> master,
                                  std::vector<Engine::Ref<Core::ToggleItem>> items,
                                  Engine::Ref<Engine::Text> label) {
  masterItem_ = std::move(master);
  items_ = std::move(items);
  label_ = std::move(label);
}

void ClipSamplerPanel::Tick() {
  // While paused the clock stands still but sampling goes on, which holds the pose.
  if (!paused_) panelTime_ += Engine::Time::DeltaTime();
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (i >= clips_.size()) break;
    const Engine::Ref<Engine::GameObject>& target = targets_[i];
    const Engine::Ref<Engine::AnimationClip>& clip = clips_[i];
    // A gap is skipped without shifting the later pairs.
    if (!target || !clip) continue;
    const float length = std::max(0.01f, clip->Length());
    // Each clip wraps by its own length: at 5 s a 2 s clip is at 1 and a 3 s clip at 2.
    const float at =
        std::clamp(panelTime_ - std::floor(panelTime_ / length) * length, 0.0f, length);
    clip->SampleAnimation(target, at);
  }
}

void ClipSamplerPanel::TurnOn() {
  on_ = true;
  Refresh();
}

void ClipSamplerPanel::TurnOff() {
  // The selection is kept, so TurnOn highlights the same item again.
  on_ = false;
  Refresh();
}

void ClipSamplerPanel::Select(std::int32_t index) {
  if (!on_) return;
  selected_ = index;
  Refresh();
}

void ClipSamplerPanel::ClearSelection() {
  selected_ = -1;
  Refresh();
}

bool ClipSamplerPanel::TogglePause() {
  paused_ = !paused_;
  return paused_;
}

void ClipSamplerPanel::Refresh() {
  if (masterItem_) masterItem_->SetState(on_, false);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // With selected_ at -1 no index matches and nothing is highlighted; while off, the highlight
    // is dropped whatever the selection.
    if (items_[i]) items_[i]->SetState(false, on_ && static_cast<std::int32_t>(i) == selected_);
  }
  if (!label_) return;
  // Off takes precedence over a kept selection.
  if (!on_) {
    label_->SetText(std::string(Texts::kSamplerLabelOff));
  } else if (selected_ < 0) {
    label_->SetText(std::string(Texts::kSamplerLabelPrefix) + std::string(Texts::kSamplerLabelAll));
  } else {
    label_->SetText(std::string(Texts::kSamplerLabelPrefix) + std::string(Texts::kSamplerLabelOne));
  }
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::ClipSamplerPanel)
