#include "engine/platform/RichPresence.h"

#include <nlohmann/json.hpp>

#include "engine/platform/internal/JsonLinesFile.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Engine {
namespace {

struct Registry {
  Ref<RichPresence> current;
  detail::JsonLinesFile file{"rich-presence.jsonl"};
};

Registry& Get() {
  static Registry registry;
  return registry;
}

}  // namespace

Ref<RichPresence> RichPresence::Instance() { return Get().current; }

void RichPresence::Awake() { Get().current = Ref<RichPresence>(this); }

void RichPresence::OnDestroy() {
  if (Get().current.Get() == this) Get().current.Reset();
}

void RichPresence::SetState(std::string_view state) {
  state_ = std::string(state);
  Record("state", state_);
}

void RichPresence::SetDetails(std::string_view details) {
  details_ = std::string(details);
  Record("details", details_);
}

void RichPresence::SetStartTimestamp(std::int64_t unixSeconds) {
  startTimestamp_ = unixSeconds;
  Record("start", std::to_string(unixSeconds));
}

void RichPresence::Record(std::string_view field, const std::string& value) {
  ++updates_;
  nlohmann::json line = {{"time", detail::UtcTimestamp()},
                         {"state", state_},
                         {"details", details_},
                         {"start", startTimestamp_ ? nlohmann::json(*startTimestamp_) : nullptr}};
  Get().file.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  Debug::Log("[rich presence] " + std::string(field) + " = " + value);
}

ENGINE_STATIC_RESET("Engine::RichPresence", { Get() = Registry(); })

}  // namespace Engine
