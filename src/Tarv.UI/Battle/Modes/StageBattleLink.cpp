/*
 * Hands a list entry's key to the stage battle scene through a shared static, which has to be set
 * before the load begins.
 */
#include "Tarv.UI/Battle/Modes/StageBattleLink.h"

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/BattleSceneKey.h"
#include "Tarv.UI/Battle/Modes/StageBattleTexts.h"

namespace Tarv::UI::DataScreens {

void StageBattleLink::Open() {
  Managers::BattleSceneKey::Value = contentKey_;
  Core::ScreenNavigator::LoadBuiltInScene(std::string(StageBattleTexts::kStageSceneName));
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::StageBattleLink)
