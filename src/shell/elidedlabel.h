#pragma once

#include <QLabel>
#include <QString>

namespace Quillet {

// A one-line label that shows its whole text where it fits and, where it does not, as much as fits
// followed by an ellipsis, with the whole text as its tooltip. text() and what a screen reader
// reads stay the whole text. It asks for no more width than the ellipsis, so a long text never
// widens the window it stands in.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // Shows `text`; use this rather than setText(), which leaves the tooltip as it was.
    void showText(const QString &text);

    // True while the text is cut to fit.
    bool isElided() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The room the text has to stand in.
    QRect textRoom() const;
    void updateTip();
};

} // namespace Quillet
