// Renders the conversion dialog and its About box side by side into a PNG,
// each under a drawn caption bar, as the README shows them. Runs the real
// start-up on whatever platform Qt is given (offscreen in scripts/screenshot).
#include "platform/window/win_app.h"
#include "res/quintaro_resources.h"
#include "res/resource.h"
#include "tests/ui/modal_helpers.h"
#include "ui/conversion_dialog.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <cstdio>

namespace {

// The caption bar's height in pixels. Framed also adds a one-pixel border on each side.
constexpr int kCaptionHeight = 22;
constexpr int kMargin = 16;

// The window's contents under a caption bar with its icon and title.
QImage Framed(QWidget* window)
{
    // A window 300 by 200 gives an image 302 by 224: the contents plus the border on each side,
    // and the caption bar on top.
    QPixmap contents = window->grab();
    QImage framed(contents.width() + 2, contents.height() + kCaptionHeight + 2, QImage::Format_RGB32);
    framed.fill(QColor(0x40, 0x40, 0x40));
    QPainter painter(&framed);
    // The bar covers the inner width only, so the grey fill stays visible as the border.
    painter.fillRect(1, 1, contents.width(), kCaptionHeight, QColor(0x00, 0x00, 0x80));
    // The icon fills a 16-pixel square 4 px in from the corner. The title starts at x = 24, just
    // right of the icon.
    window->windowIcon().paint(&painter, QRect(4, 4, 16, 16));
    painter.setPen(Qt::white);
    QFont font = window->font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(24, 1, contents.width() - 24, kCaptionHeight), Qt::AlignVCenter, window->windowTitle());
    // The contents go under the caption, shifted by the border.
    painter.drawPixmap(1, kCaptionHeight + 1, contents);
    return framed;
}

QImage SideBySide(const QImage& left, const QImage& right)
{
    // Three margins across (left, between, right) and two down. Images 302 by 224 and 250 by 180
    // give a sheet 600 by 256.
    QImage sheet(left.width() + right.width() + 3 * kMargin, std::max(left.height(), right.height()) + 2 * kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(0x3a, 0x6e, 0xa5));
    QPainter painter(&sheet);
    painter.drawImage(kMargin, kMargin, left);
    painter.drawImage(2 * kMargin + left.width(), kMargin, right);
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    // The only argument is the output path. Usage errors exit with 2, and failures to render or
    // save exit with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    QImage dialogImage;
    QImage aboutImage;

    // A zero timer fires only once the event loop runs inside AfxWinMain, after start-up has shown
    // the main window. If that window is not the conversion dialog, nothing is captured, and the
    // null images below report the failure.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CConversionDialog*>(AfxGetMainWnd());
        if (!dialog)
            return;
        QWidget* window = WidgetOf(*dialog);
        (void)QTest::qWaitForWindowActive(window);
        // Sample paths, so that the fields are not empty in the picture.
        Control<QLineEdit>(*dialog, IDC_INPUT_FILE)->setText("/home/me/icons/tools.ico");
        Control<QLineEdit>(*dialog, IDC_OUTPUT_FILE)->setText("/home/me/icons/tools.bmp");
        dialogImage = Framed(window);

        // The watcher is set up before the About command, so it catches the box as it appears.
        // Escape then closes the box.
        WhenShown about([](QWidget* w) { return w->windowTitle() == "About Quintaro Conversion Utility"; },
            [&](QWidget* w) {
                (void)QTest::qWaitForWindowExposed(w);
                aboutImage = Framed(w);
                QTest::keyClick(w, Qt::Key_Escape);
            });
        // The box is captured and closed by the watcher. EndDialog then ends the main dialog,
        // which lets AfxWinMain return.
        dialog->SendMessage(WM_SYSCOMMAND, IDM_ABOUT_ITEM, 0);
        dialog->EndDialog(IDCANCEL);
    });
    AfxWinMain(argc, argv, QuintaroResources());

    if (dialogImage.isNull() || aboutImage.isNull()) {
        std::fprintf(stderr, "the dialogs did not show\n");
        return 1;
    }
    // The path is converted from the local 8-bit encoding. The exit code is 0 only if the PNG was
    // written.
    return SideBySide(dialogImage, aboutImage).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
