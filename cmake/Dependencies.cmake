# The installed libraries; packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The mixer is not linked: the engine loads it when sound is first opened. SDL_mixer.h lies beside SDL's own headers.
pkg_check_modules(ENGINE_LIBS REQUIRED IMPORTED_TARGET sdl2 SDL2_image pangocairo fontconfig zlib)
pkg_check_modules(GAME_LIBS REQUIRED IMPORTED_TARGET jsoncpp libxml-2.0 libcurl zlib)
pkg_check_modules(SERVER_LIBS REQUIRED IMPORTED_TARGET sqlite3 jsoncpp zlib)
# The tests are HTTP clients.
pkg_check_modules(HTTP_CLIENT_LIBS REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(BAKE_LIBS REQUIRED IMPORTED_TARGET pangocairo zlib)

# Linked in whole rather than loaded at each start. The loader looks up every symbol a shared library refers to through
# all the libraries loaded before it, well over a hundred here; Crypto++ alone, with some 28,000 such references, was
# a sixth of that work. Inside libpurrloft.so their symbols stay its own.
pkg_check_modules(LINKED_IN REQUIRED libcrypto++ pugixml minizip)
add_library(linked_in INTERFACE)
target_include_directories(linked_in SYSTEM INTERFACE ${LINKED_IN_INCLUDE_DIRS})
foreach(name IN LISTS LINKED_IN_LIBRARIES)
  find_library(archive_${name} lib${name}.a REQUIRED)
  target_link_libraries(linked_in INTERFACE ${archive_${name}})
endforeach()

# SDL passes on feature macros, which clash with the precompiled headers'.
set_property(TARGET PkgConfig::ENGINE_LIBS PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_library(LOKI_LIBRARY loki REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
find_library(LAME_LIBRARY mp3lame REQUIRED)

find_path(JNI_INCLUDE_DIR jni.h HINTS /usr/lib/jvm/default-java/include $ENV{JAVA_HOME}/include REQUIRED)
include_directories(SYSTEM ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
