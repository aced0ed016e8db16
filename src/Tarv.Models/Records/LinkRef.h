#pragma once
// A link of two values and a number, and the records that hold one: the player stat entry
// and the flag link. ResultLinkRef (what two endpoints return) and PanelLinkRef have the
// same shape and conversion.
// Owned by: the screen or endpoint that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/FlagLinkRecord.h"
#include "Tarv.Dto/LinkRecord.h"
#include "Tarv.Dto/PlayerStatRecord.h"

namespace Tarv::Models {

struct LinkRef {
  std::optional<std::string> first;
  std::optional<std::string> second;
  std::int32_t number = 0;

  LinkRef() = default;
  explicit LinkRef(const Dto::LinkRecord& record)
      : first(record.first), second(record.second), number(record.number) {}
};

struct ResultLinkRef : LinkRef {
  using LinkRef::LinkRef;
};

struct PanelLinkRef : LinkRef {
  using LinkRef::LinkRef;
};

struct PlayerStatEntry {
  std::int32_t a = 0;
  std::int32_t b = 0;
  bool flagA = false;
  bool flagB = false;
  std::int32_t c = 0;
  bool flagC = false;
  std::optional<LinkRef> link;  // none when the record has no link part
  std::int32_t d = 0;

  PlayerStatEntry() = default;
  explicit PlayerStatEntry(const Dto::PlayerStatRecord& record);
};

struct FlagLink {
  bool flag = false;
  std::optional<LinkRef> link;

  FlagLink() = default;
  explicit FlagLink(const Dto::FlagLinkRecord& record);
};

}  // namespace Tarv::Models
