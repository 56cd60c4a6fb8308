// A small file system of its own (tmpfs), mounted for one test and unmounted
// after, so that a disk can really fill up. Mounting needs the right to
// mount; where it is refused, Mounted() is false and Error() says why.
#pragma once

#include <cstddef>
#include <string>

class SmallDisk {
public:
    SmallDisk(const std::string& folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    int Error() const { return m_error; }

private:
    std::string m_folder;
    bool m_mounted = false;
    int m_error = 0;
};
