# The Debian package: `cpack -G DEB` in the build tree makes pairlore_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pairlore)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pairlore developers")
set(CPACK_PACKAGE_CONTACT "The Pairlore developers <pairlore@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://pairlore.github.io/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see how well two people match, judged from their birthdates")
set(CPACK_PACKAGE_DESCRIPTION [=[
Pairlore is a small desktop program that tells how well two people match,
judged from their birthdates alone. For each person it works out the western
sun sign, the animal of the lunar year of birth, a day number and a birth
number, and five fixed pair rules turn them into a score from -3 to +3. The
result shows as a red heart on a seven-position compatibility scale, with a
verdict from a mismatch to an excellent match.

The package also holds pairlore-cli, which gives the same readings on the
command line: explained step by step, as JSON, in batches, or as a picture.]=])
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
