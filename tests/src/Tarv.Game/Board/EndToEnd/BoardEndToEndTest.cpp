// The live board end to end: a seeded battle played by the rules, pushed over the loopback
// socket, shown by the player board presenter in the board scene, traced frame by frame and
// compared with the goldens under tests/data/board/. A golden is rewritten only on purpose:
// ORLITH_BOARD_REWRITE=1 and the test, then read the diff.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/board/BoardRun.h"
#include "tests/support/board/BoardTrace.h"

namespace Orlith::Testing::Board {
namespace {

// The state update whose settling the seed-7 run holds still for a second of time scale 0:
// its markers slide while the texts and the counters stand still.
constexpr std::int64_t kFreezeAfterState = 4;

// What a failed run logged, for its failure message.
std::string Describe(const BoardRunResult& run) {
  std::string text;
  for (const std::string& error : run.errors) text += "error: " + error + "\n";
  for (std::size_t i = 0; i < run.warnings.size() && i < 20; ++i)
    text += "warning: " + run.warnings[i] + "\n";
  return text + run.trace;
}

std::string Golden(const std::string& name) { return BoardDataDir() + "/" + name; }

// The lines of frames [from, to).
std::vector<std::string> LinesBetween(const std::string& trace, std::int64_t from,
                                      std::int64_t to) {
  std::vector<std::string> lines;
  std::istringstream in(trace);
  std::string line;
  while (std::getline(in, line)) {
    const std::int64_t frame = std::stoll(line.substr(0, line.find(' ')));
    if (frame >= from && frame < to) lines.push_back(line);
  }
  return lines;
}

void CompareOrRewrite(const std::string& name, const std::string& actual) {
  const std::string path = Golden(name);
  if (RewriteGoldens()) {
    ASSERT_TRUE(WriteTextFile(path, actual)) << "cannot write " << path;
    return;
  }
  const std::string expected = ReadTextFile(path);
  ASSERT_FALSE(expected.empty()) << path << " is missing (ORLITH_BOARD_REWRITE=1 writes it)";
  if (expected == actual) return;
  ADD_FAILURE() << name << " differs from its golden (rewrite it with ORLITH_BOARD_REWRITE=1 "
                << "only when the change is meant)";
  if (name.ends_with(".trace")) ADD_FAILURE() << FirstTraceDifference(expected, actual);
}

TEST(BoardEndToEnd, SeedSevenPlaysToItsGoldenTraceAndShots) {
  BoardRunOptions options;
  options.seed = 7;
  options.freezeAfterState = kFreezeAfterState;
  options.capture = true;
  const BoardRunResult run = PlayBoardRun(options);
  ASSERT_TRUE(run.failure.empty()) << run.failure << "\n" << Describe(run);

  // The battle went the whole way: three against three and the companion all acted.
  for (const char* id : {"P1", "P2", "P3", "S1", "E1", "E2", "E3"})
    EXPECT_NE(run.trace.find(" v." + std::string(id) + "="), std::string::npos) << id;
  EXPECT_NE(run.trace.find(" rx."), std::string::npos) << "no reaction was shown";

  // One end, with the battle's outcome; the right sends; nothing logged as an error; the
  // queue drained.
  ASSERT_EQ(run.ended.size(), 1u);
  EXPECT_EQ(run.ended.front().first, run.battle.won) << run.battle.result;
  EXPECT_FALSE(run.battle.expectedSends.empty());
  EXPECT_EQ(run.sentTargets, run.battle.expectedSends);
  EXPECT_TRUE(run.errors.empty()) << run.errors.front();
  EXPECT_EQ(run.queuedAtEnd, 0u);
  EXPECT_TRUE(run.idleAtEnd);
  EXPECT_EQ(run.ownTurnsMissed, 0);

  // Time scale 0: the texts hold still and nothing completes (the counters stand), while the
  // markers slide on unscaled time.
  ASSERT_GE(run.frozenFrom, 0);
  const std::vector<std::string> frozen = LinesBetween(run.trace, run.frozenFrom, run.frozenTo);
  ASSERT_FALSE(frozen.empty());
  EXPECT_NE(frozen.front().find(" ts=0.00"), std::string::npos) << frozen.front();
  bool slid = false;
  std::string done;  // the completions counted, as the stretch began
  for (const std::string& line : frozen) {
    SCOPED_TRACE(line);
    EXPECT_EQ(line.find(" tx."), std::string::npos);
    const auto at = line.find(" done");
    if (at != std::string::npos) {
      const std::string now = line.substr(at + 5, line.find('/', at) - at - 5);
      if (done.empty()) done = now;
      EXPECT_EQ(now, done) << "a completion counted at time scale 0";
    }
    slid = slid || line.find(" mk.") != std::string::npos;
  }
  EXPECT_TRUE(slid) << "no marker moved while time stood still";
  const std::vector<std::string> after = LinesBetween(run.trace, run.frozenTo, run.frozenTo + 1);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_NE(after.front().find(" ts=1.00"), std::string::npos) << after.front();

  CompareOrRewrite("seed-7.trace", run.trace);
  ASSERT_FALSE(run.targetGlowShot.empty());
  ASSERT_FALSE(run.hitShot.empty());
  ASSERT_FALSE(run.endShot.empty());
  // Each shot drawn in fixed point lies within 2 levels of the float reference at every channel
  // and within half a level on average.
  ASSERT_EQ(run.shotDifferences.size(), 3u);
  const char* shots[] = {"seed-7-target-glow.png", "seed-7-hit.png", "seed-7-end.png"};
  for (std::size_t i = 0; i < 3; ++i) {
    const Orlith::Testing::PixelDifference& d = run.shotDifferences[i];
    std::printf("%s against the float reference: largest %d, mean %.4f, %lld pixels differ\n",
                shots[i], d.largest, d.mean, static_cast<long long>(d.differing));
    EXPECT_TRUE(d.sameSize) << shots[i];
    EXPECT_LE(d.largest, 2) << shots[i];
    EXPECT_LE(d.mean, 0.5) << shots[i];
  }
  CompareOrRewrite("seed-7-target-glow.png",
                   std::string(run.targetGlowShot.begin(), run.targetGlowShot.end()));
  CompareOrRewrite("seed-7-hit.png", std::string(run.hitShot.begin(), run.hitShot.end()));
  CompareOrRewrite("seed-7-end.png", std::string(run.endShot.begin(), run.endShot.end()));
}

TEST(BoardEndToEnd, TheSameSeedGivesTheSameTraceAndAnotherSeedAnother) {
  BoardRunOptions options;
  options.seed = 7;
  const BoardRunResult first = PlayBoardRun(options);
  ASSERT_TRUE(first.failure.empty()) << first.failure;
  const BoardRunResult again = PlayBoardRun(options);
  ASSERT_TRUE(again.failure.empty()) << again.failure;
  EXPECT_EQ(FirstTraceDifference(first.trace, again.trace), "");

  options.seed = 8;
  const BoardRunResult other = PlayBoardRun(options);
  ASSERT_TRUE(other.failure.empty()) << other.failure;
  EXPECT_NE(other.trace, first.trace);
  ASSERT_EQ(other.ended.size(), 1u);
  EXPECT_EQ(other.ended.front().first, other.battle.won);
  EXPECT_EQ(other.sentTargets, other.battle.expectedSends);
  EXPECT_TRUE(other.errors.empty()) << other.errors.front();
}

}  // namespace
}  // namespace Orlith::Testing::Board
