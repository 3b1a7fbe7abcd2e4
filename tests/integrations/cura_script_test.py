"""The Cura script under a stub of Cura's Script class: CLI FIXTURES SCRIPT STUB."""
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

CLI, FIXTURES, SCRIPT, STUB = sys.argv[1:5]


sys.path.insert(0, STUB)
from UM.Message import Message  # noqa: E402 (the stub, found on the path just set)


def load_script(path=SCRIPT):
    # Cura loads scripts as modules beside its plugin, so that "..Script" is its base class.
    spec = importlib.util.spec_from_file_location(
        "PostProcessingPlugin.PostProcessingPlugin.VelmiraRecolour", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.VelmiraRecolour


def cura_chunks(text):
    """The G-code split as Cura hands it over: the start, then one chunk per layer."""
    parts = re.split(r"(?m)^(?=;LAYER:)", text)
    return [part for part in parts if part]


class CuraScriptTest(unittest.TestCase):
    def setUp(self):
        Message.shown.clear()
        self.folder = tempfile.TemporaryDirectory()
        # The script's temporary copy lands here, where the test sees it go.
        tempfile.tempdir = self.folder.name
        self.recipe = os.path.join(self.folder.name, "colours.json")
        with open(os.path.join(FIXTURES, "dual.gcode"), encoding="utf-8", newline="") as gcode:
            self.gcode = gcode.read()

    def tearDown(self):
        tempfile.tempdir = None
        self.folder.cleanup()

    def cli(self, *args):
        subprocess.run([CLI, os.path.join(FIXTURES, "dual.gcode"), *args], check=True)

    def script(self, recipe):
        script = load_script()()
        script.setSettingValue("recipe", recipe)
        script.setSettingValue("velmira_cli", CLI)
        return script

    def test_writes_the_copy_the_command_line_writes(self):
        colourings = ["--solid", "3-20:T1:10,20,70", "--gradient", "0-59:T0:12.5,37.5,50:0,0,100"]
        expected = os.path.join(self.folder.name, "expected.gcode")
        self.cli(*colourings, "--save-recipe", self.recipe, "-o", expected)

        result = self.script(self.recipe).execute(cura_chunks(self.gcode))

        self.assertIsInstance(result, list)
        self.assertTrue(all(isinstance(chunk, str) for chunk in result))
        with open(expected, encoding="utf-8", newline="") as gcode:
            self.assertEqual("".join(result), gcode.read())
        # Still one chunk per layer, for scripts that run after this one.
        self.assertEqual(len(result), len(cura_chunks(self.gcode)))
        self.assertTrue(result[1].startswith(";LAYER:0"))
        # The temporary copy is gone again.
        self.assertEqual(sorted(os.listdir(self.folder.name)), ["colours.json", "expected.gcode"])
        self.assertEqual(Message.shown, [])

    # Cura would save whatever comes back, and only log what is raised: the
    # user learns of a failure from Cura's message and the file's first line.
    def test_a_failure_is_shown_and_written_into_the_gcode(self):
        missing = os.path.join(self.folder.name, "missing.json")
        nowhere = os.path.join(self.folder.name, "no-such-program")
        failures = [
            ("recipe missing", missing, CLI, "exit 1): velmira-cli: " + missing
             + ": No such file or directory"),
            ("no recipe set", "", CLI, "no recipe file is set"),
            ("program missing", missing, nowhere, "cannot run " + nowhere + ": "),
        ]
        for name, recipe, program, why in failures:
            with self.subTest(name):
                Message.shown.clear()
                script = self.script(recipe)
                script.setSettingValue("velmira_cli", program)

                result = script.execute(cura_chunks(self.gcode))

                first, rest = "".join(result).split("\n", 1)
                self.assertTrue(first.startswith(
                    ";Velmira recolour: the G-code is NOT recoloured: "), first)
                self.assertIn(why, first)
                self.assertEqual(rest, self.gcode)
                self.assertEqual(len(result), len(cura_chunks(self.gcode)))
                self.assertEqual(len(Message.shown), 1)
                shown = Message.shown[0]
                self.assertEqual(";" + shown.text, first)
                self.assertEqual(shown.message_type, Message.MessageType.ERROR)
                self.assertEqual(shown.lifetime, 0)
                self.assertEqual(os.listdir(self.folder.name), [])

    def test_finds_the_program_beside_itself_then_on_the_path(self):
        expected = os.path.join(self.folder.name, "expected.gcode")
        self.cli("--solid", "0-5:T0:50,50,0", "--save-recipe", self.recipe, "-o", expected)
        with open(expected, encoding="utf-8", newline="") as gcode:
            wanted = gcode.read()
        # Cura's scripts folder, and a folder on the PATH.
        scripts = os.path.join(self.folder.name, "scripts")
        on_path = os.path.join(self.folder.name, "bin")
        os.mkdir(scripts)
        os.mkdir(on_path)
        shutil.copy(SCRIPT, scripts)
        for places in ([scripts], [on_path], [scripts, on_path], []):
            with self.subTest(places=places):
                for place in places:
                    os.symlink(os.path.abspath(CLI), os.path.join(place, "velmira-cli"))
                    self.addCleanup(os.remove, os.path.join(place, "velmira-cli"))
                script = load_script(os.path.join(scripts, os.path.basename(SCRIPT)))()
                script.setSettingValue("recipe", self.recipe)
                with mock.patch.dict(os.environ, {"PATH": on_path}):
                    if places:
                        result = script.execute(cura_chunks(self.gcode))
                        self.assertEqual("".join(result), wanted)
                    else:
                        result = script.execute(cura_chunks(self.gcode))
                        self.assertIn("cannot run velmira-cli", "".join(result).split("\n")[0])
                self.doCleanups()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
