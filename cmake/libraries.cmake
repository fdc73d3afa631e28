# The system libraries. tools/install_packages.sh lists the packages that provide them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
# Linked only by the bare window that the game is measured against.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.0.18)
pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET libpng)
# Opened when first used (engine/shared_library.h), so only their headers are built against.
pkg_check_modules(OPENED_ON_USE REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf vorbisfile
                  libcurl)
add_library(veyra_opened_on_use INTERFACE)
target_include_directories(veyra_opened_on_use INTERFACE
                           $<TARGET_PROPERTY:PkgConfig::OPENED_ON_USE,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(veyra_opened_on_use INTERFACE $<TARGET_PROPERTY:PkgConfig::OPENED_ON_USE,INTERFACE_COMPILE_OPTIONS>)
target_link_libraries(veyra_opened_on_use INTERFACE ${CMAKE_DL_LIBS})
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib)
# Built into the program: a library of its own would cost every start its share of the loader's work.
pkg_check_modules(STORE REQUIRED sqlite3 libsodium)
add_library(veyra_store INTERFACE)
target_include_directories(veyra_store INTERFACE ${STORE_INCLUDE_DIRS})
target_link_libraries(veyra_store INTERFACE -l:libsqlite3.a -l:libsodium.a m Threads::Threads ${CMAKE_DL_LIBS})
