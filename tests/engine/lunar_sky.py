"""The lunar new years worked out from the sky with python3-ephem, apart from any calendar
table: the new moons and the sun's principal terms (its longitude at a multiple of 30
degrees) as days of Beijing time, UTC+8, and the calendar's rules on top of them.

A month runs from one new moon's day to the next. The eleventh month holds the winter
solstice. When thirteen months lie between two eleventh months, the first of them that holds
no principal term is the leap month. The year begins with the second month after the eleventh,
or the third when the eleventh or the twelfth has a leap month after it."""
import bisect
import datetime
import math

import ephem

BEIJING = datetime.timedelta(hours=8)
STEP_DAYS = 5  # the sun moves about 5 degrees in that time, well inside one 30-degree term


def beijing_day(when):
    return (ephem.Date(when).datetime() + BEIJING).date()


def sun_longitude(when):
    sun = ephem.Sun()
    sun.compute(when, epoch=when)
    return math.degrees(ephem.Ecliptic(sun, epoch=when).lon)


def term_of(when):
    return int(sun_longitude(when) // 30)


def crossing(before, after):
    """The moment between `before` and `after` at which the sun enters its next term."""
    term = term_of(before)
    for _ in range(32):
        middle = (before + after) / 2
        if term_of(middle) == term:
            before = middle
        else:
            after = middle
    return after


def principal_term_days(first_year, last_year):
    days = []
    when = ephem.Date(f"{first_year}/1/1")
    end = ephem.Date(f"{last_year + 1}/1/1")
    term = term_of(when)
    while when < end:
        step = ephem.Date(when + STEP_DAYS)
        next_term = term_of(step)
        if next_term != term:
            days.append(beijing_day(crossing(when, step)))
        when, term = step, next_term
    return days


def new_moon_days(first_year, last_year):
    days = []
    when = ephem.Date(f"{first_year}/1/1")
    end = ephem.Date(f"{last_year + 1}/1/1")
    while when < end:
        when = ephem.next_new_moon(when)
        days.append(beijing_day(when))
        when = ephem.Date(when + 1)
    return days


class Sky:
    """New moons and principal terms for the new years of first_year to last_year."""

    def __init__(self, first_year, last_year):
        self.months = new_moon_days(first_year - 2, last_year + 1)
        self.terms = principal_term_days(first_year - 2, last_year + 1)

    def eleventh_month(self, year):
        """The index of the month that holds the winter solstice of `year`."""
        solstice = beijing_day(ephem.next_solstice(f"{year}/12/1"))
        return bisect.bisect_right(self.months, solstice) - 1

    def holds_term(self, month):
        first = bisect.bisect_left(self.terms, self.months[month])
        return first < len(self.terms) and self.terms[first] < self.months[month + 1]

    def new_year(self, year):
        """The day the lunar year that begins in `year` begins."""
        eleventh = self.eleventh_month(year - 1)
        if self.eleventh_month(year) - eleventh == 13:
            leap = next(m for m in range(eleventh + 1, eleventh + 13) if not self.holds_term(m))
            if leap - eleventh <= 2:
                return self.months[eleventh + 3]
        return self.months[eleventh + 2]
