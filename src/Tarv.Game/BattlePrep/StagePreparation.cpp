#include "Tarv.Game/BattlePrep/StagePreparation.h"

#include <utility>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"

namespace Tarv::Game::StagePreparation {
namespace {

// The stage's slots as the party display reads them (the slot name is always the one text).
class StageSlotsView final : public BattlePrep::PartyView {
 public:
  explicit StageSlotsView(SlotLookup slots) : slots_(std::move(slots)) {}
  DataGame::PartyUnit* PartySlot(const std::string&, std::int32_t number) override {
    return slots_.Party ? slots_.Party(number) : nullptr;
  }
  DataGame::EnemyUnit* TeamSlot(const std::string&, std::int32_t number) override {
    return slots_.Team ? slots_.Team(number) : nullptr;
  }

 private:
  SlotLookup slots_;
};

// What an empty equipment slot brings into battle: no effects. The battle's rules read the
// three effect sources of the leader, so a slot the player has nothing in holds this one.
Engine::Ref<Data::EffectSource> EmptySource() {
  static const std::shared_ptr<Data::EffectSource> source =
      Engine::ScriptableObject::CreateInstance<Data::EffectSource>();
  return Engine::Ref<Data::EffectSource>(source.get());
}

std::vector<BattlePrep::Text> AsTexts(const std::vector<std::string>& keys) {
  return {keys.begin(), keys.end()};
}

}  // namespace

Engine::Task<std::shared_ptr<Managers::UnitProfile>> BuildLeaderAsync() {
  std::shared_ptr<Managers::UnitProfile> leader =
      co_await BattlePrep::BattlePrep::BuildPlayerUnitAsync();
  if (leader) FillMissingSources(*leader);
  co_return leader;
}

void FillMissingSources(Managers::UnitProfile& profile) {
  if (!profile.SourceA()) profile.SetSourceA(EmptySource());
  if (!profile.SourceB()) profile.SetSourceB(EmptySource());
  if (!profile.SourceC()) profile.SetSourceC(EmptySource());
}

std::vector<std::string> TeamList() { return BattlePrep::BattlePrep::GetTeamList(); }

Engine::Task<void> ShowPartyAsync(SlotLookup slots) {
  StageSlotsView view(std::move(slots));
  co_await BattlePrep::BattlePrep::ShowPartyAsync(&view);
}

Engine::Task<void> ShowFixedPartyAsync(SlotLookup slots, std::vector<std::string> unitKeys) {
  StageSlotsView view(std::move(slots));
  co_await BattlePrep::BattlePrep::BindTeamSlotsAsync(
      &view, std::make_shared<const std::vector<std::string>>(std::move(unitKeys)));
}

Engine::Task<Core::ContentKeySet> PrepareEncounterAsync(
    std::vector<std::shared_ptr<Managers::UnitProfile>> profiles,
    std::vector<std::string> teamKeys, std::vector<std::string> opponentKeys,
    Engine::CancellationToken cancellation) {
  return BattlePrep::BattleContent::PrepareEncounterAsync(
      std::move(profiles), AsTexts(teamKeys), AsTexts(opponentKeys), std::move(cancellation));
}

}  // namespace Tarv::Game::StagePreparation
