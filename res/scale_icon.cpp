// Build tool: writes an image of the application icon at a larger size for
// the desktop's icon theme. Every pixel becomes a square block of pixels,
// so the 16-colour artwork stays sharp instead of being blurred.
//
//   quintaro-scale-icon INPUT.xpm FACTOR OUTPUT.png
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.xpm FACTOR OUTPUT.png\n", argv[0]);
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    int factor = std::atoi(argv[2]);
    if (image.isNull() || factor < 1) {
        std::fprintf(stderr, "%s: cannot read %s or bad factor %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    QImage scaled = image.convertToFormat(QImage::Format_ARGB32)
                        .scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
