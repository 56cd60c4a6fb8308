// The Browse buttons' requests and answers, and the output name suggested
// when the output edit gains the focus.
#include "platform/qt/open_file_dialog_seam.h"
#include "res/resource.h"
#include "tests/ui/app_harness.h"
#include "tests/ui/modal_helpers.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <optional>

namespace {

// One call to the open-file hook as the test saw it: the request copied by value, with its filter
// list and the name it offered copied into strings.
struct SeenRequest {
    OPENFILENAMEA request;
    std::string filter; // the whole list, its NULs included
    std::string initialName;
};

// Stands in for the open-file dialog: keeps each request and answers with
// the next scripted name, or cancels.
class FileDialogRecorder {
public:
    // Installs Answer as the open-file handler for as long as the recorder lives.
    FileDialogRecorder()
        : m_installed([this](OPENFILENAMEA* request) { return Answer(request); })
    {
    }

    // Queues a name to return on the next request, while Cancel queues a cancel; answers are used
    // in order, one per request.
    void Choose(std::string name) { m_answers.emplace_back(std::move(name)); }
    void Cancel() { m_answers.emplace_back(std::nullopt); }
    std::vector<SeenRequest> requests;

private:
    BOOL Answer(OPENFILENAMEA* request)
    {
        SeenRequest seen { *request, {}, request->lpstrFile };
        // The filter is a list of NUL-ended strings closed by an empty one; each is kept with its
        // NUL, so "Bitmap Files" and "*.bmp" give 13 + 6 = 19 bytes.
        for (const char* p = request->lpstrFilter; p && *p; p += std::strlen(p) + 1)
            seen.filter.append(p, std::strlen(p) + 1);
        requests.push_back(seen);
        // With no answer queued, or a queued cancel, FALSE is returned as a cancelled dialog would
        // return it; only the cancel is taken off the queue.
        if (m_answers.empty() || !m_answers.front()) {
            if (!m_answers.empty())
                m_answers.pop_front();
            return FALSE;
        }
        // The chosen name is copied into the request's own buffer before TRUE is returned.
        std::strcpy(request->lpstrFile, m_answers.front()->c_str());
        m_answers.pop_front();
        return TRUE;
    }

    std::deque<std::optional<std::string>> m_answers;
    // Last, so that the dialog is given back before the answers go.
    open_file_dialog::ScopedHandler m_installed;
};

// The lengths are given because the embedded NULs would otherwise end each string at its first
// NUL.
const std::string kLibraryFilter("Glyphboard Icon Files\0*.ico\0", 28);
const std::string kBitmapFilter("Bitmap Files\0*.bmp\0", 19);

TEST(Browse, EachButtonAsksForItsFilesInEachModeAndShowsTheChoice)
{
    struct Case {
        int button, edit, mode;
        const std::string& filter;
        const char* extension;
    } cases[] = {
        { IDC_BROWSE_INPUT, IDC_INPUT_FILE, 0, kLibraryFilter, ".ico" },
        { IDC_BROWSE_INPUT, IDC_INPUT_FILE, 1, kBitmapFilter, ".bmp" },
        { IDC_BROWSE_OUTPUT, IDC_OUTPUT_FILE, 0, kBitmapFilter, ".bmp" },
        { IDC_BROWSE_OUTPUT, IDC_OUTPUT_FILE, 1, kLibraryFilter, ".ico" },
        { IDC_BROWSE_ORIGINAL, IDC_ORIGINAL_FILE, 1, kLibraryFilter, ".ico" },
    };
    RunApplication([&](CConversionDialog& dialog) {
        for (const Case& c : cases) {
            // Each case sets the mode first, since the filter and the default extension depend on
            // it.
            Click(dialog, c.mode == 0 ? IDC_LIBRARY_TO_BITMAP : IDC_BITMAP_TO_LIBRARY);
            // A trailing backslash is typed so that each request also shows it removed from the
            // offered name.
            TypeInto(dialog, c.edit, "C:\\ICONS\\");
            // A fresh recorder for each case, so that exactly one request belongs to this button
            // press.
            FileDialogRecorder recorder;
            recorder.Choose("/chosen/name.x");
            Click(dialog, c.button);

            ASSERT_EQ(recorder.requests.size(), 1u) << c.button;
            const SeenRequest& seen = recorder.requests[0];
            const OPENFILENAMEA& r = seen.request;
            EXPECT_EQ(seen.filter, c.filter) << c.button << " mode " << c.mode;
            EXPECT_STREQ(r.lpstrDefExt, c.extension) << c.button << " mode " << c.mode;
            EXPECT_EQ(seen.initialName, "C:\\ICONS") << "one trailing backslash is removed";
            EXPECT_EQ(r.lStructSize, 76u);
            EXPECT_EQ(r.hwndOwner, dialog.m_hWnd);
            EXPECT_EQ(r.nFilterIndex, 1u);
            EXPECT_EQ(r.nMaxFile, 300u);
            EXPECT_STREQ(r.lpstrTitle, "Select File");
            EXPECT_EQ(r.Flags, 0x1004u);
            EXPECT_TRUE(!r.hInstance && !r.lpstrCustomFilter && !r.nMaxCustFilter && !r.lpstrFileTitle && !r.nMaxFileTitle && !r.lpstrInitialDir
                && !r.nFileOffset && !r.nFileExtension && !r.lCustData && !r.lpfnHook && !r.lpTemplateName);

            // The chosen name ends up in the edit on the button's own row.
            EXPECT_EQ(TextOf(dialog, c.edit), "/chosen/name.x");
        }
    });
}

TEST(Browse, ACancelKeepsTheEditAndOneBackslashGoes)
{
    RunApplication([](CConversionDialog& dialog) {
        FileDialogRecorder recorder;
        // Two trailing backslashes: one is removed from the offered name and from m_strInputFile,
        // and the other stays.
        TypeInto(dialog, IDC_INPUT_FILE, "C:\\ICONS\\\\");
        recorder.Cancel();
        Click(dialog, IDC_BROWSE_INPUT);
        EXPECT_EQ(dialog.m_strInputFile, "C:\\ICONS\\");
        // A lone backslash is removed too, which leaves an empty initial name.
        TypeInto(dialog, IDC_OUTPUT_FILE, "\\");
        recorder.Cancel();
        Click(dialog, IDC_BROWSE_OUTPUT);

        ASSERT_EQ(recorder.requests.size(), 2u);
        EXPECT_EQ(recorder.requests[0].initialName, "C:\\ICONS\\");
        EXPECT_EQ(recorder.requests[1].initialName, "");
        // The cancel updated the field but left the edit's text as it was typed.
        EXPECT_EQ(TextOf(dialog, IDC_INPUT_FILE), "C:\\ICONS\\\\") << "a cancel refreshed the edit";
    });
}

// Names in any script: a name too long for the 300-byte buffer is offered
// cut after a whole character, and a chosen name comes back as it is.
TEST(Browse, NamesInAnyScriptAreCutOnlyBetweenCharacters)
{
    std::string greek = "//", emoji = "/";
    for (int i = 0; i < 150; ++i)
        greek += "\u03b1"; // two bytes: bytes 298 and 299 are one
    for (int i = 0; i < 75; ++i)
        emoji += "\U0001F600"; // four bytes: bytes 297 to 300 are one
    RunApplication([&](CConversionDialog& dialog) {
        FileDialogRecorder recorder;
        // Pasted: the test's keyboard types ASCII only.
        dialog.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(greek.c_str());
        recorder.Cancel();
        Click(dialog, IDC_BROWSE_INPUT);
        dialog.GetDlgItem(IDC_INPUT_FILE)->SetWindowText(emoji.c_str());
        recorder.Choose("/\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac/\u30a2\u30a4\u30b3\u30f3 \U0001F600.ico");
        Click(dialog, IDC_BROWSE_INPUT);

        ASSERT_EQ(recorder.requests.size(), 2u);
        // Both offered names stay under 300 bytes and end between characters: the Greek one at 298
        // bytes, the emoji one at 297.
        EXPECT_EQ(recorder.requests[0].initialName, greek.substr(0, 298));
        EXPECT_EQ(recorder.requests[1].initialName, emoji.substr(0, 297));
        // The chosen name, in several scripts, reaches the edit byte for byte.
        EXPECT_EQ(TextOf(dialog, IDC_INPUT_FILE), "/\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac/\u30a2\u30a4\u30b3\u30f3 \U0001F600.ico");
    });
}

TEST(OutputSuggestion, TabbingFromTheInputToTheOutputFillsItForTheMode)
{
    for (int mode : { 0, 1 }) {
        RunApplication([&](CConversionDialog& dialog) {
            Click(dialog, mode == 0 ? IDC_LIBRARY_TO_BITMAP : IDC_BITMAP_TO_LIBRARY);
            FocusControl(dialog, IDC_INPUT_FILE);
            QTest::keyClicks(ControlWidget(dialog, IDC_INPUT_FILE), "/data/my.icons/Tools.ICO");
            PressKey(Qt::Key_Tab); // to the input's Browse
            PressKey(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), ControlWidget(dialog, IDC_OUTPUT_FILE));
            // The input's last extension, whatever its case, is replaced by the mode's output
            // extension, while the dot in the directory name is kept.
            EXPECT_EQ(TextOf(dialog, IDC_OUTPUT_FILE), mode == 0 ? "/data/my.icons/Tools.bmp" : "/data/my.icons/Tools.ico");
            // Leaving the input edit stored its text in m_strInputFile unchanged.
            EXPECT_EQ(dialog.m_strInputFile, "/data/my.icons/Tools.ICO");
        });
    }
}

TEST(OutputSuggestion, ATypedOutputNameIsReplacedTheNextTimeTheEditGainsTheFocus)
{
    RunApplication([](CConversionDialog& dialog) {
        FocusControl(dialog, IDC_INPUT_FILE);
        QTest::keyClicks(ControlWidget(dialog, IDC_INPUT_FILE), "lib.ico");
        FocusControl(dialog, IDC_OUTPUT_FILE);
        TypeInto(dialog, IDC_OUTPUT_FILE, "mine.bmp");
        FocusControl(dialog, IDOK);
        EXPECT_EQ(TextOf(dialog, IDC_OUTPUT_FILE), "mine.bmp");
        FocusControl(dialog, IDC_OUTPUT_FILE);
        // Entering the output edit again replaces the typed name with a fresh suggestion from the
        // input.
        EXPECT_EQ(TextOf(dialog, IDC_OUTPUT_FILE), "lib.bmp");
    });
}

TEST(OutputSuggestion, WithoutAnInputNameEnteringTheOutputChangesNothing)
{
    RunApplication([](CConversionDialog& dialog) {
        FocusControl(dialog, IDC_OUTPUT_FILE);
        QTest::keyClicks(ControlWidget(dialog, IDC_OUTPUT_FILE), "keep.bmp");
        Click(dialog, IDC_BITMAP_TO_LIBRARY);
        TypeInto(dialog, IDC_ORIGINAL_FILE, "typed.ico");
        FocusControl(dialog, IDOK);
        FocusControl(dialog, IDC_OUTPUT_FILE);
        // With the input empty no suggestion is made, and the original edit keeps its text too.
        EXPECT_EQ(TextOf(dialog, IDC_OUTPUT_FILE), "keep.bmp");
        EXPECT_EQ(TextOf(dialog, IDC_ORIGINAL_FILE), "typed.ico");
    });
}

} // namespace
