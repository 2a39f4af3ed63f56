#include "playtest/subcommands.hpp"

bool run_campaign(const Options& /*options*/)
{
    return false;
}
