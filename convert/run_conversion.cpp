/*
 * Runs one conversion command in either direction on a fresh library object. Each direction first
 * refuses missing names or a library that will not open, reporting through `owner`, and only then
 * hands the open library to the conversion. The library is closed explicitly only when the
 * conversion succeeds.
 */
#include "convert/run_conversion.h"

#include "convert/conversion_texts.h"
#include "convert/conversions.h"

using namespace conversion;

namespace {

ConversionResult LibraryToStrip(CIconLibraryFile& library, const CString& input, const CString& output, HWND owner,
    const ConversionOptions& options)
{
    // Both names are checked before any file is touched.
    if (input.empty() || output.empty())
        return RefuseConversion(ConversionCause::InputOrOutputNameMissing, {}, owner);
    if (!library.Open(input.c_str(), CFile::modeRead))
        return RefuseConversion(ConversionCause::LibraryUnopenable, { input }, owner);
    // A library that opened but would not read is closed here, and the refusal is built from the
    // library's own state.
    if (!library.ReadIcons()) {
        library.Close();
        return LibraryRefusal(library);
    }
    // On failure the library stays open until its object is destroyed.
    ConversionResult result = BuildStrip(library, output.c_str(), options);
    if (result.Succeeded())
        library.Close();
    return result;
}

ConversionResult StripToLibrary(CIconLibraryFile& library, const CString& input, const CString& output, const CString& original,
    HWND owner, const ConversionOptions& options)
{
    // Going back needs the original library as well, since the output is a copy of it.
    if (input.empty() || output.empty() || original.empty())
        return RefuseConversion(ConversionCause::FileNameMissing, {}, owner);
    if (!library.Open(original.c_str(), CFile::modeRead))
        return RefuseConversion(ConversionCause::LibraryUnopenable, { original }, owner);
    // Only the original library is opened here; the strip input and the output name pass on to
    // BuildLibraryCopy.
    ConversionResult result = BuildLibraryCopy(library, output, input, options);
    if (result.Succeeded())
        library.Close();
    return result;
}

} // namespace

ConversionResult RunConversion(int direction, CString input, CString output, CString original, HWND owner,
    const ConversionOptions& options)
{
    // Both objects live for the whole command; the direction-1 object,
    // declared last, is destroyed first, also when an exception leaves.
    CIconLibraryFile libraryToStrip;
    CIconLibraryFile stripToLibrary;
    // Any direction but 0 converts a strip back into a library.
    return direction == 0 ? LibraryToStrip(libraryToStrip, input, output, owner, options)
                          : StripToLibrary(stripToLibrary, input, output, original, owner, options);
}
