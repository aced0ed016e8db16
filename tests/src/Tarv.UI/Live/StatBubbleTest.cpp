// The HUD's stat bubbles: one query at a time under a GUID id, bubbles only over opposing units
// in play, at most four distinct icons, and the newest-wins guards (generation and pending id)
// with icon loads completed by hand in reverse order, a late reply, a destroyed HUD and bad
// payloads. Over the loopback socket (the query goes out as a probe); virtual time only.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/UnitStatsPayload.h"
#include "Tarv.UI/Live/HudStatBubbles.h"
#include "Tarv.UI/Live/UnitStatBubble.h"
#include "engine/content/ScriptableObject.h"
#include "engine/records/Record.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Live/FlowFixture.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace Tarv::UI {
namespace {

using Models::UnitStatEntry;
namespace Wire = Config::ProtocolTexts::Realtime;

class FakeBoard final : public IStatBubbleBoard {
 public:
  bool present = true;
  bool blocked = false;
  std::map<std::string, View> views;
  bool LocalUnitPresent() const override { return present; }
  bool LocalUnitBlocked() const override { return blocked; }
  // The fixture gives the unit "mine" this same owner key; the other units carry "other" and so
  // count as opposing.
  std::string LocalOwnerKey() const override { return "own"; }
  // An id that is not in the map gives nullopt, which is how "stranger" differs from "ghost": the
  // ghost is found, but its view holds an empty component.
  std::optional<View> FindView(const std::string& id) const override {
    auto found = views.find(id);
    if (found == views.end()) return std::nullopt;
    return found->second;
  }
};

// Builds one unit's stats. B is fixed at 2, so an entry with a = 40 must read "40/2" in its
// bubble.
std::shared_ptr<UnitStatEntry> Entry(std::string id, std::vector<std::string> keys = {}, std::int32_t a = 1) {
  auto entry = std::make_shared<UnitStatEntry>();
  entry->UnitId = std::move(id);
  entry->A = a;
  entry->B = 2;
  entry->C = 3;
  entry->D = 4;
  // The key list is made present even with no keys. The absent list is a separate case, which the
  // icon test builds by hand.
  entry->SkillKeys.emplace();
  for (auto& key : keys) entry->SkillKeys->push_back(std::move(key));
  return entry;
}

// Runs the HUD against a fake board and a real client on the loopback socket. Queries do go out to
// the peer, but most replies are handed straight to the HUD, so a test decides their content, id
// and moment.
class StatBubbleTest : public Testing::FlowFixture {
 protected:
  StatBubbleTest() : peer_(http_) {
    Config::SessionTokens::SetToken(std::string("bubble-token"));
    client_ = world_.CreateWith<Game::RealtimeClient>("Realtime");
    client_->Connect(peer_.Url());
    // Connecting takes real time, and the tests send queries from their first lines, so the client
    // must be idle before the HUD is set up.
    EXPECT_TRUE(world_.RunUntilRealTime(
        [&] { return client_->State() == Game::RealtimeConnectionState::Idle; }, 10));
    board_ = std::make_shared<FakeBoard>();
    // Opposing units "e1" and "e2", an own unit, one out of play, one without a bubble and one
    // that is no component.
    for (const char* id : {"e1", "e2", "mine", "down", "bare"}) {
      auto view = world_.CreateObject(id);
      // "bare" has a view on the board but no bubble component beneath it, so the HUD finds the
      // unit and then has nothing to show.
      if (std::string(id) != "bare") {
        auto child = world_.CreateObject("Bubble");
        child->GetTransform()->SetParent(view->GetTransform(), false);
        // Bubbles start hidden, so an active one later proves that the HUD showed it.
        child->SetActive(false);
        auto bubble = child->AddComponent<UnitStatBubble>();
        auto text = world_.CreateObject("Pair")->AddComponent<Engine::Text>();
        bubble->SetParts(text, {}, {});
        bubbles_[id] = bubble;
        texts_[id] = text;
      }
      const std::string owner = std::string(id) == "mine" ? "own" : "other";
      // The 3 is the anchor index, which comes back through the bubble's AnchorIndex. The second
      // value marks "down" as out of play.
      board_->views[id] = {view, std::string(id) == "down", owner, 3};
    }
    board_->views["ghost"] = {{}, false, "other", 0};
    hud_ = world_.CreateObject("Hud")->AddComponent<HudStatBubbles>();
    hud_->SetBoard(board_);
    // Each icon request parks an unfinished load in loads_, in request order. Nothing completes
    // until the test sets a result by index, which lets it choose the order of arrival.
    hud_->SetIconLoader([this](const std::string& key) {
      requested_.push_back(key);
      loads_.emplace_back();
      return loads_.back().GetTask();
    });
    hud_->Attach({});
  }
  // The token is static state that outlives the fixture, so it is cleared for the next test.
  ~StatBubbleTest() override { Config::SessionTokens::SetToken(std::nullopt); }

  std::size_t Probes() const { return peer_.Received(std::string(Wire::kProbeType)).size(); }
  // Builds a reply as the HUD would receive it. The payload is encoded even when ok is false, and
  // a test may overwrite it afterwards to try other bytes.
  Models::RealtimeReply Reply(std::optional<std::string> id, std::vector<std::shared_ptr<UnitStatEntry>> entries,
                              bool ok = true) {
    Models::RealtimeReply reply;
    reply.Type = std::string(Wire::kProbeType);
    reply.RequestId = std::move(id);
    reply.Ok = ok;
    if (!ok) reply.Error = "stats_unavailable";
    Models::UnitStatsPayload payload;
    payload.Entries = std::move(entries);
    reply.Payload = Engine::ToMsgPack(std::make_shared<Models::UnitStatsPayload>(payload));
    return reply;
  }
  // Needs a query in flight, because the reply borrows its pending id. The returned task is not
  // awaited: it may still be waiting for icon loads that the test completes later.
  void Answer(std::vector<std::shared_ptr<UnitStatEntry>> entries) {
    ASSERT_TRUE(hud_->PendingId());
    hud_->OnQueryReply(Reply(hud_->PendingId(), std::move(entries))).Forget();
  }
  // owned_ keeps the definition alive for the whole test; the caller gets only a Ref to it.
  Engine::Ref<Engine::ScriptableObject> Definition() {
    owned_.push_back(Engine::ScriptableObject::CreateInstance<Data::DataDefinition>());
    return Engine::Ref<Data::DataDefinition>(owned_.back());
  }

  TestSupport::LiveSessionPeer peer_;
  Engine::Ref<Game::RealtimeClient> client_;
  std::shared_ptr<FakeBoard> board_;
  Engine::Ref<HudStatBubbles> hud_;
  std::map<std::string, Engine::Ref<UnitStatBubble>> bubbles_;
  std::map<std::string, Engine::Ref<Engine::Text>> texts_;
  std::vector<std::string> requested_;
  std::vector<std::shared_ptr<Data::DataDefinition>> owned_;
  std::vector<Engine::TaskCompletionSource<Engine::Ref<Engine::ScriptableObject>>> loads_;
};

TEST_F(StatBubbleTest, OneQueryAtATimeUnderAGuidId) {
  hud_->OnBarActiveChanged(true);
  ASSERT_TRUE(hud_->PendingId());
  EXPECT_TRUE(std::regex_match(*hud_->PendingId(),
                               std::regex("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}")));
  // Copied before the second event, so the comparison with the peer's first probe also shows that
  // the event did not replace the id.
  const auto id = hud_->PendingId();
  hud_->OnBarActiveChanged(true);  // pending: no second query
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Probes() >= 1; }, 10));
  // The extra time gives a wrongly sent second probe the chance to arrive; without it the count of
  // 1 would prove little.
  world_.RunForSettled(0.1);
  EXPECT_EQ(Probes(), 1u);
  EXPECT_EQ(peer_.Received(std::string(Wire::kProbeType))[0].Id, id);
  // A false event in between resets and allows the next one.
  hud_->OnBarActiveChanged(false);
  EXPECT_FALSE(hud_->BubblesActive());
  hud_->OnBarActiveChanged(true);
  // The count runs from the start of the test, so 2 means one probe from each of the two accepted
  // events.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Probes() == 2; }, 10));

  // No local unit, or a blocked one: no query.
  hud_->OnBarActiveChanged(false);
  board_->blocked = true;
  hud_->OnBarActiveChanged(true);
  EXPECT_FALSE(hud_->PendingId());
}

TEST_F(StatBubbleTest, BubblesAppearOnlyOverOpposingUnitsInPlay) {
  hud_->OnBarActiveChanged(true);
  // Of these eight entries only e1 and e2 may show. e2 stands last, after the null entry, so it
  // also proves that the skipped ones do not end the loop.
  Answer({Entry("e1", {}, 40), Entry("mine"), Entry("down"), Entry("bare"), Entry("ghost"), Entry("stranger"),
          nullptr, Entry("e2")});
  EXPECT_EQ(hud_->Bubbles().size(), 2u);
  EXPECT_TRUE(bubbles_["e1"]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(bubbles_["e2"]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(bubbles_["mine"]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(bubbles_["down"]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(texts_["e1"]->GetText(), "40/2");
  EXPECT_EQ(bubbles_["e1"]->AnchorIndex(), 3);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no bubble"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "not a component"));
  // A reply with another id, or any reply once shown, changes nothing.
  hud_->OnQueryReply(Reply(std::string("other-id"), {})).Forget();
  EXPECT_EQ(hud_->Bubbles().size(), 2u);
  // Reset hides them.
  hud_->OnBarActiveChanged(false);
  EXPECT_FALSE(bubbles_["e1"]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(hud_->Bubbles().empty());
}

TEST_F(StatBubbleTest, AtMostFourDistinctIconsInTheEntrysOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> expected;
  };
  std::vector<std::string> hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back("k" + std::to_string(i));
  const std::vector<Case> cases = {
      {"none", {}, {}},
      {"blanks and duplicates first removed", {"", "a", "a", "", "b", "c", "b", "d", "e"}, {"a", "b", "c", "d"}},
      {"a hundred keys", hundred, {"k0", "k1", "k2", "k3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In the second case the blanks and the repeated "a" and "b" go first, leaving a, b, c, d, e;
    // the limit of four then drops "e". Cutting to four before filtering would give only "a".
    EXPECT_EQ(HudStatBubbles::IconKeys(*Entry("e1", c.keys)), c.expected);
  }
  UnitStatEntry missing;
  // No list at all, unlike the "none" case, where the list is present but empty.
  missing.SkillKeys.reset();
  EXPECT_TRUE(HudStatBubbles::IconKeys(missing).empty());
}

TEST_F(StatBubbleTest, OnlyTheNewestQuerysIconLoadsTouchTheBubbles) {
  struct Case {
    const char* name;
    bool resetBeforeLoad;
    bool destroyHud;
    std::size_t expectedIcons;
  };
  const std::vector<Case> cases = {
      {"loads complete in time", false, false, 1},
      {"loads complete after a reset", true, false, 0},
      {"loads complete after the HUD is gone", false, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loads_.clear();
    if (!hud_) {
      hud_ = world_.CreateObject("Hud")->AddComponent<HudStatBubbles>();
      hud_->SetBoard(board_);
      hud_->SetIconLoader([this](const std::string&) {
        loads_.emplace_back();
        return loads_.back().GetTask();
      });
    }
    hud_->OnBarActiveChanged(false);
    // Clears icons left by the case before, so the count read at the end comes from this case's
    // load alone.
    bubbles_["e1"]->SetIcons({});
    hud_->OnBarActiveChanged(true);
    Answer({Entry("e1", {"a"})});
    // The single key has asked for its load, which is still open. The reset or the destruction
    // below therefore falls between request and result.
    ASSERT_EQ(loads_.size(), 1u);
    if (c.resetBeforeLoad) hud_->OnBarActiveChanged(false);
    if (c.destroyHud) {
      // The bubble hangs under the unit's view and not under the HUD, so its icon count can still
      // be read afterwards.
      Engine::Object::DestroyImmediate(hud_->GetGameObject());
    }
    loads_[0].TrySetResult(Definition());
    world_.Step();
    EXPECT_EQ(bubbles_["e1"]->IconCount(), c.expectedIcons);
  }

  // Two queries whose loads complete in reverse order: only the newer one's icons stay.
  loads_.clear();
  // The last case destroyed its HUD, so this part needs a new one.
  hud_ = world_.CreateObject("Hud")->AddComponent<HudStatBubbles>();
  hud_->SetBoard(board_);
  hud_->SetIconLoader([this](const std::string&) {
    loads_.emplace_back();
    return loads_.back().GetTask();
  });
  hud_->OnBarActiveChanged(true);
  Answer({Entry("e1", {"a", "b"})});
  hud_->OnBarActiveChanged(false);
  hud_->OnBarActiveChanged(true);
  Answer({Entry("e1", {"c"})});
  // Loads 0 and 1 belong to the first query's "a" and "b", load 2 to the second query's "c".
  ASSERT_EQ(loads_.size(), 3u);
  loads_[2].TrySetResult(Definition());
  world_.Step();
  EXPECT_EQ(bubbles_["e1"]->IconCount(), 1u);
  // The older loads finish last. If they were applied, the count would become 2 instead of staying
  // at 1.
  loads_[1].TrySetResult(Definition());
  loads_[0].TrySetResult(Definition());
  world_.Step();
  EXPECT_EQ(bubbles_["e1"]->IconCount(), 1u);
}

TEST_F(StatBubbleTest, ALateFailedOrBadReplyResetsWithoutBubbles) {
  // No answer within 10 s: reset, and the late reply is ignored.
  hud_->OnBarActiveChanged(true);
  // Kept because the timeout clears the pending id, and the late reply has to carry the id that
  // was once valid.
  const auto id = hud_->PendingId();
  world_.RunForSettled(HudStatBubbles::kQueryTimeoutSeconds + 0.5);
  EXPECT_FALSE(hud_->PendingId());
  EXPECT_FALSE(hud_->BubblesActive());
  // The entry is a good one for an opposing unit, so only the expired id can be what keeps the
  // bubble away.
  hud_->OnQueryReply(Reply(id, {Entry("e1")})).Forget();
  EXPECT_TRUE(hud_->Bubbles().empty());

  // A failed answer.
  hud_->OnBarActiveChanged(true);
  hud_->OnQueryReply(Reply(hud_->PendingId(), {}, false)).Forget();
  EXPECT_FALSE(hud_->BubblesActive());

  // A nil payload is an empty list; undecodable bytes reset with an error line.
  hud_->OnBarActiveChanged(true);
  auto nil = Reply(hud_->PendingId(), {});
  nil.Payload = std::vector<std::uint8_t>{0xC0};
  hud_->OnQueryReply(nil).Forget();
  EXPECT_TRUE(hud_->Bubbles().empty());
  // Still active: this tells an accepted empty answer from a reset, which would also leave no
  // bubbles.
  EXPECT_TRUE(hud_->BubblesActive());
  // The empty answer left the bubbles active, so a reset is needed before the next query.
  hud_->OnBarActiveChanged(false);
  hud_->OnBarActiveChanged(true);
  auto junk = Reply(hud_->PendingId(), {});
  junk.Payload = std::vector<std::uint8_t>{0x92, 0xFF, 0x01};
  hud_->OnQueryReply(junk).Forget();
  EXPECT_FALSE(hud_->BubblesActive());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "stat reply failed"));

  // The connection goes: shown bubbles go with it.
  hud_->OnBarActiveChanged(true);
  Answer({Entry("e1")});
  // Makes sure a bubble is shown first; otherwise the check after the disconnect would pass
  // without proving anything.
  ASSERT_EQ(hud_->Bubbles().size(), 1u);
  client_->Disconnect();
  world_.Step();
  EXPECT_FALSE(hud_->BubblesActive());
  EXPECT_FALSE(bubbles_["e1"]->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
