/*
 * Makes one folder per process under /dev/shm when it is writable and searchable, else under the
 * system's temporary folder.
 */
#include "fuzz/fuzz_folder.h"

#include <filesystem>
#include <unistd.h>

namespace {

std::filesystem::path BaseFolder()
{
    const char* shared = "/dev/shm";
    if (::access(shared, W_OK | X_OK) == 0)
        return shared;
    return std::filesystem::temp_directory_path();
}

} // namespace

const TempDir& FuzzFolder()
{
    static const TempDir folder(BaseFolder());
    return folder;
}
