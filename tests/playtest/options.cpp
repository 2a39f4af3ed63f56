/*
 * Turns the words after a subcommand into a map from name to value, checked against the usage
 * text, and reads them back as text or number.
 */
#include "playtest/options.hpp"

#include <charconv>

Options::Options(std::span<char* const> words, std::string_view usage)
{
    if (!usage.empty() && !usage.starts_with('[')) {
        // For a usage of "DIR [--seed N]" this is "DIR"; without a space it is the whole text.
        const std::string operand(usage.substr(0, usage.find(' ')));
        if (words.empty() || std::string_view(words.front()).starts_with("--")) {
            throw Usage_Error(operand + " is missing");
        }
        values[operand] = words.front();
        words = words.subspan(1);
    }
    for (std::size_t k = 0; k < words.size(); k += 2) {
        const std::string name = words[k];
        // The added space keeps "--see" from passing for "--seed".
        if (!name.starts_with("--") || usage.find(name + ' ') == std::string_view::npos) {
            throw Usage_Error("unknown option " + name);
        }
        if (k + 1 == words.size()) {
            throw Usage_Error(name + " needs a value");
        }
        values[name] = words[k + 1];
    }
}

std::string Options::text(const std::string& name, const std::string& otherwise) const
{
    const auto found = values.find(name);
    return found == values.end() ? otherwise : found->second;
}

long long Options::number(const std::string& name, long long otherwise) const
{
    const std::string digits = text(name, std::to_string(otherwise));
    const char* const end = digits.data() + digits.size();
    long long value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Rejects "12x", where reading stops early, an empty value, a negative one and one too large
    // for long long.
    if (error != std::errc{} || stop != end || value < 0) {
        throw Usage_Error(name + " needs a whole number");
    }
    return value;
}
