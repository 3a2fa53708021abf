/*
 * A fixed moment, when it is valid, replaces the system clock in Now and Today.
 */
#include "platform/Clock.h"

namespace varnholt {

namespace {
QDateTime g_fixed;
}

QDateTime Now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }
QDate Today() { return Now().date(); }
void SetFixedNow(const QDateTime& now) { g_fixed = now; }

} // namespace varnholt
