#pragma once

#include "docks/hdrdockwidget.h"

#include <QString>

// The HDR operator dock. This frame holds what the main window's stage control uses; the operator
// list, its controls and the de-ghosting settings fill it.
class HDROperatorDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    static constexpr int ParameterBlocks = 11;
    static constexpr int ParameterBlockSize = 256;

    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDROperatorDockWidget() override;

    // The kernel of the current operator; empty when none is current.
    QString currentOperatorKernel() const { return QString(); }
    // The current operator's eleven parameter blocks; all zero when none is current.
    void getOperatorParameters(float (&blocks)[ParameterBlocks][ParameterBlockSize]) const;
    void SetDeGhostValuesFromRAWDevelopment() {}
    void updateDynamicRangeLabel() {}
    void helpText(QString& text) override;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();
};
