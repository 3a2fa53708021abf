#pragma once
// Program modules: the parts of the program that stand on a large library of their own (the sound
// on Qt Multimedia, the chart drawing on Qt Charts) are shared modules beside the executable,
// loaded the first time they are needed. Start-up then neither loads nor links those libraries
// and the ones they pull in.
#include <QString>

namespace varnholt {

// The address of entry in the module of the given name ("sound": "libvarnholt_sound.so"), loading
// the module at the first call. nullptr when the module is missing, cannot be loaded or lacks the
// entry: the caller goes on without it, silently. A module once loaded stays loaded.
void* ModuleEntry(const char* module, const char* entry);

// Modules are looked for beside the executable, then in the build tree they were built in (where
// the tests, benchmarks and tools run from folders of their own). Tests point the program at
// another folder, the only one then looked in; an empty path restores the default.
void SetModuleFolder(const QString& folder);

} // namespace varnholt
