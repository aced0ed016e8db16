// orlith-test-upscaler: the frame upscaler the worker's tests run in place of a real one.
// Usage: orlith-test-upscaler -i IN -o OUT -m MODELS -n MODE -s 2
// Enlarges every PNG of IN to twice its size (each pixel becomes a 2 x 2 block) and writes it
// under the same name into OUT. MODE (the worker's frame tool argument) picks a misbehaviour:
//   nearest          the normal work (also an empty mode)
//   sleep:S          sleeps S seconds first
//   fail:CODE:TEXT   writes TEXT to standard error and exits with CODE, writing nothing
//   wrong-size       writes images one pixel narrower and lower than twice the size
//   damaged          writes bytes that are not a PNG
//   huge             writes a PNG header that claims 60000 x 60000 pixels
//   missing          writes nothing and exits with 0

#include <png.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool ReadPng(const fs::path& path, std::vector<std::uint8_t>& pixels, std::uint32_t& width,
             std::uint32_t& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  image.format = PNG_FORMAT_RGBA;
  pixels.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return false;
  width = image.width;
  height = image.height;
  return true;
}

bool WritePng(const fs::path& path, const std::vector<std::uint8_t>& pixels, std::uint32_t width,
              std::uint32_t height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

void WriteBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& typeAndData) {
  WriteBigEndian(out, static_cast<std::uint32_t>(typeAndData.size() - 4));
  out.insert(out.end(), typeAndData.begin(), typeAndData.end());
  WriteBigEndian(out, static_cast<std::uint32_t>(
                          crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size()))));
}

// A signature, an IHDR chunk claiming a huge image and the start of a (tiny) IDAT chunk, all
// with sound CRCs: a reader gets as far as the size before anything is wrong.
std::vector<std::uint8_t> HugeHeader() {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header = {'I', 'H', 'D', 'R'};
  WriteBigEndian(header, 60000);
  WriteBigEndian(header, 60000);
  header.insert(header.end(), {8, 6, 0, 0, 0});
  AppendChunk(out, header);
  AppendChunk(out, {'I', 'D', 'A', 'T', 0x78, 0x9c, 0x03, 0x00});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string input, output, mode;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "-i") input = argv[i + 1];
    if (option == "-o") output = argv[i + 1];
    if (option == "-n") mode = argv[i + 1];
  }
  if (input.empty() || output.empty()) {
    std::cerr << "usage: orlith-test-upscaler -i IN -o OUT -m MODELS -n MODE -s 2\n";
    return 2;
  }
  if (mode.rfind("sleep:", 0) == 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(mode.c_str() + 6)));
  }
  if (mode.rfind("fail:", 0) == 0) {
    const std::string rest = mode.substr(5);
    const std::size_t colon = rest.find(':');
    std::cerr << (colon == std::string::npos ? "" : rest.substr(colon + 1));
    return std::atoi(rest.c_str());
  }
  if (mode == "missing") return 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(input)) {
    const fs::path target = fs::path(output) / entry.path().filename();
    if (mode == "damaged") {
      std::ofstream(target, std::ios::binary) << "this is not a PNG";
      continue;
    }
    if (mode == "huge") {
      const std::vector<std::uint8_t> header = HugeHeader();
      std::ofstream(target, std::ios::binary)
          .write(reinterpret_cast<const char*>(header.data()),
                 static_cast<std::streamsize>(header.size()));
      continue;
    }
    std::vector<std::uint8_t> pixels;
    std::uint32_t width = 0, height = 0;
    if (!ReadPng(entry.path(), pixels, width, height)) {
      std::cerr << "cannot read " << entry.path() << "\n";
      return 1;
    }
    const std::uint32_t shrink = mode == "wrong-size" ? 1 : 0;
    const std::uint32_t bigWidth = width * 2 - shrink, bigHeight = height * 2 - shrink;
    std::vector<std::uint8_t> big(static_cast<std::size_t>(bigWidth) * bigHeight * 4);
    for (std::uint32_t y = 0; y < bigHeight; ++y) {
      for (std::uint32_t x = 0; x < bigWidth; ++x) {
        const std::size_t from = (static_cast<std::size_t>(y / 2) * width + x / 2) * 4;
        const std::size_t to = (static_cast<std::size_t>(y) * bigWidth + x) * 4;
        for (int c = 0; c < 4; ++c) big[to + c] = pixels[from + c];
      }
    }
    if (!WritePng(target, big, bigWidth, bigHeight)) {
      std::cerr << "cannot write " << target << "\n";
      return 1;
    }
  }
  return 0;
}
