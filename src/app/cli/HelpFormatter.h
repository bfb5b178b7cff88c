// The layout of mirvex-cli --help, which help2man also turns into the manual
// page mirvex-cli(6): option names as "-o, --output" (help2man sets each in
// bold), and no "Excludes:" list after them, which would crowd the option's
// line; the program names the conflict when one is given.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace mirvex {

class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option_name(const CLI::Option* option, bool positional) const override {
        std::string name = CLI::Formatter::make_option_name(option, positional);
        for (std::size_t comma = name.find(','); comma != std::string::npos;
             comma = name.find(',', comma + 1)) {
            name.insert(comma + 1, " ");
        }
        return name;
    }

    // The list of excluded options comes last in CLI11's text.
    std::string make_option_opts(const CLI::Option* option) const override {
        const std::string opts = CLI::Formatter::make_option_opts(option);
        return opts.substr(0, opts.find(" " + get_label("Excludes") + ":"));
    }
};

}  // namespace mirvex
