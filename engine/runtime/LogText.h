#pragma once
// Texts made fit for a log line. An address's query or fragment can carry a token or a
// signature, so a line that names an address names it without them.
// Thread: any (pure functions).

#include <string>
#include <string_view>

namespace Engine {

// `text` with every http:// or https:// address in it cut before its query ('?') or fragment
// ('#'); the rest of the text, and what follows an address (": connection refused"), stays.
std::string AddressesWithoutQueries(std::string_view text);

}  // namespace Engine
