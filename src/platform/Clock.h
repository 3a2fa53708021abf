#pragma once
// Today and now, replaceable in tests.
#include <QDate>
#include <QDateTime>

namespace varnholt {

QDate Today();
QDateTime Now();
// Fixes the clock to a moment (tests); an invalid value restores the system clock.
void SetFixedNow(const QDateTime& now);

} // namespace varnholt
