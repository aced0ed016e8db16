#include "engine/render/ImageConversion.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw FormatError("image decode: " + what); }

void CheckSize(std::int64_t width, std::int64_t height, const char* kind) {
  if (width < 1 || height < 1 || width > ImageConversion::kMaxSide ||
      height > ImageConversion::kMaxSide) {
    Fail(std::string(kind) + " size " + std::to_string(width) + "x" + std::to_string(height) +
         " is outside 1.." + std::to_string(ImageConversion::kMaxSide));
  }
}

// Top-down RGBA rows into bottom-up pixels.
std::vector<Color32> FlipRows(const std::vector<std::uint8_t>& rgba, std::int32_t width,
                              std::int32_t height) {
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int32_t y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(height - 1 - y) *
                                                static_cast<std::size_t>(width) * 4;
    Color32* out = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (std::int32_t x = 0; x < width; ++x) {
      out[x] = Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
  }
  return pixels;
}

DecodedImage DecodePng(std::span<const std::uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    std::string message = image.message;
    png_image_free(&image);
    Fail("PNG header: " + message);
  }
  try {
    CheckSize(image.width, image.height, "PNG");
  } catch (...) {
    png_image_free(&image);
    throw;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
    std::string message = image.message;
    png_image_free(&image);
    Fail("PNG data: " + message);
  }
  DecodedImage decoded;
  decoded.width = static_cast<std::int32_t>(image.width);
  decoded.height = static_cast<std::int32_t>(image.height);
  png_image_free(&image);
  decoded.pixels = FlipRows(rgba, decoded.width, decoded.height);
  return decoded;
}

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

extern "C" void OnJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, error->message);
  std::longjmp(error->jump, 1);
}

extern "C" void OnJpegMessage(j_common_ptr, int) {}  // warnings stay quiet

// Kept apart from C++ objects with destructors: longjmp must not cross them.
bool RunJpeg(jpeg_decompress_struct& info, JpegError& error, std::span<const std::uint8_t> bytes,
             std::uint8_t* (*allocate)(void*, std::size_t), void* context) {
  if (setjmp(error.jump) != 0) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_RGBA;
  if (info.image_width < 1 || info.image_height < 1 ||
      info.image_width > static_cast<JDIMENSION>(ImageConversion::kMaxSide) ||
      info.image_height > static_cast<JDIMENSION>(ImageConversion::kMaxSide)) {
    std::snprintf(error.message, sizeof(error.message), "JPEG size %ux%u is outside 1..%d",
                  info.image_width, info.image_height, ImageConversion::kMaxSide);
    return false;
  }
  jpeg_start_decompress(&info);
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
  std::uint8_t* rgba = allocate(context, stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rgba + static_cast<std::size_t>(info.output_scanline) * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

DecodedImage DecodeJpeg(std::span<const std::uint8_t> bytes) {
  jpeg_decompress_struct info{};
  JpegError error{};
  error.message[0] = '\0';
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  error.manager.emit_message = OnJpegMessage;
  std::vector<std::uint8_t> rgba;
  const bool ok = RunJpeg(
      info, error, bytes,
      [](void* context, std::size_t size) {
        auto* buffer = static_cast<std::vector<std::uint8_t>*>(context);
        buffer->assign(size, 0);
        return buffer->data();
      },
      &rgba);
  const auto width = static_cast<std::int32_t>(info.output_width);
  const auto height = static_cast<std::int32_t>(info.output_height);
  jpeg_destroy_decompress(&info);
  if (!ok) Fail(std::string("JPEG: ") + error.message);
  DecodedImage decoded;
  decoded.width = width;
  decoded.height = height;
  decoded.pixels = FlipRows(rgba, width, height);
  return decoded;
}

}  // namespace

bool ImageConversion::IsPng(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return bytes.size() >= 8 && std::equal(kSignature, kSignature + 8, bytes.begin());
}

bool ImageConversion::IsJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

DecodedImage ImageConversion::Decode(std::span<const std::uint8_t> bytes) {
  if (IsPng(bytes)) return DecodePng(bytes);
  if (IsJpeg(bytes)) return DecodeJpeg(bytes);
  Fail("neither a PNG nor a JPEG file (" + std::to_string(bytes.size()) + " bytes)");
}

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
  const std::int32_t width = texture.Width();
  const std::int32_t height = texture.Height();
  const std::vector<Color32>& pixels = texture.GetPixels32();
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) *
                                 static_cast<std::size_t>(height) * 4);
  for (std::int32_t y = 0; y < height; ++y) {
    const Color32* row =
        pixels.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
    std::uint8_t* out =
        rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (std::int32_t x = 0; x < width; ++x) {
      out[x * 4] = row[x].r;
      out[x * 4 + 1] = row[x].g;
      out[x * 4 + 2] = row[x].b;
      out[x * 4 + 3] = row[x].a;
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr) == 0) {
    std::string message = image.message;
    png_image_free(&image);
    throw InvalidOperationError("PNG encode: " + message);
  }
  std::vector<std::uint8_t> encoded(size);
  if (png_image_write_to_memory(&image, encoded.data(), &size, 0, rgba.data(), 0, nullptr) == 0) {
    std::string message = image.message;
    png_image_free(&image);
    throw InvalidOperationError("PNG encode: " + message);
  }
  encoded.resize(size);
  png_image_free(&image);
  return encoded;
}

}  // namespace Engine
