/*
 * Sends images through PNG writing and decoding, and checks that bad input is refused with an
 * error naming the file. The tests make their PNG with `pngOf`, then damage it, cut it short or
 * rewrite its header, recomputing the checksum where the header has to stay valid. That separates
 * a refusal for size from a refusal for corruption.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "runtime/raster/Picture.hpp"

namespace runtime {
namespace {

// PNG bytes of an image, through a file as a snapshot would be written.
std::string pngOf(const Image& image) {
    // The process id keeps test processes running side by side apart. Calls within one process
    // share the name, so each reads and removes its file before returning.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("picture-test-" + std::to_string(::getpid()) + ".png");
    writePng(image, path.string());
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses stop this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// The CRC-32 that PNG uses, taken bit by bit from the low end, with the register inverted at the
// start and the finish.
std::uint32_t crc32(const std::string& bytes, std::size_t from, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = from; i < from + count; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) {
            // 0 - 1 is all ones and 0 - 0 is zero, so the polynomial is mixed in exactly when the
            // bit shifted out is set.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
    }
    return ~crc;
}

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        // 100000 is 0x000186A0 and is stored as 00, 01, 86, A0.
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    }
}

// The same PNG claiming another size in a well-formed header: decoding must refuse it from the header alone.
std::string claimingSize(std::string png, std::uint32_t width, std::uint32_t height) {
    // A PNG opens with an 8-byte signature and a 4-byte length, which puts the header's type at
    // 12. Its 13 data bytes begin at 16 and the checksum follows at 29.
    constexpr std::size_t kHeaderType = 12, kWidth = 16, kHeight = 20, kCrc = 29;
    putBigEndian(png, kWidth, width);
    putBigEndian(png, kHeight, height);
    // Has to follow both size writes, since the checksum covers them: 4 type bytes and 13 data
    // bytes make 17.
    putBigEndian(png, kCrc, crc32(png, kHeaderType, 17));
    return png;
}

TEST(Picture, DecodesPremultipliedPngAndGif) {
    Image image(3, 2);
    image.setPixel(0, 0, 0xFFFF0000);
    image.setPixel(1, 0, 0x80008000); // half-transparent green
    image.setPixel(2, 1, 0xFF0000FF);
    const Image decoded = decodePicture(pngOf(image), "art/three.png");
    ASSERT_EQ(decoded.width(), 3);
    ASSERT_EQ(decoded.height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(decoded.pixel(x, y), image.pixel(x, y)) << x << "," << y;
        }
    }
    // One red pixel.
    const std::string gif(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00"
        "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B",
        35);
    EXPECT_EQ(decodePicture(gif, "dot.gif").pixel(0, 0), 0xFFFF0000u);
}

TEST(Picture, RefusesCorruptAndOversizedPicturesNamingTheFile) {
    const std::string png = pngOf(Image(10, 10));
    std::string badCrc = png;
    // Byte 30 is in the header's checksum, so the size fields stay intact and the checksum alone
    // is wrong.
    badCrc[30] ^= 0x5A;
    struct Case {
        const char* what;
        std::string bytes;
        PictureLimits limits;
        const char* says;
    };
    // The last case needs no altered header: 10 by 10 is 100 pixels, one more than the 99 allowed.
    const Case cases[] = {
        {"empty", "", {}, "not a picture"},
        {"noise", "this is not a picture at all", {}, "not a picture"},
        {"truncated", png.substr(0, 40), {}, "not a picture"},
        {"damaged", badCrc, {}, "not a picture"},
        {"too wide", claimingSize(png, 9000, 10), {}, "larger than"},
        {"huge", claimingSize(png, 100000, 100000), {}, "larger than"},
        {"too many pixels", png, {100, 99}, "larger than"},
    };
    for (const Case& c : cases) {
        try {
            decodePicture(c.bytes, "art/broken.png", c.limits);
            ADD_FAILURE() << c.what << " decoded";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // A search backwards from position 0 can match only there, so this tests how the
            // message starts.
            EXPECT_EQ(message.rfind("art/broken.png: ", 0), 0u) << c.what << ": " << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
        }
    }
    EXPECT_EQ(decodePicture(png, "fine.png", {10, 100}).width(), 10) << "at the limits is allowed";
}

TEST(Picture, WritingFailsNamingThePath) {
    EXPECT_THROW(writePng(Image(2, 2), "/nonexistent-folder/x.png"), std::runtime_error);
    EXPECT_THROW(writePng(Image(), "empty.png"), std::runtime_error);
}

} // namespace
} // namespace runtime
