/*
 * Fills a ranking list and the player's own summary from two independent requests, and repeats
 * both on a timed loop. Start raises the shared loading overlay once, and an entries answer or a
 * failure of either request lowers it; a summary answer leaves it alone. Entries go through
 * BuildRows, which recreates the row objects and lets each row look up its rewards by rank.
 * Request callbacks hold the panel through a Ref and test it before use, since an answer can
 * arrive after the panel is gone.
 */
#include "Tarv.UI/Social/Ranking/RankingPanel.h"

#include <exception>
#include <string>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Ranking/RankingTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

// An unassigned reference is skipped here and in SetText, so a prefab may leave out optional
// parts.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A failed load shows the general notice and takes the overlay down; the rows and texts stay
// as they were and the next refresh tries again.
ScreenActionOptions LoadOptions(const char* id) {
  // Both loads share these options, so whichever fails hides the overlay that Start raised.
  return ScreenActionOptions().Id(id).NoOverlay().FailWith(
      [](std::exception_ptr error) {
        Game::ApiErrorHandler::ReportAndShow(error);
        Core::LoadingOverlay::HideShared();
      },
      ActionFailure::ReportAndShow);
}

}  // namespace

// ---- RankingRowView

const std::vector<RankRewardTier>& RankingRowView::RewardTiers() {
  // The positional values follow the struct's field order: badge, ranks, second amount, then first
  // amount. Rank 1 therefore has 5000 as its first amount and 50 as its second.
  static const std::vector<RankRewardTier> tiers = {
      {true, {1}, 50, 5000},    {true, {2, 3}, 25, 3000},  {true, {4, 10}, 10, 1000},
      {true, {11, 20}, 5, 500}, {false, {21, 50}, 0, 300}, {false, {51, 100}, 0, 150},
  };
  return tiers;
}

std::optional<RankRewardTier> RankingRowView::FindRewardTier(
    std::int32_t rank, std::span<const RankRewardTier> tiers) {
  for (const RankRewardTier& tier : tiers) {
    if (tier.ranks.size() == 1 && tier.ranks[0] == rank) return tier;
    // Both ends count: rank 10 matches {4, 10} and gives 10 and 1000, while rank 11 falls through
    // to {11, 20}.
    if (tier.ranks.size() == 2 && tier.ranks[0] <= rank && rank <= tier.ranks[1]) return tier;
  }
  return std::nullopt;
}

void RankingRowView::Set(const Dto::RankingEntry& entry) {
  SetText(rankText_, std::to_string(entry.rank));
  SetText(nameText_, entry.name.value_or(std::string()));
  SetText(scoreText_, std::to_string(entry.score));
  const std::optional<RankRewardTier> tier = FindRewardTier(entry.rank, RewardTiers());
  if (!tier) {
    SetActive(firstReward_, false);
    SetActive(secondReward_, false);
    SetActive(badge_, false);
    return;
  }
  SetText(firstRewardText_, std::to_string(tier->firstAmount));
  SetText(secondRewardText_, std::to_string(tier->secondAmount));
  // A zero amount hides its column. Rank 30 falls in {21, 50}, so it shows 300 in the first column
  // and hides the second column and the badge.
  SetActive(firstReward_, tier->firstAmount > 0);
  SetActive(secondReward_, tier->secondAmount > 0);
  SetActive(badge_, tier->badge);
}

// ---- RankingPanel

void RankingPanel::Start() {
  // The overlay must go up before the loads start, because their callbacks are what take it down.
  Core::LoadingOverlay::ShowShared();
  if (returnButton_) returnButton_->OnClick().AddListener(Engine::Delegate<>(&OpenReturnScene));
  if (otherSceneButton_) {
    otherSceneButton_->OnClick().AddListener(Engine::Delegate<>(&OpenOtherScene));
  }
  LoadSummary();
  LoadEntries();
  refreshLoop_ = StartCoroutine(RefreshLoop());
}

void RankingPanel::OnDisable() {
  // The handle refers to no loop until Start has stored one. Stopping the loop does not cancel
  // requests already sent.
  if (refreshLoop_.IsRunning()) StopCoroutine(refreshLoop_);
}

Engine::Coroutine RankingPanel::RefreshLoop() {
  for (;;) {
    // The wait comes first because Start has just loaded both parts. The loads are not awaited, so
    // a slow answer does not delay the next round.
    co_yield Engine::WaitForSeconds(refreshInterval_);
    LoadSummary();
    LoadEntries();
  }
}

void RankingPanel::LoadSummary() {
  const std::string board = boardKey_;
  ScreenAction::Run(
      Engine::Ref<Engine::Behaviour>(this), LoadOptions("ranking summary"),
      [board] { return Http::PlayerDataApi::Get737(board); },
      [self = Engine::Ref<RankingPanel>(this)](std::shared_ptr<Dto::PlayerDataRecord737> summary) {
        if (self && summary) self->SetSummary(summary->rank, summary->score);
      })
      .Forget();
}

void RankingPanel::LoadEntries() {
  // Copied into the request lambda so that it reads nothing from the panel later.
  const std::string board = boardKey_;
  const std::int32_t argument = entryListArgument_;
  ScreenAction::Run(
      Engine::Ref<Engine::Behaviour>(this), LoadOptions("ranking entries"),
      [board, argument] { return Http::PlayerDataApi::Get736(board, argument); },
      [self = Engine::Ref<RankingPanel>(this)](std::shared_ptr<Dto::PlayerDataRecord736> answer) {
        if (self) {
          // A missing answer or list becomes an empty one, which clears the rows.
          self->BuildRows(answer && answer->entries
                              ? *answer->entries
                              : std::vector<std::shared_ptr<Dto::RankingEntry>>());
        }
        // Outside the check on self, so the overlay comes down even when the panel no longer
        // exists.
        Core::LoadingOverlay::HideShared();
      })
      .Forget();
}

void RankingPanel::BuildRows(const std::vector<std::shared_ptr<Dto::RankingEntry>>& entries) {
  if (!rowContainer_) return;
  const Engine::Ref<Engine::Transform> container = rowContainer_->GetTransform();
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the container
  // at once.
  for (std::int32_t i = container->ChildCount() - 1; i >= 0; --i) {
    Engine::Object::Destroy(container->GetChild(i)->GetGameObject());
  }
  // Tested after the clearing, so without a prefab the old rows still go and the list stays empty.
  if (!rowPrefab_) return;
  for (const std::shared_ptr<Dto::RankingEntry>& entry : entries) {
    if (!entry) continue;
    const Engine::Ref<Engine::GameObject> row =
        Engine::Object::Instantiate(rowPrefab_, container, false);
    if (const Engine::Ref<RankingRowView> view = row->GetComponent<RankingRowView>()) {
      view->Set(*entry);
    }
  }
}

void RankingPanel::SetSummary(std::int32_t rank, std::int32_t score) {
  SetText(scoreText_, std::to_string(score));
  const std::string rankText = std::to_string(rank);
  // The comparison is on text because the unranked marker is a string constant.
  SetText(rankText_, rankText == RankingTexts::kUnrankedRankText
                         ? std::string(RankingTexts::kUnrankedRankReplacement)
                         : rankText);
}

void RankingPanel::OpenReturnScene() { Core::ScreenNavigator::OpenHomeScene(); }

void RankingPanel::OpenOtherScene() { Core::ScreenNavigator::OpenHubSectionScene1(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RankingRowView)
ENGINE_DEFINE_FIELDS(Tarv::UI::RankingPanel)
