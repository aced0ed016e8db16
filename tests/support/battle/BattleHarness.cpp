/*
 * Plays a battle scenario without an animated stage and records what happens as a transcript. Impl
 * builds the scene from the scenario, registers itself with the battle controller as observer and
 * with the popup slot as presenter, and writes what they report. Build comes first, then Start,
 * which begins the battle; both run once, and later calls return early. StepFrame then runs due
 * leader commands, advances the world by one frame and records unit values, until a result, the
 * frame limit or a failed start ends the run. RunScenario wraps this in a fresh world and collects
 * the logged errors.
 */
#include "tests/support/battle/BattleHarness.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Data/WeaponDefinition.h"
#include "Tarv.DataGame/Battle/AutoSkillPicker.h"
#include "Tarv.DataGame/Battle/ContentDefinition.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/SummonActionView.h"
#include "Tarv.DataGame/Battle/SummonDefinition.h"
#include "Tarv.DataGame/Battle/SummonSkillRecord.h"
#include "Tarv.DataGame/Battle/SummonState.h"
#include "Tarv.DataGame/Battle/SummonedUnit.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.DataGame/Figures/UnitFigure.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/TurnTimeline.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {

namespace {

namespace K = Tarv::Config::BattleKeys;
using Tarv::DataGame::BattleUnit;

// ---- the party figure's stand-in

// A party unit's figure without an animator: each state raises the events its animation
// would, after the scenario's figure timings of scaled time. An action (a named state, the
// item use, the escape) raises C at its hit and B at its end; a reaction (defeat, evade or
// turn skipped, hurt) raises B at its end; the regeneration state raises A at its moment;
// idle raises nothing. A new state replaces what the previous one had still to raise, as an
// animator switching states does. The rules hide a unit's figure object while the stage shows
// an action, so the figure's time is moved by the harness's figure clock, whose object stays
// active.
class HarnessFigure final : public Engine::Behaviour, public Tarv::DataGame::UnitFigure {
  ENGINE_COMPONENT(HarnessFigure, Engine::Behaviour)

 public:
  // One frame of the figure's time.
  void Advance(double deltaTime) {
    if (pending_.empty()) return;
    elapsed_ += deltaTime;
    // Schedule raises serial_, so the loop stops as soon as a callback has started another state.
    // Without this check, an event timed at 0 in the new state would fire in the same frame as the
    // event that started it.
    const std::int32_t serial = serial_;
    while (serial == serial_ && !pending_.empty() && pending_.front().first <= elapsed_) {
      const char event = pending_.front().second;
      // Erased before the callback runs, because the callback can replace pending_ through
      // Schedule; erasing afterwards would remove the new state's first event.
      pending_.erase(pending_.begin());
      // The callback may play the next state (which replaces the rest) or end the battle.
      const Moment callback = event == 'A' ? eventA_ : event == 'B' ? eventB_ : eventC_;
      // This is a local copy, so a callback that sets a new handler for its own event does not
      // replace the function while it runs.
      if (callback) callback();
    }
  }

  // Takes seconds from the start of a state. hit is expected not to exceed end, because the action
  // states list C before B and Advance looks at the front entry: with hit 0.6 and end 0.3, B would
  // wait until 0.6 as well.
  void SetTimings(double hit, double end, double reaction) {
    hit_ = hit;
    end_ = end;
    reaction_ = reaction;
  }

  void PlayStateA() override { Schedule({{hit_, 'A'}}); }
  void PlayStateB() override { Schedule({{reaction_, 'B'}}); }
  void PlayStateC() override { Schedule({{reaction_, 'B'}}); }
  void PlayStateD() override { Schedule({{reaction_, 'B'}}); }
  void PlayStateE() override { Schedule({{hit_, 'C'}, {end_, 'B'}}); }
  void PlayStateF() override { Schedule({{hit_, 'C'}, {end_, 'B'}}); }
  void PlayStateG() override { Schedule({}); }
  void Play(std::string_view) override { Schedule({{hit_, 'C'}, {end_, 'B'}}); }
  void SetEventA(Moment callback) override { eventA_ = std::move(callback); }
  void SetEventB(Moment callback) override { eventB_ = std::move(callback); }
  void SetEventC(Moment callback) override { eventC_ = std::move(callback); }
  // There is no look to load, so the returned task is already complete and a caller awaiting it
  // has nothing to wait for.
  Engine::Task<void> ApplyProfileAsync(std::shared_ptr<Tarv::Managers::UnitProfile>) override {
    return Engine::CompletedTask();
  }

 private:
  // Starts a new state: time counts from 0 again and earlier events are lost. With the defaults,
  // an action stores C at 0.3 and B at 0.6; a frame that carries elapsed_ from 0.2 to 0.7 raises C
  // and then B, unless C's callback schedules another state.
  void Schedule(std::vector<std::pair<double, char>> events) {
    ++serial_;
    elapsed_ = 0.0;
    pending_ = std::move(events);
  }

  double hit_ = 0.3;
  double end_ = 0.6;
  double reaction_ = 0.4;
  double elapsed_ = 0.0;
  std::int32_t serial_ = 0;
  std::vector<std::pair<double, char>> pending_;
  Moment eventA_;
  Moment eventB_;
  Moment eventC_;
};

// Moves every party figure's time once a frame, in the party's order.
class FigureClock final : public Engine::Behaviour {
  ENGINE_COMPONENT(FigureClock, Engine::Behaviour)

 public:
  void Add(Engine::Ref<HarnessFigure> figure) { figures_.push_back(std::move(figure)); }

 protected:
  // DeltaTime is read once, so the figures all move by the same amount. A reference that has gone
  // empty is skipped, and its entry stays in the list.
  void Update() override {
    const double deltaTime = Engine::Time::DeltaTime();
    for (const auto& figure : figures_) {
      if (figure) figure->Advance(deltaTime);
    }
  }

 private:
  std::vector<Engine::Ref<HarnessFigure>> figures_;
};

// The stage stand-in: it places the scenario's summons and does nothing else (the rules'
// moves, anchors and views have no headless form).
class HarnessStage final : public Tarv::Game::BattleStagePresenter {
 public:
  void ResetView() override {}
  void ShowAction(const std::string&, const std::string&, const Engine::Ref<Engine::GameObject>&,
                  const Engine::Ref<Engine::GameObject>&, bool) override {}
  void PlaceActor(const Engine::Ref<Engine::GameObject>&) override {}
  void PlayMove(const std::string&, const std::string&, const Engine::Ref<Engine::GameObject>&,
                const Engine::Ref<Engine::GameObject>&, bool) override {}
  void EndMove(const Engine::Ref<Engine::GameObject>&, bool) override {}
  void ClearMove() override {}
  Engine::Ref<Engine::GameObject> EffectRoot() override { return {}; }
  Engine::Ref<Engine::GameObject> FindAnchor(const std::string&) override { return {}; }
  std::vector<BattleUnit*> PlacedSummons() override { return summons; }
  void PrepareSlots(std::int32_t, std::int32_t) override {}
  Engine::Task<void> ShowUnitViewsAsync(const Tarv::Game::BattleUnitViewList&,
                                        Engine::CancellationToken) override {
    return Engine::CompletedTask();
  }

  std::vector<BattleUnit*> summons;
};

}  // namespace

// ---- the harness's state

struct BattleHarness::Impl final : Tarv::Game::BattleObserver, Tarv::Core::IUnitPopupPresenterSlot {
  // Keeps a reference to the world, which must outlive this object. Build hands this object's
  // address to the controller, the popup slot and several callbacks, so it must not move; the
  // harness holds it behind a unique_ptr and its destructor withdraws the registrations.
  Impl(TestWorld& w, BattleScenario s) : world(w), scenario(std::move(s)) {}

  // -- popups (slot 2): written to the transcript under the unit whose anchor shows them
  void ShowText(const Engine::Ref<Engine::Transform>& anchor, const std::string& text,
                const std::string& style) override {
    // A popup can be the first sign of a summon that has just got its id. Naming comes first so
    // that the anchor lookup below already finds its unit.
    NameSummons();
    transcript.PopupText(UnitOfAnchor(anchor), text, style);
  }
  void ShowNumber(const Engine::Ref<Engine::Transform>& anchor, const std::string& number,
                  const std::string& style) override {
    NameSummons();
    transcript.PopupNumber(UnitOfAnchor(anchor), number, style, false);
  }
  void ShowCriticalNumber(const Engine::Ref<Engine::Transform>& anchor, const std::string& number,
                          const std::string& style) override {
    NameSummons();
    transcript.PopupNumber(UnitOfAnchor(anchor), number, style, true);
  }

  // -- the battle observer
  void TurnStarted(const BattleUnit& unit) override {
    NameSummons();
    transcript.TurnStart(unit.GetId(), unit.GetHp(), unit.GetMaxHp(), unit.GetEnergy(),
                         unit.GetMaxEnergy());
    // The values go out after the turn line, so a change that arrives with the turn start is
    // written below it.
    Values(unit);
  }
  void ActionStarted(const BattleUnit& actor, const std::string& kind, const std::string& skillKey,
                     const std::vector<std::string>& targetIds) override {
    NameSummons();
    transcript.Action(actor.GetId(), kind, skillKey, targetIds);
  }
  void UnitChanged(const BattleUnit& unit) override {
    NameSummons();
    Values(unit);
  }
  void Step(std::int32_t done, std::int32_t expected) override {
    transcript.Step(done, expected);
    // Keeps the largest excess of the run: 5 steps done where 3 were expected gives 2, and a later
    // 4 of 3 leaves it at 2.
    result.StepOverrun = std::max(result.StepOverrun, done - expected);
  }
  void StatusChanged(const std::string& unitId, const std::string& key,
                     std::int32_t count) override {
    NameSummons();
    // What changes while the scene is built (equipment passives, the scenario's statuses)
    // is written after the start line, in the order it happened.
    if (!startWritten) {
      earlyStatuses.push_back({unitId, key, count});
      return;
    }
    transcript.Status(unitId, key, count);
  }
  void ActionEnded(const BattleUnit& actor) override { transcript.ActionEnd(actor.GetId()); }
  void BattleEnded(const std::string& resultKey) override { transcript.Note("ended " + resultKey); }

  // An empty reference and an anchor that is not in the map both give an empty unit id, so the
  // popup is still written, without a unit.
  std::string UnitOfAnchor(const Engine::Ref<Engine::Transform>& anchor) const {
    if (!anchor) return std::string();
    const auto it = anchors.find(anchor->GetInstanceID());
    return it == anchors.end() ? std::string() : it->second;
  }

  // A summon has its id once the battle took it in (at the start); from then on it has its
  // transcript name, its popup anchors, and its values as the baseline of its changes.
  void NameSummons() {
    if (summonsNamed == summons.size()) return;
    for (std::size_t i = summonsNamed; i < summons.size(); ++i) {
      const BattleUnit& summon = *summons[i];
      // Stops at the first summon without an id, which keeps the naming in scenario order. With
      // three summons of which the second has no id yet, summonsNamed stays at 1 and the next call
      // resumes there.
      if (summon.GetId().empty()) return;
      transcript.Name(summon.GetId(), UnitName('S', i));
      for (const auto& [anchor, unit] : summonAnchors) {
        if (unit == &summon) anchors[anchor->GetInstanceID()] = summon.GetId();
      }
      Values(summon);
      summonsNamed = i + 1;
    }
  }

  void Values(const BattleUnit& unit) {
    transcript.UnitValues(unit.GetId(), unit.GetHp(), unit.GetMaxHp(), unit.GetEnergy(),
                          unit.GetMaxEnergy(), unit.IsDefeated());
  }

  TestWorld& world;
  BattleScenario scenario;
  BattleTranscript transcript;
  BattleRunResult result;
  bool built = false;
  bool started = false;
  // Starts as the scenario's limit; Run can replace it, and a failed start lowers it to the
  // current frame to end the run.
  std::int32_t frameLimit = 0;
  // The world's failure count when the build began. StepFrame subtracts it, so failures from
  // before this harness are not counted as the battle's.
  std::size_t failuresBefore = 0;

  Engine::Ref<Tarv::Game::StatusTable> table;
  Engine::Ref<Tarv::Game::TurnTimeline> timeline;
  Engine::Ref<Engine::GameObject> markerTemplate;
  Engine::Ref<Tarv::Game::BattleController> controller;
  Engine::Ref<FigureClock> figureClock;
  std::vector<Engine::Ref<Tarv::DataGame::PartyUnit>> party;
  std::vector<Engine::Ref<Tarv::DataGame::EnemyUnit>> opponents;
  HarnessStage stage;
  std::vector<Engine::Ref<Tarv::DataGame::SummonedUnit>> summons;
  std::vector<std::shared_ptr<Tarv::DataGame::SummonState>> summonStates;
  // How many summons, counted from the front of the list, have their transcript name. StepFrame
  // reads values only of these.
  std::size_t summonsNamed = 0;
  struct StatusLine {
    std::string unitId;
    std::string key;
    std::int32_t count = 0;
  };
  std::vector<StatusLine> earlyStatuses;
  bool startWritten = false;
  // Anchors of the summons wait here, apart from unitAnchors, until NameSummons can map them to an
  // id.
  std::vector<std::pair<Engine::Ref<Engine::Transform>, BattleUnit*>> summonAnchors;
  // Popup anchors by instance id -> unit id (filled once the units have their ids).
  std::map<std::int32_t, std::string> anchors;
  std::vector<std::pair<Engine::Ref<Engine::Transform>, BattleUnit*>> unitAnchors;
  // Content the units and records point at, kept for the battle.
  std::vector<std::shared_ptr<Engine::Object>> assets;
  std::map<std::string, Engine::Ref<Engine::Object>> skillDefinitions;
  std::vector<Engine::Ref<Engine::GameObject>> effectPrefabs;
  std::shared_ptr<Engine::MemoryContentSource> content;
  struct ContentFile {
    std::string name;
    std::string text;
    std::string key;
  };
  std::vector<ContentFile> sceneFiles;
  std::optional<Engine::Task<void>> begin;

  // The leader's script: the index of its next turn, and what waits for a frame.
  std::size_t nextCommand = 0;
  struct Due {
    std::int64_t frame = 0;
    std::function<void()> run;
  };
  std::vector<Due> due;
  // Kept as a member because the destructor must hand the same handler to RemoveEvent1.
  Tarv::Core::GameEventHub::Handler commandPhaseHandler;
  bool listening = false;

  void Build();
  void BuildParty();
  void BuildOpponents();
  void BuildSummons();
  void ApplyStatuses();
  void AddEffectPrefabs();
  Engine::Ref<Tarv::Data::EffectDefinition> MakeEffect(const ScenarioEffect& effect);
  std::vector<Engine::Ref<Tarv::Data::EffectDefinition>> MakeEffects(
      const std::vector<ScenarioEffect>& effects);
  std::shared_ptr<Tarv::Data::SkillRecord> MakeSkill(const ScenarioSkill& skill);
  // The unit's popup and number anchors, children of its object.
  std::pair<Engine::Ref<Engine::Transform>, Engine::Ref<Engine::Transform>> AddAnchors(
      const Engine::Ref<Engine::GameObject>& object, const std::string& name, BattleUnit* unit);
  void OnCommandPhaseOpen();
  void RunCommand(const LeaderCommand& command);
  bool StepFrame();
};

// ---- building the scene

Engine::Ref<Tarv::Data::EffectDefinition> BattleHarness::Impl::MakeEffect(
    const ScenarioEffect& effect) {
  auto definition = Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectDefinition>();
  definition->Key = effect.Key;
  definition->Turns = effect.Turns;
  definition->Value = effect.Value;
  definition->Chance = effect.Chance;
  definition->ExtraA = effect.ExtraA;
  definition->ExtraB = effect.ExtraB;
  definition->Params = effect.Params;
  definition->Tag = effect.Tag;
  // assets holds the shared ownership past the end of this function, because the returned
  // reference is made from the raw pointer.
  assets.push_back(definition);
  return Engine::Ref<Tarv::Data::EffectDefinition>(definition.get());
}

std::vector<Engine::Ref<Tarv::Data::EffectDefinition>> BattleHarness::Impl::MakeEffects(
    const std::vector<ScenarioEffect>& effects) {
  std::vector<Engine::Ref<Tarv::Data::EffectDefinition>> out;
  for (const auto& effect : effects) out.push_back(MakeEffect(effect));
  return out;
}

std::shared_ptr<Tarv::Data::SkillRecord> BattleHarness::Impl::MakeSkill(
    const ScenarioSkill& skill) {
  Tarv::Data::EffectRecordList effects =
      Tarv::Data::EffectRecord::FromDefinitions(MakeEffects(skill.Effects));
  // An empty scenario name becomes no name at all, not an empty one.
  auto record = std::make_shared<Tarv::Data::SkillRecord>(
      skill.Name.empty() ? std::optional<std::string>() : std::optional<std::string>(skill.Name),
      skill.Level, skill.Cost, skill.Cooldown, skill.Type, std::optional<std::string>(skill.Id),
      std::optional<Tarv::Data::EffectRecordList>(std::move(effects)), skill.TargetCount,
      skill.KindNumber, skill.Power, skill.HitCount, skill.Presentation);
  record->SetSkillId(skill.Id);
  // Empty kinds are not written, so the record keeps the ones it was constructed with.
  if (!skill.Kind.empty()) record->SetKind(skill.Kind);
  if (!skill.TargetKind.empty()) record->TargetKind = skill.TargetKind;
  return record;
}

// Appends exactly two entries to unitAnchors, popups first and numbers second. BuildSummons relies
// on this when it moves the last two entries to its own list.
std::pair<Engine::Ref<Engine::Transform>, Engine::Ref<Engine::Transform>>
BattleHarness::Impl::AddAnchors(const Engine::Ref<Engine::GameObject>& object,
                                const std::string& name, BattleUnit* unit) {
  auto popupObject = world.CreateObject(name + " popups");
  popupObject->GetTransform()->SetParent(object->GetTransform(), false);
  auto numberObject = world.CreateObject(name + " numbers");
  numberObject->GetTransform()->SetParent(object->GetTransform(), false);
  unitAnchors.emplace_back(popupObject->GetTransform(), unit);
  unitAnchors.emplace_back(numberObject->GetTransform(), unit);
  return {popupObject->GetTransform(), numberObject->GetTransform()};
}

// Builds the units one at a time, in the scenario's order: object and figure, profile with skills
// and items, then the binding. The profile must be complete before SetProfileAsync, because the
// binding reads it. The first unit is the leader, which the script drives; the others get an
// AutoSkillPicker.
void BattleHarness::Impl::BuildParty() {
  const auto& timings = scenario.Timings;
  for (std::size_t i = 0; i < scenario.Party.size(); ++i) {
    const ScenarioPartyUnit& source = scenario.Party[i];
    const std::string name = UnitName('P', i);
    auto object = world.CreateObject(name);
    // The figure sits on a child, as a figure prefab does: hiding it leaves the unit's object.
    auto figureObject = world.CreateObject(name + " figure");
    figureObject->GetTransform()->SetParent(object->GetTransform(), false);
    auto figure = figureObject->AddComponent<HarnessFigure>();
    figure->SetTimings(timings.FigureHit, timings.FigureEnd, timings.FigureReaction);
    figureClock->Add(figure);
    auto unit = object->AddComponent<Tarv::DataGame::PartyUnit>();
    unit->SetFigure(figure);
    unit->SetWidgets(Tarv::DataGame::UnitWidgets::Headless());
    unit->SetHomeAnchor(object);
    const auto [popup, number] = AddAnchors(object, name, unit.Get());
    unit->SetPopupAnchor(popup);
    unit->SetNumberAnchor(number);

    auto profile = std::make_shared<Tarv::Managers::UnitProfile>();
    profile->Name = source.Name.empty() ? name : source.Name;
    profile->Level = source.Level;
    profile->MaxHp = source.MaxHp;
    profile->MaxEnergy = source.MaxEnergy;
    profile->Speed = source.Speed;
    profile->Points = source.Power;
    profile->AttributeA = source.AttributeA;
    profile->AttributeB = source.AttributeB;
    profile->AttributeC = source.AttributeC;
    profile->AttributeD = source.AttributeD;
    profile->AttributeE = source.AttributeE;
    profile->RecoveryChance = source.RecoveryChance;
    profile->CritChance = source.CritChance;
    profile->EvasionChance = source.EvasionChance;
    profile->CategoryBonus3 = source.CategoryBonus3;
    profile->CategoryBonus4 = source.CategoryBonus4;
    profile->CategoryBonus5 = source.CategoryBonus5;
    profile->CategoryBonus6 = source.CategoryBonus6;
    profile->CategoryBonus7 = source.CategoryBonus7;
    if (i == 0) {
      // The leader's skills are the records its commands hand in.
      Tarv::Managers::UnitProfile::SkillList skills;
      for (const auto& skill : source.Skills) skills.push_back(MakeSkill(skill));
      profile->Skills = std::move(skills);
    } else {
      // Every other unit chooses by itself from the definitions its picker loads.
      std::vector<std::string> ids;
      for (const auto& skill : source.Skills) {
        auto definition =
            Engine::ScriptableObject::CreateInstance<Tarv::DataGame::PartySkillDefinition>();
        definition->SkillId = skill.Id;
        if (!skill.Name.empty()) definition->SkillName = skill.Name;
        definition->Level = skill.Level;
        definition->Cost = skill.Cost;
        definition->Cooldown = skill.Cooldown;
        definition->TypeKey = skill.Type;
        definition->KindNumber = skill.KindNumber;
        definition->TargetCount = skill.TargetCount;
        definition->Power = skill.Power;
        definition->HitCount = skill.HitCount;
        definition->PresentationKey = skill.Presentation;
        definition->Effects = MakeEffects(skill.Effects);
        assets.push_back(definition);
        // The map spans the whole party, so a skill id should stand for one definition: a second
        // unit using the same id replaces the entry, and later lookups get the newer one.
        skillDefinitions[skill.Id] = Engine::Ref<Engine::Object>(definition.get());
        ids.push_back(skill.Id);
      }
      profile->SkillIds = std::move(ids);
      unit->SetSkillPicker(object->AddComponent<Tarv::DataGame::AutoSkillPicker>());
    }
    // Every item slot holds a source (the rules read them all); the passives sit in source B,
    // the weapon is the item of source C, as the program equips it: binding the profile makes
    // the unit's weapon from it.
    for (std::size_t slot = 0; slot < profile->Assets.size(); ++slot) {
      std::shared_ptr<Tarv::Data::EffectSource> item;
      // A unit without a weapon in the scenario gets a plain source in this slot too, so the slot
      // is never empty.
      if (slot == Tarv::Managers::UnitProfile::SlotSourceC && source.Weapon) {
        auto weapon = Engine::ScriptableObject::CreateInstance<Tarv::Data::WeaponDefinition>();
        weapon->BaseDamage = source.Weapon->BaseDamage;
        weapon->LevelScaled = source.Weapon->LevelScaled;
        weapon->RequiredLevel = source.Weapon->RequiredLevel;
        weapon->WeaponKind = source.Weapon->Kind;
        // This flag and the next two fields come from the one optional presentation. Without it
        // the weapon has no effect prefab, an empty key and no id.
        weapon->HasEffectPrefab = source.Weapon->Presentation.has_value();
        weapon->PresentationKey = source.Weapon->Presentation.value_or("");
        weapon->Id = source.Weapon->Presentation;
        item = weapon;
      } else {
        item = Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectSource>();
      }
      if (slot == Tarv::Managers::UnitProfile::SlotSourceB)
        item->Effects = MakeEffects(source.Passives);
      assets.push_back(item);
      profile->Assets[slot] = Engine::Ref<Engine::Object>(item.get());
    }
    unit->SetVisualKey(name);

    Engine::Task<void> bind = unit->SetProfileAsync(profile);
    // The binding is asynchronous and may need frames to advance, so the world runs until it is
    // done. If it is still open at the 5.0 limit, the build stops with the unit's name in the
    // message.
    if (!world.RunUntil([&] { return bind.IsCompleted(); }, 5.0)) {
      throw Engine::InvalidOperationError("battle harness: " + name + "'s profile did not bind");
    }
    // Rethrows a failure of the binding, which a completed task would otherwise keep to itself.
    bind.Result();
    // The starting values are written after the binding, so they are the last word over what it
    // sets. An absent value leaves the unit as bound.
    if (source.Hp) unit->SetHp(*source.Hp);
    if (source.Energy) unit->SetEnergy(*source.Energy);
    party.push_back(unit);
  }
}

// Adds the opponents in the scenario's order, so a slot name such as E2 leads to index 1. Each
// unit gets its random stream and its action templates before AttachVisual, which takes the visual
// and the callback that fills the stats.
void BattleHarness::Impl::BuildOpponents() {
  for (std::size_t i = 0; i < scenario.Opponents.size(); ++i) {
    const ScenarioEnemy& source = scenario.Opponents[i];
    const std::string name = UnitName('E', i);
    auto object = world.CreateObject(name);
    auto unit = object->AddComponent<Tarv::DataGame::EnemyUnit>();
    unit->SetWidgets(Tarv::DataGame::UnitWidgets::Headless());
    const auto [popup, number] = AddAnchors(object, name, unit.Get());
    unit->SetPopupAnchor(popup);
    unit->SetNumberAnchor(number);
    // Opponents draw from the controller's generator, which Build has already seeded, so their
    // draws follow from the scenario's seed.
    unit->SetRandomStream(&controller->Random());

    // The visual: a behaviour without an animator (its timed fallbacks are the headless
    // presentation) and the action set from the scenario.
    auto visual = world.CreateObject(name + " visual");
    auto behaviour = visual->AddComponent<Tarv::DataGame::UnitBehaviour>();
    auto actions = visual->AddComponent<Tarv::DataGame::ContentDefinition>();
    actions->SetBaseValue(source.BaseValue);
    for (const auto& action : source.Actions) {
      auto entry = std::make_shared<Tarv::DataGame::DefinitionEntry>();
      entry->Id = action.Id;
      entry->AnimKey = action.Animation;
      entry->Weight = action.Weight;
      entry->Order = action.Order;
      entry->Cooldown = action.Cooldown;
      entry->CooldownLeft = action.RemainingCooldown;
      entry->Restricted = action.FlagA;
      entry->Basic = action.FlagB;
      entry->Locked = action.Locked;
      entry->LowHealth = action.LowHp;
      if (!action.EffectLines.empty()) {
        std::vector<Tarv::DataGame::EntryRequirement> lines;
        for (const auto& effect : action.EffectLines) {
          Tarv::DataGame::EntryRequirement line;
          line.Key = effect.Key;
          line.Value = effect.Value;
          line.Chance = effect.Chance;
          line.Turns = effect.Turns;
          line.ExtraA = effect.ExtraA;
          line.ExtraB = effect.ExtraB;
          line.Params = effect.Params;
          line.Tag = effect.Tag;
          lines.push_back(std::move(line));
        }
        entry->Effects = std::move(lines);
      }
      entry->KindKey = action.Kind;
      entry->NameKey = action.Name;
      entry->Value = action.Value;
      entry->UpperValue = action.MaxValue;
      entry->TagKey = action.Scope;
      actions->EntryTemplates().push_back(std::move(entry));
    }
    // The callback captures its own copy of the stats, so it stays valid whenever AttachVisual
    // runs it.
    const ScenarioEnemy stats = source;
    unit->AttachVisual(visual, [stats](std::shared_ptr<Tarv::DataGame::EnemyStats> record) {
      record->Key = stats.Key;
      record->DisplayName = stats.Name;
      record->Level = stats.Level;
      record->Speed = stats.Speed;
      record->MaxHp = stats.MaxHp;
      record->MaxEnergy = stats.MaxEnergy;
      record->BaseValue = stats.BaseValue;
      record->RecoveryChance = stats.RecoveryChance;
      record->ReflectChance = stats.ReflectChance;
      record->CritChance = stats.CritChance;
      record->EvasionChance = stats.EvasionChance;
      record->Accuracy = stats.Accuracy;
      record->UseRotation = stats.UseRotation;
      return record;
    });
    if (source.Hp) unit->SetRawHp(*source.Hp);
    opponents.push_back(unit);
  }
}

// Runs after the party and the opponents were handed to the controller, because each summon stores
// its owner's unit id. For each summon it makes a definition and a state record, joins them in a
// SummonState, and binds that to a unit with a home anchor, a view and popup anchors.
void BattleHarness::Impl::BuildSummons() {
  for (std::size_t i = 0; i < scenario.Summons.size(); ++i) {
    const ScenarioSummon& source = scenario.Summons[i];
    const std::string place = "/summons/" + std::to_string(i);
    const std::string name = UnitName('S', i);
    // The owner was checked when the scenario was read: P<n> or E<n> of the scenario.
    const std::size_t slot = static_cast<std::size_t>(std::stoi(source.Owner.substr(1))) - 1;
    // "E2" gives slot 1, the second opponent; the letter decides which list is read.
    BattleUnit* owner = source.Owner[0] == 'P' ? static_cast<BattleUnit*>(party[slot].Get())
                                               : static_cast<BattleUnit*>(opponents[slot].Get());

    auto definition = Engine::ScriptableObject::CreateInstance<Tarv::DataGame::SummonDefinition>();
    definition->Id = source.Id;
    definition->DisplayName = source.Name.empty() ? name : source.Name;
    assets.push_back(definition);
    auto record = std::make_shared<Tarv::DataGame::SummonStateRecord>();
    record->SummonId = source.Id;
    record->Level = source.Level;
    record->MaxHp = source.MaxHp;
    record->Speed = source.Speed;
    record->Attack = source.Attack;
    record->EvasionChance = source.EvasionChance;
    record->CritChance = source.CritChance;
    // SkillIds is optional, so it needs an empty list here before the loop below can append to it.
    record->SkillIds = std::vector<std::string>();
    for (std::size_t k = 0; k < source.Skills.size(); ++k) {
      const ScenarioSummonSkill& skill = source.Skills[k];
      auto skillDefinition =
          Engine::ScriptableObject::CreateInstance<Tarv::DataGame::SummonSkillDefinition>();
      skillDefinition->Number = skill.Number;
      skillDefinition->SkillName = skill.Name;
      skillDefinition->RequiredLevel = skill.RequiredLevel;
      skillDefinition->AnimationOverride = skill.Animation;
      skillDefinition->CooldownLength = skill.Cooldown;
      skillDefinition->ValueMultiplier = skill.Multiplier;
      skillDefinition->TargetStyle = skill.TargetStyle;
      skillDefinition->PresentationKind =
          static_cast<Tarv::DataGame::SummonPresentationKind>(skill.Presentation);
      skillDefinition->Effects = MakeEffects(skill.Effects);
      assets.push_back(skillDefinition);
      // What the game refuses of a skill (its target style) is named at its place.
      try {
        // The probe is built and thrown away. Its constructor refuses a bad target style, and the
        // error is reported with the place in the scenario, such as
        // /summons/0/skills/1/targetStyle for the first summon's second skill.
        Tarv::DataGame::SummonSkillRecord probe(
            Engine::Ref<Tarv::DataGame::SummonSkillDefinition>(skillDefinition.get()));
      } catch (const Engine::ArgumentError& error) {
        throw ScenarioError(place + "/skills/" + std::to_string(k) + "/targetStyle", error.what());
      }
      definition->SkillDefinitions.emplace_back(skillDefinition.get());
      record->SkillIds->push_back(skillDefinition->SkillIdText());
    }

    auto state = std::make_shared<Tarv::DataGame::SummonState>();
    // A skill above the summon's level is left out, as the game leaves it out.
    state->Init(std::make_shared<std::string>(source.Owner), record,
                Engine::Ref<Tarv::DataGame::SummonDefinition>(definition.get()),
                [](std::string_view warning) { Engine::Debug::LogWarning(std::string(warning)); });
    if (source.Hp) state->SetHp(*source.Hp);
    // The owner's id in the battle, not the scenario's name for it such as P1.
    state->OwnerId = owner->GetId();
    summonStates.push_back(state);

    auto object = world.CreateObject(name);
    auto unit = object->AddComponent<Tarv::DataGame::SummonedUnit>();
    auto home = world.CreateObject(name + " home");
    home->GetTransform()->SetParent(object->GetTransform(), false);
    unit->SetHomeAnchor(home->GetTransform());
    // Without an animation the view plays its timed path: the hit 0.8 s after the action
    // starts, the end 0.8 s later.
    auto view =
        world.CreateObject(name + " view")->AddComponent<Tarv::DataGame::SummonActionView>();
    view->PlaysImmediately = false;
    unit->SetView(view);
    unit->Bind(state);
    const auto [popup, number] = AddAnchors(object, name, unit.Get());
    // Its anchors get their id when the battle took it in.
    summonAnchors.insert(summonAnchors.end(), unitAnchors.end() - 2, unitAnchors.end());
    // Left in unitAnchors, these two would be mapped by Build while the summon's id is still
    // empty.
    unitAnchors.erase(unitAnchors.end() - 2, unitAnchors.end());
    unit->SetPopupAnchor(popup);
    unit->SetNumberAnchor(number);
    summons.push_back(unit);
    // The stage's list is what the battle reads, Impl's list is what the transcript follows; both
    // keep the same order, so index i is the same summon in each.
    stage.summons.push_back(unit.Get());
  }
}

// Puts the scenario's statuses on units before the battle starts. It needs the unit ids and the
// status table, so Build calls it after both exist. The changes reach StatusChanged before the
// start line and are held back until Start writes them.
void BattleHarness::Impl::ApplyStatuses() {
  for (std::size_t i = 0; i < scenario.Statuses.size(); ++i) {
    const ScenarioStatus& status = scenario.Statuses[i];
    const std::string place = "/statuses/" + std::to_string(i);
    BattleUnit* unit = nullptr;
    const std::size_t slot = static_cast<std::size_t>(std::stoi(status.Unit.substr(1))) - 1;
    // "P1" gives slot 0. A summon's name matches neither letter, so the pointer stays null and the
    // check below reports it.
    if (status.Unit[0] == 'P') unit = party[slot].Get();
    if (status.Unit[0] == 'E') unit = opponents[slot].Get();
    if (unit == nullptr) {
      throw ScenarioError(place + "/unit", "summons enter at the start: no status before it");
    }
    // The key by role name first, then as the catalogue's own key.
    std::string key = status.Key;
    // A table given in the scenario wins over the one of the matching label; the label's table
    // fills in when none was given.
    std::optional<StatusTableKind> tableKind = status.Table;
    for (const auto& label : K::kStatusKeyLabels) {
      if (label.Name == status.Key) {
        key = std::string(label.Key);
        if (!tableKind) {
          tableKind = label.Table == K::StatusTableKind::Buff     ? StatusTableKind::Buff
                      : label.Table == K::StatusTableKind::Debuff ? StatusTableKind::Debuff
                                                                  : StatusTableKind::Third;
        }
        break;
      }
    }
    if (!tableKind) {
      throw ScenarioError(place + "/key",
                          "'" + status.Key + "' is no status role name: give its table");
    }
    const std::string id = unit->GetId();
    const StatusTableKind kind = *tableKind;
    try {
      if (kind == StatusTableKind::Buff) {
        // Each branch looks the status up after applying it, so a key that left nothing in the
        // table becomes an error at the status's place in the scenario.
        table->ApplyBuff(id, key, status.Turns, status.Value, "", std::nullopt, "", "");
        if (!table->FindBuff(id, key)) {
          throw ScenarioError(place + "/key", "'" + status.Key + "' is no buff of the catalogue");
        }
      } else if (kind == StatusTableKind::Debuff) {
        table->ApplyDebuff(id, key, status.Turns, status.Value, "", std::nullopt, "", "");
        if (!table->FindDebuff(id, key)) {
          throw ScenarioError(place + "/key",
                              "'" + status.Key + "' is no debuff of the catalogue (or is warded)");
        }
      } else {
        table->ApplyThird(id, key, status.Value, 0.0f, std::nullopt, "", "");
        if (!table->FindThird(id, key)) {
          throw ScenarioError(place + "/key", "'" + status.Key + "' is no third-table kind");
        }
      }
    } catch (const Engine::KeyNotFoundError&) {
      throw ScenarioError(place + "/key", "'" + status.Key + "' is no status of the catalogue");
    }
  }
}

void BattleHarness::Impl::AddEffectPrefabs() {
  // Stub effect prefabs whose driver calls the hit and the end after the scenario's seconds.
  // The content (served from memory) holds each under its key, for what loads its effect by
  // key (a weapon's); the controller's two families hold each too, so a skill, a revival and a
  // follow-up find theirs alike and the start flow has nothing left to load.
  Engine::ContentPackager packager;
  packager.AddBundle("effects");
  for (std::size_t i = 0; i < scenario.Timings.Effects.size(); ++i) {
    const auto& effect = scenario.Timings.Effects[i];
    // Hit and end are narrowed to float first, as they are for the drivers below, so both copies
    // of an effect start from the same seconds.
    const std::string prefab =
        R"({"objects":[{"name":"effect","components":[{"type":"EffectDriver","fields":{"hitSeconds":)" +
        BattleTranscript::FormatDouble(static_cast<float>(effect.Hit)) + R"(,"endSeconds":)" +
        BattleTranscript::FormatDouble(static_cast<float>(effect.End)) + "}}]}]}";
    // The file name comes from the index, so it does not depend on which characters the key holds;
    // content is found by key.
    packager.AddTextFile("effects", "effect" + std::to_string(i) + ".prefab.json", prefab,
                         effect.Key);
  }
  for (const ContentFile& file : sceneFiles)
    packager.AddTextFile("effects", file.name, file.text, file.key);
  content = std::make_shared<Engine::MemoryContentSource>();
  Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *content);
  Engine::Addressables::SetContentSource(content);
  Tarv::Core::AssetCache::RegisterSceneHook();

  for (const auto& effect : scenario.Timings.Effects) {
    auto prefab = world.CreateObject("effect " + effect.Key);
    prefab->SetActive(false);
    auto driver = prefab->AddComponent<Tarv::Game::EffectDriver>();
    driver->SetDelays(static_cast<float>(effect.Hit), static_cast<float>(effect.End));
    effectPrefabs.push_back(prefab);
    // The flag selects the family; the same template goes into both.
    controller->AddLoadedAsset(effect.Key, false, Engine::Ref<Engine::Object>(prefab.Get()));
    controller->AddLoadedAsset(effect.Key, true, Engine::Ref<Engine::Object>(prefab.Get()));
  }
}

// Creates the scene in an order the steps depend on: table, timeline and controller first, then
// the observer and the definition loader, then units. The sides are handed over next, which gives
// units their ids; summons, names, anchors, statuses and effects follow. The command handler is
// registered last.
void BattleHarness::Impl::Build() {
  if (built) return;
  // Set before the work starts, so a build that throws is not run again and the destructor still
  // clears the loader.
  built = true;
  failuresBefore = world.FailureCount();
  // Presentation draws take the shared generator: seeded too, so they replay as well.
  Engine::Random::InitState(scenario.Seed);
  // The start flow checks that a signed-in session's store owns the battle.
  Tarv::Http::SessionStateStore::Install(std::make_shared<Tarv::Http::SessionStateStore::Store>());
  // These values are static, so all three are written even when false; otherwise a flag from an
  // earlier battle could carry over.
  Tarv::Managers::SessionValues::SetKeepUnitsAlive(scenario.Flags.KeepUnitsAlive);
  Tarv::Managers::SessionValues::SetLetOpponentsFall(scenario.Flags.LetOpponentsFall);
  Tarv::Managers::SessionValues::SetCommandTimerOff(scenario.Flags.CommandTimerOff);

  table = world.CreateWith<Tarv::Game::StatusTable>("Status table");
  figureClock = world.CreateWith<FigureClock>("Figure clock");
  timeline = world.CreateWith<Tarv::Game::TurnTimeline>("Turn timeline");
  // The gauge's bar and its marker template (its clones follow the entries' anchored x).
  auto bar = world.CreateObject("Gauge bar");
  bar->AddComponent<Engine::RectTransform>();
  markerTemplate = world.CreateObject("Marker template");
  markerTemplate->AddComponent<Engine::RectTransform>();
  markerTemplate->GetTransform()->SetParent(bar->GetTransform(), false);
  markerTemplate->AddComponent<Tarv::Game::TimelineMarkerView>();
  timeline->SetMarkers({markerTemplate});
  controller = world.CreateWith<Tarv::Game::BattleController>("Battle controller");
  controller->SetRandomSeed(scenario.Seed);
  // The slot is static and is given a plain pointer to this object; the destructor clears it if it
  // still points here.
  Tarv::Core::SceneReferenceRegistry::SetSlot2(
      Tarv::Core::SlotRef<Tarv::Core::IUnitPopupPresenterSlot>(
          static_cast<Tarv::Core::IUnitPopupPresenterSlot*>(this)));
  // Registered before any unit exists, so status changes made while the units are built are
  // reported as well.
  controller->Seams().Observers().Add(this);
  controller->Seams().SetStage(&stage);

  // Set before BuildParty, so it is there whenever a picker first loads. The map is searched at
  // the time of the call, so definitions added after this line are found; an unknown id gives an
  // empty reference.
  Tarv::DataGame::AutoSkillPicker::SetDefinitionLoader(
      [this](const std::string& skillId) -> Engine::Task<Engine::Ref<Engine::Object>> {
        const auto it = skillDefinitions.find(skillId);
        return Engine::FromResult(it == skillDefinitions.end() ? Engine::Ref<Engine::Object>()
                                                               : it->second);
      });

  BuildParty();
  BuildOpponents();

  controller->SetFinishCallback([this](const std::string& resultKey, std::int64_t amount) {
    // The first call ends the run: a concession or a declared victory calls it without
    // ending the battle, and the harness stops there.
    if (result.Finished) return;
    result.Finished = true;
    result.Result = resultKey;
    result.Amount = amount;
    transcript.Finish(resultKey, amount);
  });
  controller->GetPartySideState().attackPercent = scenario.PartyAttackPercent;
  controller->GetOpponentSideState().attackPercent = scenario.OpponentAttackPercent;
  if (scenario.Flags.AnyPartyLossLoses) controller->SetAnyPartyLossLoses();
  if (scenario.Flags.FirstOpponentDecides) controller->SetFirstOpponentDecides();
  if (scenario.BattleId) controller->SetReportSessionId(*scenario.BattleId);

  Tarv::DataGame::BattleUnitList partyList;
  for (const auto& unit : party) partyList.push_back(unit.Get());
  Tarv::DataGame::BattleUnitList opponentList;
  for (const auto& unit : opponents) opponentList.push_back(unit.Get());
  controller->SetPlayerParty(partyList);
  controller->SetOpponents(opponentList);
  // The owners have their ids now; the start takes the summons in.
  BuildSummons();

  // Names by side and slot, and each unit's values as the baseline of its changes.
  for (std::size_t i = 0; i < party.size(); ++i) {
    transcript.Name(party[i]->GetId(), UnitName('P', i));
    Values(*party[i]);
  }
  for (std::size_t i = 0; i < opponents.size(); ++i) {
    transcript.Name(opponents[i]->GetId(), UnitName('E', i));
    Values(*opponents[i]);
  }
  // Done only now because the ids exist since the two sides were handed over. The loop covers
  // party and opponents; summon anchors were moved out by BuildSummons.
  for (const auto& [anchor, unit] : unitAnchors) anchors[anchor->GetInstanceID()] = unit->GetId();

  ApplyStatuses();
  AddEffectPrefabs();

  commandPhaseHandler = Tarv::Core::GameEventHub::Handler([this] { OnCommandPhaseOpen(); });
  Tarv::Core::GameEventHub::AddEvent1(commandPhaseHandler);
  listening = true;
}

// ---- the leader's driver

void BattleHarness::Impl::OnCommandPhaseOpen() {
  LeaderCommand command;  // past the script's end: attack
  // One script entry is used per command phase, whatever its action. With two entries, the third
  // phase gets the default command.
  if (nextCommand < scenario.Leader.size()) command = scenario.Leader[nextCommand];
  ++nextCommand;
  // Answered on a later frame, as a player would.
  due.push_back(
      {transcript.Frame() + command.DelayFrames, [this, command] { RunCommand(command); }});
}

void BattleHarness::Impl::RunCommand(const LeaderCommand& command) {
  const Tarv::DataGame::BattleCommandPayload none;
  switch (command.Action) {
    case LeaderAction::Attack:
      transcript.Note("leader attack");
      controller->ExecutePlayerCommand(std::string(K::AttackCommand), none);
      break;
    case LeaderAction::Skill: {
      transcript.Note("leader skill " + command.Use);
      std::shared_ptr<Tarv::Data::SkillRecord> skill;
      const auto& profile = party.front()->Profile();
      if (profile && profile->Skills) {
        for (const auto& record : *profile->Skills) {
          // The id is matched against the leader's own skills. There is no break, so the last
          // match counts; without a match skill stays null and is handed on like that.
          if (record && record->SkillId() == command.Use) skill = record;
        }
      }
      controller->ExecutePlayerCommand(std::string(K::TargetKindDefault),
                                       Tarv::DataGame::BattleCommandPayload(skill));
      break;
    }
    case LeaderAction::Item: {
      transcript.Note("leader item " + command.Use);
      // A new record is built for each use from the leader's item list. An id that is not in the
      // list leaves the record's fields as constructed.
      auto item = std::make_shared<Tarv::DataGame::BattleItemRecord>();
      for (const auto& source : scenario.Party.front().Items) {
        if (source.Id != command.Use) continue;
        item->Id = source.Id;
        item->Name = source.Name;
        item->UseKind = source.UseKind;
        item->UseValue = source.UseValue;
        item->EffectDefinitions = MakeEffects(source.Effects);
      }
      controller->ExecutePlayerCommand(std::string(K::ItemKind),
                                       Tarv::DataGame::BattleCommandPayload(item));
      break;
    }
    case LeaderAction::Guard:
      transcript.Note("leader guard");
      controller->ExecutePlayerCommand(std::string(K::GuardActionKind), none);
      break;
    case LeaderAction::Wait:
      transcript.Note("leader wait");
      controller->ExecutePlayerCommand(std::string(K::WaitState), none);
      break;
    case LeaderAction::Escape:
      transcript.Note("leader escape");
      controller->ExecutePlayerCommand(std::string(K::EscapeKind), none);
      break;
    case LeaderAction::Timeout:
      // Nothing: the countdown runs out.
      transcript.Note("leader waits for the timeout");
      break;
  }
  // Counts from the frame the command runs in, not from the opening of the phase, and applies to
  // every action, Timeout included. A command run in frame 50 with 30 here requests the escape
  // before frame 80 is stepped.
  if (command.EscapeAfterFrames) {
    due.push_back({transcript.Frame() + *command.EscapeAfterFrames, [this] {
                     transcript.Note("escape requested");
                     controller->RequestEscape();
                   }});
  }
}

// ---- running

bool BattleHarness::Impl::StepFrame() {
  // Checked on entry too, so stepping after the end changes nothing and the frame count stays
  // where it stopped.
  if (result.Finished || result.Frames >= frameLimit) return false;
  // Frames count from 1 here; frame 0 belongs to what Start writes.
  ++result.Frames;
  transcript.SetFrame(result.Frames);
  // What is due this frame runs before the frame, in the order it was scheduled; what it
  // schedules for this frame waits for the next.
  std::vector<Due> now;
  // Due entries are moved to a local list before any of them runs, because a command can append to
  // due and that would invalidate the iterator. Entries not yet due keep their order.
  for (auto it = due.begin(); it != due.end();) {
    if (it->frame <= result.Frames) {
      now.push_back(std::move(*it));
      it = due.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& item : now) {
    // An earlier entry can end the battle; the rest of this frame's entries are then dropped.
    if (!result.Finished) item.run();
  }
  // A fixed frame length, so frame numbers in the transcript mean the same amount of time in each
  // run.
  world.Step(TestWorld::kFrame);
  // A change the rules did not announce still shows, on the frame it was seen.
  for (const auto& unit : party) {
    if (unit) Values(*unit);
  }
  for (const auto& unit : opponents) {
    if (unit) Values(*unit);
  }
  NameSummons();
  // Summons past summonsNamed have no transcript name yet and are left out.
  for (std::size_t i = 0; i < summonsNamed; ++i) {
    if (summons[i]) Values(*summons[i]);
  }
  if (begin && begin->IsCompleted() && begin->IsFaulted() && !result.Finished) {
    // Result rethrows the stored failure, which is the way to its message.
    try {
      begin->Result();
    } catch (const std::exception& error) {
      Engine::Debug::LogError(std::string("battle harness: the battle did not start: ") +
                              error.what());
      transcript.Note(std::string("start failed: ") + error.what());
    }
    begin.reset();
    // Makes the limit check below true, so this call returns false and the run ends without a
    // battle result.
    frameLimit = static_cast<std::int32_t>(result.Frames);
  }
  result.Errors = world.FailureCount() - failuresBefore;
  if (!result.Finished && result.Frames >= frameLimit) {
    transcript.Note("frame limit " + std::to_string(frameLimit));
  }
  return !result.Finished && result.Frames < frameLimit;
}

// ---- BattleHarness

BattleHarness::BattleHarness(TestWorld& world, BattleScenario scenario)
    : impl_(std::make_unique<Impl>(world, std::move(scenario))) {
  impl_->frameLimit = impl_->scenario.FrameLimit;
}

// Withdraws what Build and Start registered outside this object, since those places hold pointers
// to Impl. Each step checks that its part was set up, because a build can throw halfway.
BattleHarness::~BattleHarness() {
  if (impl_->listening) Tarv::Core::GameEventHub::RemoveEvent1(impl_->commandPhaseHandler);
  // The pickers' loader is static and points at this harness's definitions.
  if (impl_->built) Tarv::DataGame::AutoSkillPicker::SetDefinitionLoader({});
  if (impl_->timeline) impl_->timeline->SetReadyHandler({});
  if (impl_->controller) {
    impl_->controller->Seams().Observers().Remove(impl_.get());
    impl_->controller->Seams().SetStage(nullptr);
  }
  // Clears the slot only if it still holds this harness; a presenter registered later stays.
  if (Tarv::Core::SceneReferenceRegistry::GetSlot2().Holds(impl_.get())) {
    Tarv::Core::SceneReferenceRegistry::SetSlot2(nullptr);
  }
}

void BattleHarness::Build() { impl_->Build(); }

void BattleHarness::AddContentFile(std::string fileName, std::string text, std::string key) {
  // The files are packed once, inside Build; one added later would not reach the content source.
  if (impl_->built)
    throw Engine::InvalidOperationError("battle harness: content is added before the build");
  impl_->sceneFiles.push_back({std::move(fileName), std::move(text), std::move(key)});
}

// Builds if needed, writes the start line and the held-back statuses, then begins the battle. The
// begin call comes last, so nothing of the battle is written ahead of the start line.
void BattleHarness::Start() {
  Build();
  if (impl_->started) return;
  impl_->started = true;
  std::string summary = "party " + std::to_string(impl_->scenario.Party.size()) + " opponents " +
                        std::to_string(impl_->scenario.Opponents.size());
  if (!impl_->scenario.Summons.empty()) {
    summary += " summons " + std::to_string(impl_->scenario.Summons.size());
  }
  impl_->transcript.SetFrame(0);
  impl_->transcript.Start(impl_->scenario.Seed, summary);
  // From here on StatusChanged writes directly; the held-back lines follow the start line at once.
  impl_->startWritten = true;
  for (const auto& line : impl_->earlyStatuses) {
    impl_->transcript.Status(line.unitId, line.key, line.count);
  }
  impl_->earlyStatuses.clear();
  // The gauge's announcement, written before the controller's own handler runs the turn start.
  Impl* impl = impl_.get();
  impl_->timeline->SetReadyHandler([impl](const std::string& unitId) {
    impl->transcript.Ready(unitId);
    // The call must be passed on: this handler is where the controller learns that a unit's turn
    // has come.
    if (impl->controller) impl->controller->OnUnitReady(unitId);
  });
  // Kept, not awaited: the frames stepped afterwards drive the start, and StepFrame watches the
  // task for a failure.
  impl_->begin.emplace(impl_->controller->BeginBattleAsync());
}

bool BattleHarness::StepFrame() {
  Start();
  return impl_->StepFrame();
}

// The limit is a total, not a number of further frames: Run(100) after 40 calls of StepFrame steps
// at most 60 more. Without an argument the current limit stays.
BattleRunResult BattleHarness::Run(std::optional<std::int32_t> frameLimit) {
  if (frameLimit) impl_->frameLimit = *frameLimit;
  Start();
  while (impl_->StepFrame()) {
  }
  return impl_->result;
}

const BattleTranscript& BattleHarness::Transcript() const { return impl_->transcript; }
const BattleRunResult& BattleHarness::Result() const { return impl_->result; }

Tarv::Game::BattleController& BattleHarness::Controller() {
  // Builds without starting, so the controller can be adjusted before the battle begins.
  Build();
  return *impl_->controller;
}

ScenarioRun RunScenario(const BattleScenario& scenario, std::optional<std::int32_t> frameLimit) {
  // Clears the engine's static state before the world and the harness are made, so one scenario
  // does not inherit from another run.
  Engine::StaticReset::ResetAll();
  ScenarioRun run;
  TestWorld world;
  {
    BattleHarness harness(world, scenario);
    run.Result = harness.Run(frameLimit);
    run.Transcript = harness.Transcript().Text();
  }
  // Read after the harness is gone and while the world still lives, so errors logged during its
  // teardown are included. Warnings and plain messages are left out.
  for (const Engine::LogEntry& entry : world.Logs()) {
    if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception) {
      run.Errors.push_back(entry.text);
    }
  }
  return run;
}

}  // namespace Orlith::Testing
