#pragma once
// A card face as the table shows it: the artist's tile and the kind's symbol from the SVGs,
// with the artist's name above the symbol and the auction kind below it in black, so that
// neither rests on telling the tile colours apart (yellow and orange are easily confused,
// and some players cannot tell them apart at all). The blank tile of the bought paintings
// carries the name alone, in the strip its counter leaves free at the top.

#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

namespace canvora::gui {

// The words a face carries; the blank tile has no kind. Both empty for no face.
struct FaceLabels {
  QString artist;
  QString kind;
};
FaceLabels faceLabels(int face);

// Where the labels and the symbol lie on a face of `size` logical pixels; a blank tile's
// kind and symbol areas are empty.
struct FaceLayout {
  QRectF artist;
  QRectF kind;
  QRectF symbol;
};
FaceLayout faceLayout(int face, QSizeF size);

// Pixel-sized, so that it grows with the window's scale as the rest of the table does.
QFont faceLabelFont();

// Face 1..30 drawn at `pixels` device pixels, kept per face and size like the pictures
// (qt/Pictures.h); null for any other number.
QPixmap cardFaceAt(int face, QSize pixels);
bool isCardFaceKept(int face, QSize pixels);

}  // namespace canvora::gui
