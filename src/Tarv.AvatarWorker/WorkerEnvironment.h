#pragma once
// The environment variables that override the worker's configuration file, in the order in
// which WorkerConfig::ApplyEnvironment reads them. The encoder and frame-tool names also
// appear in the tool runner's start-failure hint, so an operator knows which one to set.
// Owned by: compile-time constants. Thread: any.

#include <array>
#include <string_view>

namespace Tarv::AvatarWorker {

struct WorkerEnvironment {
  static constexpr std::string_view ApiUrl = "ORLITH_WORKER_API_URL";
  static constexpr std::string_view ContentUrl = "ORLITH_WORKER_CONTENT_URL";
  static constexpr std::string_view EncoderPath = "ORLITH_WORKER_ENCODER";
  static constexpr std::string_view FrameToolPath = "ORLITH_WORKER_FRAME_TOOL";
  static constexpr std::string_view WorkerId = "ORLITH_WORKER_ID";
  static constexpr std::string_view PollInterval = "ORLITH_WORKER_POLL_SECONDS";
  static constexpr std::string_view CacheMegabytes = "ORLITH_WORKER_CACHE_MB";
  // The only source of the job API token: never the file, never a log line.
  static constexpr std::string_view Token = "ORLITH_WORKER_TOKEN";

  static constexpr std::array<std::string_view, 8> All = {ApiUrl,         ContentUrl, EncoderPath,
                                                          FrameToolPath,  WorkerId,   PollInterval,
                                                          CacheMegabytes, Token};
};

}  // namespace Tarv::AvatarWorker
