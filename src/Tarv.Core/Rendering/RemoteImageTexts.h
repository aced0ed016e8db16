#pragma once
// The fixed texts of the remote images: the host's object, its warnings and the failure
// messages of the download routine. The messages are the content's; code never parses them.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Core::RemoteImageTexts {

inline constexpr std::string_view kHostObject = "Remote Image Host";
// A warning reads: kWarningPrefix + message + kWarningSeparator + address.
inline constexpr std::string_view kWarningPrefix = "Remote image failed: ";
inline constexpr std::string_view kWarningSeparator = " - ";
inline constexpr std::string_view kDecodeFailed = "the image could not be decoded";
// kTooLargeBefore + the cap in bytes + kTooLargeAfter.
inline constexpr std::string_view kTooLargeBefore = "the file is larger than ";
inline constexpr std::string_view kTooLargeAfter = " bytes";
// kTransferFailed + the transfer's error text.
inline constexpr std::string_view kTransferFailed = "the download failed: ";
// kBadSizeBefore + width + kBadSizeMiddle + height + kBadSizeAfter.
inline constexpr std::string_view kBadSizeBefore = "the image is ";
inline constexpr std::string_view kBadSizeMiddle = " x ";
inline constexpr std::string_view kBadSizeAfter = " pixels, outside 1 to 2048 a side";
// Files whose header gives no pixel size are never decoded: the size test could not run.
inline constexpr std::string_view kNotAnImage = "the file is not a PNG or JPEG image";

}  // namespace Tarv::Core::RemoteImageTexts
