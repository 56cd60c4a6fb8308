/*
 * Writes and reads PNG files in memory through the Windows Imaging Component. WritePng builds a
 * factory, a stream over global memory, an encoder and one frame, then fixes the size, pixel
 * format and palette, feeds the rows one at a time, commits, and copies the stream's bytes out.
 * PngReader opens a decoder on the caller's bytes in its constructor and keeps everything it made
 * in State, so Opened, GivesIndices and CopyRow all work on that first frame. ComRef releases each
 * object, and ComSession keeps COM set up while they live.
 */
#include "strip_formats/wic_png.h"

#include <objbase.h>
#include <wincodec.h>

namespace conversion::wic {

namespace {

// Holds one reference to a COM object and releases it.
template<typename T>
class ComRef {
public:
    ComRef() = default;
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() { Reset(); }
    void Reset()
    {
        if (object_)
            object_->Release();
        object_ = nullptr;
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    // Gives COM's creating calls the slot to fill; an object already held is not released first,
    // so each ComRef here is filled only once.
    T** out() { return &object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

// COM on this thread while it lives. A thread whose COM is already set up
// in another mode keeps it, and the codec works there as well.
class ComSession {
public:
    ComSession()
    {
        // S_FALSE, meaning COM was already set up in the same mode, also succeeds and needs its
        // own CoUninitialize; RPC_E_CHANGED_MODE needs none but still leaves COM usable.
        HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        uninitialize_ = SUCCEEDED(result);
        usable_ = uninitialize_ || result == RPC_E_CHANGED_MODE;
    }
    ComSession(const ComSession&) = delete;
    ComSession& operator=(const ComSession&) = delete;
    ~ComSession()
    {
        if (uninitialize_)
            CoUninitialize();
    }
    bool usable() const { return usable_; }

private:
    bool uninitialize_ = false;
    bool usable_ = false;
};

// False when COM could not be set up on this thread, without trying to create the factory.
bool CreateFactory(const ComSession& session, ComRef<IWICImagingFactory>& factory)
{
    return session.usable()
        && SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
            reinterpret_cast<void**>(factory.out())));
}

// All the bytes a stream on memory holds.
bool StreamBytes(IStream* stream, std::vector<unsigned char>& file)
{
    HGLOBAL memory = nullptr;
    STATSTG status {};
    // Stat gives the length the encoder wrote; the global block may be larger, so only cbSize
    // bytes are copied.
    if (FAILED(GetHGlobalFromStream(stream, &memory)) || FAILED(stream->Stat(&status, STATFLAG_NONAME)))
        return false;
    const void* bytes = GlobalLock(memory);
    if (bytes == nullptr)
        return false;
    const auto* first = static_cast<const unsigned char*>(bytes);
    file.assign(first, first + status.cbSize.QuadPart);
    GlobalUnlock(memory);
    return true;
}

bool SetPalette(IWICImagingFactory* factory, IWICBitmapFrameEncode* frame, const std::vector<std::uint32_t>& colours)
{
    std::vector<WICColor> entries(colours.begin(), colours.end());
    ComRef<IWICPalette> palette;
    return SUCCEEDED(factory->CreatePalette(palette.out()))
        && SUCCEEDED(palette->InitializeCustom(entries.data(), static_cast<UINT>(entries.size())))
        && SUCCEEDED(frame->SetPalette(palette.get()));
}

} // namespace

bool WritePng(std::uint32_t width, std::uint32_t height, PngPixels pixels, const std::vector<std::uint32_t>& palette,
    std::uint32_t rowBytes, const std::function<const unsigned char*(std::uint32_t)>& row, std::vector<unsigned char>& file)
{
    ComSession session;
    ComRef<IWICImagingFactory> factory;
    ComRef<IStream> stream;
    ComRef<IWICBitmapEncoder> encoder;
    ComRef<IWICBitmapFrameEncode> frame;
    // Each step runs only when every step before it succeeded, and on failure the ComRefs release
    // whatever was made; with TRUE, the stream frees its global memory itself.
    if (!CreateFactory(session, factory) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.out()))
        || FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out()))
        || FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) || FAILED(encoder->CreateNewFrame(frame.out(), nullptr))
        || FAILED(frame->Initialize(nullptr)) || FAILED(frame->SetSize(width, height)))
        return false;
    // The encoder may offer another format than the one asked for; only
    // that one describes the rows.
    const GUID& asked = pixels == PngPixels::Indexed8 ? GUID_WICPixelFormat8bppIndexed : GUID_WICPixelFormat24bppBGR;
    // `offered` goes in as the wish and comes back as what the encoder will take, so equality is
    // checked on the returned value.
    WICPixelFormatGUID offered = asked;
    if (FAILED(frame->SetPixelFormat(&offered)) || !IsEqualGUID(offered, asked))
        return false;
    // Only indexed pixels take the palette, and it is set before any row is written.
    if (pixels == PngPixels::Indexed8 && !SetPalette(factory.get(), frame.get(), palette))
        return false;
    // One row at a time, so that no second picture is held.
    for (std::uint32_t y = 0; y < height; ++y)
        if (FAILED(frame->WritePixels(1, rowBytes, rowBytes, const_cast<BYTE*>(row(y)))))
            return false;
    // The frame is committed before the encoder; only then does the stream hold the whole file.
    if (FAILED(frame->Commit()) || FAILED(encoder->Commit()))
        return false;
    return StreamBytes(stream.get(), file);
}

struct PngReader::State {
    ComSession session; // first, so that it ends after every object

    ComRef<IWICImagingFactory> factory;
    ComRef<IWICStream> stream;
    ComRef<IWICBitmapDecoder> decoder;
    ComRef<IWICBitmapFrameDecode> frame;
    ComRef<IWICBitmapSource> colours;
    // True only when every step of the constructor succeeded.
    bool opened = false;
};

PngReader::PngReader(std::span<const unsigned char> file)
    : state_(std::make_unique<State>())
{
    // A file of 4 GiB or more fails the length check: a size of 0x100000000 narrows to a DWORD of
    // 0, so no further step is tried.
    State& s = *state_;
    // The stream takes a 32-bit length.
    s.opened = static_cast<DWORD>(file.size()) == file.size() && CreateFactory(s.session, s.factory)
        && SUCCEEDED(s.factory->CreateStream(s.stream.out()))
        && SUCCEEDED(s.stream->InitializeFromMemory(const_cast<BYTE*>(file.data()), static_cast<DWORD>(file.size())))
        && SUCCEEDED(s.factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, s.decoder.out()))
        && SUCCEEDED(s.decoder->Initialize(s.stream.get(), WICDecodeMetadataCacheOnDemand))
        && SUCCEEDED(s.decoder->GetFrame(0, s.frame.out()));
}

// The state's members go in the reverse of their order: COM last.
PngReader::~PngReader() = default;

bool PngReader::Opened(std::uint32_t& width, std::uint32_t& height) const
{
    UINT frameWidth = 0;
    UINT frameHeight = 0;
    // `opened` is tested first, so the frame is touched only when the constructor obtained it.
    if (!state_->opened || FAILED(state_->frame->GetSize(&frameWidth, &frameHeight)))
        return false;
    width = frameWidth;
    height = frameHeight;
    return true;
}

// Compares the frame's own format with the indexed format of exactly that depth; any other depth,
// such as 3, gives false.
bool PngReader::GivesIndices(unsigned bits) const
{
    WICPixelFormatGUID format {};
    if (FAILED(state_->frame->GetPixelFormat(&format)))
        return false;
    switch (bits) {
    case 1: return IsEqualGUID(format, GUID_WICPixelFormat1bppIndexed);
    case 2: return IsEqualGUID(format, GUID_WICPixelFormat2bppIndexed);
    case 4: return IsEqualGUID(format, GUID_WICPixelFormat4bppIndexed);
    case 8: return IsEqualGUID(format, GUID_WICPixelFormat8bppIndexed);
    default: return false;
    }
}

bool PngReader::CopyRow(std::uint32_t y, bool colours, unsigned char* to, std::uint32_t rowBytes)
{
    State& s = *state_;
    UINT width = 0;
    UINT height = 0;
    // The size is asked again so that y is checked against the frame's height; a y equal to the
    // height is already out of range.
    if (FAILED(s.frame->GetSize(&width, &height)) || y >= height)
        return false;
    IWICBitmapSource* source = s.frame.get();
    if (colours) {
        // The BGRA converter is made on the first colour request and kept in State, so later rows
        // reuse it.
        if (!s.colours && FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, s.frame.get(), s.colours.out())))
            return false;
        source = s.colours.get();
    }
    // A rectangle one row high: for y 5 of a frame 16 wide, it is {0, 5, 16, 1}.
    const WICRect rect { 0, static_cast<INT>(y), static_cast<INT>(width), 1 };
    // rowBytes serves as both the stride and the buffer size, since only one row is copied.
    return SUCCEEDED(source->CopyPixels(&rect, rowBytes, rowBytes, to));
}

} // namespace conversion::wic
