#pragma once
// The battle scene a catalogue entry opens (ReloadTarget), also the guided first battle's:
// the battle run of the launch family with a start of its own. The battle record comes from
// the entry detail that opened the scene (a static hand-over under the context key, whose
// content the detail has prepared) or, without one, from the backend here; the stage is the
// context key's; the entry's opponents override the stage script's. A victory plays the
// finish effect and the victory announcements, then reports the result to the account
// (AccountApi::Post415), credits wallet values A, B and D and shows the reward popup. Leaving
// the scene clears the guided-battle pair of the session values.
// Owned by: its GameObject; the hand-over is static. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.UI/Battle/Launch/BattleModeController.h"

namespace Tarv::UI::Panels {

class CatalogueBattleScene final : public BattleModeController {
  ENGINE_COMPONENT(CatalogueBattleScene, BattleModeController)

 public:
  using Record = std::shared_ptr<Dto::PlayerDataRecord742>;

  CatalogueBattleScene() = default;

  // The hand-over: one pending key and record for every instance. Take answers the record
  // only for the pending key (both cleared then); another key leaves them for a later take.
  static void SetPending(std::string key, Record record);
  static Record TakePending(const std::string& key);

  // Starts without the HUD binding (the scene's Start binds it and begins).
  void Begin() override;
  void OnVictory(std::int64_t value) override;
  // The finish effect, the victory announcements, then ReportVictory.
  void Finish(std::int64_t value);
  void ReportVictory(std::int64_t value) override;
  void ShowVictoryPopup(ResultAnswer answer);

  bool FromHandoff() const { return fromHandoff_; }
  const std::string& ContextKey() const { return contextKey_; }

 protected:
  void Start() override;
  void OnDestroy() override;

  std::string_view PresenceText() const override;
  bool ClearsSecondCourse() const override { return false; }
  bool SkipsRefresh(std::string_view) const override { return true; }
  std::string_view SpecialContentKey() const override { return {}; }
  std::function<void()> OnSpecialVictory() override { return nullptr; }
  Engine::Task<ResultAnswer> ReportResultCall(std::string battleId, LaunchReportIds ids,
                                              std::int64_t value) override;
  Engine::Task<void> PreloadStageAsync() override;
  std::shared_ptr<OpponentTable> StageOpponents() override;
  void AfterStageBound() override;
  int EndingListFor(std::string_view kind) const override;

 private:
  Engine::Task<void> StartAsync();
  // A failure of the start or the report: back to the hub for a stale context, else the
  // error notice.
  static void RouteFailure(std::exception_ptr error);

  std::string contextKey_;
  Record record_;
  bool fromHandoff_ = false;
};

}  // namespace Tarv::UI::Panels
