# Release builds are hardened as Debian hardens its packages (dpkg-buildflags with every hardening
# feature of Debian 12): checked buffer functions, stack protector, format checks, position
# independent executables, and relocations read-only and bound at start. A debug build (-O0 has
# no checked functions) and a sanitised build are left as they are; so is a project that takes
# this one in with add_subdirectory, which chooses its own flags, and the web edition, whose
# WebAssembly has none of these.
option(ZARNEL_HARDEN "Harden release builds as Debian's packages are" ${PROJECT_IS_TOP_LEVEL})
if(NOT ZARNEL_HARDEN OR ZARNEL_SANITIZE OR ZARNEL_SANITIZE_THREAD OR EMSCRIPTEN)
  return()
endif()

set(hardened_configs Release RelWithDebInfo MinSizeRel)
set(hardened "$<IN_LIST:$<CONFIG>,${hardened_configs}>")
add_compile_options(
  "$<${hardened}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
  "$<${hardened}:-fstack-protector-strong;-Wformat;-Werror=format-security>")
add_link_options("$<${hardened}:LINKER:-z,relro;LINKER:-z,now>")

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
