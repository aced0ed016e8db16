/*
 * Checks how log calls travel from Debug to its listeners: sinks that get an entry without waiting
 * for the dispatcher, the console with its own switches, and the Application event that runs on
 * the main thread. The fixture turns the console off and holds one capture for the length of a
 * test, so a test logs first and then compares what the capture collected, as type plus text in
 * logging order. Where worker threads log, they are joined before the entries are read, and the
 * event for such an entry also needs a run of the dispatcher.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/DebugLog.h"

namespace Engine {
namespace {

// gtest builds a new fixture for each test, so capture_ starts empty and entries of an earlier
// test cannot upset the exact comparisons of whole entry lists.
class DebugTest : public testing::Test {
 protected:
  DebugTest() { Debug::SetConsoleEnabled(false); }
  Debug::Capture capture_;
};

TEST_F(DebugTest, EachLogKindArrivesWithItsTypeAndText) {
  Debug::Log("plain");
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  // The logged text is the qualified type name, a colon and then the message, so the prefix comes
  // from the exception's type and not from the caller.
  Debug::LogException(InvalidOperationError("load scene: no scene named 'x'"));
  const std::vector<LogEntry> expected = {
      {LogType::Log, "plain"},
      {LogType::Warning, "careful"},
      {LogType::Error, "broken"},
      {LogType::Exception, "Engine::InvalidOperationError: load scene: no scene named 'x'"},
  };
  EXPECT_EQ(capture_.Entries(), expected);
  EXPECT_EQ(capture_.Count(LogType::Error), 1u);
  EXPECT_TRUE(capture_.Contains(LogType::Exception, "no scene named"));
  // Contains needs the type and the text to match in one entry: there is an Error entry and there
  // is this text, but not together.
  EXPECT_FALSE(capture_.Contains(LogType::Error, "no scene named"));
}

TEST_F(DebugTest, DebugLinesReachTheSinksAndTheConsoleOnlyWhenAskedFor) {
  Debug::SetConsoleEnabled(true);
  testing::internal::CaptureStderr();
  // Logged before SetDebugOnConsole, so it stays off the console although the console itself is
  // enabled. The sinks still get it, as an ordinary Log entry.
  LogDebug("tag scene = Home");
  Debug::Log("plain");
  SetDebugOnConsole(true);
  LogDebug("breadcrumb: opened");
  // Ends the stderr redirection as well as returning the text, so the failure messages below are
  // no longer swallowed by it.
  const std::string console = testing::internal::GetCapturedStderr();
  Debug::SetConsoleEnabled(false);
  EXPECT_EQ(console.find("tag scene = Home"), std::string::npos) << console;
  EXPECT_NE(console.find("plain"), std::string::npos) << console;
  EXPECT_NE(console.find("breadcrumb: opened"), std::string::npos) << console;
  const std::vector<LogEntry> expected = {{LogType::Log, "tag scene = Home"},
                                          {LogType::Log, "plain"},
                                          {LogType::Log, "breadcrumb: opened"}};
  EXPECT_EQ(capture_.Entries(), expected);
}

TEST_F(DebugTest, FormatVariantsUseCompositeFormatting) {
  Debug::LogFormat("{0} has {1} gold", "Ann", 250);
  Debug::LogWarningFormat("retry {0} of {1}", 2, 3);
  // N0 groups the digits by thousands and prints no decimals, so 1234567 becomes 1,234,567.
  Debug::LogErrorFormat("{0:N0} bytes", 1234567);
  const std::vector<LogEntry> expected = {
      {LogType::Log, "Ann has 250 gold"},
      {LogType::Warning, "retry 2 of 3"},
      {LogType::Error, "1,234,567 bytes"},
  };
  EXPECT_EQ(capture_.Entries(), expected);
  // Index 1 asks for a second argument and only index 0 exists. The error reaches the caller and
  // no half-formatted entry is logged, so the count stays at 3.
  EXPECT_THROW(Debug::LogFormat("{1}", 0), FormatError);
  EXPECT_EQ(capture_.Entries().size(), 3u);
}

TEST_F(DebugTest, StoredExceptionsOfAnyKindAreLogged) {
  Debug::LogException(std::make_exception_ptr(std::runtime_error("disk full")));
  // An int has no what() to read, so the entry keeps the Exception type but can only say that the
  // exception is unknown.
  Debug::LogException(std::make_exception_ptr(42));
  // An empty pointer holds no exception to describe. It still leaves a trace, as an Error entry
  // instead of an Exception one.
  Debug::LogException(std::exception_ptr());
  const auto entries = capture_.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], (LogEntry{LogType::Exception, "std::runtime_error: disk full"}));
  EXPECT_EQ(entries[1].type, LogType::Exception);
  EXPECT_NE(entries[1].text.find("unknown exception"), std::string::npos);
  EXPECT_EQ(entries[2].type, LogType::Error);
}

TEST_F(DebugTest, ACaptureSeesOnlyWhatIsLoggedWhileItLives) {
  Debug::Log("before");
  {
    Debug::Capture inner;
    Debug::Log("during");
    EXPECT_EQ(inner.Entries(), (std::vector<LogEntry>{{LogType::Log, "during"}}));
    // Clears this capture alone: capture_ still counts "before", "during" and "after" at the end.
    inner.Clear();
    EXPECT_TRUE(inner.Entries().empty());
  }
  Debug::Log("after");
  EXPECT_EQ(capture_.Entries().size(), 3u);
}

TEST_F(DebugTest, LoggingFromManyThreadsKeepsEveryEntryWhole) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it while the thread runs.
    threads.emplace_back([t] {
      for (int i = 0; i < kPerThread; ++i)
        Debug::Log("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  }
  for (auto& thread : threads) thread.join();
  const auto entries = capture_.Entries();
  // 4 threads with 500 lines each must give exactly 2000 entries. A lost entry shows here, and the
  // loop below looks for the last line, number 499, of each thread.
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kThreads * kPerThread));
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_TRUE(capture_.Contains(
        LogType::Log, "thread " + std::to_string(t) + " line " + std::to_string(kPerThread - 1)));
  }
}

TEST_F(DebugTest, AFailingSinkNeitherThrowsIntoTheCallerNorStopsOtherSinks) {
  const auto token =
      Debug::AddSink([](const LogEntry&) { throw std::runtime_error("sink broke"); });
  // Created after the failing sink, so if sinks are called in the order they were added, an
  // exception that ended the delivery would keep the entry from this one.
  Debug::Capture later;
  EXPECT_NO_THROW(Debug::LogWarning("still delivered"));
  EXPECT_TRUE(later.Contains(LogType::Warning, "still delivered"));
  Debug::RemoveSink(token);
}

TEST_F(DebugTest, LogMessageReceivedSeesEveryEntryAndMayLogAgain) {
  std::vector<std::pair<std::string, LogType>> received;
  // Like a forwarder that turns exceptions into one error line each.
  Application::LogMessageReceived().Add(
      [&](const std::string& text, const std::string& stack, LogType type) {
        EXPECT_TRUE(stack.empty());
        received.emplace_back(text, type);
        // This call enters the same handler again with an Error entry. The check on the type ends
        // the chain there; forwarding every entry would log without end.
        if (type == LogType::Exception) Debug::LogError("forwarded: " + text);
      });
  Debug::LogWarning("w");
  Debug::LogException(std::runtime_error("boom"));
  const std::vector<std::pair<std::string, LogType>> expected = {
      {"w", LogType::Warning},
      {"std::runtime_error: boom", LogType::Exception},
      {"forwarded: std::runtime_error: boom", LogType::Error},
  };
  // No dispatcher run is needed here, since entries logged on the main thread reach the handler
  // during the log call. The exception precedes its forwarded line because the handler records
  // before it logs.
  EXPECT_EQ(received, expected);
  EXPECT_EQ(capture_.Count(LogType::Error), 1u);
}

TEST_F(DebugTest, LogMessageReceivedRunsOnTheMainThreadForEntriesFromOtherThreads) {
  std::vector<std::thread::id> threads;
  Application::LogMessageReceived().Add([&](const std::string&, const std::string&, LogType) {
    threads.push_back(std::this_thread::get_id());
  });
  std::thread worker([] { Debug::Log("from a worker"); });
  worker.join();
  EXPECT_TRUE(capture_.Contains(LogType::Log, "from a worker"));  // sinks at once
  EXPECT_TRUE(threads.empty());  // the event waits for the main thread
  Dispatcher::RunPending();
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_EQ(threads[0], std::this_thread::get_id());
}

TEST_F(DebugTest, UnobservedTaskFailuresAreLoggedAsExceptions) {
  // Reports the failure directly, without a task, and expects the same "type: message" text that
  // LogException gives.
  ReportUnobservedException(
      std::make_exception_ptr(TimeoutError("fetch catalogue: no answer in 30 s")));
  EXPECT_TRUE(capture_.Contains(LogType::Exception,
                                "Engine::TimeoutError: fetch catalogue: no answer in 30 s"));
}

TEST(LogTypeTest, NamesAndNumbersAreTheEngines) {
  EXPECT_EQ(LogTypeName(LogType::Exception), "Exception");
  EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
  EXPECT_EQ(static_cast<int>(LogType::Error), 0);
  EXPECT_EQ(LogTypeName(LogType::Warning), "Warning");
}

}  // namespace
}  // namespace Engine
