#pragma once
// The one-text body shared by MenuListApi.Post524/527/529, PlayerDataApi.Post749/773,
// OverlayStateApi.PostOnce929, MarkerPanelApiB.Post1029, StateBootstrapApi.Post985,
// StateBootstrapApiB.Post1147 and BootPrefetchApi.Post1182.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MenuListRequest524 {
  std::optional<std::string> text;
};
ENGINE_RECORD(MenuListRequest524, (text, "dGV4dDUyNA==" /* text524 */));

}  // namespace Tarv::Dto
