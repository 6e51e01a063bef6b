#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

class QLabel;

// The program's logo as the splash and about windows show it on black: a framed group of the four
// item-type pictures, the K with "elvantrix" beside it, a grey rule, the slogan below the rule and the
// version label at the right edge. The group spans the width of its window.
class LogoGroup : public QWidget
{
    Q_OBJECT

public:
    enum class VersionPlace {
        BelowSlogan, // the splash window: the version on a row of its own
        BesideSlogan // the about window: the version on the slogan's row
    };

    LogoGroup(VersionPlace place, int width, QWidget *parent);

    QLabel *nameLabel() const { return m_name; }
    QLabel *sloganLabel() const { return m_slogan; }
    QLabel *versionLabel() const { return m_version; }
    // Where the text to the right of the frame starts, and where the next row below the group begins.
    int textLeft() const;
    int bottomRow() const;

    static constexpr int Margin = 8;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect frameRect() const;

    QLabel *m_name;
    QLabel *m_slogan;
    QLabel *m_version;
    std::array<QPixmap, 4> m_pictures;
    QPixmap m_letter;
    QPoint m_letterPosition;
    int m_ruleY = 0;
};
