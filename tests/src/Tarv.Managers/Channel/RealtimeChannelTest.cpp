#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Dispatch/MessageDispatchTable.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/Channel/ChannelEnvelope.h"
#include "Tarv.Managers/Channel/CredentialPrefs.h"
#include "Tarv.Managers/Channel/RealtimeChannel.h"
#include "Tarv.Models/Wire/ChannelHelloPayload.h"
#include "Tarv.Models/Wire/ChannelTextPayload.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/runtime/Errors.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/realtime/ChannelBackend.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Tarv::Managers::RealtimeChannel;
using TestSupport::ChannelBackend;
namespace Texts = Tarv::Config::ProtocolTexts::Channel;

class RealtimeChannelTest : public testing::Test {
 protected:
  RealtimeChannelTest() : service_(backend_, "key-1") {}

  void SetUp() override {
    RealtimeChannel::SetKeyReader([this] { return key_; });
    channel_ = world_.CreateWith<RealtimeChannel>("Channel");
    channel_->SetUrl(service_.Url());
    channel_->Accepted.Add([this] { ++accepted_; });
    channel_->Rejected.Add([this] { ++rejected_; });
    channel_->Disconnected.Add([this] { ++disconnected_; });
    world_.Step();  // Start: the feed gets its send callback
  }

  // Frames of dt until done() holds, the sockets settled before each test; the real
  // seconds only bound a hang.
  bool PumpUntil(const std::function<bool()>& done, double realSeconds = 10.0, double dt = 0.05) {
    return world_.RunUntilRealTime(done, realSeconds, dt);
  }
  // Exactly virtualSeconds of settled frames: for "nothing (more) happens" checks.
  void RunFor(double virtualSeconds, double dt = 0.05) {
    ASSERT_TRUE(world_.RunForSettled(virtualSeconds, dt)) << "the network did not settle";
  }
  void Settle() { ASSERT_TRUE(world_.SettleNetwork()) << "the network did not settle"; }
  // Pushes a count after everything pushed before and waits for it.
  bool Flush() {
    static std::int32_t marker = 1000;
    const std::int32_t expected = ++marker;
    service_.PushCount(expected);
    return PumpUntil([&] { return channel_->Feed().Count() == expected; });
  }
  std::size_t Hellos() const {
    std::size_t count = 0;
    for (const auto& message : service_.Received()) count += message.Type == Texts::kHelloType;
    return count;
  }
  bool ConnectAccepted() {
    channel_->Connect();
    return PumpUntil([&] { return accepted_ > 0; });
  }

  static Tarv::Models::ChannelFeedEntry Entry(std::int32_t id) {
    Tarv::Models::ChannelFeedEntry entry;
    entry.Int0 = id;
    return entry;
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend backend_;
  ChannelBackend service_;
  std::optional<std::string> key_ = std::string("key-1");
  Engine::Ref<RealtimeChannel> channel_;
  int accepted_ = 0, rejected_ = 0, disconnected_ = 0;
};

TEST_F(RealtimeChannelTest, HelloOnEveryOpenAndReconnectAfterAnAbnormalClose) {
  ASSERT_TRUE(ConnectAccepted());
  EXPECT_TRUE(channel_->HelloAccepted());
  EXPECT_EQ(Hellos(), 1u);
  service_.Drop();
  ASSERT_TRUE(PumpUntil([&] { return disconnected_ == 1; }));
  EXPECT_TRUE(channel_->Reconnecting());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "1006"));
  // 5 s before the attempt, 2 s to settle, in scaled time.
  ASSERT_TRUE(PumpUntil([&] { return accepted_ == 2; }));
  EXPECT_EQ(Hellos(), 2u);
  ASSERT_TRUE(PumpUntil([&] { return !channel_->Reconnecting(); }));
  EXPECT_EQ(service_.Peers().size(), 2u);
}

TEST_F(RealtimeChannelTest, OnlyProtocolErrorAndAbnormalClosesReconnect) {
  struct Case {
    std::uint16_t code;
    bool reconnects;
  };
  for (const Case& c : {Case{1000, false}, Case{4001, false}, Case{1002, true}}) {
    SCOPED_TRACE(c.code);
    channel_->Disconnect();
    Settle();
    accepted_ = disconnected_ = 0;
    const std::size_t peersBefore = service_.Peers().size();
    ASSERT_TRUE(ConnectAccepted());
    service_.Close(c.code, "bye");
    ASSERT_TRUE(PumpUntil([&] { return disconnected_ == 1; }));
    EXPECT_EQ(channel_->Reconnecting(), c.reconnects);
    if (c.reconnects) {
      ASSERT_TRUE(PumpUntil([&] { return !channel_->Reconnecting(); }));
      EXPECT_EQ(service_.Peers().size(), peersBefore + 2);
    } else {
      RunFor(20.0, 0.1);  // well past the 5 s wait and the 2 s settling of a reconnect
      EXPECT_EQ(service_.Peers().size(), peersBefore + 1);
    }
  }
}

TEST_F(RealtimeChannelTest, RejectedHelloIsFlaggedAndTheSocketStaysOpen) {
  service_.SetAcceptedKey("other");
  channel_->Connect();
  ASSERT_TRUE(PumpUntil([&] { return rejected_ == 1; }));
  EXPECT_TRUE(channel_->HelloRejected());
  EXPECT_FALSE(channel_->HelloAccepted());
  EXPECT_TRUE(channel_->IsConnected());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, ChannelBackend::kRejection));
}

TEST_F(RealtimeChannelTest, MissingKeySendsNoHelloAndLogsNoKey) {
  key_.reset();
  channel_->Connect();
  ASSERT_TRUE(PumpUntil([&] { return channel_->IsConnected(); }));
  RunFor(1.0);
  EXPECT_EQ(Hellos(), 0u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Texts::kMissingKeyError));
}

// The program's own reader: the key the sign-in flows saved, encrypted, under the channel key
// name, read from the store a previous run left (saved, then forgotten in memory).
TEST_F(RealtimeChannelTest, HelloCarriesTheStoredChannelKey) {
  using Engine::ProtectedPrefs;
  const std::string keyName = *Tarv::Config::SessionTokens::PrefsKeyB();
  struct Case {
    const char* name;
    std::optional<std::string> storedUnder;  // none: nothing saved
    std::string storedKey;
    bool helloSent;
  };
  const Case cases[] = {
      {"saved under the channel key name", keyName, "key-1", true},
      {"another saved key is sent as it is", keyName, "key-2", true},
      {"nothing saved", std::nullopt, "", false},
      {"an empty key is no key", keyName, "", false},
      {"saved under another name", std::string("orlith.other"), "key-1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProtectedPrefs::DeleteKey(keyName);
    ProtectedPrefs::DeleteKey("orlith.other");
    if (c.storedUnder) ProtectedPrefs::SetString(*c.storedUnder, c.storedKey);
    ProtectedPrefs::Save();
    ProtectedPrefs::Reload();
    RealtimeChannel::SetKeyReader({});
    world_.ClearLog();
    const std::size_t before = service_.Received().size();
    channel_->Disconnect();
    Settle();
    channel_->Connect();
    ASSERT_TRUE(PumpUntil([&] { return channel_->IsConnected(); }));
    if (c.helloSent) {
      ASSERT_TRUE(PumpUntil([&] { return service_.Received().size() == before + 1; }));
      const auto hello = service_.Received().back();
      EXPECT_EQ(hello.Type, std::string(Texts::kHelloType));
      const auto payload = Engine::FromMsgPack<Tarv::Models::ChannelHelloPayload>(*hello.Payload);
      EXPECT_EQ(payload.ChannelKey, c.storedKey);
      EXPECT_FALSE(world_.Logged(Engine::LogType::Error, Texts::kMissingKeyError));
    } else {
      RunFor(1.0);
      EXPECT_EQ(service_.Received().size(), before);
      EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Texts::kMissingKeyError));
    }
    for (const auto& entry : world_.Logs()) {
      EXPECT_EQ(entry.text.find("key-"), std::string::npos) << entry.text;
    }
  }
  EXPECT_EQ(Tarv::Managers::CredentialPrefs::GetText(std::nullopt), std::nullopt);
  EXPECT_EQ(Tarv::Managers::CredentialPrefs::GetText(std::string_view()), std::nullopt);
}

TEST_F(RealtimeChannelTest, KeyNeverReachesTheLog) {
  ASSERT_TRUE(ConnectAccepted());
  for (const auto& entry : world_.Logs()) EXPECT_EQ(entry.text.find("key-1"), std::string::npos);
}

TEST_F(RealtimeChannelTest, FeedKeepsTheLastFiftyAppendedEntriesButASnapshotWhole) {
  ASSERT_TRUE(ConnectAccepted());
  int added = 0, replaced = 0;
  channel_->Feed().EntryAdded.Add([&] { ++added; });
  channel_->Feed().FeedReplaced.Add([&] { ++replaced; });
  for (int i = 1; i <= 51; ++i) service_.PushEntry(Entry(i));
  ASSERT_TRUE(Flush());
  EXPECT_EQ(added, 51);
  ASSERT_EQ(channel_->Feed().Entries().size(), 50u);
  EXPECT_EQ(channel_->Feed().Entries().front()->Int0, 2);
  std::vector<Tarv::Models::ChannelFeedEntry> snapshot;
  for (int i = 0; i < 80; ++i) snapshot.push_back(Entry(100 + i));
  service_.PushSnapshot(snapshot);
  service_.PushEntry(Entry(999));
  ASSERT_TRUE(Flush());
  EXPECT_EQ(replaced, 1);
  ASSERT_EQ(channel_->Feed().Entries().size(), 80u);
  EXPECT_EQ(channel_->Feed().Entries().front()->Int0, 101);
  EXPECT_EQ(channel_->Feed().Entries().back()->Int0, 999);
}

TEST_F(RealtimeChannelTest, CountIsStoredAndAnnounced) {
  ASSERT_TRUE(ConnectAccepted());
  std::vector<std::int32_t> counts;
  channel_->Feed().CountChanged.Add([&](std::int32_t count) { counts.push_back(count); });
  service_.PushCount(7);
  ASSERT_TRUE(PumpUntil([&] { return channel_->Feed().Count() == 7; }));
  EXPECT_EQ(counts, std::vector<std::int32_t>{7});
}

TEST_F(RealtimeChannelTest, BalanceAdditionsBelowOneChangeNothingAndStatusIsApplied) {
  auto account = Tarv::Managers::AccountManager::Instance();
  ASSERT_TRUE(account);
  account->Balance = 10;
  ASSERT_TRUE(ConnectAccepted());
  service_.PushBalanceAdded(0);
  service_.PushBalanceAdded(-5);
  service_.PushBalanceAdded(1);
  service_.PushStatus();
  ASSERT_TRUE(Flush());
  EXPECT_EQ(account->Balance, 11);
  EXPECT_TRUE(account->HasStatusA());
}

TEST_F(RealtimeChannelTest, DispatchMessagesReachTheDispatchTable) {
  auto table = Tarv::Core::MessageDispatchTable::Instance();
  ASSERT_TRUE(table);
  auto source = std::make_shared<Tarv::Core::DispatchMessage>();
  source->Type = "gift";
  source->Values = std::make_shared<Tarv::Core::DispatchValues>();
  source->Values->Pair = Tarv::Core::DispatchValuePair{};
  source->Note = std::make_shared<Tarv::Core::DispatchNote>();
  table->Initialize({source});
  std::vector<std::vector<std::int64_t>> seen;
  table->Subscribe("gift",
                   Tarv::Core::MessageDispatchTable::Handler(
                       [&](Tarv::Core::MessageDefinition& d) { seen.push_back(d.Payload); }));
  ASSERT_TRUE(ConnectAccepted());
  Tarv::Models::DispatchPayload payload;
  payload.Type = std::string("gift");
  payload.Flag = true;
  payload.Ids = std::vector<std::int64_t>{4, 5};
  service_.PushDispatch(payload);
  ASSERT_TRUE(PumpUntil([&] { return !seen.empty(); }));
  EXPECT_EQ(seen[0], (std::vector<std::int64_t>{4, 5}));
}

TEST_F(RealtimeChannelTest, ConnectWhileOpeningLeavesOnlyTheNewSocketTalking) {
  channel_->Connect();
  channel_->Connect();  // the first is still opening: it is closed and let go
  ASSERT_TRUE(PumpUntil([&] { return accepted_ >= 1; }));
  RunFor(10.0, 0.1);
  EXPECT_EQ(accepted_, 1);
  EXPECT_EQ(disconnected_, 0);
  EXPECT_LE(Hellos(), 1u);
  EXPECT_TRUE(channel_->IsConnected());
}

TEST_F(RealtimeChannelTest, UndecodableMessagesAreLoggedAndDropped) {
  ASSERT_TRUE(ConnectAccepted());
  service_.PushBytes({0xC1, 0x00, 0xFF});
  service_.Push(ChannelBackend::Reply(Texts::kFeedKind, Texts::kFeedCountType));  // no payload
  auto wrong = ChannelBackend::Reply(Texts::kFeedKind, Texts::kFeedEntryType);
  wrong.Payload = Engine::ToMsgPack(std::string("not an entry"));
  service_.Push(wrong);
  ASSERT_TRUE(Flush());
  EXPECT_TRUE(channel_->IsConnected());
  EXPECT_TRUE(channel_->Feed().Entries().empty());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 3u);
}

TEST_F(RealtimeChannelTest, FeedTextTravelsUnchangedAndNeedsAStartedChannel) {
  Tarv::Managers::ChannelFeed detached;
  EXPECT_THROW(detached.SendText(std::string("x")), Engine::NullReferenceError);
  ASSERT_TRUE(ConnectAccepted());
  channel_->Feed().SendText(std::string("  hi  "));
  ASSERT_TRUE(PumpUntil([&] { return service_.Received().size() == 2; }));
  const auto message = service_.Received()[1];
  EXPECT_EQ(message.Kind, std::string(Texts::kFeedKind));
  EXPECT_EQ(message.Type, std::string(Texts::kFeedTextType));
  auto text = Engine::FromMsgPack<Tarv::Models::ChannelTextPayload>(*message.Payload);
  EXPECT_EQ(text.Text, std::string("  hi  "));
}

}  // namespace
