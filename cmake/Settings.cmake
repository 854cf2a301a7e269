# Build settings. Change one with -DNAME=value; the code reads them from "platform/Settings.h".
set(ZORVEL_PXINT_KEY "q7Lm2Vx9Rb4Tn6Kd1Hs8Wc3Zf5Gj0PyAe-Uo+Ii7Nr2Mk9Xt4Bv6Dl1Sh8Cw3Fz"
    CACHE STRING "63 printable characters that sign stored integers")
set(ZORVEL_WEB_HOST "https://www.example.com" CACHE STRING "The maker's web host")
set(ZORVEL_POLICY_URL "https://www.example.com/privacy" CACHE STRING "The maker's data policy")
set(ZORVEL_ENGINE_POLICY_URL "https://www.example.com/engine-privacy" CACHE STRING "The engine's data policy")

# Environment variables of the same names override these three when a program starts.
set(ZORVEL_SYNC_HOST "http://127.0.0.1:8470" CACHE STRING "The sync service: https, or plain http on loopback")
set(ZORVEL_STATIC_HOST "" CACHE STRING "The static files; empty for the sync host followed by /static/")
set(ZORVEL_SYNC_KEY "local-play-only-Tz4Kq8Wm1Rv6Bn3Xd9Hs2Lf7Gc5Jp0Yw4Nk8Dr1Vt6Mb3Qx9"
    CACHE STRING "64 printable characters shared with the sync service; the default is for local play only")

configure_file(${PROJECT_SOURCE_DIR}/src/platform/Settings.h.in ${PROJECT_BINARY_DIR}/generated/platform/Settings.h @ONLY)
