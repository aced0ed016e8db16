#pragma once
// Reads a JSON text for the record codecs, in one of two ways: straight from the text in
// the order it is written (the way every decode starts), or from the whole text parsed
// strictly first into a document and then walked value by value (the way a failed decode
// is read again, so that its error is the document's). A value of the wrong type is a
// SerializationError either way.
// Owned by: the decoding call that creates it. Thread: one thread at a time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/DecodePath.h"

// Strict: no comments, no trailing content, valid UTF-8. Unknown members are never
// read (from the text they are checked and passed over); a member given twice keeps its
// last value; records and arrays nest at most kMaxDepth levels.
//
// From the text, the reader accepts only what the document would accept and reads the
// same values from it (the same number kinds, the same doubles, the same decoded texts);
// where it is unsure (a number too large or too small for a double) it fails, and the
// decode is read again from the document (FromJson in Record.h).

namespace Engine {

class JsonReader {
 public:
  static constexpr std::size_t kMaxDepth = 500;

  enum class Source {
    Text,      // read in the text's order; objects are walked with NextMember
    Document,  // parsed whole first (a syntax error raises here); objects are FindMember's
  };

  // The whole text becomes the current value.
  JsonReader(std::string_view text, Source source);
  ~JsonReader();
  JsonReader(const JsonReader&) = delete;
  JsonReader& operator=(const JsonReader&) = delete;

  DecodePath& Path() { return path_; }
  bool ReadsDocument() const { return document_ != nullptr; }

  // ---- the current value
  // True for a null, which is then read; false leaves the value to the other reads.
  bool TryReadNull();
  bool ReadBool();
  // Integer numbers only, whose value fits the result exactly.
  std::int64_t ReadInt64();
  std::uint64_t ReadUInt64();
  // Any number, or one of the texts "NaN", "Infinity", "-Infinity" that the writer
  // uses for values JSON numbers cannot hold.
  double ReadDouble();
  // ReadDouble rounded to float; beyond the float range it is an infinity.
  float ReadFloat();
  // A string (from the document it is moved out: each value is read once).
  std::string TakeString();
  // A Base64 string.
  std::vector<std::uint8_t> ReadBytes();

  // ---- objects: EnterObject, then
  //   from the document: FindMember makes a member's value current;
  //   from the text: NextMember makes the next member's value current and gives its name
  //   (valid until the next read), false after the last one; a member not wanted is
  //   passed over with SkipValue;
  // and LeaveObject.
  void EnterObject(const char* typeName);
  bool FindMember(std::string_view name);
  bool NextMember(std::string_view& name);
  // As NextMember, for a caller that expects one member next: `quoted` is that member's
  // name as JsonWriter writes it, quoted and escaped, with its colon. When the text has
  // exactly those bytes next they are passed over at once, `isExpected` is set and `name`
  // is empty (those bytes are a string that reads as the expected name); otherwise the
  // name is read as NextMember reads it and `isExpected` is false.
  bool NextMember(std::string_view& name, std::string_view quoted, bool& isExpected);
  void SkipValue();
  void LeaveObject();

  // ---- arrays: EnterArray answers the element count when it is known (the document),
  // 0 from the text; NextElement makes the next element current, false after the last.
  std::size_t EnterArray();
  bool NextElement();
  void LeaveArray();

  // After the top-level value: nothing but white space may follow it in the text.
  void ExpectEnd();

  // "decode JSON: <what>"
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  struct Document;
  enum class NumberKind { Unsigned, Signed, Fractional };
  struct Number {
    NumberKind kind;
    std::uint64_t unsignedValue;
    std::int64_t signedValue;
    double fractionalValue;
  };

  // ---- from the text
  // The next character after white space; '\0' at the end. Inline: it runs before
  // every token, and a token mostly follows without white space.
  char Peek() {
    while (cursor_ != end_) {
      const char c = *cursor_;
      if (static_cast<unsigned char>(c) > ' ') return c;
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
      ++cursor_;
    }
    return '\0';
  }
  [[noreturn]] void FailAtValue(const char* expected);
  // The string at the cursor (its quote included); the view is into the text when the
  // string has no escapes, else into scratch_.
  std::string_view ScanString();
  Number ScanNumber();
  void ExpectLiteral(std::string_view literal);
  void EnterContainer();
  // The comma before a member, or the object's end (false, passed over).
  bool AtNextMember();

  std::unique_ptr<Document> document_;
  const char* cursor_ = nullptr;
  const char* end_ = nullptr;
  // Right after EnterObject or EnterArray: the first member or element needs no comma.
  bool atFirst_ = false;
  std::size_t depth_ = 0;
  std::string scratch_;
  std::vector<char> skipping_;
  DecodePath path_;
};

}  // namespace Engine
