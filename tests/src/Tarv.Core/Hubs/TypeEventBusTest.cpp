#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"

namespace Tarv::Core {
namespace {

struct BalanceChanged {
  long long amount = 0;
};
struct ExtraBalanceChanged : BalanceChanged {};

using Handler = TypeEventBus::Handler<BalanceChanged>;

TEST(TypeEventBusTest, HandlersRunInSubscriptionOrderAndTheEntryGoesWithTheLast) {
  std::vector<std::string> calls;
  Handler a([&](const BalanceChanged& e) { calls.push_back("a" + std::to_string(e.amount)); });
  Handler b([&](const BalanceChanged& e) { calls.push_back("b" + std::to_string(e.amount)); });
  TypeEventBus::Subscribe(a);
  TypeEventBus::Subscribe(b);
  TypeEventBus::Publish(BalanceChanged{5});
  EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b5"}));

  TypeEventBus::Unsubscribe(a);
  EXPECT_TRUE(TypeEventBus::HasEntry<BalanceChanged>());
  TypeEventBus::Unsubscribe(b);
  EXPECT_FALSE(TypeEventBus::HasEntry<BalanceChanged>());
}

TEST(TypeEventBusTest, UnknownHandlersAndUnknownTypesChangeNothing) {
  int calls = 0;
  Handler a([&](const BalanceChanged&) { ++calls; });
  Handler stranger([](const BalanceChanged&) {});
  TypeEventBus::Unsubscribe(stranger);  // never subscribed, no entry: nothing
  TypeEventBus::Publish(BalanceChanged{});
  TypeEventBus::Subscribe(a);
  TypeEventBus::Unsubscribe(stranger);
  TypeEventBus::Publish(BalanceChanged{});
  EXPECT_EQ(calls, 1);
  // The key is the exact type: a derived event reaches only its own subscribers.
  TypeEventBus::Publish(ExtraBalanceChanged{});
  EXPECT_EQ(calls, 1);
}

TEST(TypeEventBusTest, APublicationGoesOnWithTheHandlersItStartedWith) {
  std::vector<std::string> calls;
  Handler late([&](const BalanceChanged&) { calls.push_back("late"); });
  Handler second([&](const BalanceChanged&) { calls.push_back("second"); });
  Handler self;
  self = Handler([&](const BalanceChanged&) {
    calls.push_back("self");
    TypeEventBus::Unsubscribe(self);
    TypeEventBus::Subscribe(late);
  });
  TypeEventBus::Subscribe(self);
  TypeEventBus::Subscribe(second);
  TypeEventBus::Publish(BalanceChanged{});
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));
  calls.clear();
  TypeEventBus::Publish(BalanceChanged{});
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "late"}));
}

TEST(TypeEventBusTest, TheSameHandlerTwiceRunsTwiceAndAThrowingOneStopsTheRest) {
  int calls = 0;
  Handler counting([&](const BalanceChanged&) { ++calls; });
  Handler failing([](const BalanceChanged&) { throw std::runtime_error("view failed"); });
  TypeEventBus::Subscribe(counting);
  TypeEventBus::Subscribe(counting);
  TypeEventBus::Publish(BalanceChanged{});
  EXPECT_EQ(calls, 2);
  TypeEventBus::Unsubscribe(counting);
  TypeEventBus::Subscribe(failing);
  TypeEventBus::Subscribe(counting);
  EXPECT_THROW(TypeEventBus::Publish(BalanceChanged{}), std::runtime_error);
  EXPECT_EQ(calls, 3);  // the one before the failure ran, the one after did not
}

}  // namespace
}  // namespace Tarv::Core
