#pragma once
// What kind of machine the program runs on: mobile, tablet or desktop, the running
// platform, the platform name and label sent to the backend, and identity texts (a
// device id kept in the player preferences, versions, language, a one-line summary).
// Owned by: stateless (the device id lives in the player preferences). Thread: main thread.

#include <string>

namespace Tarv::Libs {

class Platform {
 public:
  Platform() = delete;

  // The engine reports a mobile platform, or touch input is supported on a handheld.
  static bool IsMobile();
  // Not mobile and the device type is desktop.
  static bool IsDesktop();
  // Mobile with a screen diagonal of at least 6.5 inches (160 dpi when the screen
  // reports none).
  static bool IsTablet();
  static bool IsAndroid();
  static bool IsIPhone();
  static bool IsWindows();

  // One of seven fixed platform names (LibsTexts.h) by the running platform.
  static std::string GetPlatformName();
  // Whether the operating system is 64-bit.
  static bool Is64Bit();
  // One of four fixed labels, else the running platform's name in lower case.
  static std::string GetPlatformLabel();
  static std::string GetOperatingSystem();
  // A GUID text kept in the player preferences: created, stored and saved on the
  // first call, the same text on every later call and run.
  static std::string GetDeviceId();
  static std::string GetAppVersion();
  static std::string GetBuildId();
  // The system language's enumeration name in invariant lower case ("english").
  static std::string GetSystemLanguage();
  // "[Orlith <version> engine <engine version> | <platform> | <device> | <os>]".
  static std::string GetSystemSummary();
};

}  // namespace Tarv::Libs
