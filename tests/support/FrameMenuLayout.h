#pragma once
// A small layout of the frame menu (view 7) with every node the view looks up, under the parents it
// expects them, and the particle file its jigsaw panel plays. Positions are in the 640 x 960 design
// space; the buttons take touches.
#include <string>

#include "engine/base/Vec2.h"
#include "support/FixtureFiles.h"

// The layout document.
std::string FrameMenuLayout();
// Writes the files the layout names (the particle file) under the fixture's root.
void WriteFrameMenuFiles(const FixtureFiles &files);

class FrameMenuView;

// What the frame menu shows: the coin counter's text, the bar's height (66 is full), and the
// world point of the last amount flown to the bar (from its log line; (-1, -1) before any).
std::string FrameMenuCoins(const FrameMenuView *menu);
float FrameMenuBarHeight(const FrameMenuView *menu);
engine::Vec2 LastProgressFlightFrom();
// Animation rows 19 to 21 (gift idle, open, reveal) on the small gift skeleton WriteFrameMenuFiles
// writes, as JSON objects to put into an animation table (comma separated, no brackets).
std::string FrameMenuAniRows();
