// canvora-icons: the program icon drawn from its SVG at the sizes a desktop looks for, one
// PNG per size, as the build installs them under the hicolor theme.
//
//   canvora-icons SVG OUTPUT_FOLDER SIZE...   writes OUTPUT_FOLDER/<size>x<size>.png

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SVG OUTPUT_FOLDER SIZE...\n", argv[0]);
    return 2;
  }
  // No application object: the icon holds no text, so nothing here needs a screen or its
  // fonts, and the build may run where no display is.
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "%s: not a picture this tool can read\n", argv[1]);
    return 1;
  }
  const QString folder = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || size < 1 || size > 4096) {
      std::fprintf(stderr, "%s: not a size in pixels\n", argv[i]);
      return 2;
    }
    QImage image(static_cast<int>(size), static_cast<int>(size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(image.rect()));
    painter.end();
    const QString path = QStringLiteral("%1/%2x%2.png").arg(folder).arg(size);
    if (!image.save(path, "PNG")) {
      std::fprintf(stderr, "%s: cannot be written\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
