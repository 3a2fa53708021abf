#pragma once
// Pictures built into the program (resources/pictures.qrc): never a font's symbol that may be missing.
#include <QPixmap>
#include <QString>

// The picture of that name ("cartella"); a null pixmap when the program has none.
QPixmap ProgramPicture(const QString& name);
