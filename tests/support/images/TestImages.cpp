/*
 * Builds small image files in memory and alters finished ones at the byte level. SolidPng goes
 * through the engine's encoder and SolidJpeg through libjpeg. PaddedPng and WithDeclaredSize take
 * the file's bytes by value, return the changed copy and compute the PNG checksums their changes
 * call for. Their fixed offsets rest on the PNG layout: an 8-byte signature, the IHDR chunk next,
 * IEND last.
 */
#include "tests/support/images/TestImages.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <jpeglib.h>
// clang-format on
#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

namespace TestSupport {
namespace {

// Overwrites four bytes that must already exist: 800 is stored as 00 00 03 20.
void PutBigEndian32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<std::uint8_t>(value >> 24);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 16);
  bytes[at + 2] = static_cast<std::uint8_t>(value >> 8);
  bytes[at + 3] = static_cast<std::uint8_t>(value);
}

}  // namespace

std::vector<std::uint8_t> SolidPng(int width, int height, std::uint8_t r, std::uint8_t g,
                                   std::uint8_t b, std::uint8_t a) {
  const auto texture = Engine::Texture2D::Create(width, height);
  // The cast comes before the product, so the pixel count is not computed in int.
  const std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width) * height,
                                            Engine::Color32(r, g, b, a));
  texture->SetPixels32(pixels);
  return Engine::ImageConversion::EncodeToPNG(*texture);
}

std::vector<std::uint8_t> SolidJpeg(int width, int height, std::uint8_t r, std::uint8_t g,
                                    std::uint8_t b) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  // jpeg_mem_dest allocates the output with malloc and keeps pointer and size current by
  // jpeg_finish_compress; the caller frees it, hence the copy and the std::free below.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Reads in_color_space, so that is set first; it also sets a default quality, so
  // jpeg_set_quality follows.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
    row[x * 3] = r;
    row[x * 3 + 1] = g;
    row[x * 3 + 2] = b;
  }
  while (info.next_scanline < info.image_height) {
    // The same row serves for the whole height; jpeg_write_scanlines advances next_scanline, which
    // ends the loop.
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

std::vector<std::uint8_t> PaddedPng(std::vector<std::uint8_t> png, std::size_t totalBytes) {
  constexpr std::size_t kIendBytes = 12;
  constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC
  if (png.size() < 33 + kIendBytes || totalBytes < png.size() + kChunkOverhead) {
    throw std::invalid_argument("PaddedPng: no room for the padding chunk");
  }
  // A 100-byte PNG grown to 1000 gets 888 bytes of padding: a 900-byte chunk in all. At 112 the
  // padding is 0 and the chunk has no data.
  const std::size_t padding = totalBytes - png.size() - kChunkOverhead;
  std::vector<std::uint8_t> chunk(kChunkOverhead + padding, 0);
  PutBigEndian32(chunk, 0, static_cast<std::uint32_t>(padding));
  // Lower-case first letter: ancillary; lower-case second: private. Readers skip it.
  chunk[4] = 'p';
  chunk[5] = 'a';
  chunk[6] = 'D';
  chunk[7] = 'g';
  // A PNG checksum covers the chunk's type and data but not its length field, so it starts at byte
  // 4.
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), chunk.data() + 4, static_cast<uInt>(4 + padding));
  PutBigEndian32(chunk, 8 + padding, static_cast<std::uint32_t>(crc));
  png.insert(png.end() - kIendBytes, chunk.begin(), chunk.end());
  return png;
}

std::vector<std::uint8_t> WithDeclaredSize(std::vector<std::uint8_t> image, std::uint32_t width,
                                           std::uint32_t height) {
  if (Engine::ImageConversion::IsPng(image)) {
    // IHDR data starts at 16, after the signature, length and type: width, then height. The
    // checksum spans the 4 type bytes and 13 data bytes from 12, and is stored at 29.
    PutBigEndian32(image, 16, width);
    PutBigEndian32(image, 20, height);
    // The IHDR's CRC follows its data, so that a decoder does not stop at the checksum.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), image.data() + 12, 17);
    PutBigEndian32(image, 29, static_cast<std::uint32_t>(crc));
    return image;
  }
  // A JPEG: the first start-of-frame marker (baseline or progressive) holds height, width.
  for (std::size_t i = 2; i + 9 < image.size(); ++i) {
    if (image[i] == 0xFF && (image[i + 1] == 0xC0 || image[i + 1] == 0xC2)) {
      // Marker, length and precision take the first five bytes. The fields hold 16 bits, so sizes
      // above 65535 do not fit.
      image[i + 5] = static_cast<std::uint8_t>(height >> 8);
      image[i + 6] = static_cast<std::uint8_t>(height);
      image[i + 7] = static_cast<std::uint8_t>(width >> 8);
      image[i + 8] = static_cast<std::uint8_t>(width);
      return image;
    }
  }
  throw std::invalid_argument("WithDeclaredSize: neither a PNG nor a JPEG with a frame header");
}

}  // namespace TestSupport
