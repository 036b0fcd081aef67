# What an install puts down besides the programs and their manual pages, the way
# to take an install away again, and the Debian package `make package` leaves in
# the build folder (cpack -G DEB): both programs stripped, their manual pages, the
# README and the copyright file, with the dependencies dpkg-shlibdeps finds.
configure_file(${PROJECT_SOURCE_DIR}/cmake/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
configure_file(${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake.in ${PROJECT_BINARY_DIR}/uninstall.cmake
               @ONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The Plusform Handicapper authors")
set(CPACK_PACKAGE_CONTACT "The Plusform Handicapper authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rates, ranks and gives odds to the horses of a race")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Two full-screen terminal programs. handicap rates the horses of a race\n"
       "typed in from the racing form with a fixed points formula, ranks them and\n"
       "gives each an odds line. enrol is the order form that handicap starts; it\n"
       "prints a registration form.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
