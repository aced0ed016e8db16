#pragma once
// The body of PooledListApi.Post1210: members in this order, which is not the order of the call's
// arguments.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRequest1210 {
  std::optional<std::string> key;
  std::optional<std::string> a;
  std::int64_t amount = 0;
  std::optional<std::string> b;
  TextArray entries;
  std::optional<std::string> c;
  std::optional<std::string> d;
};
ENGINE_RECORD(PooledListRequest1210, (key, "a2V5MTIxMA==" /* key1210 */),
              (a, "YTEyMTA=" /* a1210 */), (amount, "YW1vdW50MTIxMA==" /* amount1210 */),
              (b, "YjEyMTA=" /* b1210 */), (entries, "ZW50cmllczEyMTA=" /* entries1210 */),
              (c, "YzEyMTA=" /* c1210 */), (d, "ZDEyMTA=" /* d1210 */));

}  // namespace Tarv::Dto
