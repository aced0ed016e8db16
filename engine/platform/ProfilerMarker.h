#pragma once
// Engine::ProfilerMarker: a named section of work, marked with Begin and End (or an Auto
// scope) for a profiler. There is no profiler to report to: nothing is recorded, and the
// calls cost nothing.
// Owned by: a plain value, usually a static of the code it marks. Thread: any.

#include <string>
#include <string_view>

namespace Engine {

class ProfilerMarker {
 public:
  explicit ProfilerMarker(std::string_view name) : name_(name) {}

  const std::string& Name() const { return name_; }
  void Begin() const {}
  void End() const {}

  // Begin now, End when the scope closes.
  class AutoScope {
   public:
    explicit AutoScope(const ProfilerMarker& marker) : marker_(marker) { marker_.Begin(); }
    ~AutoScope() { marker_.End(); }
    AutoScope(const AutoScope&) = delete;
    AutoScope& operator=(const AutoScope&) = delete;

   private:
    const ProfilerMarker& marker_;
  };
  [[nodiscard]] AutoScope Auto() const { return AutoScope(*this); }

 private:
  std::string name_;
};

}  // namespace Engine
