#include "tests/support/temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

TempDir::TempDir()
    : TempDir(std::filesystem::temp_directory_path())
{
}

// A name nobody else has taken: create_directory makes the folder only when
// it does not exist yet, so two tests never share one.
TempDir::TempDir(const std::filesystem::path& base)
{
    // A single generator serves every TempDir and is seeded once.
    static std::mt19937_64 random { std::random_device {}() };
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A name that is already taken makes create_directory return false, and the next random
        // name is tried; after 100 attempts the constructor throws.
        std::filesystem::path candidate = base / ("quintaro-test-" + std::to_string(random() % 100000000));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + name);
    // Reads the whole file as raw bytes, throwing only when it cannot be opened.
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void WriteFileBytes(const std::string& name, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so both a failed open and a failed write throw.
    if (!out)
        throw std::runtime_error("cannot write " + name);
}
