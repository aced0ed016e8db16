#pragma once
// The session diagnostics' two switches, turned on with the message screens' mode: the trace
// flag adds log lines that carry the real time since start-up; a wait limit above 0 makes the
// board presenter warn about a wait that lasts at least that many seconds (0: no limit).
// Owned by: static state. Thread: main thread.

namespace Tarv::UI {

class SessionTraceSettings {
 public:
  SessionTraceSettings() = delete;

  static bool Trace() { return trace_; }
  static void SetTrace(bool value) { trace_ = value; }
  static float WaitLimit() { return waitLimit_; }
  static void SetWaitLimit(float seconds) { waitLimit_ = seconds; }

 private:
  static inline bool trace_ = false;
  static inline float waitLimit_ = 0.0f;
};

}  // namespace Tarv::UI
