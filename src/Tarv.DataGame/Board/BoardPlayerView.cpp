/*
 * Drives the scene objects that stand for one player on the board: label, fill bar, badge, marker,
 * button, countdown panel and figure. ApplyProfileAsync stores the profile, waits until the figure
 * is dressed and only then updates badge, bar and label. The countdown is a coroutine that shares
 * countdownPaused_ with the pause and resume calls. Figure calls go through RequireFigure and
 * popups through PopupPresenter, so a missing object ends in an error that names the calling step.
 * The label, bar, countdown objects and figure home are used directly and have to be set
 * beforehand.
 */
#include "Tarv.DataGame/Board/BoardPlayerView.h"

#include <string>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Board/BoardBadge.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/World/SortingUtil.h"
#include "Tarv.DataGame/World/TextFitting.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {
namespace {

namespace Texts = DataGameTexts;

// The slot is asked again on every call, so a presenter registered later is found. The step goes
// into the message, which then reads "BoardPlayerView.ShowPopup: no popup presenter is registered
// (slot 2)".
Tarv::Core::SlotRef<Tarv::Core::IUnitPopupPresenterSlot> PopupPresenter(const char* step) {
  auto presenter = Tarv::Core::SceneReferenceRegistry::GetSlot2();
  if (!presenter) {
    throw Engine::NullReferenceError(std::string("BoardPlayerView.") + step +
                                     ": no popup presenter is registered (slot 2)");
  }
  return presenter;
}

}  // namespace

// Only stores the references. Start is what hides the marker and wires the button, so both should
// be given before it runs.
void BoardPlayerView::SetReferences(const References& references) {
  label_ = references.label;
  fillImage_ = references.fillImage;
  badge_ = references.badge;
  headAnchor_ = references.headAnchor;
  popupAnchor_ = references.popupAnchor;
  figure_ = references.figure;
  countdownPanel_ = references.countdownPanel;
  countdownText_ = references.countdownText;
  figureHome_ = references.figureHome;
  selectButton_ = references.selectButton;
  selectionMarker_ = references.selectionMarker;
}

void BoardPlayerView::Start() {
  sortingGroup_ = GetComponent<Engine::SortingGroup>();
  if (!sortingGroup_)
    throw Engine::NullReferenceError("BoardPlayerView '" + Name() + "' has no SortingGroup");
  // RestoreSortingOrder goes back to this value. An order set before Start has already reached the
  // group by now and so becomes the saved one.
  savedSortingOrder_ = sortingGroup_->SortingOrder();
  SortingUtil::SyncChildCanvases(Engine::Ref<Engine::Component>(this), kChildCanvasOffset);
  HideMarker();
  if (selectButton_) {
    // Clearing first keeps one click from raising Clicked twice, but it also drops listeners that
    // others added to the button before Start.
    selectButton_->OnClick().RemoveAllListeners();
    selectButton_->OnClick().AddListener(
        Engine::UiEvent::Listener::Bind(this, &BoardPlayerView::RaiseClicked));
  }
}

Engine::Ref<Engine::SortingGroup> BoardPlayerView::Group() {
  // Before the first frame the group is looked up on demand.
  if (!sortingGroup_) sortingGroup_ = GetComponent<Engine::SortingGroup>();
  if (!sortingGroup_)
    throw Engine::NullReferenceError("BoardPlayerView '" + Name() + "' has no SortingGroup");
  return sortingGroup_;
}

// ---- Side and profile ----------------------------------------------------------------------

void BoardPlayerView::SetSideText(std::string text) {
  // The text is compared before the next statement moves it away; with the two swapped, the flip
  // key would no longer be recognised.
  sideKey_ = std::string(text == Texts::kFlipSideKey ? Texts::kFacingTextA : Texts::kFacingTextB);
  sideText_ = std::move(text);
}

Engine::Task<void> BoardPlayerView::ApplyProfileAsync(Profile profile) {
  if (!profile) throw Engine::ArgumentNullError("BoardPlayerView.ApplyProfileAsync: the profile is missing");
  // Looked up before the profile is stored, so a missing figure leaves the previous profile in
  // place.
  Engine::Ref<UnitAnimator> figure = RequireFigure("ApplyProfileAsync");
  // Set before the wait: GetProfile already returns the new profile while badge, bar and label
  // still show the old one.
  profile_ = profile;
  co_await figure->ApplyProfileAsync(profile);
  if (BoardBadge* badge = BadgeInterface())
    badge->SetIndex(static_cast<std::uint32_t>(profile->BadgeIndex));
  SetFill(1.0f);
  RefreshLabel();
}

void BoardPlayerView::RefreshLabel() {
  if (!profile_) throw Engine::NullReferenceError("BoardPlayerView.RefreshLabel: no profile");
  FitSingleLine(*label_);
  // A profile without a name ends after the separator; level 12 then gives prefix, "12",
  // separator.
  label_->SetText(std::string(Texts::kLevelLabelPrefix) + std::to_string(profile_->Level) +
                  std::string(Texts::kLevelLabelSeparator) + profile_->Name.value_or(""));
  // A profile without a colour name keeps the label's own colour.
  if (profile_->ColourName)
    label_->SetColor(Tarv::Config::ConfigColors::GetNamedColor(*profile_->ColourName));
}

// The value is handed on without a range check here; 1 is the full bar that ApplyProfileAsync
// sets.
void BoardPlayerView::SetFill(float value) { fillImage_->SetFillAmount(value); }

void BoardPlayerView::ShowMarker() {
  if (selectionMarker_) selectionMarker_->SetActive(true);
}

void BoardPlayerView::HideMarker() {
  if (selectionMarker_) selectionMarker_->SetActive(false);
}

// The button object is only ever switched on here. Even SetInteractable(false) brings back an
// inactive button, which then shows but takes no clicks.
void BoardPlayerView::SetInteractable(bool value) {
  if (!selectButton_) return;
  selectButton_->SetInteractable(value);
  if (!selectButton_->GetGameObject()->ActiveSelf()) selectButton_->GetGameObject()->SetActive(true);
}

// ---- Popups --------------------------------------------------------------------------------

void BoardPlayerView::ShowPopup(const std::string& text, const std::string& style) {
  // Text popups hang on the head anchor, while both number popups use popupAnchor_.
  PopupPresenter("ShowPopup")->ShowText(headAnchor_, text, style);
}

void BoardPlayerView::ShowNumberPopup(std::int64_t value) {
  PopupPresenter("ShowNumberPopup")
      ->ShowNumber(popupAnchor_, std::to_string(value), std::string(Texts::kGaugeStyleText));
}

void BoardPlayerView::ShowCriticalNumberPopup(std::int64_t value) {
  PopupPresenter("ShowCriticalNumberPopup")
      ->ShowCriticalNumber(popupAnchor_, std::to_string(value), std::string(Texts::kGaugeStyleText));
}

// ---- Anchors, badge, figure placement --------------------------------------------------------

Engine::Ref<Engine::Transform> BoardPlayerView::GetEffectAnchor() {
  // The anchor is built once and its position worked out once, so a head anchor that moves later
  // is not followed.
  if (effectAnchor_) return effectAnchor_;
  Engine::Ref<Engine::Transform> own = GetTransform();
  Engine::Ref<Engine::GameObject> anchor =
      Engine::GameObject::Create(std::string(Texts::kEffectAnchorName));
  anchor->GetTransform()->SetParent(own, false);
  Engine::Vector3 position(0.0f, kEffectAnchorHeight, 0.0f);
  if (headAnchor_) {
    // The head's world position is turned into the view's local space before the height is added,
    // so the offset follows the view's own scale and rotation. A head at local (0, 2, 0) puts the
    // anchor at (0, 3.5, 0).
    position = own->InverseTransformPoint(headAnchor_->Position()) +
               Engine::Vector3(0.0f, kEffectAnchorAboveHead, 0.0f);
  }
  anchor->GetTransform()->SetLocalPosition(position);
  effectAnchor_ = anchor->GetTransform();
  return effectAnchor_;
}

BoardBadge* BoardPlayerView::BadgeInterface() const {
  // A component of another type in the badge field yields null and counts as no badge;
  // ApplyProfileAsync then skips the index.
  return badge_ ? dynamic_cast<BoardBadge*>(badge_.Get()) : nullptr;
}

bool BoardPlayerView::HasBadge() const { return BadgeInterface() != nullptr; }

void BoardPlayerView::AttachFigureTo(const Engine::Ref<Engine::Transform>& parent) {
  Engine::Ref<Engine::Transform> figure = RequireFigure("AttachFigureTo")->GetTransform();
  figure->SetParent(parent, true);
  // Only the position is reset; rotation and scale stay as the change of parent left them.
  figure->SetLocalPosition(Engine::Vector3::Zero());
}

// The figure lands at the origin of figureHome_, not at the place it held before it was lent.
void BoardPlayerView::ReturnFigure() { AttachFigureTo(figureHome_->GetTransform()); }

// ---- Sorting -------------------------------------------------------------------------------

void BoardPlayerView::SetSortingOrder(std::int32_t order) {
  Group()->SetSortingOrder(order);
  // The child canvases are placed relative to the group, so they have to be synced again after
  // each change of its order.
  SortingUtil::SyncChildCanvases(Engine::Ref<Engine::Component>(this), kChildCanvasOffset);
}

void BoardPlayerView::RestoreSortingOrder() { SetSortingOrder(savedSortingOrder_); }

// ---- Turn countdown ------------------------------------------------------------------------

void BoardPlayerView::StartCountdown(Callback callback) {
  // Without this, a pause left over from an earlier countdown would hold the new one at its start.
  countdownPaused_ = false;
  if (countdown_.IsRunning()) StopCoroutine(countdown_);
  countdownPanel_->SetActive(true);
  // The routine lowers the count before it first writes it, so the starting 20 has to be shown
  // here.
  countdownText_->SetText(std::to_string(kCountdownSeconds));
  countdown_ = StartCoroutine(CountdownRoutine(std::move(callback)));
}

Engine::Coroutine BoardPlayerView::CountdownRoutine(Callback callback) {
  std::int32_t remaining = kCountdownSeconds;
  // Each unpaused pass lowers the count, shows it and waits one second: 19 down to 0 makes 20
  // waits.
  while (remaining > 0) {
    // The flag is read only at the top of a pass, so a pause that is set and lifted within one
    // wait costs no time.
    if (countdownPaused_) {
      co_yield Engine::WaitForSeconds(kPausePollSeconds);
      continue;
    }
    --remaining;
    countdownText_->SetText(std::to_string(remaining));
    co_yield Engine::WaitForSeconds(1.0f);
  }
  // Hidden before the callback, so that a callback showing the panel again is not undone.
  countdownPanel_->SetActive(false);
  if (callback) callback();
}

void BoardPlayerView::StopCountdown() {
  if (countdown_.IsRunning()) StopCoroutine(countdown_);
  countdownPanel_->SetActive(false);
}

void BoardPlayerView::PauseCountdown() {
  // The coroutine is not stopped; it goes on polling and still counts as running, so
  // StartCountdown and StopCountdown can end it.
  countdownPaused_ = true;
  countdownPanel_->SetActive(false);
}

void BoardPlayerView::ResumeCountdown() { countdownPaused_ = false; }

void BoardPlayerView::ShowCountdownPanel() { countdownPanel_->SetActive(true); }

// ---- Figure --------------------------------------------------------------------------------

Engine::Ref<UnitAnimator> BoardPlayerView::RequireFigure(const char* step) const {
  if (!figure_) {
    throw Engine::NullReferenceError(std::string("BoardPlayerView.") + step +
                                     ": the figure is missing");
  }
  return figure_;
}

void BoardPlayerView::SetFigureCallback(Callback callback) {
  // The figure may outlive the view (it can be lent to another parent), so the handler holds
  // the view weakly.
  std::weak_ptr<Engine::Object> weakView = weak_from_this();
  RequireFigure("SetFigureCallback")
      ->SetEventB([weakView, callback = std::move(callback)] {
        // The lock also keeps the view alive while the callback runs.
        std::shared_ptr<Engine::Object> held = weakView.lock();
        if (!held) return;
        auto& view = static_cast<BoardPlayerView&>(*held);
        // The flag is read when the event comes, so it may be set before or after the callback is
        // registered. Clearing it here limits the skip to one event.
        if (view.skipNextFigureCallback_) {
          view.skipNextFigureCallback_ = false;
          return;
        }
        if (callback) callback();
      });
}

// Moments A and C go straight to the figure, without the weak hold and the skip flag of
// SetFigureCallback. The callback itself must cope with a view that is already gone.
void BoardPlayerView::SetFigureEventA(Callback callback) {
  RequireFigure("SetFigureEventA")->SetEventA(std::move(callback));
}

void BoardPlayerView::SetFigureEventC(Callback callback) {
  RequireFigure("SetFigureEventC")->SetEventC(std::move(callback));
}

void BoardPlayerView::HideFigure() { RequireFigure("HideFigure")->GetGameObject()->SetActive(false); }

void BoardPlayerView::ShowFigure() { RequireFigure("ShowFigure")->GetGameObject()->SetActive(true); }

Engine::Ref<Engine::GameObject> BoardPlayerView::GetFigureObject() const {
  // A missing figure is a normal answer here, unlike in the methods that use RequireFigure.
  if (!figure_) return nullptr;
  return figure_->GetGameObject();
}

void BoardPlayerView::PlayStateA() { RequireFigure("PlayStateA")->PlayStateA(); }
void BoardPlayerView::PlayStateB() { RequireFigure("PlayStateB")->PlayStateB(); }
void BoardPlayerView::PlayStateC() { RequireFigure("PlayStateC")->PlayStateC(); }
void BoardPlayerView::PlayStateD() { RequireFigure("PlayStateD")->PlayStateD(); }
void BoardPlayerView::PlayStateE() { RequireFigure("PlayStateE")->PlayStateE(); }
void BoardPlayerView::PlayStateF() { RequireFigure("PlayStateF")->PlayStateF(); }
void BoardPlayerView::PlayStateG() { RequireFigure("PlayStateG")->PlayStateG(); }
void BoardPlayerView::Play(std::string_view stateName) { RequireFigure("Play")->Play(stateName); }

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::BoardPlayerView)
