#pragma once

#include <QLineEdit>

namespace Quillet {

// The workbench's filter field: a line with a clear button, which Escape empties as well.
class FilterField : public QLineEdit
{
    Q_OBJECT

public:
    explicit FilterField(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace Quillet
