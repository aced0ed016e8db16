/*
 * Turns two value pairs into ratios and moves two filled images, their percent texts and a
 * sweeping shine towards them. EnsureBars builds one state per bar, SetValues sets the targets,
 * and Update advances both through Tick. Tick and the snapping paths change the state first, then
 * call Apply for fill and text and UpdateShine for the strip, so those two just draw what the
 * state says. The shine sprite is shared by all bars through one static cache.
 */
#include "Tarv.UI/Maps/DualProgressBars.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Tarv.Core/Ui/UiHierarchy.h"
#include "Tarv.UI/Maps/MapTexts.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectMask2D.h"

namespace Tarv::UI {

namespace {

// Holding the pointer in a function lets the static reset and ShineSprite reach the same cache,
// created on first use.
std::shared_ptr<Engine::Sprite>& CachedShine() {
  static std::shared_ptr<Engine::Sprite> sprite;
  return sprite;
}

// 3 of 4 gives 0.75, 5 of 4 gives 1, a negative x gives 0, and a y of 0 or less gives 0 without
// dividing.
float Ratio(std::int32_t x, std::int32_t y) {
  if (y < 1) return 0.0f;
  return Engine::Mathf::Clamp01(static_cast<float>(x) / static_cast<float>(y));
}

void Require(const ProgressBarState* bar, const char* operation) {
  if (!bar) {
    throw Engine::NullReferenceError(std::string("DualProgressBars.") + operation +
                                     ": no bar state");
  }
}

}  // namespace

ENGINE_STATIC_RESET("DualProgressBars.ShineSprite", { CachedShine().reset(); })

void DualProgressBars::SetValues(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  EnsureBars();
  SetTarget(barA_.get(), Ratio(a, b));
  SetTarget(barB_.get(), Ratio(c, d));
}

void DualProgressBars::EnsureBars() {
  // barA_ stands for both bars, since they are created together. The fill and text references are
  // read just here; assigning new ones later does not reach existing states.
  if (barA_) return;
  barA_ = CreateBar(fillA_, textA_);
  barB_ = CreateBar(fillB_, textB_);
}

void DualProgressBars::SetObjectActive(const Engine::Ref<Engine::Component>& component,
                                       bool active) {
  if (component) component->GetGameObject()->SetActive(active);
}

void DualProgressBars::OnEnable() {
  EnsureBars();
  // An animation cut short by disabling ends at its target.
  Snap(barA_.get());
  Snap(barB_.get());
}

void DualProgressBars::Update() {
  const float dt = Engine::Time::UnscaledDeltaTime();
  Tick(barA_.get(), dt);
  Tick(barB_.get(), dt);
}

std::unique_ptr<ProgressBarState> DualProgressBars::CreateBar(
    const Engine::Ref<Engine::Image>& fill, const Engine::Ref<Engine::Text>& text) {
  auto bar = std::make_unique<ProgressBarState>();
  bar->fill = fill;
  bar->text = text;
  bar->shownPercent = -1;
  // A bar without a fill still gets a state, so its text keeps working. Its shineClip stays empty,
  // which SetTarget and UpdateShine check.
  if (!fill) return bar;

  const Engine::Ref<Engine::Transform> parent = fill->GetTransform()->Parent();
  // A copy saved with an earlier run's shine would stack a second one: remove it first.
  Core::UiHierarchy::DestroyChildrenByPrefix(parent, MapTexts::kShineClipName);

  Engine::Ref<Engine::GameObject> clipObject =
      Engine::GameObject::Create(std::string(MapTexts::kShineClipName));
  Engine::Ref<Engine::RectTransform> clip = clipObject->AddComponent<Engine::RectTransform>();
  clipObject->AddComponent<Engine::RectMask2D>();
  clip->SetParent(parent, false);
  // Places the clip directly after the fill, for example at index 3 for a fill at 2, so the shine
  // draws over the fill and under the siblings that follow.
  clip->SetSiblingIndex(fill->GetTransform()->GetSiblingIndex() + 1);
  clip->SetAnchorMin({0.0f, 0.0f});
  clip->SetAnchorMax({1.0f, 1.0f});
  clip->SetOffsetMin({0.0f, 0.0f});
  clip->SetOffsetMax({0.0f, 0.0f});

  Engine::Ref<Engine::GameObject> shineObject =
      Engine::GameObject::Create(std::string(MapTexts::kShineName));
  Engine::Ref<Engine::RectTransform> shine = shineObject->AddComponent<Engine::RectTransform>();
  Engine::Ref<Engine::Image> image = shineObject->AddComponent<Engine::Image>();
  shine->SetParent(Engine::Ref<Engine::Transform>(clip), false);
  shine->SetAnchorMin({0.0f, 0.0f});
  shine->SetAnchorMax({0.0f, 1.0f});
  // Anchored and pivoted at the left edge, the strip's x position is the distance from the clip's
  // left side to its own, which UpdateShine relies on.
  shine->SetPivot({0.0f, 0.5f});
  image->SetSprite(ShineSprite());
  image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.55f));
  // Keeps the decoration from catching clicks meant for controls beneath it.
  image->SetRaycastTarget(false);

  bar->shineClip = clip;
  bar->shine = shine;
  clipObject->SetActive(false);
  return bar;
}

void DualProgressBars::SetTarget(ProgressBarState* bar, float value) {
  Require(bar, "SetTarget");
  // Passing the same target again also ends a running animation: a bar at 0.5 on its way to 0.8
  // jumps to 0.8 when 0.8 is set once more.
  if (!bar->ready || Engine::Mathf::Approximately(bar->target, value)) {
    bar->target = value;
    bar->current = value;
    bar->ready = true;
    bar->animating = false;
    Apply(bar);
    UpdateShine(bar);
    return;
  }
  // Starting from the shown value avoids a jump when the target changes midway: a bar at 0.5
  // heading for 0.8 turns and eases to 0.3 over a fresh full duration.
  bar->from = bar->current;
  bar->target = value;
  bar->elapsed = 0.0f;
  bar->animating = true;
  if (bar->shineClip) bar->shineClip->GetGameObject()->SetActive(true);
}

void DualProgressBars::Snap(ProgressBarState* bar) {
  // A bar that has had no value yet is left as the prefab shows it, which is the case on the first
  // enable.
  if (!bar || !bar->ready) return;
  bar->current = bar->target;
  bar->animating = false;
  Apply(bar);
  UpdateShine(bar);
}

void DualProgressBars::Tick(ProgressBarState* bar, float dt) {
  Require(bar, "Tick");
  if (!bar->animating) return;
  bar->elapsed += dt;
  const float t = Engine::Mathf::Clamp01(bar->elapsed / kDuration);
  const float rest = 1.0f - t;
  // Cubic ease-out, fast at first and slow at the end. Halfway through, at 0.35 s, rest is 0.5 and
  // e is 1 - 0.125 = 0.875, so a move from 0.2 to 0.6 already stands at 0.55.
  const float e = Engine::Mathf::Clamp01(1.0f - rest * rest * rest);
  bar->current = bar->from + (bar->target - bar->from) * e;
  // Setting the target directly leaves no rounding remainder. The flag must be cleared before
  // UpdateShine below, which hides the clip when it finds the bar at rest.
  if (t >= 1.0f) {
    bar->current = bar->target;
    bar->animating = false;
  }
  Apply(bar);
  UpdateShine(bar);
}

void DualProgressBars::UpdateShine(ProgressBarState* bar) {
  Require(bar, "UpdateShine");
  if (!bar->shineClip) return;
  if (!bar->animating) {
    bar->shineClip->GetGameObject()->SetActive(false);
    return;
  }
  const Engine::Ref<Engine::RectTransform> parent =
      bar->shineClip->GetTransform()->Parent().As<Engine::RectTransform>();
  if (!parent) {
    throw Engine::NullReferenceError("DualProgressBars.UpdateShine: the clip's parent has no rect");
  }
  const float w = parent->Rect().Width();
  // The clip's right edge follows the bar, so the shine shows over the filled part alone: at 0.5
  // of a 200 wide parent, the clip is 100 wide.
  bar->shineClip->SetAnchorMax({bar->current, 1.0f});
  bar->shineClip->SetOffsetMax({0.0f, 0.0f});
  if (!bar->shine) return;
  // The fraction restarts the sweep each period: 0.66 s is 1.2 cycles, so phase 0.2. For width 200
  // and current 0.5, the 90 wide strip travels from -90, fully left of the clip, to 100, just past
  // its right edge, and is at -52 here.
  const float cycles = bar->elapsed / kShinePeriod;
  const float phase = Engine::Mathf::Clamp01(cycles - std::floor(cycles));
  bar->shine->SetSizeDelta({kShineWidth * w, 0.0f});
  bar->shine->SetAnchoredPosition(
      {Engine::Mathf::Lerp(-kShineWidth * w, bar->current * w, phase), 0.0f});
}

void DualProgressBars::Apply(ProgressBarState* bar) {
  Require(bar, "Apply");
  if (bar->fill) bar->fill->SetFillAmount(bar->current);
  if (!bar->text) return;
  const std::int32_t p = Engine::Mathf::RoundToInt(bar->current * 100.0f);
  // The text is rewritten when the whole percent changes, not on each frame. The initial -1
  // matches no percent, so the first call writes it.
  if (p == bar->shownPercent) return;
  bar->shownPercent = p;
  bar->text->SetText(Engine::Format(MapTexts::kPercentFormat, p));
}

Engine::Ref<Engine::Sprite> DualProgressBars::ShineSprite() {
  std::shared_ptr<Engine::Sprite>& cached = CachedShine();
  // The pointer can still be set after the engine has destroyed the sprite, so IsAlive is checked
  // as well before reuse.
  if (cached && cached->IsAlive()) return Engine::Ref<Engine::Sprite>(cached.get());
  auto texture = Engine::Texture2D::Create(64, 1, Engine::TextureFormat::RGBA32, false,
                                           std::string(MapTexts::kShineTextureName));
  texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
  texture->SetFilterMode(Engine::FilterMode::Bilinear);
  texture->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  for (std::int32_t x = 0; x < 64; ++x) {
    // Squared sine gives a strip with soft ends: alpha is 0 at x 0, about 0.75 at 21, near 1 in
    // the middle and about 0 at 63. Dividing by 63 rather than 64 lets the last pixel reach the
    // end of the curve.
    const float s = std::sin(static_cast<float>(x) / 63.0f * std::numbers::pi_v<float>);
    texture->SetPixel(x, 0, Engine::Color32(Engine::Color(1.0f, 1.0f, 1.0f, s * s)));
  }
  texture->Apply(false, true);
  cached = Engine::Sprite::Create(texture, Engine::Rect(0.0f, 0.0f, 64.0f, 1.0f),
                                  Engine::Vector2(0.5f, 0.5f), 100.0f);
  cached->SetHideFlags(Engine::HideFlags::HideAndDontSave);
  return Engine::Ref<Engine::Sprite>(cached.get());
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::DualProgressBars)
