#include "Tarv.Core/Content/SceneFadeCover.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace Tarv::Core {

void SceneFadeCover::Awake() {
  group_ = GetComponentInChildren<Engine::CanvasGroup>(true);
  sprite_ = GetComponentInChildren<Engine::SpriteRenderer>(true);
}

void SceneFadeCover::SetAlpha(float alpha) {
  if (group_) group_->SetAlpha(alpha);
  if (sprite_) {
    Engine::Color color = sprite_->Color();
    color.a = alpha;
    sprite_->SetColor(color);
  }
}

Engine::Coroutine SceneFadeCover::FadeOut(std::optional<float> seconds) {
  const float duration = seconds.value_or(defaultDuration_);
  if (duration <= 0.0f) {
    SetAlpha(0.0f);
    co_return;
  }
  if (group_ && group_->Alpha() <= 0.0f) group_->SetAlpha(1.0f);
  if (sprite_ && sprite_->Color().a <= 0.0f) {
    Engine::Color color = sprite_->Color();
    color.a = 1.0f;
    sprite_->SetColor(color);
  }
  const float start = Engine::Time::UnscaledTime();
  const float end = start + duration;
  while (Engine::Time::UnscaledTime() < end) {
    SetAlpha(1.0f - std::clamp((Engine::Time::UnscaledTime() - start) / (end - start), 0.0f, 1.0f));
    co_yield nullptr;
  }
  SetAlpha(0.0f);
}

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::SceneFadeCover)
