#pragma once

#include "common/Message.h"

// The reason a file operation failed, as our own translatable text for the usual errno
// values (the original wording is the C library's English, so the original text stays as
// it was), and the C library's text for any other.
Message systemErrorMessage(int error);
