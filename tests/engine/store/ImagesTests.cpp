/*
 * Checks that Images turns PNG and JPEG bytes into RGBA pixels and back, and that it turns away
 * damaged, oversized or inconsistent input with a status and a message. Small helpers build the
 * input: pixel patterns go through the encoders into byte vectors, which the tests decode as they
 * stand or first cut, patch or rewrite segment by segment. The crafted JPEGs start from a valid
 * one, and the error text is checked along with the status, so a refusal for some other reason
 * does not pass.
 */
#include "engine/store/Images.h"

#include "ReadStatusPrinter.h"
#include "engine/store/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// The engine compiles stb's encoder; the tests borrow its JPEG writer to make their fixtures.
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

namespace engine {

namespace {

using testing_support::TempFolder;
using Bytes = std::vector<std::uint8_t>;

// Every channel varies across the picture, alpha included, so a swapped channel, a flipped
// row order or a dropped alpha all show.
Image Gradient(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Multiplying before dividing keeps the ramp, as x / width alone would be 0 in
            // integers. It stops short of 255: at width 37 the last red is 36 * 255 / 37 = 248.
            image.pixels.push_back(static_cast<std::uint8_t>(x * 255 / width));
            image.pixels.push_back(static_cast<std::uint8_t>(y * 255 / height));
            image.pixels.push_back(static_cast<std::uint8_t>((x * 7 + y * 13) % 256));
            image.pixels.push_back(static_cast<std::uint8_t>(255 - (x + y) % 256));
        }
    }
    return image;
}

// The writer may hand over its output in several pieces, so each call adds to the end; context is
// the Bytes passed beside this function.
void AppendTo(void* context, void* data, int size) {
    auto* output = static_cast<Bytes*>(context);
    output->insert(output->end(), static_cast<std::uint8_t*>(data),
                   static_cast<std::uint8_t*>(data) + size);
}

// The pixels must hold width * height * channels bytes, row by row without padding, as the encoder
// reads them unchecked.
Bytes Jpeg(int width, int height, int channels, const std::vector<std::uint8_t>& pixels) {
    Bytes jpeg;
    stbi_write_jpg_to_func(AppendTo, &jpeg, width, height, channels, pixels.data(), 95);
    return jpeg;
}

// A failed encode marks the test as failed but still returns, because gtest's ASSERT macros cannot
// be used in a function that returns a value.
Bytes Png(const Image& image) {
    Bytes png;
    EXPECT_TRUE(Images::EncodePng(image, png).Ok());
    return png;
}

// Left half red, right half blue: flat areas survive JPEG compression nearly unchanged.
std::vector<std::uint8_t> RedAndBlue(int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool left = x < width / 2;
            pixels.insert(pixels.end(),
                          {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255)});
        }
    }
    return pixels;
}

// Rows follow one another without padding: with four channels, (3, 8) in a picture 32 wide starts
// at byte (8 * 32 + 3) * 4 = 1036. The coordinates are not checked, so they must lie inside the
// picture.
const std::uint8_t* PixelAt(const Image& image, int x, int y) {
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * Image::kChannels];
}

void ExpectNear(const std::uint8_t* pixel, std::initializer_list<int> expected, int tolerance) {
    int channel = 0;
    for (int value : expected) {
        EXPECT_NEAR(pixel[channel], value, tolerance) << "channel " << channel;
        ++channel;
    }
}

TEST(ImagesTest, PngRoundTripsExactlyInMemoryAndOnDisk) {
    Image original = Gradient(37, 23);
    ReadResult<Image> decoded = Images::Decode(Png(original));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.value.width, 37);
    EXPECT_EQ(decoded.value.height, 23);
    EXPECT_EQ(decoded.value.pixels, original.pixels);

    TempFolder folder;
    // Nothing here creates the Rovanta folder, so SavePng has to make missing parent folders
    // itself.
    std::filesystem::path file = folder / "Rovanta" / "ImagemExportada_20250303_140509.png";
    ASSERT_TRUE(Images::SavePng(file, original).Ok());
    ReadResult<Image> loaded = Images::Load(file);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    EXPECT_EQ(loaded.value.pixels, original.pixels);
}

TEST(ImagesTest, AJpegDecodesToOpaqueRgba) {
    ReadResult<Image> decoded = Images::Decode(Jpeg(32, 16, 3, RedAndBlue(32, 16)));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(decoded.value.width, 32);
    EXPECT_EQ(decoded.value.height, 16);
    ASSERT_TRUE(decoded.value.HasConsistentSize());
    // Columns 3 and 28 lie well inside the halves, which meet at column 16, so blurring at the
    // colour edge does not reach them.
    ExpectNear(PixelAt(decoded.value, 3, 8), {255, 0, 0, 255}, 12);
    ExpectNear(PixelAt(decoded.value, 28, 8), {0, 0, 255, 255}, 12);
}

TEST(ImagesTest, GreyPicturesExpandToRgba) {
    std::vector<std::uint8_t> grey(16 * 8);
    for (std::size_t i = 0; i < grey.size(); ++i) {
        // The first 64 of the 128 bytes are rows 0 to 3 at 40, the rest rows 4 to 7 at 200; the
        // samples below come from rows 1 and 6.
        grey[i] = static_cast<std::uint8_t>(i < grey.size() / 2 ? 40 : 200);
    }
    Bytes greyPng;
    stbi_write_png_to_func(AppendTo, &greyPng, 16, 8, 1, grey.data(), 16);
    for (const Bytes& bytes : {greyPng, Jpeg(16, 8, 1, grey)}) {
        ReadResult<Image> decoded = Images::Decode(bytes);
        ASSERT_TRUE(decoded.Ok()) << decoded.error;
        ExpectNear(PixelAt(decoded.value, 5, 1), {40, 40, 40, 255}, 6);
        ExpectNear(PixelAt(decoded.value, 5, 6), {200, 200, 200, 255}, 6);
    }
}

TEST(ImagesTest, DamagedBytesAreAFailedDecodeWithAReason) {
    Bytes png = Png(Gradient(64, 48));
    Bytes jpeg = Jpeg(64, 48, 3, RedAndBlue(64, 48));
    // The cuts follow the formats: a PNG has an 8-byte signature, then a 25-byte header chunk (33
    // in all), and closes with a 12-byte end chunk; a JPEG opens and closes with a two-byte
    // marker. Dropping only the end leaves all picture data in place, yet must still count as
    // damage.
    std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty", {}},
        {"one byte", {0x89}},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8)},
        {"PNG header only", Bytes(png.begin(), png.begin() + 33)},
        {"PNG cut in its data", Bytes(png.begin(), png.begin() + png.size() / 2)},
        {"PNG without its end", Bytes(png.begin(), png.end() - 12)},
        {"JPEG start only", Bytes(jpeg.begin(), jpeg.begin() + 2)},
        {"JPEG cut in its data", Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
        {"JPEG without its end", Bytes(jpeg.begin(), jpeg.end() - 2)},
    };
    // The fixed seed gives the same noise on every run, so a failing case can be repeated.
    std::mt19937 random(99);
    for (int i = 0; i < 20; ++i) {
        Bytes noise(1 + random() % 5000);
        for (std::uint8_t& byte : noise) {
            byte = static_cast<std::uint8_t>(random());
        }
        cases.push_back({"random bytes " + std::to_string(i), noise});
        // Noise behind a real signature gets past the first check.
        Bytes disguised = noise;
        disguised.insert(disguised.begin(), png.begin(), png.begin() + 8);
        cases.push_back({"random bytes after a PNG signature " + std::to_string(i), disguised});
    }
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ReadResult<Image> decoded = Images::Decode(bytes);
        EXPECT_EQ(decoded.status, ReadStatus::Damaged);
        EXPECT_FALSE(decoded.error.empty());
        EXPECT_TRUE(decoded.value.pixels.empty());
    }
}

// A Huffman table segment declaring more symbols than a table can hold, put right after the
// start-of-image marker of an otherwise valid JPEG. Placed there, or after fill bytes, it would
// overrun the decoder's tables if it reached them.
Bytes WithOversizedHuffmanTable(const Bytes& jpeg, int fillBytes) {
    // Symbols are single bytes and a JPEG Huffman table holds at most 256 of them.
    constexpr int kSymbols = 300;
    Bytes segment(fillBytes, 0xFF);
    // The length counts itself (2), the class and slot byte (1), the sixteen counts and the
    // symbols, but not the marker: 319 here, written as 0x01 0x3F.
    int length = 2 + 1 + 16 + kSymbols;
    segment.insert(segment.end(),
                   {0xFF, 0xC4, std::uint8_t(length >> 8), std::uint8_t(length), 0x10});
    for (int codeLength = 1; codeLength <= 16; ++codeLength) {
        // Each count is a single byte, so 300 cannot be given for one code length; 255 codes of 16
        // bits and 45 of 15 bits add up to it.
        segment.push_back(codeLength == 16 ? 255 : codeLength == 15 ? kSymbols - 255 : 0);
    }
    segment.insert(segment.end(), kSymbols, 0x01);
    Bytes crafted(jpeg.begin(), jpeg.begin() + 2);
    crafted.insert(crafted.end(), segment.begin(), segment.end());
    crafted.insert(crafted.end(), jpeg.begin() + 2, jpeg.end());
    return crafted;
}

TEST(ImagesTest, AJpegWithAnOversizedHuffmanTableIsRefusedUndecoded) {
    Bytes jpeg = Jpeg(16, 16, 3, RedAndBlue(16, 16));
    // JPEG allows extra 0xFF bytes before a marker, so a check that expects segments back to back
    // would miss the second variant.
    for (int fillBytes : {0, 3}) {
        ReadResult<Image> decoded = Images::Decode(WithOversizedHuffmanTable(jpeg, fillBytes));
        EXPECT_EQ(decoded.status, ReadStatus::Damaged);
        EXPECT_NE(decoded.error.find("Huffman"), std::string::npos) << decoded.error;
    }
    // The same file with its tables intact still decodes: the check lets real JPEGs through.
    EXPECT_TRUE(Images::Decode(jpeg).Ok());
}

// The segments of a JPEG before its first scan, with `edit` deciding for each (by its marker
// and its bytes) whether it stays; the scan and all after it are kept as they are.
Bytes EditHeaderSegments(const Bytes& jpeg, const std::function<bool(std::uint8_t, Bytes&)>& edit) {
    Bytes edited(jpeg.begin(), jpeg.begin() + 2);
    std::size_t position = 2;
    while (position + 4 <= jpeg.size() && jpeg[position + 1] != 0xDA) {
        // The length is big-endian and counts its own two bytes but not the marker's, hence the
        // steps of 2 + length. The walk relies on segments lying back to back with true lengths,
        // as in the output of Jpeg.
        const std::size_t length = std::size_t(jpeg[position + 2]) << 8 | jpeg[position + 3];
        Bytes segment(jpeg.begin() + long(position), jpeg.begin() + long(position + 2 + length));
        if (edit(jpeg[position + 1], segment)) {
            edited.insert(edited.end(), segment.begin(), segment.end());
        }
        position += 2 + length;
    }
    edited.insert(edited.end(), jpeg.begin() + long(position), jpeg.end());
    return edited;
}

// Without its quantisation tables the decoder would dequantise with whatever memory held.
TEST(ImagesTest, AJpegThatUsesAnUndefinedQuantisationTableIsRefusedUndecoded) {
    const Bytes jpeg = Jpeg(16, 16, 3, RedAndBlue(16, 16));
    const Bytes withoutTables =
        EditHeaderSegments(jpeg, [](std::uint8_t marker, Bytes&) { return marker != 0xDB; });
    const Bytes namingSlotThree = EditHeaderSegments(jpeg, [](std::uint8_t marker, Bytes& bytes) {
        if (marker == 0xC0) {
            // Index 12 selects the first component's table. Slot 3 is a legal number, so the
            // refusal has to come from the table not being defined.
            bytes[4 + 8] = 3;  // after marker, length, precision, size, count, id and sampling
        }
        return true;
    });
    for (const Bytes& crafted : {withoutTables, namingSlotThree}) {
        ReadResult<Image> decoded = Images::Decode(crafted);
        EXPECT_EQ(decoded.status, ReadStatus::Damaged);
        EXPECT_NE(decoded.error.find("quantisation table"), std::string::npos) << decoded.error;
    }
    EXPECT_LT(withoutTables.size(), jpeg.size()) << "the tables were there to remove";
    EXPECT_TRUE(Images::Decode(jpeg).Ok());
}

// Without a Huffman table a scan names, the decoder would index far outside its tables.
TEST(ImagesTest, AJpegThatUsesAnUndefinedHuffmanTableIsRefusedUndecoded) {
    const Bytes jpeg = Jpeg(16, 16, 3, RedAndBlue(16, 16));
    const Bytes withoutTables =
        EditHeaderSegments(jpeg, [](std::uint8_t marker, Bytes&) { return marker != 0xC4; });
    EXPECT_LT(withoutTables.size(), jpeg.size()) << "the tables were there to remove";
    ReadResult<Image> decoded = Images::Decode(withoutTables);
    EXPECT_EQ(decoded.status, ReadStatus::Damaged);
    EXPECT_NE(decoded.error.find("Huffman table it does not define"), std::string::npos)
        << decoded.error;
}

// Patches the width and height in a PNG's header; the decoder does not check the checksum.
Bytes WithClaimedSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        // Width sits at offset 16, after the 8-byte signature and the chunk's 4-byte length and
        // 4-byte type; height follows at 20. Both are big-endian: 8193 becomes 00 00 20 01.
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(ImagesTest, PicturesOverTheSideLimitAreRefusedBeforeDecoding) {
    Bytes png = Png(Gradient(8, 8));
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
    };
    // Each side is tried one past the limit, then both far over it, then the largest signed 32-bit
    // value. The loop asks only for a failure without pixels; the exact status and message are
    // checked below.
    for (Case c : {Case{8193, 8}, Case{8, 8193}, Case{100000, 100000}, Case{0x7fffffff, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ReadResult<Image> decoded = Images::Decode(WithClaimedSize(png, c.width, c.height));
        EXPECT_NE(decoded.status, ReadStatus::Ok);
        EXPECT_TRUE(decoded.value.pixels.empty());
    }
    ReadResult<Image> refused = Images::Decode(WithClaimedSize(png, 8193, 8));
    EXPECT_EQ(refused.status, ReadStatus::Refused);
    EXPECT_NE(refused.error.find("8192"), std::string::npos) << refused.error;
}

TEST(ImagesTest, FilesOverTheByteLimitAreRefusedUnread) {
    TempFolder folder;
    std::filesystem::path file = folder / "huge.png";
    Bytes png = Png(Gradient(8, 8));
    ASSERT_TRUE(Files::WriteBytes(file, png).Ok());
    // Growing the file pads a real PNG with zeros to one byte over the limit.
    std::filesystem::resize_file(file, Images::kMaxFileBytes + 1);
    ReadResult<Image> loaded = Images::Load(file);
    EXPECT_EQ(loaded.status, ReadStatus::Refused);
    EXPECT_NE(loaded.error.find("huge.png"), std::string::npos) << loaded.error;

    // Decode has to hold to the limit by itself, since bytes in memory do not pass through Load.
    png.resize(Images::kMaxFileBytes + 1);
    ReadResult<Image> decoded = Images::Decode(png);
    EXPECT_EQ(decoded.status, ReadStatus::Refused);
    EXPECT_NE(decoded.error.find("64 MiB"), std::string::npos) << decoded.error;
}

TEST(ImagesTest, LoadReportsAMissingFileAsMissing) {
    TempFolder folder;
    ReadResult<Image> loaded = Images::Load(folder / "CustomImages" / "Image_0.png");
    EXPECT_EQ(loaded.status, ReadStatus::Missing);
    EXPECT_FALSE(loaded.error.empty());
}

TEST(ImagesTest, EncodingAnInconsistentImageFailsAndWritesNothing) {
    Image tooFewPixels = Gradient(4, 4);
    tooFewPixels.pixels.pop_back();
    Image tooWide;
    tooWide.width = 8193;
    tooWide.height = 1;
    // The pixel count fits the claimed size here, which leaves the side limit as the ground for
    // refusal.
    tooWide.pixels.resize(8193 * 4);
    const Image cases[] = {Image{}, tooFewPixels, tooWide, Image{-1, 4, {}}};
    TempFolder folder;
    for (const Image& image : cases) {
        // A failed encode must leave the caller's buffer as it was, neither cleared nor partly
        // written.
        Bytes png = {1, 2, 3};
        EXPECT_FALSE(Images::EncodePng(image, png).Ok());
        EXPECT_EQ(png, (Bytes{1, 2, 3}));
        EXPECT_FALSE(Images::SavePng(folder / "out.png", image).Ok());
        EXPECT_FALSE(Files::Exists(folder / "out.png"));
    }
}

}  // namespace
}  // namespace engine
