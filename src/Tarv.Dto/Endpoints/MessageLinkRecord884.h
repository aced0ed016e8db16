#pragma once
// The answer of MessageLinkApi.Get884: the timed summary the backend computes for the player,
// its end time, picture key, title, three numbers and named entries (two numbers each and a
// marker flag).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRecord884Entry {
  std::int32_t Extra = 0;
  std::int32_t Value = 0;
  std::optional<std::string> Name;
  bool Marker = false;
};
ENGINE_RECORD(MessageLinkRecord884Entry, (Extra, "ZW50cnlFeHRyYTg4NA==" /* entryExtra884 */),
              (Value, "ZW50cnlWYWx1ZTg4NA==" /* entryValue884 */), (Name, "ZW50cnlOYW1lODg0" /* entryName884 */),
              (Marker, "ZW50cnlNYXJrZXI4ODQ=" /* entryMarker884 */));

struct MessageLinkRecord884 {
  std::optional<std::string> EndTime;
  std::optional<std::string> ImageKey;
  std::optional<std::string> Title;
  std::int32_t NumberC = 0;
  std::int32_t NumberA = 0;
  std::int32_t NumberB = 0;
  std::optional<std::vector<std::shared_ptr<MessageLinkRecord884Entry>>> Entries;
};
ENGINE_RECORD(MessageLinkRecord884, (EndTime, "ZW5kVGltZTg4NA==" /* endTime884 */),
              (ImageKey, "aW1hZ2VLZXk4ODQ=" /* imageKey884 */), (Title, "dGl0bGU4ODQ=" /* title884 */),
              (NumberC, "bnVtYmVyQzg4NA==" /* numberC884 */), (NumberA, "bnVtYmVyQTg4NA==" /* numberA884 */),
              (NumberB, "bnVtYmVyQjg4NA==" /* numberB884 */), (Entries, "ZW50cmllczg4NA==" /* entries884 */));

}  // namespace Tarv::Dto
