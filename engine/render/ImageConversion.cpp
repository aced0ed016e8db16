/*
 * Decodes PNG and JPEG bytes into Color32 pixels, reads an image's size without decoding it, and
 * encodes a texture as PNG. Decode picks the decoder by the leading bytes; both decoders check the
 * size from the header before they allocate the pixel buffer, then turn top-down RGBA rows over
 * with FlipRows. libjpeg errors arrive by longjmp, so RunJpeg holds the calls that may jump, while
 * DecodeJpeg owns the buffer, the clean-up and the throw. ProbeSize parses the headers itself and
 * answers nullopt instead of raising.
 */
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

// Being noreturn lets Decode end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& what) { throw FormatError("image decode: " + what); }

// Empty when the size may be decoded, else what is wrong with it.
std::string SizeProblem(std::int64_t width, std::int64_t height, const char* kind) {
  const std::string size =
      std::string(kind) + " size " + std::to_string(width) + "x" + std::to_string(height);
  if (width < 1 || height < 1 || width > ImageConversion::kMaxSide ||
      height > ImageConversion::kMaxSide) {
    return size + " is outside 1.." + std::to_string(ImageConversion::kMaxSide);
  }
  // The sides are bounded by now and the product is taken in 64 bits, so it is compared at its
  // true value.
  if (width * height > ImageConversion::kMaxPixels) {
    return size + " is over the limit of " + std::to_string(ImageConversion::kMaxPixels) +
           " pixels";
  }
  return {};
}

// The throwing form, for PNG; the JPEG path takes the text from SizeProblem instead, because it
// has to report through a return value.
void CheckSize(std::int64_t width, std::int64_t height, const char* kind) {
  if (std::string problem = SizeProblem(width, height, kind); !problem.empty()) Fail(problem);
}

// Top-down RGBA rows into bottom-up pixels.
std::vector<Color32> FlipRows(const std::vector<std::uint8_t>& rgba, std::int32_t width,
                              std::int32_t height) {
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int32_t y = 0; y < height; ++y) {
    // Output row 0 takes the last input row: with a height of 3, rows 0, 1 and 2 read input rows
    // 2, 1 and 0.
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
  // png_image has no destructor, so libpng's state is freed by hand before the exception travels
  // on.
  try {
    CheckSize(image.width, image.height, "PNG");
  } catch (...) {
    png_image_free(&image);
    throw;
  }
  // Asking for RGBA makes libpng convert whatever the file holds, which gives FlipRows its four
  // bytes per pixel. PNG_IMAGE_SIZE depends on the format, so the format is set first.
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

// The manager must stay the first member: libjpeg hands back only a pointer to it, and OnJpegError
// casts that pointer to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg expects its error_exit handler not to return. This one stores the text and jumps back to
// the setjmp in RunJpeg, which then returns false.
extern "C" void OnJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, error->message);
  std::longjmp(error->jump, 1);
}

extern "C" void OnJpegMessage(j_common_ptr, int) {}  // warnings stay quiet

// Whether the decoder may go on with this size; when not, the reason is in message. Called
// between setjmp and the libjpeg calls: nothing of it outlives the call.
bool SizeFits(JDIMENSION width, JDIMENSION height, char* message, std::size_t capacity) {
  const std::string problem = SizeProblem(width, height, "JPEG");
  // snprintf cuts the text to the capacity and ends it with a null; a size that fits leaves an
  // empty message.
  std::snprintf(message, capacity, "%s", problem.c_str());
  return problem.empty();
}

// Kept apart from C++ objects with destructors: longjmp must not cross them.
bool RunJpeg(jpeg_decompress_struct& info, JpegError& error, std::span<const std::uint8_t> bytes,
             std::uint8_t* (*allocate)(void*, std::size_t), void* context) {
  // setjmp gives 0 when first called and 1 when OnJpegError jumps back. It comes before the first
  // libjpeg call because that call can already fail.
  if (setjmp(error.jump) != 0) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Has to stand between reading the header, which sets the default colour space, and starting the
  // decompressor, which uses the choice. This libjpeg-turbo format fills alpha with 255.
  info.out_color_space = JCS_EXT_RGBA;
  if (!SizeFits(info.image_width, info.image_height, error.message, sizeof(error.message))) {
    return false;
  }
  jpeg_start_decompress(&info);
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
  // The memory belongs to the caller's vector and is reached through a plain pointer, so a later
  // error jump passes over no owner of it.
  std::uint8_t* rgba = allocate(context, stride * info.output_height);
  // Each call reads one row and moves output_scanline forward, which ends the loop.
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
  // jpeg_std_error fills in the whole manager, so the two handlers are replaced after it.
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
  // The size is copied out before the decompressor is destroyed. That happens whether RunJpeg
  // succeeded or not, and before Fail, whose throw would otherwise skip it; the zeroed info lets
  // it run even after an early failure.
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

// The start-of-image marker FF D8, then the FF that opens the next marker.
bool ImageConversion::IsJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

DecodedImage ImageConversion::Decode(std::span<const std::uint8_t> bytes) {
  if (IsPng(bytes)) return DecodePng(bytes);
  if (IsJpeg(bytes)) return DecodeJpeg(bytes);
  Fail("neither a PNG nor a JPEG file (" + std::to_string(bytes.size()) + " bytes)");
}

// Looks at header bytes only, so an image with cut-off pixel data still has a size. The limits
// kMaxSide and kMaxPixels are not applied here.
std::optional<Vector2Int> ImageConversion::ProbeSize(std::span<const std::uint8_t> bytes) {
  // Big-endian reads: the bytes 01 90 give 400. Neither lambda checks the range, so each caller
  // tests the length first.
  const auto be16 = [&bytes](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 8 | bytes[at + 1];
  };
  const auto be32 = [&be16](std::size_t at) { return be16(at) << 16 | be16(at + 2); };
  const auto size = [](std::uint32_t width, std::uint32_t height) -> std::optional<Vector2Int> {
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
      return std::nullopt;
    }
    return Vector2Int(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
  };
  if (IsPng(bytes)) {
    // The signature, then IHDR first: length 13, type, width, height (big-endian).
    static constexpr std::uint8_t kIhdr[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // 8 bytes of signature, 8 of chunk length and type, and 4 each for width and height make 24.
    if (bytes.size() < 24 || !std::equal(kIhdr, kIhdr + 8, bytes.begin() + 8)) return std::nullopt;
    return size(be32(16), be32(20));
  }
  if (!IsJpeg(bytes)) return std::nullopt;
  // Segments after the start of image until a start-of-frame marker: precision, height, width.
  std::size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (bytes[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      // Moves by one byte only, so that the second FF is read again as the possible start of a
      // marker.
      ++at;
      continue;
    }
    at += 2;
    // These markers have no length field; the next marker follows at once.
    if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    // The end of the image or the start of scan data before a frame header means that no size will
    // be found.
    if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) return std::nullopt;
    // The length counts its own two bytes, so adding it to a position at the length field lands on
    // the next marker.
    const std::uint32_t length = be16(at);
    if (length < 2) return std::nullopt;
    // C4, C8 and CC lie within the start-of-frame range but do not open a frame.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC;
    if (frame) {
      // From the length field on: 2 bytes of length, 1 of precision, 2 of height at offset 3 and 2
      // of width at offset 5, seven in all. Height comes first in the file, so the reads are
      // swapped for size.
      if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
      return size(be16(at + 5), be16(at + 3));
    }
    at += length;
  }
  return std::nullopt;
}

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
  if (!texture.IsReadable()) {
    throw InvalidOperationError("PNG encode: the texture '" + texture.Name() +
                                "' is no longer readable");
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(texture.Width());
  image.height = static_cast<png_uint_32>(texture.Height());
  switch (texture.Format()) {
    case TextureFormat::RGB24:
      image.format = PNG_FORMAT_RGB;
      break;
    case TextureFormat::R8:
      image.format = PNG_FORMAT_GRAY;
      break;
    case TextureFormat::RGBA32:
      image.format = PNG_FORMAT_RGBA;
      break;
  }
  // A negative stride tells libpng that the bottom row comes first, as textures keep them.
  const std::span<const std::uint8_t> pixels = texture.LevelData(0);
  // The row stride macro uses the format set above: a width of 100 gives -300 for RGB24 and -100
  // for R8.
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  png_alloc_size_t size = 0;
  // With a null buffer libpng only works out the bytes needed and puts them in size; the second
  // call writes them.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), stride, nullptr) == 0) {
    std::string message = image.message;
    png_image_free(&image);
    throw InvalidOperationError("PNG encode: " + message);
  }
  std::vector<std::uint8_t> encoded(size);
  if (png_image_write_to_memory(&image, encoded.data(), &size, 0, pixels.data(), stride,
                                nullptr) == 0) {
    std::string message = image.message;
    png_image_free(&image);
    throw InvalidOperationError("PNG encode: " + message);
  }
  // size now holds the bytes really written, so the vector is trimmed to it.
  encoded.resize(size);
  png_image_free(&image);
  return encoded;
}

}  // namespace Engine
