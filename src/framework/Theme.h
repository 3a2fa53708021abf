#pragma once
// The program's look in one place: the palette, the fonts and the standard sizes every window uses.
// A window names a colour or a size from here instead of writing its own literal, so two windows
// never drift apart by a shade, and the fit of a window on a 1024x768 screen is decided here.
//
// Colours named after a colour word of a print or window description (teal, dark orange, crimson,
// slate grey, ...) carry that colour's usual RGB value; the others are the program's own.
#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

namespace varnholt::theme {

// ---------------------------------------------------------------- palette

// The program's blues: the top of the window gradients and the pictures drawn on it, and the dark
// blue of title bars, the status line and headings.
inline const QColor Blue{0x2F, 0x6D, 0xB5};
inline const QColor DarkBlue{0x1F, 0x4E, 0x99};
// The pale blue of section menu entries and of caption cells in prints.
inline const QColor PaleBlue{0xDD, 0xE7, 0xF5};
// The blue of title bars in prints.
inline const QColor PrintBlue{0x00, 0x66, 0x99};
// The gradient top of the guide window.
inline const QColor LightBlue{0xAD, 0xD8, 0xE6};
// The link text at rest.
inline const QColor LinkBlue{0x00, 0x00, 0x8B};

inline const QColor Crimson{0xDC, 0x14, 0x3C};
inline const QColor Red{0xC6, 0x28, 0x28};
inline const QColor DarkRed{0x8B, 0x00, 0x00};
inline const QColor Orange{0xFF, 0xA5, 0x00};      // a pressed link, document highlights
inline const QColor DarkOrange{0xFF, 0x8C, 0x00};
inline const QColor Gold{0xFF, 0xD7, 0x00};
inline const QColor Teal{0x00, 0x80, 0x80};
inline const QColor SeaGreen{0x2E, 0x8B, 0x57};
inline const QColor Chocolate{0xD2, 0x69, 0x1E};
inline const QColor Cornsilk{0xFF, 0xF8, 0xDC};    // warm pale backgrounds
inline const QColor Lavender{0xE6, 0xE6, 0xFA};
// The yellow highlight rectangle behind the field that has the focus.
inline const QColor HighlightYellow{0xFF, 0xFF, 0x80};

// Greys, darkest first.
inline const QColor Night{0x20, 0x20, 0x20};        // gradient top of the splash and info windows
inline const QColor TextGrey{0x55, 0x55, 0x55};
inline const QColor Grey{0x80, 0x80, 0x80};
inline const QColor SlateGrey{0x70, 0x80, 0x90};
inline const QColor LineGrey{0xA0, 0xA0, 0xA0};
inline const QColor Silver{0xC0, 0xC0, 0xC0};
inline const QColor Shade{0xD9, 0xD9, 0xD9};

// The tiles of the main menu, one per archive.
inline const QColor TileSteelBlue{0x46, 0x82, 0xB4};
inline const QColor TileBrown{0x8B, 0x45, 0x13};
inline const QColor TileFirebrick{0xB2, 0x22, 0x22};
inline const QColor TileSlateBlue{0x6A, 0x5A, 0xCD};
inline const QColor TilePurple{0x80, 0x00, 0x80};
inline const QColor TileOlive{0x55, 0x6B, 0x2F};
inline const QColor TileMidnight{0x19, 0x19, 0x70};

// A colour as "#rrggbb" for rich text.
inline QString Html(const QColor& c) { return c.name(QColor::HexRgb); }

// ---------------------------------------------------------------- screen and window sizes

// The smallest screen every window must fit, and room left for the window frame and a taskbar.
inline constexpr QSize SmallScreen{1024, 768};
inline constexpr QSize FrameRoom{16, 70};
// The largest client area a window may ask for on the smallest screen.
inline constexpr QSize MaxClient{SmallScreen.width() - FrameRoom.width(),
                                 SmallScreen.height() - FrameRoom.height()};
// The white panel of a card window.
inline constexpr QSize CardPanel{995, 692};

// ---------------------------------------------------------------- standard sizes (pixels)

inline constexpr int WindowMargin = 2;       // around the white panel of a maximised window
inline constexpr int PanelMargin = 8;        // inside the white panel of a card
inline constexpr int SectionMenuWidth = 190; // the section menu at the left of a card
inline constexpr int SectionEntryHeight = 34;
inline constexpr int PositionLabelWidth = 60; // "12/345" between the navigation tools
inline constexpr int ToolPadding = 3;        // each side of a toolbar button's caption
inline constexpr int ToolMinWidth = 22;       // the narrowest toolbar button ("<", ">")
inline constexpr int ToolSpacing = 2;        // between two toolbar buttons
inline constexpr int HeaderPadding = 12;     // around a grid column's header text
inline constexpr int DialogMarginH = 22;     // margins of small dialogs
inline constexpr int DialogMarginV = 16;

// ---------------------------------------------------------------- fonts

// Fonts the windows name; fontconfig maps Tahoma, Verdana and Arial to installed metric twins.
inline QFont StatusFont() { return QFont(QStringLiteral("Tahoma"), 12); }
// The captions and edits of a card's sections: the size at which two columns of identifiers
// (a tax code, an IBAN, a 20-digit health card number) show whole in the 995-pixel panel.
inline QFont CardFieldFont() { return QFont(QStringLiteral("Verdana"), 10); }

} // namespace varnholt::theme

// Windows write theme::Blue, theme::StatusFont(), ...
namespace theme = varnholt::theme;
