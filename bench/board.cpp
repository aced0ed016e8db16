// The board's presentation costs, side by side in one run.
//  1. BM_BoardFrame: one whole frame of the live board in its scene (the tests' board scene:
//     six views, the own unit's selection glow and the target glow, three floating texts up,
//     one reaction flipbook showing, every turn-order marker sliding), against
//     BM_BareGlowRenders: the two glow builders' RenderToTexture and nothing else (goal: the
//     frame within 1.5x of the two renders). Built only with the tests (the scene is theirs).
//     The frame is timed on the monotonic clock around the step alone (manual time), so the
//     refill of what ended between two frames costs the figure nothing.
//  2. BM_FloatingTextLanesTick: one FloatingTextLanes::Tick over six anchors with six texts
//     up on each (36 plain texts rising and fading; per anchor three in its unflagged lane and
//     three in its flagged one, as damage texts and numbers come), against BM_PlainTextLoop: the
//     same arithmetic (elapsed, rise, fade, the lane's cooldown) on 36 plain structs, writing a
//     position and a colour each (goal: the lanes within 3x of the loop).
//     Both start their texts afresh (untimed) every kTicksPerScene ticks, so that every timed
//     tick does the same work however many iterations the library picks: left to run, the
//     plain loop's oldest texts end after about 2.5 million ticks and the rest soon after
//     (a run of half a second on a fast core is some twelve million), and from then on it
//     would time three compares a text.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/BattleView/FloatingTextLanes.h"
#include "Tarv.Game/BattleView/FloatingTextPool.h"
#include "Tarv.Game/BattleView/FloatingTextSettings.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#ifdef ORLITH_BOARD_SCENE_BENCH
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardReactionRelay.h"
#include "Tarv.Game/Board/BoardTimelineTrack.h"
#include "Tarv.Game/Board/PlayerBoardPresenter.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Visuals/SpriteFlipbook.h"
#include "Tarv.Models/Wire/SessionTextLine.h"
#include "tests/support/board/BoardTestScene.h"
#include "tests/support/board/SeededBoardBattle.h"
#include "tests/support/world/TestWorld.h"
#endif

namespace {

using Tarv::Game::BattleView::FloatingText;
using Tarv::Game::BattleView::FloatingTextLanes;
using Tarv::Game::BattleView::FloatingTextPool;
using Tarv::Game::BattleView::FloatingTextSettings;

constexpr int kAnchors = 6;
constexpr int kTextsPerAnchor = 6;
// Texts live long enough that none ends between two fresh starts; each tick moves them a
// little (enough to move every text), so each does its full rise-and-fade work every
// iteration.
constexpr float kDuration = 1000.0f;
constexpr float kTickSeconds = 1e-4f;
// Ticks between two fresh starts. Each tick adds at most 1.25e-4 s to an elapsed time below
// 1024 s (the float's step there is 6.1e-5), so the oldest plain text (699.9 s) is at most
// 950 s old at the last tick, and the oldest in the lanes (two spacings, 466.7 s) under
// 720 s: every text of both lives through every timed tick. Over the span the lanes' texts
// go through their fade in (the youngest, for its first 80 s) and their plateau.
constexpr std::int64_t kTicksPerScene = 2'000'000;

void FreshEngine() {
  Engine::StaticReset::ResetAll();
  Engine::Dispatcher::SetMainThread();
}

Engine::Ref<Engine::GameObject> MakeTextPrefab(const std::string& name) {
  Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
  object->SetActive(false);
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(200.0f, 80.0f));
  Engine::Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
  object->AddComponent<FloatingText>()->SetMainText(text);
  return object;
}

// Six anchors, each with three texts shown in its unflagged lane and three in its flagged one.
struct LaneScene {
  Engine::Ref<FloatingTextPool> pool;
  std::vector<Engine::Ref<Engine::GameObject>> anchors;
  std::unique_ptr<FloatingTextLanes> lanes;

  LaneScene() {
    Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("Pool");
    holder->SetActive(false);
    pool = holder->AddComponent<FloatingTextPool>();
    pool->SetPrefabs(MakeTextPrefab("TextA"), MakeTextPrefab("TextB"));
    pool->SetSize(kAnchors * kTextsPerAnchor);
    holder->SetActive(true);
    FloatingTextSettings settings;
    settings.duration = kDuration;
    settings.laneGap = 0.0f;
    lanes = std::make_unique<FloatingTextLanes>(pool, &settings);
    for (int a = 0; a < kAnchors; ++a) {
      anchors.push_back(Engine::GameObject::Create("Anchor"));
      for (int t = 0; t < kTextsPerAnchor; ++t)
        lanes->Enqueue(anchors.back()->GetTransform(), std::to_string(100 + t), "#ffcc00",
                       t % 2 == 1, false);
    }
    // One start per lane per tick, one spacing apart (all six up well within their life).
    for (int t = 0; t < kTextsPerAnchor / 2; ++t) lanes->Tick(lanes->Spacing());
  }
};

void BM_FloatingTextLanesTick(benchmark::State& state) {
  FreshEngine();
  auto scene = std::make_unique<LaneScene>();
  if (scene->lanes->Pending() != kAnchors * kTextsPerAnchor) {
    state.SkipWithError("the lanes did not start every text");
    return;
  }
  std::int64_t ticks = 0;
  for (auto _ : state) {
    if (++ticks > kTicksPerScene) {
      state.PauseTiming();
      scene.reset();
      FreshEngine();
      scene = std::make_unique<LaneScene>();
      ticks = 1;
      state.ResumeTiming();
    }
    scene->lanes->Tick(kTickSeconds);
    benchmark::ClobberMemory();
  }
  if (scene->lanes->Pending() != kAnchors * kTextsPerAnchor)
    state.SkipWithError("a text ended while the benchmark ran");
  state.SetItemsProcessed(state.iterations() * kAnchors * kTextsPerAnchor);
}
BENCHMARK(BM_FloatingTextLanesTick);

// What one text's tick computes, held in a plain struct.
struct PlainText {
  Engine::Vector2 start;
  Engine::Vector2 position;
  Engine::Color base;
  Engine::Color colour;
  float elapsed = 0.0f;
  float duration = kDuration;
  bool active = true;
};

struct PlainLane {
  float cooldown = 0.0f;
  std::array<PlainText, kTextsPerAnchor / 2> texts;
};

void BM_PlainTextLoop(benchmark::State& state) {
  std::array<PlainLane, 2 * kAnchors> lanes;
  const auto start = [&lanes] {
    lanes = {};
    for (auto& lane : lanes) {
      for (int t = 0; t < kTextsPerAnchor / 2; ++t) {
        lane.texts[t].start = Engine::Vector2(0.0f, 60.0f);
        lane.texts[t].elapsed = static_cast<float>(kTextsPerAnchor / 2 - t) * 233.3f;
        lane.texts[t].base = Engine::Color(1.0f, 0.8f, 0.0f, 1.0f);
      }
    }
  };
  start();
  std::int64_t ticks = 0;
  for (auto _ : state) {
    if (++ticks > kTicksPerScene) {
      state.PauseTiming();
      start();
      ticks = 1;
      state.ResumeTiming();
    }
    for (auto& lane : lanes) {
      for (int i = kTextsPerAnchor / 2 - 1; i >= 0; --i) {
        PlainText& text = lane.texts[i];
        if (!text.active) continue;
        text.elapsed += kTickSeconds;
        if (text.duration <= text.elapsed) {
          text.active = false;
          continue;
        }
        const float t = text.elapsed / text.duration;
        text.position = Engine::Vector2(text.start.x, text.start.y + t * 120.0f);
        const float fade =
            std::min(Engine::Mathf::Clamp01(t / 0.08f), Engine::Mathf::Clamp01((1.0f - t) / 0.22f));
        text.colour = Engine::Color(text.base.r, text.base.g, text.base.b, text.base.a * fade);
      }
      lane.cooldown = std::max(0.0f, lane.cooldown - kTickSeconds);
    }
    benchmark::DoNotOptimize(lanes);
    benchmark::ClobberMemory();
  }
  for (const auto& lane : lanes) {
    for (const PlainText& text : lane.texts) {
      if (!text.active) {
        state.SkipWithError("a text ended while the benchmark ran");
        return;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kAnchors * kTextsPerAnchor);
}
BENCHMARK(BM_PlainTextLoop);

#ifdef ORLITH_BOARD_SCENE_BENCH

// The board's own turn with everything the frame benchmark asks for up on screen.
struct BoardFrameScene {
  Orlith::Testing::TestWorld world;
  std::unique_ptr<Orlith::Testing::Board::BoardTestScene> scene;
  Engine::Ref<Tarv::Game::RealtimeClient> client;
  std::vector<Engine::Ref<Tarv::Core::SpriteMeshBuilder>> glows;
  std::string failure;

  BoardFrameScene() {
    namespace Board = Tarv::Game::Board;
    auto settings = std::make_shared<FloatingTextSettings>();
    settings->duration = 1.0e6f;  // the texts stay up for the whole run
    scene = std::make_unique<Orlith::Testing::Board::BoardTestScene>(world, settings);
    client = world.CreateWith<Tarv::Game::RealtimeClient>("Realtime");
    std::vector<Board::BoardTeamRecord> teamA, teamB;
    for (int i = 1; i <= 3; ++i) {
      Board::BoardTeamRecord party;
      party.unitId = "P" + std::to_string(i);
      party.kind = std::string(Tarv::Game::BattlePrep::BattleSideKeys::PlayerSideKey);
      teamA.push_back(party);
      Board::BoardTeamRecord opponent;
      opponent.unitId = "E" + std::to_string(i);
      opponent.kind = std::string(Tarv::Game::BattlePrep::BattleSideKeys::OpponentSideKey);
      teamB.push_back(opponent);
    }
    auto start = scene->presenter->StartAsync("P1", teamA, teamB);
    world.RunUntil([&] { return start.IsCompleted(); }, 2.0);
    if (!start.IsCompleted() || start.IsFaulted() || scene->presenter->Views().size() != 6) {
      failure = "the board did not start with six views";
      return;
    }
    Board::BoardState state;
    state.actingUnitId = "P1";
    state.defaultTargetId = "E2";
    for (const char* id : {"P1", "P2", "P3", "E1", "E2", "E3"})
      state.moves.push_back({id, 0.1f, 50.0f});
    scene->presenter->EnqueueStateUpdate(state);
    world.RunUntil([&] { return scene->presenter->CanChooseTarget(); }, 2.0);
    if (!scene->presenter->CanChooseTarget()) {
      failure = "the own turn did not open";
      return;
    }
    // Then every marker slides, for longer than the run lasts.
    std::vector<Tarv::Game::Board::TimelineMove> slides;
    for (const char* id : {"P1", "P2", "P3", "E1", "E2", "E3"})
      slides.push_back({1.0e5f, 90.0f, id});
    scene->track->MoveAll(slides, "P1");
    for (const char* id : {"P1", "E2"}) {
      auto figure = scene->presenter->GetView(id)->HighlightObject();
      glows.push_back(figure->GetComponent<Tarv::Core::SpriteMeshBuilder>());
    }
    world.StepFrames(30);  // the glows faded in
    Refill();
    world.Step();
    Refill();
    // The frame measures what it says: both glows on, three texts and the reaction up.
    std::size_t texts = 0;
    for (const char* id : {"P2", "E1", "E3"})
      texts += scene->presenter->GetView(id)->GetTransform()->Find("Head")->ChildCount() > 0;
    const auto shown = scene->relay->Displays().find("P2");
    if (glows.size() != 2 || glows[0]->Strength() < 1.0f || glows[1]->Strength() < 1.0f ||
        texts != 3 || shown == scene->relay->Displays().end() ||
        !shown->second.flipbook->IsShowing())
      failure = "the frame's scene is not all up";
  }

  // Three texts and one reaction up (a text or a reaction that ended is shown again).
  void Refill() {
    auto* popup = Tarv::Core::SceneReferenceRegistry::GetSlot2().Get();
    for (const char* id : {"P2", "E1", "E3"}) {
      auto head = scene->presenter->GetView(id)->GetTransform()->Find("Head");
      if (head->ChildCount() == 0) popup->ShowNumber(head, "-12", "#FF5040");
    }
    const auto& displays = scene->relay->Displays();
    auto shown = displays.find("P2");
    if (shown == displays.end() || !shown->second.flipbook ||
        !shown->second.flipbook->IsShowing()) {
      auto line = std::make_shared<Tarv::Models::SessionTextLine>();
      line->Sender = "P2";
      line->Line = std::string(Orlith::Testing::Board::kBoardReactionKey);
      client->SessionTextReceived.Invoke(line);
    }
  }
};

void BM_BoardFrame(benchmark::State& state) {
  Engine::StaticReset::ResetAll();
  BoardFrameScene board;
  if (!board.failure.empty()) {
    state.SkipWithError(board.failure.c_str());
    return;
  }
  // Each frame timed alone on the monotonic clock (manual time): the refill between frames is
  // no part of the figure, and the timer's pause and resume (a thread CPU clock read each, a
  // system call) would cost a good part of a frame themselves.
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    board.world.Step();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    board.Refill();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoardFrame)->UseManualTime();

void BM_BareGlowRenders(benchmark::State& state) {
  Engine::StaticReset::ResetAll();
  BoardFrameScene board;
  if (!board.failure.empty()) {
    state.SkipWithError(board.failure.c_str());
    return;
  }
  for (auto _ : state) {
    for (const auto& glow : board.glows) glow->RenderToTexture();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareGlowRenders);

#endif  // ORLITH_BOARD_SCENE_BENCH

}  // namespace

BENCHMARK_MAIN();
