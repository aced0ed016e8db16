/*
 * Runs a memory game in which the player repeats a shown symbol sequence on shuffled buttons.
 * Start plays the intro and Init loads the puzzles; each round then goes from ShowSequence through
 * StartRecall and Countdown to BeginInput, and OnSymbolPressed judges it when the last symbol is
 * in. NextPuzzle prepares the following puzzle, or the same one after a miss, until the puzzles or
 * the lives run out. The phases are chained by delayed callbacks that test their reference to the
 * game first; those of the showing and countdown phases also compare attempt_, so leftovers of an
 * earlier round do nothing.
 */
#include "Tarv.UI/Battle/Stages/MemorySequenceGame.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Battle/Stages/AnnouncementPanel.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Battle/Stages/StageTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Debug.h"
#include "engine/ui/Image.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = StageTexts;

// The stage's announcement panel plays no show-in animation whose event would allow the next
// line: the lines advance from the first press.
void Announce(std::shared_ptr<AnnouncementPanel::Entries> lines, std::function<void()> done) {
  // Without a panel the callback still runs, because it carries the flow onward: Init after the
  // intro, SubmitResult after the last puzzle.
  Engine::Ref<AnnouncementPanel> panel = AnnouncementPanel::TryGetInstance();
  if (!panel) {
    if (done) done();
    return;
  }
  panel->Show(std::move(lines), std::move(done));
  panel->AllowNext();
}

void SetMemoryActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class View>
void SetButtonInteractable(const Engine::Ref<View>& view, bool value) {
  // An empty view, or one without a Button on its object, is passed over, so display-only slots
  // can be handed in too.
  if (!view) return;
  if (auto button = view->GetGameObject()->template GetComponent<Engine::Button>()) {
    button->SetInteractable(value);
  }
}

}  // namespace

std::optional<std::vector<MemorySequencePuzzle>> MemorySequenceGame::ParsePuzzles(
    const std::string& text) {
  // A parse error is logged and becomes nullopt, so Init treats unreadable text and unplayable
  // puzzles alike.
  try {
    return Engine::FromJson<std::vector<MemorySequencePuzzle>>(text);
  } catch (const std::exception& error) {
    Engine::Debug::LogException(error);
    return std::nullopt;
  }
}

bool MemorySequenceGame::Playable(const std::vector<MemorySequencePuzzle>& puzzles,
                                  std::size_t slots) {
  // One bad puzzle rejects the whole list, so play does not stop halfway through a run. A sequence
  // must fit the slots that display it, and its symbols must lie from 0 to kSymbolCount - 1, the
  // values the shuffled buttons can offer.
  if (puzzles.empty()) return false;
  for (const MemorySequencePuzzle& puzzle : puzzles) {
    if (puzzle.sequence.empty() || puzzle.sequence.size() > slots) return false;
    for (std::int32_t symbol : puzzle.sequence) {
      if (symbol < 0 || symbol >= Texts::kSymbolCount) return false;
    }
  }
  return true;
}

std::string MemorySequenceGame::TwoDigit(std::int32_t n) {
  if (n > 9) return std::to_string(n);
  return Engine::Format(Texts::kTwoDigitFormat, n);
}

std::vector<std::int32_t> MemorySequenceGame::ShuffledIndexes() {
  std::vector<std::int32_t> pool;
  for (std::int32_t i = 0; i < Texts::kSymbolCount; ++i) pool.push_back(i);
  Engine::SeededRandom random;
  std::vector<std::int32_t> result;
  // Draws without putting back, so each symbol occurs exactly once. From the pool 0, 1, 2 a draw
  // at position 1 takes 1 and leaves 0, 2; another draw at position 1 takes 2, and the last takes
  // 0, giving 1, 2, 0.
  while (!pool.empty()) {
    const std::size_t at =
        static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(pool.size())));
    result.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return result;
}

void MemorySequenceGame::Awake() {
  if (startButton_) {
    startButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &MemorySequenceGame::ShowSequence));
  }
  if (backButton_) {
    backButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &MemorySequenceGame::Back));
  }
  Engine::Ref<MemorySequenceGame> self(this);
  for (std::size_t i = 0; i < symbolButtons_.size(); ++i) {
    if (!symbolButtons_[i]) continue;
    auto button = symbolButtons_[i]->GetGameObject()->GetComponent<Engine::Button>();
    if (!button) continue;
    // The listener keeps the button's position, not its symbol. The symbol is looked up in
    // permutation_ when the press comes, so listeners bound once stay right after every shuffle.
    const auto index = static_cast<std::int32_t>(i);
    button->OnClick().AddListener(Engine::Delegate<>([self, index] {
      if (self) self->OnSymbolPressed(index);
    }));
  }
}

Engine::Ref<Engine::GameObject> MemorySequenceGame::Visual(std::int32_t number) const {
  // Visual numbers count from 1: number 1 is visuals_[0]. For 0 the subtraction wraps to a huge
  // index, but the range test on number comes first and yields an empty reference, which means no
  // visual.
  const auto at = static_cast<std::size_t>(number - 1);
  return number >= 1 && at < visuals_.size() ? visuals_[at] : Engine::Ref<Engine::GameObject>();
}

void MemorySequenceGame::Start() {
  // Every way into the stage names it in the pending context (its content key); without one
  // the stage was opened with nothing pending.
  const std::shared_ptr<Managers::ScreenSelection>& pending = Managers::ScreenStateStore::Selection;
  if (!pending || pending->TextC.empty()) {
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  SetMemoryActive(gameObject_, true);
  Core::LoadingOverlay::HideShared();
  auto intro = std::make_shared<AnnouncementPanel::Entries>();
  for (const Texts::IntroLine& line : Texts::kIntro) {
    intro->push_back(AnnouncementEntry{std::string(line.text), false, Visual(line.visual)});
  }
  Engine::Ref<MemorySequenceGame> self(this);
  auto init = [self] {
    if (self) self->Init();
  };
  Announce(std::move(intro), init);
}

void MemorySequenceGame::Init() {
  // The selection is tested again because the intro has run since Start looked at it; without one
  // the text is empty.
  const std::string text =
      Managers::ScreenStateStore::Selection ? Managers::ScreenStateStore::Selection->TextB : "";
  std::optional<std::vector<MemorySequencePuzzle>> puzzles = ParsePuzzles(text);
  if (!puzzles || !Playable(*puzzles, sequenceSlots_.size())) return Unplayable();
  // Stored only after the check and before the calls below, which read it: the label needs the
  // count, the reward display the current entry and the slots the sequence length.
  puzzles_ = std::move(*puzzles);
  ResetPhaseObjects();
  UpdatePuzzleLabel();
  for (std::size_t i = 0; i < hearts_.size(); ++i) {
    SetMemoryActive(hearts_[i], true);
    SetHeart(i, true);
  }
  SetCountdownLabel(0);
  LoadRewardDisplay();
  ResetSequenceSlots();
  ResetSymbolButtons();
}

void MemorySequenceGame::Unplayable() {
  Engine::Debug::LogWarning(Texts::kUnreadableLog, this);
  // The alert is optional, but the way home is taken with or without it, since there is nothing to
  // play.
  if (Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance()) {
    if (Engine::Ref<AlertPopup> alert = registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
      alert->Show(std::string(Texts::kUnreadableTitle), std::string(Texts::kUnreadableMessage));
    }
  }
  Core::ScreenNavigator::OpenHomeScene();
}

// Past the last puzzle the length is 0, so OnSymbolPressed refuses every press and
// ResetSequenceSlots leaves all slots hidden.
std::size_t MemorySequenceGame::SequenceLength() const {
  const auto at = static_cast<std::size_t>(puzzleIndex_);
  return at < puzzles_.size() ? puzzles_[at].sequence.size() : 0;
}

void MemorySequenceGame::ShowSequence() {
  // puzzles_ stays empty until Init has accepted the data, so a press during the intro does
  // nothing.
  if (puzzles_.empty() || acceptingInput_) return;
  if (static_cast<std::size_t>(puzzleIndex_) >= puzzles_.size()) {
    Engine::Debug::LogWarning(Texts::kNoPuzzleLeftLog, this);
    return;
  }
  SetMemoryActive(readyObject_, false);
  SetMemoryActive(sequenceObject_, true);
  ShowSequenceStep(0);
}

void MemorySequenceGame::ShowSequenceStep(std::size_t i) {
  Engine::Ref<MemorySequenceGame> self(this);
  // Copied into the callbacks below: if NextPuzzle raises attempt_ from 4 to 5 while one is
  // waiting, the callback holding 4 does nothing.
  const std::int64_t attempt = attempt_;
  if (static_cast<std::size_t>(puzzleIndex_) >= puzzles_.size()) return;
  const std::vector<std::int32_t>& sequence = puzzles_[static_cast<std::size_t>(puzzleIndex_)].sequence;
  // Each call shows one symbol and schedules the next. For a sequence of 3, steps 0 to 2 show
  // symbols and step 3 finds none left, so it schedules the recall.
  if (i >= sequence.size()) {
    Core::CoroutineHost::RunAfter(
        [self, attempt] {
          if (self && self->attempt_ == attempt) self->StartRecall();
        },
        Texts::kRecallDelay);
    return;
  }
  // Symbols shown earlier are not cleared here; BeginInput resets the slots before the player
  // answers.
  if (i < sequenceSlots_.size() && sequenceSlots_[i]) {
    sequenceSlots_[i]->ShowIcon(static_cast<std::size_t>(sequence[i]));
  }
  Core::CoroutineHost::RunAfter(
      [self, attempt, i] {
        if (self && self->attempt_ == attempt) self->ShowSequenceStep(i + 1);
      },
      Texts::kSymbolSeconds);
}

void MemorySequenceGame::ShuffleSymbols() {
  // Maps a button's position to its symbol. With 2, 0, 1 the first button shows symbol 2, and
  // pressing it records 2.
  permutation_ = ShuffledIndexes();
  for (std::size_t i = 0; i < symbolButtons_.size() && i < permutation_.size(); ++i) {
    if (symbolButtons_[i]) symbolButtons_[i]->ShowIcon(static_cast<std::size_t>(permutation_[i]));
  }
}

void MemorySequenceGame::StartRecall() {
  ShuffleSymbols();
  // The buttons show their new symbols during the countdown but stay locked until BeginInput
  // enables them.
  for (const Engine::Ref<IconStateView>& button : symbolButtons_) {
    if (!button) continue;
    button->ShowHighlight();
    SetButtonInteractable(button, false);
  }
  SetMemoryActive(sequenceObject_, false);
  SetMemoryActive(countdownObject_, true);
  Countdown(Texts::kCountdownSeconds);
}

void MemorySequenceGame::Countdown(std::int32_t counter) {
  // Called with 3, this shows 3, 2 and 1 a second apart, and the call with 0 begins the input.
  if (counter < 1) {
    if (countdownLabel_) countdownLabel_->SetText(std::string(Texts::kGoText));
    BeginInput();
    return;
  }
  if (countdownLabel_) countdownLabel_->SetText(std::to_string(counter));
  Engine::Ref<MemorySequenceGame> self(this);
  const std::int64_t attempt = attempt_;
  Core::CoroutineHost::RunAfter(
      [self, attempt, counter] {
        if (self && self->attempt_ == attempt) self->Countdown(counter - 1);
      },
      1.0f);
}

void MemorySequenceGame::BeginInput() {
  acceptingInput_ = true;
  inputIndex_ = 0;
  SetMemoryActive(countdownObject_, false);
  SetMemoryActive(inputObject_, true);
  // Removes the icons left by ShowSequenceStep. It also stops every pulse, so it has to run before
  // the first slot's pulse starts.
  ResetSequenceSlots();
  if (!sequenceSlots_.empty() && sequenceSlots_[0]) sequenceSlots_[0]->StartPulse();
  for (const Engine::Ref<IconStateView>& button : symbolButtons_) {
    if (!button) continue;
    button->HideHighlight();
    SetButtonInteractable(button, true);
  }
}

void MemorySequenceGame::OnSymbolPressed(std::int32_t index) {
  const std::size_t length = SequenceLength();
  // Turns away presses outside the input phase and any beyond the sequence's length.
  if (!acceptingInput_ || input_.size() >= length) return;
  if (index < 0 || static_cast<std::size_t>(index) >= permutation_.size() ||
      static_cast<std::size_t>(index) >= symbolButtons_.size()) {
    Engine::Debug::LogWarning(std::string(Texts::kNoSuchButtonLog) + std::to_string(index), this);
    return;
  }
  // Records the symbol rather than the position, so input_ can be compared directly with the
  // puzzle's sequence.
  input_.push_back(permutation_[static_cast<std::size_t>(index)]);
  const auto slot = static_cast<std::size_t>(inputIndex_);
  // The slot is given no symbol index: it marks that a pick was made, not which one.
  if (slot < sequenceSlots_.size() && sequenceSlots_[slot]) sequenceSlots_[slot]->ShowIconPlain();
  ++inputIndex_;
  const auto next = static_cast<std::size_t>(inputIndex_);
  // After the last pick there is no further slot to point at: with a length of 4, the fourth press
  // makes next 4 and no pulse starts.
  if (next < length && next < sequenceSlots_.size() && sequenceSlots_[next]) {
    sequenceSlots_[next]->StartPulse();
  }
  // Each button counts once per attempt.
  if (const Engine::Ref<IconStateView>& button = symbolButtons_[static_cast<std::size_t>(index)]) {
    button->ShowHighlight();
    SetButtonInteractable(button, false);
  }
  // Judged only when complete, so an early mistake shows after the last pick: for 2, 0, 1 the
  // input 2, 1, 0 is a miss on the third press.
  if (input_.size() < length) return;
  // Closed before the verdict, so presses during the delay that follows are not counted.
  acceptingInput_ = false;
  if (input_ == puzzles_[static_cast<std::size_t>(puzzleIndex_)].sequence) {
    OnPuzzleSolved();
  } else {
    OnMiss();
  }
}

void MemorySequenceGame::OnPuzzleSolved() {
  SetMemoryActive(inputObject_, false);
  SetMemoryActive(successObject_, true);
  Engine::Ref<MemorySequenceGame> self(this);
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->NextPuzzle(true);
      },
      Texts::kPhaseSeconds);
}

void MemorySequenceGame::OnMiss() {
  SetMemoryActive(inputObject_, false);
  SetMemoryActive(missObject_, true);
  // Runs before the test below, which needs the new count; when it takes the last life, it
  // schedules the failure lines itself.
  LoseLife();
  // After the last life the failure announcement ends the stage: no retry resets the board.
  if (lives_ <= 0) return;
  Engine::Ref<MemorySequenceGame> self(this);
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->NextPuzzle(false);
      },
      Texts::kPhaseSeconds);
}

// A miss leaves puzzleIndex_ alone, so the same sequence returns, and StartRecall shuffles the
// buttons afresh. With 3 puzzles, clearing the last raises the index from 2 to 3 and ends the
// stage before anything is reset.
void MemorySequenceGame::NextPuzzle(bool cleared) {
  if (cleared) {
    ++puzzleIndex_;
    if (puzzleIndex_ >= static_cast<std::int32_t>(puzzles_.size())) {
      ShowSuccessAnnouncements();
      return;
    }
  }
  // Cuts off callbacks still waiting from the round just ended.
  ++attempt_;
  UpdatePuzzleLabel();
  LoadRewardDisplay();
  ResetPhaseObjects();
  ResetSequenceSlots();
  ResetSymbolButtons();
  acceptingInput_ = false;
  // With the old picks left in, input_ would still have its full length and OnSymbolPressed would
  // refuse every press of the next round.
  input_.clear();
}

void MemorySequenceGame::SetHeart(std::size_t index, bool full) {
  // A missing heart or image only skips the drawing; lives_ counts on regardless.
  if (index >= hearts_.size() || !hearts_[index]) return;
  if (auto image = hearts_[index]->GetComponent<Engine::Image>()) {
    image->SetSprite(full ? fullHeart_ : lostHeart_);
  }
}

void MemorySequenceGame::LoseLife() {
  // At 0 nothing more is taken, so the failure lines are scheduled once.
  if (lives_ <= 0) return;
  --lives_;
  // Life 3 is heart 3, life 1 heart 1.
  SetHeart(static_cast<std::size_t>(lives_), false);
  if (lives_ > 0) return;
  Engine::Ref<MemorySequenceGame> self(this);
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->ShowFailureAnnouncements();
      },
      Texts::kPhaseSeconds);
}

void MemorySequenceGame::ShowFailureAnnouncements() {
  auto lines = std::make_shared<AnnouncementPanel::Entries>();
  lines->push_back(AnnouncementEntry{std::string(Texts::kFailureLine.text), false,
                                     Visual(Texts::kFailureLine.visual)});
  // Failure goes straight home after its line; nothing is submitted.
  Announce(std::move(lines), [] { Core::ScreenNavigator::OpenHomeScene(); });
}

void MemorySequenceGame::ShowSuccessAnnouncements() {
  auto lines = std::make_shared<AnnouncementPanel::Entries>();
  lines->push_back(AnnouncementEntry{std::string(Texts::kSuccessLine.text), false,
                                     Visual(Texts::kSuccessLine.visual)});
  Engine::Ref<MemorySequenceGame> self(this);
  // The result is sent once the success line has been dismissed, and not at all if the game object
  // is gone by then.
  auto submit = [self] {
    if (self) self->SubmitResult();
  };
  Announce(std::move(lines), submit);
}

void MemorySequenceGame::SubmitResult() {
  // Copied before the action starts, so the request does not depend on Selection still being the
  // same when it runs.
  const std::string battleId =
      Managers::ScreenStateStore::Selection ? Managers::ScreenStateStore::Selection->TextA : "";
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kMemoryReportId)).HideInline(),
      [battleId] {
        return Http::ActionPanelApiB::Call1072(
            battleId, std::string(Texts::kReportItemA),
            Dto::TextArray(std::vector<std::optional<std::string>>{
                std::string(Texts::kReportIds[0]), std::string(Texts::kReportIds[1])}),
            std::string(Texts::kReportItemB), std::nullopt, Texts::kReportValue, std::nullopt);
      },
      [](auto, ScreenActionScope& scope) {
        scope.HideOverlay();
        Core::ScreenNavigator::OpenHomeScene();
      })
      .Forget();
}

void MemorySequenceGame::Back() { Core::ScreenNavigator::OpenHomeScene(); }

void MemorySequenceGame::LoadRewardDisplay() {
  const auto at = static_cast<std::size_t>(puzzleIndex_);
  if (at >= puzzles_.size()) return;
  // The id is the prefix followed by the reward number: reward 12 ends in "12", while numbers up
  // to 9 go through the two-digit format.
  const std::string id = std::string(Texts::kRewardPrefix) + TwoDigit(puzzles_[at].reward);
  Engine::Ref<MemorySequenceGame> self(this);
  // The lambda captures nothing and takes its values as parameters, because parameters are copied
  // into the coroutine's frame. Captures would belong to the temporary lambda, which is gone once
  // this statement ends, while the coroutine may still be waiting.
  [](Engine::Ref<MemorySequenceGame> game, std::string key) -> Engine::Task<void> {
    try {
      Engine::Ref<Services::ContentGetters::OtherDefinition> found =
          co_await Services::ContentGetters::GetSkillDefinitionAsync(key);
      Engine::Ref<Data::DataDefinition> definition(dynamic_cast<Data::DataDefinition*>(found.Get()));
      // Tested after the wait, during which the game may have been destroyed. A definition of
      // another type also ends here and leaves the display unchanged.
      if (!game || !definition) co_return;
      if (game->rewardLabel_) game->rewardLabel_->SetText(definition->Name.value_or(std::string()));
      // The task is forgotten and nobody awaits it, so errors are logged inside it.
      if (game->rewardIcon_) game->rewardIcon_->Set(definition);
    } catch (const std::exception& error) {
      Engine::Debug::LogException(error);
    }
  }(self, id)
      .Forget();
}

void MemorySequenceGame::ResetPhaseObjects() {
  // Switches off every phase rather than the last one alone, so it works from whichever phase the
  // round ended in.
  SetMemoryActive(sequenceObject_, false);
  SetMemoryActive(countdownObject_, false);
  SetMemoryActive(inputObject_, false);
  SetMemoryActive(successObject_, false);
  SetMemoryActive(missObject_, false);
  SetMemoryActive(readyObject_, true);
}

void MemorySequenceGame::ResetSequenceSlots() {
  // All slots are cleared and hidden first, then as many as the current sequence needs are shown:
  // with 6 slots and a sequence of 4, slots 0 to 3. The length comes from puzzleIndex_, so the
  // index must be advanced before this call.
  for (const Engine::Ref<PulsingIconStateView>& slot : sequenceSlots_) {
    if (!slot) continue;
    slot->StopPulse();
    slot->ShowEmpty();
    slot->SetHighlightAlpha(PulsingIconStateView::kEmptyAlpha);
    slot->GetGameObject()->SetActive(false);
    SetButtonInteractable(slot, false);
  }
  const std::size_t length = SequenceLength();
  for (std::size_t i = 0; i < length && i < sequenceSlots_.size(); ++i) {
    if (sequenceSlots_[i]) sequenceSlots_[i]->GetGameObject()->SetActive(true);
  }
}

void MemorySequenceGame::ResetSymbolButtons() {
  for (const Engine::Ref<IconStateView>& button : symbolButtons_) {
    if (!button) continue;
    // Takes the last round's symbols off the buttons; they stay empty and locked until StartRecall
    // shuffles again.
    button->ShowEmpty();
    button->HideHighlight();
    SetButtonInteractable(button, false);
  }
}

void MemorySequenceGame::UpdatePuzzleLabel() {
  if (!puzzleLabel_) return;
  // The index counts from 0 and the label from 1, so the first of 3 puzzles reads 1 and 3 around
  // the separator.
  puzzleLabel_->SetText(std::string(Texts::kPuzzlePrefix) + std::to_string(puzzleIndex_ + 1) +
                        std::string(Texts::kPuzzleSeparator) + std::to_string(puzzles_.size()));
}

void MemorySequenceGame::SetCountdownLabel(std::int32_t n) {
  if (countdownLabel_) countdownLabel_->SetText(Engine::Format(Texts::kNumberFormat, n));
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::MemorySequenceGame)
