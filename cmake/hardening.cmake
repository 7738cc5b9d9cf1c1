# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening of everything built for Linux, as Debian builds its packages:
# checked string and memory functions, a stack protector, control-flow
# protection, position-independent executables, and relocations resolved at
# start and then made read-only.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    include(CheckCXXCompilerFlag)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)

    # The checked functions need the optimiser; the sanitizers check more.
    if(NOT PIKTO_SANITIZE)
        add_compile_options(
            "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    endif()
    add_compile_options(-fstack-protector-strong)
    # Control-flow protection exists on x86 only.
    check_cxx_compiler_flag(-fcf-protection PIKTO_HAVE_CF_PROTECTION)
    if(PIKTO_HAVE_CF_PROTECTION)
        add_compile_options(-fcf-protection)
    endif()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
