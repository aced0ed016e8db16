/*
 * Answers questions about the host machine from Linux sources: uname, sysconf, gethostname and
 * files under /etc, /proc and /sys. Each query first looks at a shared, mutex-guarded set of
 * overrides and returns the value found there; otherwise it asks the system again on that call, as
 * nothing is cached, or returns a fixed value. Where a source cannot be read, a fallback is
 * returned instead of an error.
 */
#include "engine/scene/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/runtime/Numeric.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"

namespace Engine {

namespace {

constexpr std::int32_t kShaderLevel = 50;

struct InfoState {
  std::mutex mutex;
  SystemInfo::Overrides overrides;
};

// Built on first call, so it can be used from static initialisers in any source, whatever their
// order.
InfoState& State() {
  static InfoState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::SystemInfo", {
  std::lock_guard lock(State().mutex);
  State().overrides = {};
})

SystemInfo::Overrides CurrentOverrides() {
  // Returns a copy, so the lock is released before a query does its file or system reads.
  std::lock_guard lock(State().mutex);
  return State().overrides;
}

std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  // A file that cannot be opened leaves the line empty, which callers treat as unknown.
  std::getline(in, line);
  return Utf8::Trim(line);
}

// PRETTY_NAME of /etc/os-release, without its quotes; empty if absent.
std::string DistributionName() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    if (line.rfind(kKey, 0) != 0) continue;
    std::string value = Utf8::Trim(line.substr(kKey.size()));
    // The size check keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return {};
}

}  // namespace

std::string SystemInfo::OperatingSystem() {
  if (auto value = CurrentOverrides().operatingSystem) return *value;
  utsname names{};
  std::string text = "Linux";
  if (uname(&names) == 0) text = std::string(names.sysname) + " " + names.release;
  if (const std::string distribution = DistributionName(); !distribution.empty())
    text += " " + distribution;
  // Pointer size gives the width of this process, not of the kernel.
  text += sizeof(void*) == 8 ? " 64bit" : " 32bit";
  return text;
}

std::string SystemInfo::DeviceModel() {
  if (auto value = CurrentOverrides().deviceModel) return *value;
  const std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  const std::string vendor = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  if (product.empty()) return "PC";
  return vendor.empty() ? product : product + " (" + vendor + ")";
}

std::string SystemInfo::DeviceName() {
  if (auto value = CurrentOverrides().deviceName) return *value;
  // Zero-filled and passed one byte short, so a truncated name still ends in a terminator.
  std::array<char, 256> buffer{};
  if (gethostname(buffer.data(), buffer.size() - 1) != 0) return "localhost";
  return buffer.data();
}

Engine::DeviceType SystemInfo::DeviceType() {
  if (auto value = CurrentOverrides().deviceType) return *value;
  return Engine::DeviceType::Desktop;
}

std::int32_t SystemInfo::SystemMemorySize() {
  if (auto value = CurrentOverrides().systemMemorySize) return *value;
  std::ifstream in("/proc/meminfo");
  std::string key;
  while (in >> key) {
    if (key == "MemTotal:") {
      double kibibytes = 0;
      // The file counts in units of 1024 bytes, so 16384000 becomes 16000 mebibytes.
      if (in >> kibibytes) return SaturatingCast<std::int32_t>(kibibytes / 1024.0);
      return 0;
    }
    // Skips the value and unit, so the next read starts at a key.
    std::string rest;
    std::getline(in, rest);
  }
  return 0;
}

std::int32_t SystemInfo::ProcessorCount() {
  if (auto value = CurrentOverrides().processorCount) return *value;
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  if (online > 0) return static_cast<std::int32_t>(online);
  const unsigned hardware = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when unknown; the result is at least 1.
  return hardware > 0 ? static_cast<std::int32_t>(hardware) : 1;
}

std::int32_t SystemInfo::GraphicsShaderLevel() {
  if (auto value = CurrentOverrides().graphicsShaderLevel) return *value;
  return kShaderLevel;
}

Engine::CopyTextureSupport SystemInfo::CopyTextureSupport() {
  if (auto value = CurrentOverrides().copyTextureSupport) return *value;
  // The software renderer copies between textures and render textures of one size and format.
  return static_cast<Engine::CopyTextureSupport>(
      static_cast<std::int32_t>(Engine::CopyTextureSupport::Basic) |
      static_cast<std::int32_t>(Engine::CopyTextureSupport::TextureToRT) |
      static_cast<std::int32_t>(Engine::CopyTextureSupport::RTToTexture));
}

// Replaces the whole set: an override left empty here goes back to the host's value.
void SystemInfo::SetOverrides(Overrides overrides) {
  std::lock_guard lock(State().mutex);
  State().overrides = std::move(overrides);
}

}  // namespace Engine
