#pragma once
// GuideSpotlightOverlay: the spotlight layer of the in-game guide. For one step it dims the
// whole view except one or two highlighted targets, outlines each target (a frame of bars, a
// rounded rectangle or a circle), lets clicks through only inside the holes (the cutouts of
// the round shapes pass clicks on their transparent middle only), and shows a callout: the
// bubble with the step's text, a pointer next to the primary target, the confirm button of a
// confirm step and a description box beside the second target. Targets are interface
// rectangles or providers of a screen rectangle (world objects). While it shows, the whole
// layout runs again every frame, so it follows moving targets; its pulse, bob and fades run
// on unscaled time, so a paused battle (time scale 0) still animates the guide.
//
// Every placed element (blockers, bars, outlines, cutouts) is a direct child of `root` with
// its pivot at its lower-left corner and both anchors at one point; the bubble, the pointer and
// the description box are children of `root` with centred pivots. Where the pieces go is
// GuideSpotlightGeometry; the ring and cutout sprites are HighlightSprites.
// Owned by: its GameObject. Thread: main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Battle/Guide/GuideSpotlightGeometry.h"
#include "Tarv.UI/Battle/Guide/GuideStep.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class GuideSpotlightOverlay final : public Engine::Behaviour {
  ENGINE_COMPONENT(GuideSpotlightOverlay, Engine::Behaviour)
  ENGINE_FIELDS(root_, blockers_, primaryBars_, secondaryBars_, primaryOutlines_,
                secondaryOutlines_, primaryCutout_, secondaryCutout_, bubble_, fadeGroupA_,
                pointer_, fadeGroupB_, bubbleText_, textArea_, confirmButton_, confirmLabel_,
                description_, fadeGroupC_, descriptionText_)

 public:
  using Geometry = GuideSpotlightGeometry;
  using Images = std::vector<Engine::Ref<Engine::Image>>;
  using Targets = std::vector<Engine::Ref<Engine::RectTransform>>;
  using Providers = std::vector<RectProvider>;

  static constexpr Engine::Color kSoftInner{1.0f, 0.82f, 0.18f, 0.6f};
  static constexpr Engine::Color kSoftOuter{1.0f, 0.75f, 0.15f, 0.18f};
  static constexpr Engine::Color kStrongInner{1.0f, 0.82f, 0.18f, 1.0f};
  static constexpr Engine::Color kStrongOuter{1.0f, 0.75f, 0.15f, 0.35f};
  static constexpr float kBubbleWidth = 560.0f;
  static constexpr float kBubbleHeight = 124.0f;
  static constexpr float kTextRightConfirm = -160.0f;
  static constexpr float kTextRightAction = -14.0f;
  static constexpr float kDescriptionTextWidth = 420.0f;
  static constexpr float kShowSeconds = 0.28f;
  static constexpr float kPulseSeconds = 0.65f;
  static constexpr float kBobSeconds = 0.45f;
  // The two fixed pieces around the title and the confirm label.
  static constexpr std::string_view kTitleOpen = "<b>";
  static constexpr std::string_view kTitleClose = "</b>\n";
  static constexpr std::string_view kConfirmLabel = "Continue";

  GuideSpotlightOverlay() = default;

  // Replaces both avoid lists (call before Show). The hard list takes the present entries among
  // the first `hardCount` hard targets; the soft list the present soft targets, then the
  // present providers, 16 entries at most each. An entry the step targets costs nothing.
  void SetAvoidTargets(const Targets* softTargets, const Providers* softProviders,
                       const Targets* hardTargets, std::int32_t hardCount);
  // Shows the overlay for one step; ignored without root, bubble or nine blockers, or with
  // neither a target nor a target provider. A provider takes precedence over its rectangle.
  void Show(const GuideStep& step, Engine::Ref<Engine::RectTransform> target,
            Engine::Ref<Engine::RectTransform> secondTarget, const std::string& description,
            std::int32_t secondShape, std::function<void()> onConfirm,
            RectProvider targetProvider = {}, RectProvider secondProvider = {});
  void Hide();
  // The bubble text and size as Show sets them.
  void SetStepText(const GuideStep& step);
  // The raycast part of Awake again.
  void ApplyRaycastSettings();
  // Counts (and with a builder names) the overlaps of the placed callout with the hard avoid
  // entries that are not targets.
  std::int32_t DescribeOverlaps(std::string* builder) const;

  bool IsShowing() const { return showing_; }
  bool HasCleanPlacement() const { return cleanPlacement_; }
  float OutlinePulse() const { return outlinePulse_; }
  float PointerBob() const { return pointerBob_; }
  // The last layout: each side's hole, the placed bubble, pointer and description boxes.
  const std::array<Engine::Rect, 2>& HighlightRects() const { return highlightRects_; }
  const std::array<Engine::Rect, 3>& PlacedRects() const { return placedRects_; }
  bool DescriptionPlaced() const { return descriptionPlaced_; }
  const Engine::Rect& LocalViewport() const { return localViewport_; }
  std::int32_t HardCount() const { return scene_.hard.count; }
  std::int32_t SoftCount() const { return scene_.soft.count; }
  const Images& Blockers() const { return blockers_; }
  const Images& Bars(std::int32_t side) const { return side == 0 ? primaryBars_ : secondaryBars_; }
  const Images& Outlines(std::int32_t side) const {
    return side == 0 ? primaryOutlines_ : secondaryOutlines_;
  }
  const Engine::Ref<Engine::Image>& Cutout(std::int32_t side) const {
    return side == 0 ? primaryCutout_ : secondaryCutout_;
  }
  const Engine::Ref<Engine::RectTransform>& Bubble() const { return bubble_; }
  const Engine::Ref<Engine::RectTransform>& Pointer() const { return pointer_; }
  const Engine::Ref<Engine::RectTransform>& TextArea() const { return textArea_; }
  const Engine::Ref<Engine::Button>& ConfirmButton() const { return confirmButton_; }
  const Engine::Ref<Engine::RectTransform>& Description() const { return description_; }
  const Engine::Ref<Engine::Text>& BubbleText() const { return bubbleText_; }
  const Engine::Ref<Engine::Text>& DescriptionText() const { return descriptionText_; }

  // The camera a rectangle under a canvas is drawn with: none for none, for no canvas and for
  // an overlay root canvas; else the root canvas's camera, or the main camera.
  static Engine::Ref<Engine::Camera> GetCanvasCamera(const Engine::Ref<Engine::RectTransform>& rect);
  static void SetRaycastTargets(const Images* images, bool value);
  static void SetActiveAll(const Images* images, bool active);
  // The screen rectangle mapped linearly into the root's space over the viewports.
  static Engine::Rect ScreenToLocalRect(const Engine::Rect& screen, const Engine::Rect& screenViewport,
                                        const Engine::Rect& localViewport);

  // One layout pass at once (the frame's Update runs it too).
  void Relayout();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Rect TargetRect(const Engine::Ref<Engine::RectTransform>& target,
                          const Engine::Ref<Engine::Camera>& camera) const;
  void ApplyShapes();
  void SetButton(bool confirmStep);
  void OnButtonClicked();
  void PlaceOutline(std::int32_t side);
  void PlaceCutout(std::int32_t side);
  void PlaceCallout();
  void PlayShowAnimation();
  void KillTweens();
  static void PlaceBox(const Engine::Ref<Engine::Image>& image, const Engine::Rect& box);
  static void PlaceCentre(const Engine::Ref<Engine::RectTransform>& rect, Engine::Vector2 centre);

  // ---- Prefab fields
  Engine::Ref<Engine::RectTransform> root_;
  Images blockers_;
  Images primaryBars_;
  Images secondaryBars_;
  Images primaryOutlines_;
  Images secondaryOutlines_;
  Engine::Ref<Engine::Image> primaryCutout_;
  Engine::Ref<Engine::Image> secondaryCutout_;
  Engine::Ref<Engine::RectTransform> bubble_;
  Engine::Ref<Engine::CanvasGroup> fadeGroupA_;
  Engine::Ref<Engine::RectTransform> pointer_;
  Engine::Ref<Engine::CanvasGroup> fadeGroupB_;
  Engine::Ref<Engine::Text> bubbleText_;
  Engine::Ref<Engine::RectTransform> textArea_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Text> confirmLabel_;
  Engine::Ref<Engine::RectTransform> description_;
  Engine::Ref<Engine::CanvasGroup> fadeGroupC_;
  Engine::Ref<Engine::Text> descriptionText_;

  // ---- Runtime state (allocated once: the layout allocates nothing per frame)
  std::array<Engine::Rect, 2> highlightRects_{};
  std::array<std::int32_t, 2> shapes_{};
  std::array<Engine::Ref<Engine::RectTransform>, Geometry::kMaxAvoid> hardTargets_{};
  std::array<Engine::Ref<Engine::Camera>, Geometry::kMaxAvoid> hardCameras_{};
  std::array<Engine::Ref<Engine::RectTransform>, Geometry::kMaxAvoid> softTargets_{};
  std::array<Engine::Ref<Engine::Camera>, Geometry::kMaxAvoid> softCameras_{};
  std::array<RectProvider, Geometry::kMaxAvoid> softProviders_{};
  Geometry::CalloutScene scene_;
  std::array<Engine::Rect, 3> placedRects_{};
  bool descriptionPlaced_ = false;
  bool cleanPlacement_ = false;
  Engine::Ref<Engine::RectTransform> target_;
  Engine::Ref<Engine::RectTransform> secondTarget_;
  RectProvider targetProvider_;
  RectProvider secondProvider_;
  bool hasTarget_ = false;
  Engine::Ref<Engine::Camera> targetCamera_;
  Engine::Ref<Engine::Camera> secondCamera_;
  Engine::Ref<Engine::Camera> rootCamera_;
  bool hasSecond_ = false;
  bool confirmStep_ = false;
  std::function<void()> onConfirm_;
  std::int32_t preferredSide_ = 0;
  bool showing_ = false;
  float outlinePulse_ = 0.0f;
  float pointerBob_ = 0.0f;
  Engine::Tween pulseTween_;
  Engine::Tween bobTween_;
  Engine::Tween fadeTween_;
  Engine::Tween popTween_;
  Engine::Rect localViewport_;
  Engine::Rect screenViewport_;
};

}  // namespace Tarv::UI::Panels
