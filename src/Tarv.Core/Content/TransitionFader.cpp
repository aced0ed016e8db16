#include "Tarv.Core/Content/TransitionFader.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace Tarv::Core {

void TransitionFader::Awake() { renderer_ = GetComponentInChildren<Engine::SpriteRenderer>(true); }

void TransitionFader::Apply(float alpha) {
  groupAlpha_ = alpha;
  if (renderer_) {
    Engine::Color color = renderer_->Color();
    color.a = alpha;
    renderer_->SetColor(color);
  }
}

Engine::Coroutine TransitionFader::FadeOut(std::optional<float> seconds) {
  const float duration = seconds.value_or(fadeSeconds_);
  if (duration <= 0.0f) {
    Apply(0.0f);
    co_return;
  }
  if (groupAlpha_ <= 0.0f) groupAlpha_ = 1.0f;
  if (renderer_ && renderer_->Color().a <= 0.0f) {
    Engine::Color color = renderer_->Color();
    color.a = 1.0f;
    renderer_->SetColor(color);
  }
  const float start = Engine::Time::UnscaledTime();
  while (true) {
    const float fraction =
        std::clamp((Engine::Time::UnscaledTime() - start) / duration, 0.0f, 1.0f);
    Apply(1.0f - fraction);
    if (fraction >= 1.0f) break;
    co_yield nullptr;
  }
  Apply(0.0f);
}

}  // namespace Tarv::Core
