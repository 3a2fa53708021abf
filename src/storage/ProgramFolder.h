#pragma once
// The program folder: the folder of the executable, with its trailing separator.
#include <QString>

namespace varnholt {

QString ProgramFolder();
// Tests and tools point the program at another folder; an empty path restores the default.
void SetProgramFolder(const QString& folder);

} // namespace varnholt
