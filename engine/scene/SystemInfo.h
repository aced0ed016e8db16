#pragma once
// What the machine is: operating system, device model and name, memory, processors and
// the graphics capabilities of the software renderer. Values come from the system
// (uname, hostname, /proc/meminfo, DMI) and can be overridden for tests.
// Owned by: static state (overrides cleared by the static reset). Thread: any.

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// The engine's device kinds, with its numbering.
enum class DeviceType : std::int32_t {
  Unknown = 0,
  Handheld = 1,
  Console = 2,
  Desktop = 3,
};

// Which texture copies the renderer does directly (flags).
enum class CopyTextureSupport : std::int32_t {
  None = 0,
  Basic = 1,
  Copy3D = 2,
  DifferentTypes = 4,
  TextureToRT = 8,
  RTToTexture = 16,
};

class SystemInfo {
 public:
  SystemInfo() = delete;

  // "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm) 64bit": kernel name and
  // release from uname, the distribution's name when /etc/os-release gives one.
  static std::string OperatingSystem();
  // The product name and maker from the firmware ("ThinkPad X1 (LENOVO)"), or "PC".
  static std::string DeviceModel();
  // The host name.
  static std::string DeviceName();
  static Engine::DeviceType DeviceType();
  // Physical memory in whole megabytes (MemTotal of /proc/meminfo); 0 if unknown.
  static std::int32_t SystemMemorySize();
  // Logical processors; at least 1.
  static std::int32_t ProcessorCount();
  // The shader model the renderer stands for, times ten (50: model 5.0).
  static std::int32_t GraphicsShaderLevel();
  static Engine::CopyTextureSupport CopyTextureSupport();

  struct Overrides {
    std::optional<std::string> operatingSystem;
    std::optional<std::string> deviceModel;
    std::optional<std::string> deviceName;
    std::optional<Engine::DeviceType> deviceType;
    std::optional<std::int32_t> systemMemorySize;
    std::optional<std::int32_t> processorCount;
    std::optional<std::int32_t> graphicsShaderLevel;
    std::optional<Engine::CopyTextureSupport> copyTextureSupport;
  };
  // Values set here replace the system's until the next call or the static reset.
  static void SetOverrides(Overrides overrides);
};

}  // namespace Engine
