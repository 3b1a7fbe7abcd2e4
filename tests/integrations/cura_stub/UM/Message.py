# Stands in for Uranium's Message: what Cura would show, kept for the test.
import enum


class Message:
    shown = []

    class MessageType(enum.Enum):
        NEUTRAL = 0
        POSITIVE = 1
        ERROR = 2
        WARNING = 3

    def __init__(self, text="", lifetime=30, dismissable=True, progress=None, title=None,
                 message_type=MessageType.NEUTRAL):
        self.text = text
        self.lifetime = lifetime
        self.title = title
        self.message_type = message_type

    def show(self):
        Message.shown.append(self)
