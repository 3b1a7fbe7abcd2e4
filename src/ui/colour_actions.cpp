// The colour editor's actions that take a colour from the user.
#include "colour/colour_match.h"
#include "ui/colour_editor_panel.h"
#include "ui/filament_settings.h"
#include "ui/main_window.h"
#include "ui/top_band_panel.h"

namespace velmira {
namespace {

QColor toQColor(const coloreRGB& colour) { return QColor(colour.R, colour.G, colour.B); }

coloreRGB toRGB(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

}  // namespace

void TForm1::connectColourChoice() {
    connect(colourEditor, &ColourEditorPanel::colourAsked, this, &TForm1::chooseColour);
    connect(colourEditor, &ColourEditorPanel::filamentsAsked, this, &TForm1::chooseFilaments);
}

// The palette's mixes are measured once, not at every colour chosen.
const MixMatcher& TForm1::matcher() {
    const Palette palette = topBand->colourPalette();
    if (!mixMatcher || mixMatcher->palette() != palette) mixMatcher.emplace(palette);
    return *mixMatcher;
}

void TForm1::chooseColour(int workingColour) {
    const coloreMYC& shown = workingColour == 0 ? stato.colore_uno : stato.colore_due;
    const std::optional<QColor> chosen = dialogs->chooseColour(
        this, toQColor(MYCToRGB(shown, topBand->colourPalette())), QStringLiteral("Scegli colore"));
    if (!chosen) return;
    const ColourMatch match = matcher().nearest(toRGB(*chosen));
    colourEditor->editWorkingColour(workingColour);
    editedColour(stato, workingColour) = match.mix;
    colourEditor->showMatch(workingColour, match);
    colourEditor->showWorkingColours();
    colourEditor->loadEditedColour();
}

// All three or none: a cancelled dialog leaves the palette as it was.
void TForm1::chooseFilaments() {
    Filaments filaments = storedFilaments();
    for (std::size_t k = 0; k < filaments.size(); ++k) {
        const std::optional<QColor> chosen = dialogs->chooseColour(
            this, toQColor(filaments[k]), QStringLiteral("Filamento %1").arg(k + 1));
        if (!chosen) return;
        filaments[k] = toRGB(*chosen);
    }
    storeFilaments(filaments);
    topBand->useOwnPalette(filaments);
}

}  // namespace velmira
