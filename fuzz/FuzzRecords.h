#pragma once
// The record tree the decoder fuzz targets read into: every member kind the codecs
// support, records nested plain, optional, shared and in lists, and a recursive child
// so inputs can reach the depth limit.
// Owned by: the fuzz targets. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Fuzz {

enum class Mood : std::int16_t { Calm = 0, Angry = 3 };

struct Leaf {
  std::optional<std::string> Name;
  std::int32_t Count = 0;
  std::optional<std::int32_t> Maybe;
  bool Flag = false;
};
ENGINE_RECORD(Leaf, (Name, 0, "bmFtZQ=="), (Count, 1, "Y291bnQ="), (Maybe, 2, "bWF5YmU="),
              (Flag, Engine::MsgPackKey("flag"), "ZmxhZw=="));

struct Tree {
  std::int64_t Id = 0;
  std::uint64_t Big = 0;
  std::uint8_t Small = 0;
  std::int16_t Short = 0;
  std::uint32_t Medium = 0;
  float Ratio = 0;
  double Precise = 0;
  Mood Feeling = Mood::Calm;
  std::string Label;
  std::optional<std::string> Note;
  std::vector<std::uint8_t> Blob;
  std::optional<std::vector<std::uint8_t>> MaybeBlob;
  Leaf First;
  std::optional<Leaf> Second;
  std::shared_ptr<Tree> Child;
  std::vector<std::int64_t> Numbers;
  std::optional<std::vector<std::string>> Texts;
  std::vector<Leaf> Leaves;
  std::vector<std::shared_ptr<Tree>> Branches;
};
ENGINE_RECORD(Tree, (Id, 0, "aWQ="), (Big, 1, "Ymln"), (Small, 2), (Short, 3), (Medium, 4),
              (Ratio, 5, "cmF0aW8="), (Precise, 6, "cHJlY2lzZQ=="), (Feeling, 7),
              (Label, 8, "bGFiZWw="), (Note, 9, "bm90ZQ=="), (Blob, 10, "YmxvYg=="),
              (MaybeBlob, 11), (First, 12, "Zmlyc3Q="), (Second, 13, "c2Vjb25k"),
              (Child, 14, "Y2hpbGQ="), (Numbers, 15, "bnVtYmVycw=="), (Texts, 16, "dGV4dHM="),
              (Leaves, 17, "bGVhdmVz"), (Branches, 20, "YnJhbmNoZXM="));

// A decoded tree written again may nest one level deeper than its input where a nil
// stood for a plain record or list (written back as an empty one), so a second decode
// of a tree at the depth limit may fail on depth alone; that is the only failure allowed.
inline bool IsDepthFailure(const Engine::SerializationError& error) {
  return std::string(error.what()).find("nesting deeper than") != std::string::npos;
}

}  // namespace Fuzz
