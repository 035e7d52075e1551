// The game's own code; its folders fill as it is written.
