#include "ui/ItemEditor.h"

#include "app/ItemType.h"
#include "app/ProgramState.h"
#include "app/Translations.h"
#include "app/UserInteraction.h"
#include "formats/GameLine.h"
#include "formats/KeyBindings.h"
#include "formats/Quoting.h"
#include "formats/SetsFile.h"
#include "formats/SetupScripts.h"
#include "games/GameConsole.h"
#include "games/GameKeyNames.h"
#include "games/GameEngine.h"
#include "games/GameProfile.h"
#include "ui/ConfigListWidget.h"
#include "ui/KeyChooser.h"
#include "ui/SettingCommandBox.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"
#include "ui/skin/FontFitting.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyle>
#include <QTimer>

namespace {

// A caption in front of a field; its access key moves the focus to the field.
QLabel *caption(const QString &text, int index, QWidget *parent, int left, int top, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblCap%1").arg(index));
    label->setGeometry(Twips::rect(left, top, 1320, 255));
    label->setBuddy(buddy);
    return label;
}

// Two lines of hints under a panel's first field, wrapped at its width.
QLabel *hint(const char *name, QWidget *panel)
{
    auto *label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(Twips::rect(1380, 375, 5475, 450));
    return label;
}

QLineEdit *field(const char *name, QWidget *panel, int top)
{
    auto *edit = new QLineEdit(panel);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(Twips::rect(1380, top, 5475, 315));
    return edit;
}

// Each panel has two lines of hints under its first field, which move its second row and the buttons down
// by this much from where they stood before there were hints.
constexpr int HintRoom = 465;
// Under the second field, four lines of what the key or the alias runs, and the faults of its scripts, move
// the buttons down again.
constexpr int RunsRoom = 900;

// What a key or an alias runs, under its second field.
QLabel *runs(const char *name, QWidget *panel)
{
    auto *label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(Twips::rect(1380, 735 + HintRoom + 45, 5475, RunsRoom - 60));
    return label;
}

QWidget *panel(const char *name, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(Twips::rect(60, 420, 6855, 735 + HintRoom + RunsRoom));
    // Opaque, so that the comment panel beneath does not show through.
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace

ItemEditor::ItemEditor(ConfigListWidget *list, UserInteraction &interaction, const ProgramState &state,
                       QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_list(list), m_interaction(interaction), m_state(state)
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(tr("Edit item"));
    setModal(false);
    setFixedSize(Twips::toPixels(6990), Twips::toPixels(1635 + HintRoom + RunsRoom));
    // Laid out for a small dialog font: the system's family at 8.25 points.
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);
    buildControls();
    fitTypeCaptions();
    fillSettingList();
}

void ItemEditor::setScriptsOpener(ScriptsOpener opener)
{
    m_openScripts = std::move(opener);
    m_scriptsButton->setVisible(bool(m_openScripts));
}

void ItemEditor::buildControls()
{
    const char *const typeCaptions[] = {QT_TR_NOOP("Key &binding"), QT_TR_NOOP("Quake &setting"),
                                        QT_TR_NOOP("Command &alias"), QT_TR_NOOP("Commen&t")};
    const int typeLefts[] = {1500, 2700, 4080, 5520, 6990};
    for (const ItemType type : ItemTypes) {
        const int i = storedNumber(type);
        auto *option = new QRadioButton(tr(typeCaptions[i]), this);
        option->setObjectName(QStringLiteral("optType%1").arg(i));
        option->setGeometry(Twips::rect(typeLefts[i], 120, typeLefts[i + 1] - typeLefts[i] - 60, 255));
        // Key binding is the type chosen at first, though no panel is shown before a row is loaded.
        option->setChecked(type == ItemType::KeyBinding);
        connect(option, &QRadioButton::toggled, this, [this, type](bool checked) {
            if (checked)
                showPanelOf(type);
        });
        m_types[std::size_t(i)] = option;
    }
    caption(tr("Ty&pe:"), 3, this, 60, 120, m_types[0]);

    // The comment panel is made first, so it lies beneath the other three.
    QWidget *comment = panel("picComment", this);
    comment->setAutoFillBackground(false);
    m_comment = field("txtComment", comment, 0);
    caption(tr("Co&mment:"), 6, comment, 0, 60, m_comment);

    QWidget *binding = panel("picBind", this);
    m_chooseKey = new QPushButton(tr("Choose &key"), binding);
    m_chooseKey->setObjectName(QStringLiteral("cmdKey"));
    m_chooseKey->setGeometry(Twips::rect(1380, 60, 1215, 315));
    m_chooseKey->setAutoDefault(false);
    connect(m_chooseKey, &QPushButton::clicked, this, &ItemEditor::chooseKey);
    // The key's name: chosen with the key chooser, or typed and checked against the game's key names.
    m_keyName = new QLineEdit(QStringLiteral("ESCAPE"), binding);
    m_keyName->setObjectName(QStringLiteral("lblKey"));
    m_keyName->setAlignment(Qt::AlignCenter);
    m_keyName->setGeometry(Twips::rect(2700, 60, 4155, 315));
    // What the player types stays as typed; a name the game knows takes the game's spelling when the
    // field is left ("mouse2" becomes "MOUSE2"), and one it does not know is flagged beside the field.
    connect(m_keyName, &QLineEdit::editingFinished, this, &ItemEditor::spellKeyName);
    m_keyWarning = m_keyName->addAction(QIcon(), QLineEdit::TrailingPosition);
    m_keyWarning->setVisible(false);
    m_keyCompleter = new QCompleter(this);
    m_keyCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_keyCompleter->setModelSorting(QCompleter::UnsortedModel);
    m_keyName->setCompleter(m_keyCompleter);
    connect(m_keyName, &QLineEdit::textChanged, this, &ItemEditor::showKeyHint);
    connect(m_keyName, &QLineEdit::textChanged, this, &ItemEditor::showLineWarning);
    caption(tr("Key &name:"), 7, binding, 0, 120, m_keyName);
    m_keyHint = hint("lblKeyHint", binding);
    m_binding = field("txtBind", binding, 420 + HintRoom);
    caption(tr("D&efinition:"), 2, binding, 0, 480 + HintRoom, m_binding);
    m_runs[0] = runs("lblRuns", binding);

    QWidget *setting = panel("picSetting", this);
    m_setting = new QComboBox(setting);
    m_setting->setObjectName(QStringLiteral("txtItem"));
    m_setting->setEditable(true);
    m_setting->setInsertPolicy(QComboBox::NoInsert);
    // The list shows whole lines with their remarks; only a pick puts a name into the field. Typing
    // completes from the names alone.
    m_setting->setCompleter(nullptr);
    m_settingCompleter = new QCompleter(this);
    m_settingCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_settingCompleter->setModelSorting(QCompleter::UnsortedModel);
    m_setting->lineEdit()->setCompleter(m_settingCompleter);
    // The command the setting's line begins with stands before its name, as in the line itself.
    m_command = new SettingCommandBox(setting);
    m_command->setGeometry(Twips::rect(1380, 0, 1140, 315));
    connect(m_command, &QComboBox::activated, this, [this] {
        m_chosenCommand = m_command->command();
        showLineWarning();
    });
    m_setting->setGeometry(Twips::rect(2580, 0, 4275, 315));
    connect(m_setting, &QComboBox::activated, this, &ItemEditor::pickSettingName);
    connect(m_setting, &QComboBox::editTextChanged, this, &ItemEditor::showSettingHint);
    // A setting made in the program takes the form its name calls for: a command stays a command.
    connect(m_setting, &QComboBox::editTextChanged, this, [this] {
        if (!m_chosenCommand)
            m_command->showCommand(shownSettingCommand());
    });
    const QLabel *settingCaption = caption(tr("&Item:"), 0, setting, 0, 60, m_setting);
    // The caption names the combo box; a screen reader is in the text field inside it.
    m_setting->lineEdit()->setAccessibleName(QString(settingCaption->text()).remove(u'&'));
    m_settingHint = hint("lblDescription", setting);
    m_value = field("txtConfig", setting, 420 + HintRoom);
    caption(tr("Con&figuration:"), 1, setting, 0, 480 + HintRoom, m_value);

    QWidget *alias = panel("picAlias", this);
    m_alias = field("txtAlias", alias, 0);
    caption(tr("A&lias:"), 4, alias, 0, 60, m_alias);
    m_aliasCommand = field("txtCommand", alias, 420 + HintRoom);
    caption(tr("Comman&d:"), 5, alias, 0, 480 + HintRoom, m_aliasCommand);
    m_runs[1] = runs("lblAliasRuns", alias);

    // The faults of the item's scripts stand beside its field, inside the warning of a line too long.
    for (std::size_t i = 0; i < m_scriptWarnings.size(); ++i) {
        m_scriptWarnings[i] = (i == 0 ? m_binding : m_aliasCommand)->addAction(QIcon(), QLineEdit::TrailingPosition);
        m_scriptWarnings[i]->setVisible(false);
    }
    // A line longer than the game runs as one command is not accepted: the field of the item's text says
    // so as the player types.
    const std::pair<QLineEdit *, QAction **> lineFields[] = {{m_binding, &m_lineWarnings[0]},
                                                             {m_value, &m_lineWarnings[1]},
                                                             {m_aliasCommand, &m_lineWarnings[2]},
                                                             {m_comment, &m_lineWarnings[3]}};
    for (const auto &[field, warning] : lineFields) {
        *warning = field->addAction(QIcon(), QLineEdit::TrailingPosition);
        (*warning)->setVisible(false);
        connect(field, &QLineEdit::textChanged, this, &ItemEditor::showLineWarning);
    }
    connect(m_alias, &QLineEdit::textChanged, this, &ItemEditor::showLineWarning);
    connect(m_setting, &QComboBox::editTextChanged, this, &ItemEditor::showLineWarning);

    // What the key or the alias runs follows every key typed; the check of the scripts, which looks at the
    // whole setup, waits until the player pauses.
    m_scriptCheck = new QTimer(this);
    m_scriptCheck->setSingleShot(true);
    m_scriptCheck->setInterval(250);
    connect(m_scriptCheck, &QTimer::timeout, this, &ItemEditor::checkScripts);
    const QLineEdit *const scriptFields[] = {m_keyName, m_binding, m_alias, m_aliasCommand};
    for (const QLineEdit *scriptField : scriptFields) {
        connect(scriptField, &QLineEdit::textChanged, this, &ItemEditor::showRuns);
        connect(scriptField, &QLineEdit::textChanged, m_scriptCheck, qOverload<>(&QTimer::start));
    }
    // A change to the list changes what the scripts run.
    const auto listChanged = [this] {
        m_scripts.reset();
        if (isVisible())
            m_scriptCheck->start();
    };
    QAbstractItemModel *model = m_list->model();
    m_listModel = model;
    connect(model, &QAbstractItemModel::rowsInserted, this, listChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, listChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, listChanged);
    connect(model, &QAbstractItemModel::modelReset, this, listChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, listChanged);

    m_panels = {binding, setting, alias, comment};
    for (QWidget *covering : {binding, setting, alias})
        covering->hide();

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(Twips::rect(1560, 1260 + HintRoom + RunsRoom, 1215, 315));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ItemEditor::accept);
    auto *apply = new QPushButton(tr("Appl&y"), this);
    apply->setObjectName(QStringLiteral("cmdApply"));
    apply->setGeometry(Twips::rect(2880, 1260 + HintRoom + RunsRoom, 1215, 315));
    connect(apply, &QPushButton::clicked, this, &ItemEditor::apply);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(Twips::rect(4200, 1260 + HintRoom + RunsRoom, 1215, 315));
    connect(cancel, &QPushButton::clicked, this, &ItemEditor::reject);
    // The setup's scripts at a glance, over the editor: where the alias being written is used, and what
    // the others run.
    m_scriptsButton = new QPushButton(tr("Sc&ripts..."), this);
    m_scriptsButton->setObjectName(QStringLiteral("cmdScripts"));
    m_scriptsButton->setToolTip(tr("Every alias of the setup, what it runs and which keys and aliases run it"));
    m_scriptsButton->setGeometry(Twips::rect(5520, 1260 + HintRoom + RunsRoom, 1335, 315));
    m_scriptsButton->setAutoDefault(false);
    m_scriptsButton->hide();
    connect(m_scriptsButton, &QPushButton::clicked, this, [this] {
        if (m_openScripts)
            m_openScripts(this);
    });

    // A note after the value, as an imported line may have it, beside the value's field.
    const std::pair<QLineEdit *, QWidget *> valueFields[] = {
        {m_binding, binding}, {m_value, setting}, {m_aliasCommand, alias}};
    for (std::size_t i = 0; i < m_noteFields.size(); ++i) {
        auto *note = new QLineEdit(valueFields[i].second);
        note->setObjectName(QStringLiteral("txtNote%1").arg(i));
        note->setAccessibleName(tr("Note"));
        note->setToolTip(tr("The note after the value: the game skips it. Empty it to drop the note."));
        note->hide();
        connect(note, &QLineEdit::textChanged, this, &ItemEditor::showLineWarning);
        m_noteFields[i] = note;
    }

    QWidget *const tabOrder[] = {m_types[0], m_types[1], m_types[2], m_types[3], m_chooseKey, m_keyName,
                                 m_binding,  m_command,  m_setting,  m_value,    m_alias,     m_aliasCommand,
                                 m_comment,  ok,         apply,      cancel};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Names carry no spaces; the five one-line fields select their text when the focus comes to them.
    // While a name's completions are open, the keys go to their list first (filled, and watched, with
    // the setting names).
    for (QObject *watched : std::initializer_list<QObject *>{m_binding, m_setting, m_setting->lineEdit(),
                                                             m_value, m_alias, m_aliasCommand, m_keyName})
        watched->installEventFilter(this);
}

ItemEditor::~ItemEditor()
{
    // The fields and the list may still signal while the window is taken down; nothing is shown any more.
    m_scriptCheck->stop();
    for (const QObject *sender : std::initializer_list<const QObject *>{m_keyName, m_binding, m_alias,
                                                                          m_aliasCommand})
        disconnect(sender, nullptr, this, nullptr);
    // The list may be gone already, with the main window's other children.
    if (m_listModel)
        disconnect(m_listModel, nullptr, this, nullptr);
}

void ItemEditor::loadSettingNames(const QString &programFolder)
{
    // The remarks in the language the program speaks, where the file has them.
    const SetsFile::Result sets = SetsFile::read(programFolder, Translations::language());
    m_settingEntries = sets.entries;
    fillSettingList();
    m_setting->setCurrentIndex(-1);
    m_setting->setEditText(QString());
    if (sets.complete)
        return;
    QString folder = QDir::toNativeSeparators(programFolder);
    while (folder.size() > 1 && folder.endsWith(QDir::separator()))
        folder.chop(1);
    m_interaction.message(
        tr("SETS file not found!"),
        tr("The sets file was not found in the program folder. You either copied the program itself or you "
           "have erased it after installation. This is not critical, but it should be there, as it contains "
           "the settings for Quake2 (quake1 and 3 settings are also included, but you will have to copy "
           "those to the file yourself...; to ignore this message in the future, create a file named "
           "\"sets\" and place it in the %1 folder)")
            .arg(folder),
        MessageIcon::Information, MessageButtons::Ok);
}

void ItemEditor::fitTypeCaptions()
{
    // The four type options stand at fixed places; where the system's font is wider than the one they
    // were placed for, all four get the same smaller size.
    const QList<QFont> fonts = FontFitting::candidates(font());
    for (const QFont &captions : fonts) {
        bool fits = true;
        for (QRadioButton *option : m_types) {
            option->setFont(captions);
            fits = fits && option->sizeHint().width() <= option->width();
        }
        if (fits)
            return;
    }
}

void ItemEditor::fillSettingList()
{
    const Game game = m_state.game;
    m_listGame = game;
    const QString text = m_setting->currentText();
    const QSignalBlocker quiet(m_setting);
    m_setting->clear();
    // The setup's game's settings first, in file order; then, set apart and marked, the others.
    QStringList others;
    QStringList names;
    QStringList otherNames;
    for (const QString &entry : std::as_const(m_settingEntries)) {
        const QString name = SetsFile::settingName(entry);
        if (SetsFile::isForGame(entry, game)) {
            m_setting->addItem(entry);
            if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
                names.append(name);
        } else {
            others.append(entry);
        }
    }
    if (!others.isEmpty()) {
        m_setting->insertSeparator(m_setting->count());
        m_setting->addItem(tr("Settings of other games:"));
        auto *model = qobject_cast<QStandardItemModel *>(m_setting->model());
        QStandardItem *heading = model->item(m_setting->count() - 1);
        heading->setFlags(Qt::NoItemFlags);
        QFont italic = m_setting->font();
        italic.setItalic(true);
        heading->setFont(italic);
        const QColor muted = palette().color(QPalette::Disabled, QPalette::Text);
        const QString notInGame = tr("Not a setting of %1").arg(GameProfile::of(game).displayName());
        for (const QString &entry : std::as_const(others)) {
            m_setting->addItem(entry);
            m_setting->setItemData(m_setting->count() - 1, muted, Qt::ForegroundRole);
            m_setting->setItemData(m_setting->count() - 1, notInGame, Qt::ToolTipRole);
            const QString name = SetsFile::settingName(entry);
            if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive) &&
                !otherNames.contains(name, Qt::CaseInsensitive))
                otherNames.append(name);
        }
    }
    m_settingCompleter->setModel(new QStringListModel(names + otherNames, m_settingCompleter));
    m_keyCompleter->setModel(new QStringListModel(GameKeyNames::names(game), m_keyCompleter));
    // A new model puts each completer's own look at the keys of its list first again: the editor's goes
    // before it once more.
    for (QCompleter *completer : {m_keyCompleter, m_settingCompleter})
        completer->popup()->installEventFilter(this);
    m_setting->setCurrentIndex(-1);
    m_setting->setEditText(text);
    // Measuring every line takes a while: it waits until the editor shows, which keeps it out of the
    // program's start.
    m_settingListFitted = false;
    showSettingHint();
    showKeyHint();
}

QString ItemEditor::settingEntry(const QString &name, bool *forGame) const
{
    // The entry of the setup's game comes first; failing that, another game's.
    QString other;
    for (const QString &entry : m_settingEntries) {
        if (name.isEmpty() || SetsFile::settingName(entry).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (SetsFile::isForGame(entry, m_state.game)) {
            *forGame = true;
            return entry;
        }
        if (other.isEmpty())
            other = entry;
    }
    *forGame = false;
    return other;
}

void ItemEditor::showSettingHint()
{
    const QString name = m_setting->currentText();
    bool forGame = false;
    const QString entry = settingEntry(name, &forGame);
    QString hint;
    if (!entry.isEmpty()) {
        const QString description = SetsFile::description(entry);
        hint =
            forGame
                ? description
                : tr("Not a setting of %1: %2").arg(GameProfile::of(m_state.game).displayName(), description);
        if (!forGame && description.isEmpty())
            hint = tr("Not a setting of %1").arg(GameProfile::of(m_state.game).displayName());
    }
    setHint(m_settingHint, hint);
    m_setting->setAccessibleDescription(hint);
    m_setting->lineEdit()->setAccessibleDescription(hint);
}

void ItemEditor::showKeyHint()
{
    const Game game = m_state.game;
    const QString key = m_keyName->text();
    const QString gameName = GameProfile::of(game).displayName();
    QString hint;
    bool warning = true;
    if (key.isEmpty()) {
        hint = tr("No key: choose one or type its name.");
    } else if (!GameKeyNames::knows(key, game)) {
        hint = tr("%1 has no key named %2.").arg(gameName, key);
    } else if (GameKeyNames::isReserved(key, game)) {
        hint = tr("%1 keeps this key for itself: a binding of it never runs.").arg(gameName);
    } else {
        warning = false;
        // Other rows that bind the same key: the game keeps the binding it runs last.
        const int own = m_row.isValid() ? m_row.row() + 1 : 0;
        QStringList rows;
        const QList<KeyBindings::Binding> bindings = KeyBindings(*m_list, game).of(key);
        for (const KeyBindings::Binding &binding : bindings) {
            if (binding.row != own)
                rows.append(QString::number(binding.row));
        }
        if (rows.size() == 1)
            hint = tr("Also bound in row %1.").arg(rows.first());
        else if (!rows.isEmpty())
            hint = tr("Also bound in rows %1.").arg(rows.join(QLatin1String(", ")));
        warning = !rows.isEmpty();
    }
    setHint(m_keyHint, hint);
    m_keyName->setAccessibleDescription(hint);
    showWarning(m_keyWarning, warning && !key.isEmpty());
    m_keyWarning->setToolTip(hint);
}

void ItemEditor::setHint(QLabel *label, const QString &text)
{
    // Wrapped over the label's lines; a text longer than they hold (a remark of the player's own in the
    // sets file) ends in an ellipsis and is there in full as the tooltip.
    QString shown = text;
    const QFontMetrics metrics = label->fontMetrics();
    const int lines = std::max(1, label->height() / metrics.lineSpacing());
    const auto fits = [&](const QString &candidate) {
        return metrics.boundingRect(QRect(0, 0, label->width(), 0x7fff), Qt::TextWordWrap, candidate)
                   .height() <= lines * metrics.lineSpacing();
    };
    if (!fits(shown)) {
        QString cut = text;
        while (!cut.isEmpty() && !fits(cut + QChar(0x2026)))
            cut.chop(1);
        shown = cut.trimmed() + QChar(0x2026);
    }
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
    label->setAccessibleName(text);
}

bool ItemEditor::loadSelectedRow()
{
    const int r = m_list->selectedRow();
    if (r <= 0)
        return false;
    // The setup may be for another game since the editor last showed.
    if (m_listGame != m_state.game)
        fillSettingList();
    const ConfigItem row = m_list->row(r);
    // Every panel gets the row's texts, so a change of type keeps them.
    // A value with a note after it shows as the value the player means, the note beside it.
    m_loadedNote = ValueNote::of(row.value);
    m_keyName->setText(row.name);
    m_binding->setText(m_loadedNote.value);
    m_setting->setEditText(row.name);
    m_value->setText(m_loadedNote.value);
    m_alias->setText(row.name);
    m_aliasCommand->setText(m_loadedNote.value);
    showNote(m_loadedNote.note);
    m_comment->setText(Quoting::trimSpaces(QString(row.name + u' ' + row.value)).toString());
    m_row = QPersistentModelIndex(m_list->model()->index(r - 1, 0));
    m_loadedForm = row.form;
    m_chosenCommand.reset();
    // The aliases of the setup: in the games that have aliases, a setting of that name is written as a
    // command.
    m_aliasNames.clear();
    for (int i = 1; i <= m_list->rowCount(); ++i) {
        const ConfigItem other = m_list->row(i);
        if (other.type == ItemType::CommandAlias)
            m_aliasNames.insert(other.name.toLower());
    }
    m_command->offer(GameEngine::of(m_state), shownSettingCommand());
    showKeyHint();
    showRuns();
    checkScripts();
    // A type the editor does not know keeps the type and panel of the previous edit.
    if (row.type != ItemType::None)
        setType(row.type);
    focusFirstField();
    return true;
}

void ItemEditor::focusFirstField()
{
    // The first text field of the panel, its name selected: typed letters go where the player sees them.
    QWidget *const firstField[] = {m_keyName, m_setting, m_alias, m_comment};
    firstField[std::size_t(storedNumber(itemType()))]->setFocus(Qt::OtherFocusReason);
    for (QLineEdit *name : {m_keyName, m_setting->lineEdit(), m_alias})
        name->selectAll();
}

void ItemEditor::present()
{
    if (isVisible())
        raise();
    else
        show();
    activateWindow();
    focusFirstField();
    // The window system may make the editor the active window only later, and the field may lose its
    // selection on the way: it is chosen again then.
    m_focusOnActivation = true;
}

void ItemEditor::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_focusOnActivation) {
        m_focusOnActivation = false;
        focusFirstField();
    }
}

void ItemEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_settingListFitted) {
        // The drop-down list is as wide as its longest line, remarks included, where the screen allows.
        QAbstractItemView *list = m_setting->view();
        list->setTextElideMode(Qt::ElideRight);
        list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width());
        m_settingListFitted = true;
    }
    m_command->fitList();
    // Where the player left it in an earlier run (centred the first time, or when that place is off every
    // screen now); afterwards it stays where the player puts it.
    if (!m_placed) {
        WindowPlacement::restore(this, QStringLiteral("ItemEditor"));
        WindowPlacement::keep(this, QStringLiteral("ItemEditor"));
        m_placed = true;
    }
}

void ItemEditor::setType(ItemType type)
{
    m_types[std::size_t(storedNumber(type))]->setChecked(true);
    showPanelOf(type);
}

void ItemEditor::showPanelOf(ItemType type)
{
    showLineWarning();
    if (m_scriptCheck)
        m_scriptCheck->start();
    for (int i = 0; i < 3; ++i)
        m_panels[std::size_t(i)]->setVisible(i == storedNumber(type));
    // The comment panel stays beneath the others; while covered it takes no keys.
    m_panels[3]->setEnabled(type == ItemType::Comment);
}

ItemType ItemEditor::itemType() const
{
    for (const ItemType type : ItemTypes) {
        if (m_types[std::size_t(storedNumber(type))]->isChecked())
            return type;
    }
    return ItemType::Comment;
}

QString ItemEditor::keyName() const
{
    return m_keyName->text();
}

QString ItemEditor::spelledKeyName() const
{
    const QString typed = m_keyName->text();
    const QString spelled = GameKeyNames::spelling(typed, m_state.game);
    return spelled.isEmpty() ? typed : spelled;
}

void ItemEditor::spellKeyName()
{
    const QString spelled = spelledKeyName();
    if (spelled != m_keyName->text())
        m_keyName->setText(spelled);
}

ConfigItem ItemEditor::currentItem() const
{
    const ItemType type = itemType();
    switch (type) {
    case ItemType::KeyBinding:
        return {type, spelledKeyName(), withNote(m_binding->text(), 0)};
    case ItemType::QuakeSetting:
        return {type, m_setting->currentText(), withNote(m_value->text(), 1), settingForm()};
    case ItemType::CommandAlias:
        return {type, m_alias->text(), withNote(m_aliasCommand->text(), 2)};
    case ItemType::None:
    case ItemType::Comment:
        break;
    }
    return {ItemType::Comment, m_comment->text(), QString()};
}

SettingCommand ItemEditor::loadedSettingCommand() const
{
    if (m_loadedForm.command != SettingCommand::Game)
        return m_loadedForm.command;
    return GameLine(GameEngine::of(m_state), m_aliasNames).keptSettingCommand(m_setting->currentText());
}

SettingForm ItemEditor::settingForm() const
{
    if (!m_chosenCommand || *m_chosenCommand == loadedSettingCommand())
        return m_loadedForm;
    // A value read with its words apart keeps them apart under its new command.
    return SettingForm::of(*m_chosenCommand,
                           m_loadedForm.command != SettingCommand::Game && m_loadedForm.apart);
}

void ItemEditor::showNote(const QString &note)
{
    QLineEdit *const values[] = {m_binding, m_value, m_aliasCommand};
    const QRect whole = Twips::rect(1380, 420 + HintRoom, 5475, 315);
    for (std::size_t i = 0; i < m_noteFields.size(); ++i) {
        QLineEdit *field = m_noteFields[i];
        field->setText(note);
        field->setVisible(!note.isEmpty());
        if (note.isEmpty()) {
            values[i]->setGeometry(whole);
            continue;
        }
        // As wide as the note, up to two fifths of the row.
        const int width = std::min(whole.width() * 2 / 5,
                                   field->fontMetrics().horizontalAdvance(note) + field->sizeHint().height());
        const int gap = Twips::toPixels(60);
        values[i]->setGeometry(whole.adjusted(0, 0, -(width + gap), 0));
        field->setGeometry(whole.right() - width + 1, whole.top(), width, whole.height());
    }
}

QString ItemEditor::withNote(const QString &value, std::size_t field) const
{
    if (!m_noteFields[field])
        return value; // the editor is still being built
    ValueNote parts = m_loadedNote;
    parts.value = value;
    parts.note = m_noteFields[field]->text().trimmed();
    // A note is a comment to the game: it begins with its slashes.
    if (!parts.note.isEmpty() && !parts.note.startsWith(QLatin1String("//")))
        parts.note.prepend(QStringLiteral("// "));
    if (parts.gap.isEmpty())
        parts.gap = QStringLiteral(" ");
    return parts.configuration();
}

std::optional<QString> ItemEditor::lineTooLong() const
{
    const ConfigItem item = currentItem();
    const GameEngine game = GameEngine::of(m_state);
    const QString line = GameLine(game, m_aliasNames).line(item);
    if (line.size() <= GameConsole::LongestCommand)
        return std::nullopt;
    const QLocale locale;
    return tr("The line would be %1 characters long: %2 runs at most %3 characters as one command. Shorten "
              "it, or spread it over several items.")
        .arg(locale.toString(line.size()), game.profile().displayName(),
             locale.toString(GameConsole::LongestCommand));
}

void ItemEditor::showWarning(QAction *warning, bool shown)
{
    // The warning sign is looked up in the icon theme the first time it shows: the look-up tries
    // thousands of files, which the start-up need not wait for.
    if (shown && warning->icon().isNull())
        warning->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    warning->setVisible(shown);
}

void ItemEditor::showLineWarning()
{
    if (!m_lineWarnings.back())
        return; // the editor is still being built
    const std::optional<QString> tooLong = lineTooLong();
    const std::size_t shown = std::size_t(storedNumber(itemType()));
    for (std::size_t i = 0; i < m_lineWarnings.size(); ++i) {
        showWarning(m_lineWarnings[i], tooLong && i == shown);
        m_lineWarnings[i]->setToolTip(tooLong.value_or(QString()));
    }
}

const SetupScripts &ItemEditor::scripts() const
{
    if (!m_scripts || m_scriptsGame != m_state.game) {
        QList<ConfigItem> items;
        items.reserve(m_list->rowCount());
        for (int r = 1; r <= m_list->rowCount(); ++r)
            items.append(m_list->row(r));
        m_scripts = std::make_unique<SetupScripts>(items, GameEngine::of(m_state));
        m_scriptsGame = m_state.game;
    }
    return *m_scripts;
}

void ItemEditor::showRuns()
{
    if (!m_runs[1] || !m_scriptCheck)
        return; // the editor is still being built
    // The text in the field stands in for the row's, which the list still holds until Apply. The faults
    // of the scripts follow on the next line.
    const auto withFaults = [this](const QString &runs, std::size_t panel) {
        return m_scriptFaults[panel].isEmpty() ? runs : runs + u'\n' + m_scriptFaults[panel];
    };
    setHint(m_runs[0],
            withFaults(scripts().keyRuns(spelledKeyName(), m_binding->text(), SetupScripts::Length::Whole), 0));
    const bool hasAlias = GameEngine(m_state.game).console().hasAlias;
    m_runs[1]->setVisible(hasAlias);
    if (hasAlias)
        setHint(m_runs[1], withFaults(scripts().aliasRuns(m_alias->text(), m_aliasCommand->text(),
                                                          SetupScripts::Length::Whole),
                                      1));
}

void ItemEditor::checkScripts()
{
    if (!m_scriptWarnings.back())
        return;
    m_scriptCheck->stop();
    const ItemType type = itemType();
    const int own = m_row.isValid() ? m_row.row() + 1 : 0;
    QList<CheckFinding> findings;
    if (own > 0 && (type == ItemType::KeyBinding || type == ItemType::CommandAlias)) {
        // The whole setup with the item as the fields make it.
        QList<ConfigItem> items;
        items.reserve(m_list->rowCount());
        for (int r = 1; r <= m_list->rowCount(); ++r)
            items.append(r == own ? currentItem() : m_list->row(r));
        findings = SetupScripts(items, GameEngine::of(m_state)).findingsOf(own);
    }
    QStringList texts;
    for (const CheckFinding &finding : std::as_const(findings))
        texts.append(finding.effect + u' ' + finding.remedy);
    const std::size_t shown = type == ItemType::KeyBinding ? 0 : 1;
    for (std::size_t i = 0; i < m_scriptWarnings.size(); ++i) {
        showWarning(m_scriptWarnings[i], !texts.isEmpty() && i == shown);
        m_scriptWarnings[i]->setToolTip(texts.join(u'\n'));
        m_scriptFaults[i] = i == shown ? texts.join(u'\n') : QString();
    }
    QLineEdit *field = shown == 0 ? m_binding : m_aliasCommand;
    field->setAccessibleDescription(texts.join(u'\n'));
    showRuns();
}

bool ItemEditor::apply()
{
    if (const std::optional<QString> tooLong = lineTooLong()) {
        m_interaction.message(windowTitle(), *tooLong, MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    // The field shows the key as it is written.
    if (itemType() == ItemType::KeyBinding)
        spellKeyName();
    const ConfigItem item = currentItem();
    const auto write = [this, &item] {
        // Column by column; while the list is sorted the row may take another place after each.
        if (m_list->setCellType(m_row, item.type) && m_list->setCell(m_row, 2, item.name) &&
            m_list->setCell(m_row, 3, item.value))
            m_list->setSettingForm(m_row, item.form);
    };
    if (m_recordChange)
        m_recordChange(tr("Edit item"), write);
    else
        write();
    return true;
}

void ItemEditor::accept()
{
    if (apply())
        QDialog::accept();
}

void ItemEditor::chooseKey()
{
    KeyChooser chooser(m_chosenKey, m_keyName->text(), m_state.game, KeyBindings(*m_list, m_state.game),
                       this, m_gameKeys ? m_gameKeys() : QList<StartupState::Entry>(), &scripts());
    if (m_interaction.showModal(&chooser) == QDialog::Accepted)
        m_keyName->setText(m_chosenKey);
}

void ItemEditor::pickSettingName(int index)
{
    if (index >= 0)
        m_setting->setEditText(SetsFile::settingName(m_setting->itemText(index)));
}

bool ItemEditor::eventFilter(QObject *watched, QEvent *event)
{
    const bool completions = watched == m_keyCompleter->popup() || watched == m_settingCompleter->popup();
    const bool nameField = watched == m_alias || watched == m_setting || watched == m_setting->lineEdit() ||
                           watched == m_keyName || completions;
    if (event->type() == QEvent::KeyPress && nameField) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->text() == QLatin1String(" "))
            return true;
        // Enter takes the completion the player moved to; with none chosen, it is OK, as everywhere in
        // the editor, for whatever the field holds.
        if (completions && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !static_cast<QAbstractItemView *>(watched)->currentIndex().isValid()) {
            static_cast<QWidget *>(watched)->hide();
            accept();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Coming back to the window or from the drop-down list is no new visit to the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            QLineEdit *edit =
                watched == m_setting ? m_setting->lineEdit() : qobject_cast<QLineEdit *>(watched);
            if (edit)
                edit->selectAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}
