/*
 * connectTableToGame joins each command signal of the table window to the controller slot of the
 * same meaning, plus the cards' landings. It keeps no state, and after this call the window and
 * the game never refer to each other directly.
 */
#include "tablewiring.h"

#include "gamecontroller.h"
#include "tablewindow.h"

void connectTableToGame(TableWindow &window, GameController &game)
{
    // qOverload picks the no-argument newGame, which is needed because the name is overloaded.
    QObject::connect(&window, &TableWindow::newGameChosen, &game, qOverload<>(&GameController::newGame));
    QObject::connect(&window, &TableWindow::numberedGameChosen, &game, &GameController::chooseGameNumber);
    QObject::connect(&window, &TableWindow::loadChosen, &game, &GameController::loadGame);
    QObject::connect(&window, &TableWindow::saveChosen, &game, &GameController::saveGame);
    QObject::connect(&window, &TableWindow::betPressed, &game, &GameController::bet);
    QObject::connect(&window, &TableWindow::drawPressed, &game, &GameController::drawCard);
    QObject::connect(&window, &TableWindow::standPressed, &game, &GameController::stand);
    QObject::connect(&window, &TableWindow::nextPressed, &game, &GameController::nextRound);
    QObject::connect(&window, &TableWindow::forwardPressed, &game, &GameController::moveForward);
    QObject::connect(&window, &TableWindow::stakeChosen, &game, &GameController::chooseStake);
    // The game hears when each animated card arrives, so it can go on with the round after the
    // flight rather than before.
    QObject::connect(&window, &TableWindow::cardLanded, &game, &GameController::cardLanded);
}
