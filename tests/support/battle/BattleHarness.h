#pragma once
// BattleHarness: one headless, seeded battle from a scenario. It builds the battle scene in a
// TestWorld (the controller, the status table, the gauge with its marker template, a popup
// presenter in slot 2 that writes to the transcript, the controller's null stage, memory
// content with stub effect prefabs and the session store the start flow checks), sets the
// finish callback, starts the battle and steps 1/60 s frames until the first finish callback
// or the frame limit. A leader driver answers each opening of the command phase on a later
// frame from the scenario's script. Everything the rules report is written to a
// BattleTranscript. Same scenario, same seed: same text (docs/battle-transcript.md).
// Owned by: the test, tool or bench that runs it; the world must outlive it.
// Thread: the world's (main) thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/battle/BattleScenario.h"
#include "tests/support/battle/BattleTranscript.h"

namespace Tarv::Game {
class BattleController;
}

namespace Orlith::Testing {

class TestWorld;

struct BattleRunResult {
  // The finish callback ran.
  bool Finished = false;
  std::string Result;
  std::int64_t Amount = 0;
  // Frames stepped after the start.
  std::int64_t Frames = 0;
  // Errors and exceptions the log captured during the run (a normal battle has none).
  std::size_t Errors = 0;
  // The most steps ever done above the expected count of the running action (0 when the
  // count never passed it).
  std::int32_t StepOverrun = 0;
};

class BattleHarness {
 public:
  // Builds nothing yet; Build does.
  BattleHarness(TestWorld& world, BattleScenario scenario);
  ~BattleHarness();
  BattleHarness(const BattleHarness&) = delete;
  BattleHarness& operator=(const BattleHarness&) = delete;

  // The scene, the units and the content. A scenario naming something the game does not
  // know (a skill, an item, a unit) throws ScenarioError with the place in the file.
  void Build();
  // A file the scene adds to the battle's content (before Build): a prefab or asset document
  // served under `key` beside the effects, as a built content bundle holds it.
  void AddContentFile(std::string fileName, std::string text, std::string key);
  // Sets the finish callback and starts the battle (Build first when it has not run).
  void Start();
  // One frame of 1/60 s; false once the battle finished or the limit was reached.
  bool StepFrame();
  // Build, Start, then frames up to the limit (the scenario's unless given).
  BattleRunResult Run(std::optional<std::int32_t> frameLimit = std::nullopt);

  const BattleTranscript& Transcript() const;
  const BattleRunResult& Result() const;
  Tarv::Game::BattleController& Controller();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

struct ScenarioRun {
  BattleRunResult Result;
  std::string Transcript;
  // The texts of the errors and exceptions the battle logged.
  std::vector<std::string> Errors;
};

// Runs a scenario in a world of its own, for programs outside a test (the tool, the bench):
// resets the engine's statics first, as the test main does before each test.
ScenarioRun RunScenario(const BattleScenario& scenario,
                        std::optional<std::int32_t> frameLimit = std::nullopt);

}  // namespace Orlith::Testing
