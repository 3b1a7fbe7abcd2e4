# Stands in for Cura's Script base class: the settings a script declares,
# with their defaults, and the values a user set.
import json


class Script:
    def __init__(self):
        settings = json.loads(self.getSettingDataString())["settings"]
        self._values = {key: setting["default_value"] for key, setting in settings.items()}

    def getSettingValueByKey(self, key):
        return self._values[key]

    def setSettingValue(self, key, value):
        if key not in self._values:
            raise KeyError(key)
        self._values[key] = value
