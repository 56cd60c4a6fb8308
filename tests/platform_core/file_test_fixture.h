// A temporary folder with helpers to make a file and read one back, for the
// file layer's tests on every platform.
#pragma once

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

class FileTest : public ::testing::Test {
protected:
    std::string Make(const std::string& name, const std::string& content)
    {
        std::string path = dir.File(name);
        WriteFileBytes(path, { content.begin(), content.end() });
        return path;
    }

    std::string ContentOf(const std::string& path)
    {
        auto bytes = ReadFileBytes(path);
        return { bytes.begin(), bytes.end() };
    }

    TempDir dir;
};
