#pragma once
// Image files for the remote image tests: solid PNGs and JPEGs, a PNG padded to an exact file
// size, and headers that claim sizes their few bytes cannot hold.
// Owned by: plain values. Thread: any.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TestSupport {

// A width x height PNG (RGBA) of one colour, encoded by the engine.
std::vector<std::uint8_t> SolidPng(int width, int height, std::uint8_t r, std::uint8_t g,
                                   std::uint8_t b, std::uint8_t a = 255);
// A width x height JPEG of one colour, encoded by libjpeg.
std::vector<std::uint8_t> SolidJpeg(int width, int height, std::uint8_t r, std::uint8_t g,
                                    std::uint8_t b);
// The PNG grown to exactly totalBytes by a private ancillary chunk before IEND, which
// decoders skip: still a valid image. totalBytes must leave room for the chunk's 12 bytes.
std::vector<std::uint8_t> PaddedPng(std::vector<std::uint8_t> png, std::size_t totalBytes);
// The image with the size in its header (a PNG's IHDR, a JPEG's first frame header) replaced;
// the rest of the file is untouched, so it stays small whatever it claims.
std::vector<std::uint8_t> WithDeclaredSize(std::vector<std::uint8_t> image, std::uint32_t width,
                                           std::uint32_t height);

}  // namespace TestSupport
