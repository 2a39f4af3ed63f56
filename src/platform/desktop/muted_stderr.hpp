#pragma once

/// Silences stderr while it lives. Drivers print a page about each device they fail to find, which would bury
/// the one line that tells the player what is wrong.
class Muted_Stderr {
public:
    Muted_Stderr();
    Muted_Stderr(const Muted_Stderr&) = delete;
    Muted_Stderr& operator=(const Muted_Stderr&) = delete;
    ~Muted_Stderr();

private:
    int original;
};
