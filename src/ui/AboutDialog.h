#pragma once

#include <QDialog>

class LogoGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "About Kelvantrix": the logo with the version, the legal notice, and a read-only text with who
// makes the program, on what terms, and its build information. OK answers both Enter and Escape.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    QLabel *versionLabel() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    LogoGroup *m_logo;
    QLabel *m_legalNotice;
    QPlainTextEdit *m_text;
    QPushButton *m_ok;
};
