#pragma once
// The job API's fixed texts, shared by the worker's client and the loopback backend that
// serves the same API in tests and in orlith-localbackend: paths, header names, multipart
// field and file names and media types. JSON keys are the record members' own names
// (JobRecords.h). docs/wire-schema.md ("Job API") lists every text.
// Owned by: compile-time constants. Thread: any.

#include <string_view>

namespace Tarv::AvatarWorker {

struct JobProtocol {
  // ---- Paths (appended to the base address) ----
  static constexpr std::string_view ClaimPath = "/jobs/claim";
  static constexpr std::string_view InfoPath = "/jobs/info";
  // A job's path: JobPathPrefix + escaped id + JobPathSeparator + suffix.
  static constexpr std::string_view JobPathPrefix = "/jobs/";
  static constexpr std::string_view JobPathSeparator = "/";
  static constexpr std::string_view PreviewSuffix = "preview";
  static constexpr std::string_view ResultSuffix = "result";
  static constexpr std::string_view FailureSuffix = "failure";
  // Renews the lease of a job the worker still holds (a render may outlast one lease).
  static constexpr std::string_view LeaseSuffix = "lease";

  // ---- Headers ----
  // Holds the token as its whole value, with no scheme word in front.
  static constexpr std::string_view TokenHeader = "X-Worker-Token";
  static constexpr std::string_view ClientHeader = "X-Worker-Client";
  // The client header's value: this prefix, then the application's version text.
  static constexpr std::string_view ClientProduct = "orlith-avatar-worker/";

  // ---- Media types ----
  static constexpr std::string_view JsonMediaType = "application/json";
  static constexpr std::string_view PngMediaType = "image/png";
  static constexpr std::string_view AnimationMediaType = "image/webp";

  // ---- Multipart form fields ----
  static constexpr std::string_view MetadataField = "metadata";
  // The same text as the preview suffix.
  static constexpr std::string_view ImageField = "preview";
  static constexpr std::string_view AnimationField = "animation";
  // Also the output still's name in a local render's folder.
  static constexpr std::string_view ImageFileName = "still.png";
  // Also the encoder's output file name.
  static constexpr std::string_view AnimationFileName = "avatar.webp";
};

static_assert(JobProtocol::ImageField == JobProtocol::PreviewSuffix);

}  // namespace Tarv::AvatarWorker
