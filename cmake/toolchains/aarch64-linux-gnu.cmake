# Cross build for 64-bit ARM Linux (Raspberry Pi OS 64-bit, Linux phones) on
# an x86-64 Debian 12 or 13 machine, with Debian's cross compiler and the
# arm64 libraries of its multiarch packages (scripts/deps.sh,
# zenitrion_install_build_deps arm64). The presets arm64 and ci-arm64
# use it.
#
# Qt's build-time tools (moc, uic, rcc) are the build machine's own
# (QT_HOST_PATH). Tests and build steps that run a program of the build run
# it under qemu-aarch64 (Debian's qemu-user); -L / lets its dynamic loader
# find the arm64 libraries where multiarch installs them. The program that
# turns the pictures into raw pixels is built for the build machine
# (assets/CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64 -L /)
set(QT_HOST_PATH /usr)
# pkg-config, which Qt's package files consult, reads the arm64 libraries'
# descriptions only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
