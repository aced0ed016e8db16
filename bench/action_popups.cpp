// The hub's chat and layout widgets beside their anchors, in one run:
//   BM_ChatPanelRebuild / BM_PlainChatLines: the realtime chat panel rebuilding its 50 lines on
//     an added feed entry, against setting the same 50 lines' texts and marks directly from the
//     same entries (goal: within 1.5x).
//   BM_OverflowRelayout / BM_PlainOverflowLoop: the overflow stack's pass over 32 items in
//     overflow (no allocation once the items have their components), against a plain loop
//     reading 32 heights and setting 32 canvas groups (goal: within 2x).
// The chat panel's delayed scroll steps are run off the clock every 64 rebuilds, so the host's
// queue stays short.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Managers/Channel/RealtimeChannel.h"
#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.Models/Wire/ChannelFeedSnapshot.h"
#include "Tarv.Models/Wire/ChannelReply.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.UI/Social/Chat/RealtimeEventSubscriber.h"
#include "Tarv.UI/Kit/Layout/OverflowStackLayout.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using namespace Tarv;
namespace Texts = Config::ProtocolTexts::Channel;

constexpr int kLines = 50;
constexpr int kItems = 32;

Models::ChannelReply SnapshotOf(int count) {
  Models::ChannelFeedSnapshot snapshot;
  auto& entries = snapshot.Entries.emplace();
  for (int i = 0; i < count; ++i) {
    auto entry = std::make_shared<Models::ChannelFeedEntry>();
    entry->Int0 = i;
    entry->Text1 = "Player" + std::to_string(i);
    entry->Int2 = i;
    entry->Int3 = i % 3;
    entry->Flag4 = i % 2 == 0;
    entry->Text5 = "a line of chat number " + std::to_string(i);
    entries.push_back(entry);
  }
  Models::ChannelReply reply;
  reply.Kind = std::string(Texts::kFeedKind);
  reply.Type = std::string(Texts::kFeedSnapshotType);
  reply.Payload = Engine::ToMsgPack(snapshot);
  return reply;
}

struct ChatBench {
  Orlith::Testing::TestWorld world;
  Engine::Ref<Managers::RealtimeChannel> channel = world.CreateWith<Managers::RealtimeChannel>("Channel");
  Engine::Ref<UI::RealtimeEventSubscriber> panel;
  ChatBench() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    world.Step();
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Chat/RealtimeChatPanel");
    Engine::Ref<Engine::GameObject> root = Engine::Object::Instantiate(prefab);
    panel = root->GetComponentInChildren<UI::RealtimeEventSubscriber>(true);
    world.Step();
    channel->Feed().HandleMessage(SnapshotOf(kLines));
    world.Step(0.2);
  }
};

void BM_ChatPanelRebuild(benchmark::State& state) {
  ChatBench bench;
  int count = 0;
  for (auto _ : state) {
    bench.channel->Feed().EntryAdded.Invoke();
    if (++count % 64 == 0) {
      state.PauseTiming();
      bench.world.Step(0.2);
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(bench.panel->Lines().size());
}
BENCHMARK(BM_ChatPanelRebuild)->Unit(benchmark::kMicrosecond);

// The anchor: the same texts and marks written on the same lines from the same entries.
void BM_PlainChatLines(benchmark::State& state) {
  ChatBench bench;
  const auto& entries = bench.channel->Feed().Entries();
  const auto& lines = bench.panel->Lines();
  for (auto _ : state) {
    for (std::size_t i = 0; i < lines.size() && i < entries.size(); ++i) {
      const Models::ChannelFeedEntry& entry = *entries[i];
      lines[i]->NameLabel()->SetText(*entry.Text1);
      lines[i]->NumberLabel()->SetText("Lv." + std::to_string(entry.Int2));
      lines[i]->MessageLabel()->SetText(*entry.Text5);
      lines[i]->MarkA()->SetActive(!entry.Flag4);
      lines[i]->MarkB()->SetActive(entry.Flag4);
    }
  }
  benchmark::DoNotOptimize(lines.size());
}
BENCHMARK(BM_PlainChatLines)->Unit(benchmark::kMicrosecond);

std::string StackJson() {
  std::string children;
  for (int i = 0; i < kItems; ++i) {
    if (i) children += ",";
    children += R"({"name": "Item)" + std::to_string(i) +
                R"(", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
      "pivot": [0.5, 1], "sizeDelta": [400, 100]}}})";
  }
  return R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
    "components": [{"type": "Canvas", "fields": {"renderMode": 0}}], "children": [
    {"name": "Holder", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [400, 600]}},
     "components": [{"type": "OverflowStackLayout", "fields": {"container": {"ref": 2}, "previousButton": {"ref": 3},
       "nextButton": {"ref": 4}}}], "children": [
      {"name": "Container", "transform": {"type": "RectTransform", "id": 2, "fields": {"anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
       "components": [{"type": "VerticalLayoutGroup", "fields": {"spacing": 10}}], "children": [)" +
         children + R"(]},
      {"name": "Previous", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
        "pivot": [0.5, 1], "sizeDelta": [200, 40]}}, "components": [{"type": "Image"}, {"type": "Button", "id": 3}]},
      {"name": "Next", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
        "pivot": [0.5, 0], "sizeDelta": [200, 40]}}, "components": [{"type": "Image"}, {"type": "Button", "id": 4}]}]}]}]})";
}

struct StackBench {
  Orlith::Testing::TestWorld world;
  Engine::Ref<Engine::GameObject> root = world.InstantiateJson(StackJson());
  Engine::Ref<UI::OverflowStackLayout> stack = root->GetComponentInChildren<UI::OverflowStackLayout>(true);
  StackBench() {
    world.Step();
    stack->ShowNext();  // every item has its components now
  }
};

void BM_OverflowRelayout(benchmark::State& state) {
  StackBench bench;
  for (auto _ : state) bench.stack->Relayout();
  benchmark::DoNotOptimize(bench.stack->StartIndex());
}
BENCHMARK(BM_OverflowRelayout)->Unit(benchmark::kMicrosecond);

// The anchor: 32 heights read and 32 canvas groups set on the same items.
void BM_PlainOverflowLoop(benchmark::State& state) {
  StackBench bench;
  std::vector<Engine::Ref<Engine::RectTransform>> rects;
  std::vector<Engine::Ref<Engine::CanvasGroup>> groups;
  for (const auto& item : bench.stack->AllItems()) {
    rects.push_back(item->GetGameObject()->GetComponent<Engine::RectTransform>());
    groups.push_back(item->GetGameObject()->GetComponent<Engine::CanvasGroup>());
  }
  bool flip = false;
  for (auto _ : state) {
    float total = 0.0f;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      total += rects[i]->Rect().Height();
      groups[i]->SetAlpha(flip ? 1.0f : 0.0f);
      groups[i]->SetBlocksRaycasts(flip);
      groups[i]->SetInteractable(flip);
    }
    flip = !flip;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_PlainOverflowLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
