// PNG through the Windows Imaging Component, the platform's own codec. Its
// header brings the system's own bitmap records, so no Windows type shows
// here: the strip's code and the system's stay in separate files.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion::wic {

enum class PngPixels {
    Indexed8, // one byte a pixel, an index into the palette
    Bgr24,    // blue, green, red
};

// Writes a PNG of `width` x `height` pixels into `file`, with `palette`
// (0xAARRGGBB each) for indexed pixels. `row(y)` gives row y from the top,
// `rowBytes` long. False when the codec cannot, or writes another form.
bool WritePng(std::uint32_t width, std::uint32_t height, PngPixels pixels, const std::vector<std::uint32_t>& palette,
    std::uint32_t rowBytes, const std::function<const unsigned char*(std::uint32_t)>& row, std::vector<unsigned char>& file);

// The one frame of a PNG in memory, as the codec reads it; `file` must
// outlive the reader.
class PngReader {
public:
    explicit PngReader(std::span<const unsigned char> file);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader();

    // Whether the codec read the file's header and frame, of this size.
    bool Opened(std::uint32_t& width, std::uint32_t& height) const;
    // Whether the codec gives the frame as palette indices of `bits` bits.
    bool GivesIndices(unsigned bits) const;
    // Row y from the top, as it gives it (packed indices) or, with
    // `colours`, as blue, green, red, alpha of 8 bits each.
    bool CopyRow(std::uint32_t y, bool colours, unsigned char* to, std::uint32_t rowBytes);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace conversion::wic
