// The Win32 window layer's pieces in a test program of their own: dialogs
// made from our templates by the system's dialog manager, data exchange
// over their controls, and resource icons.
#include <windows.h>

#include "platform/win32/dialog_resource.h"
#include "platform/win32/window_registry.h"
#include "platform/window/cwnd.h"
#include "platform/window/data_exchange.h"
#include "platform/window/paint_dc.h"
#include "platform/window/resource_module.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A modeless dialog made from `dialog`, destroyed with the object.
class TemplateDialog {
public:
    explicit TemplateDialog(const DialogTemplate& dialog)
        : m_resource(BuildDialogResource(dialog))
    {
        m_window = ::CreateDialogIndirectParamA(::GetModuleHandleA(nullptr),
            reinterpret_cast<LPCDLGTEMPLATEA>(m_resource.data()), nullptr, PlainDialogProc, 0);
    }
    ~TemplateDialog()
    {
        if (m_window)
            ::DestroyWindow(m_window);
    }
    HWND Window() const { return m_window; }

private:
    std::vector<DWORD> m_resource;
    HWND m_window = nullptr;
};

DialogTemplate FontTemplate(bool extended)
{
    DialogTemplate dialog { "Font", "MS Sans Serif", 8, 0, 0, 100, 50, WS_POPUP | WS_CAPTION | DS_SETFONT, 0,
        { { 1001, ControlClass::Static, "Text", 5, 5, 80, 10, WS_CHILD | WS_VISIBLE } } };
    dialog.extended = extended;
    dialog.fontWeight = FW_BOLD;
    dialog.fontItalic = true;
    return dialog;
}

LOGFONTA FontOf(HWND dialog)
{
    LOGFONTA font {};
    auto handle = reinterpret_cast<HFONT>(::SendMessageA(dialog, WM_GETFONT, 0, 0));
    EXPECT_NE(handle, nullptr);
    if (handle)
        ::GetObjectA(handle, sizeof font, &font);
    return font;
}

} // namespace

// An extended template keeps its font's weight and slant; a classic one
// has no room for them, so the same data there gives the face's own.
TEST(Win32DialogResource, ExtendedTemplateKeepsTheFontsWeightAndSlant)
{
    TemplateDialog extended(FontTemplate(true));
    ASSERT_NE(extended.Window(), nullptr);
    LOGFONTA font = FontOf(extended.Window());
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_TRUE(font.lfItalic);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    char text[16] {};
    ::GetDlgItemTextA(extended.Window(), 1001, text, sizeof text);
    EXPECT_STREQ(text, "Text");

    TemplateDialog classic(FontTemplate(false));
    ASSERT_NE(classic.Window(), nullptr);
    font = FontOf(classic.Window());
    EXPECT_NE(font.lfWeight, FW_BOLD);
    EXPECT_FALSE(font.lfItalic);
}

// A text between two radio buttons of one group is no button of it: the
// second button is still index 1.
TEST(Win32DataExchange, RadioIndexCountsRadioButtonsOnly)
{
    const DWORD child = WS_CHILD | WS_VISIBLE;
    DialogTemplate layout { "Radio", "MS Sans Serif", 8, 0, 0, 100, 80, WS_POPUP | WS_CAPTION | DS_SETFONT, 0,
        {
            { 1001, ControlClass::Button, "One", 5, 5, 80, 10, child | WS_GROUP | BS_AUTORADIOBUTTON },
            { 1002, ControlClass::Static, "Between", 5, 18, 80, 10, child },
            { 1003, ControlClass::Button, "Two", 5, 30, 80, 10, child | BS_AUTORADIOBUTTON },
            { 1004, ControlClass::Edit, "", 5, 45, 80, 12, child | WS_GROUP | WS_BORDER },
        } };
    layout.extended = true;
    TemplateDialog dialog(layout);
    ASSERT_NE(dialog.Window(), nullptr);
    CWnd object;
    object.m_hWnd = dialog.Window();

    for (int index : { 1, 0 }) {
        CDataExchange write(&object, FALSE);
        int value = index;
        DDX_Radio(&write, 1001, value);
        EXPECT_EQ(::IsDlgButtonChecked(dialog.Window(), 1001), index == 0 ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(::IsDlgButtonChecked(dialog.Window(), 1003), index == 1 ? BST_CHECKED : BST_UNCHECKED);
        CDataExchange read(&object, TRUE);
        int readBack = -2;
        DDX_Radio(&read, 1001, readBack);
        EXPECT_EQ(readBack, index);
    }

    ::CheckDlgButton(dialog.Window(), 1001, BST_UNCHECKED);
    CDataExchange read(&object, TRUE);
    int none = 5;
    DDX_Radio(&read, 1001, none);
    EXPECT_EQ(none, -1);

    window_registry::Detach(dialog.Window());
    object.m_hWnd = nullptr;
}

namespace {

const char* const kRedPixel[] = { "1 1 1 1", "r c #FF0000", "r" };
const char* const kBluePixel[] = { "1 1 1 1", "b c #0000FF", "b" };

// A module with one icon, 128.
class IconModule final : public ResourceModule {
public:
    explicit IconModule(const char* const* xpm)
        : m_icon { { { 1, 1, xpm } } }
    {
    }
    const DialogTemplate* FindDialog(UINT) const override { return nullptr; }
    const CString* FindString(UINT) const override { return nullptr; }
    const IconResource* FindIcon(UINT id) const override { return id == 128 ? &m_icon : nullptr; }

private:
    IconResource m_icon;
};

} // namespace

// A resource icon is loaded once per module: asked again it is the same
// icon, and another module's icon of the same id is that module's.
TEST(Win32Icons, LoadIconKeepsOneIconPerModuleAndId)
{
    IconModule red(kRedPixel);
    IconModule blue(kBluePixel);
    HICON fromRed = nullptr;
    {
        ScopedResourceModule installed(&red);
        fromRed = LoadIconA(nullptr, 128);
        ASSERT_NE(fromRed, nullptr);
        EXPECT_EQ(LoadIconA(nullptr, 128), fromRed);
        EXPECT_EQ(LoadIconA(nullptr, 129), nullptr);
    }
    ScopedResourceModule installed(&blue);
    HICON fromBlue = LoadIconA(nullptr, 128);
    ASSERT_NE(fromBlue, nullptr);
    EXPECT_NE(fromBlue, fromRed);
}
