# tools/packages.txt lists the Debian packages that provide these.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
  bullet sdl2 SDL2_image SDL2_ttf epoxy openal yaml-cpp libcurl libenet libqrencode libcrypto)
# Only their headers: the engine opens the libraries themselves when the first film plays.
pkg_check_modules(VIDEO_LIBRARIES REQUIRED libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(LINK_LIBRARIES REQUIRED IMPORTED_TARGET openssl libqrencode)
add_link_options(-Wl,--as-needed)
