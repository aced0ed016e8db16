#pragma once
// The battle start answer of PlayerDataApi.Post742 and PlayerScreenApi.Post1007 (also the answer
// of MenuPanelApi.Post506, AccountApi.Post414 and ActionPanelApiB.Post1071): the run identifier
// the result is sent back with, the opponents' stats, the mode text that picks how the team is
// refreshed, and the content key and scene text the action panels read.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// One opponent of a started battle: its content id and the stats the battle uses for it
// (a speed only when the backend sends one).
struct OpponentStatEntry {
  std::optional<std::string> id;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;
  std::optional<std::int32_t> speed;
  std::int32_t value4 = 0;
};
ENGINE_RECORD(OpponentStatEntry, (id, "b3Bwb25lbnRJZDc0Mg==" /* opponentId742 */),
              (value1, "dmFsdWUxXzc0Mg==" /* value1_742 */),
              (value2, "dmFsdWUyXzc0Mg==" /* value2_742 */),
              (value3, "dmFsdWUzXzc0Mg==" /* value3_742 */), (speed, "c3BlZWQ3NDI=" /* speed742 */),
              (value4, "dmFsdWU0Xzc0Mg==" /* value4_742 */));

struct PlayerDataRecord742 {
  std::optional<std::string> runId;
  std::optional<std::vector<OpponentStatEntry>> opponents;
  std::optional<std::string> modeText;
  std::optional<std::string> contentKey;
  std::optional<std::string> sceneText;
};
ENGINE_RECORD(PlayerDataRecord742, (runId, "cnVuSWQ3NDI=" /* runId742 */),
              (opponents, "b3Bwb25lbnRzNzQy" /* opponents742 */),
              (modeText, "bW9kZVRleHQ3NDI=" /* modeText742 */),
              (contentKey, "Y29udGVudEtleTc0Mg==" /* contentKey742 */),
              (sceneText, "c2NlbmVUZXh0NzQy" /* sceneText742 */));

}  // namespace Tarv::Dto
