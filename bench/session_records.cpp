// The board snapshot, the largest realtime payload, through its record declaration against
// hand-written msgpack-cxx code for the same bytes, in the same run: encode and decode.
// The goal is to stay within 1.5x of the anchor. The anchor is checked first to compute the
// codec's bytes and record, or the program exits 1.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <msgpack.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "engine/records/Record.h"

namespace Bench {

using namespace Tarv::Models;

// No float in the sample is a whole number: msgpack-cxx writes those as integers, the layout
// always as float32, and the anchor must produce the same bytes.
BoardSnapshot Sample() {
  BoardSnapshot s;
  s.Units.emplace();
  for (int i = 0; i < 12; ++i) {
    auto unit = std::make_shared<BoardUnit>();
    unit->UnitId = "unit-" + std::to_string(1000 + i);
    unit->Float1 = 0.25f * static_cast<float>(i) + 0.125f;
    unit->Flag2 = i % 2 == 0;
    unit->Flag4 = i % 3 == 0;
    unit->Texts6 = std::vector<TextOrNil>{"status/burn", "status/shield", std::nullopt};
    unit->Int7 = 100 + i * 37;
    unit->Int8 = -i;
    unit->Text9 = i % 4 == 0 ? TextOrNil("side/a") : std::nullopt;
    s.Units->push_back(unit);
  }
  s.Units->push_back(nullptr);  // an empty place on the board
  s.Text1 = "turn-41";
  s.Values = std::vector<std::shared_ptr<BoardValueTriple>>{
      std::make_shared<BoardValueTriple>(BoardValueTriple{"gauge", 0.5f, 1.25f}),
      std::make_shared<BoardValueTriple>(BoardValueTriple{"heat", 12.75f, 40.5f}),
      std::make_shared<BoardValueTriple>(BoardValueTriple{"wind", -3.5f, 3.5f})};
  s.Text3 = "phase/action";
  s.Int4 = 41;
  s.Int5 = 70000;
  s.CountsA = std::vector<std::shared_ptr<BoardCountA>>{
      std::make_shared<BoardCountA>(BoardCountA{"potions", 3}),
      std::make_shared<BoardCountA>(BoardCountA{"revives", 1})};
  s.Flag8 = true;
  s.Flag12 = true;
  s.CountsB = std::vector<std::shared_ptr<BoardCountB>>{
      std::make_shared<BoardCountB>(BoardCountB{"combo", 12}),
      std::make_shared<BoardCountB>(BoardCountB{"chain", 300})};
  s.Texts15 = std::vector<TextOrNil>{"log/hit", "log/miss", "log/crit", "log/heal"};
  s.Status = std::make_shared<SharedStatus>(SharedStatus{"ongoing", true, 2, false});
  return s;
}

// ---------------------------------------------------------------------------------
// msgpack-cxx, by hand

using Packer = msgpack::packer<msgpack::sbuffer>;

void PackKey(Packer& pk, std::string_view key) {
  pk.pack_str(static_cast<std::uint32_t>(key.size()));
  pk.pack_str_body(key.data(), static_cast<std::uint32_t>(key.size()));
}
void PackText(Packer& pk, const TextOrNil& text) {
  if (text) {
    pk.pack(*text);
  } else {
    pk.pack_nil();
  }
}
void PackTexts(Packer& pk, const TextList& texts) {
  if (!texts) {
    pk.pack_nil();
    return;
  }
  pk.pack_array(static_cast<std::uint32_t>(texts->size()));
  for (const TextOrNil& text : *texts) PackText(pk, text);
}
template <typename R, typename F>
void PackList(Packer& pk, const RecordList<R>& list, F packOne) {
  if (!list) {
    pk.pack_nil();
    return;
  }
  pk.pack_array(static_cast<std::uint32_t>(list->size()));
  for (const auto& element : *list) {
    if (element) {
      packOne(*element);
    } else {
      pk.pack_nil();
    }
  }
}
void PackUnit(Packer& pk, const BoardUnit& u) {
  pk.pack_map(10);
  PackKey(pk, "0"), PackText(pk, u.UnitId);
  PackKey(pk, "1"), pk.pack(u.Float1);
  PackKey(pk, "2"), pk.pack(u.Flag2);
  PackKey(pk, "3"), pk.pack(u.Flag3);
  PackKey(pk, "4"), pk.pack(u.Flag4);
  PackKey(pk, "5"), pk.pack(u.Flag5);
  PackKey(pk, "6"), PackTexts(pk, u.Texts6);
  PackKey(pk, "7"), pk.pack(u.Int7);
  PackKey(pk, "8"), pk.pack(u.Int8);
  PackKey(pk, "9"), PackText(pk, u.Text9);
}
void PackSnapshot(Packer& pk, const BoardSnapshot& s) {
  pk.pack_map(17);
  PackKey(pk, "0"), PackList(pk, s.Units, [&](const BoardUnit& u) { PackUnit(pk, u); });
  PackKey(pk, "1"), PackText(pk, s.Text1);
  PackKey(pk, "2"), PackList(pk, s.Values, [&](const BoardValueTriple& v) {
    pk.pack_map(3);
    PackKey(pk, "0"), PackText(pk, v.Name);
    PackKey(pk, "1"), pk.pack(v.Float1);
    PackKey(pk, "2"), pk.pack(v.Float2);
  });
  PackKey(pk, "3"), PackText(pk, s.Text3);
  PackKey(pk, "4"), pk.pack(s.Int4);
  PackKey(pk, "5"), pk.pack(s.Int5);
  PackKey(pk, "6"), PackList(pk, s.CountsA, [&](const BoardCountA& c) {
    pk.pack_map(2);
    PackKey(pk, "0"), PackText(pk, c.Name);
    PackKey(pk, "1"), pk.pack(c.Count);
  });
  PackKey(pk, "7"), pk.pack(s.Flag7);
  PackKey(pk, "8"), pk.pack(s.Flag8);
  PackKey(pk, "9"), pk.pack(s.Flag9);
  PackKey(pk, "10"), pk.pack(s.Flag10);
  PackKey(pk, "11"), pk.pack(s.Flag11);
  PackKey(pk, "12"), pk.pack(s.Flag12);
  PackKey(pk, "13"), pk.pack(s.Flag13);
  PackKey(pk, "14"), PackList(pk, s.CountsB, [&](const BoardCountB& c) {
    pk.pack_map(2);
    PackKey(pk, "0"), PackText(pk, c.Name);
    PackKey(pk, "1"), pk.pack(c.Count);
  });
  PackKey(pk, "15"), PackTexts(pk, s.Texts15);
  PackKey(pk, "20");
  if (s.Status) {
    pk.pack_map(4);
    PackKey(pk, "0"), PackText(pk, s.Status->Text0);
    PackKey(pk, "1"), pk.pack(s.Status->Flag1);
    PackKey(pk, "2"), pk.pack(s.Status->Int2);
    PackKey(pk, "3"), pk.pack(s.Status->Flag3);
  } else {
    pk.pack_nil();
  }
}

TextOrNil UnpackText(const msgpack::object& o) {
  if (o.type == msgpack::type::NIL) return std::nullopt;
  return o.as<std::string>();
}
TextList UnpackTexts(const msgpack::object& o) {
  if (o.type == msgpack::type::NIL) return std::nullopt;
  std::vector<TextOrNil> texts;
  texts.reserve(o.via.array.size);
  for (const auto& t : std::span(o.via.array.ptr, o.via.array.size)) texts.push_back(UnpackText(t));
  return texts;
}
int KeyNumber(const msgpack::object& key) {
  auto text = key.as<std::string_view>();
  int n = 0;
  for (char c : text) n = n * 10 + (c - '0');
  return n;
}
template <typename R, typename F>
RecordList<R> UnpackList(const msgpack::object& o, F unpackOne) {
  if (o.type == msgpack::type::NIL) return std::nullopt;
  std::vector<std::shared_ptr<R>> list;
  list.reserve(o.via.array.size);
  for (const auto& element : std::span(o.via.array.ptr, o.via.array.size)) {
    if (element.type == msgpack::type::NIL) {
      list.push_back(nullptr);
    } else {
      auto record = std::make_shared<R>();
      unpackOne(element, *record);
      list.push_back(std::move(record));
    }
  }
  return list;
}
void UnpackUnit(const msgpack::object& o, BoardUnit& u) {
  for (const auto& kv : std::span(o.via.map.ptr, o.via.map.size)) {
    const msgpack::object& v = kv.val;
    switch (KeyNumber(kv.key)) {
      case 0:
        u.UnitId = UnpackText(v);
        break;
      case 1:
        u.Float1 = v.as<float>();
        break;
      case 2:
        u.Flag2 = v.as<bool>();
        break;
      case 3:
        u.Flag3 = v.as<bool>();
        break;
      case 4:
        u.Flag4 = v.as<bool>();
        break;
      case 5:
        u.Flag5 = v.as<bool>();
        break;
      case 6:
        u.Texts6 = UnpackTexts(v);
        break;
      case 7:
        u.Int7 = v.as<std::int32_t>();
        break;
      case 8:
        u.Int8 = v.as<std::int32_t>();
        break;
      case 9:
        u.Text9 = UnpackText(v);
        break;
      default:
        break;
    }
  }
}
template <typename C>
void UnpackCount(const msgpack::object& o, C& c) {
  for (const auto& kv : std::span(o.via.map.ptr, o.via.map.size)) {
    switch (KeyNumber(kv.key)) {
      case 0:
        c.Name = UnpackText(kv.val);
        break;
      case 1:
        c.Count = kv.val.template as<std::int32_t>();
        break;
      default:
        break;
    }
  }
}
BoardSnapshot UnpackSnapshot(const msgpack::object& o) {
  BoardSnapshot s;
  for (const auto& kv : std::span(o.via.map.ptr, o.via.map.size)) {
    const msgpack::object& v = kv.val;
    switch (KeyNumber(kv.key)) {
      case 0:
        s.Units = UnpackList<BoardUnit>(v, UnpackUnit);
        break;
      case 1:
        s.Text1 = UnpackText(v);
        break;
      case 2:
        s.Values =
            UnpackList<BoardValueTriple>(v, [](const msgpack::object& e, BoardValueTriple& t) {
              for (const auto& f : std::span(e.via.map.ptr, e.via.map.size)) {
                switch (KeyNumber(f.key)) {
                  case 0:
                    t.Name = UnpackText(f.val);
                    break;
                  case 1:
                    t.Float1 = f.val.as<float>();
                    break;
                  case 2:
                    t.Float2 = f.val.as<float>();
                    break;
                  default:
                    break;
                }
              }
            });
        break;
      case 3:
        s.Text3 = UnpackText(v);
        break;
      case 4:
        s.Int4 = v.as<std::int32_t>();
        break;
      case 5:
        s.Int5 = v.as<std::int32_t>();
        break;
      case 6:
        s.CountsA = UnpackList<BoardCountA>(v, UnpackCount<BoardCountA>);
        break;
      case 7:
        s.Flag7 = v.as<bool>();
        break;
      case 8:
        s.Flag8 = v.as<bool>();
        break;
      case 9:
        s.Flag9 = v.as<bool>();
        break;
      case 10:
        s.Flag10 = v.as<bool>();
        break;
      case 11:
        s.Flag11 = v.as<bool>();
        break;
      case 12:
        s.Flag12 = v.as<bool>();
        break;
      case 13:
        s.Flag13 = v.as<bool>();
        break;
      case 14:
        s.CountsB = UnpackList<BoardCountB>(v, UnpackCount<BoardCountB>);
        break;
      case 15:
        s.Texts15 = UnpackTexts(v);
        break;
      case 20:
        if (v.type != msgpack::type::NIL) {
          s.Status = std::make_shared<SharedStatus>();
          for (const auto& f : std::span(v.via.map.ptr, v.via.map.size)) {
            switch (KeyNumber(f.key)) {
              case 0:
                s.Status->Text0 = UnpackText(f.val);
                break;
              case 1:
                s.Status->Flag1 = f.val.as<bool>();
                break;
              case 2:
                s.Status->Int2 = f.val.as<std::int32_t>();
                break;
              case 3:
                s.Status->Flag3 = f.val.as<bool>();
                break;
              default:
                break;
            }
          }
        }
        break;
      default:
        break;
    }
  }
  return s;
}

// ---------------------------------------------------------------------------------

void CheckAnchorAgrees() {
  BoardSnapshot sample = Sample();
  msgpack::sbuffer buffer;
  Packer pk(buffer);
  PackSnapshot(pk, sample);
  std::vector<std::uint8_t> ours = Engine::ToMsgPack(sample);
  bool same =
      ours.size() == buffer.size() &&
      std::equal(ours.begin(), ours.end(), reinterpret_cast<const std::uint8_t*>(buffer.data()));
  msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
  same = same && UnpackSnapshot(handle.get()) == sample;
  same = same && Engine::FromMsgPack<BoardSnapshot>(ours) == sample;
  if (!same) {
    std::size_t at = 0;
    while (at < ours.size() && at < buffer.size() &&
           ours[at] == static_cast<std::uint8_t>(buffer.data()[at])) {
      ++at;
    }
    std::fprintf(stderr, "bench_session_records: the anchor and the codec disagree (byte %zu)\n",
                 at);
    std::exit(1);
  }
}

void SnapshotEncode_Records(benchmark::State& state) {
  BoardSnapshot sample = Sample();
  for (auto _ : state) benchmark::DoNotOptimize(Engine::ToMsgPack(sample));
}
BENCHMARK(SnapshotEncode_Records);

void SnapshotEncode_MsgpackCxx(benchmark::State& state) {
  BoardSnapshot sample = Sample();
  for (auto _ : state) {
    msgpack::sbuffer buffer;
    Packer pk(buffer);
    PackSnapshot(pk, sample);
    // The codec hands back a std::vector; so does this, to compare like with like.
    std::vector<std::uint8_t> bytes(buffer.data(), buffer.data() + buffer.size());
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(SnapshotEncode_MsgpackCxx);

void SnapshotDecode_Records(benchmark::State& state) {
  std::vector<std::uint8_t> bytes = Engine::ToMsgPack(Sample());
  for (auto _ : state) benchmark::DoNotOptimize(Engine::FromMsgPack<BoardSnapshot>(bytes));
}
BENCHMARK(SnapshotDecode_Records);

void SnapshotDecode_MsgpackCxx(benchmark::State& state) {
  std::vector<std::uint8_t> bytes = Engine::ToMsgPack(Sample());
  for (auto _ : state) {
    msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    benchmark::DoNotOptimize(UnpackSnapshot(handle.get()));
  }
}
BENCHMARK(SnapshotDecode_MsgpackCxx);

}  // namespace Bench

int main(int argc, char** argv) {
  Bench::CheckAnchorAgrees();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
