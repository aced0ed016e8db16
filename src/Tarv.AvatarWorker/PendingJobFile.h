#pragma once
// One job to render locally instead of one from the job API, kept in a JSON file at a fixed
// path: read and deleted at start, inside the editor only (the worker's --editor flag).
// Owned by: stateless (static operations over the file). Thread: main thread.

#include <filesystem>
#include <optional>
#include <string>

#include "Tarv.AvatarWorker/JobRecords.h"
#include "engine/records/Record.h"

namespace Tarv::AvatarWorker {

struct PendingJob {
  std::optional<AvatarAppearance> Appearance;  // the file counts only with one
  std::optional<std::string> ContentVersion;   // blank: keep what is loaded
  std::optional<std::string> OutputFolder;     // emptied first
};
ENGINE_RECORD(PendingJob, (Appearance), (ContentVersion), (OutputFolder));

class PendingJobFile {
 public:
  PendingJobFile() = delete;

  // Names inside a local render's output folder (the output still is the upload's still).
  static constexpr const char* FullSizeStillName = "capture.png";
  static constexpr const char* FramesFolderName = "frames";

  // <persistent data>/avatar-worker/pending-job.json unless set (tests; an empty path
  // restores it).
  static std::filesystem::path Path();
  static void SetPath(std::filesystem::path path);

  // Creates the path's folder when it has one, then writes the job as indented JSON.
  static void Save(const PendingJob& job);
  // Outside the editor: false without touching the file. Inside: reads (a malformed file is
  // logged), always deletes, and answers true only for a job with an appearance.
  static bool TryLoadAndDelete(std::optional<PendingJob>& job);

  // ArgumentError for a folder that must never be emptied: an empty path, a root ("/"), the
  // "." or ".." forms that would name the working folder or its parents, and a path holding
  // a control character (a NUL in the file's JSON text would make every file operation see
  // only the path before it). A setting left blank or damaged must never empty a whole disk.
  static void RequireDeletableFolder(const std::filesystem::path& folder);
  // Deletes a folder with everything in it, once RequireDeletableFolder accepts it.
  static void DeleteFolderTree(const std::filesystem::path& folder);
};

}  // namespace Tarv::AvatarWorker
