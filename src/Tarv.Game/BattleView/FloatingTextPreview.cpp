/*
 * Queues a whole sample sequence through the hub in one call, after stopping what was playing, and
 * then polls the hub each frame until nothing plays to switch the label to finished.
 */
#include "Tarv.Game/BattleView/FloatingTextPreview.h"

#include <algorithm>
#include <string>

#include "Tarv.Game/BattleView/FloatingTextHub.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game::BattleView {

void FloatingTextPreview::Reset() {
  // StopEmitters rather than StopAll, so actions others keep on the hub survive a preview.
  if (hub_) hub_->StopEmitters();
  playing_ = false;
  SetLabel(kIdleLabel);
}

void FloatingTextPreview::Play(std::int32_t count, bool extended) {
  Reset();
  // Without a hub nothing would ever play: the tool says so and stays idle.
  if (!hub_) {
    Engine::Debug::LogWarning("FloatingTextPreview: no hub to play through", this);
    return;
  }
  playing_ = true;
  SetLabel(kRunningLabel);
  const std::int32_t n = std::clamp<std::int32_t>(count, 0, kSamples.size());
  for (std::int32_t j = 0; j < n; ++j) {
    hub_->Show(anchorA_, std::string(kSamples[j]), std::string(kStyles[j % 2 == 0 ? 0 : 1]));
    if (extended) {
      // The index runs backwards over the same n samples: with n = 16, j = 0 shows entry 15, "Heal
      // 40".
      hub_->Show(anchorB_, std::string(kSamples[n - 1 - j]), std::string(kStyles[2]));
    }
  }
  if (!extended) return;
  hub_->ShowLane(anchorC_, std::string(kFixedTexts[0]), std::string(kStyles[3]));
  hub_->ShowLane(anchorC_, std::string(kFixedTexts[1]), std::string(kStyles[3]));
  hub_->ShowBig(anchorC_, std::string(kFixedTexts[2]), std::string(kStyles[4]));
  hub_->ShowLane(anchorD_, std::string(kFixedTexts[3]), std::string(kStyles[3]));
}

void FloatingTextPreview::Update() {
  // A hub destroyed during a sequence also counts as finished.
  if (!playing_ || (hub_ && hub_->AnyPlaying())) return;
  playing_ = false;
  SetLabel(kFinishedLabel);
}

void FloatingTextPreview::SetLabel(std::string_view text) {
  if (stateLabel_) stateLabel_->SetText(std::string(text));
}

}  // namespace Tarv::Game::BattleView

ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::FloatingTextPreview)
