// The flows that animate one round of a round script, and their small helpers. Each flow ends
// by making the presenter apply the round's results and count the actor done: from the
// moments of a spawned action effect or, without one, after fixed delays (scaled time), so
// that a round never stalls for want of content.

#include "Tarv.Game/Board/BoardRoundFlows.h"

#include <exception>
#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::Game::Board {
namespace {

using Core::SceneReferenceRegistry;

// Plays one round of a script on the board. PlayBasicRound and PlaySkillRound look up the actor's
// and target's views; a unit with a matching action entry goes to PlaySkillOnTarget, which starts
// the view's own animation, while other actors mostly go through a loaded effect prefab and
// PlayEffect, whose callbacks apply the results and report the actor. CompleteAtOnce and After
// stand in when a view, an entry or content is missing. Loading suspends a flow, so presenter and
// views are tested again after it. The layout setup may be absent, so its users check for null.
Core::IAnchorHandlerSlot* Setup() { return SceneReferenceRegistry::GetSlot3().Get(); }

// Runs callback after seconds of scaled time, unless the presenter is gone by then.
void After(const Engine::Ref<BattleBoardPresenter>& presenter, float seconds,
           void (*callback)(BattleBoardPresenter&, const std::string&), std::string id) {
  // The callback is a plain function, so all it works with is the presenter reference and its own
  // copy of the id. The coroutine that set the timer may have ended long before it fires.
  Core::CoroutineHost::RunAfter(
      [presenter, callback, id = std::move(id)] {
        if (presenter) callback(*presenter, id);
      },
      seconds);
}

// The id is unused; it is there to match the callback signature that After takes.
void ApplyResults(BattleBoardPresenter& presenter, const std::string&) {
  presenter.ApplyCurrentRoundResults();
}

void Done(BattleBoardPresenter& presenter, const std::string& id) { presenter.NotifyUnitDone(id); }

// The round goes on without its animation: results now, the actor done now.
void CompleteAtOnce(BattleBoardPresenter& presenter, const std::string& actorId) {
  // Applying takes no round argument and works on the current round, so it comes before the notice
  // that counts the actor done. The timed path keeps the same order.
  presenter.ApplyCurrentRoundResults();
  presenter.NotifyUnitDone(actorId);
}

// Instantiates the effect under the layout's anchor, wires its moments and plays it.
void PlayEffect(const Engine::Ref<BattleBoardPresenter>& presenter,
                const Engine::Ref<Engine::GameObject>& prefab, const std::string& kind,
                const BattleBoardPresenter::ViewRef& actor, const std::string& actorId) {
  Core::IAnchorHandlerSlot* setup = Setup();
  Engine::Ref<Engine::Transform> anchor = setup != nullptr ? setup->EffectAnchor() : nullptr;
  // The old effect has to go before SetActionEffect registers the new one; in the other order this
  // call would be aimed at the effect just created.
  presenter->DestroyActionEffect();
  Engine::Ref<Engine::GameObject> effect = anchor
                                               ? Engine::Object::Instantiate(prefab, anchor, false)
                                               : Engine::Object::Instantiate(prefab);
  // Registered before the driver is looked up, so that an effect without a driver is also known to
  // the presenter and can be removed by DestroyActionEffect.
  presenter->SetActionEffect(effect);
  Engine::Ref<EffectDriver> driver = effect->GetComponent<EffectDriver>();
  if (!driver) {
    // An effect that cannot report its moments would stall the round.
    CompleteAtOnce(*presenter, actorId);
    return;
  }
  BattleBoardPresenter::ViewRef actorView = actor;
  // Both callbacks are set before Play, so a moment reported early is not lost. They hold copies
  // and test them when they fire. The pose reset needs the view but the notice does not, so an
  // actor whose view has gone is still counted done.
  driver->SetEndCallback([presenter, actorView, actorId] {
    if (actorView) actorView->ResetPose();
    if (presenter) presenter->NotifyUnitDone(actorId);
  });
  driver->SetHitCallback([presenter] {
    if (presenter) presenter->ApplyCurrentRoundResults();
  });
  driver->Play(kind, nullptr, nullptr, actor ? actor->PlacementTag() : std::string(),
               anchor ? anchor->GetGameObject() : Engine::Ref<Engine::GameObject>());
}

// The living non-companion view with the lowest slot on the side other than the actor's.
BattleBoardPresenter::ViewRef LowestLivingOpponent(const BattleBoardPresenter& presenter,
                                                   const std::string& actorSide) {
  BattleBoardPresenter::ViewRef best;
  for (const auto& [id, view] : presenter.Views()) {
    if (!view || view->Side() == actorSide || ViewFilters::IsCompanionView(*view)) continue;
    if (view->IsDefeated()) continue;
    // The strict comparison keeps the first view met when two share a slot number. With slots 3, 1
    // and 2 on the other side and slot 1 defeated, the result is slot 2; with nobody living it is
    // empty.
    if (!best || view->SlotNumber() < best->SlotNumber()) best = view;
  }
  return best;
}

// Finds the view in slot three of a side, used as the focus of group skills. Defeated views count
// too, since it marks a place and not a victim; the result is empty when no non-companion view
// holds the slot.
BattleBoardPresenter::ViewRef SlotThreeOf(const BattleBoardPresenter& presenter,
                                          const std::string& side) {
  for (const auto& [id, view] : presenter.Views()) {
    if (view && view->Side() == side && !ViewFilters::IsCompanionView(*view) &&
        ViewFilters::IsSlotThree(*view))
      return view;
  }
  return nullptr;
}

}  // namespace

// ---- status changes and filters ----

StatusChange StatusChange::Parse(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    // Empty parts are kept: "a|5|x" gives the kind "a" and the value "5" and ignores the rest,
    // "a|" gives an empty value and is accepted, and "a" yields a single part and throws below.
    const auto at = text.find(BoardTexts::kStatusSeparator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  if (parts.size() < 2)
    throw Engine::IndexOutOfRangeError("StatusChange.Parse: no value after the kind: " + text);
  StatusChange change;
  change.kind = parts[0];
  change.value = parts[1];
  // A kind that is neither A nor B gets the second tag, so an unknown kind is not rejected here.
  change.tag = change.IsKindA() || change.IsKindB() ? std::string(BoardTexts::kFirstStatusTag)
                                                    : std::string(BoardTexts::kSecondStatusTag);
  return change;
}

bool StatusChange::IsKindA() const { return kind == BoardTexts::kStatusKindA; }
bool StatusChange::IsKindB() const { return kind == BoardTexts::kStatusKindB; }

namespace ViewFilters {
// Slot numbers count from one: slot 3 has index 2.
std::int32_t SlotIndex(const BoardUnitView& view) { return view.SlotNumber() - 1; }
bool IsAlive(const BoardUnitView& view) { return !view.IsDefeated(); }
bool IsSlotThree(const BoardUnitView& view) { return view.SlotNumber() == 3; }
bool IsCompanionView(const BoardUnitView& view) {
  // A view that is not a UnitView fails the cast and so is not a companion.
  const auto* unit = dynamic_cast<const UnitView*>(&view);
  return unit != nullptr && unit->IsAttachedKind();
}
bool OnFirstSide(const BoardUnitView& view) {
  return view.Side() == BoardTexts::kFirstSideKey && !IsCompanionView(view);
}
bool OnSecondSide(const BoardUnitView& view) {
  return view.Side() == BoardTexts::kSecondSideKey && !IsCompanionView(view);
}
bool IsNotCompanionRecord(const BoardTeamRecord& record) { return !record.IsCompanion(); }
bool IsCompanionRecord(const BoardTeamRecord& record) { return record.IsCompanion(); }
StatusChange ParseStatus(const std::string& text) { return StatusChange::Parse(text); }
}  // namespace ViewFilters

// ---- the view interfaces' small tests ----

bool UnitActionEntry::IsGroupTarget() const {
  return targetKind == BoardTexts::kGroupTargetKindA || targetKind == BoardTexts::kGroupTargetKindB;
}
bool UnitActionEntry::IsTargetKindX() const { return targetKind == BoardTexts::kTargetKindX; }
bool UnitActionEntry::IsTargetKindY() const { return targetKind == BoardTexts::kTargetKindY; }

// IsCompanionView rests on this test, so a change here also alters the side filters and the two
// opponent and slot searches above.
bool UnitView::IsAttachedKind() const { return Kind() == BattlePrep::BattleSideKeys::ModelKindKey; }

// ---- presentation operations ----

std::string BattleBoardPresenter::CreatureAttackAnimation(const BoardAttackSettings& settings) {
  // Kinds and animations are paired by index, so both tables need six entries in the same order. A
  // kind found at index 4 plays animation 4; an unknown kind falls back to animation 0.
  for (std::size_t i = 0; i < 6; ++i) {
    if (settings.attackKind == BoardTexts::kAttackKinds[i])
      return std::string(BoardTexts::kAttackAnimations[i]);
  }
  return std::string(BoardTexts::kAttackAnimations[0]);
}

void BattleBoardPresenter::PlaySkillOnTarget(const Engine::Ref<UnitView>& actor,
                                             const ViewRef& target, const UnitActionEntry& skill) {
  if (!actor || !target) throw Engine::ArgumentNullError("BattleBoardPresenter.PlaySkillOnTarget");
  Engine::Ref<Engine::GameObject> targetObject = target->RootObject();
  ViewRef aimed = target;
  // A group skill aims at the lowest living opponent, or keeps the given target if there is none,
  // but the actor is prepared towards slot three of that side. With opponents living in slots 2
  // and 3, the focus begins on slot 2 while the actor is given slot 3's object. Without a slot
  // three object, both are the aimed view.
  if (skill.IsGroupTarget()) {
    if (ViewRef lowest = LowestLivingOpponent(*this, actor->Side())) aimed = lowest;
    ViewRef third = SlotThreeOf(*this, aimed->Side());
    Engine::Ref<Engine::GameObject> thirdRoot = third ? third->RootObject() : nullptr;
    targetObject = thirdRoot ? thirdRoot : aimed->RootObject();
  }
  Core::IAnchorHandlerSlot* setup = Setup();
  if (setup != nullptr)
    setup->BeginFocus(skill.presentationKind, actor->PlacementTag(), actor->GetGameObject(),
                      aimed->RootObject(), skill.IsTargetKindX() || skill.IsTargetKindY());
  actor->PrepareForAction(skill, targetObject);
  // A rig in its special mode repositions itself. Other actors are placed by the layout, except
  // for target kind Y, where the actor stays where it is.
  if (!actor->HasRig() || !actor->RigInSpecialMode()) {
    if (!skill.IsTargetKindY() && setup != nullptr)
      setup->PlaceForLayout(actor->VisualRoot(), true);
  } else {
    actor->RigReposition();
  }
  actor->KeepWorldScale();
  ShowPopupText(skill.displayText);
  // Started last, once focus, placement and text are set. This function neither applies results
  // nor reports the actor done, and both callers return straight after it without doing so.
  actor->PlaySkillAnimation(skill);
}

// ---- the basic round ----

void BattleBoardPresenter::PlayBasicRound(Engine::Ref<BattleBoardPresenter> presenter,
                                          BoardRound round) {
  if (!presenter) return;
  ViewRef actor = presenter->GetView(round.actorId);
  ViewRef target = presenter->GetView(round.targetId);
  if (!actor || !target) {
    // A round the board cannot show still completes, so the queue is not stopped for good.
    presenter->WarnSkipped(BoardTexts::kWarnNoView, !actor ? round.actorId : round.targetId);
    CompleteAtOnce(*presenter, round.actorId);
    return;
  }
  // A unit plays only from its own action entries here: without a match it warns and completes,
  // and does not fall through to the attack settings below.
  if (Engine::Ref<UnitView> unit = actor.As<UnitView>()) {
    const std::string key =
        round.skillKey.empty() ? std::string(BoardTexts::kBasicActionKind) : round.skillKey;
    if (std::optional<UnitActionEntry> entry = unit->FindAction(key)) {
      presenter->PlaySkillOnTarget(unit, target, *entry);
      return;
    }
    Engine::Debug::LogWarning(std::string(BoardTexts::kWarnNoAction) + unit->Name(),
                              presenter.Get());
    CompleteAtOnce(*presenter, unit->UnitId());
    return;
  }

  const BoardAttackSettings settings = actor->Definition();
  Core::IAnchorHandlerSlot* setup = Setup();
  const std::string presentation(BoardTexts::kBasicPresentation);
  // Without an effect prefab the attack is just an animation on the actor's view. The layout focus
  // is optional, and the animation plays with or without it.
  if (!settings.hasEffectPrefab) {
    const std::string animation = CreatureAttackAnimation(settings);
    if (setup != nullptr) {
      setup->BeginFocus(presentation, actor->PlacementTag(), actor->RootObject(),
                        target->RootObject(), false);
      setup->PlaceForLayout(nullptr, false);
    }
    actor->PlayAnimation(animation);
    return;
  }
  // The lambda captures nothing and takes everything by value, because the coroutine outlives both
  // this call and the lambda object. Its parameters live in the coroutine's own frame, whereas
  // captures would be left dangling after the first suspension.
  [](Engine::Ref<BattleBoardPresenter> presenter, BoardRound round, ViewRef actor, ViewRef target,
     BoardAttackSettings settings) -> Engine::Task<void> {
    std::shared_ptr<IBoardViewSource> source = presenter->RequireViewSource();
    Engine::Ref<Engine::GameObject> prefab =
        co_await source->LoadEffectPrefabAsync(settings.effectPrefabKey, false);
    // The presenter may have been destroyed during the load; then there is no round left to
    // complete.
    if (!presenter) co_return;
    if (!prefab) {
      // Both timers start now and are not chained: results after 0.5 seconds, the actor done after
      // 1.0, half a second later.
      After(presenter, 0.5f, &ApplyResults, round.actorId);
      After(presenter, 1.0f, &Done, round.actorId);
      co_return;
    }
    // The views may have gone during the load while the presenter lives on, so the round still has
    // to be completed.
    if (!actor || !target) {
      CompleteAtOnce(*presenter, round.actorId);
      co_return;
    }
    const std::string presentation(BoardTexts::kBasicPresentation);
    actor->BeginAction();
    // The setup is fetched anew, since the pointer read before the load may no longer be valid.
    if (Core::IAnchorHandlerSlot* setup = Setup())
      setup->BeginFocus(presentation, actor->PlacementTag(), actor->RootObject(),
                        target->RootObject(), false);
    PlayEffect(presenter, prefab, presentation, actor, round.actorId);
  }(presenter, round, actor, target, settings)
                                          .Forget();
}

// ---- the skill round ----

void BattleBoardPresenter::PlaySkillRound(Engine::Ref<BattleBoardPresenter> presenter,
                                          BoardRound round) {
  if (!presenter) return;
  [](Engine::Ref<BattleBoardPresenter> presenter, BoardRound round) -> Engine::Task<void> {
    // Taken before the first suspension, so that a late failure can be matched to its own round.
    // If round 2 fails when the index is already 3, the failure is logged and round 3 is left
    // alone.
    const std::int32_t index = presenter->roundIndex_;
    std::exception_ptr failure;
    try {
      co_await PlaySkillRoundAsync(presenter, round);
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) co_return;
    if (!presenter) co_return;
    // Logged before the check below, so the failure of a round that has already passed is still
    // reported.
    Engine::Debug::LogException(failure, presenter.Get());
    // The round moved on (or the script ended) meanwhile: its completion was counted already.
    if (presenter->ending_ || presenter->roundComplete_ || presenter->scriptFinished_ ||
        presenter->roundIndex_ != index)
      co_return;
    // The failure may have come after the effect was spawned. It is removed first, as its
    // callbacks could otherwise apply results and report the actor a second time.
    presenter->DestroyActionEffect();
    if (ViewRef actor = presenter->GetView(round.actorId)) actor->ResetPose();
    CompleteAtOnce(*presenter, round.actorId);
  }(std::move(presenter), std::move(round))
                                                                           .Forget();
}

Engine::Task<void> BattleBoardPresenter::PlaySkillRoundAsync(
    Engine::Ref<BattleBoardPresenter> presenter, BoardRound round) {
  // An unknown id makes at() throw, and a view that is gone throws below. Both end in
  // PlaySkillRound's handler, which logs and completes the round, where the basic round warns
  // instead.
  ViewRef actor = presenter->views_.at(round.actorId);
  ViewRef target = presenter->views_.at(round.targetId);
  if (!actor || !target) throw Engine::KeyNotFoundError("board: the round's views are gone");

  if (Engine::Ref<UnitView> unit = actor.As<UnitView>()) {
    // The unit's own entry comes first. Without one, an attached companion completes at once,
    // while other units go on to the effect content loaded by skill key.
    if (std::optional<UnitActionEntry> entry = unit->FindAction(round.skillKey)) {
      presenter->PlaySkillOnTarget(unit, target, *entry);
      co_return;
    }
    if (unit->IsAttachedKind()) {
      Engine::Debug::LogWarning(
          std::string(BoardTexts::kWarnCompanionSkill) + unit->Name() + ", " + round.skillKey,
          presenter.Get());
      CompleteAtOnce(*presenter, unit->UnitId());
      co_return;
    }
  }

  SkillPresentation skill;
  skill.skillKey = round.skillKey;
  // The marker may stand anywhere in the key. It selects the family for both loads and decides
  // what happens when no definition is found: the first family completes at once, the second asks
  // the action panel.
  const bool secondFamily =
      round.skillKey.find(BoardTexts::kSecondFamilyMarker) != std::string::npos;
  std::shared_ptr<IBoardViewSource> source = presenter->RequireViewSource();
  // Both loads are requested before the first await, and the source is held in this frame until
  // both have finished.
  Engine::Task<Engine::Ref<Engine::GameObject>> prefabTask =
      source->LoadEffectPrefabAsync(round.skillKey, secondFamily);
  Engine::Task<std::optional<BoardSkillDefinition>> definitionTask =
      source->LoadSkillDefinitionAsync(round.skillKey, secondFamily);
  Engine::Ref<Engine::GameObject> prefab = co_await std::move(prefabTask);
  std::optional<BoardSkillDefinition> definition = co_await std::move(definitionTask);
  if (!presenter || !presenter->IsActiveAndEnabled()) co_return;

  if (definition) {
    skill.displayName = definition->displayName;
    skill.presentationKind = definition->presentationKind;
    // Target kind 2 means a group target. From a loaded definition it is read for the first family
    // alone; for the second, the flag is set only from the panel's description below.
    if (!secondFamily) skill.groupTarget = definition->targetKind == 2;
  } else if (!secondFamily) {
    Engine::Debug::LogWarning(std::string(BoardTexts::kWarnNoSkill) + round.skillKey,
                              presenter.Get());
    CompleteAtOnce(*presenter, round.actorId);
    co_return;
  } else {
    // The panel is a last resort for names and kinds. With no panel or no description the round
    // still plays, with an empty display name and presentation kind; a description with an empty
    // name shows the skill key instead.
    auto* panel = dynamic_cast<IBoardActionPanel*>(SceneReferenceRegistry::GetSlot12().Get());
    if (panel != nullptr) {
      if (std::optional<BoardSkillDefinition> described = panel->DescribeSkill(round.skillKey)) {
        skill.displayName =
            described->displayName.empty() ? round.skillKey : described->displayName;
        skill.presentationKind = described->presentationKind;
        skill.groupTarget = described->targetKind == 2;
      }
    }
  }

  if (round.skillKey != BoardTexts::kExcludedSkillKey) ShowPopupText(skill.displayName);

  if (!prefab) {
    // Slower than the basic round's fallback, 1.0 and 1.5 seconds against 0.5 and 1.0, with the
    // same half second between results and done.
    After(presenter, 1.0f, &ApplyResults, round.actorId);
    After(presenter, 1.5f, &Done, round.actorId);
    co_return;
  }
  // Tested only after the prefab, because the timed path above needs no views.
  if (!actor || !target) {
    CompleteAtOnce(*presenter, round.actorId);
    co_return;
  }

  // Begun after the last early return, so a round ended by one of those returns leaves the actor's
  // pose untouched.
  actor->BeginAction();
  Engine::Ref<Engine::GameObject> focus;
  if (skill.groupTarget) {
    // Changes only what the presentation looks at; the results come from the presenter's current
    // round. Without a living opponent the script's target stays.
    if (ViewRef lowest = LowestLivingOpponent(*presenter, actor->Side())) target = lowest;
    if (ViewRef third = SlotThreeOf(*presenter, target->Side())) {
      focus = third->RootObject();
    } else if (Core::IAnchorHandlerSlot* setup = Setup()) {
      // With no view in slot three, the layout's own slot object serves as focus. The side comes
      // from the target's placement tag: the left tag gives the first side, any other tag the
      // second.
      const std::string side = target->PlacementTag() == BoardTexts::kLeftPlacementTag
                                   ? std::string(BoardTexts::kFirstSideKey)
                                   : std::string(BoardTexts::kSecondSideKey);
      focus = setup->SlotObject(side, 3);
    }
  }
  if (Core::IAnchorHandlerSlot* setup = Setup()) {
    setup->BeginFocus(skill.presentationKind, actor->PlacementTag(), actor->RootObject(),
                      target->RootObject(), false);
    // Follows BeginFocus, which is given the target's root, so that the slot three object takes
    // over the focus for a group skill.
    if (focus) setup->SetFocusObject(focus);
  }
  PlayEffect(presenter, prefab, skill.presentationKind, actor, round.actorId);
}

}  // namespace Tarv::Game::Board
