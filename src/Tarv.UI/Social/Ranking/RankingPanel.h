#pragma once
// The ranking of one board: the ranked players (rank, name, score and what the rank earns)
// and the player's own rank and score, loaded when the panel starts and again every refresh
// interval of game time while it is enabled; a later answer replaces an earlier one. Two
// buttons leave for the common return scene and the ranking's other scene. RankingRowView is
// one row; its reward columns come from a tier table of the row type, which another ranking
// panel fills through the same Set.
// Owned by: its GameObject (the ranking scene). Thread: main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord736.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The rewards of a span of ranks: ranks holds one rank, or the first and last of an inclusive
// span.
struct RankRewardTier {
  bool badge = false;
  std::vector<std::int32_t> ranks;
  std::int32_t secondAmount = 0;
  std::int32_t firstAmount = 0;
};

class RankingRowView final : public Engine::Behaviour {
  ENGINE_COMPONENT(RankingRowView, Engine::Behaviour)
  ENGINE_FIELDS(rankText_, nameText_, scoreText_, firstRewardText_, secondRewardText_, firstReward_,
                secondReward_, badge_)

 public:
  RankingRowView() = default;

  // Ranks 1 to 100 in six tiers; other ranks earn nothing.
  static const std::vector<RankRewardTier>& RewardTiers();
  // The first tier that holds the rank, or nothing.
  static std::optional<RankRewardTier> FindRewardTier(std::int32_t rank,
                                                      std::span<const RankRewardTier> tiers);

  // A rank without a tier hides the reward and badge objects and leaves the reward texts as
  // they were.
  void Set(const Dto::RankingEntry& entry);

 private:
  Engine::Ref<Engine::Text> rankText_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> scoreText_;
  Engine::Ref<Engine::Text> firstRewardText_;
  Engine::Ref<Engine::Text> secondRewardText_;
  Engine::Ref<Engine::GameObject> firstReward_;
  Engine::Ref<Engine::GameObject> secondReward_;
  Engine::Ref<Engine::GameObject> badge_;
};

class RankingPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(RankingPanel, Engine::Behaviour)
  ENGINE_FIELDS(boardKey_, rankText_, scoreText_, rowContainer_, rowPrefab_, otherSceneButton_,
                returnButton_, entryListArgument_, refreshInterval_)

 public:
  RankingPanel() = default;

  // Fire-and-forget loads of the summary and of the list.
  void LoadSummary();
  void LoadEntries();
  // Every row rebuilt from the entries, in their order.
  void BuildRows(const std::vector<std::shared_ptr<Dto::RankingEntry>>& entries);
  // A rank whose text is the unranked text shows its replacement.
  void SetSummary(std::int32_t rank, std::int32_t score);
  static void OpenReturnScene();
  static void OpenOtherScene();

  const std::string& BoardKey() const { return boardKey_; }
  const Engine::Ref<Engine::GameObject>& RowContainer() const { return rowContainer_; }

 protected:
  void Start() override;
  // Stops the refresh loop; it is not started again when the panel is enabled again.
  void OnDisable() override;

 private:
  Engine::Coroutine RefreshLoop();

  std::string boardKey_;
  Engine::Ref<Engine::Text> rankText_;
  Engine::Ref<Engine::Text> scoreText_;
  Engine::Ref<Engine::GameObject> rowContainer_;
  Engine::Ref<Engine::GameObject> rowPrefab_;
  Engine::Ref<Engine::Button> otherSceneButton_;
  Engine::Ref<Engine::Button> returnButton_;
  std::int32_t entryListArgument_ = 1;
  float refreshInterval_ = 15.0f;
  Engine::CoroutineHandle refreshLoop_;
};

}  // namespace Tarv::UI
