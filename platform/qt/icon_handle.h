// What an icon handle stands for: the images of one icon resource.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <vector>

struct IconHandle {
    std::vector<QImage> images;

    // All images, and their whole enlargements up to 256 pixels, for a
    // window's icon: the desktop takes the size it needs, sharp.
    QIcon ToIcon() const;
    // The image of the large size, 32 x 32, that DrawIcon draws.
    QImage Large() const;
    // The large image for a screen of `ratio` device pixels to a logical
    // one: 32 logical pixels, made at 32 x `ratio` device pixels by whole
    // enlargement of the artwork, never smoothed.
    QPixmap LargeFor(qreal ratio) const;
    // The image of `size` device pixels, as the window layers make icons
    // (icon_placement.h).
    QImage OfSize(int size) const;
};
