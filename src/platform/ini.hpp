#pragma once

#include <map>
#include <string>
#include <string_view>

/// The contents of an INI file: numbers and strings by section and key.
class Ini {
public:
    Ini() = default;

    /// Takes what can be understood of `text`, which may be anything, and ignores the rest.
    explicit Ini(std::string_view text);

    std::string text() const;

    bool has_section(const std::string& section) const { return sections.contains(section); }

    /// `fallback` when the key is missing or does not hold a finite number.
    double read_number(const std::string& section, const std::string& key, double fallback = 0) const;
    std::string read_string(const std::string& section, const std::string& key,
                            const std::string& fallback = "") const;

    void write_number(const std::string& section, const std::string& key, double value);
    void write_string(const std::string& section, const std::string& key, const std::string& value);
    void delete_section(const std::string& section);

    friend bool operator==(const Ini&, const Ini&) = default;

private:
    std::map<std::string, std::map<std::string, std::string>> sections;
};
