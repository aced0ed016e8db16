#pragma once
// How the network layer names an address in error texts and log lines: scheme, host, port
// and path only. The query and fragment may carry credentials (the realtime address carries
// the session token in its query), and so may user information, so none of them is shown.
// Owned by: stateless. Thread: any.

#include <string>
#include <string_view>

namespace Engine::detail {

// "wss://user:pw@host:443/rt?token=abc#x" -> "wss://host:443/rt". Text that is not an
// absolute URL loses everything from its first '?' or '#' on.
std::string AddressForMessages(std::string_view url);

}  // namespace Engine::detail
