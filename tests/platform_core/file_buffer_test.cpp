// The file layer's read buffer and its own position: every read, seek and
// write answers exactly as the file's bytes say, whatever the buffer holds.
#include "platform/core/file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

std::vector<std::uint8_t> NumberedBytes(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}

// What a read of `count` bytes at `position` must give.
std::vector<std::uint8_t> Expected(const std::vector<std::uint8_t>& file, std::uint64_t position, std::size_t count)
{
    if (position >= file.size())
        return {};
    auto from = file.begin() + static_cast<std::ptrdiff_t>(position);
    auto to = file.size() - position < count ? file.end() : from + static_cast<std::ptrdiff_t>(count);
    return { from, to };
}

TEST(FileBufferTest, RandomReadsAndSeeksAnswerAsTheFileSays)
{
    TempDir dir;
    std::string path = dir.File("walk.bin");
    const auto bytes = NumberedBytes(300000);
    WriteFileBytes(path, bytes);

    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    EXPECT_EQ(file.GetLength(), bytes.size());

    // Sizes around the buffer's, small records, and whole-file reads;
    // positions before, inside and beyond what was read last, and past the end.
    const std::size_t sizes[] = { 1, 14, 40, 92, 1078, 65535, 65536, 65537, 100000, 400000 };
    std::mt19937 random(12345);
    std::uint64_t position = 0;
    for (int step = 0; step < 2000; ++step) {
        switch (random() % 4) {
        case 0: {
            auto target = static_cast<LONG>(random() % (bytes.size() + 5000));
            position = file.Seek(target, CFile::begin);
            ASSERT_EQ(position, std::uint64_t(target));
            break;
        }
        case 1: {
            auto delta = static_cast<LONG>(random() % 140000) - 70000;
            if (std::int64_t(position) + delta < 0)
                delta = -static_cast<LONG>(position);
            position = file.Seek(delta, CFile::current);
            break;
        }
        default: {
            std::size_t count = sizes[random() % std::size(sizes)];
            std::vector<std::uint8_t> got(count);
            UINT arrived = file.Read(got.data(), static_cast<UINT>(count));
            got.resize(arrived);
            ASSERT_EQ(got, Expected(bytes, position, count)) << "step " << step << " at " << position;
            position += arrived;
        }
        }
        ASSERT_EQ(file.GetPosition(), position) << "step " << step;
    }
}

TEST(FileBufferTest, WritesAreSeenByLaterReadsAndGrowTheLength)
{
    TempDir dir;
    std::string path = dir.File("rw.bin");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    const auto bytes = NumberedBytes(5000);
    file.Write(bytes.data(), 5000);
    EXPECT_EQ(file.GetLength(), 5000u);

    // Fill the buffer, then write over bytes it holds.
    file.Seek(0, CFile::begin);
    std::uint8_t first[10];
    ASSERT_EQ(file.Read(first, 10), 10u);
    file.Seek(100, CFile::begin);
    file.Write("XYZ", 3);
    EXPECT_EQ(file.GetPosition(), 103u);
    file.Seek(98, CFile::begin);
    char around[7] = {};
    ASSERT_EQ(file.Read(around, 7), 7u);
    EXPECT_EQ(std::string(around + 2, 3), "XYZ");
    EXPECT_EQ(static_cast<std::uint8_t>(around[0]), bytes[98]);

    // A write beyond the end grows the file; the end is where a seek from it lands.
    file.Seek(2, CFile::end);
    file.Write("!", 1);
    EXPECT_EQ(file.GetLength(), 5003u);
    EXPECT_EQ(file.Seek(0, CFile::end), 5003u);
    EXPECT_EQ(file.Seek(-3, CFile::end), 5000u);
    char gap[3] = { 1, 1, 1 };
    ASSERT_EQ(file.Read(gap, 3), 3u);
    EXPECT_EQ(gap[0], 0);
    EXPECT_EQ(gap[2], '!');
    file.Close();
    EXPECT_EQ(ReadFileBytes(path).size(), 5003u);
}

TEST(FileBufferTest, SeekBeforeTheStartFailsAndKeepsThePosition)
{
    TempDir dir;
    std::string path = dir.File("s.bin");
    WriteFileBytes(path, NumberedBytes(50));
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    file.Seek(10, CFile::begin);
    for (auto [offset, from] : { std::pair { LONG(-11), CFile::current }, { LONG(-51), CFile::end }, { LONG(-1), CFile::begin } }) {
        try {
            file.Seek(offset, from);
            ADD_FAILURE() << "offset " << offset << " from " << from << " must fail";
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_cause, CFileException::badSeek);
        }
        EXPECT_EQ(file.GetPosition(), 10u);
    }
}

} // namespace
