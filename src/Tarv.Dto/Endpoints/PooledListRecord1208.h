#pragma once
// An element of the list of PooledListApi.Get1208: an entry card of the entry counter screen,
// its title, its id (also its picture's key, and what entering it hands on) and three numbers.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord1208 {
  std::optional<std::string> Title;
  std::optional<std::string> Id;
  std::int32_t First = 0;
  std::int32_t Third = 0;
  std::int32_t Second = 0;
};
ENGINE_RECORD(PooledListRecord1208, (Title, "dGl0bGUxMjA4" /* title1208 */), (Id, "aWQxMjA4" /* id1208 */),
              (First, "Zmlyc3QxMjA4" /* first1208 */), (Third, "dGhpcmQxMjA4" /* third1208 */),
              (Second, "c2Vjb25kMTIwOA==" /* second1208 */));

}  // namespace Tarv::Dto
