#include "engine/records/RecordJsonNames.h"

#include "engine/records/JsonWriter.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Engine {

RecordJsonNames RecordJsonNames::Decode(const char* typeName,
                                        std::span<const char* const> memberNames,
                                        std::span<const char* const> encodedNames) {
  RecordJsonNames result;
  result.names_.reserve(memberNames.size());
  result.prefixes_.reserve(memberNames.size());
  for (std::size_t i = 0; i < memberNames.size(); ++i) {
    std::string_view encoded = encodedNames[i] != nullptr ? encodedNames[i] : "";
    std::string name;
    if (encoded.empty()) {
      name = memberNames[i];
    } else if (Utf8::Trim(encoded).empty()) {
      name = encoded;
    } else {
      try {
        name = Utf8::Sanitize(Base64::DecodeToString(encoded));
      } catch (const FormatError& error) {
        throw FormatError(std::string("JSON names of ") + typeName + ": member " + memberNames[i] +
                          ": " + error.what());
      }
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (result.names_[j] == name) {
        throw FormatError(std::string("JSON names of ") + typeName + ": members " + memberNames[j] +
                          " and " + memberNames[i] + " both use the name " +
                          JsonWriter::Quote(name));
      }
    }
    result.prefixes_.push_back(JsonWriter::Quote(name) + ':');
    result.names_.push_back(std::move(name));
  }
  return result;
}

}  // namespace Engine
