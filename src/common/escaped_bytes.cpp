#include "escaped_bytes.h"

std::string escaped_bytes(std::string_view bytes)
{
    static constexpr char hex_digits[] = "0123456789abcdef";
    std::string shown;
    for (const char byte : bytes) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c == '\\' || c == '"') {
            shown += '\\';
            shown += byte;
        } else if (c >= 0x20 && c < 0x7F) {
            shown += byte;
        } else {
            shown += "\\x";
            shown += hex_digits[c >> 4];
            shown += hex_digits[c & 0xF];
        }
    }
    return shown;
}
