#include "cli/cli_plan.h"

#include "cli/usage_error.h"
#include "colour/colour_text.h"
#include "io/path_text.h"
#include "model/text_fields.h"

namespace velmira {

const std::string_view kUsage =
    R"(Usage: velmira-cli INPUT [--info] [--solid FROM-TO:TOOL:M,Y,C]...
                         [--gradient FROM-TO:TOOL:M,Y,C:M,Y,C]... [--recipe FILE]...
                         [-o OUTPUT | --in-place] [--save-recipe FILE]
                         [--firmware marlin|reprap]
                         [--palette ryb|myc|#rrggbb,#rrggbb,#rrggbb]
       velmira-cli --help | --version

Recolours the G-code of Cura, PrusaSlicer, SuperSlicer, OrcaSlicer,
Simplify3D or ideaMaker for a mixing hotend that blends three filaments. Each
colouring is applied in the order given, as the window's "Aggiungi" does;
-o then writes a copy with the printer's mixing commands.

  --info        once everything else succeeded, print
                {"lines":N,"points":N,"last_layer":L,"extruders":1|2,
                "dialect":"cura"|"prusaslicer"|"simplify3d"|"ideamaker",
                "height_mm":[FIRST,LAST]}: FIRST and LAST are the heights of
                the first and the last layer that print, null when none does
  --solid       give TOOL one mix on layers FROM to TO
  --gradient    move TOOL from the first mix to the second, starting on
                layer FROM; the second mix is reached just past TO
  --recipe FILE apply the colourings of a recipe file at this place in the
                order; ranges in layers past the file's last layer are cut
                to it, or skipped when wholly past it, with a warning
  -o OUTPUT     write the recoloured copy; OUTPUT may be INPUT itself
  --in-place    write the recoloured copy over INPUT, as a slicer's
                post-processing step: velmira-cli --recipe FILE --in-place INPUT
  --save-recipe FILE
                write the colourings given, those of recipes included, to
                a recipe file
  --firmware    the printer's mixing commands: marlin (M163/M164, the
                default) or reprap (RepRapFirmware's M567)
  --palette     what the filaments look like, for matching colours #rrggbb:
                ryb (the default), myc, or three colours #rrggbb,#rrggbb,#rrggbb
  --help        print this help
  --version     print the version

  FROM-TO   whole layer numbers, 0 <= FROM <= TO <= the file's last layer;
            or heights in millimetres, FROMmm-TOmm with "." as decimal
            point (2.4mm-10mm), which pick every layer whose first printing
            move lies within them, the same heights after re-slicing
  TOOL      T0, or T1 for a file that uses a second tool
  M,Y,C     shares of the first, second and third filament in percent, each
            from 0 to 100, with "." as decimal point: 60,40,0 or 12.5,37.5,50;
            the firmware scales them to their sum, so any mix with some
            filament in it will do
  #rrggbb   a colour in place of M,Y,C: the whole-percent mix nearest to it

A recipe is a JSON file of operations, each with its "type" (solid or
gradient), "tool", "range" (FROM-TO as above, in quotes) and its "mix", or
"from" and "to"; the window's "Salva lista..." and --save-recipe write one.

Exit status: 0 done; 1 INPUT or a recipe cannot be read or loaded, or OUTPUT
or the recipe cannot be written; 2 the arguments are wrong, or colourings do
not fit INPUT.
)";

namespace {

Palette paletteNamed(std::string_view name) {
    if (name == "ryb") return Palette::RYB;
    if (name == "myc") return Palette::MYC;
    if (!name.starts_with('#')) {
        throw UsageError("--palette is ryb, myc or three colours #rrggbb,#rrggbb,#rrggbb, not " +
                         quoted(name));
    }
    return Palette::own(
        readOr([name] { return readFilaments(name); },
               [](const std::string& why) { return UsageError("--palette: " + why); }));
}

class ArgumentReader {
  public:
    explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

    CliPlan read() && {
        while (next_ < args_.size()) {
            const std::string_view arg = args_[next_++];
            if (arg == "--help" || arg == "--version") {
                CliPlan answer;
                (arg == "--help" ? answer.help : answer.version) = true;
                return answer;
            }
            if (arg == "--info") {
                plan_.info = true;
            } else if (arg == "--solid" || arg == "--gradient") {
                plan_.operations.emplace_back(parseColouring(arg, value(arg)));
            } else if (arg == "--recipe") {
                plan_.operations.emplace_back(pathFromUtf8(value(arg)));
            } else if (arg == "--firmware") {
                const std::string_view name = value(arg);
                const std::optional<Firmware> firmware = firmwareNamed(name);
                if (!firmware) {
                    throw UsageError("--firmware is marlin or reprap, not '" + std::string(name) +
                                     "'");
                }
                plan_.firmware = *firmware;
            } else if (arg == "--palette") {
                if (paletteGiven_) throw UsageError("--palette is given twice");
                paletteGiven_ = true;
                plan_.palette = paletteNamed(value(arg));
            } else if (arg == "-o") {
                if (plan_.output) throw UsageError("-o is given twice");
                plan_.output = pathFromUtf8(value(arg));
            } else if (arg == "--in-place") {
                inPlace_ = true;
            } else if (arg == "--save-recipe") {
                if (plan_.saveRecipe) throw UsageError("--save-recipe is given twice");
                plan_.saveRecipe = pathFromUtf8(value(arg));
            } else if (arg.starts_with('-')) {
                throw UsageError("unknown option '" + std::string(arg) + "'");
            } else {
                if (!plan_.input.empty()) {
                    throw UsageError("one INPUT only, but both '" + utf8Name(plan_.input) +
                                     "' and '" + std::string(arg) + "' are given");
                }
                plan_.input = pathFromUtf8(arg);
            }
        }
        check();
        if (inPlace_) plan_.output = plan_.input;
        return std::move(plan_);
    }

  private:
    std::string_view value(std::string_view option) {
        if (next_ == args_.size()) throw UsageError(std::string(option) + " needs a value");
        return args_[next_++];
    }

    // A run that would end without output is a mistake, not a quiet success.
    void check() const {
        if (plan_.input.empty()) throw UsageError("no INPUT file given");
        if (inPlace_ && plan_.output) {
            throw UsageError("--in-place writes over INPUT, so -o OUTPUT cannot go with it");
        }
        const bool written = plan_.output || inPlace_ || plan_.saveRecipe;
        if (!plan_.operations.empty() && !written) {
            throw UsageError(
                "the colourings need -o OUTPUT, --in-place or --save-recipe to be written "
                "anywhere");
        }
        if (!plan_.info && !written) {
            throw UsageError(
                "nothing to do: give --info or -o OUTPUT, --in-place or --save-recipe");
        }
    }

    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    bool inPlace_ = false;
    bool paletteGiven_ = false;
    CliPlan plan_;
};

}  // namespace

CliPlan parseArguments(const std::vector<std::string>& args) { return ArgumentReader(args).read(); }

}  // namespace velmira
