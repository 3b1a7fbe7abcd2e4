#pragma once

#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;

namespace velmira {

// The operation list: a line per entry, "Operazione N", the buttons that
// add, change, remove and clear entries, and the list's context menu that
// saves and loads it as a recipe. It only asks; the window acts on the
// working state and then tells it what became of the entries.
class OperationListPanel : public QWidget {
    Q_OBJECT

  public:
    explicit OperationListPanel(QWidget* window);

    void appendLine();
    // Renumbers the lines after it.
    void removeLine(int line);
    void clearLines();
    // After each action no line is selected, and Modifica and rimuovi stay
    // off until a line is loaded back, so they act on the entry the editor shows.
    void endAction();
    void lineLoadedBack();
    // Each line's tooltip: the range of its entry as given and the layers
    // it paints, in the order of the lines.
    void showRanges(const QStringList& ranges);
    // A freshly loaded file: an empty list that takes entries.
    void startForFile();

  signals:
    void addClicked();
    void changeClicked(int line);
    void removeClicked(int line);
    void clearClicked();
    // A line selected by click, drag or keys, or clicked again.
    void lineChosen(int line);
    void saveListClicked();
    void loadListClicked();
    // Clearing and saving need at least one entry.
    void hasEntries(bool any);

  private:
    // The selected line, or -1.
    int selectedLine() const;
    void enableForEntries();

    QLabel* caption_;
    QListWidget* list_;
    QPushButton* addButton_;
    QPushButton* removeButton_;
    QPushButton* changeButton_;
    QPushButton* clearButton_;
    QAction* saveListAction_;
    QAction* loadListAction_;
};

}  // namespace velmira
