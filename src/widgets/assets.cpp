#include "widgets/assets.h"

#include <QImageReader>
#include <QString>

// The resources live in a static library, where nothing would pull them in; this
// registers them. It has to sit outside any namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(assets);
}

namespace {

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

QPixmap load(const QString &path)
{
    static const bool registered = (registerResources(), true);
    Q_UNUSED(registered);
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        qFatal("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return QPixmap::fromImage(image);
}

} // namespace

QIcon appIcon()
{
    // Decoded once: six pictures up to 256 pixels wide.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int size : IconSizes)
            sizes.addPixmap(load(QStringLiteral(":/icons/zorvane-%1.png").arg(size)));
        return sizes;
    }();
    return icon;
}

QPixmap mascotFrame(int n)
{
    return load(QStringLiteral(":/mascot/frame%1.png").arg(n));
}
