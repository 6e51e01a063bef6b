#include "ui/KeyChooser.h"

#include "app/VirtualKey.h"
#include "ui/skin/KeyCap.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"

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

KeyChooser::KeyChooser(QString &chosenKey, const QString &keyName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_selection(chosenKey)
{
    setObjectName(QStringLiteral("frmKey"));
    setWindowTitle(tr("Choose key"));
    setFixedSize(Twips::toPixels(11055), Twips::toPixels(3195));
    // The dialog itself takes every key; nothing in it can take the focus away.
    setFocusPolicy(Qt::StrongFocus);
    // Laid out for a small dialog font: the system's family at 8.25 points.
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);

    for (int i = 0; i < KeyTable::LabelCount; ++i) {
        const KeyLabel &key = KeyTable::label(i);
        auto *cap = new KeyCap(tr(key.caption), this);
        cap->setObjectName(QStringLiteral("cmdKey%1").arg(i));
        cap->setGeometry(Twips::rect(key.left, key.top, key.width, key.height));
        cap->setFont(fontFor(key, font()));
        cap->setEnabled(key.enabled);
        if (key.rightAligned)
            cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cap->setAccessibleName(tr(key.spoken));
        cap->setAccessibleDescription(KeyTable::name(i));
        connect(cap, &KeyCap::clicked, this, [this, i] { select(i); });
        m_keys[std::size_t(i)] = cap;
    }

    auto *ok = new KeyCap(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(Twips::rect(9480, 2220, 1215, 255));
    ok->setAccessibleName(ok->text());
    connect(ok, &KeyCap::clicked, this, &QDialog::accept);
    auto *cancel = new KeyCap(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(Twips::rect(9480, 2640, 1215, 255));
    cancel->setAccessibleName(cancel->text());
    connect(cancel, &KeyCap::clicked, this, &QDialog::reject);

    auto *mouse = new QLabel(tr("Mouse"), this);
    mouse->setObjectName(QStringLiteral("lblCap3"));
    mouse->setAlignment(Qt::AlignCenter);
    mouse->setGeometry(Twips::rect(2820, 2040, 1155, 195));

    // Three lights above the keypad, the first one lit; they do nothing.
    const QColor lights[] = {QColor(0, 255, 0), QColor(64, 64, 64), QColor(64, 64, 64)};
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

    m_selection.preselect(keyName);
    if (m_selection.highlighted() >= 0)
        keyCap(m_selection.highlighted())->setHighlighted(true);
}

void KeyChooser::select(int label)
{
    const int before = m_selection.highlighted();
    if (!m_selection.select(label))
        return;
    if (before >= 0)
        keyCap(before)->setHighlighted(false);
    keyCap(label)->setHighlighted(true);
}

void KeyChooser::keyReleased(const QKeyEvent &key)
{
    static const bool xkb = platformHasXkbKeycodes();
    const int virtualKey =
        VirtualKey::fromKeyEvent(key.key(), key.modifiers(), xkb ? key.nativeScanCode() : 0);
    const int label = KeyTable::labelForVirtualKey(virtualKey);
    if (label >= 0)
        select(label);
}

bool KeyChooser::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // Enter and Escape choose their keys here; they neither confirm nor close the dialog.
        event->accept();
        return true;
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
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
    WindowPlacement::centreOnScreen(this);
    setFocus(Qt::ActiveWindowFocusReason);
}
