#pragma once
// Every picture the program ships, one function each. Each returns an opaque image at the
// pixel size its control is built for, times the scale it is drawn at (paint_kit.h); the
// icon is drawn at the size asked for, transparent round its tile. Writing them out is
// draw_pictures.cpp's job.

#include <QImage>
#include <QSize>

namespace pictures {

// Main window and splash.
QImage splash();
QImage logo();
QImage titleStrip();
QImage statusStrip();
QImage tabStrip(int highlighted);  // 0..3, top to bottom
QImage lyricsHeader(int k);        // 0..4, which of Lyrics / Comments is shown or missing
QImage icon(int pixels);           // square; 32 in the window, 16 to 512 on the desktop

enum class ItemKind { Closed, Open, Leaf };
QImage itemPicture(ItemKind kind);

// People: members by their index in band::members.
QImage thumbnail(int member, bool lit);
QImage photograph(int n);  // 0 the band, 1..4 one member each, 5 the author as a child
QImage gameshowPortrait(int member, QSize size);

// Quiz page.
QImage gameDecoration(bool left);
QImage gameStand(int player);  // 1 or 2
QImage gameStrip();
QImage board(int n);  // 0..2: exactly two colours

// Picture store covers 0..39.
QImage cover(int n);

}  // namespace pictures
