#pragma once
// The memory game stage of series B: a row of symbols is shown one by one, the ten symbol
// buttons are shuffled and shown during a 20 second countdown, then the player presses the
// row's symbols in order. Three lives; clearing every puzzle reports the clear with the
// series' result endpoint (ActionPanelApiB::Call1072) and returns to the hub, losing the last
// life plays the failure announcement and returns to the hub without a report.
// The puzzles are the pending context's scene text (JSON). Puzzles that do not parse, an empty
// set, or a row the board cannot show (a symbol outside 0-9, longer than the slots) end the
// stage at once: a log line, an alert and the hub, nothing reported. No retry follows the
// last life. A failed report hides the overlay and goes to the error handler; the back button
// leaves in every phase. Every wait runs on scaled time.
// Owned by: its GameObject (the stage scenes ModeSpecial2 and ModeSpecial3). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Controls/IconStateViews.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "engine/records/Record.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

struct MemorySequencePuzzle {
  std::vector<std::int32_t> sequence;
  std::int32_t reward = 0;
};
ENGINE_RECORD(MemorySequencePuzzle, (sequence, "c2VxdWVuY2U=" /* sequence */),
              (reward, "cmV3YXJk" /* reward */));

class MemorySequenceGame final : public Engine::Behaviour {
  ENGINE_COMPONENT(MemorySequenceGame, Engine::Behaviour)
  ENGINE_FIELDS(visuals_, sequenceSlots_, symbolButtons_, sequenceObject_, readyObject_,
                countdownObject_, inputObject_, successObject_, missObject_, hearts_, fullHeart_,
                lostHeart_, countdownLabel_, puzzleLabel_, rewardLabel_, rewardIcon_, startButton_,
                backButton_, gameObject_)
  ENGINE_INVOKABLE(ShowSequence, Back)

 public:
  MemorySequenceGame() = default;

  void Init();
  void ShowSequence();
  void StartRecall();
  void BeginInput();
  void OnSymbolPressed(std::int32_t index);
  void NextPuzzle(bool cleared);
  void LoseLife();
  void ShowFailureAnnouncements();
  void ShowSuccessAnnouncements();
  void SubmitResult();
  void Back();

  // The puzzles of the text, or none when it does not parse (logged).
  static std::optional<std::vector<MemorySequencePuzzle>> ParsePuzzles(const std::string& text);
  // Whether every puzzle's row fits a board of these many slots and ten symbols.
  static bool Playable(const std::vector<MemorySequencePuzzle>& puzzles, std::size_t slots);
  static std::string TwoDigit(std::int32_t n);
  static std::vector<std::int32_t> ShuffledIndexes();

  std::int32_t Lives() const { return lives_; }
  std::int32_t PuzzleIndex() const { return puzzleIndex_; }
  bool AcceptingInput() const { return acceptingInput_; }
  const std::vector<std::int32_t>& Permutation() const { return permutation_; }
  const std::vector<std::int32_t>& Input() const { return input_; }
  const std::vector<Engine::Ref<IconStateView>>& SymbolButtons() const { return symbolButtons_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Hearts() const { return hearts_; }
  const Engine::Ref<Engine::Sprite>& LostHeart() const { return lostHeart_; }
  const Engine::Ref<Engine::Text>& PuzzleLabel() const { return puzzleLabel_; }
  const Engine::Ref<Engine::Text>& CountdownLabel() const { return countdownLabel_; }
  const Engine::Ref<Engine::GameObject>& SuccessObject() const { return successObject_; }
  const Engine::Ref<Engine::GameObject>& MissObject() const { return missObject_; }
  const Engine::Ref<Engine::GameObject>& ReadyObject() const { return readyObject_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnPuzzleSolved();
  void OnMiss();
  void ShowSequenceStep(std::size_t i);
  void Countdown(std::int32_t counter);
  void ShuffleSymbols();
  void ResetPhaseObjects();
  void ResetSequenceSlots();
  void ResetSymbolButtons();
  void UpdatePuzzleLabel();
  void SetCountdownLabel(std::int32_t n);
  void LoadRewardDisplay();
  void Unplayable();
  void SetHeart(std::size_t index, bool full);
  std::size_t SequenceLength() const;
  Engine::Ref<Engine::GameObject> Visual(std::int32_t number) const;

  std::vector<Engine::Ref<Engine::GameObject>> visuals_;
  std::vector<Engine::Ref<PulsingIconStateView>> sequenceSlots_;
  std::vector<Engine::Ref<IconStateView>> symbolButtons_;
  Engine::Ref<Engine::GameObject> sequenceObject_;
  Engine::Ref<Engine::GameObject> readyObject_;
  Engine::Ref<Engine::GameObject> countdownObject_;
  Engine::Ref<Engine::GameObject> inputObject_;
  Engine::Ref<Engine::GameObject> successObject_;
  Engine::Ref<Engine::GameObject> missObject_;
  std::vector<Engine::Ref<Engine::GameObject>> hearts_;
  Engine::Ref<Engine::Sprite> fullHeart_;
  Engine::Ref<Engine::Sprite> lostHeart_;
  Engine::Ref<Engine::Text> countdownLabel_;
  Engine::Ref<Engine::Text> puzzleLabel_;
  Engine::Ref<Engine::Text> rewardLabel_;
  Engine::Ref<ItemIconView> rewardIcon_;
  Engine::Ref<Engine::Button> startButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::GameObject> gameObject_;

  std::int32_t lives_ = 3;
  std::int32_t puzzleIndex_ = 0;
  std::int32_t inputIndex_ = 0;
  std::vector<MemorySequencePuzzle> puzzles_;
  bool acceptingInput_ = false;
  std::vector<std::int32_t> permutation_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<std::int32_t> input_;
  // Bumped when the board is reset, so waits of an earlier attempt do nothing.
  std::int64_t attempt_ = 0;
};

}  // namespace Tarv::UI::Panels
