#include "framework/Pictures.h"

// The pictures live in a static library: they are registered on first use.
static void initPictures() { Q_INIT_RESOURCE(pictures); }

QPixmap ProgramPicture(const QString& name)
{
    static const bool registered = (initPictures(), true);
    Q_UNUSED(registered);
    return QPixmap(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
}
