// The program's pictures: the banner of page 1, the five splash and About
// pictures and the window icon. They are drawn by the artwork generator in
// src/ui/resources and built into the program as Qt resources.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace mirvex {

enum class Artwork { Banner, Splash, SplashLeft, SplashMirvex, AboutLeft, About };

// A missing picture gives a null pixmap; the windows then show their plain colour.
QPixmap LoadArtwork(Artwork which);
QIcon WindowIcon();

}  // namespace mirvex
