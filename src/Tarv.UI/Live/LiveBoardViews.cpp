/*
 * Runs the board units' animations as timed steps and mirrors each unit's state onto its child
 * objects. A play call queues steps in the figure; the per-frame update ticks the figure first,
 * which may call back into the board, then runs the view's extras, and last writes tint, offset,
 * health and target marker. The board therefore waits on callbacks fired from that update, and
 * state set between frames shows at the next one. Missing child parts are skipped.
 */
#include "Tarv.UI/Live/LiveBoardViews.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.UI/Live/LiveBoardStage.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

namespace {

std::string StageName(const std::string& unitId) {
  auto stage = LiveBoardStage::TryGetInstance();
  return stage ? stage->DisplayName(unitId) : unitId;
}

}  // namespace

// ---- the figure

void LiveBoardFigure::Play(std::string name, float seconds, float resultsAt) {
  // Must precede the assignments below: flushing an end step writes "idle" or "down" into the
  // animation name and would overwrite the new one.
  Flush();
  animation = std::move(name);
  elapsed_ = 0.0f;
  length_ = seconds;
  // A negative time means no results moment. Steps have to be queued in time order because Tick
  // looks only at the front: an attack queues 0.3 (results), then 0.6 (end).
  if (resultsAt >= 0.0f) steps_.push_back({resultsAt, true});
  steps_.push_back({seconds, false});
}

// Runs on its own timer beside the queued steps, so moments still pending from a hit fire as
// usual; the defeat's own end calls nothing back.
void LiveBoardFigure::PlayDefeat() {
  animation = "defeat";
  defeatAnimating = true;
  defeatLeft_ = LiveBoardTimings::kDefeat;
}

void LiveBoardFigure::Tick(float dt) {
  if (defeatAnimating) {
    defeatLeft_ -= dt;
    if (defeatLeft_ <= 0.0f) {
      defeatAnimating = false;
      animation = "down";
    }
  }
  if (steps_.empty()) return;
  elapsed_ += dt;
  // The loop lets one long frame run several steps: 0.7 s into an attack, both 0.3 and 0.6 are
  // due. The small tolerance absorbs rounding in the summed time.
  while (!steps_.empty() && steps_.front().at <= elapsed_ + 1e-4f) {
    const Step step = steps_.front();
    // Removed before it runs, since its callback may call Play, whose flush would otherwise run
    // the same step again.
    steps_.pop_front();
    Run(step);
  }
}

void LiveBoardFigure::Run(const Step& step) {
  if (step.results) {
    if (resultsMoment) resultsMoment();
    return;
  }
  // Settled before the callback, so an animation started there keeps its name. During a defeat the
  // name is left to Tick.
  if (!defeatAnimating) animation = defeated ? "down" : "idle";
  // A copy runs: the callback may replace itself.
  if (Callback done = reactionDone) done();
}

void LiveBoardFigure::Flush() {
  while (!steps_.empty()) {
    const Step step = steps_.front();
    steps_.pop_front();
    Run(step);
  }
}

// The order is the priority: defeat hides a hit or heal colour, and those hide the marked and
// targetable ones.
Engine::Color LiveBoardFigure::Tint() const {
  if (defeated || animation == "down") return Engine::Color(0.3f, 0.3f, 0.35f, 1.0f);
  if (animation == "defeat") return Engine::Color(0.5f, 0.35f, 0.35f, 1.0f);
  if (animation == "hit") return Engine::Color(1.0f, 0.35f, 0.3f, 1.0f);
  if (animation == "heal") return Engine::Color(0.45f, 1.0f, 0.5f, 1.0f);
  if (marked) return Engine::Color(1.0f, 0.95f, 0.3f, 1.0f);
  if (targetable) return Engine::Color(0.95f, 0.9f, 0.75f, 1.0f);
  return Engine::Color::White();
}

float LiveBoardFigure::Offset(float direction) const {
  if (steps_.empty() || length_ <= 0.0f) return 0.0f;
  const float t = std::clamp(elapsed_ / length_, 0.0f, 1.0f);
  if (animation == "hit") {
    // Three full swings that end back at zero.
    return std::sin(t * 6.0f * std::numbers::pi_v<float>) * LiveBoardTimings::kShake;
  }
  if (animation == "heal" || animation == "guard" || animation == "wait") return 0.0f;
  // Any other name lunges out and back along half a sine: 0 at the start, 60 units at half time, 0
  // at the end.
  return direction * std::sin(t * std::numbers::pi_v<float>) * LiveBoardTimings::kLunge;
}

// ---- the views' common frame

template <class Base>
void LiveBoardViewBase<Base>::Awake() {
  // The root's button is the player's click; a copy finds its own button.
  if (auto button = this->GetGameObject()->template GetComponent<Engine::Button>()) {
    Engine::Ref<Base> self(this);
    button->OnClick().AddListener(Engine::Delegate<>([self] {
      if (self) static_cast<LiveBoardViewBase<Base>*>(self.Get())->Click();
    }));
  }
}

template <class Base>
void LiveBoardViewBase<Base>::Update() {
  const float dt = Engine::Time::DeltaTime();
  figure_.Tick(dt);
  UpdateExtras(dt);
  if (auto image = PartComponent<Engine::Image>("Figure")) {
    // The state tints the figure's own colour (the side's, from the document).
    if (!baseColour_) baseColour_ = image->Color();
    // Multiplied from the colour kept at the first update; tinting the image's current colour
    // would darken it further each frame.
    image->SetColor(*baseColour_ * figure_.Tint());
    if (auto rect = image->GetGameObject()->template GetComponent<Engine::RectTransform>()) {
      if (!home_) home_ = rect->AnchoredPosition();
      const float direction = side_ == Game::BoardTexts::kSecondSideKey ? -1.0f : 1.0f;
      // Added to the kept home position, so offsets never accumulate; a move made elsewhere after
      // the first update is overwritten here.
      rect->SetAnchoredPosition(Engine::Vector2(home_->x + figure_.Offset(direction), home_->y));
      // Each side faces the other.
      const Engine::Vector3 scale = rect->LocalScale();
      // Flips only when the sign disagrees with the side, so the size is kept and later frames
      // leave it alone.
      if (scale.x * direction < 0.0f) rect->SetLocalScale(Engine::Vector3(-scale.x, scale.y, scale.z));
    }
  }
  const float health = std::clamp(figure_.health, 0.0f, 1.0f);
  if (auto fill = PartComponent<Engine::Image>("Health/Fill")) fill->SetFillAmount(health);
  // The board hands over fractions of the maximum: the label reads them as a share of it,
  // rounded up so that a unit still standing never reads 0.
  if (auto value = PartComponent<Engine::Text>("Health/Value")) {
    // 0.291 reads 30%. The small subtraction keeps float noise from lifting an exact 50% to 51%.
    const int percent = figure_.defeated ? 0 : static_cast<int>(std::ceil(health * 100.0f - 1e-3f));
    std::string text = "HP " + std::to_string(percent) + "%";
    if (value->GetText() != text) value->SetText(std::move(text));
  }
  if (Engine::Ref<Engine::GameObject> target = Part("Target")) {
    const bool shown = figure_.marked && !figure_.defeated;
    if (target->ActiveSelf() != shown) target->SetActive(shown);
  }
}

// The bodies of Awake and Update are in this file, so each base a view is built on needs its
// instantiation here to link.
template class LiveBoardViewBase<Game::Board::SlotUnitView>;
template class LiveBoardViewBase<Game::Board::UnitView>;

// ---- the slot view

Engine::Ref<Engine::Transform> LiveSlotView::GetEffectAnchor() {
  Engine::Ref<Engine::GameObject> figure = Part("Figure");
  return figure ? figure->GetTransform() : GetTransform();
}

// Starting again replaces a running countdown, and the earlier timeout is discarded without being
// called.
void LiveSlotView::StartTurnCountdown(Callback onTimeout) {
  onTimeout_ = std::move(onTimeout);
  countdownLeft_ = LiveBoardTimings::kTurn;
  countdownRunning_ = true;
  countdownShown_ = true;
}

void LiveSlotView::StopTurnCountdown() {
  countdownRunning_ = false;
  countdownShown_ = false;
  // Zero also keeps a later resume or show from reviving the countdown, as both test for time
  // left.
  countdownLeft_ = 0.0f;
  onTimeout_ = nullptr;
}

Engine::Task<void> LiveSlotView::LoadAsync(std::shared_ptr<Managers::UnitProfile> profile) {
  // A null profile, an absent name and an empty one all fall back to the stage's name, which needs
  // the unit id set beforehand.
  SetName(profile && profile->Name && !profile->Name->empty() ? *profile->Name
                                                              : StageName(unitId_));
  return Engine::CompletedTask();
}

void LiveSlotView::UpdateExtras(float dt) {
  if (countdownRunning_) {
    countdownLeft_ -= dt;
    if (countdownLeft_ <= 0.0f) {
      countdownLeft_ = 0.0f;
      countdownRunning_ = false;
      countdownShown_ = false;
      // Taken first: the timeout may start the next countdown.
      Callback timeout = std::move(onTimeout_);
      onTimeout_ = nullptr;
      if (timeout) timeout();
    }
  }
  if (Engine::Ref<Engine::GameObject> countdown = Part("Countdown")) {
    if (countdown->ActiveSelf() != countdownShown_) countdown->SetActive(countdownShown_);
    if (countdownShown_) {
      if (auto text = countdown->GetComponent<Engine::Text>()) {
        // Rounded up: 19.4 s left reads 20 and the last second reads 1; at zero the label is
        // hidden instead.
        text->SetText(std::to_string(static_cast<int>(std::ceil(countdownLeft_))));
      }
    }
  }
}

// ---- the placeholder view

void LiveUnitView::ApplyResult(const Game::Board::BoardResult& result) {
  // Tested before anything is written, so a result for another unit leaves this view unchanged.
  if (result.unitId != unitId_)
    throw Engine::ArgumentError("LiveUnitView: a result of " + result.unitId + " for " + unitId_);
  figure_.health = result.health;
  figure_.defeated = result.defeated;
}

// Never empty: an unfamiliar key still gets an entry, with the key itself as its text.
std::optional<Game::Board::UnitActionEntry> LiveUnitView::FindAction(const std::string& key) {
  Game::Board::UnitActionEntry entry;
  entry.displayText = key;
  entry.animationName = "attack";
  return entry;
}

Engine::Task<void> LiveUnitView::LoadAsync(const Game::Board::UnitViewRequest& request,
                                           std::int32_t) {
  // Stored first, because the name lookup below and the later check in ApplyResult both use it.
  unitId_ = request.unitId;
  kind_ = request.kind;
  SetName(StageName(unitId_));
  return Engine::CompletedTask();
}

}  // namespace Tarv::UI
