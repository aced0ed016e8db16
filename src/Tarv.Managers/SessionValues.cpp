#include "Tarv.Managers/SessionValues.h"

#include <memory>

#include "engine/runtime/StaticReset.h"

namespace Tarv::Managers {

namespace {

struct State {
  std::int64_t profileValue = 0;
  bool signedIn = false;
  std::string loginName;
  std::string playerId;
  std::int32_t selectionNumber = 0;
  std::string selectionKey;
  bool alternateMode = false;
  bool guidedBattle = false;
  bool guidedFinish = false;
  bool fixedKindLaunch = false;
  bool keepUnitsAlive = false;
  bool letOpponentsFall = false;
  bool commandTimerOff = false;
  bool openRequest = false;
};

State& Values() {
  static State state;
  return state;
}

}  // namespace

SessionValues::StateStore& SessionValues::Store() { return *Http::SessionStateStore::Require(); }
std::int64_t SessionValues::ProfileValue() { return Values().profileValue; }
void SessionValues::SetProfileValue(std::int64_t value) { Values().profileValue = value; }
bool SessionValues::SignedIn() { return Values().signedIn; }
void SessionValues::SetSignedIn(bool value) { Values().signedIn = value; }
const std::string& SessionValues::LoginName() { return Values().loginName; }
void SessionValues::SetLoginName(std::string name) { Values().loginName = std::move(name); }
const std::string& SessionValues::PlayerId() { return Values().playerId; }
void SessionValues::SetPlayerId(std::string id) { Values().playerId = std::move(id); }
std::int32_t SessionValues::SelectionNumber() { return Values().selectionNumber; }
void SessionValues::SetSelectionNumber(std::int32_t value) { Values().selectionNumber = value; }
const std::string& SessionValues::SelectionKey() { return Values().selectionKey; }
void SessionValues::SetSelectionKey(std::string key) { Values().selectionKey = std::move(key); }
bool SessionValues::AlternateMode() { return Values().alternateMode; }
void SessionValues::SetAlternateMode(bool value) { Values().alternateMode = value; }
bool SessionValues::GuidedBattle() { return Values().guidedBattle; }
void SessionValues::SetGuidedBattle(bool value) { Values().guidedBattle = value; }
bool SessionValues::GuidedFinish() { return Values().guidedFinish; }
void SessionValues::SetGuidedFinish(bool value) { Values().guidedFinish = value; }
// The stage scripts' names of the guided pair: one flag each, so a script's guarded battle is
// the guide's guided battle.
bool SessionValues::GuardedBattle() { return Values().guidedBattle; }
void SessionValues::SetGuardedBattle(bool value) { Values().guidedBattle = value; }
bool SessionValues::GuardReleased() { return Values().guidedFinish; }
void SessionValues::SetGuardReleased(bool value) { Values().guidedFinish = value; }
bool SessionValues::FixedKindLaunch() { return Values().fixedKindLaunch; }
void SessionValues::SetFixedKindLaunch(bool value) { Values().fixedKindLaunch = value; }
bool SessionValues::KeepUnitsAlive() { return Values().keepUnitsAlive; }
void SessionValues::SetKeepUnitsAlive(bool value) { Values().keepUnitsAlive = value; }
bool SessionValues::LetOpponentsFall() { return Values().letOpponentsFall; }
void SessionValues::SetLetOpponentsFall(bool value) { Values().letOpponentsFall = value; }
bool SessionValues::CommandTimerOff() { return Values().commandTimerOff; }
void SessionValues::SetCommandTimerOff(bool value) { Values().commandTimerOff = value; }

void SessionValues::Reset() {
  State& s = Values();
  Store().Invalidate();
  s.profileValue = 0;
  s.selectionNumber = 0;
  s.selectionKey.clear();
  s.playerId.clear();
  s.alternateMode = false;
  s.guidedBattle = false;
  s.guidedFinish = false;
  s.fixedKindLaunch = false;
  s.openRequest = false;
}

bool SessionValues::OpenRequest() { return Values().openRequest; }
void SessionValues::SetOpenRequest(bool value) { Values().openRequest = value; }

void SessionValues::ResetStatics() { Values() = State{}; }

}  // namespace Tarv::Managers

ENGINE_STATIC_RESET("Tarv::Managers::SessionValues",
                    { Tarv::Managers::SessionValues::ResetStatics(); })
