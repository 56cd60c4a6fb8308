/*
 * Mounts a tmpfs of the given size on the folder, creating the folder first, and keeps errno when
 * the mount fails. The destructor detaches only what it mounted.
 */
#include "tests/support/small_disk.h"

#include <cerrno>
#include <filesystem>
#include <sys/mount.h>

SmallDisk::SmallDisk(const std::string& folder, std::size_t bytes)
    : m_folder(folder)
{
    std::filesystem::create_directory(folder);
    std::string options = "size=" + std::to_string(bytes);
    m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    m_error = m_mounted ? 0 : errno;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(m_folder.c_str(), MNT_DETACH);
}
