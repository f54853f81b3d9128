# The Debian package of the program, made by CPack from the install rules (`make package`).
# Its version is the project's; its dependencies are what dpkg-shlibdeps finds the executables
# linked against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "Korvel developers")
set(CPACK_PACKAGE_CONTACT "Korvel developers <korvel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animated wave (Lee) shortest-path search on a cell map")
# The long description, wrapped as Debian's control files keep it.
set(CPACK_PACKAGE_DESCRIPTION [[
Korvel shows, wave by wave, how the wave-propagation (Lee) algorithm
finds a path of fewest steps between two cells of a map. Walls,
passable cells and the two points are drawn with the mouse; a run
spreads numbered grey waves from the end point until one reaches the
start point, then traces the path back and draws it.

The package also holds korvel-solve, which runs the same search on a
map file without a window, prints the path and can write the map after
the run and its picture, and printable worksheets for a lesson.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_KORVEL_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/package/strip-sections.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations, for its dialogs under an English or a Russian locale, and the font of
# korvel-solve's worksheets, which it reads at its Debian path; the libraries come from
# dpkg-shlibdeps, but for those the programs open by their sonames when they first make a
# picture or a worksheet (picture/picture_libraries.h, worksheet/pdf_library.h): these stand
# here as dpkg-shlibdeps gives them for the functions the programs call.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-dejavu-core, libgif7 (>= 5.1), libpng16-16 (>= 1.6.2-1), zlib1g (>= 1:1.2.2.3), libhpdf-2.3.0 (>= 2.3.0)")

# Installing and packing take what has been built and build nothing more: `make package` builds
# the target korvel_installed first, the package test runs after the whole build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

include(CPack)
