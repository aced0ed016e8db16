#pragma once
// Where the content system fetches served content from: the catalogue, its hash and the
// bundle files, by path relative to the content's base (HttpContentSource also takes an
// absolute http(s) address, fetched as it is). HttpContentSource serves them over
// HTTP (the content server); MemoryContentSource holds them in memory (fast tests, tools).
// Owned by: shared between the content system and whoever configured it.
// Thread: main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Engine {

// Told the bytes of a file received so far while it is fetched (on the main thread).
using FetchProgress = std::function<void(std::uint64_t receivedBytes)>;

class ContentSource {
 public:
  virtual ~ContentSource() = default;
  // The bytes of the file at path. Completes on a later frame; fails with HttpRequestError
  // (naming the file) when the file cannot be had whole, OperationCanceledError on cancel.
  // onProgress (may be empty) hears of the bytes received before the fetch completes.
  virtual Task<std::vector<std::uint8_t>> Fetch(std::string path, CancellationToken token,
                                                FetchProgress onProgress) = 0;
  // Where path is fetched from, for messages.
  virtual std::string Describe(std::string_view path) const = 0;
};

class HttpContentSource final : public ContentSource {
 public:
  // A fetch fails once nothing has arrived for this long; one that keeps moving may take
  // up to kWholeFetchSeconds. A file over HttpRequest::kContentMaxBodyBytes fails.
  static constexpr double kDefaultStallSeconds = 120.0;
  static constexpr double kWholeFetchSeconds = 6.0 * 3600.0;

  // baseUrl: "http://127.0.0.1:8080/content" (a trailing '/' is dropped). A query or a
  // fragment of the base ("https://cdn/c?key=k") stays at the end of every address: a path
  // goes before it ("https://cdn/c/catalog.json?key=k"), a path's own query first.
  explicit HttpContentSource(std::string baseUrl, double stallSeconds = kDefaultStallSeconds);
  Task<std::vector<std::uint8_t>> Fetch(std::string path, CancellationToken token,
                                        FetchProgress onProgress) override;
  std::string Describe(std::string_view path) const override;
  // The base as given, less the trailing '/' of its path.
  std::string BaseUrl() const { return baseUrl_ + suffix_; }

 private:
  // The base up to its query or fragment, and that query or fragment ('?' or '#' first).
  std::string baseUrl_;
  std::string suffix_;
  double stallSeconds_;
};

class MemoryContentSource final : public ContentSource {
 public:
  MemoryContentSource() = default;

  void Put(std::string path, std::vector<std::uint8_t> bytes);
  void Put(std::string path, std::string_view text);
  void Remove(const std::string& path);
  // The next fetches of path deliver only the first `keep` bytes, as a connection that was
  // cut mid-file would, `times` times (then the whole file again).
  void CutShort(std::string path, std::size_t keep, int times = 1);
  // Fetches take this many frames (at least 1).
  void SetFrames(int frames) { frames_ = frames < 1 ? 1 : frames; }
  // With trickle on, a fetch tells its share of the file after each of those frames, as a
  // download that keeps moving does; off (the default), nothing moves until it is done, as
  // over a stalled link.
  void SetTrickle(bool on) { trickle_ = on; }
  // Fetches of path so far.
  int FetchCount(std::string_view path) const;

  Task<std::vector<std::uint8_t>> Fetch(std::string path, CancellationToken token,
                                        FetchProgress onProgress) override;
  std::string Describe(std::string_view path) const override;

 private:
  struct Cut {
    std::size_t keep = 0;
    int times = 0;
  };
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> files_;
  std::map<std::string, Cut, std::less<>> cuts_;
  std::map<std::string, int, std::less<>> fetches_;
  int frames_ = 1;
  bool trickle_ = false;
};

}  // namespace Engine
