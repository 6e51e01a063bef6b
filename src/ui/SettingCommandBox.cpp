/*
 * Provides a combo box of the commands a setting line can begin with. Each item's text is the bare
 * command word, the command itself is kept as an int in CommandRole, and its description is the
 * tooltip. The delegate draws list entries as word and description, so the open list explains each
 * command while the closed box stays short. offer rebuilds the items for a game and showCommand
 * picks one, both with signals blocked and calling describeShown themselves; a choice by the
 * player reaches describeShown through currentIndexChanged instead.
 */
#include "ui/SettingCommandBox.h"

#include "games/GameEngine.h"
#include "games/GameProfile.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// offer stores each command here, and findData and currentData look it up by this role.
constexpr int CommandRole = Qt::UserRole;

// The list says what each command does; the box itself shows the command alone.
class DescribedCommandDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto command = SettingCommand(index.data(CommandRole).toInt());
        // Only the drawn text changes; the item's own text, which the closed box shows, stays the
        // word alone.
        option->text = SettingCommandBox::tr("%1 – %2").arg(SettingCommandBox::word(command),
                                                            SettingCommandBox::description(command));
    }
};

} // namespace

SettingCommandBox::SettingCommandBox(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("cmbCommand"));
    setAccessibleName(tr("Command"));
    setItemDelegate(new DescribedCommandDelegate(this));
    connect(this, &QComboBox::currentIndexChanged, this, &SettingCommandBox::describeShown);
}

void SettingCommandBox::describeShown()
{
    const SettingCommand shown = command();
    const QString text = description(shown);
    setToolTip(tr("%1: %2").arg(word(shown), text));
    setAccessibleDescription(text);
}

QList<SettingCommand> SettingCommandBox::commandsOf(GameEngine game)
{
    const ConsoleTraits &console = game.console();
    // id's Quake sets a variable by its name; the QuakeWorld engines also have set.
    if (!console.hasSet)
        return {SettingCommand::Bare, SettingCommand::Set};
    QList<SettingCommand> commands;
    if (console.hasSeta)
        commands.append(SettingCommand::Seta);
    commands.append(SettingCommand::Set);
    // Only sets and setu among the engine's named commands become entries, in the engine's order,
    // between Set and Bare; any other name is skipped.
    for (const char *command : console.setCommands) {
        if (QLatin1String(command) == QLatin1String("sets"))
            commands.append(SettingCommand::Sets);
        else if (QLatin1String(command) == QLatin1String("setu"))
            commands.append(SettingCommand::Setu);
    }
    commands.append(SettingCommand::Bare);
    return commands;
}

void SettingCommandBox::offer(GameEngine game, SettingCommand shown)
{
    QList<SettingCommand> commands = commandsOf(game);
    // Game is never appended. A command the game lacks is added last so a row read from a file
    // keeps it: Seta shown for an engine with set but no seta gives Set, Bare, Seta.
    if (shown != SettingCommand::Game && !commands.contains(shown))
        commands.append(shown);
    // Blocked so clearing and refilling emit no currentIndexChanged for each step; showCommand
    // describes the result once.
    const QSignalBlocker quiet(this);
    clear();
    for (const SettingCommand command : commands) {
        addItem(word(command));
        setItemData(count() - 1, int(command), CommandRole);
        setItemData(count() - 1, description(command), Qt::ToolTipRole);
    }
    showCommand(shown);
}

void SettingCommandBox::showCommand(SettingCommand command)
{
    const int index = findData(int(command), CommandRole);
    const QSignalBlocker quiet(this);
    // A command not offered falls back to the first entry.
    setCurrentIndex(index >= 0 ? index : 0);
    describeShown();
}

SettingCommand SettingCommandBox::command() const
{
    const QVariant data = currentData(CommandRole);
    // With no current item the box reads as Bare.
    return data.isValid() ? SettingCommand(data.toInt()) : SettingCommand::Bare;
}

QString SettingCommandBox::word(SettingCommand command)
{
    // Game and Bare both show the same word, as neither puts a command before the name.
    if (command == SettingCommand::Bare || command == SettingCommand::Game)
        return tr("none");
    return QString::fromUtf16(settingCommandWord(command));
}

QString SettingCommandBox::description(SettingCommand command)
{
    switch (command) {
    case SettingCommand::Seta:
        return tr("saved by the game");
    case SettingCommand::Set:
        return tr("only sets the value");
    case SettingCommand::Sets:
        return tr("shown in the server browser");
    case SettingCommand::Setu:
        return tr("sent with your player info");
    case SettingCommand::Game:
    case SettingCommand::Bare:
        break;
    }
    // Game and Bare fall through to this shared text.
    return tr("the name alone: a variable of the game, or a command");
}

void SettingCommandBox::fitList()
{
    QAbstractItemView *list = view();
    // sizeHintForColumn measures what the delegate draws, word and description together; the
    // scroll bar's width is added so the longest line is not cut when the bar shows.
    list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width());
}
