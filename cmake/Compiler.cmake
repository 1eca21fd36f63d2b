# The compiler's settings, and what keeps builds quick.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Tarnwick needs Clang: g++ 12 frees a lambda's captures twice in co_await.")
endif()

# The standard library 12 calls a deprecated function of its own in std::stable_sort.
set(COMMON_FLAGS -std=c++20 -pthread -Wall -Wextra -Werror -Wno-unused-parameter
    -Wno-missing-field-initializers -Wno-deprecated-declarations -ffp-contract=off
    -DGLM_FORCE_CTOR_INIT)
add_compile_options(${COMMON_FLAGS} "-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=")
add_link_options(-fuse-ld=mold -pthread)

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# CMake's own precompiled headers name the checkout they were made in, which would defeat the
# cache. These come with a checksum that depends only on their text and flags.
function(add_precompiled_header name)
    set(header ${CMAKE_SOURCE_DIR}/cmake/${name}.h)
    set(output ${CMAKE_BINARY_DIR}/pch/${name}.pch)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    list(APPEND flags ${COMMON_FLAGS})
    file(SHA256 ${header} own)
    file(SHA256 ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h common)
    file(CONFIGURE OUTPUT ${output}.sum
        CONTENT "${own} ${common} ${CMAKE_CXX_COMPILER_VERSION} ${flags}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -MD -MF ${output}.d -x c++-header ${header} -o ${output}
        DEPENDS ${header} DEPFILE ${output}.d COMMENT "Precompiling ${name}.h")
    add_custom_target(${name} DEPENDS ${output})
endfunction()

function(use_precompiled_header target name)
    add_dependencies(${target} ${name})
    target_compile_options(${target} PRIVATE
        "SHELL:-include-pch ${CMAKE_BINARY_DIR}/pch/${name}.pch")
endfunction()

add_precompiled_header(Precompiled)
add_precompiled_header(PrecompiledTests)
