#pragma once

// Gives the scene a store folder of its own holding the chosen indices, NIFTY BANK then
// NIFTY 50, for the scenes that show the market-watch screen's index strip.
void storeChosenIndices();
