// GetOpenFileNameA on Qt's own file dialog: the request becomes the
// dialog's title, filter, initial name, file mode and default suffix, and
// the chosen path comes back in the buffer.
#include "platform/qt/open_file_dialog_seam.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/modal_helpers.h"

#include <QFileDialog>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

// ofn.lpstrFile points at this object's own name array, so a Request must stay in place after it
// is constructed.
struct Request {
    char name[300] = {};
    OPENFILENAMEA ofn {};

    Request(const std::string& initial, DWORD bufferSize = 300)
    {
        // Copying at most sizeof name - 1 bytes keeps the last zero from the initializer, so the
        // name is always terminated.
        std::strncpy(name, initial.c_str(), sizeof name - 1);
        ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
        // The filter is a description and a pattern, each ending in NUL; the literal's own
        // terminator supplies the final NUL that ends the list.
        ofn.lpstrFilter = "Glyphboard Icon Files\0*.ico\0";
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = name;
        // nMaxFile can be smaller than the array, so a test can make the buffer too short without
        // shrinking name.
        ofn.nMaxFile = bufferSize;
        ofn.lpstrTitle = "Select File";
        ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
        ofn.lpstrDefExt = ".ico";
    }
};

QFileDialog* AsFileDialog(QWidget* widget) { return qobject_cast<QFileDialog*>(widget); }

TEST(OpenFileDialog, TheRequestShapesQtsDialogAndTheChoiceComesBack)
{
    TempDir dir;
    // The file has to exist, because OFN_FILEMUSTEXIST accepts only existing files.
    std::string chosen = dir.File("tools.ico");
    std::ofstream(chosen) << "x";

    Watchdog watchdog;
    // The initial name lies in dir, so the dialog opens there, as checked below.
    Request request(dir.File("start.ico"));
    WhenShown shown([](QWidget* w) { return AsFileDialog(w) != nullptr; },
        [&](QWidget* w) {
            QFileDialog* dialog = AsFileDialog(w);
            EXPECT_EQ(dialog->windowTitle(), "Select File");
            // The description and pattern pair becomes a single Qt filter in the form "Description
            // (pattern)".
            EXPECT_EQ(dialog->nameFilters(), QStringList { "Glyphboard Icon Files (*.ico)" });
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            // The request's ".ico" loses its leading dot.
            EXPECT_EQ(dialog->defaultSuffix(), "ico");
            EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(dialog->directory().absolutePath(), QString::fromStdString(dir.Path().string()));
            dialog->selectFile("tools.ico");
            static_cast<QDialog*>(dialog)->accept();
        });
    EXPECT_TRUE(GetOpenFileNameA(&request.ofn));
    // Seen shows that the checks above actually ran; if the dialog was never matched, none of
    // those expectations would have executed.
    EXPECT_TRUE(shown.Seen());
    EXPECT_EQ(std::string(request.name), chosen);
    // nFileOffset is where the file name starts: for "/tmp/d/tools.ico", 16 characters minus the 9
    // of "tools.ico" gives 7.
    EXPECT_EQ(request.ofn.nFileOffset, chosen.size() - std::strlen("tools.ico"));
}

TEST(OpenFileDialog, CancelAndAPathTooLongForTheBufferReturnZero)
{
    TempDir dir;
    std::string chosen = dir.File("tools.ico");
    std::ofstream(chosen) << "x";
    Watchdog watchdog;
    {
        Request request(chosen);
        WhenShown shown([](QWidget* w) { return AsFileDialog(w) != nullptr; }, [](QWidget* w) { AsFileDialog(w)->reject(); });
        EXPECT_FALSE(GetOpenFileNameA(&request.ofn));
        // The expectation here is that a cancelled dialog leaves the initial name in the buffer
        // untouched.
        EXPECT_EQ(std::string(request.name), chosen) << "a cancel changed the buffer";
    }
    {
        // nMaxFile equals the path's length and leaves no room for its NUL; a 20-character path
        // needs 21 bytes, so the call returns false.
        Request request(chosen, static_cast<DWORD>(chosen.size()));
        WhenShown shown([](QWidget* w) { return AsFileDialog(w) != nullptr; },
            [](QWidget* w) {
                AsFileDialog(w)->selectFile("tools.ico");
                static_cast<QDialog*>(AsFileDialog(w))->accept();
            });
        EXPECT_FALSE(GetOpenFileNameA(&request.ofn));
    }
}

TEST(OpenFileDialog, AHandlerReplacesTheDialog)
{
    // The empty name is enough here, because the handler supplies the answer and no dialog opens.
    Request request("");
    int calls = 0;
    {
        // The handler is installed only in this scope; inside it, GetOpenFileNameA calls the
        // handler instead of showing a dialog and returns what the handler returns.
        open_file_dialog::ScopedHandler handler([&](OPENFILENAMEA* ofn) {
            ++calls;
            // The handler writes into the caller's buffer; the 13 characters plus NUL fit in the
            // 300 that nMaxFile allows.
            std::strcpy(ofn->lpstrFile, "/answered.ico");
            return TRUE;
        });
        EXPECT_TRUE(GetOpenFileNameA(&request.ofn));
    }
    // A count of exactly 1 shows that the call used the handler once and nothing else called it.
    EXPECT_EQ(calls, 1);
    EXPECT_STREQ(request.name, "/answered.ico");
}

} // namespace
