#pragma once
// The practice logo "Logo.bmp" of the program folder, shared by the logo dialog and by every
// print, preview and PDF window, with the built-in picture used whenever there is no usable logo.
#include <QImage>
#include <QString>

// Size of the built-in picture, which is also the recommended size of a logo.
constexpr int kLogoWidth = 297;
constexpr int kLogoHeight = 184;

// The built-in default picture (297 x 184).
QImage BuiltInLogo();
// The blank picture that clears the logo: 2 x 2 white pixels.
QImage BlankLogo();
// ProgramFolder() + "Logo.bmp"
QString LogoPath();
// Decodes a picture file (JPEG, BMP, ...) by its content; a null image when it is no picture.
QImage LoadPicture(const QString& path);
// The logo of the program folder; the built-in picture when the file is missing or unreadable.
QImage LoadLogo();
// Writes picture as "Logo.bmp" in BMP format at its own size, replacing the file only once the
// new one is complete; false when it cannot be written (the old file then stays as it was).
bool SaveLogo(const QImage& picture);
