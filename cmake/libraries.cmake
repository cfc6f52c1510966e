# The system libraries, each as an imported target.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(meshoptimizer REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET egl glesv2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig icu-uc)
pkg_check_modules(Gltf REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib libssl libcrypto)
# Only the window test's stand-in for a window manager talks to X directly.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
