// The remote image queue on its own: one request per address, four running at once, waiters
// pruned before a start, the 30-second block after a failure, and sweeping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Rendering/RemoteImageQueue.h"
#include "Tarv.Core/Rendering/RemoteSpriteLease.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/Image.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;
using Request = RemoteImageQueue::RequestPtr;
// Queue times are in ticks, 10,000,000 to the second: the cooldown of 300,000,000 ticks checked
// below is 30 seconds.
constexpr std::int64_t kSecond = RemoteImageQueue::kTicksPerSecond;

// The queue is given the time as an argument, so these tests need no clock and no frames. The
// world is there because waiters point at real image objects and leases, which tests destroy or
// advance to make a waiter out of date.
class RemoteImageQueueTest : public ::testing::Test {
 protected:
  // A demand of a new image object.
  RemoteImageWaiter NewWaiter() {
    const Ref<Engine::Image> image = world_.CreateWith<Engine::Image>("Image");
    const Ref<RemoteSpriteLease> lease = RemoteSpriteLease::GetOrAdd(image);
    // The waiter takes the generation it has just created, so it is current until the lease's
    // NextGeneration is called again or its image is destroyed.
    return RemoteImageWaiter{Ref<Engine::Object>(image.Get()), lease, lease->NextGeneration()};
  }

  Orlith::Testing::TestWorld world_;
  RemoteImageQueue queue_;
};

TEST_F(RemoteImageQueueTest, FourRunAtOnceAndTheFifthStartsAfterOneEnds) {
  std::vector<Request> made;
  for (int i = 0; i < 5; ++i)
    made.push_back(queue_.Enqueue("a" + std::to_string(i), 64, NewWaiter(), 0));
  for (int i = 0; i < 4; ++i) {
    const Request next = queue_.DequeueNext();
    // Requests start in the order they were added.
    ASSERT_EQ(next, made[static_cast<std::size_t>(i)]);
    EXPECT_EQ(next->state, RemoteImageRequest::Running);
  }
  // A null result means that nothing may start now; here a request is still queued but four are
  // running.
  EXPECT_EQ(queue_.DequeueNext(), nullptr);
  EXPECT_EQ(queue_.RunningCount(), 4);
  EXPECT_EQ(made[4]->state, RemoteImageRequest::Queued);

  // Completing frees the slot, stamps the given time and clears the waiters, so the waiters cannot
  // be read from the request afterwards.
  queue_.Complete(made[0], true, 5);
  EXPECT_EQ(made[0]->state, RemoteImageRequest::Done);
  EXPECT_EQ(made[0]->time, 5);
  EXPECT_TRUE(made[0]->waiters.empty());
  EXPECT_EQ(queue_.DequeueNext(), made[4]);
  EXPECT_EQ(queue_.DequeueNext(), nullptr);
}

TEST_F(RemoteImageQueueTest, DemandsForOneAddressShareTheFirstDemandsRequest) {
  const Request first = queue_.Enqueue("a", 64, NewWaiter(), 0);
  const Request second = queue_.Enqueue("a", 512, NewWaiter(), 0);
  EXPECT_EQ(first, second);
  // The size stays that of the first demand: 64, not 512.
  EXPECT_EQ(first->maxSize, 64);
  EXPECT_EQ(first->waiters.size(), 2u);
  EXPECT_EQ(queue_.QueuedCount(), 1u);
  // Running, it still takes demands.
  ASSERT_EQ(queue_.DequeueNext(), first);
  // The joining demand adds a third waiter but starts no second transfer.
  EXPECT_EQ(queue_.Enqueue("a", 8, NewWaiter(), 0), first);
  EXPECT_EQ(first->waiters.size(), 3u);
  // Done, a new demand makes a new request.
  queue_.Complete(first, true, 0);
  const Request again = queue_.Enqueue("a", 8, NewWaiter(), 0);
  EXPECT_NE(again, first);
  EXPECT_EQ(again->maxSize, 8);
}

TEST_F(RemoteImageQueueTest, AFailureAnswersItsAddressFor30Seconds) {
  EXPECT_EQ(RemoteImageQueue::kFailureCooldownTicks, 300'000'000);
  struct Case {
    std::int64_t after;
    bool blocked;
  };
  // The block covers the time up to but not including 30 seconds: one tick before still answers
  // with the failure, and exactly 30 seconds does not.
  const Case cases[] = {{0, true},
                        {10 * kSecond, true},
                        {30 * kSecond - 1, true},
                        {30 * kSecond, false},
                        {31 * kSecond, false}};
  const std::int64_t failedAt = 1000 * kSecond;
  for (const Case& c : cases) {
    // A fresh queue for each case, because a demand after the block would leave a new request
    // behind for the next one.
    RemoteImageQueue queue;
    const Request failed = queue.Enqueue("a", 64, NewWaiter(), 0);
    ASSERT_EQ(queue.DequeueNext(), failed);
    queue.Complete(failed, false, failedAt);
    ASSERT_EQ(failed->state, RemoteImageRequest::Failed);

    // While blocked, Enqueue returns the failed request itself, and the caller learns of the
    // failure from its state. Later it returns a new queued request.
    const Request answer = queue.Enqueue("a", 64, NewWaiter(), failedAt + c.after);
    EXPECT_EQ(answer == failed, c.blocked) << c.after;
    EXPECT_EQ(queue.QueuedCount(), c.blocked ? 0u : 1u) << c.after;
    // The blocked demand is not kept.
    EXPECT_TRUE(failed->waiters.empty()) << c.after;

    // A sweep forgets the failure only once the block is over.
    RemoteImageQueue swept;
    const Request other = swept.Enqueue("a", 64, NewWaiter(), 0);
    ASSERT_EQ(swept.DequeueNext(), other);
    swept.Complete(other, false, failedAt);
    swept.Sweep(failedAt + c.after);
    EXPECT_EQ(swept.Contains("a"), c.blocked) << c.after;
  }
}

TEST_F(RemoteImageQueueTest, AQueuedRequestNobodyWantsIsDroppedWithoutStarting) {
  std::vector<Request> running;
  for (int i = 0; i < 4; ++i)
    running.push_back(queue_.Enqueue("r" + std::to_string(i), 64, NewWaiter(), 0));
  // All four slots are taken, so the requests added below stay queued while their waiters go out
  // of date.
  for (int i = 0; i < 4; ++i) ASSERT_NE(queue_.DequeueNext(), nullptr);

  const RemoteImageWaiter gone = NewWaiter();
  const Request dropped = queue_.Enqueue("gone", 64, gone, 0);
  RemoteImageWaiter moved = NewWaiter();
  const Request superseded = queue_.Enqueue("moved", 64, moved, 0);
  const Request wanted = queue_.Enqueue("wanted", 64, NewWaiter(), 0);
  Engine::Object::DestroyImmediate(gone.target.As<Engine::Component>()->GetGameObject());
  moved.lease->NextGeneration();  // a newer load for that image

  queue_.Complete(running[0], true, 0);
  // One DequeueNext call passes over both unwanted requests and returns the third.
  EXPECT_EQ(queue_.DequeueNext(), wanted);
  EXPECT_FALSE(queue_.Contains("gone"));
  EXPECT_FALSE(queue_.Contains("moved"));
  // A dropped request keeps the state Queued although it has left the queue. Code that holds the
  // pointer cannot tell from the state alone that it will never start.
  EXPECT_EQ(dropped->state, RemoteImageRequest::Queued);
  EXPECT_EQ(superseded->state, RemoteImageRequest::Queued);
  // Three of the first four plus wanted; the dropped requests took no slot.
  EXPECT_EQ(queue_.RunningCount(), 4);
}

TEST_F(RemoteImageQueueTest, PruningKeepsOnlyCurrentWaiters) {
  const RemoteImageWaiter kept = NewWaiter();
  const RemoteImageWaiter destroyed = NewWaiter();
  const RemoteImageWaiter stale = NewWaiter();
  RemoteImageRequest request;
  // The current waiter sits between outdated ones, and the last entry has neither target nor
  // lease, so pruning must cope with an empty waiter too.
  request.waiters = {destroyed, kept, stale, RemoteImageWaiter{}};
  Engine::Object::DestroyImmediate(destroyed.target.As<Engine::Component>()->GetGameObject());
  stale.lease->NextGeneration();
  RemoteImageQueue::PruneWaiters(request);
  ASSERT_EQ(request.waiters.size(), 1u);
  EXPECT_EQ(request.waiters[0].target, kept.target);
}

TEST_F(RemoteImageQueueTest, CompleteLeavesRequestsThatAreNotRunningAlone) {
  const Request queued = queue_.Enqueue("a", 64, NewWaiter(), 0);
  // The request has not started, so this call must change neither its state nor the running count,
  // which would otherwise fall below 0.
  queue_.Complete(queued, false, 7);
  EXPECT_EQ(queued->state, RemoteImageRequest::Queued);
  EXPECT_EQ(queued->waiters.size(), 1u);
  EXPECT_EQ(queue_.RunningCount(), 0);
  ASSERT_EQ(queue_.DequeueNext(), queued);
  queue_.Complete(queued, true, 7);
  // The second completion is ignored: the result stays Done and the time stays 7, not 9.
  queue_.Complete(queued, false, 9);  // already done
  EXPECT_EQ(queued->state, RemoteImageRequest::Done);
  EXPECT_EQ(queued->time, 7);
  EXPECT_EQ(queue_.RunningCount(), 0);
  EXPECT_THROW(queue_.Complete(nullptr, true, 0), Engine::NullReferenceError);

  // Done requests leave at the next sweep.
  EXPECT_TRUE(queue_.Contains("a"));
  // Unlike a failure, a finished request has no waiting period, so a sweep one tick later removes
  // it.
  queue_.Sweep(8);
  EXPECT_FALSE(queue_.Contains("a"));
}

}  // namespace
}  // namespace Tarv::Core
