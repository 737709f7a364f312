// A divider strip: a label that draws a thin line or a blank panel. Its
// placeholder caption is clipped away by its size, and assistive
// technology is told it is not there.
#pragma once

#include <QLabel>

namespace ballistics {

class DividerStrip : public QLabel {
    Q_OBJECT

public:
    explicit DividerStrip(const QString& text, QWidget* parent = nullptr);
};

} // namespace ballistics
