#include "cli/colour_targets.h"

#include <optional>

#include "colour/colour_match.h"

namespace velmira {
namespace {

class ColourReporter {
  public:
    ColourReporter(const Palette& palette, std::ostream& report)
        : palette_(palette), report_(report) {}

    void match(const std::optional<coloreRGB>& target, coloreMYC& mix) {
        if (!target) return;
        // Made at the first colour: a run without one spends nothing on it.
        if (!matcher_) matcher_.emplace(palette_);
        const ColourMatch found = matcher_->nearest(*target);
        mix = found.mix;
        report_ << matchText(found) << '\n';
        if (outOfReach(found)) report_ << "velmira-cli: warning: " << outOfReachText(found) << '\n';
    }

  private:
    Palette palette_;
    std::ostream& report_;
    std::optional<MixMatcher> matcher_;
};

}  // namespace

void matchColours(std::vector<OperationSource>& sources, const Palette& palette,
                  std::ostream& report) {
    ColourReporter reporter(palette, report);
    for (OperationSource& source : sources) {
        auto* colouring = std::get_if<Colouring>(&source);
        if (!colouring) continue;
        reporter.match(colouring->firstTarget, colouring->first);
        reporter.match(colouring->secondTarget, colouring->second);
    }
}

}  // namespace velmira
