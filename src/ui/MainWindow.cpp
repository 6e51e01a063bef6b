#include "ui/MainWindow.h"

#include "app/AppContext.h"
#include "app/GameName.h"
#include "app/NewItem.h"
#include "app/PathHelpers.h"
#include "app/ProgramInfo.h"
#include "app/ShortcutTable.h"
#include "commands/ExportCommand.h"
#include "commands/ImportCommand.h"
#include "commands/SetupFile.h"
#include "commands/UpdateCommand.h"
#include "ui/ConfigListWidget.h"
#include "ui/DialogCommands.h"
#include "ui/DialogItemChooser.h"
#include "ui/FolderListWidget.h"
#include "ui/ItemEditor.h"
#include "ui/PictureArea.h"
#include "ui/skin/MainWindowGeometry.h"
#include "ui/skin/MainWindowSkin.h"
#include "ui/skin/PrerenderedSkin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

MainWindow::MainWindow(AppContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_context(context), m_itemList(new ConfigListWidget(this)), m_folderList(new FolderListWidget(this))
{
    setObjectName(QStringLiteral("frmMain"));
    updateTitle();
    setWindowIcon(PrerenderedSkin::windowIcon());
    setFixedSize(MainWindowGeometry::clientSize());
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_itemList->setGeometry(MainWindowGeometry::itemListRect());
    m_folderList->setGeometry(MainWindowGeometry::folderListRect());
    for (const MainWindowGeometry::PictureArea &drawn : MainWindowGeometry::pictureAreas()) {
        auto *area = new PictureArea(drawn, this);
        m_areas[drawn.command] = area;
        connect(area, &PictureArea::clicked, this, [this, command = drawn.command] { runCommand(command); });
    }

    connect(m_itemList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_itemList->selectedRow() > 0)
            runCommand(MainCommand::EditItem);
    });

    m_context.items = m_itemList;
    m_context.configFolders = m_folderList;

    m_availabilityTimer.setObjectName(QStringLiteral("timTimer"));
    m_availabilityTimer.setInterval(100);
    connect(&m_availabilityTimer, &QTimer::timeout, this, &MainWindow::updateAvailability);
    m_availabilityTimer.start();

    // Key preview: the window sees every released key before its controls do.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    if (m_context.items == m_itemList)
        m_context.items = nullptr;
    if (m_context.configFolders == m_folderList)
        m_context.configFolders = nullptr;
}

PictureArea *MainWindow::pictureArea(MainCommand command) const
{
    return m_areas.at(command);
}

void MainWindow::updateTitle()
{
    // The setup's file and the game it is for, so that no one writes a Quake 3 setup into a Quake 2 folder
    // by surprise; then the program with its slogan, which the splash and about windows share.
    const QString &path = m_context.state.setupPath;
    const QString name = path.isEmpty() || path.endsWith(PathHelpers::separator())
                             ? tr("New setup")
                             : path.mid(PathHelpers::findLast(path, QString(PathHelpers::separator())));
    setWindowTitle(
        tr("%1 (%2) - %3")
            .arg(name, GameName::of(m_context.state.quakeVersion), ProgramInfo::mainWindowTitle()));
}

void MainWindow::updateAvailability()
{
    const bool hasRows = m_itemList->rowCount() > 0;
    pictureArea(MainCommand::RemoveFolder)->setAvailable(m_folderList->selectedIndex() >= 0);
    pictureArea(MainCommand::Update)->setAvailable(m_folderList->count() > 0);
    pictureArea(MainCommand::EditItem)->setAvailable(hasRows);
    pictureArea(MainCommand::RemoveItem)->setAvailable(hasRows);
    pictureArea(MainCommand::Export)->setAvailable(hasRows);
}

bool MainWindow::runCommand(MainCommand command)
{
    if (!pictureArea(command)->isAvailable())
        return false;
    Q_EMIT commandStarted(command);
    switch (command) {
    case MainCommand::OpenSetup:
        SetupFile::open(m_context);
        break;
    case MainCommand::SaveSetup:
        SetupFile::save(m_context);
        break;
    case MainCommand::SaveAsSetup:
        SetupFile::saveAs(m_context);
        break;
    case MainCommand::ImportSettings: {
        DialogItemChooser chooser(*m_context.interaction, this);
        ImportCommand::run(m_context, chooser);
        break;
    }
    case MainCommand::Export: {
        DialogItemChooser chooser(*m_context.interaction, this);
        ExportCommand::run(m_context, chooser);
        break;
    }
    case MainCommand::Update:
        UpdateCommand::run(m_context);
        break;
    case MainCommand::AddItem:
        addItem();
        break;
    case MainCommand::EditItem:
        editItem();
        break;
    case MainCommand::RemoveItem:
        removeItem();
        break;
    case MainCommand::New:
        DialogCommands::newSetup(m_context, *this);
        break;
    case MainCommand::AddFolder:
        DialogCommands::addFolder(m_context, this);
        break;
    case MainCommand::RemoveFolder:
        DialogCommands::removeFolder(m_context);
        break;
    case MainCommand::Options:
        DialogCommands::options(m_context, this);
        break;
    case MainCommand::About:
        DialogCommands::about(m_context, this);
        break;
    case MainCommand::Help:
        DialogCommands::help(m_context, this);
        break;
    case MainCommand::Print:
        DialogCommands::print(m_context, this);
        break;
    default:
        // The remaining commands open windows of their own, which are wired here as they arrive.
        break;
    }
    // A command may have opened, saved or made a setup, or chosen another game.
    updateTitle();
    return true;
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
    pictureArea(MainCommand::EditItem)->setAvailable(true);
    editItem();
}

void MainWindow::editItem()
{
    if (!pictureArea(MainCommand::EditItem)->isAvailable() || !m_itemEditor)
        return;
    if (m_itemEditor->loadSelectedRow())
        m_itemEditor->present();
}

void MainWindow::removeItem()
{
    if (!pictureArea(MainCommand::RemoveItem)->isAvailable())
        return;
    const int selected = m_itemList->selectedRow();
    if (selected > 0)
        m_itemList->removeRow(selected);
}

void MainWindow::keyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (const std::optional<MainCommand> command = ShortcutTable::command(key, modifiers))
        runCommand(*command);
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
        return false;
    }
    Qt::KeyboardModifiers modifiers = key->modifiers();
    if (const auto held = m_modifiersAtPress.find(key->key()); held != m_modifiersAtPress.end()) {
        modifiers |= held->second;
        m_modifiersAtPress.erase(held);
    }
    keyUp(key->key(), modifiers);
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

void MainWindow::centre()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program: every other window goes too, hidden ones included.
    // Nothing is asked; the program keeps no record of unsaved changes.
    m_availabilityTimer.stop();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // The splash closes itself when its time is up; the program ends then.
        if (window != this && window->isWindow() && window->windowType() != Qt::SplashScreen)
            window->close();
    }
    event->accept();
}
