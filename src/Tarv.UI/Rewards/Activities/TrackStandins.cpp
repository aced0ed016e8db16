/*
 * Keeps two process-wide containers, levels by key and a list of loaded keys, behind accessors
 * that create them on first use. The reset at the end empties both, so nothing carries over from
 * one run to the next.
 */
#include "Tarv.UI/Rewards/Activities/TrackStandins.h"

#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::Standins {

std::map<std::string, std::int32_t>& TrackProgress::Levels() {
  static std::map<std::string, std::int32_t> levels;
  return levels;
}

std::optional<std::int32_t> TrackProgress::Find(const std::string& key) {
  auto found = Levels().find(key);
  if (found == Levels().end()) return std::nullopt;
  return found->second;
}

Engine::Task<void> TrackProgress::AdvanceAsync(const std::string& key) {
  // An absent key is inserted at 0 first, so its first advance gives 1 and Find stops returning
  // none.
  ++Levels()[key];
  co_return;
}

std::string TrackFormulas::DescribeEffects(const Engine::Ref<Engine::Object>& definition,
                                           const std::vector<TrackEffectLine>& records,
                                           std::int32_t level, std::int64_t value) {
  (void)definition;
  std::string text;
  // With no records the text starts directly at " @".
  for (std::size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i].key;
  return text + " @" + std::to_string(level) + " = " + std::to_string(value);
}

std::vector<std::string>& TrackPictureLoader::LoadedKeys() {
  static std::vector<std::string> keys;
  return keys;
}

}  // namespace Tarv::UI::Standins

ENGINE_STATIC_RESET("Tarv::UI::TrackStandins", {
  Tarv::UI::Standins::TrackProgress::Levels().clear();
  Tarv::UI::Standins::TrackPictureLoader::LoadedKeys().clear();
})
