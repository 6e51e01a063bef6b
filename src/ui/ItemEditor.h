#pragma once

#include "app/ConfigItem.h"
#include "app/ItemType.h"
#include "app/Game.h"
#include "commands/StartupState.h"
#include "formats/ValueNote.h"
#include "ui/ChangeRecorder.h"

#include <QDialog>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class ConfigListWidget;
class QAbstractItemModel;
struct ProgramState;
class QAction;
class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class SetupScripts;
class SettingCommandBox;
class UserInteraction;

// The item editor: the type and the two texts of one row of the item list, with a panel per item type.
// It is made once, then only shown and hidden, and it is modeless: the user works on in the main window
// while it is open.
//
// The editor keeps hold of the row it loaded. Apply and OK write into that row wherever sorting, new
// rows or removals have moved it since, and write nothing when it was removed.
class ItemEditor : public QDialog
{
    Q_OBJECT

public:
    // state: where the editor reads the game the setup is for.
    ItemEditor(ConfigListWidget *list, UserInteraction &interaction, const ProgramState &state,
               QWidget *parent = nullptr);
    ~ItemEditor() override;

    // Fills the list of known setting names from the "sets" file in the folder. When the file cannot be
    // read it says so and the editor works on with what it got.
    void loadSettingNames(const QString &programFolder);
    // Loads the selected row of the item list into all four panels and chooses the panel of its type,
    // dropping whatever was not applied. False, with nothing changed, when no row is selected.
    bool loadSelectedRow();
    // Shows the editor beside the main window, or brings it to the front when it is open already.
    void present();

    // The type chosen in the editor, an item type index.
    ItemType itemType() const;
    // The item the fields of the chosen type make, as Apply writes it.
    ConfigItem currentItem() const;
    // The key name shown for a key binding, as it stands in the field.
    QString keyName() const;
    // The key name chosen last in the key chooser; it lasts as long as the editor, across openings.
    const QString &chosenKey() const { return m_chosenKey; }

    // Writes the fields into the loaded row: the type, then the item, then the configuration. An item
    // whose line the game would not run whole is refused with a box: false then, and nothing written.
    bool apply();
    // Makes each write into the list a step of the setup's undo history.
    void setChangeRecorder(ChangeRecorder recorder) { m_recordChange = std::move(recorder); }
    // Where the key chooser learns which keys the game's own files bind at start-up.
    using GameKeys = std::function<QList<StartupState::Entry>()>;
    void setGameKeys(GameKeys gameKeys) { m_gameKeys = std::move(gameKeys); }
    // What the editor's Scripts button opens: the setup's scripts at a glance. Without it the button is hidden.
    using ScriptsOpener = std::function<void(QWidget *owner)>;
    void setScriptsOpener(ScriptsOpener opener);
    // Applies, then hides the editor.
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Puts the focus into the first text field of the panel shown, its name selected.
    void focusFirstField();
    // The editor was presented and has not been the active window since.
    bool m_focusOnActivation = false;
    void buildControls();
    void fitTypeCaptions();
    void setType(ItemType type);
    void showPanelOf(ItemType type);
    void chooseKey();
    // The key name as written: the game's spelling of a name it knows, otherwise what was typed.
    QString spelledKeyName() const;
    void spellKeyName();
    void pickSettingName(int index);
    // The setting-name list for the setup's game: its settings first, the other games' marked after.
    void fillSettingList();
    // The sets file's entry for a setting name, the setup's game's where there is one.
    QString settingEntry(const QString &name, bool *forGame) const;
    // What the setting chosen does, or that the game lacks it.
    void showSettingHint();
    // The command a line of the loaded row's setting begins with; for a setting made in the program, the
    // game's own form for the name typed.
    SettingCommand loadedSettingCommand() const;
    // The command shown: the player's choice, or the loaded row's.
    SettingCommand shownSettingCommand() const { return m_chosenCommand.value_or(loadedSettingCommand()); }
    // The form of the setting the fields make: the loaded row's, unless the player chose another command.
    SettingForm settingForm() const;
    // Whether the game knows the key, keeps it for itself, or has it bound in other rows too.
    void showKeyHint();
    static void setHint(QLabel *label, const QString &text);
    // What the editor says of an item whose line is longer than the game runs as one command.
    std::optional<QString> lineTooLong() const;
    void showLineWarning();
    // Shows or hides the warning sign beside a field.
    void showWarning(QAction *warning, bool shown);
    // Shows the note of the loaded row beside the value fields, or hides the note fields.
    void showNote(const QString &note);
    // The setup's scripts as the list holds them; made again after the list changed.
    const SetupScripts &scripts() const;
    // What the key or the alias being edited runs, under its fields.
    void showRuns();
    // The faults the check finds in the scripts of the item being edited, beside its field.
    void checkScripts();
    // The configuration of a value field with the note beside it.
    QString withNote(const QString &value, std::size_t field) const;

    ConfigListWidget *m_list;
    UserInteraction &m_interaction;
    const ProgramState &m_state;
    QPersistentModelIndex m_row;
    ChangeRecorder m_recordChange;
    GameKeys m_gameKeys;
    ScriptsOpener m_openScripts;
    QPushButton *m_scriptsButton = nullptr;
    QString m_chosenKey;
    bool m_placed = false;
    bool m_settingListFitted = true;

    std::array<QRadioButton *, 4> m_types{};
    std::array<QWidget *, 4> m_panels{};
    QPushButton *m_chooseKey = nullptr;
    QLineEdit *m_keyName = nullptr;
    QAction *m_keyWarning = nullptr;
    QCompleter *m_keyCompleter = nullptr;
    QLabel *m_keyHint = nullptr;
    QStringList m_settingEntries;
    std::optional<Game> m_listGame;
    QCompleter *m_settingCompleter = nullptr;
    QLabel *m_settingHint = nullptr;
    QLineEdit *m_binding = nullptr;
    QComboBox *m_setting = nullptr;
    SettingCommandBox *m_command = nullptr;
    SettingForm m_loadedForm;
    std::optional<SettingCommand> m_chosenCommand;
    QLineEdit *m_value = nullptr;
    QLineEdit *m_alias = nullptr;
    QLineEdit *m_aliasCommand = nullptr;
    QLineEdit *m_comment = nullptr;
    std::array<QAction *, 4> m_lineWarnings{};
    QSet<QString> m_aliasNames; // lower case
    // The note after the loaded row's value, and the fields that show it beside the value of the key
    // binding, the setting and the alias.
    ValueNote m_loadedNote;
    std::array<QLineEdit *, 3> m_noteFields{};
    // "Runs:" under the binding's and the alias's fields, and the warnings of the scripts' faults beside
    // them; the check runs when the player pauses.
    std::array<QLabel *, 2> m_runs{};
    std::array<QAction *, 2> m_scriptWarnings{};
    std::array<QString, 2> m_scriptFaults;
    QTimer *m_scriptCheck = nullptr;
    QPointer<QAbstractItemModel> m_listModel;
    mutable std::unique_ptr<SetupScripts> m_scripts;
    mutable Game m_scriptsGame = Game::Quake1;
};
