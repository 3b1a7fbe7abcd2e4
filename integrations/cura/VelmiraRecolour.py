# Cura post-processing script: recolours the sliced G-code with a Velmira
# recipe, by running velmira-cli on it. Copy this file into Cura's "scripts"
# folder (Help > Show Configuration Folder, then scripts/), restart Cura and
# add "Velmira recolour" in Extensions > Post Processing > Modify G-Code.
# The Debian package installs it as /usr/share/velmira/cura/VelmiraRecolour.py.
import os
import re
import shutil
import subprocess
import tempfile

from UM.Message import Message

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

    # Cura's plugin catches whatever a script raises, only logs it and saves
    # the G-code anyway, so a failure is shown here instead and written into
    # the file, never raised.
    def execute(self, data):
        try:
            return _chunks(self._recoloured("".join(data)))
        except Exception as error:
            return _not_recoloured(data, str(error))

    def _recoloured(self, text):
        recipe = self.getSettingValueByKey("recipe")
        program = _program(self.getSettingValueByKey("velmira_cli") or "velmira-cli")
        if not recipe:
            raise ValueError("no recipe file is set in the script's settings")

        descriptor, path = tempfile.mkstemp(prefix="velmira-", suffix=".gcode")
        try:
            # newline="" keeps the line ends exactly as Cura wrote them.
            with os.fdopen(descriptor, "w", encoding="utf-8", newline="") as gcode:
                gcode.write(text)
            try:
                result = subprocess.run(
                    [program, "--recipe", recipe, "--in-place", path],
                    capture_output=True, text=True)
            except OSError as error:
                raise RuntimeError("cannot run %s: %s" % (program, error))
            if result.returncode != 0:
                raise RuntimeError("%s failed (exit %d): %s"
                                   % (program, result.returncode, result.stderr.strip()))
            with open(path, encoding="utf-8", newline="") as gcode:
                return gcode.read()
        finally:
            os.remove(path)


def _not_recoloured(data, reason):
    """Cura's G-code as it came, under a first line that says why it is not recoloured."""
    text = "Velmira recolour: the G-code is NOT recoloured: " + " ".join(reason.split())
    # Uranium 5 knows kinds of message; 4.13's Message takes none.
    kind = getattr(Message, "MessageType", None)
    options = {"message_type": kind.ERROR} if kind else {}
    Message(text, lifetime=0, title="Velmira recolour", **options).show()
    first = ";" + text + "\n"
    return [first + data[0]] + list(data[1:]) if data else [first]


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
