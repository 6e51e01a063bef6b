#include "ui/MainWindow.h"

#include "app/AppContext.h"
#include "app/NewItem.h"
#include "app/PathHelpers.h"
#include "app/ProgramInfo.h"
#include "app/RecentSetups.h"
#include "app/UserInteraction.h"
#include "commands/ImportCommand.h"
#include "commands/SetupFile.h"
#include "commands/StartupRun.h"
#include "formats/SetupHeader.h"
#include "games/GameProfile.h"
#include "ui/ConfigListWidget.h"
#include "ui/DialogCommands.h"
#include "ui/DialogItemChooser.h"
#include "ui/FileDropHandler.h"
#include "ui/FolderListWidget.h"
#include "ui/ItemEditor.h"
#include "ui/PictureArea.h"
#include "ui/SetupHistory.h"
#include "ui/skin/MainWindowGeometry.h"
#include "ui/skin/PrerenderedSkin.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

MainWindow::MainWindow(AppContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_context(context), m_itemList(new ConfigListWidget(this)), m_folderList(new FolderListWidget(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(PrerenderedSkin::windowIcon());
    setFixedSize(MainWindowGeometry::clientSize());
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_itemList->setGeometry(MainWindowGeometry::itemListRect());
    m_folderList->setGeometry(MainWindowGeometry::folderListRect());
    m_history = new SetupHistory(*m_itemList, *m_folderList, m_context.state, m_saved, this);
    makeCommands();
    updateUndoTexts();
    connect(m_history->stack(), &QUndoStack::indexChanged, this, &MainWindow::updateUndoTexts);
    connect(m_history->stack(), &QUndoStack::cleanChanged, this, &MainWindow::updateUndoTexts);
    connect(m_history, &SetupHistory::restored, this, &MainWindow::updateTitle);
    // A right click on either list offers Undo and Redo, each naming its step; on the item list, the
    // moves of the selected rows first; on the folder list, what the game starts with there.
    for (QAbstractItemView *list : std::initializer_list<QAbstractItemView *>{m_itemList, m_folderList}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint &where) {
            if (list == m_folderList) {
                // The folder clicked is the one the window shows.
                if (const QModelIndex index = list->indexAt(where); index.isValid())
                    list->setCurrentIndex(index);
            }
            showListMenu(list, list->viewport()->mapToGlobal(where));
        });
    }
    m_itemList->setChangeRecorder([this](const QString &what, const std::function<void()> &change) {
        m_history->record(what, SetupHistory::Scope::Lists, change);
    });

    connect(m_itemList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_itemList->selectedRow() > 0)
            command(u"cmdEditItem")->trigger();
    });

    m_context.items = m_itemList;
    m_context.configFolders = m_folderList;
    markSaved();
    watchForChanges();

    // Setups and configs come from anywhere: dropped on the window, or offered by the empty list.
    new FileDropHandler(
        this, [this](const QString &path) { openSetup(path); },
        [this](const QString &path) { importSettings(path); });
    connect(m_itemList, &ConfigListWidget::recentSetupChosen, this, &MainWindow::openRecentSetup);
    m_itemList->setRecentSetups(RecentSetups::list());

    m_availabilityTimer.setObjectName(QStringLiteral("timTimer"));
    m_availabilityTimer.setInterval(100);
    connect(&m_availabilityTimer, &QTimer::timeout, this, &MainWindow::updateAvailability);
    m_availabilityTimer.start();

    // Key preview: the window sees every released key before its controls do.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // The lists and their models outlive this part of the window (QWidget deletes them later): none of
    // their signals may reach it any more, nor may the application's events.
    qApp->removeEventFilter(this);
    m_availabilityTimer.stop();
    for (QAbstractItemView *list : std::initializer_list<QAbstractItemView *>{m_itemList, m_folderList}) {
        list->model()->disconnect(this);
        list->disconnect(this);
    }
    // Its stack says it is emptied as it goes, while this window is half gone.
    delete m_history;
    m_history = nullptr;
    if (m_context.items == m_itemList)
        m_context.items = nullptr;
    if (m_context.configFolders == m_folderList)
        m_context.configFolders = nullptr;
}

QAction *MainWindow::command(QAnyStringView name) const
{
    for (QAction *action : m_commands) {
        if (QAnyStringView::compare(action->objectName(), name) == 0)
            return action;
    }
    return nullptr;
}

PictureArea *MainWindow::pictureArea(QAnyStringView name) const
{
    return findChild<PictureArea *>(name.toString(), Qt::FindDirectChildrenOnly);
}

bool MainWindow::hasUnsavedChanges() const
{
    // The history knows the rows as they are; while nothing was changed since the save, they are the
    // very list that was saved, and comparing them costs nothing.
    return SetupHeader::build(m_context.state, *m_folderList) != m_saved.header ||
           m_history->rows() != m_saved.rows;
}

void MainWindow::markSaved()
{
    m_saved = {SetupHeader::build(m_context.state, *m_folderList), m_history->rows()};
    m_changesToCheck = false;
    updateTitle();
}

void MainWindow::watchForChanges()
{
    const auto changed = [this] { m_changesToCheck = true; };
    for (const QAbstractItemModel *model : {m_itemList->model(), m_folderList->model()}) {
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::layoutChanged, this, changed);
        connect(model, &QAbstractItemModel::modelReset, this, changed);
    }
}

void MainWindow::updateTitle()
{
    // The slogan is shared with the logo of the splash and about windows.
    const QString &path = m_context.state.setupPath;
    const bool hasFile = !path.isEmpty() && !PathHelpers::endsWithSeparator(path);
    setWindowFilePath(hasFile ? path : QString());
    // The game beside the file, so that no one writes a Quake 3 setup into a Quake 2 folder by surprise.
    const QString game = GameProfile::of(m_context.state.game).displayName();
    if (hasFile)
        setWindowTitle(
            tr("%1[*] (%2) - %3").arg(QFileInfo(path).fileName(), game, ProgramInfo::mainWindowTitle()));
    else
        setWindowTitle(tr("%1[*] - %2").arg(game, ProgramInfo::mainWindowTitle()));
    setWindowModified(hasUnsavedChanges());
}

bool MainWindow::maySetupBeReplaced()
{
    if (!hasUnsavedChanges())
        return true;
    const QString &path = m_context.state.setupPath;
    const bool hasFile = !path.isEmpty() && !PathHelpers::endsWithSeparator(path);
    const QString text = hasFile ? tr("Save changes to %1?").arg(QFileInfo(path).fileName())
                                 : tr("Save changes to the new setup?");
    switch (m_context.interaction->message(ProgramInfo::name(), text, MessageIcon::Question,
                                           MessageButtons::SaveDiscardCancel)) {
    case MessageAnswer::Save:
        if (!SetupFile::save(m_context))
            return false;
        markSaved();
        return true;
    case MessageAnswer::Discard:
        return true;
    default:
        return false;
    }
}

bool MainWindow::givenFileExists(const QString &path)
{
    return SetupFile::givenFileExists(*m_context.interaction, path);
}

bool MainWindow::openSetup(const QString &path)
{
    if (!maySetupBeReplaced())
        return false;
    const SetupHistory::State before = m_history->capture();
    const quint64 rowChanges = m_history->rowChanges();
    const bool opened = SetupFile::open(m_context, path);
    if (opened)
        markSaved();
    forgetHistoryOfReplacedSetup(opened, before, rowChanges);
    m_itemList->setRecentSetups(RecentSetups::list());
    return opened;
}

void MainWindow::openRecentSetup(const QString &path)
{
    if (!maySetupBeReplaced())
        return;
    const SetupHistory::State before = m_history->capture();
    const quint64 rowChanges = m_history->rowChanges();
    const bool opened = SetupFile::openRecent(m_context, path);
    if (opened)
        markSaved();
    forgetHistoryOfReplacedSetup(opened, before, rowChanges);
    m_itemList->setRecentSetups(RecentSetups::list());
}

void MainWindow::forgetHistoryOfReplacedSetup(bool opened, const SetupHistory::State &before,
                                              quint64 rowChanges)
{
    // Undo stays within the setup that is open: the steps of the one before would bring back its rows
    // under another file's name. An open that failed halfway has replaced the setup too.
    if (opened || m_history->rowChanges() != rowChanges ||
        SetupHistory::differ(before, m_history->capture(), SetupHistory::Scope::WholeSetup))
        m_history->clear();
}

void MainWindow::showListMenu(QAbstractItemView *list, const QPoint &where)
{
    // What the menu offers is available as it opens, not a tick later.
    updateAvailability();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuUndo"));
    if (list == m_itemList) {
        for (const char16_t *name : {u"cmdMoveUp", u"cmdMoveDown", u"cmdMoveToTop", u"cmdMoveToBottom"})
            menu.addAction(command(name));
        menu.addSeparator();
        menu.addAction(command(u"cmdScripts"));
        menu.addSeparator();
    } else {
        menu.addAction(command(u"cmdStartupState"));
        menu.addSeparator();
    }
    menu.addAction(command(u"cmdUndo"));
    menu.addAction(command(u"cmdRedo"));
    menu.exec(where);
}

void MainWindow::setItemEditor(ItemEditor *editor)
{
    m_itemEditor = editor;
    if (editor) {
        editor->setChangeRecorder([this](const QString &what, const std::function<void()> &change) {
            m_history->record(what, SetupHistory::Scope::Lists, change);
        });
        editor->setScriptsOpener([this](QWidget *owner) { DialogCommands::scripts(m_context, owner); });
        // The keys the game's own files bind at start in the selected configuration folder (the first
        // when none is selected), where the setup's autoexec.cfg does not.
        editor->setGameKeys([this] {
            QList<StartupState::Entry> keys;
            const Game game = m_context.state.game;
            if (m_folderList->count() == 0 || !isKnownGame(game))
                return keys;
            const int folder = std::max(0, m_folderList->selectedIndex());
            const StartupState state =
                StartupRun::of(GameEngine::of(m_context.state), m_context.state.gameFolder(game),
                               m_folderList->entry(folder));
            for (const StartupState::Entry &entry : state.keys) {
                if (!entry.current.source.bySetup)
                    keys.append(entry);
            }
            return keys;
        });
    }
}

void MainWindow::importSettings(const QString &path)
{
    // One step of the history however the import started: by I, a drop, or the command line.
    recordChange(QT_TRANSLATE_NOOP("MainWindow", "Import settings"), false, [&] {
        DialogItemChooser chooser(*m_context.interaction, this);
        ImportCommand::run(m_context, chooser, path);
    });
}

void MainWindow::addItem()
{
    const ConfigItem item = NewItem::ofType(m_context.state.defaultItemType);
    if (!item.isEmpty()) {
        QTreeWidgetItem *row = ConfigListWidget::makeRow(item);
        m_itemList->insertTopLevelItem(0, row);
        m_itemList->selectRow(m_itemList->indexOfTopLevelItem(row) + 1);
    } else {
        // A default type out of range adds nothing and opens the top row, where there is one.
        m_itemList->selectRow(1);
    }
    // The list may have been empty until now; the timer would notice only later.
    command(u"cmdEditItem")->setEnabled(true);
    editItem();
}

void MainWindow::editItem()
{
    if (!command(u"cmdEditItem")->isEnabled() || !m_itemEditor)
        return;
    if (m_itemEditor->loadSelectedRow())
        m_itemEditor->present();
}

void MainWindow::removeItem()
{
    if (!command(u"cmdRemoveItem")->isEnabled())
        return;
    // Every selected row, bottom first so that the others keep their numbers.
    const QList<int> selected = m_itemList->selectedRows();
    for (auto r = selected.crbegin(); r != selected.crend(); ++r)
        m_itemList->removeRow(*r);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget *>(watched)->window() != this)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // A held key repeats its press and release; the command runs once, when the key really comes up.
    if (key->isAutoRepeat())
        return !press;
    if (press) {
        // Remembered so that Ctrl+S still saves when Ctrl happens to come up a moment before S.
        m_modifiersAtPress[key->key()] = key->modifiers();
        // A command's key does nothing else when it goes down: Ctrl+Up moves the rows when it comes up
        // and does not move the selection first, Ctrl+A adds a folder and selects nothing.
        return commandForKey(key->key(), key->modifiers()) != nullptr;
    }
    Qt::KeyboardModifiers modifiers = key->modifiers();
    if (const auto held = m_modifiersAtPress.find(key->key()); held != m_modifiersAtPress.end()) {
        modifiers |= held->second;
        m_modifiersAtPress.erase(held);
    }
    if (QAction *command = commandForKey(key->key(), modifiers))
        command->trigger();
    return true;
}

void MainWindow::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_background.isNull() || !qFuzzyCompare(m_background.devicePixelRatio(), ratio))
        m_background = PrerenderedSkin::background(ratio);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(12, 12, 14));
    painter.drawPixmap(0, 0, m_background);
}

void MainWindow::applyShape()
{
    // A region made afresh each time the window is shown or restored.
    setMask(MainWindowGeometry::clientRegion());
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyShape();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        applyShape();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program: every other window goes too, hidden ones included.
    // Unsaved changes are never dropped without a question.
    if (!maySetupBeReplaced()) {
        event->ignore();
        return;
    }
    m_availabilityTimer.stop();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // The splash closes itself when its time is up; the program ends then.
        if (window != this && window->isWindow() && window->windowType() != Qt::SplashScreen)
            window->close();
    }
    event->accept();
}
