#pragma once

#include <QStringList>
#include <QWidget>

#include "colour/mixing.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextBrowser;

namespace velmira {

class DropDownList;

// The band across the top left: the banner, the palette, the mode of the
// operation being edited with the tool a gradient paints, the caption over
// the colour editor, and the buttons that load and save the G-code.
class TopBandPanel : public QWidget {
    Q_OBJECT

  public:
    explicit TopBandPanel(QWidget* window);

    // RYB or MYC as their buttons say, or the own palette while neither is checked.
    Palette colourPalette() const;
    // Shows the user's own filaments: neither button stays checked.
    void useOwnPalette(const Filaments& filaments);
    bool gradient() const;
    void setGradient(bool on);
    // The item of Combo_estrusore, the tool a gradient paints.
    int gradientTool() const;
    void setGradientTool(int index);
    // A freshly loaded file: solid mode, with its tools listed for a gradient.
    void startForFile(const QStringList& tools);

  public slots:
    void showCaption(const QString& text);
    void setSaveEnabled(bool enabled);

  signals:
    void loadClicked();
    void saveClicked();
    void paletteChanged();
    void gradientToggled(bool on);
    // The tool list changed its item or closed.
    void gradientToolPicked();

  private:
    void modeToggled(bool gradient);

    QTextBrowser* banner_;
    QLabel* paletteCaption_;
    QRadioButton* rybButton_;
    QRadioButton* mycButton_;
    Filaments ownFilaments_{};
    QCheckBox* gradientBox_;
    QPushButton* loadButton_;
    QLabel* caption_;
    QLabel* toolCaption_;
    DropDownList* toolList_;
    QPushButton* saveButton_;
};

}  // namespace velmira
