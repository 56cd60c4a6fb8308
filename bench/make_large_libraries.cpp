// Writes the largest libraries the benchmark script times, made with the
// tests' library builder:
//   most-icons.ico   32767 icons of 32x32, each with a 32x32 grid: the most
//                    icons a library can hold;
//   many-256.ico     2000 icons of 256x256 with 32x32 grids;
//   huge-4096.ico    four icons of 4096x4096 with 64x64 grids.
#include "tests/support/library_builder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<IconSpec> SquareIcons(int count, std::int16_t side, std::int16_t gridSide)
{
    std::vector<IconSpec> icons;
    icons.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        icons.push_back({ .width = side, .height = side, .paletteSeed = std::uint8_t(i % 8), .pixelSeed = std::uint8_t(i),
            .gridWidth = gridSide, .gridHeight = gridSide });
    }
    return icons;
}

void Save(const std::filesystem::path& folder, const char* name, const std::vector<IconSpec>& icons)
{
    LibraryImage image = LibraryBuilder().Icons(icons).Build();
    std::string path = (folder / name).string();
    image.Save(path);
    std::printf("%s\t%zu\n", path.c_str(), image.bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Save(folder, "most-icons.ico", SquareIcons(32767, 32, 32));
    Save(folder, "many-256.ico", SquareIcons(2000, 256, 32));
    Save(folder, "huge-4096.ico", SquareIcons(4, 4096, 64));
    return 0;
}
