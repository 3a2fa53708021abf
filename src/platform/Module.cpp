/*
 * ModuleEntry loads a module file from the search folders on first use and resolves the entry in
 * it. Each result is cached by module name, and a failed load is cached as nullptr.
 * SetModuleFolder replaces the search folders and empties the cache.
 */
#include "platform/Module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

namespace varnholt {

namespace {

QString& overrideFolder()
{
    static QString folder;
    return folder;
}

QStringList moduleFolders()
{
    // A set override folder is the only place searched.
    if (!overrideFolder().isEmpty())
        return {overrideFolder()};
    QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef VARNHOLT_MODULE_BUILD_DIR
    folders << QStringLiteral(VARNHOLT_MODULE_BUILD_DIR);
#endif
    return folders;
}

// The loaded modules by name; a module that could not be loaded is kept as nullptr so that it is
// looked for once only.
std::map<std::string, std::unique_ptr<QLibrary>>& modules()
{
    static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
    return loaded;
}

QLibrary* load(const char* module)
{
    auto& loaded = modules();
    const auto found = loaded.find(module);
    // A cached nullptr is returned as is, so a missing module is never searched for twice.
    if (found != loaded.end())
        return found->second.get();
    // The module "chart" gives the file name libvarnholt_chart.so.
    const QString file = QStringLiteral("libvarnholt_%1.so").arg(QString::fromLatin1(module));
    std::unique_ptr<QLibrary> library;
    for (const QString& folder : moduleFolders()) {
        const QFileInfo info(folder + QLatin1Char('/') + file);
        if (!info.isFile())
            continue;
        auto candidate = std::make_unique<QLibrary>(info.absoluteFilePath());
        // The first folder whose file loads wins; a file that fails to load moves the search on to
        // the next folder.
        if (candidate->load()) {
            library = std::move(candidate);
            break;
        }
    }
    return loaded.emplace(module, std::move(library)).first->second.get();
}

} // namespace

void* ModuleEntry(const char* module, const char* entry)
{
    QLibrary* library = load(module);
    return library ? reinterpret_cast<void*>(library->resolve(entry)) : nullptr;
}

void SetModuleFolder(const QString& folder)
{
    overrideFolder() = folder;
    // Emptying the cache makes the next ModuleEntry search again from the new folder.
    modules().clear();
}

} // namespace varnholt
