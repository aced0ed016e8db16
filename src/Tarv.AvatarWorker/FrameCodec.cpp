#include "Tarv.AvatarWorker/FrameCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "engine/runtime/Errors.h"

namespace Tarv::AvatarWorker {
namespace {

using Engine::Color32;

// libpng reports failures by longjmp; these callbacks only record the text. No C++ object
// with a destructor lives between the setjmp and the calls that may jump.
struct WriteState {
  std::vector<std::uint8_t>* out;
  char message[200];
};

void WriteBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
  state->out->insert(state->out->end(), data, data + size);
}
void FlushNothing(png_structp) {}
void OnWriteError(png_structp png, png_const_charp message) {
  auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
  std::strncpy(state->message, message != nullptr ? message : "unknown", sizeof state->message - 1);
  png_longjmp(png, 1);
}
void OnWriteWarning(png_structp, png_const_charp) {}

// Returns false (with the message) when libpng fails.
bool WritePng(const Color32* pixels, std::int32_t width, std::int32_t height, int level,
              const png_byte** rows, WriteState& state) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnWriteError, OnWriteWarning);
  if (png == nullptr) {
    std::strncpy(state.message, "out of memory", sizeof state.message - 1);
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &state, WriteBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, level);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
  // Rows bottom-up in memory, top-down in the file.
  for (std::int32_t y = 0; y < height; ++y) {
    rows[y] = reinterpret_cast<const png_byte*>(pixels + static_cast<std::size_t>(height - 1 - y) *
                                                             static_cast<std::size_t>(width));
  }
  png_set_rows(png, info, const_cast<png_bytepp>(rows));
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

FrameCodec::FrameCodec(int compressionLevel) : level_(compressionLevel) {
  if (compressionLevel < 0 || compressionLevel > 9) {
    throw Engine::ArgumentOutOfRangeError("FrameCodec: the zlib level " +
                                          std::to_string(compressionLevel) + " is not 0..9");
  }
}

std::span<const Color32> FrameCodec::Decode(std::span<const std::uint8_t> png) {
  width_ = 0;
  height_ = 0;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
    const std::string message = image.message;
    png_image_free(&image);
    throw Engine::FormatError("frame decode: " + message);
  }
  const auto width = static_cast<std::int64_t>(image.width);
  const auto height = static_cast<std::int64_t>(image.height);
  // The header may claim any size: refuse before allocating.
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
    png_image_free(&image);
    throw Engine::FormatError("frame decode: the image claims " + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels, more than the frame limit (" +
                              std::to_string(kMaxPixels) + " pixels, sides up to " +
                              std::to_string(kMaxSide) + ")");
  }
  image.format = PNG_FORMAT_RGBA;
  decoded_.resize(static_cast<std::size_t>(width * height));
  const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (png_image_finish_read(&image, nullptr, decoded_.data(), stride, nullptr) == 0) {
    const std::string message = image.message;
    png_image_free(&image);
    throw Engine::FormatError("frame decode: " + message);
  }
  png_image_free(&image);
  width_ = static_cast<std::int32_t>(width);
  height_ = static_cast<std::int32_t>(height);
  return decoded_;
}

std::vector<std::uint8_t> FrameCodec::Encode(std::span<const Color32> pixels, std::int32_t size) {
  if (size < 1 ||
      pixels.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {
    throw Engine::ArgumentError("FrameCodec::Encode: " + std::to_string(pixels.size()) +
                                " pixels given for a " + std::to_string(size) + " x " +
                                std::to_string(size) + " frame");
  }
  encoded_.clear();
  std::vector<const png_byte*> rows(static_cast<std::size_t>(size));
  WriteState state{&encoded_, {}};
  if (!WritePng(pixels.data(), size, size, level_, rows.data(), state)) {
    throw Engine::InvalidOperationError(std::string("frame encode: ") + state.message);
  }
  // The buffer keeps its capacity for the next frame; the caller gets a copy of its size.
  return std::vector<std::uint8_t>(encoded_.begin(), encoded_.end());
}

void FrameCodec::Dispose() {
  std::vector<Color32>().swap(decoded_);
  std::vector<std::uint8_t>().swap(encoded_);
  width_ = 0;
  height_ = 0;
}

std::vector<std::uint8_t> FrameCodec::EncodePng(std::span<const Color32> pixels, std::int32_t width,
                                                std::int32_t height, int level) {
  if (width < 1 || height < 1 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    throw Engine::ArgumentError("FrameCodec::EncodePng: " + std::to_string(pixels.size()) +
                                " pixels given for a " + std::to_string(width) + " x " +
                                std::to_string(height) + " image");
  }
  if (level < 0 || level > 9) {
    throw Engine::ArgumentOutOfRangeError("FrameCodec::EncodePng: the zlib level " +
                                          std::to_string(level) + " is not 0..9");
  }
  std::vector<std::uint8_t> out;
  out.reserve(pixels.size());
  std::vector<const png_byte*> rows(static_cast<std::size_t>(height));
  WriteState state{&out, {}};
  if (!WritePng(pixels.data(), width, height, level, rows.data(), state)) {
    throw Engine::InvalidOperationError(std::string("frame encode: ") + state.message);
  }
  return out;
}

}  // namespace Tarv::AvatarWorker
