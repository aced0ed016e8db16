#pragma once
// The job API's records, as the worker sends and reads them. Each is declared once; the
// JSON keys are the member names, every member is written and absent texts go out as null.
// Owned by: plain values. Thread: any (values).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::AvatarWorker {

// What to put on the avatar (how each member is used: the pose renderer).
struct AvatarAppearance {
  std::optional<std::string> BodyVariant;
  std::optional<std::string> PartKeyD;
  std::optional<std::string> BodyColour;
  std::optional<std::string> PartKeyA;
  std::optional<std::string> PartKeyB;
  std::optional<std::string> PartKeyC;
};
ENGINE_RECORD(AvatarAppearance, (BodyVariant), (PartKeyD), (BodyColour), (PartKeyA), (PartKeyB),
              (PartKeyC));

struct AvatarJob {
  std::optional<std::string> Id;
  std::optional<std::string> Kind;  // the job service's own; the worker never reads it
  std::optional<std::string> Reference;
  std::optional<std::string> CreatedAt;  // the job service's own; the worker never reads it
  std::optional<AvatarAppearance> Appearance;
};
ENGINE_RECORD(AvatarJob, (Id), (Kind), (Reference), (CreatedAt), (Appearance));

struct JobBatch {
  std::optional<std::string> ContentVersion;
  // Empty by default (a missing key); absent only when the answer holds an explicit null.
  std::optional<std::vector<AvatarJob>> Jobs = std::vector<AvatarJob>{};
  // How long the claim holds each job; the worker renews it while a job runs. Absent: the
  // job API renews nothing (and the worker does not try).
  std::optional<double> LeaseSeconds;
};
ENGINE_RECORD(JobBatch, (ContentVersion), (Jobs), (LeaseSeconds));

// The body of a lease renewal: the worker that holds the job.
struct JobLeaseRequest {
  std::optional<std::string> WorkerId;
};
ENGINE_RECORD(JobLeaseRequest, (WorkerId));

struct JobClaimRequest {
  std::optional<std::string> WorkerId;
  std::int32_t MaxJobs = 1;
};
ENGINE_RECORD(JobClaimRequest, (WorkerId), (MaxJobs));

struct UploadInfo {
  std::optional<std::string> Reference;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t FramesPerSecond = 0;
  std::int32_t FrameCount = 0;
  std::int32_t DurationMilliseconds = 0;
  std::optional<std::string> AppVersion;
};
ENGINE_RECORD(UploadInfo, (Reference), (Width), (Height), (FramesPerSecond), (FrameCount),
              (DurationMilliseconds), (AppVersion));

struct JobFailureReport {
  std::optional<std::string> Message;
  bool Retryable = true;
};
ENGINE_RECORD(JobFailureReport, (Message), (Retryable));

struct JobApiInfo {
  std::optional<std::string> Service;
  std::optional<std::string> Version;
  std::int32_t QueuedJobs = 0;
};
ENGINE_RECORD(JobApiInfo, (Service), (Version), (QueuedJobs));

}  // namespace Tarv::AvatarWorker
