#pragma once

#include "games/GameEngine.h"
#include "app/SettingForm.h"

#include <QComboBox>

// The command a Quake setting's line begins with, as the item editor shows it and lets the player choose
// it: the box shows the command itself ("seta"), its list says what each does ("seta – saved by the
// game", "sets – shown in the server browser"). It offers the commands of the setup's game in the engine
// it is played in, and any other a row read from a file already has.
class SettingCommandBox : public QComboBox
{
    Q_OBJECT

public:
    explicit SettingCommandBox(QWidget *parent = nullptr);

    // Offers the commands of the game, and also, when it is not one of them, the command shown.
    void offer(GameEngine game, SettingCommand shown);
    // The command shown; Bare for none.
    SettingCommand command() const;
    // Shows the command (the first offered for one that is not).
    void showCommand(SettingCommand command);

    // What the box shows for a command ("seta", "(none)"), and what the command does.
    static QString word(SettingCommand command);
    static QString description(SettingCommand command);
    // The commands the game has for setting a variable, in the order they are offered: the game's own
    // form for a setting the player wants kept comes first.
    static QList<SettingCommand> commandsOf(GameEngine game);

    // The list as wide as its longest line, where the screen allows.
    void fitList();

private:
    // The tooltip and the description a screen reader gives say what the command shown does.
    void describeShown();
};
