/*
 * Builds the key chooser from the key table: one key per table label, placed from the table's
 * coordinates, enabled by what the game can bind and coloured by how often the setup binds it,
 * plus OK, Cancel, a legend and a line naming the chosen key. The key selection object holds which
 * label is lit and what name OK hands back. select() is the path from a click or a released
 * keyboard key into it: it unlights the old key, lights the new one and refreshes the line and OK.
 * The dialog swallows every key event itself, so keys choose rather than act.
 */
#include "ui/KeyChooser.h"

#include "app/VirtualKey.h"
#include "formats/SetupScripts.h"
#include "games/GameKeyNames.h"
#include "games/GameProfile.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"
#include "ui/skin/KeyCap.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

QFont fontFor(const KeyLabel &key, const QFont &dialogFont)
{
    QFont font =
        key.font == KeyLabel::Font::Fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : dialogFont;
    if (key.pointSize > 0)
        font.setPointSizeF(key.pointSize);
    font.setUnderline(key.font == KeyLabel::Font::Underlined);
    return font;
}

// The native scan codes are XKB key codes on X11 and Wayland; elsewhere they are not used.
bool platformHasXkbKeycodes()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

} // namespace

KeyChooser::KeyChooser(QString &chosenKey, const QString &keyName, Game game, const KeyBindings &bindings,
                       QWidget *parent, const QList<StartupState::Entry> &gameKeys, const SetupScripts *scripts)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_keyboard(game), m_bindings(bindings), m_scripts(scripts),
      m_selection(chosenKey, m_keyboard.names())
{
    setObjectName(QStringLiteral("frmKey"));
    // Keyed by lower case so the lookups in buildKeys and keyDescription find a game key whatever
    // its spelling; this must run before buildKeys, which reads it.
    for (const StartupState::Entry &entry : gameKeys)
        m_gameKeys.insert(entry.name.toLower(), entry);
    setWindowTitle(tr("Choose key"));
    // A fixed size, because every control is placed at an absolute position and nothing is laid
    // out.
    setFixedSize(Twips::toPixels(11055), Twips::toPixels(3195));
    // The dialog itself takes every key; nothing in it can take the focus away.
    setFocusPolicy(Qt::StrongFocus);
    // Laid out for a small dialog font: the system's family at 8.25 points.
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8.25);
    // Set before buildKeys, since each key's font starts from font(); a key with no point size of
    // its own keeps these 8.25 points.
    setFont(dialogFont);

    // A key chosen at an earlier opening stays chosen only where this game knows it.
    if (!GameKeyNames::knows(chosenKey, game))
        chosenKey.clear();
    else
        chosenKey = GameKeyNames::spelling(chosenKey, game);

    buildKeys();

    // OK and Cancel are key caps rather than buttons: a key cap takes no focus, so Enter and
    // Escape cannot reach them.
    m_ok = new KeyCap(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(Twips::rect(9480, 2220, 1215, 255));
    m_ok->setAccessibleName(m_ok->text());
    connect(m_ok, &KeyCap::clicked, this, &QDialog::accept);
    auto *cancel = new KeyCap(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(Twips::rect(9480, 2640, 1215, 255));
    cancel->setAccessibleName(cancel->text());
    connect(cancel, &KeyCap::clicked, this, &QDialog::reject);

    // A caption only, with no action.
    auto *mouse = new QLabel(tr("Mouse"), this);
    mouse->setObjectName(QStringLiteral("lblCap3"));
    mouse->setAlignment(Qt::AlignCenter);
    mouse->setGeometry(Twips::rect(2820, 2040, 1155, 195));

    // Three lights above the keypad, the first one lit; they do nothing.
    const QColor lights[] = {QColor(0, 255, 0), QColor(64, 64, 64), QColor(64, 64, 64)};
    // The lights sit at 9420, 9960 and 10500 across, each 165 square.
    for (int i = 0; i < 3; ++i) {
        auto *light = new QLabel(QStringLiteral("\u25cf"), this);
        light->setObjectName(QStringLiteral("lblCap%1").arg(i));
        light->setAlignment(Qt::AlignCenter);
        light->setGeometry(Twips::rect(9420 + 540 * i, 120, 165, 165));
        QPalette colours = light->palette();
        colours.setColor(QPalette::WindowText, lights[i]);
        light->setPalette(colours);
        light->setAccessibleName(tr("Keyboard light"));
    }

    // The line and m_ok must both exist before the showChosenKey call below, which writes to both.
    m_chosenLine = new QLabel(this);
    m_chosenLine->setObjectName(QStringLiteral("lblChosen"));
    m_chosenLine->setTextFormat(Qt::PlainText);
    m_chosenLine->setGeometry(Twips::rect(4620, 2220, 4680, 255));
    QFont bold = m_chosenLine->font();
    bold.setBold(true);
    m_chosenLine->setFont(bold);
    buildLegend();

    // The item's current key is looked up in the game's spelling; when the selection finds it,
    // that key is lit at once, and the line and OK then show this starting state.
    m_selection.preselect(m_keyboard.spelling(keyName));
    if (m_selection.highlighted() >= 0)
        keyCap(m_selection.highlighted())->setHighlighted(true);
    showChosenKey();
}

void KeyChooser::buildKeys()
{
    // Label index i is also the slot in m_keys and the number in the key's object name.
    for (int i = 0; i < KeyTable::LabelCount; ++i) {
        const KeyLabel &key = KeyTable::label(i);
        auto *cap = new KeyCap(tr(key.caption), this);
        cap->setObjectName(QStringLiteral("cmdKey%1").arg(i));
        cap->setGeometry(Twips::rect(key.left, key.top, key.width, key.height));
        cap->setFont(fontFor(key, font()));
        // A disabled key gets no mouse events from Qt, so a click on it never reaches select.
        cap->setEnabled(m_keyboard.canChoose(i));
        if (key.rightAligned)
            cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int uses = m_bindings.count(m_keyboard.name(i));
        // The game's own start-up binding shows only on a choosable key that the setup leaves
        // free; any setup binding wins. For example, a key the setup binds in three rows is
        // BoundTwice, whatever the game does.
        const bool byGame = uses == 0 && m_keyboard.canChoose(i) && m_gameKeys.contains(m_keyboard.name(i).toLower());
        cap->setUse(byGame      ? KeyCap::Use::BoundByGame
                    : uses == 0 ? KeyCap::Use::Free
                    : uses == 1 ? KeyCap::Use::Bound
                                : KeyCap::Use::BoundTwice);
        cap->setAccessibleName(tr(key.spoken));
        const QString description = keyDescription(i);
        cap->setAccessibleDescription(description);
        cap->setToolTip(description);
        // The index is captured by value, so each key selects its own label.
        connect(cap, &KeyCap::clicked, this, [this, i] { select(i); });
        m_keys[std::size_t(i)] = cap;
    }
}

void KeyChooser::buildLegend()
{
    // What the colours of the keys mean, drawn as keys in those colours.
    const struct
    {
        KeyCap::Use use;
        QString text;
    } entries[] = {{KeyCap::Use::Free, tr("Free")},
                   {KeyCap::Use::Bound, tr("Bound")},
                   {KeyCap::Use::BoundTwice, tr("Bound twice")},
                   {KeyCap::Use::BoundByGame, tr("By the game")}};
    // Four samples, 1500 wide at a step of 1590, with left edges at 4620, 6210, 7800 and 9390.
    int left = 4620;
    int index = 0;
    for (const auto &entry : entries) {
        auto *sample = new KeyCap(entry.text, this);
        sample->setObjectName(QStringLiteral("lblLegend%1").arg(index++));
        sample->setGeometry(Twips::rect(left, 2640, 1500, 255));
        sample->setUse(entry.use);
        sample->setAccessibleName(entry.text);
        // Clicks pass through, so a legend sample is never clicked or selected.
        sample->setAttribute(Qt::WA_TransparentForMouseEvents);
        left += 1590;
    }
}

QString KeyChooser::keyDescription(int index) const
{
    const QString game = GameProfile::of(m_keyboard.game()).displayName();
    // A key the game cannot bind gets one sentence, which tells keys no game can bind apart from
    // keys only this game cannot bind.
    if (!m_keyboard.canChoose(index)) {
        if (!GameKeyboard::anyGameCanChoose(index))
            return tr("No game can bind this key.");
        return tr("%1 cannot bind this key.").arg(game);
    }
    const QString name = m_keyboard.name(index);
    const QList<KeyBindings::Binding> bindings = m_bindings.of(name);
    QStringList lines;
    const auto byGame = m_gameKeys.constFind(name.toLower());
    // The start-up binding from the game's files is named only where the setup binds the key
    // nowhere; its file and line come from the start-up entry.
    if (bindings.isEmpty() && byGame != m_gameKeys.cend())
        lines.append(tr("%1: %2 (not in this setup; the game's %3 binds it at start, line %4)")
                         .arg(name, byGame->current.value, byGame->current.source.file)
                         .arg(byGame->current.source.line));
    else if (bindings.isEmpty())
        lines.append(tr("%1: free").arg(name));
    // One line per setup row binding the key; two rows give two lines, followed by the
    // bound-more-than-once note.
    for (const KeyBindings::Binding &binding : bindings)
        lines.append(tr("%1: %2 (row %3)").arg(name, binding.command).arg(binding.row));
    if (bindings.size() > 1)
        lines.append(tr("Bound more than once: the game keeps the last of these rows."));
    // The script summary is added only for a key the setup binds, and only when scripts were
    // given.
    if (m_scripts && !bindings.isEmpty())
        lines.append(m_scripts->keyRuns(name, SetupScripts::Length::Brief));
    if (m_keyboard.isReserved(index))
        lines.append(tr("%1 keeps this key for itself: a binding of it never runs.").arg(game));
    return lines.join(u'\n');
}

void KeyChooser::showChosenKey()
{
    const QString chosen = m_selection.chosenKey();
    m_chosenLine->setText(chosen.isEmpty() ? tr("No key chosen") : tr("Chosen: %1").arg(chosen));
    m_chosenLine->setAccessibleName(m_chosenLine->text());
    // OK writes the chosen key; with none chosen there is nothing to write.
    m_ok->setEnabled(!chosen.isEmpty());
    m_ok->setToolTip(chosen.isEmpty() ? tr("Choose a key first.") : QString());
}

void KeyChooser::select(int label)
{
    const int before = m_selection.highlighted();
    // A label the selection refuses changes nothing: the lit key, the line and OK stay as they
    // were.
    if (!m_selection.select(label))
        return;
    // The old key is unlit before the new one is lit, so choosing the lit key again leaves it lit.
    if (before >= 0)
        keyCap(before)->setHighlighted(false);
    keyCap(label)->setHighlighted(true);
    showChosenKey();
}

void KeyChooser::keyReleased(const QKeyEvent &key)
{
    // Static, so the platform is asked only once for the whole run.
    static const bool xkb = platformHasXkbKeycodes();
    const int virtualKey =
        VirtualKey::fromKeyEvent(key.key(), key.modifiers(), xkb ? key.nativeScanCode() : 0);
    const int label = KeyTable::labelForVirtualKey(virtualKey);
    // A key with no label in the table (a result below 0) is ignored.
    if (label >= 0)
        select(label);
}

bool KeyChooser::event(QEvent *event)
{
    switch (event->type()) {
    // Accepting ShortcutOverride keeps shortcuts from taking the key; returning true for KeyPress
    // keeps QDialog from seeing it, where Enter would accept and Escape would reject.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // Enter and Escape choose their keys here; they neither confirm nor close the dialog.
        event->accept();
        return true;
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeated releases are skipped, so a held key selects once; the choice is made on
        // release, so the key released last wins.
        if (!key->isAutoRepeat())
            keyReleased(*key);
        event->accept();
        return true;
    }
    default:
        return QDialog::event(event);
    }
}

void KeyChooser::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred after the base class has shown the dialog; the focus goes to the dialog itself so
    // that key events arrive here.
    WindowPlacement::centreOnScreen(this);
    setFocus(Qt::ActiveWindowFocusReason);
}
