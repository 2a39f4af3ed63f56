#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A command line that makes no sense.
struct Usage_Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The `--name value` pairs that follow a subcommand.
class Options {
public:
    /// Takes only the options that `usage` names. If that opens with an operand, such as DIR, the first word
    /// is kept under its name.
    Options(std::span<char* const> words, std::string_view usage);

    std::string text(const std::string& name, const std::string& otherwise = "") const;
    long long number(const std::string& name, long long otherwise) const;

    /// The chapter that `--only` names, or all of them.
    template <typename Chapters>
    auto chosen(const Chapters& chapters) const
    {
        const std::string only = text("--only");
        std::vector<typename Chapters::value_type> wanted;
        for (const auto& chapter : chapters) {
            if (only.empty() || only == chapter.name) {
                wanted.push_back(chapter);
            }
        }
        if (wanted.empty()) {
            throw Usage_Error("there is no chapter " + only);
        }
        return wanted;
    }

private:
    std::map<std::string, std::string> values;
};
