#pragma once
// The six-member selection body shared by MenuPanelApi.Post507, PlayerDataApi.Post743/771,
// MessageLinkApi.Post893 and PlayerScreenApi.Post1008: an id, a 64-bit amount, three slot texts
// (empty for an empty slot) and a list of texts.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuPanelRequest507 {
  std::optional<std::string> a;
  std::int64_t amount = 0;
  std::optional<std::string> b;
  TextArray entries;
  std::optional<std::string> c;
  std::optional<std::string> d;
};
ENGINE_RECORD(MenuPanelRequest507, (a, "YTUwNw==" /* a507 */),
              (amount, "YW1vdW50NTA3" /* amount507 */), (b, "YjUwNw==" /* b507 */),
              (entries, "ZW50cmllczUwNw==" /* entries507 */), (c, "YzUwNw==" /* c507 */),
              (d, "ZDUwNw==" /* d507 */));

}  // namespace Tarv::Dto
