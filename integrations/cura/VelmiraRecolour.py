# Cura post-processing script: recolours the sliced G-code with a Velmira
# recipe, by running velmira-cli on it. Copy this file into Cura's "scripts"
# folder (Help > Show Configuration Folder, then scripts/), restart Cura and
# add "Velmira recolour" in Extensions > Post Processing > Modify G-Code.
import os
import re
import shutil
import subprocess
import tempfile

from ..Script import Script

# Cura hands the G-code over in chunks: what comes before the first layer,
# then one chunk per layer.
_LAYER_START = re.compile(r"^;LAYER:", re.MULTILINE)


class VelmiraRecolour(Script):
    def getSettingDataString(self):
        return """{
            "name": "Velmira recolour",
            "key": "VelmiraRecolour",
            "metadata": {},
            "version": 2,
            "settings": {
                "recipe": {
                    "label": "Recipe file",
                    "description": "The Velmira recipe (.json) to apply, saved from the window (right-click the operation list) or with velmira-cli --save-recipe.",
                    "type": "str",
                    "default_value": ""
                },
                "velmira_cli": {
                    "label": "velmira-cli program",
                    "description": "The velmira-cli program; its name alone to take the one beside this script, else the one on the PATH.",
                    "type": "str",
                    "default_value": "velmira-cli"
                }
            }
        }"""

    def execute(self, data):
        recipe = self.getSettingValueByKey("recipe")
        program = _program(self.getSettingValueByKey("velmira_cli") or "velmira-cli")
        if not recipe:
            raise ValueError("Velmira recolour: no recipe file is set")

        descriptor, path = tempfile.mkstemp(prefix="velmira-", suffix=".gcode")
        try:
            # newline="" keeps the line ends exactly as Cura wrote them.
            with os.fdopen(descriptor, "w", encoding="utf-8", newline="") as gcode:
                gcode.write("".join(data))
            try:
                result = subprocess.run(
                    [program, "--recipe", recipe, "--in-place", path],
                    capture_output=True, text=True)
            except OSError as error:
                raise RuntimeError("Velmira recolour: cannot run %s: %s" % (program, error))
            if result.returncode != 0:
                raise RuntimeError("Velmira recolour: %s failed (exit %d): %s"
                                   % (program, result.returncode, result.stderr.strip()))
            with open(path, encoding="utf-8", newline="") as gcode:
                recoloured = gcode.read()
        finally:
            os.remove(path)
        return _chunks(recoloured)


def _program(setting):
    """The program named by its name alone is looked for beside this script
    first (on Windows, velmira-cli.exe copied into Cura's scripts folder),
    then on the PATH."""
    if os.path.dirname(setting):
        return setting
    here = os.path.dirname(os.path.abspath(__file__))
    for name in (setting + ".exe", setting):
        beside = os.path.join(here, name)
        if os.path.isfile(beside) and os.access(beside, os.X_OK):
            return beside
    return shutil.which(setting) or setting


def _chunks(text):
    starts = [match.start() for match in _LAYER_START.finditer(text)]
    bounds = [0] + [start for start in starts if start > 0] + [len(text)]
    return [text[begin:end] for begin, end in zip(bounds, bounds[1:])]
