#include "engine/content/ContentSource.h"

#include "engine/net/HttpClient.h"
#include "engine/runtime/Errors.h"

namespace Engine {

HttpContentSource::HttpContentSource(std::string baseUrl, double stallSeconds)
    : baseUrl_(std::move(baseUrl)), stallSeconds_(stallSeconds) {
  const std::size_t query = baseUrl_.find_first_of("?#");
  if (query != std::string::npos) {
    suffix_ = baseUrl_.substr(query);
    baseUrl_.erase(query);
  }
  while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

std::string HttpContentSource::Describe(std::string_view path) const {
  // A catalogue loaded from an absolute address names its bundles under that address.
  if (path.starts_with("http://") || path.starts_with("https://")) return std::string(path);
  std::string address = baseUrl_ + "/" + std::string(path);
  if (suffix_.empty()) return address;
  // The base's query joins a query the path brings; a fragment always comes last.
  if (suffix_.front() == '?' && path.find('?') != std::string_view::npos) {
    return address + "&" + suffix_.substr(1);
  }
  return address + suffix_;
}

Task<std::vector<std::uint8_t>> HttpContentSource::Fetch(std::string path, CancellationToken token,
                                                         FetchProgress onProgress) {
  // Nothing of `this` is touched after the first suspension: the source may be replaced
  // while a fetch runs.
  const std::string url = Describe(path);
  HttpRequest request(HttpMethod::Get, url);
  // A large bundle on a slow link may take long; only a stalled one fails.
  request.TimeoutSeconds = kWholeFetchSeconds;
  request.StallSeconds = stallSeconds_;
  // Bundles are the largest bodies the client fetches; a file past this fails.
  request.MaxBodyBytes = HttpRequest::kContentMaxBodyBytes;
  request.OnProgress = std::move(onProgress);
  HttpResponse response = co_await HttpClient::Send(std::move(request), token);
  if (response.StatusCode != 200) {
    throw HttpRequestError("content fetch " + url + ": HTTP status " +
                           std::to_string(response.StatusCode));
  }
  co_return std::move(response.Body);
}

void MemoryContentSource::Put(std::string path, std::vector<std::uint8_t> bytes) {
  files_[std::move(path)] = std::move(bytes);
}

void MemoryContentSource::Put(std::string path, std::string_view text) {
  Put(std::move(path), std::vector<std::uint8_t>(text.begin(), text.end()));
}

void MemoryContentSource::Remove(const std::string& path) { files_.erase(path); }

void MemoryContentSource::CutShort(std::string path, std::size_t keep, int times) {
  cuts_[std::move(path)] = Cut{keep, times};
}

int MemoryContentSource::FetchCount(std::string_view path) const {
  auto it = fetches_.find(path);
  return it == fetches_.end() ? 0 : it->second;
}

std::string MemoryContentSource::Describe(std::string_view path) const {
  return "memory:" + std::string(path);
}

Task<std::vector<std::uint8_t>> MemoryContentSource::Fetch(std::string path,
                                                           CancellationToken token,
                                                           FetchProgress onProgress) {
  // Everything of `this` is read before the first suspension: the source may be replaced
  // while a fetch runs.
  ++fetches_[path];
  const int frames = frames_;
  const bool trickle = trickle_;
  const std::string where = Describe(path);
  auto it = files_.find(path);
  const bool found = it != files_.end();
  std::vector<std::uint8_t> bytes;
  if (found) {
    bytes = it->second;
    auto cut = cuts_.find(path);
    if (cut != cuts_.end() && cut->second.times > 0) {
      --cut->second.times;
      if (cut->second.keep < bytes.size()) bytes.resize(cut->second.keep);
    }
  }
  for (int i = 0; i < frames; ++i) {
    co_await NextFrame();
    token.ThrowIfCancellationRequested();
    if (trickle && onProgress && found && i + 1 < frames) {
      onProgress(bytes.size() * static_cast<std::size_t>(i + 1) / static_cast<std::size_t>(frames));
    }
  }
  if (!found) throw HttpRequestError("content fetch " + where + ": HTTP status 404");
  co_return bytes;
}

}  // namespace Engine
