#pragma once
// Every setting of the avatar render worker: read once at start from avatar-worker.json
// under the streaming assets, with built-in defaults for what the file lacks, then
// overridden from the environment (WorkerEnvironment.h). Only read afterwards.
// Owned by: the worker host (a value). Thread: main thread; the loaded value is immutable.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::AvatarWorker {

class WorkerConfig {
 public:
  static constexpr std::string_view FileName = "avatar-worker.json";

  // Members in the order of the file format; texts the file may set to null are optional.
  std::optional<std::string> ServiceLabel = std::string("local job service");
  std::optional<std::string> ApiBaseUrl = std::string("http://127.0.0.1:8080");
  std::optional<std::string> ContentBaseUrl = std::string("http://127.0.0.1:8080");
  std::optional<std::string> ContentPath = std::string("avatar-content");
  std::int32_t CacheMegabytes = 3072;
  float PollIntervalSeconds = 5.0f;
  float RequestTimeoutSeconds = 30.0f;
  std::int32_t CaptureSize = 1024;
  float PixelsPerUnit = 100.0f;
  std::int32_t OutputSize = 768;
  bool UseFrameTool = false;
  std::optional<std::string> FrameToolPath = std::string("realesrgan-ncnn-vulkan");
  std::optional<std::string> FrameToolArgument = std::string("realesrgan-x4plus-anime");
  std::int32_t FramesPerSecond = 24;
  float DurationSeconds = 3.0f;
  std::int32_t EncoderQuality = 82;
  std::optional<std::string> EncoderPath = std::string("img2webp");
  // Only ever from the environment; ToJson writes it as null.
  std::optional<std::string> ApiToken;
  std::optional<std::string> WorkerId;

  // ---- Loading ----
  // The file (or the defaults), then the environment; never fails.
  static WorkerConfig Load();
  // <streaming assets>/avatar-worker.json
  static std::string FilePath();
  // None for a missing file (warning), an empty or "null" file (silent) and a malformed or
  // wrongly typed one (error log naming the path). A token in the file is dropped here.
  static std::optional<WorkerConfig> ReadFile(const std::string& path);
  // The eight overrides, in WorkerEnvironment's order, each variable read once.
  static void ApplyEnvironment(WorkerConfig& config);
  // The trimmed value, none when the variable is absent, empty or white space.
  static std::optional<std::string> ReadEnvironment(std::string_view name);

  // ---- Limits ----
  // The largest capture side whose frames the frame codec decodes (a square frame within
  // both its side and its pixel limits), and the largest with the frame tool on, whose
  // images come back enlarged.
  static std::int32_t LargestCaptureSize(bool useFrameTool);

  // ---- Derived values ----
  // Why a content version (from the job API) cannot name one folder of the content host:
  // it holds '/', '\', '?', '#', '%' or a control character (NUL included), or it is "."
  // or "..". None for a plain path segment (blank versions are the caller's to refuse).
  static std::optional<std::string> VersionProblem(std::string_view version);
  // <content base without trailing '/'>/<ContentPath>/<version>/catalog_<version>.json;
  // ArgumentError for a version VersionProblem refuses.
  std::string BuildCatalogUrl(std::string_view version) const;
  // CaptureSize / PixelsPerUnit * 0.5: the capture camera's orthographic size.
  float OrthographicSize() const;
  // max(1, round-half-even(max(1, FramesPerSecond) * DurationSeconds)).
  std::int32_t MaxFrames() const;
  // The settings that would make every job (or every poll) fail, as one message naming
  // them; none when the run may start. Checked before the first claim: sizes below 1, an
  // OutputSize above CaptureSize, a CaptureSize above LargestCaptureSize, a frame cap
  // (MaxFrames) above AvatarPoseRenderer::kMostFrames, PixelsPerUnit not above 0, a negative
  // or non-finite poll interval and a request time-out not above 0.
  std::optional<std::string> SettingProblems() const;

  // Indented JSON of every member in the file's format; the token is always null.
  std::string ToJson() const;
};

ENGINE_RECORD(WorkerConfig, (ServiceLabel), (ApiBaseUrl), (ContentBaseUrl), (ContentPath),
              (CacheMegabytes), (PollIntervalSeconds), (RequestTimeoutSeconds), (CaptureSize),
              (PixelsPerUnit), (OutputSize), (UseFrameTool), (FrameToolPath), (FrameToolArgument),
              (FramesPerSecond), (DurationSeconds), (EncoderQuality), (EncoderPath), (ApiToken),
              (WorkerId));

// The computer's name up to its first dot ("render-3.example.org" -> "render-3").
std::string HostNameForWorkerId();

// Strict invariant-culture parses of a whole (already trimmed) text, as the overrides use.
// A float: optional sign, digits with an optional decimal point, optional exponent; finite
// only. An int: optional sign and digits that fit 32 bits.
std::optional<float> ParseInvariantFloat(std::string_view text);
std::optional<std::int32_t> ParseInvariantInt32(std::string_view text);

}  // namespace Tarv::AvatarWorker
