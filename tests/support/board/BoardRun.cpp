/*
 * Plays a seeded battle on the board through a real client connected to a loopback service, and
 * collects what the board did. The battle is worked out first as a list of timed pushes; the frame
 * loop then sends each one when it is due and waits until SessionDriver has counted its arrival,
 * which keeps network timing out of the frame order. A push that opens an own turn holds back the
 * later ones until the simulated player acts or the wait runs out. The trace, shots, sent targets
 * and logs end up in the result, and a run that breaks off early returns with its failure text
 * set.
 */
#include "tests/support/board/BoardRun.h"

#include <chrono>
#include <exception>
#include <memory>
#include <thread>
#include <utility>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Rendering/SpriteGlowHighlight.h"
#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/Board/BoardRecords.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Models/Wire/PresenterTextPayload.h"
#include "engine/records/Record.h"
#include "engine/scene/Time.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/board/BoardTestScene.h"
#include "tests/support/board/BoardTrace.h"
#include "tests/support/board/BoardTraceViews.h"
#include "tests/support/realtime/RealtimeBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing::Board {
namespace {

using Engine::Ref;
using Tarv::Game::RealtimeClient;
namespace Records = Tarv::Game::Board::BoardRecords;
namespace Realtime = Tarv::Config::ProtocolTexts::Realtime;

// Board frames before the battle's frame 0 (the board is set up by then).
constexpr std::int64_t kLeadFrames = 30;
// Frames the board runs on after its end event, so that the trace shows it settle.
constexpr std::int64_t kTailFrames = 90;
// Real seconds that bound a hang of the socket (never a speed goal).
constexpr double kHangSeconds = 20.0;

// Turns the client's events into presenter calls, as the live session views do.
class SessionDriver {
 public:
  SessionDriver(Ref<RealtimeClient> client, Ref<Tarv::Game::Board::PlayerBoardPresenter> presenter)
      : client_(std::move(client)), presenter_(std::move(presenter)) {
    snapshots_ = client_->BoardSnapshotReceived.Add(
        [this](RealtimeClient::Record<Tarv::Models::BoardSnapshot> r) {
          // Counted before the null checks, because the push loop waits on this number and would
          // run into its deadline if a record without content were not counted.
          ++delivered;
          ++states;
          if (r && presenter_) presenter_->EnqueueStateUpdate(Records::ToState(*r));
        });
    sides_ = client_->BoardSidesReceived.Add(
        [this](RealtimeClient::Record<Tarv::Models::BoardSidesPayload> r) {
          ++delivered;
          if (r && presenter_) presenter_->EnqueueViewAction(Records::ToScript(*r));
        });
    ended_ = client_->SessionEnded.Add(
        [this](RealtimeClient::Record<Tarv::Models::SessionEndedPayload> r) {
          ++delivered;
          if (r && presenter_) presenter_->BeginEnd(Records::ToEnd(*r));
        });
    // The relay shows reactions itself; the driver only counts them in.
    texts_ = client_->SessionTextReceived.Add(
        [this](RealtimeClient::Record<Tarv::Models::SessionTextLine>) { ++delivered; });
  }
  // The handlers capture this and the client outlives the driver, so they must be removed here or
  // a later event would call into a destroyed object.
  ~SessionDriver() {
    if (!client_) return;
    client_->BoardSnapshotReceived.Remove(snapshots_);
    client_->BoardSidesReceived.Remove(sides_);
    client_->SessionEnded.Remove(ended_);
    client_->SessionTextReceived.Remove(texts_);
  }
  // A copy would hold the same tokens and remove the original's handlers when it is destroyed.
  SessionDriver(const SessionDriver&) = delete;
  SessionDriver& operator=(const SessionDriver&) = delete;

  // Events of all four kinds. PlayBoardRun relies on each push raising exactly one of them.
  std::int64_t delivered = 0;
  std::int64_t states = 0;

 private:
  Ref<RealtimeClient> client_;
  Ref<Tarv::Game::Board::PlayerBoardPresenter> presenter_;
  Engine::EventToken snapshots_, sides_, ended_, texts_;
};

// True as soon as one view's figure has its secondary glow on; views without a figure or a glow
// component are skipped.
bool AnyTargetGlow(const Tarv::Game::Board::BattleBoardPresenter& presenter) {
  for (const auto& [id, view] : presenter.Views()) {
    if (!view) continue;
    Ref<Engine::GameObject> figure = view->HighlightObject();
    if (!figure) continue;
    if (auto toggle = figure->GetComponentInChildren<Tarv::Core::SpriteGlowHighlight>(true))
      if (toggle->SecondaryActive()) return true;
  }
  return false;
}

bool AnyText(const BoardTestScene& scene) {
  for (const auto& [id, view] : scene.presenter->Views()) {
    if (!view) continue;
    if (Ref<Engine::Transform> head = view->GetTransform()->Find("Head"))
      if (head->ChildCount() > 0 &&
          !head->GetGameObject()
               ->GetComponentsInChildren<Tarv::Game::BattleView::FloatingText>(false)
               .empty())
        return true;
  }
  return false;
}

// A payload without text becomes an empty entry, while a message without any payload is left out.
std::vector<std::string> SentTargets(const TestSupport::RealtimeBackend& service) {
  std::vector<std::string> out;
  for (const auto& message : service.Received(std::string(Realtime::kPresenterTextType))) {
    if (!message.Payload) continue;
    const auto payload = Engine::FromMsgPack<Tarv::Models::PresenterTextPayload>(*message.Payload);
    out.push_back(payload.Text.value_or(""));
  }
  return out;
}

}  // namespace

BoardRunResult PlayBoardRun(const BoardRunOptions& options) {
  BoardRunResult run;
  run.battle = SeededBoardBattle(options.seed);
  if (!run.battle.errors.empty()) {
    run.failure = "the battle logged: " + run.battle.errors.front();
    return run;
  }

  TestWorld world;
  TestSupport::LoopbackBackend backend;
  TestSupport::RealtimeBackend service(backend, "/realtime",
                                       TestSupport::RealtimeBackend::Opening::WelcomeJoined);
  Tarv::Config::SessionTokens::SetToken(std::string("board-token"));
  Ref<RealtimeClient> client = world.CreateWith<RealtimeClient>("Realtime");
  client->Connect(service.Url());
  // Joining depends on socket traffic, so this wait is bounded by real seconds and not by frames.
  if (!world.RunUntilRealTime(
          [&] { return client->State() == Tarv::Game::RealtimeConnectionState::InSession; },
          kHangSeconds)) {
    run.failure = "the client did not join the session";
    return run;
  }

  // Log entries from before this point, such as those of the connection, are not counted as the
  // run's errors or warnings.
  const std::size_t logsBefore = world.Logs().size();
  {
    // The block ends the trace, driver and scene before the logs are collected, so errors logged
    // by their teardown are included, and the driver unhooks while the client still exists.
    BoardTestScene scene(world);
    SessionDriver driver(client, scene.presenter);
    std::vector<std::string> choices;
    scene.presenter->Ended.Add([&run](bool won, std::int32_t value, std::string) {
      run.ended.push_back({won, value});
    });
    BoardTrace trace(scene, [&] { return choices; });
    // A choice is recorded twice: in choices for the trace, and as a real message that SentTargets
    // later reads back from the service.
    scene.presenter->SetTargetSender([&](const std::string& id) {
      choices.push_back("target:" + id);
      client->SendPresenterText(id);
    });

    auto start =
        scene.presenter->StartAsync(run.battle.ownUnitId, run.battle.teamA, run.battle.teamB);
    world.RunUntil([&] { return start.IsCompleted(); }, 2.0);
    if (!start.IsCompleted() || start.IsFaulted()) {
      run.failure = start.IsCompleted() ? "the board's start failed" : "the board did not start";
      if (start.IsCompleted()) {
        // Result() is called only to rethrow the start's exception, so that its text can join the
        // failure.
        try {
          start.Result();
        } catch (const std::exception& error) {
          run.failure += std::string(": ") + error.what();
        }
      }
      for (const Engine::LogEntry& entry : world.Logs())
        if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
          run.failure += "\n  logged: " + entry.text;
      return run;
    }

    std::size_t next = 0;
    // Own turns sent so far, and the last one the player had.
    std::size_t ownTurns = 0;
    // The number of the last own turn played, not a count. If turn 1 is missed and turn 2 is
    // played, it goes from 0 to 2.
    std::size_t playedTurns = 0;
    std::int64_t endedAt = -1;
    // The frame at which an own turn was pushed, or -1 when there is no wait; while it is set, no
    // push goes out.
    std::int64_t waitingTurnSince = -1;
    bool settling = false;
    std::int64_t settles = 0;
    const auto& pushes = run.battle.pushes;
    std::int64_t frame = 0;
    for (; frame < options.frameLimit; ++frame) {
      // The pushes due before this frame, each handled by the client before the next.
      // The server waits for the player's turn after an own turn's state update.
      if (waitingTurnSince >= 0 && frame - waitingTurnSince > kOwnTurnWaitFrames) {
        // Reached one frame after kOwnTurnWaitFrames have passed. Clearing the mark lets held
        // pushes go out again in this same frame.
        waitingTurnSince = -1;
        ++run.ownTurnsMissed;
        trace.Note("turn", "missed");
      }
      // A push for battle frame 12 is due at board frame 42. Several may go out in one frame, but
      // an own turn's push sets the wait and so is the last one. Pushes held past their frame
      // follow as soon as the wait ends.
      while (waitingTurnSince < 0 && next < pushes.size() &&
             pushes[next].frame + kLeadFrames <= frame) {
        if (pushes[next].ownTurn) {
          waitingTurnSince = frame;
          ++ownTurns;
        }
        // Taken before the push, so that an event arriving during the call itself is still
        // counted.
        const std::int64_t expected = driver.delivered + 1;
        service.Push(pushes[next].reply);
        ++next;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (driver.delivered < expected) {
          if (!TestWorld::SettleNetwork() || std::chrono::steady_clock::now() > deadline) {
            // next has already moved on, so the number in the message is 1-based.
            run.failure = "push " + std::to_string(next) + " was not delivered";
            return run;
          }
          if (driver.delivered < expected)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }
      // Counts only the change from not settling to settling; a settle that lasts many frames
      // counts once.
      if (!settling && scene.presenter->AwaitingStateSettle()) ++settles;
      settling = scene.presenter->AwaitingStateSettle();
      // Freezes at most once, and not at all when freezeAfterState is 0. With freezeAfterState 2,
      // freezeFrames 60 and the second settle seen at frame 200, frames 200 to 259 are stepped
      // with time scale 0. Pushes still go out meanwhile.
      if (run.frozenFrom < 0 && options.freezeAfterState > 0 &&
          settles >= options.freezeAfterState) {
        run.frozenFrom = frame;
        run.frozenTo = frame + options.freezeFrames;
        Engine::Time::SetTimeScale(0.0f);
      }
      // Comes before Step, so frame frozenTo itself already runs at normal speed.
      if (frame == run.frozenTo) Engine::Time::SetTimeScale(1.0f);
      world.Step();

      // The player: on an own turn, the opponent the leader attacked, once per turn.
      if (scene.presenter->CanChooseTarget() && playedTurns < ownTurns &&
          ownTurns <= run.battle.ownTargets.size()) {
        // Marks the turn as played before the click, so it is not played again while the board
        // still allows a choice.
        playedTurns = ownTurns;
        waitingTurnSince = -1;
        // The own turns sent so far pick the target: the third own turn uses ownTargets[2]. An
        // empty entry is a turn played without a click, noted as "played".
        const std::string& target = run.battle.ownTargets[ownTurns - 1];
        trace.Note("turn", target.empty() ? std::string("played") : target);
        if (!target.empty()) {
          if (auto view = scene.presenter->GetView(target).As<TraceUnitView>()) view->Click();
        }
      }

      if (options.capture) {
        // An empty shot means not taken yet, so only the first frame with a glow, and below the
        // first with a text, is captured.
        if (run.targetGlowShot.empty() && AnyTargetGlow(*scene.presenter))
          run.targetGlowShot = scene.CapturePng();
        if (run.hitShot.empty() && AnyText(scene)) run.hitShot = scene.CapturePng();
      }
      if (endedAt < 0 && !run.ended.empty()) {
        endedAt = frame;
        trace.Note("ended", run.ended.back().first ? "won" : "lost");
      }
      trace.Sample(frame);
      // A board that ended at frame 500 runs on to frame 590 and stops there, provided every push
      // has been sent; otherwise it goes on until that is so or the frame limit is reached.
      if (endedAt >= 0 && frame >= endedAt + kTailFrames && next == pushes.size()) break;
    }
    // The loop can finish while a freeze is still on, and the time scale is shared by everything
    // that runs afterwards.
    Engine::Time::SetTimeScale(1.0f);
    if (options.capture && endedAt >= 0) run.endShot = scene.CapturePng();
    run.shotDifferences = scene.shotDifferences;
    // After a break this is the index of the last frame played; at the limit it equals frameLimit.
    run.frames = frame;
    run.trace = trace.Text();
    run.queuedAtEnd = scene.presenter->QueuedActions();
    run.idleAtEnd = scene.presenter->IsIdle();
    // Unlike the early returns, this failure comes with the trace and shots filled in, so the
    // result shows how far the board got.
    if (endedAt < 0) run.failure = "the board did not end within the frame limit";
  }
  // Lets target messages still on their way reach the service before they are read.
  world.SettleNetwork();
  run.sentTargets = SentTargets(service);
  const std::vector<Engine::LogEntry> logs = world.Logs();
  // Logged errors do not set failure; the caller has to check errors and warnings itself.
  for (std::size_t i = logsBefore; i < logs.size(); ++i) {
    if (logs[i].type == Engine::LogType::Error || logs[i].type == Engine::LogType::Exception)
      run.errors.push_back(logs[i].text);
    if (logs[i].type == Engine::LogType::Warning) run.warnings.push_back(logs[i].text);
  }
  // Done after the logs are read, so whatever the disconnect logs is not counted against the run.
  client->Disconnect();
  world.SettleNetwork();
  return run;
}

}  // namespace Orlith::Testing::Board
