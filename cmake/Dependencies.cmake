# The installed libraries; packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer pangocairo pugixml minizip zlib libcrypto++)
pkg_check_modules(GAME_LIBS REQUIRED IMPORTED_TARGET jsoncpp pugixml libxml-2.0 libcurl minizip zlib libcrypto++)
pkg_check_modules(SERVER_LIBS REQUIRED IMPORTED_TARGET sqlite3 jsoncpp pugixml minizip zlib libcrypto++)
# The desktop store and the tests are HTTP clients.
pkg_check_modules(HTTP_CLIENT_LIBS REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(BAKE_LIBS REQUIRED IMPORTED_TARGET pangocairo pugixml minizip zlib)

# The mixer passes on the feature macros of its own dependencies, which clash with the precompiled headers'.
set_property(TARGET PkgConfig::ENGINE_LIBS PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_library(LOKI_LIBRARY loki REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
find_library(LAME_LIBRARY mp3lame REQUIRED)

find_path(JNI_INCLUDE_DIR jni.h HINTS /usr/lib/jvm/default-java/include $ENV{JAVA_HOME}/include REQUIRED)
include_directories(SYSTEM ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
