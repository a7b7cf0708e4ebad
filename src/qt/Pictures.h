#pragma once
// The pictures of the table, drawn from SVG so that they stay sharp at any pixel density.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace canvora::gui {

// Makes the compiled-in resource reachable; the library is static, so nothing else would.
void initPictureResources();

// Card face 1..30 (the picture numbers of the board model); empty for any other number.
QString cardFacePath(int picture);
// The picture of artist 1..5 on the values board; empty for any other number.
QString artistPicturePath(int artistNumber);
QString programIconPath();
QIcon programIcon();

// The picture at `path` drawn at `pixels` device pixels, at the screen's own resolution;
// drawn once per picture and size and copied from the kept drawing after that. Null for a
// path that holds no picture.
QPixmap pictureAt(const QString& path, QSize pixels);
// Whether that drawing is kept already.
bool isPictureKept(const QString& path, QSize pixels);

}  // namespace canvora::gui
