// Writes the table of ASCII spellings that file names are made with: for
// every code point outside ASCII that GLib's transliteration (g_str_to_ascii
// in the "C" locale, the same whatever the user's language) spells in ASCII,
// that spelling. The table is compiled into the core, so the desktop, the
// command line and the web page (which has no GLib) name files alike.
//
//   mirvex-ascii-table OUTPUT
//
// GLib's lookup may also match two characters at once; the tool checks every
// pair of spelt characters and refuses to write a table that would miss such
// a pair, so the table never spells a name differently from GLib.
#include <glib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Spelling {
    gunichar codePoint;
    std::string ascii;
};

std::string Utf8Of(gunichar codePoint) {
    char bytes[8];
    const gint length = g_unichar_to_utf8(codePoint, bytes);
    return std::string(bytes, static_cast<std::size_t>(length));
}

std::string ToAscii(const std::string& text) {
    gchar* ascii = g_str_to_ascii(text.c_str(), "C");
    std::string result(ascii);
    g_free(ascii);
    return result;
}

// A C++ string literal of ASCII text: quotes and backslashes escaped, and
// anything unprintable as an octal escape.
std::string Literal(const std::string& text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (c >= 0x20 && c < 0x7f) {
            literal += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(c));
            literal += escape;
        }
    }
    return literal + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mirvex-ascii-table OUTPUT\n";
        return 2;
    }
    // GLib spells a character it does not know as "?", which a file name's
    // rule treats as any other separator: such characters stay out.
    std::vector<Spelling> table;
    for (gunichar codePoint = 0x80; codePoint <= 0x10FFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        std::string ascii = ToAscii(Utf8Of(codePoint));
        if (ascii != "?") table.push_back({codePoint, std::move(ascii)});
    }
    for (const Spelling& first : table) {
        const std::string head = Utf8Of(first.codePoint);
        for (const Spelling& second : table) {
            if (ToAscii(head + Utf8Of(second.codePoint)) != first.ascii + second.ascii) {
                std::cerr << "mirvex-ascii-table: GLib spells U+" << std::hex << first.codePoint
                          << " U+" << second.codePoint
                          << " together, which a table of single characters cannot hold.\n";
                return 1;
            }
        }
    }

    // Written beside the target and moved over it when whole, so a failed run
    // never leaves a table the build would take for finished.
    const std::string temporary = std::string(argv[1]) + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << "// Written by mirvex-ascii-table from GLib " << glib_major_version << "."
        << glib_minor_version << "." << glib_micro_version
        << " (g_str_to_ascii, locale \"C\"); do not edit.\n";
    for (const Spelling& spelling : table) {
        char codePoint[16];
        std::snprintf(codePoint, sizeof codePoint, "0x%05X", spelling.codePoint);
        out << "{" << codePoint << ", " << Literal(spelling.ascii) << "},\n";
    }
    out.close();
    if (!out || std::rename(temporary.c_str(), argv[1]) != 0) {
        std::cerr << "mirvex-ascii-table: cannot write " << argv[1] << "\n";
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
