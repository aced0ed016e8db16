/*
 * Turns backend entries, dates and camera settings into the values the battle modes use, keeping
 * nothing between calls. RunTable and StageTable both end in OpponentTables::Team, so a single
 * record is converted just as a run's list is. CameraZoomFactor only reads the live camera and
 * leaves the arithmetic to ZoomFactorFor.
 */
#include "Tarv.UI/Battle/Modes/StageModeRules.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "Tarv.UI/Battle/Modes/StageModesTexts.h"
#include "Tarv.UI/Battle/Launch/OpponentTables.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/TimeSpan.h"

namespace Tarv::UI::BattleModes {

namespace RuleTexts = StageModesTexts;

std::shared_ptr<StatTable> StageModeRules::RunTable(const Dto::PlayerDataRecord742& start) {
  return OpponentTables::Team(start.opponents);
}

std::shared_ptr<StatTable> StageModeRules::StageTable(
    const std::optional<Dto::StageStatRecord892>& stage) {
  if (!stage) return std::make_shared<StatTable>();
  Dto::OpponentStatEntry entry;
  entry.id = stage->id;
  entry.value1 = stage->a;
  entry.value2 = stage->b;
  entry.value3 = stage->c;
  entry.speed = stage->d;
  entry.value4 = stage->e;
  return OpponentTables::Team(std::vector<Dto::OpponentStatEntry>{entry});
}

std::optional<std::string> StageModeRules::CooldownText(const std::optional<std::string>& end,
                                                        Engine::DateTime nowLocal,
                                                        bool* unreadable) {
  // Cleared first, so a caller reusing its flag can tell an absent end from an unreadable one;
  // both return no text.
  if (unreadable) *unreadable = false;
  if (!end || end->empty()) return std::nullopt;
  const std::optional<Engine::DateTime> parsed = Engine::DateTime::TryParse(*end);
  if (!parsed) {
    if (unreadable) *unreadable = true;
    return std::nullopt;
  }
  const Engine::TimeSpan span = parsed->ToLocalTime() - nowLocal;
  // The hours are a total, so they do not wrap at a day: 26 hours and 5 minutes left reads "26 h 5
  // min".
  if (span.TotalMinutes() >= 60.0) {
    const auto hours = static_cast<std::int64_t>(std::trunc(span.TotalHours()));
    return Engine::Format(RuleTexts::kCooldownHours, hours, span.Minutes());
  }
  const auto minutes = static_cast<std::int64_t>(std::trunc(span.TotalMinutes()));
  return Engine::Format(RuleTexts::kCooldownMinutes, minutes, span.Seconds());
}

float StageModeRules::ZoomFactorFor(bool hasCamera, bool orthographic, float orthographicSize) {
  if (!hasCamera || !orthographic) return 1.0f;
  // A size of 3.2 gives 2.0.
  return orthographicSize / 1.6f;
}

float StageModeRules::CameraZoomFactor() {
  Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
  if (!camera) return ZoomFactorFor(false, false, 0.0f);
  return ZoomFactorFor(true, camera->Orthographic(), camera->OrthographicSize());
}

std::string StageModeRules::ChallengeDetails(std::string_view prefix, std::string_view eventKey) {
  // A key too short to lose its five-character suffix shows the prefix alone instead of
  // failing the whole set-up.
  std::string details(prefix);
  // Without the guard the unsigned subtraction would wrap on a shorter key and append all of it.
  // "arena12345" appends "arena".
  if (eventKey.size() > 5) details.append(eventKey.substr(0, eventKey.size() - 5));
  return details;
}

}  // namespace Tarv::UI::BattleModes
