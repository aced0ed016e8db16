/*
 * Cuts the query and fragment first, so later searches see only scheme, authority and path, then
 * drops user information.
 */
#include "engine/net/internal/AddressForMessages.h"

#include <algorithm>

namespace Engine::detail {

std::string AddressForMessages(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::string(url);
  const std::size_t hostStart = schemeEnd + 3;
  // Without a path find gives npos; clamped to size, the last substr is empty instead of throwing.
  const std::size_t authorityEnd = std::min(url.find('/', hostStart), url.size());
  const std::string_view authority = url.substr(hostStart, authorityEnd - hostStart);
  // Splits at the last '@': "a@b@host" shows "host".
  const std::size_t at = authority.rfind('@');
  std::string shown(url.substr(0, hostStart));
  shown += at == std::string_view::npos ? authority : authority.substr(at + 1);
  shown += url.substr(authorityEnd);
  return shown;
}

}  // namespace Engine::detail
