#include "Tarv.AvatarWorker/FrameCodec.h"

#include <png.h>
#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/runtime/Errors.h"

namespace Tarv::AvatarWorker {

using Engine::Color32;

// The writer: rows filtered one by one, the whole image deflated by zlib in one stream, in the
// chunks every decoder reads (IHDR, IDAT, IEND). Named, so that no neighbour in a combined
// build sees its helpers twice.
namespace FramePngWriter {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kIdatChunk = 1 << 16;

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  const std::uint8_t bytes[4] = {
      static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
      static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
  out.insert(out.end(), bytes, bytes + 4);
}

void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
              std::size_t size) {
  PutU32(out, static_cast<std::uint32_t>(size));
  const auto* typeBytes = reinterpret_cast<const std::uint8_t*>(type);
  out.insert(out.end(), typeBytes, typeBytes + 4);
  uLong crc = crc32(0L, typeBytes, 4);
  if (size > 0) {
    out.insert(out.end(), data, data + size);
    crc = crc32(crc, data, static_cast<uInt>(size));
  }
  PutU32(out, static_cast<std::uint32_t>(crc));
}

// How far a filtered row is from all zeros: its bytes as signed values, summed by size (the
// choice libpng and Pillow make; small residues deflate best). min(v, 256 - v) is that size.
inline std::uint32_t Cost(const std::uint8_t* bytes, std::size_t count) {
  std::uint32_t sum = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  __m128i total = zero;
  for (; i + 16 <= count; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    total = _mm_add_epi64(total, _mm_sad_epu8(_mm_min_epu8(v, _mm_sub_epi8(zero, v)), zero));
  }
  sum = static_cast<std::uint32_t>(_mm_cvtsi128_si32(total) +
                                   _mm_cvtsi128_si32(_mm_srli_si128(total, 8)));
#endif
  for (; i < count; ++i) {
    const std::uint32_t v = bytes[i];
    sum += v < 128 ? v : 256 - v;
  }
  return sum;
}

inline std::uint8_t Paeth(int a, int b, int c) {
  const int pa = b > c ? b - c : c - b;
  const int pb = a > c ? a - c : c - a;
  const int sum = a + b - 2 * c;
  const int pc = sum < 0 ? -sum : sum;
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

#if defined(__SSE2__)
inline __m128i Abs16(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }

// Paeth's predictor for eight bytes widened to 16 bits: the scalar Paeth lane by lane.
inline __m128i Paeth8(__m128i a, __m128i b, __m128i c) {
  const __m128i bc = _mm_sub_epi16(b, c);
  const __m128i ac = _mm_sub_epi16(a, c);
  const __m128i pa = Abs16(bc);
  const __m128i pb = Abs16(ac);
  const __m128i pc = Abs16(_mm_add_epi16(bc, ac));
  const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
  const __m128i takeC = _mm_cmpgt_epi16(pb, pc);
  const __m128i bOrC = _mm_or_si128(_mm_andnot_si128(takeC, b), _mm_and_si128(takeC, c));
  return _mm_or_si128(_mm_andnot_si128(notA, a), _mm_and_si128(notA, bOrC));
}
#endif

// Filters one row (size bytes, 4 per pixel) against the one above (zeros for the first) into
// the five candidates and answers the filter type whose output costs least (the first of
// equals). candidates holds 5 x size bytes.
int FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t size,
              std::uint8_t* candidates) {
  std::uint8_t* sub = candidates + size;
  std::uint8_t* up = candidates + 2 * size;
  std::uint8_t* average = candidates + 3 * size;
  std::uint8_t* paeth = candidates + 4 * size;
  constexpr std::size_t kPixel = 4;
  std::copy(row, row + size, candidates);
  std::size_t i = 0;
  for (; i < kPixel && i < size; ++i) {
    sub[i] = row[i];
    up[i] = static_cast<std::uint8_t>(row[i] - above[i]);
    average[i] = static_cast<std::uint8_t>(row[i] - (above[i] >> 1));
    paeth[i] = static_cast<std::uint8_t>(row[i] - above[i]);  // Paeth(0, b, 0) is b
  }
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi8(1);
  for (; i + 16 <= size; i += 16) {
    const auto load = [](const std::uint8_t* p) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    };
    const auto store = [](std::uint8_t* p, __m128i v) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    };
    const __m128i x = load(row + i);
    const __m128i a = load(row + i - kPixel);
    const __m128i b = load(above + i);
    const __m128i c = load(above + i - kPixel);
    store(sub + i, _mm_sub_epi8(x, a));
    store(up + i, _mm_sub_epi8(x, b));
    // floor((a + b) / 2): the rounded-up average less the odd bit.
    const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
    store(average + i, _mm_sub_epi8(x, mean));
    const __m128i low =
        Paeth8(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero));
    const __m128i high =
        Paeth8(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero));
    store(paeth + i, _mm_sub_epi8(x, _mm_packus_epi16(low, high)));
  }
#endif
  for (; i < size; ++i) {
    sub[i] = static_cast<std::uint8_t>(row[i] - row[i - kPixel]);
    up[i] = static_cast<std::uint8_t>(row[i] - above[i]);
    average[i] = static_cast<std::uint8_t>(row[i] - ((row[i - kPixel] + above[i]) >> 1));
    paeth[i] =
        static_cast<std::uint8_t>(row[i] - Paeth(row[i - kPixel], above[i], above[i - kPixel]));
  }
  int best = 0;
  std::uint32_t bestCost = Cost(candidates, size);
  for (int type = 1; type < 5; ++type) {
    const std::uint32_t cost = Cost(candidates + static_cast<std::size_t>(type) * size, size);
    if (cost < bestCost) {
      bestCost = cost;
      best = type;
    }
  }
  return best;
}

// Rows bottom-up in memory, top-down in the file: the filtered stream (a type byte before
// each row) and how many of its bytes are zero.
std::size_t FilterImage(const Color32* pixels, std::int32_t width, std::int32_t height,
                        std::vector<std::uint8_t>& filtered) {
  const std::size_t size = static_cast<std::size_t>(width) * 4;
  filtered.resize((size + 1) * static_cast<std::size_t>(height));
  std::vector<std::uint8_t> zeros(size, 0);
  std::vector<std::uint8_t> candidates(size * 5);
  std::size_t zeroBytes = 0;
  for (std::int32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint8_t*>(
        pixels + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width));
    const std::uint8_t* above =
        y == 0
            ? zeros.data()
            : reinterpret_cast<const std::uint8_t*>(pixels + static_cast<std::size_t>(height - y) *
                                                                 static_cast<std::size_t>(width));
    const int type = FilterRow(row, above, size, candidates.data());
    std::uint8_t* out = filtered.data() + static_cast<std::size_t>(y) * (size + 1);
    out[0] = static_cast<std::uint8_t>(type);
    const std::uint8_t* chosen = candidates.data() + static_cast<std::size_t>(type) * size;
    std::copy(chosen, chosen + size, out + 1);
    zeroBytes += std::count(chosen, chosen + size, std::uint8_t{0});
  }
  return zeroBytes;
}

// Appends the PNG of a width x height image; false (with the message) when zlib fails.
bool Write(const Color32* pixels, std::int32_t width, std::int32_t height, int level,
           std::vector<std::uint8_t>& filtered, std::vector<std::uint8_t>& out,
           std::string& message) {
  const std::size_t zeroBytes = FilterImage(pixels, width, height, filtered);
  if (filtered.size() > 0x7fffffffu) {  // zlib counts in 32 bits: one stream cannot hold it
    message = "the image is too large for one PNG stream";
    return false;
  }
  // Residues of soft, noisy pictures deflate best when zlib favours literals over short
  // matches (Z_FILTERED); a picture that filters almost entirely to zeros (flat colour areas)
  // is made of long runs, which the default strategy matches better.
  const bool nearlyFlat = zeroBytes * 100 >= filtered.size() * 99;
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, 15, 8,
                   nearlyFlat ? Z_DEFAULT_STRATEGY : Z_FILTERED) != Z_OK) {
    message = "zlib could not start";
    return false;
  }
  std::vector<std::uint8_t> deflated(deflateBound(&stream, static_cast<uLong>(filtered.size())));
  stream.next_in = filtered.data();
  stream.avail_in = static_cast<uInt>(filtered.size());
  stream.next_out = deflated.data();
  stream.avail_out = static_cast<uInt>(deflated.size());
  const int result = deflate(&stream, Z_FINISH);
  const std::size_t written = stream.total_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END) {
    message = "zlib did not finish the stream";
    return false;
  }
  out.insert(out.end(), kSignature, kSignature + 8);
  std::uint8_t header[13];
  for (int i = 0; i < 4; ++i) {
    header[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
    header[4 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
  }
  header[8] = 8;   // bits per channel
  header[9] = 6;   // RGBA
  header[10] = 0;  // deflate
  header[11] = 0;  // adaptive filtering
  header[12] = 0;  // not interlaced
  PutChunk(out, "IHDR", header, sizeof header);
  for (std::size_t at = 0; at < written; at += kIdatChunk)
    PutChunk(out, "IDAT", deflated.data() + at, std::min(kIdatChunk, written - at));
  PutChunk(out, "IEND", nullptr, 0);
  return true;
}

}  // namespace FramePngWriter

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
  std::string message;
  if (!FramePngWriter::Write(pixels.data(), size, size, level_, filtered_, encoded_, message)) {
    throw Engine::InvalidOperationError("frame encode: " + message);
  }
  // The buffer keeps its capacity for the next frame; the caller gets a copy of its size.
  return std::vector<std::uint8_t>(encoded_.begin(), encoded_.end());
}

void FrameCodec::Dispose() {
  std::vector<Color32>().swap(decoded_);
  std::vector<std::uint8_t>().swap(encoded_);
  std::vector<std::uint8_t>().swap(filtered_);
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
  std::vector<std::uint8_t> filtered;
  std::string message;
  if (!FramePngWriter::Write(pixels.data(), width, height, level, filtered, out, message)) {
    throw Engine::InvalidOperationError("frame encode: " + message);
  }
  return out;
}

}  // namespace Tarv::AvatarWorker
