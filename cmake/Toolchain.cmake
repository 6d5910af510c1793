# How everything is compiled and linked. The presets choose Clang, which builds this tree in well under half GCC's time.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-fPIC -pthread -Wall -Wextra -Wno-missing-field-initializers -fno-semantic-interposition -pipe)
add_link_options(-fuse-ld=mold)

# As a shared library the sanitizers' runtime can be loaded into a Java VM, ahead of libpurrloft.so.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=address")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-runtime-dir OUTPUT_VARIABLE runtime_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
  add_link_options(-shared-libasan LINKER:-rpath,${runtime_dir})
endif()

# Paths are made relative so that every work tree shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 GLIBC_TUNABLES=glibc.malloc.hugetlb=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(STANDARD_HEADERS
    algorithm array atomic chrono cmath cstdint cstring deque filesystem functional map memory mutex numeric optional
    ranges set span sstream string string_view thread unordered_map utility variant vector)

# add_precompiled_header(NAME HEADERS ... [OPTIONS ...]): CMake's own kind holds the work tree's path, which would keep
# every object made with it out of the shared cache. This one is made of system headers only.
function(add_precompiled_header name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;OPTIONS")
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  list(TRANSFORM arg_HEADERS PREPEND --include=)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${arg_OPTIONS} -std=gnu++20 -fPIC -pthread -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -fdebug-compilation-dir=. ${arg_HEADERS} -MD -MF ${output}.d -MT ${output}
            -x c++-header -c /dev/null -o ${output}
    WORKING_DIRECTORY /  # which is stored in the result too
    DEPFILE ${output}.d
    COMMENT "Precompiling the ${name} headers")
  add_custom_target(${name}_pch DEPENDS ${output})
endfunction()

function(use_precompiled_header target name)
  target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${PROJECT_BINARY_DIR}/${name}.pch\"")
  add_dependencies(${target} ${name}_pch)
endfunction()

# The .cpp files under the given folders, but for a program's main.cpp.
function(glob_sources result)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
