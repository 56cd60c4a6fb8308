/*
 * Runs one fuzz input through the thumbnailer and checks the result. The input is written as a
 * library file in the fuzz folder. MakeLibraryThumbnail then runs under RunGuarded at a size
 * picked from the input's length. A finished thumbnail's PNG is decoded again with libspng to
 * check its size and its icon counts. Any broken check prints to stderr and aborts.
 */
#include "fuzz/thumbnail_run.h"

#include "fuzz/fuzz_folder.h"
#include "fuzz/yes_answering_service.h"
#include "platform/core/exception_guard.h"
#include "tests/support/temp_dir.h"

#include <spng.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

void Broken(const char* promise)
{
    std::fprintf(stderr, "thumbnail promise broken: %s\n", promise);
    std::abort();
}

// The PNG's size as libspng reads it back, after decoding every pixel.
void CheckPng(const thumbnail::LibraryThumbnail& made, ThumbnailRunReport& report)
{
    // The decoder context is freed when the function returns, on every path.
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> decoder(spng_ctx_new(0), spng_ctx_free);
    spng_ihdr header {};
    std::size_t bytes = 0;
    // All pixels are decoded, not just the header, so a PNG whose body libspng rejects also
    // aborts.
    if (!decoder || spng_set_png_buffer(decoder.get(), made.png.data(), made.png.size()) != 0
        || spng_get_ihdr(decoder.get(), &header) != 0 || spng_decoded_image_size(decoder.get(), SPNG_FMT_RGBA8, &bytes) != 0)
        Broken("the PNG does not decode");
    std::vector<unsigned char> pixels(bytes);
    if (spng_decode_image(decoder.get(), pixels.data(), pixels.size(), SPNG_FMT_RGBA8, 0) != 0)
        Broken("the PNG's pixels do not decode");
    report.width = header.width;
    report.height = header.height;
}

} // namespace

ThumbnailRunReport DrawThumbnailOfInput(std::span<const std::uint8_t> input)
{
    static const std::uint32_t sizes[] = { 128, 256, 512, 1024 };
    ThumbnailRunReport report;
    // The length picks the size: a 10-byte input gives 10 % 4 = 2, so 512.
    report.size = sizes[input.size() % 4];
    const std::string library = FuzzFolder().File("library.ico");
    WriteFileBytes(library, input);

    YesAnsweringService messages;
    thumbnail::LibraryThumbnail made;
    // If the guard reports an exception, made is never assigned and keeps its default.
    report.guardReported = !RunGuarded(nullptr, [&] { made = thumbnail::MakeLibraryThumbnail(library.c_str(), report.size); });
    report.failure = made.failure;
    // Refusals and guarded exceptions are accepted outcomes for damaged input, so the run ends
    // without further checks.
    if (report.guardReported || made.failure != thumbnail::ThumbnailFailure::None)
        return report;

    CheckPng(made, report);
    if (report.width != made.layout.width || report.height != made.layout.height)
        Broken("the PNG is not of the layout's size");
    if (report.width > report.size || report.height > report.size)
        Broken("the PNG is larger than the size asked");
    // The counts must satisfy 0 < drawn <= shown <= icons, so a finished thumbnail with nothing
    // drawn also aborts.
    if (made.drawn == 0 || made.drawn > made.shown || made.shown > made.icons)
        Broken("more icons drawn than shown, or shown than the library has");
    return report;
}
