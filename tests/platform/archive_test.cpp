/*
 * Checks the archive's byte format over an in-memory file: an integer takes four bytes, lowest
 * first, and blocks lie between integers with no padding or length. The two ways of reading share
 * one position but differ at the end of the data. The integer operator throws endOfFile and leaves
 * its variable alone, while Read returns the count it could deliver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/archive.h"
#include "platform/core/file.h"

namespace {

struct IntBytes {
    const char* name;
    int value;
    std::vector<BYTE> bytes;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the case in messages,
// where it would otherwise dump the struct's bytes.
void PrintTo(const IntBytes& c, std::ostream* os) {
    *os << c.name;
}

class ArchiveInteger : public testing::TestWithParam<IntBytes> {};

TEST_P(ArchiveInteger, IsStoredLeastSignificantByteFirst) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << GetParam().value;
    // The archive is still open here, so a stored value has to reach the file without a close.
    EXPECT_EQ(file.Data(), GetParam().bytes);
}

TEST_P(ArchiveInteger, IsLoadedFromItsFourBytes) {
    CMemFile file(GetParam().bytes);
    CArchive ar(&file, CArchive::load);
    // No case uses 12345, so a load that leaves the variable untouched fails in each of them.
    int value = 12345;
    ar >> value;
    EXPECT_EQ(value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, ArchiveInteger,
                         testing::Values(IntBytes{"Zero", 0, {0, 0, 0, 0}},
                                         IntBytes{"One", 1, {1, 0, 0, 0}},
                                         IntBytes{"ThirtyTwo", 32, {32, 0, 0, 0}},
                                         IntBytes{"MinusOne", -1, {0xFF, 0xFF, 0xFF, 0xFF}},
                                         IntBytes{"Mixed", 0x12345678, {0x78, 0x56, 0x34, 0x12}},
                                         IntBytes{"HighBitInLowByte", 0x000000F0, {0xF0, 0, 0, 0}},
                                         IntBytes{"Max", INT_MAX, {0xFF, 0xFF, 0xFF, 0x7F}},
                                         IntBytes{"Min", INT_MIN, {0, 0, 0, 0x80}}),
                         [](const testing::TestParamInfo<IntBytes>& info) {
                             return std::string(info.param.name);
                         });

TEST(Archive, StoresIntegersAndBlocksInOrder) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_TRUE(ar.IsStoring());
    EXPECT_FALSE(ar.IsLoading());
    const BYTE block[3] = {0xFE, 0x00, 0xFD};
    // 258 is 1 * 256 + 2 and gives 2, 1, 0, 0; its two different low bytes show the order.
    ar << 2 << 258;
    ar.Write(block, 3);
    ar << -2;
    EXPECT_EQ(file.Data(), (std::vector<BYTE>{2, 0, 0, 0, 2, 1, 0, 0, 0xFE, 0x00, 0xFD, 0xFE, 0xFF,
                                              0xFF, 0xFF}));
}

class ArchiveShortInteger : public testing::TestWithParam<int> {};

TEST_P(ArchiveShortInteger, RaisesEndOfFile) {
    std::vector<BYTE> bytes = {7, 0, 0, 0};
    // After one whole integer come 0 to 3 bytes of 0x11, too few for a second.
    bytes.resize(4 + GetParam(), 0x11);
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    int first = 0;
    ar >> first;
    EXPECT_EQ(first, 7);
    // Has to stay 99: the bytes that were left must not show up as a half-loaded value.
    int second = 99;
    try {
        ar >> second;
        FAIL() << "no exception with " << GetParam() << " bytes left";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(second, 99);
}

INSTANTIATE_TEST_SUITE_P(BytesLeft, ArchiveShortInteger, testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "BytesLeft";
                         });

TEST(Archive, BlockReadReturnsTheCountAndDoesNotFailAtTheEnd) {
    CMemFile file({1, 2, 3, 4, 5});
    CArchive ar(&file, CArchive::load);
    EXPECT_TRUE(ar.IsLoading());
    BYTE buffer[8] = {};
    EXPECT_EQ(ar.Read(buffer, 3), 3u);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[2], 3);

    // Refilled so that untouched bytes can be told from old data. Two bytes remain of the five, so
    // buffer[2] must keep 0xAA.
    std::fill(std::begin(buffer), std::end(buffer), 0xAA);
    EXPECT_EQ(ar.Read(buffer, 8), 2u);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[1], 5);
    EXPECT_EQ(buffer[2], 0xAA);

    // Reading at the end again is no error and leaves the buffer as the last read filled it.
    EXPECT_EQ(ar.Read(buffer, 8), 0u);
    EXPECT_EQ(buffer[0], 4);
}

TEST(Archive, BlockReadOfAnEmptyFileCopiesNothing) {
    CMemFile file;
    CArchive ar(&file, CArchive::load);
    BYTE buffer[4] = {9, 9, 9, 9};
    EXPECT_EQ(ar.Read(buffer, 4), 0u);
    EXPECT_EQ(buffer[0], 9);
}

TEST(Archive, IntegerAfterABlockReadStartsWhereTheBlockEnded) {
    // The integer begins at offset 1, so the archive must not align integers to four bytes.
    CMemFile file({0xAB, 5, 0, 0, 0});
    CArchive ar(&file, CArchive::load);
    BYTE b = 0;
    ASSERT_EQ(ar.Read(&b, 1), 1u);
    int value = 0;
    ar >> value;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(value, 5);
}

}  // namespace
