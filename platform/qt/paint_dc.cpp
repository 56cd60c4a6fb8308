/*
 * Gives the window layer its painting and icon calls on Qt. CPaintDC opens a QPainter on the
 * window's widget only while the handle is marked as painting. EraseBackground and DrawIcon draw
 * through that painter and do nothing without it. LoadIconA turns a resource's XPM images into one
 * IconHandle per module and id. IconHandle makes images of a given size by whole-number
 * enlargement, centred on a transparent square.
 */
#include "platform/window/paint_dc.h"
#include "platform/window/cwnd.h"
#include "platform/qt/device_context.h"
#include "platform/qt/icon_handle.h"
#include "platform/window/icon_placement.h"
#include "platform/window/resource_module.h"
#include "platform/qt/window_handle.h"

#include <QPainter>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

struct PaintSession {
    DeviceContext context;
};

CPaintDC::CPaintDC(CWnd* window)
    : m_session(std::make_unique<PaintSession>())
{
    m_hDC = &m_session->context;
    HWND handle = window ? window->m_hWnd : nullptr;
    // Outside a paint, or once the widget is gone, no painter is made, so EraseBackground returns
    // 0 and DrawIcon returns FALSE.
    if (handle && handle->painting && handle->widget)
        m_hDC->painter = std::make_unique<QPainter>(handle->widget.data());
}

CPaintDC::~CPaintDC() = default;

LRESULT EraseBackground(HDC dc, QWidget* widget)
{
    if (!dc || !dc->painter || !widget)
        return 0;
    dc->painter->fillRect(widget->rect(), widget->palette().window());
    return 1;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    if (!dc || !dc->painter || !icon)
        return FALSE;
    // The pixmap matches the painter's device ratio: at ratio 2 it is a 64-pixel image that draws
    // as 32 logical pixels.
    dc->painter->drawPixmap(QPoint(x, y), icon->LargeFor(dc->painter->device()->devicePixelRatioF()));
    return TRUE;
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    default:
        return 0;
    }
}

HICON LoadIconA(HINSTANCE, UINT id)
{
    // Resource icons are shared and live as long as the program.
    static std::map<std::pair<const ResourceModule*, UINT>, std::unique_ptr<IconHandle>> loaded;
    const ResourceModule* module = GetResourceModule();
    const IconResource* resource = module ? module->FindIcon(id) : nullptr;
    if (!resource)
        return nullptr;
    // operator[] inserts an empty slot on the first lookup, which is filled once; later calls get
    // the same pointer. The module is part of the key, so another resource module loads its own
    // icons.
    auto& slot = loaded[{ module, id }];
    if (!slot) {
        slot = std::make_unique<IconHandle>();
        for (const XpmImage& image : resource->images)
            slot->images.emplace_back(image.xpm);
    }
    return slot.get();
}

QIcon IconHandle::ToIcon() const
{
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    // Adds these enlarged sizes next to the artwork's own sizes.
    for (int size : { 20, 24, 40, 48, 64, 96, 128, 256 })
        icon.addPixmap(QPixmap::fromImage(OfSize(size)));
    return icon;
}

QImage IconHandle::OfSize(int size) const
{
    std::vector<int> widths;
    for (const QImage& image : images)
        widths.push_back(image.width());
    IconPlacement placement = PlaceIcon(widths, size);
    // A negative image index from PlaceIcon means no artwork suits the size, so the result is a
    // null image.
    if (placement.image < 0)
        return {};
    const QImage& artwork = images[static_cast<std::size_t>(placement.image)];
    QImage enlarged = artwork.convertToFormat(QImage::Format_ARGB32)
                          .scaled(artwork.width() * placement.factor, artwork.height() * placement.factor,
                              Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The square is `size` wide, or as wide as the artwork when that is larger, and the
    // enlargement is centred in it.
    int canvas = std::max(size, artwork.width());
    QImage placed(canvas, canvas, QImage::Format_ARGB32);
    placed.fill(Qt::transparent);
    QPainter painter(&placed);
    painter.drawImage(QPoint((canvas - enlarged.width()) / 2, (canvas - enlarged.height()) / 2), enlarged);
    return placed;
}

QPixmap IconHandle::LargeFor(qreal ratio) const
{
    // A logical 32 pixels in device pixels: at ratio 1.5, qRound gives 48.
    QPixmap pixmap = QPixmap::fromImage(OfSize(qRound(32 * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QImage IconHandle::Large() const
{
    for (const QImage& image : images)
        if (image.width() == 32 && image.height() == 32)
            return image;
    // Without a 32 x 32 image, the first image is scaled to 32 x 32; an empty handle gives a null
    // image.
    return images.empty() ? QImage() : images.front().scaled(32, 32);
}
