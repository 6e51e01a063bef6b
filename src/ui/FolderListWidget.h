#pragma once

#include "app/FolderList.h"

#include <QListWidget>

// The folder list: the setup's configuration folders, green on black, in the order they were added.
class FolderListWidget : public QListWidget, public FolderList
{
    Q_OBJECT

public:
    explicit FolderListWidget(QWidget *parent = nullptr);
    ~FolderListWidget() override;

    int count() const override;
    QString entry(int j) const override;
    void append(const QString &folder) override;
    void remove(int j) override;
    void removeAll() override;
    int selectedIndex() const override;
    // Selects entry j, or none for -1.
    void select(int j);

    // Typing a letter does not move the selection: the letters are the main window's shortcut keys,
    // which act on the entry the player selected when the key comes up.
    void keyboardSearch(const QString &search) override;

    // What the empty list says about what it is for.
    static QString emptyHint();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void entriesChanged();
};
