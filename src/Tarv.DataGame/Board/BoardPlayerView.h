#pragma once
// One player on the live board: the player's figure dressed from their unit profile, a
// level-and-name label, a fill bar, an optional badge, a selection marker, a clickable
// button, the 20-second turn countdown and the anchors where popups and effects appear. The
// board presenter spawns it, sets its side and index and awaits ApplyProfileAsync.
// The countdown counts in scaled game time; while paused it polls every 0.5 s, so the
// callback comes 20 s after the start plus the time spent paused (to the next poll).
// Owned by: its GameObject; the figure is a serialised reference (usually a child). The
// presenter's Owner is only stored. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.DataGame/Figures/UnitAnimator.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::Managers {
class UnitProfile;
}

namespace Tarv::DataGame {

class BoardBadge;

class BoardPlayerView final : public Engine::Behaviour {
  ENGINE_COMPONENT(BoardPlayerView, Engine::Behaviour)
  ENGINE_FIELDS(label_, fillImage_, badge_, headAnchor_, popupAnchor_, figure_, countdownPanel_,
                countdownText_, figureHome_, selectButton_, selectionMarker_)

 public:
  BoardPlayerView() = default;

  // Seconds the turn countdown runs, and how often a paused countdown looks again.
  static constexpr std::int32_t kCountdownSeconds = 20;
  static constexpr float kPausePollSeconds = 0.5f;
  // Where the effect anchor goes without a head anchor, and how far above the head with one.
  static constexpr float kEffectAnchorHeight = 2.8f;
  static constexpr float kEffectAnchorAboveHead = 1.5f;
  // The offset of the child canvases above the view's sorting group.
  static constexpr std::int32_t kChildCanvasOffset = 2;

  using Callback = std::function<void()>;
  using Profile = std::shared_ptr<Managers::UnitProfile>;

  // ---- Scene references (set in the prefab; setters for views built in code) ----
  struct References {
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Component> badge;  // optional; used when it is a BoardBadge
    Engine::Ref<Engine::Transform> headAnchor;  // optional
    Engine::Ref<Engine::Transform> popupAnchor;
    Engine::Ref<UnitAnimator> figure;
    Engine::Ref<Engine::GameObject> countdownPanel;
    Engine::Ref<Engine::Text> countdownText;
    Engine::Ref<Engine::GameObject> figureHome;
    Engine::Ref<Engine::Button> selectButton;            // optional
    Engine::Ref<Engine::GameObject> selectionMarker;     // optional
  };
  void SetReferences(const References& references);
  Engine::Ref<UnitAnimator> Figure() const { return figure_; }

  // ---- Plain state ----
  const std::string& SideKey() const { return sideKey_; }
  const std::string& SideText() const { return sideText_; }
  std::int32_t Index() const { return index_; }
  void SetIndex(std::int32_t index) { index_ = index; }
  Engine::Ref<Engine::Object> Owner() const { return owner_; }
  void SetOwner(Engine::Ref<Engine::Object> owner) { owner_ = std::move(owner); }
  bool FlagA() const { return flagA_; }
  void SetFlagA(bool value) { flagA_ = value; }
  bool FlagB() const { return flagB_; }
  void SetFlagB(bool value) { flagB_ = value; }
  void SetSkipNextFigureCallback(bool value) { skipNextFigureCallback_ = value; }
  bool SkipNextFigureCallback() const { return skipNextFigureCallback_; }
  const Profile& GetProfile() const { return profile_; }
  void SetProfile(Profile profile) { profile_ = std::move(profile); }
  bool CountdownPaused() const { return countdownPaused_; }
  std::int32_t SavedSortingOrder() const { return savedSortingOrder_; }
  // Raised by a click on the select button.
  Engine::Event<>& Clicked() { return clicked_; }

  // ---- Side and profile ----
  // SideKey = the second facing text, or the first one when the text is the flip key.
  void SetSideText(std::string text);
  // Stores the profile, dresses the figure from it, shows the badge index, fills the bar and
  // refreshes the label. ArgumentNullError for a missing profile (nothing changes then).
  Engine::Task<void> ApplyProfileAsync(Profile profile);
  // "<prefix><level><separator><name>" fitted on one line, in the profile's label colour.
  // NullReferenceError without a profile; the colour's error for an unknown colour name.
  void RefreshLabel();
  void SetFill(float value);
  void ShowMarker();
  void HideMarker();
  // Sets the button's interactable flag, activating its object when it is inactive.
  void SetInteractable(bool value);

  // ---- Popups (the popup presenter of registry slot 2; NullReferenceError without it) ----
  void ShowPopup(const std::string& text, const std::string& style);
  void ShowNumberPopup(std::int64_t value);
  void ShowCriticalNumberPopup(std::int64_t value);

  // ---- Anchors, badge, figure placement ----
  // The effect anchor, made on first use: at (0, 2.8, 0) in the view, or 1.5 above the head
  // anchor when there is one.
  Engine::Ref<Engine::Transform> GetEffectAnchor();
  bool HasBadge() const;
  // Moves the figure under parent keeping its world position, then seats it at the origin.
  void AttachFigureTo(const Engine::Ref<Engine::Transform>& parent);
  void ReturnFigure();

  // ---- Sorting ----
  void SetSortingOrder(std::int32_t order);
  void RestoreSortingOrder();

  // ---- Turn countdown ----
  // Shows the panel with 20, then counts down once a second; when it reaches 0 (one second
  // after showing 0) the panel hides and the callback runs once. A running countdown is
  // replaced.
  void StartCountdown(Callback callback);
  // Stops without calling back and hides the panel.
  void StopCountdown();
  // Holds the count and hides the panel; Resume lets it count again (the panel stays hidden
  // until ShowCountdownPanel).
  void PauseCountdown();
  void ResumeCountdown();
  void ShowCountdownPanel();

  // ---- Figure ----
  // The figure's moment B runs callback, except that one run is swallowed (and the flag
  // cleared) while SkipNextFigureCallback is set.
  void SetFigureCallback(Callback callback);
  void SetFigureEventA(Callback callback);
  void SetFigureEventC(Callback callback);
  void HideFigure();
  void ShowFigure();
  // None when the figure is destroyed.
  Engine::Ref<Engine::GameObject> GetFigureObject() const;
  void PlayStateA();
  void PlayStateB();
  void PlayStateC();
  void PlayStateD();
  void PlayStateE();
  void PlayStateF();
  void PlayStateG();
  void Play(std::string_view stateName);

 protected:
  // Caches the sorting group and its order, sorts the child canvases above it, hides the
  // marker and wires the button to Clicked.
  void Start() override;

 private:
  Engine::Ref<Engine::SortingGroup> Group();
  BoardBadge* BadgeInterface() const;
  Engine::Ref<UnitAnimator> RequireFigure(const char* step) const;
  Engine::Coroutine CountdownRoutine(Callback callback);
  void RaiseClicked() { clicked_.Invoke(); }

  Engine::Ref<Engine::Text> label_;
  Engine::Ref<Engine::Image> fillImage_;
  Engine::Ref<Engine::Component> badge_;
  Engine::Ref<Engine::Transform> headAnchor_;
  Engine::Ref<Engine::Transform> popupAnchor_;
  Engine::Ref<UnitAnimator> figure_;
  Engine::Ref<Engine::GameObject> countdownPanel_;
  Engine::Ref<Engine::Text> countdownText_;
  Engine::Ref<Engine::GameObject> figureHome_;
  Engine::Ref<Engine::Button> selectButton_;
  Engine::Ref<Engine::GameObject> selectionMarker_;

  std::string sideKey_;
  std::string sideText_;
  std::int32_t index_ = 0;
  Engine::Ref<Engine::Transform> effectAnchor_;
  Engine::Ref<Engine::Object> owner_;
  bool flagA_ = false;
  bool flagB_ = false;
  bool skipNextFigureCallback_ = false;
  Profile profile_;
  Engine::CoroutineHandle countdown_;
  bool countdownPaused_ = false;
  Engine::Ref<Engine::SortingGroup> sortingGroup_;
  std::int32_t savedSortingOrder_ = 0;
  Engine::Event<> clicked_;
};

}  // namespace Tarv::DataGame
