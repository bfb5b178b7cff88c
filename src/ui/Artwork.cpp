// Loads the pictures from the resources built into the ui library.
#include "ui/Artwork.h"

#include <QString>

// Resources of a static library must be registered by name, outside any namespace.
static void RegisterArtworkResources() {
    Q_INIT_RESOURCE(artwork);
}

namespace mirvex {

namespace {

void EnsureResources() {
    static const bool registered = [] {
        RegisterArtworkResources();
        return true;
    }();
    (void)registered;
}

QString ArtworkPath(Artwork which) {
    switch (which) {
        case Artwork::Banner:
            return QStringLiteral(":/artwork/banner.png");
        case Artwork::Splash:
            return QStringLiteral(":/artwork/splash.png");
        case Artwork::SplashLeft:
            return QStringLiteral(":/artwork/splash-left.png");
        case Artwork::SplashMirvex:
            return QStringLiteral(":/artwork/splash-mirvex.png");
        case Artwork::AboutLeft:
            return QStringLiteral(":/artwork/about-left.png");
        case Artwork::About:
            return QStringLiteral(":/artwork/about.png");
    }
    return QString();
}

}  // namespace

QPixmap LoadArtwork(Artwork which) {
    EnsureResources();
    QPixmap picture(ArtworkPath(which));
    // The pictures are drawn at twice the window's size for sharp high-dpi screens.
    picture.setDevicePixelRatio(2.0);
    return picture;
}

QIcon WindowIcon() {
    EnsureResources();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/artwork/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace mirvex
