# The system libraries. tools/install_packages.sh lists the packages that provide them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.0.18 SDL2_ttf)
pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET libpng)
# Opened when first used (engine/shared_library.h), so only their headers are built against.
pkg_check_modules(OPENED_ON_USE REQUIRED IMPORTED_TARGET SDL2_image SDL2_mixer vorbisfile libcurl)
add_library(veyra_opened_on_use INTERFACE)
target_include_directories(veyra_opened_on_use INTERFACE
                           $<TARGET_PROPERTY:PkgConfig::OPENED_ON_USE,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(veyra_opened_on_use INTERFACE $<TARGET_PROPERTY:PkgConfig::OPENED_ON_USE,INTERFACE_COMPILE_OPTIONS>)
target_link_libraries(veyra_opened_on_use INTERFACE ${CMAKE_DL_LIBS})
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto libssl)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium)
