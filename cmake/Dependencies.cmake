find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pixman-1 gdk-pixbuf-2.0 pangocairo pangoft2
                  fontconfig)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 openal sndfile libcurl)
find_package(CLI11 CONFIG REQUIRED)
find_package(Threads REQUIRED)
