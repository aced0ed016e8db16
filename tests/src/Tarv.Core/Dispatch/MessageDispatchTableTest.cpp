#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Core/Dispatch/MessageDispatchTable.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Handler = MessageDispatchTable::Handler;

std::shared_ptr<DispatchMessage> Source(std::string type) {
  auto source = std::make_shared<DispatchMessage>();
  source->Type = std::move(type);
  source->ValueA = 11;
  source->FlagB = true;
  source->Values = std::make_shared<DispatchValues>(DispatchValues{DispatchValuePair{1, 2}, {"t"}});
  source->Note = std::make_shared<DispatchNote>(DispatchNote{true, "note"});
  source->Ids = {7};
  return source;
}

class MessageDispatchTableTest : public testing::Test {
 protected:
  MessageDispatchTableTest() : table_(MessageDispatchTable::Instance()) {}

  void Initialize() { table_->Initialize({Source("Gift"), Source("Notice")}); }

  std::size_t Warnings(std::string_view fragment) const {
    std::size_t count = 0;
    for (const auto& entry : world_.Logs()) {
      if (entry.type == Engine::LogType::Warning && entry.text.find(fragment) != std::string::npos)
        ++count;
    }
    return count;
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<MessageDispatchTable> table_;
};

TEST_F(MessageDispatchTableTest, BeforeInitializeNothingIsFoundAndEveryMessageHasNoDefinition) {
  EXPECT_FALSE(table_->Find("Gift"));
  DispatchMessage message;
  message.Type = "Gift";
  table_->Dispatch(&message);
  EXPECT_EQ(Warnings("no definition for message type 'Gift'"), 1u);
  table_->Initialize({});
  EXPECT_EQ(Warnings("no definition sources"), 1u);
  EXPECT_FALSE(table_->IsInitialized());
}

TEST_F(MessageDispatchTableTest, AMessageIsCopiedIntoItsDefinitionAndHandedToEveryHandler) {
  Initialize();
  const auto definition = table_->Find("Gift");
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->ValueA, 11);
  EXPECT_TRUE(definition->FlagB);
  ASSERT_TRUE(definition->Tag);
  EXPECT_EQ(definition->Tag->Text, "note");

  std::vector<std::string> seen;
  Handler handler([&](MessageDefinition& d) { seen.push_back(d.Type + (d.FlagA ? "+" : "-")); });
  table_->Subscribe("Gift", handler);
  table_->Subscribe("Gift", handler);  // twice: runs twice
  DispatchMessage message;
  message.Type = "Gift";
  message.Flag = true;
  message.Ids = {1, 2};
  message.Values = std::make_shared<DispatchValues>();  // no pair: two empty values
  table_->Dispatch(&message);
  EXPECT_EQ(seen, (std::vector<std::string>{"Gift+", "Gift+"}));
  EXPECT_EQ(definition->Payload, (std::vector<std::int64_t>{1, 2}));
  ASSERT_TRUE(definition->State);
  EXPECT_FALSE(definition->State->Pair.A);
  EXPECT_FALSE(definition->State->Pair.B);
  EXPECT_EQ(definition->Tag->Text, "note");  // no note in the message: kept

  table_->Unsubscribe("Gift", handler);
  EXPECT_EQ(table_->HandlerCount("Gift"), 1u);
}

TEST_F(MessageDispatchTableTest, TypesAreComparedExactlyAndAnEmptiedListDispatchesSilently) {
  Initialize();
  EXPECT_FALSE(table_->Find("gift"));
  DispatchMessage message;
  message.Type = "Notice";
  table_->Dispatch(&message);
  EXPECT_EQ(Warnings("nobody subscribed to message type 'Notice'"), 1u);
  Handler handler([](MessageDefinition&) {});
  table_->Subscribe("Notice", handler);
  table_->Unsubscribe("Notice", handler);
  table_->Dispatch(&message);
  EXPECT_EQ(Warnings("nobody subscribed"), 1u);  // the emptied list stays: silent
}

TEST_F(MessageDispatchTableTest, AFailingHandlerIsLoggedAndTheNextStillReceivesTheDefinition) {
  Initialize();
  int received = 0;
  table_->Subscribe("Gift",
                    Handler([](MessageDefinition&) { throw std::runtime_error("bad gift"); }));
  table_->Subscribe("Gift", Handler([&](MessageDefinition&) { ++received; }));
  DispatchMessage message;
  message.Type = "Gift";
  table_->Dispatch(&message);
  EXPECT_EQ(received, 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "message type 'Gift' failed: bad gift"));
}

TEST_F(MessageDispatchTableTest, AHandlerThatUnsubscribesDuringDispatchBreaksNoDelivery) {
  Initialize();
  std::vector<std::string> calls;
  Handler later([&](MessageDefinition&) { calls.push_back("later"); });
  Handler leaving;
  leaving = Handler([&](MessageDefinition&) {
    calls.push_back("leaving");
    table_->Unsubscribe("Gift", leaving);
    table_->Unsubscribe("Gift", later);
  });
  table_->Subscribe("Gift", leaving);
  table_->Subscribe("Gift", later);
  DispatchMessage message;
  message.Type = "Gift";
  EXPECT_NO_THROW(table_->Dispatch(&message));
  EXPECT_EQ(calls, (std::vector<std::string>{"leaving", "later"}));
  EXPECT_EQ(table_->HandlerCount("Gift"), 0u);
}

TEST_F(MessageDispatchTableTest, BadArgumentsWarnWithTheirOwnTextsAndChangeNothing) {
  Handler handler([](MessageDefinition&) {});
  table_->Subscribe("", handler);
  table_->Subscribe("Gift", Handler());
  table_->Unsubscribe("", handler);
  table_->Unsubscribe("Gift", Handler());
  table_->Dispatch(nullptr);
  Initialize();
  EXPECT_FALSE(table_->Find(""));
  for (const char* text :
       {"Subscribe: no message type", "Subscribe: no handler", "Unsubscribe: no message type",
        "Unsubscribe: no handler", "Dispatch: no message", "Find: no message type"}) {
    EXPECT_EQ(Warnings(text), 1u) << text;
  }
  EXPECT_EQ(table_->HandlerCount("Gift"), 0u);
}

TEST(MessageDefinitionTest, CopyingFromASourceWithoutTagOrStatePairIsANullReference) {
  MessageDefinition definition;
  definition.CopyFrom(nullptr);
  EXPECT_EQ(definition.Type, "");  // unfilled
  auto noTag = Source("A");
  noTag->Note = nullptr;
  EXPECT_THROW(definition.CopyFrom(noTag.get()), Engine::NullReferenceError);
  auto noPair = Source("B");
  noPair->Values->Pair.reset();
  EXPECT_THROW(definition.CopyFrom(noPair.get()), Engine::NullReferenceError);
  EXPECT_EQ(definition.Type, "");  // nothing half-filled
}

}  // namespace
}  // namespace Tarv::Core
