#include "tests/support/backend/JobBackend.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "src/Tarv.AvatarWorker/JobProtocol.h"

namespace TestSupport {

using Tarv::AvatarWorker::JobProtocol;
using json = nlohmann::json;

namespace {

constexpr std::size_t kPartHeadLimit = 8 * 1024;
// The failure report kept in an uploads folder beside (or instead of) the outputs.
constexpr std::string_view kFailureFileName = "failure.json";

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view TrimView(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The value of one parameter (name="..." or name=token) of a header value, none when absent.
std::optional<std::string> HeaderParameter(std::string_view value, std::string_view name) {
  std::size_t pos = value.find(';');
  while (pos != std::string_view::npos) {
    std::string_view rest = TrimView(value.substr(pos + 1));
    const std::size_t eq = rest.find('=');
    const std::size_t next = rest.find(';');
    if (eq != std::string_view::npos && (next == std::string_view::npos || eq < next) &&
        Lower(TrimView(rest.substr(0, eq))) == name) {
      std::string_view v = TrimView(rest.substr(eq + 1));
      if (!v.empty() && v.front() == '"') {
        const std::size_t close = v.find('"', 1);
        if (close == std::string_view::npos)
          throw std::invalid_argument("unterminated quoted parameter");
        return std::string(v.substr(1, close - 1));
      }
      return std::string(TrimView(v.substr(0, v.find(';'))));
    }
    const std::size_t advance = value.find(';', pos + 1);
    pos = advance;
  }
  return std::nullopt;
}

std::string PercentDecode(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hex(text[i + 1]);
      const int lo = hex(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

// A file-system-safe folder name for a job id: unreserved characters kept, the rest %XX.
std::string SafeName(std::string_view id) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : id) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '~' || (c == '.' && !out.empty())) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(digits[c >> 4]);
      out.push_back(digits[c & 15]);
    }
  }
  return out.empty() ? std::string("%00") : out;
}

BackendAnswer JsonError(int status, std::string_view message) {
  return BackendAnswer::Json(status, json{{"error", message}}.dump());
}

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::vector<FormPart> ParseMultipart(std::string_view contentType, std::string_view body,
                                     std::size_t maxParts) {
  if (Lower(TrimView(contentType.substr(0, contentType.find(';')))) != "multipart/form-data")
    throw std::invalid_argument("not multipart/form-data");
  const auto boundary = HeaderParameter(contentType, "boundary");
  if (!boundary || boundary->empty() || boundary->size() > 70)
    throw std::invalid_argument("no usable boundary");
  const std::string delimiter = "--" + *boundary;
  std::vector<FormPart> parts;
  std::size_t pos = body.find(delimiter);
  if (pos == std::string_view::npos) throw std::invalid_argument("no opening delimiter");
  pos += delimiter.size();
  for (;;) {
    if (body.substr(pos, 2) == "--") return parts;  // the close delimiter
    if (body.substr(pos, 2) != "\r\n")
      throw std::invalid_argument("delimiter not followed by CRLF");
    pos += 2;
    if (parts.size() == maxParts) throw std::invalid_argument("too many parts");
    const std::size_t headEnd = body.find("\r\n\r\n", pos);
    if (headEnd == std::string_view::npos || headEnd - pos > kPartHeadLimit)
      throw std::invalid_argument("part head missing or over 8 KiB");
    FormPart part;
    bool disposition = false;
    std::string_view head = body.substr(pos, headEnd - pos);
    while (!head.empty()) {
      const std::size_t eol = head.find("\r\n");
      std::string_view line = head.substr(0, eol);
      head = eol == std::string_view::npos ? std::string_view() : head.substr(eol + 2);
      const std::size_t colon = line.find(':');
      if (colon == std::string_view::npos) throw std::invalid_argument("malformed part header");
      const std::string name = Lower(TrimView(line.substr(0, colon)));
      const std::string_view value = TrimView(line.substr(colon + 1));
      if (name == "content-disposition") {
        if (Lower(TrimView(value.substr(0, value.find(';')))) != "form-data")
          throw std::invalid_argument("part disposition is not form-data");
        auto fieldName = HeaderParameter(value, "name");
        if (!fieldName) throw std::invalid_argument("part without a name");
        part.Name = *fieldName;
        part.FileName = HeaderParameter(value, "filename");
        disposition = true;
      } else if (name == "content-type") {
        part.ContentType = std::string(value);
      }
    }
    if (!disposition) throw std::invalid_argument("part without Content-Disposition");
    const std::size_t dataStart = headEnd + 4;
    const std::size_t dataEnd = body.find("\r\n" + delimiter, dataStart);
    if (dataEnd == std::string_view::npos) throw std::invalid_argument("no close delimiter");
    part.Bytes = std::string(body.substr(dataStart, dataEnd - dataStart));
    parts.push_back(std::move(part));
    pos = dataEnd + 2 + delimiter.size();
  }
}

struct JobBackend::Core {
  mutable std::mutex mutex;
  JobBackendOptions options;
  struct Entry {
    JobView view;
    std::string json;
    double leaseEnd = 0;
  };
  std::vector<Entry> jobs;

  double Now() const { return options.Clock ? options.Clock() : SteadySeconds(); }

  Entry* Find(const std::string& id) {
    for (Entry& e : jobs)
      if (e.view.Id == id) return &e;
    return nullptr;
  }

  void ExpireLeases() {
    const double now = Now();
    for (Entry& e : jobs)
      if (e.view.State == JobState::Leased && e.leaseEnd <= now) e.view.State = JobState::Queued;
  }

  // A file of an earlier attempt that no longer holds (the failure of a retried job that has
  // now succeeded).
  void Forget(const std::string& id, const std::string& file) {
    if (!options.UploadsFolder) return;
    std::error_code error;
    std::filesystem::remove(*options.UploadsFolder / SafeName(id) / file, error);
  }

  void Keep(const std::string& id, const std::string& file, const std::string& bytes) {
    if (!options.UploadsFolder) return;
    const auto folder = *options.UploadsFolder / SafeName(id);
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  bool Authorised(const BackendRequest& request) const {
    const auto token = request.Header(JobProtocol::TokenHeader);
    return token && !options.Token.empty() && *token == options.Token;
  }

  BackendAnswer Claim(const BackendRequest& request) {
    if (!Authorised(request)) return JsonError(401, "token missing or wrong");
    std::string workerId;
    int maxJobs = 1;
    try {
      const json body = json::parse(request.Body);
      if (body.contains("WorkerId") && body["WorkerId"].is_string()) workerId = body["WorkerId"];
      if (body.contains("MaxJobs") && body["MaxJobs"].is_number_integer())
        maxJobs = body["MaxJobs"];
    } catch (const std::exception&) {
      return JsonError(400, "claim body is not JSON");
    }
    std::lock_guard lock(mutex);
    ExpireLeases();
    json list = json::array();
    for (Entry& e : jobs) {
      if (static_cast<int>(list.size()) >= std::max(1, maxJobs)) break;
      if (e.view.State != JobState::Queued) continue;
      e.view.State = JobState::Leased;
      e.view.LeasedTo = workerId;
      e.view.Claims += 1;
      e.leaseEnd = Now() + options.LeaseSeconds;
      list.push_back(json::parse(e.json));
    }
    return BackendAnswer::Json(200, json{{"ContentVersion", options.ContentVersion},
                                         {"Jobs", list},
                                         {"LeaseSeconds", options.LeaseSeconds}}
                                        .dump());
  }

  BackendAnswer Info(const BackendRequest& request) {
    if (!Authorised(request)) return JsonError(401, "token missing or wrong");
    std::lock_guard lock(mutex);
    ExpireLeases();
    int queued = 0;
    for (const Entry& e : jobs) queued += e.view.State == JobState::Queued ? 1 : 0;
    return BackendAnswer::Json(
        200,
        json{{"Service", "orlith-localbackend"}, {"Version", "1"}, {"QueuedJobs", queued}}.dump());
  }

  BackendAnswer JobRoute(const BackendRequest& request) {
    if (!Authorised(request)) return JsonError(401, "token missing or wrong");
    std::string_view rest =
        std::string_view(request.Path).substr(JobProtocol::JobPathPrefix.size());
    const std::size_t slash = rest.rfind('/');
    if (slash == std::string_view::npos) return JsonError(404, "no job route");
    const std::string id = PercentDecode(rest.substr(0, slash));
    const std::string_view suffix = rest.substr(slash + 1);
    const bool preview = suffix == JobProtocol::PreviewSuffix;
    const bool result = suffix == JobProtocol::ResultSuffix;
    const bool failure = suffix == JobProtocol::FailureSuffix;
    const bool lease = suffix == JobProtocol::LeaseSuffix;
    if (!preview && !result && !failure && !lease) return JsonError(404, "no job route");

    std::vector<FormPart> parts;
    std::optional<json> failureBody;
    std::string renewingWorker;
    try {
      if (failure) {
        failureBody = json::parse(request.Body);
      } else if (lease) {
        const json body = json::parse(request.Body);
        if (body.contains("WorkerId") && body["WorkerId"].is_string())
          renewingWorker = body["WorkerId"].get<std::string>();
      } else {
        parts = ParseMultipart(request.Header("Content-Type").value_or(""), request.Body);
      }
    } catch (const std::exception& e) {
      return JsonError(400, std::string("unreadable body: ") + e.what());
    }
    auto part = [&](std::string_view name) -> const FormPart* {
      for (const FormPart& p : parts)
        if (p.Name == name) return &p;
      return nullptr;
    };

    std::lock_guard lock(mutex);
    ExpireLeases();
    Entry* entry = Find(id);
    if (entry == nullptr) return JsonError(404, "no such job");
    // A job this lease no longer holds (expired and re-queued or claimed again, or ended)
    // belongs to someone else now: the worker must not complete or fail it.
    if (entry->view.State != JobState::Leased) return JsonError(409, "job not leased");
    if (lease) {
      // Only the worker the job is leased to holds it longer.
      if (renewingWorker != entry->view.LeasedTo) return JsonError(409, "job leased elsewhere");
      entry->view.Renewals += 1;
      entry->leaseEnd = Now() + options.LeaseSeconds;
      return BackendAnswer::Json(200, json{{"LeaseSeconds", options.LeaseSeconds}}.dump());
    }
    if (preview) {
      const FormPart* meta = part(JobProtocol::MetadataField);
      const FormPart* image = part(JobProtocol::ImageField);
      if (!meta || !image) return JsonError(400, "preview needs metadata and image parts");
      entry->view.Previews += 1;
      entry->view.PreviewMetadata = meta->Bytes;
      entry->view.Preview = image->Bytes;
      Keep(id, "preview.png", image->Bytes);
      return BackendAnswer::Json(200, "{}");
    }
    if (result) {
      const FormPart* meta = part(JobProtocol::MetadataField);
      const FormPart* image = part(JobProtocol::ImageField);
      const FormPart* animation = part(JobProtocol::AnimationField);
      if (!meta || !image || !animation) return JsonError(400, "result needs three parts");
      entry->view.State = JobState::Completed;
      entry->view.Completions += 1;
      entry->view.Metadata = meta->Bytes;
      entry->view.Still = image->Bytes;
      entry->view.Animation = animation->Bytes;
      Keep(id, "metadata.json", meta->Bytes);
      Keep(id, std::string(JobProtocol::ImageFileName), image->Bytes);
      Keep(id, std::string(JobProtocol::AnimationFileName), animation->Bytes);
      // The job succeeded: a failure an earlier attempt reported is no longer its state.
      Forget(id, std::string(kFailureFileName));
      return BackendAnswer::Json(200, "{}");
    }
    const bool retryable = failureBody->value("Retryable", true);
    entry->view.Failures += 1;
    entry->view.LastFailureRetryable = retryable;
    if (failureBody->contains("Message") && (*failureBody)["Message"].is_string())
      entry->view.LastFailureMessage = (*failureBody)["Message"].get<std::string>();
    entry->view.State = retryable ? JobState::Queued : JobState::Failed;
    Keep(id, std::string(kFailureFileName), failureBody->dump());
    return BackendAnswer::Json(200, "{}");
  }
};

JobBackend::JobBackend(LoopbackBackend& backend, JobBackendOptions options)
    : core_(std::make_shared<Core>()) {
  core_->options = std::move(options);
  std::shared_ptr<Core> core = core_;
  backend.Route("POST", std::string(JobProtocol::ClaimPath),
                [core](const BackendRequest& r) { return core->Claim(r); });
  backend.Route("GET", std::string(JobProtocol::InfoPath),
                [core](const BackendRequest& r) { return core->Info(r); });
  backend.Route("POST", std::string(JobProtocol::JobPathPrefix) + "*",
                [core](const BackendRequest& r) { return core->JobRoute(r); });
}

JobBackend::~JobBackend() = default;

void JobBackend::AddJob(std::string jobJson) {
  const json job = json::parse(jobJson);
  if (!job.is_object() || !job.contains("Id") || !job["Id"].is_string())
    throw std::invalid_argument("a job needs a text Id");
  std::lock_guard lock(core_->mutex);
  Core::Entry entry;
  entry.view.Id = job["Id"].get<std::string>();
  entry.json = job.dump();
  core_->jobs.push_back(std::move(entry));
}

void JobBackend::LoadJobsFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the jobs file " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  json file;
  try {
    file = json::parse(text.str());
  } catch (const std::exception& e) {
    throw std::runtime_error("jobs file " + path.string() + " is not JSON: " + e.what());
  }
  if (!file.is_object() || !file.contains("Jobs") || !file["Jobs"].is_array())
    throw std::runtime_error("jobs file " + path.string() + " has no Jobs list");
  if (file.contains("ContentVersion") && file["ContentVersion"].is_string()) {
    std::lock_guard lock(core_->mutex);
    core_->options.ContentVersion = file["ContentVersion"].get<std::string>();
  }
  for (const json& job : file["Jobs"]) {
    try {
      AddJob(job.dump());
    } catch (const std::exception& e) {
      throw std::runtime_error("jobs file " + path.string() + ": " + e.what());
    }
  }
}

void JobBackend::Lease(std::string_view id, std::string workerId) {
  std::lock_guard lock(core_->mutex);
  Core::Entry* entry = core_->Find(std::string(id));
  if (entry == nullptr || entry->view.State != JobState::Queued)
    throw std::invalid_argument("no queued job " + std::string(id));
  entry->view.State = JobState::Leased;
  entry->view.LeasedTo = std::move(workerId);
  entry->view.Claims += 1;
  entry->leaseEnd = core_->Now() + core_->options.LeaseSeconds;
}

std::vector<JobBackend::JobView> JobBackend::Jobs() const {
  std::lock_guard lock(core_->mutex);
  core_->ExpireLeases();
  std::vector<JobView> out;
  for (const auto& e : core_->jobs) out.push_back(e.view);
  return out;
}

std::optional<JobBackend::JobView> JobBackend::Job(std::string_view id) const {
  for (JobView& view : Jobs())
    if (view.Id == id) return view;
  return std::nullopt;
}

std::size_t JobBackend::CountIn(JobState state) const {
  std::size_t n = 0;
  for (const JobView& view : Jobs()) n += view.State == state ? 1 : 0;
  return n;
}

}  // namespace TestSupport
