#pragma once

#include <QAccessibleWidget>

class PictureArea;

// What a screen reader learns of a picture area: a push button named by its caption, described by
// its tooltip, unavailable while its command is, and pressed by its default action.
class PictureAreaAccessible : public QAccessibleWidget
{
public:
    explicit PictureAreaAccessible(PictureArea *area);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // Makes Qt's accessibility use this interface for every picture area. Safe to call more than once.
    static void install();

private:
    PictureArea *area() const;
};
