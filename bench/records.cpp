// The record codecs against hand-written code for the same record: MessagePack against
// msgpack-cxx packing and unpacking, JSON against direct nlohmann/json code. The goal
// is to stay within 1.5x of each anchor. The record is shaped like the realtime
// participant record (21 keys, a nested record, a list of records holding lists).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/Record.h"

namespace Bench {

using Text = std::optional<std::string>;
template <typename T>
using List = std::optional<std::vector<T>>;

struct Entry {
  Text ContentKey;
  std::int32_t Count = 0;
};
ENGINE_RECORD(Entry, (ContentKey, 0, "Y29udGVudEtleQ=="), (Count, 1, "Y291bnQ="));

struct Group {
  Text Name;
  Text Label;
  List<Entry> Entries;
};
ENGINE_RECORD(Group, (Name, 0, "bmFtZQ=="), (Label, 1, "bGFiZWw="), (Entries, 2, "ZW50cmllcw=="));

struct Details {
  Text Head, Body, Hands, Feet;
  List<std::string> Extras;
};
ENGINE_RECORD(Details, (Head, 0, "aGVhZA=="), (Body, 1, "Ym9keQ=="), (Hands, 2, "aGFuZHM="),
              (Feet, 3, "ZmVldA=="), (Extras, 4, "ZXh0cmFz"));

struct Participant {
  std::int64_t Id = 0;
  Text Name;
  std::int32_t Level = 0;
  Text Title;
  std::int32_t Rank = 0;
  std::shared_ptr<Details> Look;
  Text Guild;
  std::int32_t Wins = 0;
  std::int32_t Losses = 0;
  Text Region, Tagline, Banner;
  bool Ready = false;
  List<Group> Groups;
  Text Kind, KindKey, Portrait, Motto;
  float Rating = 0;
  std::int32_t Slot = 0;
  std::int64_t Score = 0;
};
ENGINE_RECORD(Participant, (Id, 0, "aWQ="), (Name, 1, "bmFtZQ=="), (Level, 2, "bGV2ZWw="),
              (Title, 3, "dGl0bGU="), (Rank, 4, "cmFuaw=="), (Look, 5, "ZGV0YWlscw=="),
              (Guild, 6, "Z3VpbGQ="), (Wins, 7, "d2lucw=="), (Losses, 8, "bG9zc2Vz"),
              (Region, 9, "cmVnaW9u"), (Tagline, 10, "dGFnbGluZQ=="), (Banner, 11, "YmFubmVy"),
              (Ready, 12, "cmVhZHk="), (Groups, 13, "Z3JvdXBz"), (Kind, 14, "a2luZA=="),
              (KindKey, 15, "a2luZEtleQ=="), (Portrait, 16, "cG9ydHJhaXQ="),
              (Motto, 17, "bW90dG8="), (Rating, 18, "cmF0aW5n"), (Slot, 19, "c2xvdA=="),
              (Score, 20, "c2NvcmU="));

Participant Sample() {
  Participant p;
  p.Id = 7300123456789;
  p.Name = "Ravenna Thistlewood";
  p.Level = 57;
  p.Title = "Warden of the Eastern March";
  p.Rank = 3;
  p.Look = std::make_shared<Details>();
  p.Look->Head = "head/helm_iron_02";
  p.Look->Body = "body/plate_iron_02";
  p.Look->Hands = "hands/gauntlet_01";
  p.Look->Extras = std::vector<std::string>{"fx/aura_blue", "pet/owl_grey", ""};
  p.Guild = "Lanternbearers";
  p.Wins = 1204;
  p.Losses = 988;
  p.Region = "eu-west";
  p.Ready = true;
  p.Groups = std::vector<Group>{
      {"loadout", "Main", std::vector<Entry>{{"unit/knight", 2}, {"unit/archer", 4}}},
      {"loadout", "Alt", std::vector<Entry>{{"unit/mage", 1}, {"unit/healer", 1}}},
      {"relics", std::nullopt, std::vector<Entry>{{"relic/ember", 1}}}};
  p.Kind = "standard";
  p.KindKey = "frame/gold";
  p.Motto = "Steady hands, bright lanterns.";
  p.Rating = 1873.25f;
  p.Slot = 2;
  p.Score = 98231;
  return p;
}

// ---------------------------------------------------------------------------------
// msgpack-cxx, by hand

using Packer = msgpack::packer<msgpack::sbuffer>;

void PackKey(Packer& pk, std::string_view key) {
  pk.pack_str(static_cast<std::uint32_t>(key.size()));
  pk.pack_str_body(key.data(), static_cast<std::uint32_t>(key.size()));
}
void PackText(Packer& pk, const Text& text) {
  if (text) {
    pk.pack(*text);
  } else {
    pk.pack_nil();
  }
}
void PackEntry(Packer& pk, const Entry& e) {
  pk.pack_map(2);
  PackKey(pk, "0"), PackText(pk, e.ContentKey);
  PackKey(pk, "1"), pk.pack(e.Count);
}
void PackGroup(Packer& pk, const Group& g) {
  pk.pack_map(3);
  PackKey(pk, "0"), PackText(pk, g.Name);
  PackKey(pk, "1"), PackText(pk, g.Label);
  PackKey(pk, "2");
  if (!g.Entries) {
    pk.pack_nil();
  } else {
    pk.pack_array(static_cast<std::uint32_t>(g.Entries->size()));
    for (const Entry& e : *g.Entries) PackEntry(pk, e);
  }
}
void PackParticipant(Packer& pk, const Participant& p) {
  pk.pack_map(21);
  PackKey(pk, "0"), pk.pack(p.Id);
  PackKey(pk, "1"), PackText(pk, p.Name);
  PackKey(pk, "2"), pk.pack(p.Level);
  PackKey(pk, "3"), PackText(pk, p.Title);
  PackKey(pk, "4"), pk.pack(p.Rank);
  PackKey(pk, "5");
  if (!p.Look) {
    pk.pack_nil();
  } else {
    pk.pack_map(5);
    PackKey(pk, "0"), PackText(pk, p.Look->Head);
    PackKey(pk, "1"), PackText(pk, p.Look->Body);
    PackKey(pk, "2"), PackText(pk, p.Look->Hands);
    PackKey(pk, "3"), PackText(pk, p.Look->Feet);
    PackKey(pk, "4");
    if (!p.Look->Extras) {
      pk.pack_nil();
    } else {
      pk.pack_array(static_cast<std::uint32_t>(p.Look->Extras->size()));
      for (const std::string& s : *p.Look->Extras) pk.pack(s);
    }
  }
  PackKey(pk, "6"), PackText(pk, p.Guild);
  PackKey(pk, "7"), pk.pack(p.Wins);
  PackKey(pk, "8"), pk.pack(p.Losses);
  PackKey(pk, "9"), PackText(pk, p.Region);
  PackKey(pk, "10"), PackText(pk, p.Tagline);
  PackKey(pk, "11"), PackText(pk, p.Banner);
  PackKey(pk, "12"), pk.pack(p.Ready);
  PackKey(pk, "13");
  if (!p.Groups) {
    pk.pack_nil();
  } else {
    pk.pack_array(static_cast<std::uint32_t>(p.Groups->size()));
    for (const Group& g : *p.Groups) PackGroup(pk, g);
  }
  PackKey(pk, "14"), PackText(pk, p.Kind);
  PackKey(pk, "15"), PackText(pk, p.KindKey);
  PackKey(pk, "16"), PackText(pk, p.Portrait);
  PackKey(pk, "17"), PackText(pk, p.Motto);
  PackKey(pk, "18"), pk.pack(p.Rating);
  PackKey(pk, "19"), pk.pack(p.Slot);
  PackKey(pk, "20"), pk.pack(p.Score);
}

Text UnpackText(const msgpack::object& o) {
  if (o.type == msgpack::type::NIL) return std::nullopt;
  return o.as<std::string>();
}
int KeyNumber(const msgpack::object& key) {
  auto text = key.as<std::string_view>();
  int n = 0;
  for (char c : text) n = n * 10 + (c - '0');
  return n;
}
Entry UnpackEntry(const msgpack::object& o) {
  Entry e;
  for (const auto& kv : std::span(o.via.map.ptr, o.via.map.size)) {
    switch (KeyNumber(kv.key)) {
      case 0:
        e.ContentKey = UnpackText(kv.val);
        break;
      case 1:
        e.Count = kv.val.as<std::int32_t>();
        break;
      default:
        break;
    }
  }
  return e;
}
Group UnpackGroup(const msgpack::object& o) {
  Group g;
  for (const auto& kv : std::span(o.via.map.ptr, o.via.map.size)) {
    switch (KeyNumber(kv.key)) {
      case 0:
        g.Name = UnpackText(kv.val);
        break;
      case 1:
        g.Label = UnpackText(kv.val);
        break;
      case 2:
        if (kv.val.type != msgpack::type::NIL) {
          g.Entries.emplace();
          for (const auto& e : std::span(kv.val.via.array.ptr, kv.val.via.array.size)) {
            g.Entries->push_back(UnpackEntry(e));
          }
        }
        break;
      default:
        break;
    }
  }
  return g;
}
Participant UnpackParticipant(const msgpack::object& o) {
  Participant p;
  for (const auto& kv : std::span(o.via.map.ptr, o.via.map.size)) {
    const msgpack::object& v = kv.val;
    switch (KeyNumber(kv.key)) {
      case 0:
        p.Id = v.as<std::int64_t>();
        break;
      case 1:
        p.Name = UnpackText(v);
        break;
      case 2:
        p.Level = v.as<std::int32_t>();
        break;
      case 3:
        p.Title = UnpackText(v);
        break;
      case 4:
        p.Rank = v.as<std::int32_t>();
        break;
      case 5:
        if (v.type != msgpack::type::NIL) {
          p.Look = std::make_shared<Details>();
          for (const auto& d : std::span(v.via.map.ptr, v.via.map.size)) {
            switch (KeyNumber(d.key)) {
              case 0:
                p.Look->Head = UnpackText(d.val);
                break;
              case 1:
                p.Look->Body = UnpackText(d.val);
                break;
              case 2:
                p.Look->Hands = UnpackText(d.val);
                break;
              case 3:
                p.Look->Feet = UnpackText(d.val);
                break;
              case 4:
                if (d.val.type != msgpack::type::NIL)
                  p.Look->Extras = d.val.as<std::vector<std::string>>();
                break;
              default:
                break;
            }
          }
        }
        break;
      case 6:
        p.Guild = UnpackText(v);
        break;
      case 7:
        p.Wins = v.as<std::int32_t>();
        break;
      case 8:
        p.Losses = v.as<std::int32_t>();
        break;
      case 9:
        p.Region = UnpackText(v);
        break;
      case 10:
        p.Tagline = UnpackText(v);
        break;
      case 11:
        p.Banner = UnpackText(v);
        break;
      case 12:
        p.Ready = v.as<bool>();
        break;
      case 13:
        if (v.type != msgpack::type::NIL) {
          p.Groups.emplace();
          for (const auto& g : std::span(v.via.array.ptr, v.via.array.size)) {
            p.Groups->push_back(UnpackGroup(g));
          }
        }
        break;
      case 14:
        p.Kind = UnpackText(v);
        break;
      case 15:
        p.KindKey = UnpackText(v);
        break;
      case 16:
        p.Portrait = UnpackText(v);
        break;
      case 17:
        p.Motto = UnpackText(v);
        break;
      case 18:
        p.Rating = v.as<float>();
        break;
      case 19:
        p.Slot = v.as<std::int32_t>();
        break;
      case 20:
        p.Score = v.as<std::int64_t>();
        break;
      default:
        break;
    }
  }
  return p;
}

// ---------------------------------------------------------------------------------
// nlohmann/json, by hand

using Json = nlohmann::json;

Json TextJson(const Text& text) { return text ? Json(*text) : Json(nullptr); }
Json EntryJson(const Entry& e) {
  return Json{{"contentKey", TextJson(e.ContentKey)}, {"count", e.Count}};
}
Json GroupJson(const Group& g) {
  Json j{{"name", TextJson(g.Name)}, {"label", TextJson(g.Label)}, {"entries", nullptr}};
  if (g.Entries) {
    Json entries = Json::array();
    for (const Entry& e : *g.Entries) entries.push_back(EntryJson(e));
    j["entries"] = std::move(entries);
  }
  return j;
}
std::string DumpParticipant(const Participant& p) {
  Json j;
  j["id"] = p.Id;
  j["name"] = TextJson(p.Name);
  j["level"] = p.Level;
  j["title"] = TextJson(p.Title);
  j["rank"] = p.Rank;
  if (p.Look) {
    Json extras = p.Look->Extras ? Json(*p.Look->Extras) : Json(nullptr);
    j["details"] = Json{{"head", TextJson(p.Look->Head)},
                        {"body", TextJson(p.Look->Body)},
                        {"hands", TextJson(p.Look->Hands)},
                        {"feet", TextJson(p.Look->Feet)},
                        {"extras", std::move(extras)}};
  } else {
    j["details"] = nullptr;
  }
  j["guild"] = TextJson(p.Guild);
  j["wins"] = p.Wins;
  j["losses"] = p.Losses;
  j["region"] = TextJson(p.Region);
  j["tagline"] = TextJson(p.Tagline);
  j["banner"] = TextJson(p.Banner);
  j["ready"] = p.Ready;
  if (p.Groups) {
    Json groups = Json::array();
    for (const Group& g : *p.Groups) groups.push_back(GroupJson(g));
    j["groups"] = std::move(groups);
  } else {
    j["groups"] = nullptr;
  }
  j["kind"] = TextJson(p.Kind);
  j["kindKey"] = TextJson(p.KindKey);
  j["portrait"] = TextJson(p.Portrait);
  j["motto"] = TextJson(p.Motto);
  j["rating"] = p.Rating;
  j["slot"] = p.Slot;
  j["score"] = p.Score;
  return j.dump();
}

Text ReadText(const Json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}
template <typename T>
void ReadNumber(const Json& j, const char* name, T& out) {
  if (auto it = j.find(name); it != j.end()) out = it->get<T>();
}
Entry ParseEntry(const Json& j) {
  Entry e;
  e.ContentKey = ReadText(j, "contentKey");
  ReadNumber(j, "count", e.Count);
  return e;
}
Group ParseGroup(const Json& j) {
  Group g;
  g.Name = ReadText(j, "name");
  g.Label = ReadText(j, "label");
  if (auto it = j.find("entries"); it != j.end() && !it->is_null()) {
    g.Entries.emplace();
    for (const Json& e : *it) g.Entries->push_back(ParseEntry(e));
  }
  return g;
}
Participant ParseParticipant(std::string_view text) {
  Json j = Json::parse(text);
  Participant p;
  ReadNumber(j, "id", p.Id);
  p.Name = ReadText(j, "name");
  ReadNumber(j, "level", p.Level);
  p.Title = ReadText(j, "title");
  ReadNumber(j, "rank", p.Rank);
  if (auto it = j.find("details"); it != j.end() && !it->is_null()) {
    p.Look = std::make_shared<Details>();
    p.Look->Head = ReadText(*it, "head");
    p.Look->Body = ReadText(*it, "body");
    p.Look->Hands = ReadText(*it, "hands");
    p.Look->Feet = ReadText(*it, "feet");
    if (auto e = it->find("extras"); e != it->end() && !e->is_null()) {
      p.Look->Extras = e->get<std::vector<std::string>>();
    }
  }
  p.Guild = ReadText(j, "guild");
  ReadNumber(j, "wins", p.Wins);
  ReadNumber(j, "losses", p.Losses);
  p.Region = ReadText(j, "region");
  p.Tagline = ReadText(j, "tagline");
  p.Banner = ReadText(j, "banner");
  ReadNumber(j, "ready", p.Ready);
  if (auto it = j.find("groups"); it != j.end() && !it->is_null()) {
    p.Groups.emplace();
    for (const Json& g : *it) p.Groups->push_back(ParseGroup(g));
  }
  p.Kind = ReadText(j, "kind");
  p.KindKey = ReadText(j, "kindKey");
  p.Portrait = ReadText(j, "portrait");
  p.Motto = ReadText(j, "motto");
  ReadNumber(j, "rating", p.Rating);
  ReadNumber(j, "slot", p.Slot);
  ReadNumber(j, "score", p.Score);
  return p;
}

// ---------------------------------------------------------------------------------
// The anchors must compute what the codecs compute, or the comparison means nothing.

void CheckAnchorsAgree() {
  Participant sample = Sample();
  msgpack::sbuffer buffer;
  Packer pk(buffer);
  PackParticipant(pk, sample);
  std::vector<std::uint8_t> ours = Engine::ToMsgPack(sample);
  bool same =
      ours.size() == buffer.size() &&
      std::equal(ours.begin(), ours.end(), reinterpret_cast<const std::uint8_t*>(buffer.data()));
  msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
  same = same && UnpackParticipant(handle.get()) == sample;
  same = same && Engine::FromMsgPack<Participant>(ours) == sample;
  same = same && ParseParticipant(Engine::ToJson(sample)) == sample;
  same = same && Engine::FromJson<Participant>(DumpParticipant(sample)) == sample;
  if (!same) {
    std::fprintf(stderr, "bench_records: the anchors and the codecs disagree\n");
    std::exit(1);
  }
}

// ---------------------------------------------------------------------------------

void MsgPackEncode_Records(benchmark::State& state) {
  Participant sample = Sample();
  for (auto _ : state) benchmark::DoNotOptimize(Engine::ToMsgPack(sample));
}
BENCHMARK(MsgPackEncode_Records);

void MsgPackEncode_MsgpackCxx(benchmark::State& state) {
  Participant sample = Sample();
  for (auto _ : state) {
    msgpack::sbuffer buffer;
    Packer pk(buffer);
    PackParticipant(pk, sample);
    // The codec hands back a std::vector; so does this, to compare like with like.
    std::vector<std::uint8_t> bytes(buffer.data(), buffer.data() + buffer.size());
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(MsgPackEncode_MsgpackCxx);

void MsgPackDecode_Records(benchmark::State& state) {
  std::vector<std::uint8_t> bytes = Engine::ToMsgPack(Sample());
  for (auto _ : state) benchmark::DoNotOptimize(Engine::FromMsgPack<Participant>(bytes));
}
BENCHMARK(MsgPackDecode_Records);

void MsgPackDecode_MsgpackCxx(benchmark::State& state) {
  std::vector<std::uint8_t> bytes = Engine::ToMsgPack(Sample());
  for (auto _ : state) {
    msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    benchmark::DoNotOptimize(UnpackParticipant(handle.get()));
  }
}
BENCHMARK(MsgPackDecode_MsgpackCxx);

void JsonEncode_Records(benchmark::State& state) {
  Participant sample = Sample();
  for (auto _ : state) benchmark::DoNotOptimize(Engine::ToJson(sample));
}
BENCHMARK(JsonEncode_Records);

void JsonEncode_Nlohmann(benchmark::State& state) {
  Participant sample = Sample();
  for (auto _ : state) benchmark::DoNotOptimize(DumpParticipant(sample));
}
BENCHMARK(JsonEncode_Nlohmann);

void JsonDecode_Records(benchmark::State& state) {
  std::string text = Engine::ToJson(Sample());
  for (auto _ : state) benchmark::DoNotOptimize(Engine::FromJson<Participant>(text));
}
BENCHMARK(JsonDecode_Records);

void JsonDecode_Nlohmann(benchmark::State& state) {
  std::string text = Engine::ToJson(Sample());
  for (auto _ : state) benchmark::DoNotOptimize(ParseParticipant(text));
}
BENCHMARK(JsonDecode_Nlohmann);

}  // namespace Bench

int main(int argc, char** argv) {
  Bench::CheckAnchorsAgree();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
