/*
 * Turns the profile's WalletE, taken as the level, and ValueF, taken as the stage, into a progress
 * display. Refresh gets the goal from TargetFor and derives the fill, the switchers and the texts
 * from it. IsAtMilestone tests the level without the stage. A missing profile or fill image throws
 * before anything on screen changes.
 */
#include "Tarv.UI/Kit/Widgets/MilestoneProgressView.h"

#include <cmath>
#include <string>

#include "Tarv.Data/TextUtil.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Widgets/KitWidgetTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

MilestoneProgressView::Target MilestoneProgressView::TargetFor(std::int64_t stage) {
  if (stage == 1 || stage == 2) return {40, 4};
  if (stage == 3 || stage == 4) return {60, 6};
  if (stage == 5 || stage == 6) return {80, 8};
  return {20, 2};
}

bool MilestoneProgressView::IsAtMilestone(const Managers::PlayerProfile& profile) {
  const std::int64_t level = profile.WalletE;
  if (level == 20) {
    if (!profile.FlagsA) {
      throw Engine::NullReferenceError("MilestoneProgressView: no first flag record");
    }
    return profile.FlagsA->First;
  }
  return level == 40 || level == 60 || level == 80;
}

void MilestoneProgressView::Refresh() {
  const Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  if (!manager || !manager->Profile) {
    throw Engine::NullReferenceError("MilestoneProgressView: no player profile");
  }
  const Managers::PlayerProfile& profile = *manager->Profile;
  const std::int64_t stage = profile.ValueF;
  const Target target = TargetFor(stage);
  const std::int64_t remaining = target.level - profile.WalletE;

  const Engine::Ref<Engine::Image> fill =
      fillObject_ ? fillObject_->GetComponent<Engine::Image>() : Engine::Ref<Engine::Image>();
  if (!fill) throw Engine::NullReferenceError("MilestoneProgressView: the fill has no image");
  // The fill covers the 20 levels below the target: level 50 in stage 3 aims at 60, so 10 remain
  // and the fill is 0.5; at level 60 none remain and it is 1.
  fill->SetFillAmount(std::fabs(1.0f - static_cast<float>(remaining) / 20.0f));

  stageSwitcher_->SetIndex(static_cast<std::int32_t>(stage));
  nextSwitcher_->SetIndex(target.milestone);

  const bool reached = IsAtMilestone(profile);
  statusText_->SetText(reached
                           ? std::string(KitWidgetTexts::kMilestoneReached)
                           : Engine::Format(KitWidgetTexts::kMilestoneRemainingFormat, remaining));
  stageText_->SetText(std::string(Data::TextUtil::LiteralForCodePair(static_cast<int>(stage))));
  nextText_->SetText(std::string(Data::TextUtil::LiteralForCodePair(target.milestone)));
  // Stays shown at level 20 while First is unset, even though a target of 20 then leaves 0 levels
  // to go.
  pendingObject_->SetActive(!reached);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MilestoneProgressView)
