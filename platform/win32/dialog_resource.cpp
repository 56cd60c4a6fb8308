#include <windows.h>

#include "platform/win32/dialog_resource.h"

#include <cstring>

namespace {

// Writes WORDs, then pads to DWORDs where the format asks.
class ResourceWriter {
public:
    void Word(WORD value) { m_words.push_back(value); }
    void Dword(DWORD value)
    {
        Word(static_cast<WORD>(value & 0xFFFF));
        Word(static_cast<WORD>(value >> 16));
    }
    void Short(short value) { Word(static_cast<WORD>(value)); }
    // The text as UTF-16, from the program's 8-bit code page.
    void Text(const char* text)
    {
        int length = text && *text ? ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0) : 0;
        if (length > 0) {
            std::vector<wchar_t> wide(static_cast<std::size_t>(length));
            ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
            for (int i = 0; i + 1 < length; ++i)
                Word(static_cast<WORD>(wide[static_cast<std::size_t>(i)]));
        }
        Word(0);
    }
    void AlignToDword()
    {
        if (m_words.size() % 2 != 0)
            Word(0);
    }
    std::vector<DWORD> Take()
    {
        AlignToDword();
        std::vector<DWORD> bytes(m_words.size() / 2);
        std::memcpy(bytes.data(), m_words.data(), m_words.size() * sizeof(WORD));
        return bytes;
    }

private:
    std::vector<WORD> m_words;
};

// The predefined window classes, by their atoms.
WORD ClassAtom(ControlClass controlClass)
{
    switch (controlClass) {
    case ControlClass::Button:
        return 0x0080;
    case ControlClass::Edit:
        return 0x0081;
    case ControlClass::Static:
        return 0x0082;
    }
    return 0x0082;
}

} // namespace

namespace {

// What both forms of the header write after the styles: the number of
// controls, the frame, no menu, the standard class and the caption.
void WriteFrame(ResourceWriter& out, const DialogTemplate& dialog)
{
    out.Word(static_cast<WORD>(dialog.controls.size()));
    out.Short(dialog.x);
    out.Short(dialog.y);
    out.Short(dialog.cx);
    out.Short(dialog.cy);
    out.Word(0); // no menu
    out.Word(0); // the dialog class
    out.Text(dialog.caption);
}

void WriteClassicHeader(ResourceWriter& out, const DialogTemplate& dialog)
{
    out.Dword(dialog.style);
    out.Dword(dialog.exStyle);
    WriteFrame(out, dialog);
    if (dialog.style & DS_SETFONT) {
        out.Word(static_cast<WORD>(dialog.fontPoints));
        out.Text(dialog.fontName);
    }
}

// DLGTEMPLATEEX: a version and signature before the styles, and the font's
// weight, slant and character set after its size.
void WriteExtendedHeader(ResourceWriter& out, const DialogTemplate& dialog)
{
    out.Word(1); // version
    out.Word(0xFFFF); // signature
    out.Dword(0); // no help context
    out.Dword(dialog.exStyle);
    out.Dword(dialog.style);
    WriteFrame(out, dialog);
    if (dialog.style & DS_SETFONT) {
        out.Word(static_cast<WORD>(dialog.fontPoints));
        out.Word(dialog.fontWeight);
        // The slant's byte, then the character set's.
        out.Word(static_cast<WORD>((dialog.fontItalic ? 1 : 0) | (dialog.fontCharset << 8)));
        out.Text(dialog.fontName);
    }
}

void WritePlacement(ResourceWriter& out, const ControlTemplate& control)
{
    out.Short(control.x);
    out.Short(control.y);
    out.Short(control.cx);
    out.Short(control.cy);
}

void WriteClassicItem(ResourceWriter& out, const ControlTemplate& control)
{
    out.Dword(control.style);
    out.Dword(control.exStyle);
    WritePlacement(out, control);
    out.Word(static_cast<WORD>(control.id));
}

// DLGITEMTEMPLATEEX: a help context first, the styles the other way round
// and a 32-bit id.
void WriteExtendedItem(ResourceWriter& out, const ControlTemplate& control)
{
    out.Dword(0); // no help context
    out.Dword(control.exStyle);
    out.Dword(control.style);
    WritePlacement(out, control);
    out.Dword(static_cast<DWORD>(control.id));
}

} // namespace

std::vector<DWORD> BuildDialogResource(const DialogTemplate& dialog)
{
    ResourceWriter out;
    if (dialog.extended)
        WriteExtendedHeader(out, dialog);
    else
        WriteClassicHeader(out, dialog);
    for (const ControlTemplate& control : dialog.controls) {
        out.AlignToDword();
        if (dialog.extended)
            WriteExtendedItem(out, control);
        else
            WriteClassicItem(out, control);
        out.Word(0xFFFF);
        out.Word(ClassAtom(control.controlClass));
        out.Text(control.iconId != 0 ? "" : control.text);
        out.Word(0); // no creation data
    }
    return out.Take();
}
