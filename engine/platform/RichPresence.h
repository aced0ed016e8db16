#pragma once
// The rich-presence stand-in: a component that takes the presence texts (state, details) and
// the start timestamp shown beside the player's name. It records what it receives (one JSON
// line per change in <persistent data>/rich-presence.jsonl, and the log); nothing is sent.
// Owned by: its GameObject; Instance() names the live component that awoke last.
// Thread: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace Engine {

class RichPresence final : public Behaviour {
  ENGINE_COMPONENT(RichPresence, Behaviour)

 public:
  // The component presence calls go to; empty when none lives.
  static Ref<RichPresence> Instance();

  const std::string& State() const { return state_; }
  void SetState(std::string_view state);
  const std::string& Details() const { return details_; }
  void SetDetails(std::string_view details);
  // Unix seconds; nothing until set.
  std::optional<std::int64_t> StartTimestamp() const { return startTimestamp_; }
  void SetStartTimestamp(std::int64_t unixSeconds);
  // Changes recorded since this component awoke.
  std::int32_t UpdateCount() const { return updates_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Record(std::string_view field, const std::string& value);

  std::string state_;
  std::string details_;
  std::optional<std::int64_t> startTimestamp_;
  std::int32_t updates_ = 0;
};

}  // namespace Engine
