# The Debian package, made by `cpack -G DEB` from the same install as `cmake --install`.
set(CPACK_PACKAGE_NAME orvantis)
set(CPACK_PACKAGE_VENDOR "Orvantis")
set(CPACK_PACKAGE_CONTACT "Orvantis <orvantis@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "descriptive statistics and statistical quality control at the terminal")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A family of programs for descriptive statistics, probability plots, control charts, "
    "acceptance sampling, confidence intervals and contingency tables, drawn in the "
    "terminal. Data sets are plain text files in the current folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs without their symbols, as Debian ships programs.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libpng16-16, zlib1g")
endif()
include(CPack)
