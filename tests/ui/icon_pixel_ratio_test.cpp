// The application icon on screens of more device pixels than logical ones
// (the desktop scaled by 1.5 or 2): made at the device size from the
// artwork, each pixel repeated whole times, never a soft stretch of the
// 32-pixel image.
#include "platform/qt/icon_handle.h"
#include "platform/window/paint_dc.h"
#include "platform/window/resource_module.h"
#include "res/quintaro_resources.h"
#include "res/resource.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage Artwork(int size)
{
    return QImage(QString(QUINTARO_RES_DIR "/app_icon_%1.xpm").arg(size)).convertToFormat(QImage::Format_ARGB32);
}

TEST(IconPixelRatio, TheLargeIconIsTheArtworkEnlargedByWholeFactors)
{
    ScopedResourceModule resources(&QuintaroResources());
    HICON icon = LoadIconA(nullptr, IDI_APP_ICON);
    ASSERT_NE(icon, nullptr);
    struct Ratio {
        qreal ratio;
        int artwork;
        int factor;
    };
    // 1.5 x 32 = 48 is the 16-pixel artwork three times over.
    for (Ratio r : { Ratio { 1.0, 32, 1 }, Ratio { 1.5, 16, 3 }, Ratio { 2.0, 32, 2 } }) {
        SCOPED_TRACE(r.ratio);
        QPixmap pixmap = icon->LargeFor(r.ratio);
        EXPECT_EQ(pixmap.devicePixelRatio(), r.ratio);
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(32, 32));
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QImage artwork = Artwork(r.artwork);
        ASSERT_EQ(image.width(), r.artwork * r.factor);
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                wrong += image.pixel(x, y) != artwork.pixel(x / r.factor, y / r.factor);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(IconPixelRatio, TheWindowIconOffersEverySizeUpTo256)
{
    ScopedResourceModule resources(&QuintaroResources());
    QList<QSize> sizes = LoadIconA(nullptr, IDI_APP_ICON)->ToIcon().availableSizes();
    for (int size : { 16, 20, 24, 32, 40, 48, 64, 256 })
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

} // namespace
