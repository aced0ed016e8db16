#pragma once
// The two bootstrap lists copied into the session catalogue's own records, as every flow that
// enters the game with a freshly signed-in entry fills the catalogue (the entry select screen
// and character creation). Absent lists and null elements give nothing.
// Owned by: stateless. Thread: any.

#include <memory>
#include <optional>
#include <vector>

#include "Tarv.Dto/Endpoints/StateBootstrapRecord1146.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord984.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"

namespace Tarv::UI::SessionCatalogCopies {

using EntryList = std::optional<std::vector<std::shared_ptr<Dto::StateBootstrapRecord1146>>>;
using CurrentList = std::optional<std::vector<std::shared_ptr<Dto::StateBootstrapRecord984>>>;

// Each element's key and two texts.
std::vector<Game::CatalogEntryB> EntriesOf(const EntryList& list);
// Each element's key, text and a copy of its five slot ids.
std::vector<Game::CatalogEntryC> CurrentOf(const CurrentList& list);

}  // namespace Tarv::UI::SessionCatalogCopies
