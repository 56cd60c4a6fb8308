// Windows has no tmpfs to mount: the disk is never mounted, and the tests
// that would fill it take their path of injected faults.
#include "tests/support/small_disk.h"

#include <cerrno>
#include <filesystem>

SmallDisk::SmallDisk(const std::string& folder, std::size_t)
    : m_folder(folder)
    , m_error(ENOSYS)
{
    std::filesystem::create_directory(folder);
}

SmallDisk::~SmallDisk() = default;
