# Build settings. Change one with -DNAME=value; the code reads them from "platform/Settings.h".
set(ZORVEL_PXINT_KEY "q7Lm2Vx9Rb4Tn6Kd1Hs8Wc3Zf5Gj0PyAe-Uo+Ii7Nr2Mk9Xt4Bv6Dl1Sh8Cw3Fz"
    CACHE STRING "63 printable characters that sign stored integers")
set(ZORVEL_WEB_HOST "https://www.example.com" CACHE STRING "The maker's web host")

configure_file(${PROJECT_SOURCE_DIR}/src/platform/Settings.h.in ${PROJECT_BINARY_DIR}/generated/platform/Settings.h @ONLY)
