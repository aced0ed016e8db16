#pragma once
// Least stand-ins for the hub's track neighbours, until the hub panel and the player's track
// progress land; each records what it receives.
//   TrackRecord, TrackLevelEntry, TrackEffectLine  the track the hub panel hands over
//   TrackProgress        the player's level per track key (find, and advance after an upgrade)
//   TrackFormulas        the percent rule and the description of a level's effects
//   TrackPictureLoader   the hub panel's picture load for a track key
// Owned by: static state, reset with the engine statics. Thread: main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::Standins {

struct TrackEffectLine {
  std::string key;
  std::int32_t valueA = 0;
  std::int32_t valueB = 0;
  double number = 0.0;
  std::optional<std::string> text;
};

struct TrackLevelEntry {
  std::int32_t level = 0;
  std::int64_t percentB = 0;
  std::int64_t percentA = 0;
  std::vector<TrackEffectLine> lines;
};

struct TrackRecord {
  std::string key;
  std::string title;
  std::string info;
  Engine::Ref<Engine::Object> definition;
  std::int64_t number = 0;
  std::string name;
  std::vector<TrackLevelEntry> levels;
};

struct TrackProgress {
  static std::map<std::string, std::int32_t>& Levels();
  // The player's level on the track, none without a progress record.
  static std::optional<std::int32_t> Find(const std::string& key);
  static Engine::Task<void> AdvanceAsync(const std::string& key);
};

struct TrackFormulas {
  // a x b / 100 with integer division.
  static std::int64_t PercentOf(std::int64_t a, std::int64_t b) { return a * b / 100; }
  // Lists the lines' keys, the level and the value ("k1,k2 @3 = 150"), so tests see what went in.
  static std::string DescribeEffects(const Engine::Ref<Engine::Object>& definition,
                                     const std::vector<TrackEffectLine>& records,
                                     std::int32_t level, std::int64_t value);
};

struct TrackPictureLoader {
  static std::vector<std::string>& LoadedKeys();
  static void Load(const std::string& key) { LoadedKeys().push_back(key); }
};

}  // namespace Tarv::UI::Standins
