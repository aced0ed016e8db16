/*
 * Lets a test follow a battle as one ordered list of text lines. The test owns the log and passes
 * it by reference to the recorders, so it has to outlive them. Calls into the seams add their line
 * first and then answer from public fields that the test fills beforehand, while plain queries and
 * the popup presenter's idle handling leave no line. Asynchronous calls answer a finished task,
 * except where a completion source is set to let the test hold the battle at that point.
 */
#pragma once
// Recording forms of the battle's presentation seams, for tests and the battle harness: each
// writes what it was asked as one text line into a shared call log (so the order across seams
// shows) and answers what the test scripted. The popup presenter's busy state is the test's to
// set; its kept callbacks run when the test clears it.
// Owned by: the test. Thread: the test's thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "engine/runtime/Task.h"

namespace Orlith::Testing {

using CallLog = std::vector<std::string>;

// The game objects passed to ShowAction, PlayMove and EndMove are dropped, so a log line cannot
// tell which objects were used. EffectRoot and PlacedSummons answer without a line.
class RecordingStagePresenter final : public Tarv::Game::BattleStagePresenter {
 public:
  explicit RecordingStagePresenter(CallLog& log) : log_(log) {}

  void ResetView() override { log_.push_back("stage.ResetView"); }
  void ShowAction(const std::string& key, const std::string& anchor,
                  const Engine::Ref<Engine::GameObject>&, const Engine::Ref<Engine::GameObject>&,
                  bool selfTargeted) override {
    // Produces for example "stage.ShowAction:key|anchor|self". Tests compare whole lines, so a
    // change of separator or order changes what they must expect.
    log_.push_back("stage.ShowAction:" + key + "|" + anchor + "|" +
                   (selfTargeted ? "self" : "other"));
  }
  void PlaceActor(const Engine::Ref<Engine::GameObject>& focus) override {
    log_.push_back(std::string("stage.PlaceActor:") + (focus ? focus->Name() : "none"));
  }
  void PlayMove(const std::string& kind, const std::string& tag,
                const Engine::Ref<Engine::GameObject>&, const Engine::Ref<Engine::GameObject>&,
                bool flag) override {
    log_.push_back("stage.PlayMove:" + kind + "|" + tag + "|" + (flag ? "1" : "0"));
  }
  void EndMove(const Engine::Ref<Engine::GameObject>&, bool flag) override {
    log_.push_back(std::string("stage.EndMove:") + (flag ? "1" : "0"));
  }
  void ClearMove() override { log_.push_back("stage.ClearMove"); }
  Engine::Ref<Engine::GameObject> EffectRoot() override { return effectRoot; }
  // Answers an empty reference for any name, so code under test takes its path for an anchor that
  // was not found.
  Engine::Ref<Engine::GameObject> FindAnchor(const std::string& name) override {
    log_.push_back("stage.FindAnchor:" + name);
    return {};
  }
  // Hands out the raw pointers the test stored. They are not owned here, so the units have to stay
  // alive as long as the battle uses them.
  std::vector<Tarv::DataGame::BattleUnit*> PlacedSummons() override { return summons; }
  void PrepareSlots(std::int32_t partyCount, std::int32_t opponentCount) override {
    log_.push_back("stage.PrepareSlots:" + std::to_string(partyCount) + "," +
                   std::to_string(opponentCount));
  }
  // Views appear in list order and a null view keeps its place, as in
  // "stage.ShowUnitViews:a,null,b".
  Engine::Task<void> ShowUnitViewsAsync(const Tarv::Game::BattleUnitViewList& views,
                                        Engine::CancellationToken) override {
    std::string line = "stage.ShowUnitViews:";
    for (std::size_t i = 0; i < views.size(); ++i) {
      line += (i == 0 ? "" : ",") + (views[i] ? views[i]->UnitId() : std::string("null"));
    }
    log_.push_back(line);
    // The line is already in the log when the held task goes out, so a test can wait for the line
    // and then complete the source. The source stays set, so a later call gets its task as well.
    if (showViews) return showViews->GetTask();
    return Engine::CompletedTask();
  }

  Engine::Ref<Engine::GameObject> effectRoot;
  std::vector<Tarv::DataGame::BattleUnit*> summons;
  // When set, ShowUnitViewsAsync answers its task (the test completes it).
  std::optional<Engine::TaskCompletionSource<void>> showViews;

 private:
  CallLog& log_;
};

class RecordingHighlighter final : public Tarv::Game::TurnHighlighter {
 public:
  explicit RecordingHighlighter(CallLog& log) : log_(log) {}
  // A null unit is a valid request and is logged as "none".
  void ShowActor(Tarv::DataGame::BattleUnit* unit) override {
    log_.push_back("highlight.Actor:" + (unit ? unit->GetId() : std::string("none")));
  }
  void ShowTarget(Tarv::DataGame::BattleUnit* unit) override {
    log_.push_back("highlight.Target:" + (unit ? unit->GetId() : std::string("none")));
  }

 private:
  CallLog& log_;
};

// A loaded unit view: present until the test says otherwise.
class RecordingUnitView final : public Tarv::Game::BattleUnitView {
 public:
  void SetUnitId(const std::string& unitId) override { unitId_ = unitId; }
  const std::string& UnitId() const override { return unitId_; }
  bool IsPresent() const override { return present; }
  // Set this to false to make a loaded view report itself as gone. The loader hands out the same
  // shared object, so the change is seen by whoever holds the view.
  bool present = true;

 private:
  std::string unitId_;
};

// Answers the scripted views (one entry per profile; a missing script entry is a failed view,
// reported to the warning callback).
class RecordingViewLoader final : public Tarv::Game::UnitViewLoader {
 public:
  explicit RecordingViewLoader(CallLog& log) : log_(log) {}
  // The two view callbacks are ignored, so code that waits for them gets no signal from this
  // loader; results come through the returned list and the warnings.
  Engine::Task<Tarv::Game::BattleUnitViewList> LoadAsync(
      const std::vector<std::shared_ptr<Tarv::Managers::UnitProfile>>& profiles, ViewCallback,
      ViewCallback, Engine::CancellationToken, WarningCallback warning) override {
    log_.push_back("views.Load:" + std::to_string(profiles.size()));
    // The answer is as long as the profile list and starts out null, so positions match the
    // profiles. With three profiles and one scripted view, the answer is that view and two nulls,
    // with warnings for view 1 and view 2. Scripted views beyond the profiles are ignored.
    Tarv::Game::BattleUnitViewList answer(profiles.size());
    for (std::size_t i = 0; i < profiles.size(); ++i) {
      if (i < views.size() && views[i]) {
        answer[i] = views[i];
      } else if (warning) {
        warning("view " + std::to_string(i) + " failed");
      }
    }
    return Engine::FromResult(std::move(answer));
  }
  std::vector<std::shared_ptr<RecordingUnitView>> views;

 private:
  CallLog& log_;
};

// Content preparation: answers the scripted key set, optionally held until the test releases
// it, and registers the scripted effect keys for every profile.
class RecordingBattleContent final : public Tarv::Game::BattleContent {
 public:
  explicit RecordingBattleContent(CallLog& log) : log_(log) {}
  Engine::Task<Tarv::Core::ContentKeySet> PrepareAsync(
      const std::vector<Tarv::DataGame::BattleUnit*>& units,
      const std::vector<Tarv::DataGame::BattleUnit*>& extra, Engine::CancellationToken) override {
    log_.push_back("content.Prepare:" + std::to_string(units.size()) + "," +
                   std::to_string(extra.size()));
    // When held, the key set is whatever the test completes the source with; otherwise the answer
    // is a default-constructed set. The prepare line is logged before the wait in both cases.
    if (hold) return hold->GetTask();
    return Engine::FromResult(Tarv::Core::ContentKeySet{});
  }
  Engine::Task<void> PreloadVisualsAsync(const Tarv::Core::ContentKeySet&,
                                         Engine::CancellationToken) override {
    log_.push_back("content.PreloadVisuals");
    return Engine::CompletedTask();
  }
  void RegisterProfileKeys(const Tarv::Managers::UnitProfile&, std::set<std::string>& primary,
                           std::set<std::string>& secondary) override {
    log_.push_back("content.RegisterProfileKeys");
    // Keys are added to what the caller's sets already hold, and repeated registrations collapse
    // because these are sets. The profile is not looked at, so different profiles register the
    // same keys.
    primary.insert(primaryKeys.begin(), primaryKeys.end());
    secondary.insert(secondaryKeys.begin(), secondaryKeys.end());
  }

  std::optional<Engine::TaskCompletionSource<Tarv::Core::ContentKeySet>> hold;
  std::vector<std::string> primaryKeys;
  std::vector<std::string> secondaryKeys;

 private:
  CallLog& log_;
};

// Writes each observer event as a line.
class RecordingObserver final : public Tarv::Game::BattleObserver {
 public:
  explicit RecordingObserver(CallLog& log) : log_(log) {}
  void TurnStarted(const Tarv::DataGame::BattleUnit& unit) override {
    log_.push_back("turn:" + unit.GetId());
  }
  void ActionStarted(const Tarv::DataGame::BattleUnit& actor, const std::string& kind,
                     const std::string& skillKey,
                     const std::vector<std::string>& targetIds) override {
    // Gives for example "action:a|kind|skill|t1,t2". With no targets the line still ends in the
    // last bar.
    std::string line = "action:" + actor.GetId() + "|" + kind + "|" + skillKey + "|";
    for (std::size_t i = 0; i < targetIds.size(); ++i) line += (i ? "," : "") + targetIds[i];
    log_.push_back(line);
  }
  void UnitChanged(const Tarv::DataGame::BattleUnit& unit) override {
    log_.push_back("unit:" + unit.GetId());
  }
  void Step(std::int32_t done, std::int32_t expected) override {
    log_.push_back("step:" + std::to_string(done) + "/" + std::to_string(expected));
  }
  void StatusChanged(const std::string& unitId, const std::string& key,
                     std::int32_t count) override {
    log_.push_back("status:" + unitId + "|" + key + "|" + std::to_string(count));
  }
  void ActionEnded(const Tarv::DataGame::BattleUnit& actor) override {
    log_.push_back("ended:" + actor.GetId());
  }
  // The prefix is "finish:", while the end of a single action is logged as "ended:", so a search
  // for one does not match the other.
  void BattleEnded(const std::string& result) override { log_.push_back("finish:" + result); }

 private:
  CallLog& log_;
};

// The slot-2 popup presenter: popups as lines, busy while the test says so; callbacks kept
// while busy run when SetBusy(false) ends it.
class RecordingPopupPresenter final : public Tarv::Core::IUnitPopupPresenterSlot {
 public:
  explicit RecordingPopupPresenter(CallLog& log) : log_(log) {}
  // The transform is dropped, so the log shows the text and style of a popup but not where it
  // appeared.
  void ShowText(const Engine::Ref<Engine::Transform>&, const std::string& text,
                const std::string& style) override {
    log_.push_back("popup.Text:" + text + "|" + style);
  }
  void ShowNumber(const Engine::Ref<Engine::Transform>&, const std::string& number,
                  const std::string& style) override {
    log_.push_back("popup.Number:" + number + "|" + style);
  }
  void ShowCriticalNumber(const Engine::Ref<Engine::Transform>&, const std::string& number,
                          const std::string& style) override {
    log_.push_back("popup.Critical:" + number + "|" + style);
  }
  bool IsBusy() const override { return busy_; }
  // An empty callback is ignored. While idle the callback runs inside this call, before it
  // returns; while busy it is kept in arrival order.
  void CallWhenIdle(std::function<void()> callback) override {
    if (!callback) return;
    if (!busy_) {
      callback();
      return;
    }
    kept_.push_back(std::move(callback));
  }
  // Drops the kept callbacks without running them and leaves the busy state as it is.
  void CancelCall() override { kept_.clear(); }
  // Goes idle without running the kept callbacks, which is the difference from SetBusy(false).
  void Reset() override {
    busy_ = false;
    kept_.clear();
  }
  void SetBusy(bool busy) {
    busy_ = busy;
    if (busy_) return;
    // The kept callbacks are moved out before they run, because a callback may call CallWhenIdle
    // or SetBusy itself, and changing kept_ during a loop over it would invalidate the iteration.
    // If one of them makes the presenter busy again, the rest of this batch still runs, and newly
    // kept ones wait for the next release.
    std::vector<std::function<void()>> kept = std::move(kept_);
    kept_.clear();
    for (auto& callback : kept) callback();
  }

 private:
  CallLog& log_;
  bool busy_ = false;
  std::vector<std::function<void()>> kept_;
};

}  // namespace Orlith::Testing
