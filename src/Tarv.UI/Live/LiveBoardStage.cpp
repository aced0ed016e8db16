#include "Tarv.UI/Live/LiveBoardStage.h"

#include <optional>
#include <utility>
#include <vector>

#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/BattleView/BoardStageSetup.h"
#include "Tarv.Game/Board/BoardSceneViewSource.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/PlayerBoardPresenter.h"
#include "Tarv.Game/Board/SpectatorBoardPresenter.h"
#include "Tarv.Game/Board/UnitViewSpawner.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

namespace {
namespace BoardTexts = Game::BoardTexts;

// The figure image of a unit view (its "Figure" child), if it has one.
Engine::Ref<Engine::Image> FigureOf(const Engine::Ref<Engine::GameObject>& view) {
  Engine::Ref<Engine::Transform> found = view ? view->GetTransform()->Find("Figure") : Engine::Ref<Engine::Transform>();
  return found ? found->GetGameObject()->GetComponent<Engine::Image>() : Engine::Ref<Engine::Image>();
}
}  // namespace

std::string LiveBoardStage::DisplayName(const std::string& unitId) const {
  auto found = names_.find(unitId);
  return found == names_.end() || found->second.empty() ? unitId : found->second;
}

Engine::Ref<Engine::GameObject> LiveBoardStage::SpawnPoint(std::int32_t index) const {
  if (!stage_ || index < 0 || index >= 2 * Game::BattleView::BoardStageSetup::kSlotsPerSide)
    return {};
  const bool second = index >= Game::BattleView::BoardStageSetup::kSlotsPerSide;
  return stage_->GetSpawnPoint(
      std::string(second ? BoardTexts::kSecondSideKey : BoardTexts::kFirstSideKey),
      index % Game::BattleView::BoardStageSetup::kSlotsPerSide + 1);
}

void LiveBoardStage::OnRegistered() { Build(); }

void LiveBoardStage::StopInput() {
  for (const auto& button : GetComponentsInChildren<Engine::Button>(true)) {
    if (button) button->SetInteractable(false);
  }
}

Engine::Ref<Engine::GameObject> LiveBoardStage::Child(const Engine::Ref<Engine::GameObject>& parent,
                                                      const std::string& name, float x, float y) {
  Engine::Ref<Engine::GameObject> child = Engine::GameObject::Create(name);
  // Interface objects all the way down: the views' graphics draw on the screen's canvas.
  Engine::Ref<Engine::RectTransform> rect = child->AddComponent<Engine::RectTransform>();
  rect->SetParent(parent->GetTransform(), false);
  // Placed from the parent's middle, whatever a new rect's defaults are.
  rect->SetAnchorMin(Engine::Vector2(0.5f, 0.5f));
  rect->SetAnchorMax(Engine::Vector2(0.5f, 0.5f));
  rect->SetPivot(Engine::Vector2(0.5f, 0.5f));
  rect->SetSizeDelta(Engine::Vector2(0.0f, 0.0f));
  rect->SetAnchoredPosition(Engine::Vector2(x, y));
  return child;
}

void LiveBoardStage::Remember(const std::vector<Game::Board::BoardTeamRecord>& team) {
  for (const auto& record : team) names_[record.unitId] = record.displayText;
}

void LiveBoardStage::Build() {
  if (built_) return;
  built_ = true;
  if (!slotViewTemplate_ || !unitViewTemplate_) {
    Engine::Debug::LogWarning(std::string(Live::LiveTexts::kBoardNoTemplatesWarning), this);
    return;
  }
  Engine::Ref<Engine::GameObject> root = GetGameObject();
  // The spawner first: the stage hands itself over to it in its start step.
  spawner_ = Child(root, "UnitViewSpawner", 0.0f, 0.0f)->AddComponent<Game::Board::UnitViewSpawner>();

  Engine::Ref<Engine::GameObject> stageObject = Child(root, "Stage", 0.0f, 0.0f);
  stageObject->SetActive(false);
  stage_ = stageObject->AddComponent<Game::BattleView::BoardStageSetup>();
  stage_->SetAnchors(Child(stageObject, "AnchorA", 0.0f, 0.0f),
                     Child(stageObject, "AnchorB", 0.0f, 0.0f));
  constexpr std::int32_t kSlots = Game::BattleView::BoardStageSetup::kSlotsPerSide;
  // Slot i of a side: its spawn point, and in front of it the holder where a unit of the
  // other side stands while it acts on that slot's unit.
  const auto slotX = [this](std::int32_t row, bool second) {
    return (sideOffset_ + 0.5f * spacing_ * static_cast<float>(row)) * (second ? 1.0f : -1.0f);
  };
  const auto slotY = [this](std::int32_t row) { return spacing_ - spacing_ * static_cast<float>(row); };
  for (std::int32_t row = 0; row < kSlots; ++row) {
    const float inFront = spacing_;
    for (auto* list : {&stage_->GroupHolders1(), &stage_->MainHolders1()})
      list->push_back(Child(stageObject, "HolderB" + std::to_string(row + 1),
                            slotX(row, true) - inFront, slotY(row)));
    for (auto* list : {&stage_->GroupHolders2(), &stage_->MainHolders2()})
      list->push_back(Child(stageObject, "HolderA" + std::to_string(row + 1),
                            slotX(row, false) + inFront, slotY(row)));
  }
  for (std::int32_t i = 0; i < 2 * kSlots; ++i) {
    const bool second = i >= kSlots;
    stage_->SetSpawnPoint(i, Child(stageObject, "Slot" + std::to_string(i + 1),
                                   slotX(i % kSlots, second), slotY(i % kSlots)));
  }
  stage_->SetBoardUnitViewPrefab(unitViewTemplate_);
  stageObject->SetActive(true);
  std::optional<Engine::Color> opponentColour;
  if (auto figure = FigureOf(unitViewTemplate_)) opponentColour = figure->Color();
  // Every slot of both sides holds a unit with its slot view (the views start hidden; the
  // spawner shows those the teams fill). The stage's lists start empty when it wakes.
  for (std::int32_t i = 0; i < 2 * kSlots; ++i) {
    const bool second = i >= kSlots;
    Engine::Ref<Engine::GameObject> unit = Child(SpawnPoint(i), "Unit", 0.0f, 0.0f);
    Engine::Ref<DataGame::PartyUnit> party = unit->AddComponent<DataGame::PartyUnit>();
    Engine::Ref<Engine::GameObject> view = Engine::Object::Instantiate(slotViewTemplate_);
    view->SetActive(false);
    view->SetName("View");
    view->GetTransform()->SetParent(unit->GetTransform(), false);
    // A copy starts where its template stands; it belongs on its unit.
    view->GetTransform()->SetLocalPosition(Engine::Vector3::Zero());
    // The second side's figures wear the other template's colour, so the sides tell apart.
    if (second && opponentColour) {
      if (auto figure = FigureOf(view)) figure->SetColor(*opponentColour);
    }
    (second ? stage_->OpponentSlots() : stage_->PartySlots()).at(static_cast<std::size_t>(i % kSlots)) =
        party;
  }

  Engine::Ref<Engine::GameObject> boardObject = Child(root, "Presenter", 0.0f, 0.0f);
  if (spectating_) {
    presenter_ = boardObject->AddComponent<Game::Board::SpectatorBoardPresenter>();
  } else {
    presenter_ = boardObject->AddComponent<Game::Board::PlayerBoardPresenter>();
  }
  Engine::Ref<LiveBoardStage> self(this);
  // Once the board has played the battle's end its units take no more clicks (the presenter
  // ignores them by then), so none still looks pressable under the result.
  presenter_->Ended.Add([self](bool, std::int32_t, std::string) {
    if (self) self->StopInput();
  });
  Game::Board::BoardSceneViewSource::Content content;
  content.prepareTeams = [self](std::vector<Game::Board::BoardTeamRecord> teamA,
                                std::vector<Game::Board::BoardTeamRecord> teamB,
                                Engine::CancellationToken) {
    if (self) {
      self->Remember(teamA);
      self->Remember(teamB);
    }
    return Engine::CompletedTask();
  };
  content.profileOf = [](const Game::Board::BoardTeamRecord& record) {
    auto profile = std::make_shared<Managers::UnitProfile>();
    if (!record.displayText.empty()) profile->Name = record.displayText;
    return profile;
  };
  source_ = std::make_shared<Game::Board::BoardSceneViewSource>(spawner_, stage_, std::move(content));
  presenter_->SetViewSource(source_);
  // A watcher acts on nothing: the watching board's units (and the templates later views
  // are copied from) take no clicks from the start.
  if (spectating_) StopInput();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::LiveBoardStage)
