// Group boxes as the platform draws them: the text sits on the frame's top
// line, which it interrupts, and the radio buttons the template places in
// the box lie inside the frame; in a face the template names and in the
// fallback face alike.
#include "platform/qt/group_box.h"
#include "platform/window/window_styles.h"
#include "tests/ui/layer_test_dialog.h"
#include "tests/ui/modal_helpers.h"

#include <QFontDatabase>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr UINT kGroupDialogId = 501;
constexpr int kGroupBox = 3000;
constexpr int kFirstRadio = 3001;
constexpr int kSecondRadio = 3002;

// The conversion dialog's group, box and buttons where it has them.
DialogTemplate GroupTemplate(const char* face)
{
    using C = ControlClass;
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    return {
        "Group box", face, 8, 0, 0, 240, 80, 0x90c800c0, 0,
        {
            { IDOK, C::Button, "OK", 92, 60, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP },
            { kGroupBox, C::Button, "Select Conversion Type", 65, 5, 170, 40, kChild | BS_GROUPBOX },
            { kFirstRadio, C::Button, "Convert Glyphboard ICO file to BMP", 75, 15, 150, 10, kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP },
            { kSecondRadio, C::Button, "Convert BMP file to Glyphboard ICO", 75, 30, 150, 10, kChild | BS_AUTORADIOBUTTON },
        },
    };
}

bool IsInk(const QImage& image, int x, int y, QRgb background) { return image.pixel(x, y) != background; }

// The first row from the top with ink in column `x`.
int FirstInkRow(const QImage& image, int x, QRgb background)
{
    for (int y = 0; y < image.height(); ++y)
        if (IsInk(image, x, y, background))
            return y;
    return -1;
}

struct Band {
    int top = -1;
    int bottom = -1;
};

// The rows with ink in the columns of `area`, within its rows.
Band InkRows(const QImage& image, QRect area, QRgb background)
{
    Band band;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsInk(image, x, y, background)) {
                if (band.top < 0)
                    band.top = y;
                band.bottom = y;
                break;
            }
    return band;
}

TEST(GroupBox, TheTextSitsOnTheFrameLineAndTheRadioButtonsLieInsideInEitherFace)
{
    const char* faces[] = { "MS Sans Serif", "DejaVu Sans" };
    for (const char* face : faces) {
        bool installed = QFontDatabase::families().contains(face, Qt::CaseInsensitive);
        if (std::string(face) == "DejaVu Sans" && !installed)
            continue;
        LayerResources resources;
        resources.resources.SetDialog(kGroupDialogId, GroupTemplate(face));
        CDialog dialog(kGroupDialogId);
        RunDialog(dialog, [&] {
            auto* box = dynamic_cast<GroupBoxWidget*>(ControlWidget(dialog, kGroupBox));
            ASSERT_NE(box, nullptr) << face;
            EXPECT_EQ(box->font().family().compare(face, Qt::CaseInsensitive) == 0, installed) << face;
            QImage image = box->grab().toImage();
            QRgb background = image.pixel(image.width() / 2, image.height() / 2);

            int line = FirstInkRow(image, image.width() - 6, background);
            QRect text = box->TextRect();
            ASSERT_FALSE(text.isEmpty()) << face;
            Band ink = InkRows(image, QRect(text.left(), 0, text.width(), image.height() / 2), background);
            EXPECT_LT(ink.top, line) << face << ": the text is not on the frame line";
            EXPECT_GT(ink.bottom, line) << face << ": the text is not on the frame line";
            EXPECT_FALSE(IsInk(image, text.right() + 1, line, background)) << face << ": the line runs into the text";
            EXPECT_TRUE(IsInk(image, text.right() + 12, line, background)) << face << ": no line beside the text";

            for (int id : { kFirstRadio, kSecondRadio }) {
                QRect radio = ControlWidget(dialog, id)->geometry().translated(-box->pos());
                EXPECT_GT(radio.top(), line + 1) << face << ": the frame line runs through " << id;
                EXPECT_LT(radio.bottom(), box->height() - 2) << face << " " << id;
                EXPECT_GT(radio.left(), 1) << face << " " << id;
                EXPECT_LT(radio.right(), box->width() - 2) << face << " " << id;
            }
        });
    }
}

} // namespace
