#pragma once
// The realtime client's warnings, written with a bound: a peer can send a thousand bad
// messages a second, and the log must not grow faster than what it sends. Each kind of
// warning is written at most kShownPerWindow times in kWindowSeconds of real time; the rest
// are counted, and one line gives the count when the window has passed (or at Flush, which
// the client calls when its link ends). Texts are cut at kMaxTextBytes.
// Owned by: RealtimeClient (a member). Thread: main thread only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace Tarv::Game {

class RealtimeWarnings {
 public:
  static constexpr int kShownPerWindow = 5;
  static constexpr double kWindowSeconds = 10.0;
  static constexpr std::size_t kMaxTextBytes = 512;

  // Writes the warning unless its kind had its share in this window; counts it then.
  void Warn(std::string_view kind, std::string_view text, const Engine::Object* context);
  // Writes the count line of every kind that held warnings back, and starts afresh.
  void Flush(const Engine::Object* context);
  // Warnings held back so far (not yet counted in a line).
  std::int64_t HeldBack() const;

  // The text cut at most bytes, on a UTF-8 character boundary, with "..." when cut.
  static std::string Cut(std::string_view text, std::size_t bytes = kMaxTextBytes);
  // "01-AB-FF": the first bytes (at most 64) as hex pairs, then "... (N bytes)" when longer.
  static std::string HexHead(const std::uint8_t* data, std::size_t size);

 private:
  struct Kind {
    double windowStart = 0.0;
    int shown = 0;
    std::int64_t held = 0;
  };
  void WriteCount(std::string_view kind, Kind& state, const Engine::Object* context);

  std::map<std::string, Kind, std::less<>> kinds_;
};

}  // namespace Tarv::Game
