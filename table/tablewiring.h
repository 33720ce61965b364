#pragma once

class GameController;
class TableWindow;

// The player's commands from the table window to the game, and the cards'
// landings: the one place the two are joined. The game's own messages go
// back through the TableView seam.
void connectTableToGame(TableWindow &window, GameController &game);
