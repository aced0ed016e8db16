/*
 * Passes a tab's clicks to the owning screen and drives the look of its selected graphic. Init
 * must run before clicks have an effect. Both fades share one static coroutine that holds a Ref to
 * the tab, so it can notice between frames that the tab is gone.
 */
#include "Tarv.UI/Crafting/PagerTabButton.h"

#include <algorithm>
#include <utility>

#include "Tarv.UI/Crafting/DataCraftingScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Time.h"

namespace Tarv::UI::DataScreens {

void PagerTabButton::Init(Engine::Ref<CraftingScreen> owner, std::int32_t index) {
  owner_ = std::move(owner);
  index_ = index;
}

void PagerTabButton::OnClick() {
  if (owner_) owner_->SelectTab(index_);
}

void PagerTabButton::SetSelected(bool selected) {
  if (selectedGraphic_) selectedGraphic_->GetGameObject()->SetActive(selected);
}

void PagerTabButton::SetAlpha(float alpha) {
  if (!selectedGraphic_) return;
  // The colour is read back first so that only alpha changes.
  Engine::Color colour = selectedGraphic_->Color();
  colour.a = alpha;
  selectedGraphic_->SetColor(colour);
}

Engine::Coroutine PagerTabButton::FadeIn(float duration) {
  return Fade(Engine::Ref<PagerTabButton>(this), duration, true);
}

Engine::Coroutine PagerTabButton::FadeOut(float duration) {
  return Fade(Engine::Ref<PagerTabButton>(this), duration, false);
}

Engine::Coroutine PagerTabButton::Fade(Engine::Ref<PagerTabButton> self, float duration, bool in) {
  if (!self) co_return;
  float elapsed = 0.0f;
  // A fade-out keeps whatever the graphic shows until its first step has run.
  if (in) self->SetAlpha(0.0f);
  while (duration > elapsed) {
    elapsed += Engine::Time::DeltaTime();
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    if (!self) co_return;
    // With a duration of 0.5 s and 0.125 s elapsed, t is 0.25: a fade-in shows alpha 0.25 and a
    // fade-out 0.75.
    self->SetAlpha(in ? t : 1.0f - t);
    co_yield nullptr;
  }
  if (self) self->SetAlpha(in ? 1.0f : 0.0f);
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::PagerTabButton)
