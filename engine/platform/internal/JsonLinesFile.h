#pragma once
// Appends records, one JSON text per line, to a file of the persistent-data folder, for the
// platform stand-ins that keep what they receive. A failure to write never escapes: it is
// logged once per file and the record stays only in memory.
// Owned by: the stand-in that holds it. Thread: the caller serialises its use.

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::detail {

class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::string_view fileName) : fileName_(fileName) {}

  // <persistent data>/<file name>, looked up on every call: tests move the folder.
  std::filesystem::path Path() const;
  void Append(const std::string& jsonLine);

 private:
  std::string fileName_;
  bool failureReported_ = false;
};

// The current UTC time as an ISO 8601 text with seconds' fraction ("o" form).
std::string UtcTimestamp();

}  // namespace Engine::detail
