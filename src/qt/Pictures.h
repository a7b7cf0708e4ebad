#pragma once
// The pictures of the table, drawn from SVG so that they stay sharp at any pixel density.

#include <QIcon>
#include <QString>

class QSvgRenderer;

namespace canvora::gui {

// Makes the compiled-in resource reachable; the library is static, so nothing else would.
void initPictureResources();

// Card face 1..30 (the picture numbers of the board model); nullptr for any other number.
QSvgRenderer* cardFace(int picture);
// The picture of artist 1..5 on the values board.
QSvgRenderer* artistPicture(int artistNumber);
QSvgRenderer* programIconPicture();
QIcon programIcon();

QString cardFacePath(int picture);

}  // namespace canvora::gui
