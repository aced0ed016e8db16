#pragma once
// Every endpoint operation described from its declaration: verb, path pattern, body record
// with its JSON member names, answer kind and store effect. The tests check coverage, counts
// and shared paths against it, and docs/wire-schema.md's endpoint section is generated from it.
// Owned by: a function-local static, built at first use. Thread: main thread (tests).

#include <string>
#include <typeindex>
#include <vector>

namespace Tarv::Http::Testing {

struct RecordNames {
  std::string record;
  std::vector<std::string> jsonNames;
};

struct EndpointInfo {
  std::string group;  // "AccountApi"
  std::string name;   // "Get387"
  std::string verb;   // "GET", "POST", "POST once", "PATCH", "DELETE", or "forwards"
  // The path with its arguments as {text}, {number}, {path}, {playerId}, {filter}; empty for
  // a forwarder that passes no path of its own.
  std::string path;
  std::string body;                  // "none", "EmptyBody {}", "MenuListRequest524 {text524}", ...
  std::string answer;                // "AccountRecord387", "list of X", "true", "nothing", ...
  std::string notes;                 // store effect, argument check, forward target
  std::vector<RecordNames> records;  // the body and answer records it names
  std::type_index type = typeid(void);
  std::type_index target = typeid(void);  // a forwarder's target

  std::string FullName() const { return group + "." + name; }
};

class EndpointCatalog {
 public:
  // Every public operation of the 45 classes, class by class in declaration order.
  static const std::vector<EndpointInfo>& All();
  // The loader of BattleFlowApi.Call1096 (a declaration without an operation of its own).
  static const EndpointInfo& Loader1096();
  // The records nested in bodies and answers (list elements and parts of records; the parts
  // of StateRecord are listed where that record is declared).
  static std::vector<RecordNames> NestedRecords();
  // The Markdown section of docs/wire-schema.md that lists every path and member name.
  static std::string WireSchemaSection();
};

}  // namespace Tarv::Http::Testing
