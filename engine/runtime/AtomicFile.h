#pragma once
// Writing a whole file so that readers see the old bytes or the new ones, never a part: the
// bytes go to a temporary file beside the target, which is then renamed over it. A failed
// write leaves the target as it was and no temporary behind.
// Thread: any (distinct paths).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine {

// The failure's message naming the path, or none when the file was written.
std::optional<std::string> WriteFileAtomically(const std::string& path,
                                               std::span<const std::uint8_t> bytes);

}  // namespace Engine
