#pragma once

#include <string>

/// A new, empty folder that is removed with all it holds.
class Temporary_Folder {
public:
    Temporary_Folder();
    Temporary_Folder(const Temporary_Folder&) = delete;
    Temporary_Folder& operator=(const Temporary_Folder&) = delete;
    ~Temporary_Folder();

    const std::string& path() const { return location; }

    bool has(const std::string& name) const;
    std::string read(const std::string& name) const;
    void write(const std::string& name, const std::string& text) const;

private:
    std::string location;
};
