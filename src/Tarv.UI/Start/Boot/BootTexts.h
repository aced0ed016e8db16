#pragma once
// The boot screen's own texts: its status, detail and size texts, its log lines and the
// content labels it downloads at start-up with the names shown while each downloads.
// docs/boot.md lists their roles. The preference keys are shared with the settings screen
// and live in Tarv.Config/KeyTexts.h.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>
#include <utility>

namespace Tarv::UI::BootTexts {

// ---- status texts
inline constexpr std::string_view kInitialStatus = "Connecting...";
inline constexpr std::string_view kNoAnswer = "The server did not answer. Please try again later.";
inline constexpr std::string_view kNoSession = "No secure connection could be made.";
inline constexpr std::string_view kContentStartFailed = "The game content could not be started.";
inline constexpr std::string_view kCatalogueCheckFailed = "The content could not be checked.";
inline constexpr std::string_view kCatalogueUpdating = "Updating content...";
inline constexpr std::string_view kCatalogueUpdateFailed = "The content could not be updated.";
inline constexpr std::string_view kSizeQueryFailed = "The download size could not be read.";

// ---- detail texts
inline constexpr std::string_view kDownloadPrefix = "Downloading ";
inline constexpr std::string_view kDownloadSuffix = "...";
inline constexpr std::string_view kDownloadFailed = "The download failed. Please try again later.";
inline constexpr std::string_view kDownloadComplete = "Download complete";
inline constexpr std::string_view kPreparingArt = "Preparing...";

// ---- size text: downloaded and total megabytes, one decimal each
inline constexpr std::string_view kSizeFormat = "{0:F1} MB / {1:F1} MB";

// ---- log lines
inline constexpr std::string_view kLogServerKeyInvalid =
    "boot: the server verification key is not usable; the key exchange will fail";
inline constexpr std::string_view kLogPrefetchFailed = "boot: the prefetch failed: ";
inline constexpr std::string_view kLogNoNavigator =
    "boot: no screen navigator; the first scene stays closed";
inline constexpr std::string_view kLogContentStartFailed = "boot: the content system did not start: ";
inline constexpr std::string_view kLogCatalogueCheckFailed = "boot: the catalogue check failed: ";
inline constexpr std::string_view kLogCatalogueUpdateFailed = "boot: the catalogue update failed: ";
inline constexpr std::string_view kLogCleanFailed = "boot: the bundle cache clean failed: ";
inline constexpr std::string_view kLogSizeQueryFailed = "boot: the download size query failed for ";
inline constexpr std::string_view kLogDownloadFailed = "boot: the download failed for ";
inline constexpr std::string_view kLogLabelSeparator = ": ";
inline constexpr std::string_view kLogNoSpriteProvider = "boot: no sprite provider could be made";
inline constexpr std::string_view kLogArtNotReady = "boot: the loading art is not ready";
inline constexpr std::string_view kLogBadFrameRate =
    "boot: the stored frame rate is not a whole number and is ignored: ";
inline constexpr std::string_view kLogBadResolution =
    "boot: the stored resolution is not <width>x<height> and is ignored: ";
inline constexpr std::string_view kLogBadVolume =
    "boot: the stored volume is not a number and is ignored: ";

// ---- the content labels, in download order: label -> name shown while it downloads. The
// second and third share their name (two halves of the loading art).
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kContentLabels{{
    {"boot_ui", "interface"},
    {"boot_art_a", "loading art"},
    {"boot_art_b", "loading art"},
    {"boot_fonts", "fonts"},
    {"boot_sounds", "sounds"},
    {"boot_music", "music"},
    {"boot_units", "units"},
    {"boot_items", "items"},
    {"boot_equipment", "equipment"},
    {"boot_effects", "effects"},
    {"boot_maps", "maps"},
    {"boot_hub", "hub"},
    {"boot_shop", "shop"},
    {"boot_icons", "icons"},
    {"boot_characters", "characters"},
}};

}  // namespace Tarv::UI::BootTexts
