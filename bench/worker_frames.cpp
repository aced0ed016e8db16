// The avatar worker's frame work against its anchors, in one run, single-threaded unless
// said otherwise:
//  - the Lanczos-3 reduction 1024 -> 768, premultiplied, beside Pillow's resize (its own timed
//    loop in bench/pillow_resize.py on the same raw pixels) and libvips (premultiply,
//    resize 0.75 lanczos3, unpremultiply, concurrency 1);
//  - the direct path per frame (decode a 1024 PNG, reduce, encode a 768 PNG) beside both at
//    the same zlib level;
//  - frames per second of the direct path with its rows on 1, 4 and all cores;
//  - img2webp's time for 72 frames.
// Two frames: a 1024 x 1024 capture of the fixture avatar (content/avatar's v1 with every part:
// soft and hard edges, translucent parts, particles) and a synthetic frame with hard alpha
// edges. After
// the timings the program prints the error of ours, Pillow's and libvips' against an exact
// reduction (the same filter all in double, bench-only) on pixels with alpha >= 32 (goal: ours
// at most 1 level, and never worse than Pillow's), whether the PNG round trip is byte-exact,
// and the PNG sizes, ours beside Pillow's PNG of the same pixels.
#include <benchmark/benchmark.h>
#include <png.h>
#include <vips/vips.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Tarv.AvatarWorker/AnimatedImageEncoder.h"
#include "Tarv.AvatarWorker/AvatarPoseRenderer.h"
#include "Tarv.AvatarWorker/ContentCatalogSwitcher.h"
#include "Tarv.AvatarWorker/FrameCodec.h"
#include "Tarv.AvatarWorker/FrameProcessor.h"
#include "Tarv.AvatarWorker/JobStages.h"
#include "Tarv.AvatarWorker/LanczosResampler.h"
#include "Tarv.AvatarWorker/WorkerConfig.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentSource.h"
#include "engine/content/Resources.h"
#include "engine/platform/ProcessRunner.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/ThreadPool.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

#ifndef ORLITH_AVATAR_CONTENT_DIR
#error "ORLITH_AVATAR_CONTENT_DIR must name the served avatar catalogues"
#endif
#ifndef ORLITH_PLAYER_DATA_DIR
#error "ORLITH_PLAYER_DATA_DIR must name the program's built-in files"
#endif

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Tarv::AvatarWorker::FrameCodec;
using Tarv::AvatarWorker::LanczosResampler;

constexpr int kSource = 1024;
constexpr int kTarget = 768;
// Shared by our codec, the former encoder, libvips and Pillow, so that PNG times and sizes are
// compared at one zlib level.
constexpr int kLevel = FrameCodec::kUploadLevel;

// The fixture avatar (content/avatar, v1, every part) captured at 1024 x 1024 by the worker's
// own renderer: the first frame of its loop, with true alpha. The served catalogue is read
// into memory, so nothing here waits on a network.
std::vector<Color32> FixtureAvatar() {
  namespace Worker = Tarv::AvatarWorker;
  // This thread drives the engine: run() below pumps frames on it, so it is named the dispatcher's
  // main thread before the rest of the engine is set up.
  Engine::Dispatcher::SetMainThread();
  const fs::path scratch = fs::temp_directory_path() / "orlith-bench-worker-frames";
  fs::remove_all(scratch);
  Engine::Application::SetWritableRoot(scratch);
  Engine::Resources::SetRoot(fs::path(ORLITH_PLAYER_DATA_DIR) / "Resources");
  const std::string base = "http://fixture.invalid";
  auto source = std::make_shared<Engine::MemoryContentSource>();
  const fs::path served = ORLITH_AVATAR_CONTENT_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(served)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // Each file is stored under the base plus its path relative to the served folder, with forward
    // slashes. config.ContentBaseUrl is set to the same base, and the two must stay equal for the
    // catalogue's requests to find the files.
    source->Put(base + "/" + fs::relative(entry.path(), served).generic_string(), bytes);
  }
  Engine::Addressables::SetContentSource(source);
  Worker::WorkerConfig config;
  config.ContentBaseUrl = base;
  config.CaptureSize = kSource;
  config.PixelsPerUnit = 100.0f;
  auto avatarTemplate = Engine::Resources::Load<Engine::GameObject>("Avatar/Template");
  if (!avatarTemplate) {
    std::cerr << "the built-in avatar template is missing under " << Engine::Resources::Root()
              << "\n";
    std::exit(1);
  }
  auto cameraObject = Engine::GameObject::Create("Capture Camera");
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  auto camera = cameraObject->AddComponent<Engine::Camera>();
  auto parent = Engine::GameObject::Create("Avatar Parent");
  Worker::AvatarPoseRenderer renderer(camera, avatarTemplate, parent->GetTransform(),
                                      Worker::AvatarPoseRendererOptions{kSource, 100.0f, 24, 3.0f});
  Worker::CatalogSwitcher catalog(config);
  auto stages = Worker::MakeEngineJobStages(config, &renderer, &catalog, nullptr);
  // Steps the engine one fixed 1/60 s frame at a time until the task completes, since nothing else
  // runs frames here. The bound of 100,000 frames (about 28 minutes of engine time) ends the loop
  // if a task does not complete.
  auto run = [&](auto task) {
    for (int frame = 0; !task.IsCompleted() && frame < 100000; ++frame)
      Engine::Player::RunFrame(1.0 / 60.0);
    return task.Result();
  };
  Worker::AvatarAppearance look;
  look.PartKeyA = "robe";
  look.PartKeyB = "cape";
  look.PartKeyC = "staff";
  look.PartKeyD = "torso";
  std::vector<Color32> pixels;
  try {
    run(stages->EnsureCatalogAsync("v1"));
    Worker::CapturedFrames frames = run(stages->RenderAsync(look, {}, {}));
    FrameCodec codec(FrameCodec::kFastLevel);
    // Decode returns a span, which owns nothing. The pixels are copied into the result while codec
    // and frames still exist, as both end with the try block.
    const std::span<const Color32> first = codec.Decode(frames.Frames().front());
    pixels.assign(first.begin(), first.end());
  } catch (const std::exception& e) {
    std::cerr << "the fixture avatar could not be captured: " << e.what() << "\n";
    std::exit(1);
  }
  renderer.Dispose();
  fs::remove_all(scratch);
  return pixels;
}

// The seed is fixed, so each run draws forty opaque rectangles at the same places, with sides of
// 20 to 319 before clipping. Later ones cover earlier ones, and pixels that none covers keep
// Color32's default value.
std::vector<Color32> HardEdges() {
  std::mt19937 random(7);
  std::vector<Color32> pixels(kSource * kSource);
  for (int k = 0; k < 40; ++k) {
    const int x0 = random() % kSource, y0 = random() % kSource;
    const int w = 20 + random() % 300, h = 20 + random() % 300;
    const Color32 colour(random() & 0xff, random() & 0xff, random() & 0xff, 255);
    // Both loops are cut at the picture's edge: with x0 = 1000 and w = 100 a row stops at 1023
    // instead of running into the next one.
    for (int y = y0; y < std::min(kSource, y0 + h); ++y) {
      for (int x = x0; x < std::min(kSource, x0 + w); ++x) pixels[y * kSource + x] = colour;
    }
  }
  return pixels;
}

struct Frame {
  const char* name;
  std::vector<Color32> pixels;
  std::vector<std::uint8_t> png;
};

// Built on the first call and kept for the whole program, so references to a frame stay valid.
// main reaches it through Pillow() before the timings, which keeps the avatar capture out of them.
// The order is what state.range(0) selects: 0 is the avatar, 1 the hard edges.
std::vector<Frame>& Frames() {
  static std::vector<Frame> frames = [] {
    std::vector<Frame> made = {{"fixture_avatar", FixtureAvatar(), {}},
                               {"hard_edges", HardEdges(), {}}};
    // The capture's rows are bottom-up and the synthetic frame's top-down; either way the
    // anchors get the same raw pixels, and a mirrored picture changes no timing and no error
    // figure.
    for (Frame& frame : made)
      frame.png = FrameCodec::EncodePng(frame.pixels, kSource, kSource, kLevel);
    return made;
  }();
  return frames;
}

// ---- libvips ----

VipsImage* VipsReduce(VipsImage* in) {
  VipsImage* pre = nullptr;
  VipsImage* reduced = nullptr;
  VipsImage* straight = nullptr;
  VipsImage* bytes = nullptr;
  // Colours are premultiplied before the resize so that transparent pixels do not bleed their
  // colour into the edges, and alpha is divided out after it. The calls run in order and stop at
  // the first failure. libvips mainly sets up a pipeline here; the pixels are computed when the
  // caller writes the result out.
  if (vips_premultiply(in, &pre, nullptr) != 0 ||
      vips_resize(pre, &reduced, static_cast<double>(kTarget) / kSource, "kernel",
                  VIPS_KERNEL_LANCZOS3, nullptr) != 0 ||
      vips_unpremultiply(reduced, &straight, nullptr) != 0 ||
      vips_cast(straight, &bytes, VIPS_FORMAT_UCHAR, nullptr) != 0) {
    std::cerr << "libvips: " << vips_error_buffer() << "\n";
    std::exit(1);
  }
  // Each later image holds its own reference to the one it reads from, so these can be let go. The
  // caller owns the returned image and must unref it.
  g_object_unref(pre);
  g_object_unref(reduced);
  g_object_unref(straight);
  return bytes;
}

std::vector<Color32> VipsResample(const std::vector<Color32>& pixels) {
  // Wraps the vector's memory without copying it, so pixels must stay alive and unchanged until
  // the result has been written out.
  VipsImage* in = vips_image_new_from_memory(pixels.data(), pixels.size() * 4, kSource, kSource, 4,
                                             VIPS_FORMAT_UCHAR);
  VipsImage* out = VipsReduce(in);
  std::size_t size = 0;
  // The pipeline is evaluated here. The block belongs to this function and goes back through
  // g_free; the copy is capped at the result's own 768 * 768 * 4 = 2,359,296 bytes.
  void* memory = vips_image_write_to_memory(out, &size);
  std::vector<Color32> result(kTarget * kTarget);
  std::memcpy(result.data(), memory, std::min(size, result.size() * 4));
  g_free(memory);
  g_object_unref(out);
  g_object_unref(in);
  return result;
}

// The pixels are decoded, reduced and encoded as the save at the end pulls them through, so png
// must stay alive until then. The cast is there because the loader takes a non-const pointer.
std::size_t VipsDirectPath(const std::vector<std::uint8_t>& png) {
  VipsImage* in = nullptr;
  if (vips_pngload_buffer(const_cast<std::uint8_t*>(png.data()), png.size(), &in, nullptr) != 0)
    std::exit(1);
  VipsImage* out = VipsReduce(in);
  void* buffer = nullptr;
  std::size_t size = 0;
  if (vips_pngsave_buffer(out, &buffer, &size, "compression", kLevel, nullptr) != 0) std::exit(1);
  g_free(buffer);
  g_object_unref(out);
  g_object_unref(in);
  return size;
}

// ---- Pillow (its own timed loop) ----

struct PillowFigures {
  double resizeRgbaMs = 0, resizePremultipliedMs = 0, directPathMs = 0, encodeOursMs = 0;
  std::size_t pngBytes = 0;
  std::size_t oursPngBytes = 0;  // Pillow's PNG of the worker's own 768 pixels
  std::vector<Color32> premultiplied;
  // Set once the script's figures and pixels have been read. While it is false the other fields
  // hold their defaults and the Pillow benchmarks skip themselves.
  bool ok = false;
};

// A lookup for the script's flat output, not a JSON parser: it finds the quoted key, then the next
// colon, and atof reads the number and stops at the first character that does not belong to it.
// {"direct_path_ms": 41.5} gives 41.5; a missing key gives 0. The quotes keep a key from matching
// inside a longer one.
double JsonNumber(const std::string& json, const std::string& key) {
  const std::size_t at = json.find("\"" + key + "\"");
  if (at == std::string::npos) return 0;
  return std::atof(json.c_str() + json.find(':', at) + 1);
}

PillowFigures RunPillow(const Frame& frame) {
  PillowFigures figures;
  const fs::path folder = fs::temp_directory_path() / "orlith-bench-pillow";
  fs::create_directories(folder);
  const fs::path raw = folder / "in.raw", png = folder / "in.png", out = folder / "out.raw";
  const fs::path ours = folder / "ours.raw";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the script starts.
  std::ofstream(raw, std::ios::binary)
      .write(reinterpret_cast<const char*>(frame.pixels.data()), frame.pixels.size() * 4);
  const std::vector<Color32> reduced =
      LanczosResampler::Resample(frame.pixels, kSource, kTarget, true);
  // Upright, as our PNG holds it (the worker's pixels are rows bottom-up).
  std::ofstream upright(ours, std::ios::binary);
  // Row 767 is written first and row 0 last, which turns the picture over. This stream is a named
  // variable and would stay open until the function returns, so it is closed by hand for the
  // script to find the whole file.
  for (int y = kTarget - 1; y >= 0; --y)
    upright.write(reinterpret_cast<const char*>(reduced.data() + y * kTarget), kTarget * 4);
  upright.close();
  std::ofstream(png, std::ios::binary)
      .write(reinterpret_cast<const char*>(frame.png.data()), frame.png.size());
  Engine::ProcessStartInfo info;
  info.program = "/usr/bin/python3";
  // Positional arguments: their order is a contract with pillow_resize.py.
  info.arguments = {std::string(ORLITH_BENCH_DIR) + "/pillow_resize.py",
                    raw.string(),
                    std::to_string(kSource),
                    std::to_string(kTarget),
                    png.string(),
                    std::to_string(kLevel),
                    out.string(),
                    "20",
                    ours.string()};
  const Engine::ProcessResult result = Engine::PosixProcessRunner().Run(info);
  if (!result.started || result.exitCode != 0) {
    std::cerr << "Pillow anchor unavailable (python3-pil): " << result.standardError << "\n";
    return figures;
  }
  figures.resizeRgbaMs = JsonNumber(result.standardOutput, "resize_rgba_ms");
  figures.resizePremultipliedMs = JsonNumber(result.standardOutput, "resize_premultiplied_ms");
  figures.directPathMs = JsonNumber(result.standardOutput, "direct_path_ms");
  figures.pngBytes =
      static_cast<std::size_t>(JsonNumber(result.standardOutput, "direct_path_png_bytes"));
  figures.encodeOursMs = JsonNumber(result.standardOutput, "encode_ours_ms");
  figures.oursPngBytes =
      static_cast<std::size_t>(JsonNumber(result.standardOutput, "ours_png_bytes"));
  figures.premultiplied.resize(kTarget * kTarget);
  std::ifstream(out, std::ios::binary)
      .read(reinterpret_cast<char*>(figures.premultiplied.data()), kTarget * kTarget * 4);
  figures.ok = true;
  fs::remove_all(folder);
  return figures;
}

// One script run per frame, in the order of Frames(), so the same index fits both lists. The
// results are kept after the first call, so the benchmarks and PrintChecks do not start Python
// again.
std::vector<PillowFigures>& Pillow() {
  static std::vector<PillowFigures> figures = [] {
    std::vector<PillowFigures> made;
    for (const Frame& frame : Frames()) made.push_back(RunPillow(frame));
    return made;
  }();
  return figures;
}

// ---- Benchmarks ----

void BM_Resample_Ours(benchmark::State& state) {
  const Frame& frame = Frames()[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(LanczosResampler::Resample(frame.pixels, kSource, kTarget, true));
  }
  state.SetLabel(frame.name);
}

void BM_Resample_Libvips(benchmark::State& state) {
  const Frame& frame = Frames()[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(VipsResample(frame.pixels));
  state.SetLabel(frame.name);
}

// Pillow's figure, reported through manual time so it stands in the same table.
void BM_Resample_Pillow(benchmark::State& state) {
  const PillowFigures& figures = Pillow()[state.range(0)];
  if (!figures.ok) return state.SkipWithError("python3-pil is not installed");
  // The library expects seconds: 12 ms goes in as 0.012. The time comes from the script, not from
  // this loop.
  for (auto _ : state) state.SetIterationTime(figures.resizePremultipliedMs / 1000.0);
  state.counters["plain_rgba_ms"] = figures.resizeRgbaMs;
  state.SetLabel(std::string(Frames()[state.range(0)].name) + " (RGBa: premultiplied like ours)");
}

void BM_DirectPath_Ours(benchmark::State& state) {
  const Frame& frame = Frames()[state.range(0)];
  FrameCodec codec(kLevel);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The reduction yields a vector of its own, so the decoded span is no longer needed when the
    // same codec encodes.
    const std::span<const Color32> pixels = codec.Decode(frame.png);
    const std::vector<Color32> reduced = LanczosResampler::Resample(pixels, kSource, kTarget, true);
    bytes = codec.Encode(reduced, kTarget).size();
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
  state.SetLabel(frame.name);
}

void BM_DirectPath_Libvips(benchmark::State& state) {
  const Frame& frame = Frames()[state.range(0)];
  std::size_t bytes = 0;
  for (auto _ : state) bytes = VipsDirectPath(frame.png);
  state.counters["png_bytes"] = static_cast<double>(bytes);
  state.SetLabel(frame.name);
}

void BM_DirectPath_Pillow(benchmark::State& state) {
  const PillowFigures& figures = Pillow()[state.range(0)];
  if (!figures.ok) return state.SkipWithError("python3-pil is not installed");
  for (auto _ : state) state.SetIterationTime(figures.directPathMs / 1000.0);
  state.counters["png_bytes"] = static_cast<double>(figures.pngBytes);
  state.SetLabel(Frames()[state.range(0)].name);
}

// The worker's direct path with the frame's rows split over `threads` cores.
void BM_DirectPath_Threads(benchmark::State& state) {
  const auto threads = static_cast<std::size_t>(state.range(0));
  // For 4 threads the pool holds 3. For 1 a pool of one is still made but not handed over:
  // Resample gets nullptr instead.
  Engine::ThreadPool pool(threads > 1 ? threads - 1 : 1);  // the caller takes one range
  const Frame& frame = Frames()[0];
  FrameCodec codec(kLevel);
  for (auto _ : state) {
    const std::span<const Color32> pixels = codec.Decode(frame.png);
    const std::vector<Color32> reduced =
        LanczosResampler::Resample(pixels, kSource, kTarget, true, threads > 1 ? &pool : nullptr);
    benchmark::DoNotOptimize(codec.Encode(reduced, kTarget));
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The 768 PNG alone: the worker's encoder, the one it had before (every row Paeth, libpng's
// own strategy and buffers) and Pillow's on the same pixels.
const std::vector<Color32>& Reduced(std::size_t frame) {
  // Filled for both frames on the first call, which the encoder benchmarks make before their
  // loops. The reduction is therefore not timed, and our encoder and the former one get identical
  // pixels.
  static std::vector<std::vector<Color32>> reduced = [] {
    std::vector<std::vector<Color32>> made;
    for (const Frame& f : Frames())
      made.push_back(LanczosResampler::Resample(f.pixels, kSource, kTarget, true));
    return made;
  }();
  return reduced[frame];
}

void WriteToVector(png_structp png, png_bytep data, png_size_t size) {
  // libpng calls this for each piece of output. The pointer is the one given to png_set_write_fn,
  // the address of FormerEncode's out.
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

std::vector<std::uint8_t> FormerEncode(const std::vector<Color32>& pixels, int size) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports a failure by jumping back here with a non-zero value. Ending the process at
  // once means that no local changed since the setjmp call is read again.
  if (setjmp(png_jmpbuf(png)) != 0) std::exit(1);
  png_set_write_fn(png, &out, WriteToVector, nullptr);
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, kLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
  std::vector<const png_byte*> rows(static_cast<std::size_t>(size));
  // Turns the bottom-up pixels into top-down PNG rows: with size 768, row 0 points at source row
  // 767. The pointers lead straight into pixels, which must stay in place until png_write_png has
  // run.
  for (int y = 0; y < size; ++y)
    rows[y] = reinterpret_cast<const png_byte*>(pixels.data() + (size - 1 - y) * size);
  png_set_rows(png, info, const_cast<png_bytepp>(rows.data()));
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

void BM_Encode_Ours(benchmark::State& state) {
  const std::vector<Color32>& pixels = Reduced(static_cast<std::size_t>(state.range(0)));
  FrameCodec codec(kLevel);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = codec.Encode(pixels, kTarget).size();
  state.counters["png_bytes"] = static_cast<double>(bytes);
  state.SetLabel(Frames()[state.range(0)].name);
}

void BM_Encode_Former(benchmark::State& state) {
  const std::vector<Color32>& pixels = Reduced(static_cast<std::size_t>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) bytes = FormerEncode(pixels, kTarget).size();
  state.counters["png_bytes"] = static_cast<double>(bytes);
  state.SetLabel(Frames()[state.range(0)].name);
}

void BM_Encode_Pillow(benchmark::State& state) {
  const PillowFigures& figures = Pillow()[state.range(0)];
  if (!figures.ok) return state.SkipWithError("python3-pil is not installed");
  for (auto _ : state) state.SetIterationTime(figures.encodeOursMs / 1000.0);
  state.counters["png_bytes"] = static_cast<double>(figures.oursPngBytes);
  state.SetLabel(std::string(Frames()[state.range(0)].name) + " (our pixels)");
}

void BM_Img2webp_72Frames(benchmark::State& state) {
  if (!fs::exists("/usr/bin/img2webp"))
    return state.SkipWithError("img2webp (Debian package webp) is not installed");
  FrameCodec codec(kLevel);
  // The 72 files are prepared before the loop, so the time covers the tool's run alone, its
  // start-up included.
  const std::vector<Color32> reduced =
      LanczosResampler::Resample(Frames()[0].pixels, kSource, kTarget, true);
  const std::string folder = Tarv::AvatarWorker::AnimatedImageEncoder::CreateTempDirectory();
  std::vector<std::string> paths;
  for (int i = 0; i < 72; ++i) {
    // Frame i starts 4 * i rows further on, and the rows passed over wrap round to the end. The
    // largest shift, 71 * 4 = 284 rows, stays under 768, so no two frames have the same shift.
    std::vector<Color32> moved = reduced;
    std::rotate(moved.begin(), moved.begin() + i * 4 * kTarget,
                moved.end());  // a different frame each time
    const std::vector<std::uint8_t> png = codec.Encode(moved, kTarget);
    paths.push_back(
        (fs::path(folder) / Tarv::AvatarWorker::FrameProcessor::FrameFileName(i)).string());
    std::ofstream(paths.back(), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
  }
  Engine::ProcessStartInfo info;
  info.program = "img2webp";
  info.arguments = Tarv::AvatarWorker::AnimatedImageEncoder::BuildArguments(
      paths, 82, Tarv::AvatarWorker::AnimatedImageEncoder::FrameDelayMilliseconds(24),
      (fs::path(folder) / "out.webp").string());
  for (auto _ : state) {
    const Engine::ProcessResult result = Engine::PosixProcessRunner().Run(info);
    if (result.exitCode != 0) state.SkipWithError(result.standardError.c_str());
  }
  state.counters["webp_bytes"] = static_cast<double>(fs::file_size(fs::path(folder) / "out.webp"));
  Tarv::AvatarWorker::AnimatedImageEncoder::TryDeleteDirectory(folder);
}

// The range 0 to 1 runs the benchmark once per entry of Frames().
BENCHMARK(BM_Resample_Ours)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
// The figure is a constant from the script, so one iteration is enough; without the fixed count
// the library would repeat the loop to no gain.
BENCHMARK(BM_Resample_Pillow)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resample_Libvips)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectPath_Ours)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectPath_Pillow)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectPath_Libvips)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
// Wall time is used because the main thread's CPU time would leave out the pool's work.
// hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
BENCHMARK(BM_DirectPath_Threads)
    ->Arg(1)
    ->Arg(4)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Encode_Ours)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode_Former)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode_Pillow)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The work happens in a child process, which this process's CPU time does not show, so wall time
// is reported. One iteration encodes all 72 frames.
BENCHMARK(BM_Img2webp_72Frames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

struct ErrorFigure {
  int maximum = 0;
  double mean = 0;
  std::size_t pixels = 0;
};

// Pixels faint in either picture are left out, because dividing by a small alpha magnifies
// rounding: at alpha 8 one level of premultiplied colour is about 32 levels of straight colour.
// The maximum is taken over single channels and the mean over all four: differences of 1, 0, 0 and
// 1 in one pixel average 0.5. With no pixel counted the mean is 0.
ErrorFigure Compare(const std::vector<Color32>& ours, const std::vector<Color32>& theirs) {
  ErrorFigure figure;
  double sum = 0;
  for (std::size_t i = 0; i < ours.size() && i < theirs.size(); ++i) {
    if (ours[i].a < 32 || theirs[i].a < 32) continue;
    const int diffs[4] = {std::abs(ours[i].r - theirs[i].r), std::abs(ours[i].g - theirs[i].g),
                          std::abs(ours[i].b - theirs[i].b), std::abs(ours[i].a - theirs[i].a)};
    for (int d : diffs) {
      figure.maximum = std::max(figure.maximum, d);
      sum += d;
    }
    ++figure.pixels;
  }
  figure.mean = figure.pixels == 0 ? 0 : sum / (4.0 * static_cast<double>(figure.pixels));
  return figure;
}

// The exact reduction the worker approximates: the same Lanczos-3 taps and premultiplication,
// everything in double (no float weights, no float sums, nothing rounded between the passes),
// then straight colour rounded half to even. Both ours and Pillow's are measured against it.
std::vector<Color32> ExactReference(const std::vector<Color32>& pixels) {
  // There are 1.333 source pixels to an output pixel. The kernel is widened by that factor so that
  // it also filters out detail too fine for the smaller picture; three lobes then reach 4 source
  // pixels to each side.
  const double scale = static_cast<double>(kSource) / kTarget;
  const double support = LanczosResampler::kLobes * scale;
  struct Taps {
    int first = 0;
    std::vector<double> weights;
  };
  // One table serves both passes, since the frames are square.
  std::vector<Taps> table(kTarget);
  for (int i = 0; i < kTarget; ++i) {
    // Pixel centres lie at half steps. Output pixel 0 has its centre at 0.667: its taps would run
    // from -4 to 5 and are cut to 0 to 5. Output pixel 767 has its centre at 1023.33, and its taps
    // are cut to 1019 to 1023.
    const double centre = (i + 0.5) * scale;
    const int first = static_cast<int>(std::max(0.0, std::floor(centre - support)));
    const int last = static_cast<int>(std::min<double>(kSource - 1, std::ceil(centre + support)));
    double sum = 0.0;
    for (int m = first; m <= last; ++m) {
      table[i].weights.push_back(LanczosResampler::Kernel((m + 0.5 - centre) / scale));
      sum += table[i].weights.back();
    }
    // Makes the weights sum to 1, so an even area keeps its value, also at the borders where taps
    // were cut off.
    for (double& w : table[i].weights) w /= sum;
    table[i].first = first;
  }
  std::vector<double> source(pixels.size() * 4);
  for (std::size_t p = 0; p < pixels.size(); ++p) {
    const double alpha = pixels[p].a / 255.0;
    source[p * 4 + 0] = pixels[p].r / 255.0 * alpha;
    source[p * 4 + 1] = pixels[p].g / 255.0 * alpha;
    source[p * 4 + 2] = pixels[p].b / 255.0 * alpha;
    source[p * 4 + 3] = alpha;
  }
  // The first pass works along the rows: all 1,024 rows stay and each shrinks to 768 pixels. The
  // second pass then combines these rows down each column.
  std::vector<double> across(static_cast<std::size_t>(kSource) * kTarget * 4, 0.0);
  for (int y = 0; y < kSource; ++y) {
    for (int x = 0; x < kTarget; ++x) {
      for (std::size_t k = 0; k < table[x].weights.size(); ++k) {
        const double* in =
            &source[(static_cast<std::size_t>(y) * kSource + table[x].first + k) * 4];
        double* out = &across[(static_cast<std::size_t>(y) * kTarget + x) * 4];
        for (int c = 0; c < 4; ++c) out[c] += table[x].weights[k] * in[c];
      }
    }
  }
  // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
  // gives 4. The clamp is needed because the kernel's negative lobes can push a value below 0 or
  // above 255.
  const auto byte = [](double v) {
    const double scaled = std::nearbyint(v * 255.0);
    return static_cast<std::uint8_t>(std::clamp(scaled, 0.0, 255.0));
  };
  std::vector<Color32> result(static_cast<std::size_t>(kTarget) * kTarget);
  for (int y = 0; y < kTarget; ++y) {
    for (int x = 0; x < kTarget; ++x) {
      double v[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < table[y].weights.size(); ++k) {
        const double* in =
            &across[(static_cast<std::size_t>(table[y].first + k) * kTarget + x) * 4];
        for (int c = 0; c < 4; ++c) v[c] += table[y].weights[k] * in[c];
      }
      const double alpha = std::clamp(v[3], 0.0, 1.0);
      Color32& out = result[static_cast<std::size_t>(y) * kTarget + x];
      // There is nothing to divide by here: undershoot was clamped to 0 above, so a pixel without
      // alpha becomes transparent black. Written as a negation, the test also catches a NaN.
      if (!(alpha > 0.0)) {
        out = Color32(0, 0, 0, 0);
        continue;
      }
      // Divides the alpha out again. Red 200 at alpha 128 went in as 0.784 * 0.502 = 0.394, and
      // 0.394 / 0.502 gives 0.784, which is 200 once more.
      out = Color32(byte(v[0] / alpha), byte(v[1] / alpha), byte(v[2] / alpha), byte(alpha));
    }
  }
  return result;
}

// Runs after the benchmarks, on the frames and Pillow results already held. It only prints: no
// figure, however large, changes the program's exit code.
void PrintChecks() {
  for (std::size_t f = 0; f < Frames().size(); ++f) {
    const Frame& frame = Frames()[f];
    const std::vector<Color32> ours =
        LanczosResampler::Resample(frame.pixels, kSource, kTarget, true);
    const std::vector<Color32> exact = ExactReference(frame.pixels);
    const ErrorFigure oursExact = Compare(ours, exact);
    std::printf("%s: ours vs exact   (alpha >= 32): max %d, mean %.4f over %zu pixels\n",
                frame.name, oursExact.maximum, oursExact.mean, oursExact.pixels);
    if (Pillow()[f].ok) {
      const ErrorFigure pilExact = Compare(Pillow()[f].premultiplied, exact);
      std::printf("%s: Pillow vs exact (alpha >= 32): max %d, mean %.4f over %zu pixels\n",
                  frame.name, pilExact.maximum, pilExact.mean, pilExact.pixels);
    }
    const ErrorFigure vipsExact = Compare(VipsResample(frame.pixels), exact);
    std::printf("%s: libvips vs exact (alpha >= 32): max %d, mean %.4f over %zu pixels\n",
                frame.name, vipsExact.maximum, vipsExact.mean, vipsExact.pixels);
    FrameCodec codec(kLevel);
    const std::span<const Color32> back = codec.Decode(frame.png);
    std::printf(
        "%s: PNG round trip byte-exact: %s; 768 PNG %zu bytes (Pillow on the same pixels %zu; "
        "Pillow's own direct path %zu, libvips %zu)\n",
        frame.name,
        std::equal(back.begin(), back.end(), frame.pixels.begin(), frame.pixels.end()) ? "yes"
                                                                                       : "NO",
        codec.Encode(ours, kTarget).size(), Pillow()[f].oursPngBytes, Pillow()[f].pngBytes,
        VipsDirectPath(frame.png));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // libvips must be up before any benchmark or check that calls it. It is shut down after
  // PrintChecks, which still reduces and saves with it.
  if (VIPS_INIT(argv[0]) != 0) return 1;
  vips_concurrency_set(1);
  vips_cache_set_max(0);  // every call does its work
  benchmark::Initialize(&argc, argv);
  // Runs whichever benchmarks a filter selects, as PrintChecks needs the results too. The call
  // also builds Frames().
  Pillow();  // before the timings: Python's start-up is not part of any figure
  benchmark::RunSpecifiedBenchmarks();
  PrintChecks();
  benchmark::Shutdown();
  vips_shutdown();
  return 0;
}
