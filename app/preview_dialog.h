// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order a run will make, seen before it is made: every file as a card in
// plan order, the cameras and their clock shifts above, and from here the
// run itself or the way back.

#include "clock_shift.h"
#include "survey.h"

#include <QDialog>
#include <QThreadPool>
#include <memory>

class CameraPanel;
class PreviewDelegate;
class PreviewModel;
class QLabel;
class QListView;
class QPushButton;
class ThumbnailCache;

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreviewDialog(QWidget* parent = nullptr);
    ~PreviewDialog() override;

    // What to show: the survey's files planned with `style`, the clocks
    // shifted as typed in `entries` (camera → text, as CameraPanel keeps them).
    void show_survey(std::shared_ptr<const survey::Result> result, const QString& style,
                     const QHash<QString, QString>& entries);
    // The main button's words: what the run will do.
    void set_action(const QString& text);

    PreviewModel* model() const { return _model; }
    CameraPanel* cameras() const { return _cameras; }
    QListView* view() const { return _view; }
    clock_shift::Shifts shifts() const;
    QHash<QString, QString> entries() const;

signals:
    // A shift typed here; the window keeps its own entries alike.
    void entries_changed(const QHash<QString, QString>& entries);
    // The cards show the order for the shifts as they are now.
    void order_shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _refresh();
    void _fit_cards();

    // Plans of a large folder are made here, never on the window's thread.
    QThreadPool _planner;
    quint64 _asked = 0; // the newest order asked for; older ones are dropped
    std::shared_ptr<const survey::Result> _result;
    QString _style;
    ThumbnailCache* _cache = nullptr;
    PreviewModel* _model = nullptr;
    QLabel* _heading = nullptr;
    CameraPanel* _cameras = nullptr;
    QListView* _view = nullptr;
    PreviewDelegate* _delegate = nullptr;
    QPushButton* _back = nullptr;
    QPushButton* _start = nullptr;
};
