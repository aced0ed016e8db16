#include "Tarv.Game/Session/ParticipantProgressTable.h"

#include <algorithm>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/GameTexts.h"

namespace Tarv::Game {

namespace Realtime = Config::ProtocolTexts::Realtime;

std::int32_t ParticipantProgressTable::ParseKind(const std::optional<std::string>& stateText) {
  if (!stateText) return 0;
  if (*stateText == Realtime::kProgressState1) return 1;
  if (*stateText == Realtime::kProgressState2) return 2;
  if (*stateText == Realtime::kProgressState3) return 3;
  if (*stateText == Realtime::kProgressState4) return 4;
  return 0;
}

std::int32_t ParticipantProgressTable::ClampPercent(std::int32_t percent) {
  return std::clamp(percent, 0, 100);
}

bool ParticipantProgressTable::Set(std::int64_t participantId,
                                   const std::optional<std::string>& stateText,
                                   std::int32_t percent) {
  std::int32_t kind = ParseKind(stateText);
  if (kind == 0) return false;
  entries_[participantId] = ProgressEntry{kind, ClampPercent(percent)};
  return true;
}

ProgressEntry ParticipantProgressTable::TryGet(std::int64_t participantId) const {
  auto found = entries_.find(participantId);
  return found != entries_.end() ? found->second : ProgressEntry{};
}

std::string ParticipantProgressTable::Label(const ProgressEntry& entry) {
  switch (entry.kind) {
    case 1:
    case 2:
      return std::to_string(entry.percent) + std::string(GameTexts::kProgressPercentSuffix);
    case 3:
      return std::string(GameTexts::kProgressComplete);
    case 4:
      return std::string(GameTexts::kProgressKind4);
    default:
      return std::string(GameTexts::kProgressNone);
  }
}

float ParticipantProgressTable::Fraction(const ProgressEntry& entry) {
  switch (entry.kind) {
    case 1:
    case 2:
      return static_cast<float>(entry.percent) / 100.0f;
    case 3:
      return 1.0f;
    default:
      return 0.0f;
  }
}

}  // namespace Tarv::Game
