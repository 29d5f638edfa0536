#!/usr/bin/python3
"""The engine's lunar new-year table, as the program given prints it (year, month, day, animal
number a line), held against three sources worked out apart from it: python3-lunardate,
liblunar-date, and the new moons and solar terms of python3-ephem in Beijing time.

A record is confirmed when at least two sources give its date. Every record of 1900-2099 must
be, but for 1925: the table keeps the January 25 the reference book prints, where every source
gives January 24. (The sky differs from the two calendars in 1916: its new moon came five
minutes after midnight by the fixed UTC+8 used here, but before it by the local time Beijing
kept then, a quarter of an hour behind.)
The dates lie between January 21 and February 20, the animals run on a year at a time, each as
liblunar-date names it. The same checks then run on copies of the table with faults planted in
them, each of which they must name."""
import datetime
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lunar_calendars  # noqa: E402
import lunar_sky  # noqa: E402

FIRST_YEAR, LAST_YEAR = 1900, 2099
PRINTED_1925 = datetime.date(1925, 1, 25)
SOURCES_1925 = datetime.date(1925, 1, 24)


def engine_records(program):
    """[(year, date, animal)] as the program prints them."""
    out = subprocess.run([program], check=True, capture_output=True, text=True).stdout
    records = []
    for line in out.splitlines():
        year, month, day, animal = (int(field) for field in line.split())
        records.append((year, datetime.date(year, month, day), animal))
    return records


def source_dates():
    """{year: {source: date}} for every year of the table."""
    liblunar = lunar_calendars.Liblunar()
    sky = lunar_sky.Sky(FIRST_YEAR, LAST_YEAR)
    return {year: {"lunardate": lunar_calendars.lunardate_new_year(year),
                   "liblunar-date": liblunar.new_year(year),
                   "ephem": sky.new_year(year)}
            for year in range(FIRST_YEAR, LAST_YEAR + 1)}


def source_animals():
    liblunar = lunar_calendars.Liblunar()
    return {year: liblunar.animal(year) for year in range(FIRST_YEAR, LAST_YEAR + 1)}


def shape_faults(records):
    years = [year for year, _, _ in records]
    if years != list(range(FIRST_YEAR, LAST_YEAR + 1)):
        return [f"the table holds the years {years[:1]}..{years[-1:]} ({len(years)}), "
                f"not each of {FIRST_YEAR}-{LAST_YEAR} in order"]
    return []


def range_faults(records):
    return [f"{year}: {date} is not between January 21 and February 20"
            for year, date, _ in records
            if not datetime.date(year, 1, 21) <= date <= datetime.date(year, 2, 20)]


def animal_faults(records, animals):
    faults = []
    for (_, _, before), (year, _, animal) in zip(records, records[1:]):
        if animal != before % 12 + 1:
            faults.append(f"{year}: animal {animal} does not follow {before}")
    for year, _, animal in records:
        if animal != animals[year]:
            faults.append(f"{year}: animal {animal}, liblunar-date's is {animals[year]}")
    return faults


def date_faults(records, sources):
    faults = []
    for year, date, _ in records:
        given = sources[year]
        agreeing = [name for name, day in given.items() if day == date]
        if year == 1925:
            if date != PRINTED_1925 or set(given.values()) != {SOURCES_1925}:
                faults.append(f"1925: the table says {date}, the sources {given}; expected the "
                              f"printed {PRINTED_1925} against {SOURCES_1925} from every source")
        elif len(agreeing) < 2:
            faults.append(f"{year}: the table says {date}, the sources {given}")
    return faults


def faults_of(records, sources, animals):
    faults = shape_faults(records)
    if faults:
        return faults
    return range_faults(records) + animal_faults(records, animals) + date_faults(records, sources)


def differences(records, sources):
    """For each source, the years in which it differs from the table."""
    names = sources[FIRST_YEAR].keys()
    return {name: [year for year, date, _ in records if sources[year][name] != date]
            for name in names}


def planted(records, year, date=None, animal=None):
    copy = list(records)
    k = year - FIRST_YEAR
    _, old_date, old_animal = copy[k]
    copy[k] = (year, date or old_date, animal or old_animal)
    return copy


def planted_faults(records):
    """(what was planted, the table with it, the year its fault must name)"""
    day = datetime.timedelta(days=1)
    at = {year: date for year, date, _ in records}
    return [
        ("2050 a day late", planted(records, 2050, at[2050] + day), "2050"),
        ("1960 a day early", planted(records, 1960, at[1960] - day), "1960"),
        ("1925 as the sources give it", planted(records, 1925, SOURCES_1925), "1925"),
        ("2099 with the animal before it", planted(records, 2099, animal=5), "2099"),
        ("2024 on February 21", planted(records, 2024, datetime.date(2024, 2, 21)), "2024"),
        ("2099 left out", records[:-1], "not each of"),
    ]


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} PROGRAM-PRINTING-THE-TABLE", file=sys.stderr)
        return 2
    records = engine_records(sys.argv[1])
    sources = source_dates()
    animals = source_animals()

    failures = faults_of(records, sources, animals)
    if not failures:
        for name, years in differences(records, sources).items():
            print(f"{name} differs from the table in {years}")
        for what, table, name in planted_faults(records):
            found = faults_of(table, sources, animals)
            if not any(name in fault for fault in found):
                failures.append(f"planted {what}: not found ({found})")
    for failure in failures:
        print(failure)
    print(f"{len(records)} records, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
