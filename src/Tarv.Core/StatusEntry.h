#pragma once
// One status of one battle unit, as the status table of the battle rules creates and
// updates it and the battle presentation reads it.
// Owned by: the status table (shared with its readers). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tarv::Core {

class StatusEntry {
 public:
  // SourceA and SourceB start as CoreRecordTexts::kStatusSourceDefault, Enabled as true,
  // everything else at zero or none.
  StatusEntry();

  // Whether IdList, read as decimal 32-bit integers separated by commas, contains the
  // number. None answers false. Every part is read before the answer, so a part that
  // is not an integer (an empty part included: an empty text, a trailing comma) is an
  // Engine::FormatError and a part outside the 32-bit range an
  // Engine::ArgumentOutOfRangeError, wherever it stands.
  bool ListsId(std::int32_t number) const;

  // Status key; keys that a unit may hold several times carry a suffix after '#'.
  std::optional<std::string> Key;
  std::optional<std::string> TextKey;
  // Remaining turns: active while above 0; 99,999 for a status without end.
  std::int32_t Count = 0;
  // The unit shown with the value.
  std::optional<std::string> UnitText;
  float Value = 0.0f;
  std::int64_t Amount = 0;
  std::shared_ptr<void> Extra;
  std::optional<std::string> SourceA;
  float Value2 = 0.0f;
  std::optional<std::string> IdList;
  std::optional<std::string> SourceB;
  bool Enabled = true;
};

}  // namespace Tarv::Core
