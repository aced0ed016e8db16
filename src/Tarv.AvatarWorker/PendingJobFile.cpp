/*
 * Saves one render job as JSON and hands it back at most once, since loading removes the file.
 * Save and TryLoadAndDelete both resolve the location through Path, so an override set with
 * SetPath moves the two together. The folder functions stand apart from the file: DeleteFolderTree
 * calls RequireDeletableFolder first and removes the tree only if that did not throw.
 */
#include "Tarv.AvatarWorker/PendingJobFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Tarv.AvatarWorker/PrintableText.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::AvatarWorker {

namespace fs = std::filesystem;

namespace {

// Function-local static, so the optional is built on first use whatever order the translation
// units initialise in.
std::optional<fs::path>& PathOverride() {
  static std::optional<fs::path> path;
  return path;
}

}  // namespace

ENGINE_STATIC_RESET("Tarv::AvatarWorker::PendingJobFile", { PathOverride().reset(); })

fs::path PendingJobFile::Path() {
  if (PathOverride()) return *PathOverride();
  return fs::path(Engine::Application::PersistentDataPath()) / "avatar-worker" / "pending-job.json";
}

void PendingJobFile::SetPath(fs::path path) {
  if (path.empty()) {
    PathOverride().reset();
  } else {
    PathOverride() = std::move(path);
  }
}

void PendingJobFile::Save(const PendingJob& job) {
  const fs::path path = Path();
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // Parsed again only to indent it; ordered_json keeps the members in written order, where plain
  // json would sort them by key.
  const std::string text = nlohmann::ordered_json::parse(Engine::ToJson(job)).dump(2);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw Engine::InvalidOperationError("pending job: cannot write " + path.string());
}

bool PendingJobFile::TryLoadAndDelete(std::optional<PendingJob>& job) {
  // Cleared before the early returns, so the caller cannot mistake a job from a previous call for
  // a new one.
  job.reset();
  if (!Engine::Application::IsEditor()) return false;
  const fs::path path = Path();
  std::error_code ec;
  if (!fs::exists(path, ec)) return false;
  try {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw Engine::InvalidOperationError("cannot read the file");
    job = Engine::FromJson<PendingJob>(text.str());
  } catch (const std::exception& e) {
    // The assignment comes after the parse, so a throw leaves job empty; control still falls
    // through to the deletion, and the result is false.
    Engine::Debug::LogError(std::string("pending job: unreadable file, deleted: ") + e.what());
  }
  // Deleted before the render starts, so a render that fails is not repeated on every start.
  fs::remove(path);
  // A file that parsed but lacks an appearance gives false too, although job then holds what was
  // read.
  return job && job->Appearance.has_value();
}

void PendingJobFile::RequireDeletableFolder(const fs::path& folder) {
  if (folder.empty()) throw Engine::ArgumentError("output folder: the folder path is empty");
  // Checked on the whole text first: the checks below and the file system would both see
  // only the part before a NUL.
  if (HoldsControlByte(folder.native()))
    throw Engine::ArgumentError("output folder: refusing '" + PrintableText(folder.native()) +
                                "', which holds a control character");
  // Normalising folds detours into one spelling: "/a/.." becomes "/" and "out/../.." becomes "..".
  // A ".." that survives in a relative path stands at its front, so a last part of ".." means the
  // path only climbs, while "../out" passes.
  const fs::path normal = folder.lexically_normal();
  const fs::path absolute = fs::absolute(normal).lexically_normal();
  if (normal == normal.root_path() || absolute == absolute.root_path() || normal == "." ||
      normal == "./" || normal.filename() == "..")
    throw Engine::ArgumentError("output folder: refusing to delete '" + folder.string() + "'");
}

void PendingJobFile::DeleteFolderTree(const fs::path& folder) {
  RequireDeletableFolder(folder);
  fs::remove_all(folder);
}

}  // namespace Tarv::AvatarWorker
