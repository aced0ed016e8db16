// The player board presenter: the own turn (panel, target choice, countdown), the action
// choice against the state's restrictions, and the end.

#include "Tarv.Game/Board/PlayerBoardPresenter.h"

#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game::Board {
namespace {

using Core::SceneReferenceRegistry;

// Returned by reference so that SetInstance and OnDestroy change the one stored value.
Engine::Ref<PlayerBoardPresenter>& InstanceRef() {
  static Engine::Ref<PlayerBoardPresenter> instance;
  return instance;
}

// Looks the slot up on every call, so a replaced panel is picked up. Null when the slot is empty
// or its object lacks the interface, which is why callers test the result.
IBoardActionPanel* Panel() {
  return dynamic_cast<IBoardActionPanel*>(SceneReferenceRegistry::GetSlot12().Get());
}

IBoardActionChoicePanel* ChoicePanel() {
  return dynamic_cast<IBoardActionChoicePanel*>(SceneReferenceRegistry::GetSlot12().Get());
}

}  // namespace

Engine::Ref<PlayerBoardPresenter> PlayerBoardPresenter::Instance() {
  Engine::Ref<PlayerBoardPresenter>& instance = InstanceRef();
  // A stored reference that tests false is cleared, so callers get a plainly empty one.
  if (!instance) instance.Reset();
  return instance;
}

void PlayerBoardPresenter::SetInstance(Engine::Ref<PlayerBoardPresenter> instance) {
  InstanceRef() = std::move(instance);
}

void PlayerBoardPresenter::Awake() {
  // Waking the registered presenter again passes this test. A second one returns before
  // SetInstance, so the first stays registered.
  if (Instance() && !(Instance() == Engine::Ref<PlayerBoardPresenter>(this))) {
    Engine::Debug::LogWarning(BoardTexts::kWarnSecondPresenter, this);
    Engine::Object::Destroy(GetGameObject());
    return;
  }
  SetInstance(Engine::Ref<PlayerBoardPresenter>(this));
}

void PlayerBoardPresenter::OnDestroy() {
  // A duplicate being destroyed must not clear the live presenter's registration; only this
  // object's own or an already dead reference is reset.
  if (InstanceRef().Get() == this || !InstanceRef()) InstanceRef().Reset();
  BattleBoardPresenter::OnDestroy();
}

bool PlayerBoardPresenter::OwnUnitActing() const {
  // The empty check keeps an unset own id from matching a state in which no unit is acting.
  return State().has_value() && !OwnUnitId().empty() && State()->actingUnitId == OwnUnitId();
}

bool PlayerBoardPresenter::RestrictionSet(int flag) const {
  // Flags outside 3 to 7 answer false, and even a set flag counts only during the own unit's turn.
  return flag >= 3 && flag <= 7 && OwnUnitActing() && State()->Flag(flag);
}

bool PlayerBoardPresenter::InputLocked() const {
  // Needs a state: callers either rely on this throw or test State() first.
  if (!State()) throw Engine::InvalidOperationError("PlayerBoardPresenter: no state yet");
  return State()->Flag(1) || State()->Flag(2);
}

bool PlayerBoardPresenter::Refuse(std::string_view message) {
  return ShowPopupText(std::string(message));
}

Engine::Task<void> PlayerBoardPresenter::StartAsync(
    std::string ownUnitId, std::vector<BoardTeamRecord> teamA, std::vector<BoardTeamRecord> teamB,
    std::function<OwnRecordExtras(const BoardTeamRecord&)> ownExtras) {
  Engine::Ref<PlayerBoardPresenter> self(this);
  SetSpectating(false);
  if (Core::IAnchorHandlerSlot* setup = SceneReferenceRegistry::GetSlot3().Get())
    setup->SetBoardMode(1);
  // Copied because teamA is moved into the session start below. The pointer to the own record
  // refers to this copy, which lives in the coroutine across the awaits.
  const std::vector<BoardTeamRecord> ownTeam = teamA;
  co_await StartSessionAsync(self, std::move(teamA), std::move(teamB), ownUnitId);
  // The presenter may have been destroyed during the await, so this is checked before its members
  // are used again.
  ThrowIfGone(self);
  const BoardTeamRecord* own = nullptr;
  for (const BoardTeamRecord& record : ownTeam) {
    if (record.unitId == ownUnitId) {
      own = &record;
      break;
    }
  }
  if (own == nullptr)
    throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorNoOwnRecord));

  if (IBoardActionChoicePanel* panel = ChoicePanel()) {
    if (panel->HasActionSetCall()) {
      const OwnRecordExtras extras = ownExtras ? ownExtras(*own) : OwnRecordExtras{};
      Engine::Task<void> first = panel->SetActionSetAsync(extras.actionSet);
      if (panel->HasExtraValueCall()) {
        // Both calls are made before either is awaited, so the second need not wait for the first
        // to finish.
        std::vector<Engine::Task<void>> both;
        both.push_back(std::move(first));
        both.push_back(panel->SetExtraValueAsync(extras.party));
        co_await Engine::WhenAll(std::move(both));
      } else {
        co_await std::move(first);
      }
      ThrowIfGone(self);
    }
  }
  // Looked up afresh, since the panel may have changed during the awaits above.
  if (IBoardActionChoicePanel* panel = ChoicePanel()) {
    if (panel->HasChoiceCallback()) {
      panel->AddChoiceHandler([self](const std::string& kind, const BoardSkillChoice* skill) {
        // The panel can outlive the presenter; a choice made after that is answered with false.
        return self ? self->TryChooseAction(kind, skill) : false;
      });
    }
  }
  if (IBoardActionPanel* panel = Panel()) panel->Hide();
}

// Works in two stages: the lock, cost and restriction checks refuse without touching the turn,
// then the countdown is paused, the panel hidden and the signal raised. A refusal returns what the
// popup call returns.
bool PlayerBoardPresenter::TryChooseAction(const std::string& kind, const BoardSkillChoice* skill) {
  IBoardActionPanel* panel = Panel();
  const bool panelOpen = panel != nullptr && panel->IsOpen();
  const bool locked = InputLocked();
  // The special skill passes the input lock and restrictions 3 and 5, but only while the panel is
  // open, and it must still be affordable.
  const bool special = kind == BoardTexts::kSkillKind && skill != nullptr &&
                       skill->id == BoardTexts::kSpecialSkillId && panelOpen;
  const bool kindExempt = kind == BoardTexts::kKindD || kind == BoardTexts::kFurtherExemptKind;
  if (panelOpen && locked && !special && !kindExempt) return Refuse(BoardTexts::kMessageLocked);

  // InputLocked has already thrown if there is no state, so this dereference holds.
  const BoardState& state = *State();
  if (kind == BoardTexts::kSkillKind) {
    if (skill != nullptr) {
      std::int64_t cost = skill->cost;
      // A cost listed in the state overrides the skill's own, the last match winning: with cost 3,
      // listed 5 and counterB 4 the skill is refused.
      for (const auto& [id, listed] : state.secondPairs) {
        if (id == skill->id) cost = listed;
      }
      if (static_cast<std::int64_t>(state.counterB) < cost)
        return Refuse(BoardTexts::kMessageResource);
      if (!special) {
        if (RestrictionSet(5)) return Refuse(BoardTexts::kMessageSkillsBlocked);
        // Restriction 3 stops only skills with the default target kind whose second kind is
        // neither of the two exempt ones.
        if (RestrictionSet(3) && skill->defaultTargetKind &&
            skill->secondKind != BoardTexts::kRestrictionKindA &&
            skill->secondKind != BoardTexts::kRestrictionKindB)
          return Refuse(BoardTexts::kMessageSkillKind);
      }
    }
  } else if (kind == BoardTexts::kKindC) {
    if (RestrictionSet(4) || RestrictionSet(6) || RestrictionSet(5))
      return Refuse(BoardTexts::kMessageKindCBlocked);
  } else if (kind == BoardTexts::kBasicActionKind) {
    if (RestrictionSet(7)) return Refuse(BoardTexts::kMessageAttackBlocked);
    if (RestrictionSet(5)) return Refuse(BoardTexts::kMessageAttackRestricted);
  }

  Engine::Ref<SlotUnitView> own = OwnView();
  if (!own) throw Engine::InvalidOperationError("PlayerBoardPresenter: no own unit view");
  // Paused before the signal goes out, so the turn cannot time out once the choice is accepted.
  // ResumeTurn picks the same countdown up again.
  own->PauseTurnCountdown();
  if (panel != nullptr) panel->Hide();
  if (auto* listener =
          dynamic_cast<IBoardChoiceListener*>(SceneReferenceRegistry::GetSlot7().Get()))
    listener->OnChoiceMade();
  if (kind == BoardTexts::kSkillKind) {
    if (skill != nullptr) RaiseActionSignal(kind, skill->id);
    return true;
  }
  if (kind == BoardTexts::kBasicActionKind || kind == BoardTexts::kKindC ||
      kind == BoardTexts::kKindD || kind == BoardTexts::kFurtherExemptKind) {
    RaiseActionSignal(kind, std::string());
    return true;
  }
  return false;
}

void PlayerBoardPresenter::OnStateSettled() {
  // The entries are applied even when the checks below end the method without opening a turn.
  ApplyStateEntries();
  // The turn waits until queued actions, a running script and the ending are out of the way.
  if (QueuedActions() != 0 || ScriptPlaying() || Ending()) return;
  Engine::Ref<SlotUnitView> own = OwnView();
  if (!own || !State() || !OwnUnitActing() || own->TurnBlocked()) return;
  IBoardActionPanel* panel = Panel();
  const bool locked = InputLocked();
  const bool panelOpen = panel != nullptr && panel->IsOpen();
  if (panel != nullptr) panel->SetLocked(locked && panelOpen);
  // Locked with a closed panel, no turn opens. Locked with an open one, the panel stays, target
  // input is off and the countdown still runs, so the turn can end by itself.
  if (locked && !panelOpen) return;
  if (panel != nullptr) panel->Show();
  SetInputEnabled(!locked);
  Engine::Ref<PlayerBoardPresenter> self(this);
  own->StartTurnCountdown([self] {
    if (!self) return;
    // Input and panel are closed before the end-of-turn signal, so its handlers find no choice
    // still open.
    self->SetInputEnabled(false);
    if (IBoardActionPanel* shown = Panel()) shown->Hide();
    self->RaiseActionSignal(std::string(BoardTexts::kEndOfTurnKind), std::string());
  });
}

bool PlayerBoardPresenter::ResumeTurn() {
  Engine::Ref<SlotUnitView> own = OwnView();
  if (!own || own->TurnBlocked() || !OwnUnitActing()) return true;
  if (IBoardActionPanel* panel = Panel()) panel->Show();
  // The flags can be read directly, as OwnUnitActing has made sure there is a state.
  SetInputEnabled(!(State()->Flag(1) || State()->Flag(2)));
  // Continues the paused countdown instead of starting a new one, so the player gains no extra
  // time.
  own->ResumeTurnCountdown();
  own->ShowTurnCountdown();
  return true;
}

void PlayerBoardPresenter::OnBoardSettled() {
  if (HasPendingEnd()) {
    // The record is taken into a local before Ended is raised, so the handlers run with it already
    // removed from the presenter.
    const BoardEndRecord record = *TakeEndRecord();
    RaiseEnded(record.outcome == BoardTexts::kWinningOutcome, record.value, std::string());
    return;
  }
  RaiseSettled();
}

}  // namespace Tarv::Game::Board
