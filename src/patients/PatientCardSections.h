#pragma once
// What the patient card's window and the builders of its sections share: the pages of the
// services section.
#include <QString>

namespace patientcard {

constexpr int kPages = 6;         // pages of the services section
constexpr int kRowsPerPage = 16;  // services on a page

// The page caption, "pag. 2 / 6".
inline QString pageText(int page) { return QStringLiteral("pag. %1 / %2").arg(page).arg(kPages); }

} // namespace patientcard
