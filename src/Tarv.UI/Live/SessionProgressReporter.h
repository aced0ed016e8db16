#pragma once
// Tells the realtime service how far the local player's loading has come: a report of the
// current stage every 2.0 s of real time while loading runs (so it keeps going at a time
// scale of 0), the stage read anew for every report, and one final report when loading ends.
// While the content downloads (the downloading stage) a report carries the download's
// percentage, any other stage 100. Nothing is sent without a realtime client.
// Owned by: the screen that loads (a plain member); its coroutine runs on that screen.
// Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class SessionProgressReporter {
 public:
  static constexpr double kReportSeconds = 2.0;

  explicit SessionProgressReporter(Engine::Ref<Engine::Behaviour> host);
  ~SessionProgressReporter();
  SessionProgressReporter(const SessionProgressReporter&) = delete;
  SessionProgressReporter& operator=(const SessionProgressReporter&) = delete;

  // Stops a running loop, then reports the stage now and every 2.0 s after it.
  void Start(std::string stage);
  // Takes effect at the next report.
  void SetStage(std::string stage) { state_->stage = std::move(stage); }
  const std::string& Stage() const { return state_->stage; }
  bool Running() const;
  // A host that is gone already stopped the loop: only the handle is dropped.
  void Stop();
  // Stops, then reports the loading-finished stage with 0 (also when no loop ran).
  void Finish();
  // One report of the current stage.
  void SendNow() const;

  // The percentage a report of this stage carries.
  static std::int32_t PercentFor(const std::string& stage);

 private:
  struct State {
    std::string stage;
  };
  static void Send(const std::string& stage, std::int32_t percent);
  static Engine::Coroutine Loop(std::shared_ptr<State> state);

  Engine::Ref<Engine::Behaviour> host_;
  std::optional<Engine::CoroutineHandle> running_;
  // Shared with the loop, which may outlive a moved-from or destroyed reporter by a frame.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Tarv::UI
