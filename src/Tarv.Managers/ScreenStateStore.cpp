#include "Tarv.Managers/ScreenStateStore.h"

#include "Tarv.Managers/BattleSceneKey.h"
#include "Tarv.Managers/ContentEntryArgs.h"
#include "Tarv.Managers/ManagerTexts.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Managers {

void ScreenStateStore::Reset() {
  SectionText.clear();
  SectionNumber = 0;
  PendingId = 0;
  PanelText.clear();
  PanelHolder = std::make_shared<ScreenTextHolder>();
  SharedHolder = std::make_shared<SharedTextHolder>();
  ListPair = std::make_shared<ScreenTextPair>();
  ListNumber = std::make_shared<ScreenNumberHolder>();
  Selection = std::make_shared<ScreenSelection>();
  ModeText.reset();
  StageKey = std::string(ManagerTexts::kDefaultStageKey);
  PendingIdB = 0;
  SessionRecord = std::make_shared<ScreenObjectHolder>();
  SessionMode = 0;
  SessionText.clear();
  SessionCode.clear();
  FlowMode = false;
  EncounterKey.clear();
  EventEntries.clear();
  BattleSceneKey::Value.clear();
  ContentEntryArgs::Current = std::make_shared<ContentEntryArgs>();
}

void ScreenStateStore::ResetStatics() {
  Reset();
  VolumeText = std::string(ManagerTexts::kDefaultVolume);
  FrameRateText = std::string(ManagerTexts::kDefaultFrameRate);
  ResolutionText = std::string(ManagerTexts::kDefaultResolution);
  QualityText = std::string(ManagerTexts::kDefaultQuality);
  Fullscreen = false;
  JumpPending = false;
  JumpTextA.reset();
  JumpTextB.reset();
  ReturnFlag = true;
}

}  // namespace Tarv::Managers

ENGINE_STATIC_RESET("Tarv::Managers::ScreenStateStore",
                    { Tarv::Managers::ScreenStateStore::ResetStatics(); })
