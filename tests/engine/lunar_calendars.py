"""The lunar new years as two calendar libraries from Debian give them: python3-lunardate, and
liblunar-date through GObject introspection (gir1.2-lunardate-3.0, python3-gi)."""
import datetime

import gi
import lunardate

gi.require_version("LunarDate", "3.0")
from gi.repository import LunarDate  # noqa: E402  (needs the version chosen first)

# liblunar-date's names of the animals, untranslated, in the order of the engine's numbers
# 1 (Tiger) to 12 (Ox).
LIBLUNAR_ANIMALS = ["Tiger", "Rabbit", "Dragon", "Snake", "Horse", "Goat",
                    "Monkey", "Rooster", "Dog", "Pig", "Mouse", "Ox"]


def lunardate_new_year(year):
    return lunardate.LunarDate(year, 1, 1).toSolarDate()


class Liblunar:
    def __init__(self):
        self.date = LunarDate.Date.new()

    def _first_day(self, year):
        self.date.set_lunar_date(year, 1, 1, 0, False)

    def new_year(self, year):
        self._first_day(year)
        solar = self.date.strftime("%(year)-%(month)-%(day)")
        y, m, d = (int(part) for part in solar.split("-"))
        return datetime.date(y, m, d)

    def animal(self, year):
        """The engine's number of the animal of the lunar year `year`; 0 for a name it has not."""
        self._first_day(year)
        name = self.date.strftime("%(shengxiao)")
        return LIBLUNAR_ANIMALS.index(name) + 1 if name in LIBLUNAR_ANIMALS else 0
