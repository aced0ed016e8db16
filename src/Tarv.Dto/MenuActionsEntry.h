#pragma once
// One element of the entry lists that the menu action endpoints send: thirteen members
// that the calling panel fills; the endpoints pass the list on unchanged.
// Owned by: the request that holds it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuActionsEntry {
  std::int64_t Id = 0;
  std::int32_t IntA = 0;
  std::int32_t IntB = 0;
  std::int32_t IntC = 0;
  std::optional<std::string> TextA;
  std::optional<std::string> TextB;
  std::int32_t IntD = 0;
  std::int32_t IntE = 0;
  std::int32_t IntF = 0;
  std::int32_t IntG = 0;
  std::int32_t IntH = 0;
  float FloatA = 0.0f;
  float FloatB = 0.0f;
};

// JSON names as the Base64 text of their UTF-8 bytes (docs/core-config.md lists them).
ENGINE_RECORD(MenuActionsEntry, (Id, "ZW50cnlJZA==" /* entryId */), (IntA, "aW50QQ==" /* intA */),
              (IntB, "aW50Qg==" /* intB */), (IntC, "aW50Qw==" /* intC */),
              (TextA, "dGV4dEE=" /* textA */), (TextB, "dGV4dEI=" /* textB */),
              (IntD, "aW50RA==" /* intD */), (IntE, "aW50RQ==" /* intE */),
              (IntF, "aW50Rg==" /* intF */), (IntG, "aW50Rw==" /* intG */),
              (IntH, "aW50SA==" /* intH */), (FloatA, "ZmxvYXRB" /* floatA */),
              (FloatB, "ZmxvYXRC" /* floatB */));

}  // namespace Tarv::Dto
