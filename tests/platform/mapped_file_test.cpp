/*
 * Checks reading a file through CMappedFile, above all ReadOwned, which hands over a block the
 * caller may write into without changing the file. Each test writes a file of known bytes into a
 * temporary folder of its own, reads it through the class and compares with the bytes written. The
 * remaining tests cover an empty file, files that can't be opened and the refusal to write.
 */
#include "platform/core/mapped_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads through a plain stream, so what the file holds is checked independently of the class under
// test.
std::vector<BYTE> Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bytes that differ from their neighbours, so that a block taken from the wrong place shows.
std::vector<BYTE> Numbered(size_t count) {
    std::vector<BYTE> bytes(count);
    for (size_t i = 0; i < count; ++i) {
        // Multiples of 7 alone would repeat every 256 bytes and make all pages alike; i / 251
        // breaks that. Byte 0 is 0, while byte 4096 is 16.
        bytes[i] = BYTE(i * 7 + i / 251);
    }
    return bytes;
}

class MappedFileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp puts the folder's real name in place of the X's, in this same string.
        std::string pattern = testing::TempDir() + "korvel-mapped-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Write(const std::vector<BYTE>& bytes) {
        const fs::path path = m_dir / "file.bin";
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before anyone opens the path returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    fs::path m_dir;
};

struct TakeCase {
    const char* name;
    size_t fileBytes;
    // At most fileBytes, or the first read falls short and the test stops there.
    size_t readFirst;  // bytes read before the block is taken
    size_t asked;      // the block's size asked for
};

class MappedFileTake : public MappedFileTest, public testing::WithParamInterface<TakeCase> {};

// The block holds the file's bytes that follow what was read, as many as there were; writing
// into it changes nothing of the file.
TEST_P(MappedFileTake, GivesTheBytesThatFollowAndLeavesTheFileAsItWas) {
    const TakeCase& c = GetParam();
    const std::vector<BYTE> bytes = Numbered(c.fileBytes);
    const fs::path path = Write(bytes);
    CMappedFile file(path.string());
    std::vector<BYTE> first(c.readFirst);
    ASSERT_EQ(file.Read(first.data(), UINT(first.size())), c.readFirst);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), bytes.begin()));

    size_t got = 0;
    OwnedBytes block = file.ReadOwned(c.asked, got);
    ASSERT_NE(block, nullptr);
    // For MoreThanTheFileHolds, 12288 bytes are asked for after 40 of 12288 were read, so 12248
    // come.
    EXPECT_EQ(got, std::min(c.asked, c.fileBytes - c.readFirst));
    EXPECT_TRUE(std::equal(block.get(), block.get() + got, bytes.begin() + long(c.readFirst)));
    // Goes over all the bytes asked for, not just those got: the block must be writable to its
    // full size even past the file's end.
    for (size_t i = 0; i < c.asked; ++i) {
        block[i] = BYTE(~block[i]);
    }
    EXPECT_EQ(Slurp(path), bytes);
}

// FromTheEnd has nothing left to give, yet still expects a block, with a count of 0.
INSTANTIATE_TEST_SUITE_P(
    Blocks, MappedFileTake,
    testing::Values(TakeCase{"TheWholeRestOfAPage", 4096, 40, 4056},
                    TakeCase{"ManyPagesAfterAHeader", 5 * 4096 + 17, 40, 5 * 4096 - 23},
                    TakeCase{"LessThanTheRest", 3 * 4096, 40, 4096},
                    TakeCase{"MoreThanTheFileHolds", 3 * 4096, 40, 3 * 4096},
                    TakeCase{"FromTheEnd", 100, 100, 50}),
    [](const testing::TestParamInfo<TakeCase>& info) { return std::string(info.param.name); });

// 1000 of the 9000 bytes were not taken, yet a later Read gives none: ReadOwned has to be the last
// read of a file.
TEST_F(MappedFileTest, ATakenMappingLeavesNothingToRead) {
    const std::vector<BYTE> bytes = Numbered(9000);
    CMappedFile file(Write(bytes).string());
    size_t got = 0;
    const OwnedBytes block = file.ReadOwned(8000, got);
    EXPECT_EQ(got, 8000u);
    BYTE rest[16];
    EXPECT_EQ(file.Read(rest, sizeof rest), 0u);
}

TEST_F(MappedFileTest, AnEmptyFileReadsNothing) {
    CMappedFile file(Write({}).string());
    BYTE buffer[4];
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    // Starts at 1 so that the 0 expected below must have been written by the call.
    size_t got = 1;
    const OwnedBytes block = file.ReadOwned(10, got);
    EXPECT_EQ(got, 0u);
}

TEST_F(MappedFileTest, AMissingFileThrowsFileNotFound) {
    try {
        CMappedFile file((m_dir / "missing.map").string());
        FAIL() << "opened a missing file";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    }
}

TEST_F(MappedFileTest, ADirectoryIsRefused) {
    EXPECT_THROW(CMappedFile file(m_dir.string()), CFileException);
}

// The file is read again after the throw, to show that the refused write left its bytes alone.
TEST_F(MappedFileTest, WritingIsRefused) {
    CMappedFile file(Write(Numbered(10)).string());
    EXPECT_THROW(file.Write("x", 1), CFileException);
    EXPECT_EQ(Slurp(m_dir / "file.bin"), Numbered(10));
}

}  // namespace
