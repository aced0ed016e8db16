#include "Tarv.Game/Realtime/RealtimeWarnings.h"

#include <algorithm>

#include "Tarv.Config/ProtocolTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Tarv::Game {

namespace Texts = Config::ProtocolTexts::RealtimeClientTexts;

void RealtimeWarnings::Warn(std::string_view kind, std::string_view text,
                            const Engine::Object* context) {
  const double now = Engine::Time::RealtimeSinceStartupAsDouble();
  auto entry = kinds_.find(kind);
  if (entry == kinds_.end()) {
    entry = kinds_.emplace(std::string(kind), Kind{now, 0, 0}).first;
  } else if (now - entry->second.windowStart >= kWindowSeconds) {
    WriteCount(entry->first, entry->second, context);
    entry->second = Kind{now, 0, 0};
  }
  Kind& state = entry->second;
  if (state.shown < kShownPerWindow) {
    ++state.shown;
    Engine::Debug::LogWarning(Cut(text), context);
  } else {
    ++state.held;
  }
}

void RealtimeWarnings::Flush(const Engine::Object* context) {
  for (auto& [kind, state] : kinds_) WriteCount(kind, state, context);
  kinds_.clear();
}

std::int64_t RealtimeWarnings::HeldBack() const {
  std::int64_t held = 0;
  for (const auto& [kind, state] : kinds_) held += state.held;
  return held;
}

void RealtimeWarnings::WriteCount(std::string_view kind, Kind& state,
                                  const Engine::Object* context) {
  if (state.held <= 0) return;
  Engine::Debug::LogWarning(Engine::Format(Texts::kWarningsHeldFormat, state.held, kind), context);
  state.held = 0;
}

std::string RealtimeWarnings::Cut(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  std::size_t end = bytes;
  // Back to the start of a character: continuation bytes are 10xxxxxx.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "...";
}

std::string RealtimeWarnings::HexHead(const std::uint8_t* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  static constexpr std::size_t kHeadBytes = 64;
  const std::size_t shown = std::min(size, kHeadBytes);
  std::string text;
  text.reserve(shown * 3 + 32);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text.push_back('-');
    text.push_back(kDigits[data[i] >> 4]);
    text.push_back(kDigits[data[i] & 0x0F]);
  }
  if (size > shown) text += "... (" + std::to_string(size) + " bytes)";
  return text;
}

}  // namespace Tarv::Game
