#pragma once

class Game;
class Ini;

// How a campaign is laid out in its file. Both need every level record.

/// Keys that are not the campaign's keep what they held.
void write_campaign(const Game& game, Ini& file);

/// A value that is missing or out of its range takes its default or the nearest valid one.
void read_campaign(Game& game, const Ini& file);

/// Whether anything in the file is part of a campaign.
bool holds_campaign(const Ini& file);
