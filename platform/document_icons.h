#pragma once

#include <QByteArray>
#include <QPixmap>

// The program's own icons, drawn by our code: the program's picture and the
// document icon of each of the four save types.
namespace z2 {

inline constexpr int IconSide = 48;

QPixmap ProgramIcon();
// Save type i of SaveFileTypes (0..3).
QPixmap DocumentIcon(int type);

// The same icons as PNG files.
QByteArray ProgramIconPng();
QByteArray DocumentIconPng(int type);

}  // namespace z2
