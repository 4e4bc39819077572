/*
 * Turns an errno value into a message: a translatable one when the table knows both the number and
 * the C library's wording, otherwise a literal with that wording.
 */
#include "common/SystemError.h"

#include <cerrno>
#include <cstring>

Message systemErrorMessage(int error)
{
    struct Known {
        int error;
        const char* text;
    };
    // The context given here must stay the one in the returned message, or the translation is not
    // found.
    static const Known known[] = {
        {ENOENT, SUITE_TRANSLATE_NOOP("Fault", "No such file or directory")},
        {EACCES, SUITE_TRANSLATE_NOOP("Fault", "Permission denied")},
        {EPERM, SUITE_TRANSLATE_NOOP("Fault", "Operation not permitted")},
        {EISDIR, SUITE_TRANSLATE_NOOP("Fault", "Is a directory")},
        {ENOTDIR, SUITE_TRANSLATE_NOOP("Fault", "Not a directory")},
        {ENOSPC, SUITE_TRANSLATE_NOOP("Fault", "No space left on device")},
        {EDQUOT, SUITE_TRANSLATE_NOOP("Fault", "Disk quota exceeded")},
        {EROFS, SUITE_TRANSLATE_NOOP("Fault", "Read-only file system")},
        {ENAMETOOLONG, SUITE_TRANSLATE_NOOP("Fault", "File name too long")},
        {ELOOP, SUITE_TRANSLATE_NOOP("Fault", "Too many levels of symbolic links")},
        {EIO, SUITE_TRANSLATE_NOOP("Fault", "Input/output error")},
        {EMFILE, SUITE_TRANSLATE_NOOP("Fault", "Too many open files")},
        {ENOMEM, SUITE_TRANSLATE_NOOP("Fault", "Cannot allocate memory")},
        {ETXTBSY, SUITE_TRANSLATE_NOOP("Fault", "Text file busy")},
        {EBUSY, SUITE_TRANSLATE_NOOP("Fault", "Device or resource busy")},
    };
    // The wording is compared too, so a C library that words an error differently, or answers in
    // another language, gets its own text shown.
    for (const Known& k : known)
        if (k.error == error && std::string_view(k.text) == std::strerror(error))
            return Message{"Fault", k.text, {}};
    // The literal holds a std::string, so a later strerror call cannot change it.
    return Message::literal(std::strerror(error));
}
