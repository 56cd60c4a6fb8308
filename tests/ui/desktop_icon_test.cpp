// The larger images of the icon that the desktop's icon theme gets: the
// 16-colour artwork with every pixel grown to a square block, no blur.
#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DesktopIcon, LargerSizesAreTheArtworkScaledPixelForPixel)
{
    struct Size {
        int size;
        int source;
    } sizes[] = { { 48, 16 }, { 64, 32 }, { 128, 32 }, { 256, 32 } };
    for (const Size& s : sizes) {
        QString name = QString(QUINTARO_DESKTOP_ICON_DIR "/quintaro-%1.png").arg(s.size);
        QImage scaled = QImage(name).convertToFormat(QImage::Format_ARGB32);
        QImage artwork = QImage(QString(QUINTARO_RES_DIR "/app_icon_%1.xpm").arg(s.source)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(scaled.isNull()) << name.toStdString();
        ASSERT_FALSE(artwork.isNull()) << s.source;
        ASSERT_EQ(scaled.size(), QSize(s.size, s.size));
        int factor = s.size / s.source;
        std::set<QRgb> colours;
        int wrong = 0;
        for (int y = 0; y < s.size; ++y)
            for (int x = 0; x < s.size; ++x) {
                colours.insert(scaled.pixel(x, y));
                wrong += scaled.pixel(x, y) != artwork.pixel(x / factor, y / factor);
            }
        EXPECT_EQ(wrong, 0) << s.size;
        EXPECT_LE(colours.size(), 17u) << s.size << ": more colours than the artwork's 16 and transparency";
    }
}

} // namespace
