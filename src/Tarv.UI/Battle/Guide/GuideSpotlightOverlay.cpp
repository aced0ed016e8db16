/*
 * Draws the guide's spotlight: dimming blockers round one or two targets, their outlines, a bubble
 * with the step's text, a pointer and a description box. Show stores the targets, sets texts and
 * shapes and activates the object; from then on Update runs Relayout each frame, which turns
 * screen rectangles into the root's local space and hands them to GuideSpotlightGeometry. Two
 * endless tweens only change numbers, which the layout reads when it places the outline and the
 * pointer. SetAvoidTargets fills lists that outlive Hide, so it can be called before Show.
 */
#include "Tarv.UI/Battle/Guide/GuideSpotlightOverlay.h"

#include <algorithm>
#include <cmath>

#include "Tarv.UI/Battle/Guide/HighlightSprites.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI::Panels {
namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using G = GuideSpotlightGeometry;

// The alpha a click on a cutout must meet to be taken: its transparent middle lets it through.
constexpr float kCutoutHitThreshold = 0.5f;
constexpr float kOutlinePulseGrowth = 8.0f;
constexpr float kBubbleStartScale = 0.85f;
constexpr float kDescriptionPadWidth = 44.0f;
constexpr float kDescriptionPadHeight = 20.0f;
constexpr float kDescriptionMinHeight = 56.0f;

Engine::Ref<Engine::RectTransform> RectOf(const Engine::Ref<Engine::Image>& image) {
  return image ? image->GetTransform().As<Engine::RectTransform>()
               : Engine::Ref<Engine::RectTransform>();
}

}  // namespace

// ---- statics

Engine::Ref<Engine::Camera> GuideSpotlightOverlay::GetCanvasCamera(
    const Engine::Ref<Engine::RectTransform>& rect) {
  // An empty result means that no camera takes part: Relayout then uses the whole screen as the
  // root's viewport.
  if (!rect) return {};
  const Engine::Ref<Engine::Canvas> canvas = rect->GetComponentInParent<Engine::Canvas>();
  if (!canvas) return {};
  // The root canvas decides the render mode for canvases nested in it, so it is asked first; the
  // nearest one stands in if there is none.
  Engine::Ref<Engine::Canvas> rootCanvas = canvas->RootCanvas();
  if (!rootCanvas) rootCanvas = canvas;
  if (rootCanvas->RenderMode() == Engine::RenderMode::ScreenSpaceOverlay) return {};
  if (Engine::Ref<Engine::Camera> camera = rootCanvas->WorldCamera()) return camera;
  return Engine::Camera::Main();
}

void GuideSpotlightOverlay::SetRaycastTargets(const Images* images, bool value) {
  if (images == nullptr) return;
  for (const auto& image : *images) {
    if (image) image->SetRaycastTarget(value);
  }
}

void GuideSpotlightOverlay::SetActiveAll(const Images* images, bool active) {
  if (images == nullptr) return;
  for (const auto& image : *images) {
    if (image) image->GetGameObject()->SetActive(active);
  }
}

// Maps linearly from one viewport to the other: with a screen 1920 wide from 0 and a local width
// of 1280 from -640, x 480 becomes 480 * 1280 / 1920 - 640 = -320. The screen viewport must have a
// size above 0, which Relayout checks before it stores one.
Rect GuideSpotlightOverlay::ScreenToLocalRect(const Rect& screen, const Rect& screenViewport,
                                              const Rect& localViewport) {
  const auto map = [&](Vector2 p) {
    return Vector2((p.x - screenViewport.X()) * localViewport.Width() / screenViewport.Width() +
                       localViewport.X(),
                   (p.y - screenViewport.Y()) * localViewport.Height() / screenViewport.Height() +
                       localViewport.Y());
  };
  const Vector2 a = map(screen.Min());
  const Vector2 b = map(screen.Max());
  return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                          std::max(a.y, b.y));
}

// Writes the box's lower left corner as the local position, so the image needs its pivot there.
// The clamp to 0 collapses a box whose size came out negative, as for a hole outside the view.
void GuideSpotlightOverlay::PlaceBox(const Engine::Ref<Engine::Image>& image, const Rect& box) {
  const Engine::Ref<Engine::RectTransform> rect = RectOf(image);
  if (!rect) return;
  rect->SetLocalPosition(Vector3(box.X(), box.Y(), 0.0f));
  rect->SetSizeDelta(Vector2(std::max(0.0f, box.Width()), std::max(0.0f, box.Height())));
}

void GuideSpotlightOverlay::PlaceCentre(const Engine::Ref<Engine::RectTransform>& rect,
                                        Vector2 centre) {
  if (rect) rect->SetLocalPosition(Vector3(centre.x, centre.y, 0.0f));
}

// ---- engine messages

void GuideSpotlightOverlay::Awake() {
  ApplyRaycastSettings();
  // A Show on an overlay that had never been active wakes it here: it must stay up.
  if (!showing_) GetGameObject()->SetActive(false);
}

// The outline boxes cover the opening, so they must let clicks pass. The cutout takes them: the
// blockers leave a rectangular opening, and the cutout covers what lies between that rectangle and
// the rounded or circular shape.
void GuideSpotlightOverlay::ApplyRaycastSettings() {
  for (std::int32_t side = 0; side < 2; ++side) {
    SetRaycastTargets(&Bars(side), false);
    SetRaycastTargets(&Outlines(side), false);
    if (const Engine::Ref<Engine::Image>& cutout = Cutout(side)) {
      cutout->SetRaycastTarget(true);
      cutout->SetAlphaHitTestMinimumThreshold(kCutoutHitThreshold);
    }
  }
}

void GuideSpotlightOverlay::Update() {
  // Show sets both flags and Hide clears them. The layout is redone each frame because targets,
  // provider rectangles and the viewport may have moved.
  if (showing_ && hasTarget_) Relayout();
}

void GuideSpotlightOverlay::OnDisable() { KillTweens(); }
void GuideSpotlightOverlay::OnDestroy() { KillTweens(); }

// Covers the four tweens that have a handle; the fades of the second and third group have none,
// and PlayShowAnimation ends those through their group.
void GuideSpotlightOverlay::KillTweens() {
  pulseTween_.Kill();
  bobTween_.Kill();
  fadeTween_.Kill();
  popTween_.Kill();
}

// ---- avoid lists

void GuideSpotlightOverlay::SetAvoidTargets(const Targets* softTargets,
                                            const Providers* softProviders,
                                            const Targets* hardTargets, std::int32_t hardCount) {
  // Hard entries come from the first hardCount slots of a buffer that may be longer. Empty ones
  // are skipped and the rest packed, so slots 0 to count - 1 have no gaps, as the loops over the
  // list expect. A negative count is taken as 0.
  std::int32_t hard = 0;
  if (hardTargets != nullptr) {
    const auto limit = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, hardCount)),
                                             hardTargets->size());
    for (std::size_t i = 0; i < limit && hard < Geometry::kMaxAvoid; ++i) {
      const Engine::Ref<Engine::RectTransform>& entry = (*hardTargets)[i];
      if (!entry) continue;
      hardTargets_[static_cast<std::size_t>(hard)] = entry;
      // Looked up once here and not each frame; an entry that moves to another canvas needs a new
      // call.
      hardCameras_[static_cast<std::size_t>(hard)] = GetCanvasCamera(entry);
      ++hard;
    }
  }
  for (std::size_t i = static_cast<std::size_t>(hard); i < hardTargets_.size(); ++i) {
    hardTargets_[i] = {};
    hardCameras_[i] = {};
  }
  scene_.hard.count = hard;

  // Rectangles and providers share the 16 soft slots, rectangles first: with 12 of them and 8
  // providers, the last four providers get no slot.
  std::int32_t soft = 0;
  if (softTargets != nullptr) {
    for (const auto& entry : *softTargets) {
      if (soft >= Geometry::kMaxAvoid) break;
      if (!entry) continue;
      const auto at = static_cast<std::size_t>(soft++);
      softTargets_[at] = entry;
      softCameras_[at] = GetCanvasCamera(entry);
      // A slot holds a rectangle or a provider, not both. Relayout asks the provider first, so one
      // left from an earlier call would hide the new entry.
      softProviders_[at] = nullptr;
    }
  }
  if (softProviders != nullptr) {
    for (const auto& provider : *softProviders) {
      if (soft >= Geometry::kMaxAvoid) break;
      if (!provider) continue;
      const auto at = static_cast<std::size_t>(soft++);
      softTargets_[at] = {};
      softCameras_[at] = {};
      softProviders_[at] = provider;
    }
  }
  for (std::size_t i = static_cast<std::size_t>(soft); i < softTargets_.size(); ++i) {
    softTargets_[i] = {};
    softCameras_[i] = {};
    softProviders_[i] = nullptr;
  }
  scene_.soft.count = soft;
}

// ---- show and hide

void GuideSpotlightOverlay::Show(const GuideStep& step, Engine::Ref<Engine::RectTransform> target,
                                 Engine::Ref<Engine::RectTransform> secondTarget,
                                 const std::string& description, std::int32_t secondShape,
                                 std::function<void()> onConfirm, RectProvider targetProvider,
                                 RectProvider secondProvider) {
  // A refused call leaves whatever was shown before untouched. The bubble and the nine blockers
  // are checked here because the layout uses them without a test of its own.
  if (!root_ || !bubble_ || blockers_.size() < Geometry::kBlockerCount) return;
  if (!target && !targetProvider) return;

  target_ = std::move(target);
  secondTarget_ = std::move(secondTarget);
  targetProvider_ = std::move(targetProvider);
  secondProvider_ = std::move(secondProvider);
  hasTarget_ = true;
  hasSecond_ = static_cast<bool>(secondTarget_) || static_cast<bool>(secondProvider_);
  preferredSide_ = step.PreferredSide;
  onConfirm_ = std::move(onConfirm);
  confirmStep_ = step.Kind == GuideStep::kConfirmKind;
  shapes_ = {step.Shape, secondShape};
  targetCamera_ = GetCanvasCamera(target_);
  secondCamera_ = GetCanvasCamera(secondTarget_);
  rootCamera_ = GetCanvasCamera(root_);

  SetStepText(step);
  SetButton(confirmStep_);

  if (description_) {
    description_->GetGameObject()->SetActive(hasSecond_ && !description.empty());
    if (descriptionText_ && !description.empty()) {
      descriptionText_->SetText(description);
      const Vector2 preferred =
          descriptionText_->GetPreferredValues(description, kDescriptionTextWidth, 0.0f);
      // The box fits its text with 44 and 20 units of padding but is at least 56 high: a text 30
      // high gives 56 and not 50, one 60 high gives 80.
      description_->SetSizeDelta(
          Vector2(std::min(preferred.x, kDescriptionTextWidth) + kDescriptionPadWidth,
                  std::max(kDescriptionMinHeight, preferred.y + kDescriptionPadHeight)));
    }
  }

  showing_ = true;
  // The order matters: texts and sizes come before Relayout, which measures the bubble and asks
  // whether the description is active, and the tweens start last, on an active object. Laying out
  // at once spares a frame with the previous step's places.
  GetGameObject()->SetActive(true);
  ApplyShapes();
  Relayout();
  PlayShowAnimation();
}

void GuideSpotlightOverlay::SetStepText(const GuideStep& step) {
  if (bubbleText_) {
    std::string text;
    text.reserve(kTitleOpen.size() + step.Title.size() + kTitleClose.size() + step.Body.size());
    text.append(kTitleOpen).append(step.Title).append(kTitleClose).append(step.Body);
    bubbleText_->SetText(std::move(text));
  }
  if (bubble_) bubble_->SetSizeDelta(Vector2(kBubbleWidth, kBubbleHeight));
}

void GuideSpotlightOverlay::SetButton(bool confirmStep) {
  if (pointer_) pointer_->GetGameObject()->SetActive(!confirmStep);
  if (!confirmButton_) return;
  confirmButton_->GetGameObject()->SetActive(confirmStep);
  // Each continue step binds again; without the removal a second one would run the callback twice
  // per click.
  confirmButton_->OnClick().RemoveAllListeners();
  if (confirmStep) {
    confirmButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GuideSpotlightOverlay::OnButtonClicked));
    if (confirmLabel_) confirmLabel_->SetText(std::string(kConfirmLabel));
  }
  if (textArea_) {
    const Vector2 offset = textArea_->OffsetMax();
    textArea_->SetOffsetMax(Vector2(confirmStep ? kTextRightConfirm : kTextRightAction, offset.y));
  }
}

void GuideSpotlightOverlay::OnButtonClicked() {
  if (onConfirm_) onConfirm_();
}

// Dropping the providers also drops what they captured, while the avoid lists stay for the next
// Show. The tweens are killed here as well as in OnDisable, which does not run when the object is
// already inactive.
void GuideSpotlightOverlay::Hide() {
  showing_ = false;
  target_ = {};
  secondTarget_ = {};
  targetProvider_ = nullptr;
  secondProvider_ = nullptr;
  hasTarget_ = false;
  hasSecond_ = false;
  KillTweens();
  if (GetGameObject()) GetGameObject()->SetActive(false);
}

void GuideSpotlightOverlay::ApplyShapes() {
  for (std::int32_t side = 0; side < 2; ++side) {
    const bool active = side == 0 || hasSecond_;
    const std::int32_t shape = shapes_[static_cast<std::size_t>(side)];
    const bool circle = shape == Geometry::kShapeCircle;
    // A sliced sprite keeps its corners unstretched at any size; the circle is scaled as a whole,
    // which stays round because HighlightRect squares its box, unless the view clips it.
    const Engine::Image::Type type = circle ? Engine::Image::Type::Simple : Engine::Image::Type::Sliced;
    SetActiveAll(&Bars(side), active && shape == Geometry::kShapeBars);
    const Images& outlines = Outlines(side);
    if (outlines.size() >= 2) {
      // The strong colours are left to the primary target of an action step, which is also the
      // only outline that pulses.
      const bool soft = side == 1 || confirmStep_;
      const Engine::Ref<Engine::Sprite> sprites[2] = {
          circle ? HighlightSprites::CircleRingThin() : HighlightSprites::RoundedRingThin(),
          circle ? HighlightSprites::CircleRingThick() : HighlightSprites::RoundedRingThick()};
      const Engine::Color colours[2] = {soft ? kSoftInner : kStrongInner,
                                        soft ? kSoftOuter : kStrongOuter};
      for (std::size_t i = 0; i < 2; ++i) {
        if (!outlines[i]) continue;
        outlines[i]->SetSprite(sprites[i]);
        outlines[i]->SetType(type);
        outlines[i]->SetColor(colours[i]);
        outlines[i]->GetGameObject()->SetActive(active && shape != Geometry::kShapeBars);
      }
    }
    if (const Engine::Ref<Engine::Image>& cutout = Cutout(side)) {
      cutout->SetSprite(circle ? HighlightSprites::CircleCutout() : HighlightSprites::RoundedCutout());
      cutout->SetType(type);
      cutout->GetGameObject()->SetActive(active && shape != Geometry::kShapeBars);
    }
  }
}

void GuideSpotlightOverlay::PlayShowAnimation() {
  // A Show on top of a running one would otherwise leave two endless loops writing the same
  // number.
  KillTweens();
  outlinePulse_ = 0.0f;
  pointerBob_ = 0.0f;
  const Engine::Ref<Engine::GameObject> self = GetGameObject();
  Engine::Ref<GuideSpotlightOverlay> me(this);
  // The callbacks test the reference, so a tween that outlives the overlay does no harm. It runs
  // there and back without end and in unscaled time, so it goes on while the time scale is 0. It
  // writes only the number; PlaceOutline turns it into up to 8 units of growth.
  pulseTween_ = Engine::Tweens::To([me] { return me ? me->outlinePulse_ : 0.0f; },
                                   [me](float v) {
                                     if (me) me->outlinePulse_ = v;
                                   },
                                   1.0f, kPulseSeconds);
  pulseTween_.SetEase(Engine::Ease::InOutSine)
      .SetLoops(-1, Engine::LoopType::Yoyo)
      .SetUnscaledTime(true)
      .SetLink(self);
  bobTween_ = Engine::Tweens::To([me] { return me ? me->pointerBob_ : 0.0f; },
                                 [me](float v) {
                                   if (me) me->pointerBob_ = v;
                                 },
                                 1.0f, kBobSeconds);
  bobTween_.SetEase(Engine::Ease::InOutSine)
      .SetLoops(-1, Engine::LoopType::Yoyo)
      .SetUnscaledTime(true)
      .SetLink(self);
  if (fadeGroupA_) {
    fadeGroupA_->SetAlpha(0.0f);
    fadeTween_ = Engine::UiTweens::AlphaTo(fadeGroupA_, 1.0f, kShowSeconds);
    fadeTween_.SetUnscaledTime(true).SetLink(self);
  }
  for (const Engine::Ref<Engine::CanvasGroup>& group : {fadeGroupB_, fadeGroupC_}) {
    if (!group) continue;
    group->SetAlpha(0.0f);
    // These tweens have no handle, so one still running from an earlier Show is ended through its
    // group.
    Engine::Tweens::Kill(group);
    Engine::UiTweens::AlphaTo(group, 1.0f, kShowSeconds).SetUnscaledTime(true).SetLink(self);
  }
  bubble_->SetLocalScale(Vector3(kBubbleStartScale, kBubbleStartScale, kBubbleStartScale));
  popTween_ = Engine::TransformTweens::LocalScaleTo(bubble_, Vector3(1.0f, 1.0f, 1.0f), kShowSeconds);
  popTween_.SetEase(Engine::Ease::OutBack).SetUnscaledTime(true).SetLink(self);
}

// ---- layout

Rect GuideSpotlightOverlay::TargetRect(const Engine::Ref<Engine::RectTransform>& target,
                                       const Engine::Ref<Engine::Camera>& camera) const {
  if (!target) return {};
  // Corners 0 and 2 lie opposite each other, so two points give the box. The mapping reads both
  // stored viewports, so Relayout must have set them first.
  const std::array<Vector3, 4> corners = target->GetWorldCorners();
  const Vector2 a = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const Vector2 b = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  return ScreenToLocalRect(Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y),
                                            std::max(a.x, b.x), std::max(a.y, b.y)),
                           screenViewport_, localViewport_);
}

void GuideSpotlightOverlay::Relayout() {
  if (!root_) return;
  const Rect screen = rootCamera_ ? rootCamera_->PixelRect()
                                  : Rect(0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()),
                                         static_cast<float>(Engine::Screen::Height()));
  // Without a size ScreenToLocalRect would divide by 0; the pieces keep their last places until a
  // later frame.
  if (screen.Width() <= 0.0f || screen.Height() <= 0.0f) return;
  const auto low =
      Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root_, screen.Min(), rootCamera_);
  const auto high =
      Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root_, screen.Max(), rootCamera_);
  if (!low || !high) return;
  screenViewport_ = screen;
  localViewport_ = Rect(*low, *high - *low);
  scene_.bounds = localViewport_;

  const auto sideRect = [&](const RectProvider& provider, const Engine::Ref<Engine::RectTransform>& rect,
                            const Engine::Ref<Engine::Camera>& camera) {
    // A provider answers in screen units and wins over a rectangle given along with it.
    if (provider) return ScreenToLocalRect(provider(), screenViewport_, localViewport_);
    return TargetRect(rect, camera);
  };
  highlightRects_[0] = G::HighlightRect(sideRect(targetProvider_, target_, targetCamera_),
                                        shapes_[0], localViewport_);
  // Without a second target this entry keeps its old value, which is not read because hasSecond_
  // is passed on with it.
  if (hasSecond_) {
    highlightRects_[1] = G::HighlightRect(sideRect(secondProvider_, secondTarget_, secondCamera_),
                                          shapes_[1], localViewport_);
  }

  // A control may be both avoided and pointed at; flagged as a target, it counts through its hole
  // and not again through the list.
  const auto isTarget = [&](const Engine::Ref<Engine::RectTransform>& entry) {
    // An entry without a rectangle of its own (a provider) is never one of the targets.
    return entry && (entry == target_ || entry == secondTarget_);
  };
  for (std::int32_t j = 0; j < scene_.soft.count; ++j) {
    const auto at = static_cast<std::size_t>(j);
    if (softProviders_[at]) {
      scene_.soft.rects[at] = ScreenToLocalRect(softProviders_[at](), screenViewport_, localViewport_);
    } else {
      scene_.soft.rects[at] = softTargets_[at] ? TargetRect(softTargets_[at], softCameras_[at]) : Rect();
    }
    scene_.soft.isTarget[at] = isTarget(softTargets_[at]);
  }
  for (std::int32_t j = 0; j < scene_.hard.count; ++j) {
    const auto at = static_cast<std::size_t>(j);
    scene_.hard.rects[at] = hardTargets_[at] ? TargetRect(hardTargets_[at], hardCameras_[at]) : Rect();
    scene_.hard.isTarget[at] = isTarget(hardTargets_[at]);
  }

  const std::array<Rect, G::kBlockerCount> boxes =
      G::LayoutBlockers(highlightRects_[0], highlightRects_[1], hasSecond_, localViewport_);
  for (std::size_t i = 0; i < boxes.size(); ++i) PlaceBox(blockers_[i], boxes[i]);

  PlaceOutline(0);
  PlaceCutout(0);
  if (hasSecond_) {
    PlaceOutline(1);
    PlaceCutout(1);
  }
  PlaceCallout();
}

void GuideSpotlightOverlay::PlaceOutline(std::int32_t side) {
  // Only the outline pulses: the hole and the blockers keep their size. At a pulse of 0.5 the box
  // grows by 4 on each side.
  const float growth = side == 0 && !confirmStep_ ? outlinePulse_ * kOutlinePulseGrowth : 0.0f;
  const Rect r = G::Grow(highlightRects_[static_cast<std::size_t>(side)], growth);
  const std::int32_t shape = shapes_[static_cast<std::size_t>(side)];
  if (shape == Geometry::kShapeRounded || shape == Geometry::kShapeCircle) {
    const Images& outlines = Outlines(side);
    if (outlines.size() < 2) return;
    const std::array<Rect, 2> boxes =
        shape == Geometry::kShapeCircle ? G::CircleOutline(r) : G::RoundedOutline(r);
    PlaceBox(outlines[0], boxes[0]);
    PlaceBox(outlines[1], boxes[1]);
    return;
  }
  if (shape != Geometry::kShapeBars) return;
  const Images& bars = Bars(side);
  if (bars.size() < 8) return;
  // Two nested frames: bars 0 to 3 are 6 thick at the hole's edge, bars 4 to 7 are 8 thick around
  // them, reaching 14 units out like the rounded outline.
  const std::array<Rect, 4> inner = G::FrameBars(r, 6.0f);
  const std::array<Rect, 4> outer = G::FrameBars(G::Grow(r, 6.0f), 8.0f);
  for (std::size_t i = 0; i < 4; ++i) {
    PlaceBox(bars[i], inner[i]);
    PlaceBox(bars[i + 4], outer[i]);
  }
}

void GuideSpotlightOverlay::PlaceCutout(std::int32_t side) {
  const Engine::Ref<Engine::Image>& cutout = Cutout(side);
  if (!cutout || shapes_[static_cast<std::size_t>(side)] == Geometry::kShapeBars) return;
  PlaceBox(cutout, highlightRects_[static_cast<std::size_t>(side)]);
}

void GuideSpotlightOverlay::PlaceCallout() {
  scene_.hole0 = highlightRects_[0];
  scene_.hole1 = highlightRects_[1];
  scene_.two = hasSecond_;
  scene_.preferredSide = preferredSide_;
  const Rect bubbleRect = bubble_->Rect();
  const Vector2 bubbleSize(bubbleRect.Width(), bubbleRect.Height());
  const G::BubblePlacement placement = G::FindBubblePosition(scene_, bubbleSize);
  cleanPlacement_ = placement.clean;
  PlaceCentre(bubble_, placement.centre);
  if (pointer_) {
    // The drawn pointer follows the bob, while the search and placedRects_ use its middle
    // position; a search fed with the bob could make the bubble jump between places.
    PlaceCentre(pointer_, G::PointerPosition(scene_.hole0, placement.side, placement.gap, pointerBob_));
  }
  placedRects_[0] = G::BoxAround(placement.centre, bubbleSize);
  placedRects_[1] = G::PointerRect(scene_.hole0, placement.side, placement.gap);
  descriptionPlaced_ = false;
  if (hasSecond_ && description_ && description_->GetGameObject()->ActiveSelf()) {
    const Rect box = description_->Rect();
    const Vector2 size(box.Width(), box.Height());
    const Vector2 centre = G::PlaceDescription(scene_, size, placedRects_[0], placedRects_[1]);
    PlaceCentre(description_, centre);
    descriptionPlaced_ = true;
    placedRects_[2] = G::BoxAround(centre, size);
  }
}

// Checks the boxes of the last layout against the hard list and returns the number of overlapping
// pairs, so one entry can count up to three times. With a null builder it only counts.
std::int32_t GuideSpotlightOverlay::DescribeOverlaps(std::string* builder) const {
  static constexpr std::string_view kLabels[3] = {"bubble", "pointer", "description"};
  std::int32_t found = 0;
  for (std::int32_t j = 0; j < scene_.hard.count; ++j) {
    const auto at = static_cast<std::size_t>(j);
    if (scene_.hard.isTarget[at]) continue;
    const Rect& entry = scene_.hard.rects[at];
    for (std::size_t e = 0; e < 3; ++e) {
      if (e == 2 && !descriptionPlaced_) continue;
      const Rect& placed = placedRects_[e];
      const float w = std::min(placed.XMax(), entry.XMax()) - std::max(placed.XMin(), entry.XMin());
      const float h = std::min(placed.YMax(), entry.YMax()) - std::max(placed.YMin(), entry.YMin());
      // An area of up to 1 is let pass, the same limit the search calls clean: 0.5 by 1.5 is
      // ignored, 12.4 by 10 is reported as 124 units.
      if (w <= 0.0f || h <= 0.0f || w * h <= 1.0f) continue;
      ++found;
      if (builder == nullptr) continue;
      const Engine::Ref<Engine::RectTransform>& owner = hardTargets_[at];
      builder->append(kLabels[e]).append(" over ");
      builder->append(owner ? owner->GetGameObject()->Name() : std::string("?"));
      builder->append(": ").append(std::to_string(std::lround(w * h))).append(" units\n");
    }
  }
  return found;
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::GuideSpotlightOverlay)
