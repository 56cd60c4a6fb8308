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

std::vector<DWORD> BuildDialogResource(const DialogTemplate& dialog)
{
    ResourceWriter out;
    out.Dword(dialog.style);
    out.Dword(dialog.exStyle);
    out.Word(static_cast<WORD>(dialog.controls.size()));
    out.Short(dialog.x);
    out.Short(dialog.y);
    out.Short(dialog.cx);
    out.Short(dialog.cy);
    out.Word(0); // no menu
    out.Word(0); // the dialog class
    out.Text(dialog.caption);
    if (dialog.style & DS_SETFONT) {
        out.Word(static_cast<WORD>(dialog.fontPoints));
        out.Text(dialog.fontName);
    }
    for (const ControlTemplate& control : dialog.controls) {
        out.AlignToDword();
        out.Dword(control.style);
        out.Dword(control.exStyle);
        out.Short(control.x);
        out.Short(control.y);
        out.Short(control.cx);
        out.Short(control.cy);
        out.Word(static_cast<WORD>(control.id));
        out.Word(0xFFFF);
        out.Word(ClassAtom(control.controlClass));
        out.Text(control.iconId != 0 ? "" : control.text);
        out.Word(0); // no creation data
    }
    return out.Take();
}
