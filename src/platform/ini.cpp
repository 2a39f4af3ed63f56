/*
 * Converts between INI text and nested maps of strings; the SimpleIni parser exists only during
 * the constructor and text(). Numbers have no storage of their own: write_number formats one and
 * stores it through write_string, and read_number parses what read_string finds. Because the maps
 * are sorted, sections and keys are handed to the writer in name order, whatever order they came
 * in.
 */
#include "platform/ini.hpp"

// The text is kept as bytes, so the library needs no converter.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <array>
#include <charconv>
#include <cmath>

namespace {

std::string_view without_quotes(std::string_view value)
{
    // The size test comes first because front() on an empty view is undefined, and because a lone
    // quote would otherwise count as its own closing partner.
    const bool is_quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return is_quoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace

Ini::Ini(std::string_view text)
{
    CSimpleIniCaseA file;
    file.LoadData(text.data(), text.size());

    CSimpleIniCaseA::TNamesDepend names;
    file.GetAllSections(names);
    for (const auto& name : names) {
        for (const auto& [key, value] : *file.GetSection(name.pItem)) {
            // The parser's strings live only as long as `file`, so they are copied here. A section
            // without keys never gets this far and is therefore absent from the map.
            sections[name.pItem][key.pItem] = without_quotes(value);
        }
    }
}

std::string Ini::text() const
{
    CSimpleIniCaseA file;
    file.SetSpaces(false);
    for (const auto& [section, values] : sections) {
        for (const auto& [key, value] : values) {
            file.SetValue(section.c_str(), key.c_str(), value.c_str());
        }
    }
    std::string result;
    file.Save(result);
    return result;
}

double Ini::read_number(const std::string& section, const std::string& key, double fallback) const
{
    const std::string digits = read_string(section, key);
    const char* const end = digits.data() + digits.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Trailing characters, as in 12px, leave `stop` short of `end` and give the fallback. The
    // words inf and nan do parse, so isfinite has to refuse them.
    return error == std::errc{} && stop == end && std::isfinite(number) ? number : fallback;
}

std::string Ini::read_string(const std::string& section, const std::string& key,
                             const std::string& fallback) const
{
    const auto values = sections.find(section);
    if (values == sections.end()) {
        return fallback;
    }
    const auto value = values->second.find(key);
    return value == values->second.end() ? fallback : value->second;
}

void Ini::write_number(const std::string& section, const std::string& key, double value)
{
    // The shortest digits that read back as the same number, in any locale.
    std::array<char, 32> digits{};
    // The shortest form of a double takes at most 24 characters, so the buffer suffices and the
    // error code is not looked at.
    char* const end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    write_string(section, key, {digits.data(), end});
}

void Ini::write_string(const std::string& section, const std::string& key, const std::string& value)
{
    sections[section][key] = value;
}

void Ini::delete_section(const std::string& section)
{
    sections.erase(section);
}
