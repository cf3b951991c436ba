// Bytes as the jury is shown them, in plain text and in JSON alike: printable
// ASCII as it is, except that a backslash and a double quote get a backslash
// before them; every other byte as \xNN in lower-case hexadecimal. The result
// is printable ASCII whatever the bytes, and so valid UTF-8.
#pragma once

#include <string>
#include <string_view>

std::string escaped_bytes(std::string_view bytes);
