# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What whoever distributes the packages fills in at configure time. The
# defaults name no one's address and no one's web page: the maintainer's
# address lies under .invalid, which never reaches anyone, and without a
# homepage the packages leave the field out.
set(PIKTO_MAINTAINER "The Pikto developers <maintainer@pikto.invalid>" CACHE STRING
    "Who maintains the packages, as \"Name <address>\"")
set(PIKTO_HOMEPAGE "" CACHE STRING "The packages' web page; none when empty")

# Debian's control file and changelog take the maintainer in this form only.
if(NOT PIKTO_MAINTAINER MATCHES "^[^<>@]+ <[^<>@ ]+@[^<>@ ]+>$")
    message(FATAL_ERROR "PIKTO_MAINTAINER is \"${PIKTO_MAINTAINER}\", not \"Name <address>\"")
endif()
if(PIKTO_HOMEPAGE AND NOT PIKTO_HOMEPAGE MATCHES "^https?://[^ ]+$")
    message(FATAL_ERROR "PIKTO_HOMEPAGE is \"${PIKTO_HOMEPAGE}\", not an http or https address")
endif()
