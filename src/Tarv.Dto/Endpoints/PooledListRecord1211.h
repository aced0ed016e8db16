#pragma once
// An element of the list of PooledListApi.Get1211: an entry the item spend screen spends on, its
// id (sent back by Post1213 and Get1212), its name and the notice key that picks its look.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord1211 {
  std::optional<std::string> Id;
  std::optional<std::string> Name;
  std::optional<std::string> NoticeKey;
};
ENGINE_RECORD(PooledListRecord1211, (Id, "aWQxMjEx" /* id1211 */), (Name, "bmFtZTEyMTE=" /* name1211 */),
              (NoticeKey, "bm90aWNlS2V5MTIxMQ==" /* noticeKey1211 */));

}  // namespace Tarv::Dto
